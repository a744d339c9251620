-- SQL script

SELECT *
FROM table_name
WHERE 1 = 1;
