-- Customers and their orders (Sybase dialect)
use shop
go

/* A block comment
   over lines */
create table dbo.customers (
    id          int identity primary key,
    name        varchar(100) not null,
    created     datetime default getdate(),
    [full name] nvarchar(200) null
)
go

declare @total money, @name varchar(30)
select @total = sum(amount), @name = 'O''Brien'
from orders o
inner join customers c on c.id = o.customer_id
where o.created >= '2024-01-01' and c.name like "%Иван%"
group by c.id
having count(*) > 10

if @@rowcount = 0
begin
    print 'Нет заказов'
    raiserror 20001 'nothing found'
end
else
    update customers set name = upper(name) where id in (1, 2, 3.5)

insert into log values ('multi-line
string', 0x1F)
go
