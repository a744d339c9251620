// A generated hand-written-style Russian web page for the benchmarks: style and script blocks, a
// table, paragraphs, links; UTF-8 with CR LF line ends.
#pragma once

#include <QByteArray>

namespace qm::bench {

// One block of a hand-written Russian page: style and script blocks, a table, paragraphs; CR LF.
inline QByteArray htmlBlock(int n)
{
    const QByteArray i = QByteArray::number(n);
    QByteArray b;
    b += "<style type=\"text/css\">\r\n"
         ".row" + i + " { color: #336699; background: #F0F0F0; font: 10pt Verdana, Arial; }\r\n"
         "td.price { text-align: right; padding: 2px 6px; }\r\n"
         "</style>\r\n"
         "<script type=\"text/javascript\">\r\n"
         "function show" + i + "(id) {\r\n"
         "  var e = document.getElementById(id);\r\n"
         "  if (e) { e.style.display = (e.style.display == 'none') ? '' : 'none'; }\r\n"
         "  // Раскрыть или скрыть раздел номер " + i + "\r\n"
         "}\r\n"
         "</script>\r\n"
         "<h2>Раздел " + i + ": Прайс-лист и условия поставки</h2>\r\n"
         "<p>Уважаемые покупатели! В этом разделе собраны цены на товары нашего склада. "
         "Цены указаны в рублях, включая налог; доставка по городу бесплатна при заказе от 5000 руб. "
         "Ещё больше предложений ищите на странице <a href=\"catalog" + i + ".htm\">каталога</a>.</p>\r\n"
         "<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"100%\">\r\n"
         "<tr class=\"row" + i + "\"><th>Наименование</th><th>Количество</th><th>Цена</th></tr>\r\n";
    static const char *const goods[] = {"Бумага офисная А4", "Картридж для принтера", "Папка-регистратор",
                                         "Ручка шариковая синяя", "Степлер настольный", "Ежедневник"};
    for (int r = 0; r < 6; ++r)
        b += QByteArray("<tr><td>") + goods[r] + "</td><td>" + QByteArray::number((n * 7 + r) % 100 + 1)
            + " шт.</td><td class=\"price\">" + QByteArray::number((n * 13 + r * 29) % 9000 + 100)
            + ",00</td></tr>\r\n";
    b += "</table>\r\n<p onclick=\"show" + i + "('more')\">Подробнее о скидках и сроках — "
         "щёлкните здесь.</p>\r\n\r\n";
    return b;
}

// Whole blocks up to at least the given size.
inline QByteArray samplePage(qsizetype size)
{
    QByteArray page = "<html>\r\n<head><title>Прайс-лист</title></head>\r\n<body>\r\n";
    for (int n = 0; page.size() < size; ++n)
        page += htmlBlock(n);
    return page + "</body>\r\n</html>\r\n";
}

} // namespace qm::bench
