// The main window's command table as plain data. Rows are in display order: a menu lists the rows
// whose parent is that menu, in the order they appear here; a tool bar lists its buttons likewise.
//
// Captions, hints and button labels are the Russian defaults the window shows until a language file
// is loaded; `text` / `hintText` / `labelText` name the language text that replaces them (-1: the
// caption is fixed, or is set at run time: recent-file slots, external browsers, bookmark items).
//
// Besides the four roots of the header, a few items hang from free-standing pop-up menus of the
// main window, named by the constants below: the file-type menu (drop-down of the file-type tool
// button, status-bar pop-up, copied into "Подсветка синтаксиса"), the preview-mode menu (context
// menu of the preview pages and of the fast-preview button, drop-down of the browser navigation
// bars), the context menu of the check log, and the drop-downs of the headings and line-break
// buttons of the tag tool bar.
#include "app/commandtable.h"

#include "prefs/langtexts.h"

#include <QHash>
#include <QString>
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

namespace qm::app {

namespace {

// Free-standing pop-up menus (parents that are neither a menu item nor one of the header's roots).
constexpr const char *kFileTypeMenu = "Filetype";        // file types, radio group 3
constexpr const char *kLogMenu = "TidyPopup";            // context menu of the check log
constexpr const char *kHeadingsMenu = "HeadingsMenu";    // drop-down of the headings button ("headings")
constexpr const char *kBreakMenu = "BreakMenu";          // drop-down of the line-break button (ToolButton71)

// Radio groups. Group 1 is the language menu and 66 the copy of the file-type menu under
// "Подсветка синтаксиса"; both are built at run time.
constexpr int kSelectionModeGroup = 2;
constexpr int kFileTypeGroup = 3;
constexpr int kPreviewModeGroup = 4;

// Names and captions made at run time (bookmark items, tag items) need storage that outlives the
// table; a deque never moves its elements, so the pointers stay valid.
const char *keep(std::string s)
{
    static std::deque<std::string> store;
    store.push_back(std::move(s));
    return store.back().c_str();
}

MenuItemDef submenu(const char *name, const char *parent, int text, const char *caption)
{
    return {name, parent, text, caption, ItemKind::Submenu, 0, true};
}

MenuItemDef command(const char *name, const char *parent, int text, const char *caption)
{
    return {name, parent, text, caption, ItemKind::Command, 0, true};
}

MenuItemDef check(const char *name, const char *parent, int text, const char *caption)
{
    return {name, parent, text, caption, ItemKind::Check, 0, true};
}

MenuItemDef radio(const char *name, const char *parent, int text, const char *caption, int group)
{
    return {name, parent, text, caption, ItemKind::Radio, group, true};
}

MenuItemDef hidden(const char *name, const char *parent, int text, const char *caption)
{
    return {name, parent, text, caption, ItemKind::Command, 0, false};
}

MenuItemDef separator(const char *parent, const char *name = "")
{
    return {name, parent, -1, "", ItemKind::Separator, 0, true};
}

// Ten bookmark items "Закладка 0" … "Закладка 9" named prefix + d (N1110 … N1119 and so on). The
// language loader captions them with text 250, a blank and the digit.
void addBookmarks(std::vector<MenuItemDef> &items, int firstNumber, const char *parent, ItemKind kind)
{
    for (int d = 0; d <= 9; ++d)
        items.push_back({keep("N" + std::to_string(firstNumber + d)), parent, -1,
                         keep("Закладка " + std::to_string(d)), kind, 0, true});
}

// Tag items of the "HTML теги" menu: the caption is the tag text itself ("<b></b>" for a pair,
// "<br>" for a single tag) and the name is the tag + "tag" + suffix ("btag1", "h1tag2").
void addPairTags(std::vector<MenuItemDef> &items, const char *parent, const char *suffix,
                 std::initializer_list<const char *> tags)
{
    for (const char *tag : tags) {
        const std::string t(tag);
        items.push_back(command(keep(t + "tag" + suffix), parent, -1,
                                keep("<" + t + "></" + t + ">")));
    }
}

void addSingleTags(std::vector<MenuItemDef> &items, const char *parent, const char *suffix,
                   std::initializer_list<const char *> tags)
{
    for (const char *tag : tags) {
        const std::string t(tag);
        items.push_back(command(keep(t + "tag" + suffix), parent, -1, keep("<" + t + ">")));
    }
}

std::vector<MenuItemDef> buildMenuItems()
{
    std::vector<MenuItemDef> m;
    m.reserve(400);

    // ---- Menu bar ----------------------------------------------------------------------------
    m.push_back(submenu("File1", kMenuBar, 1, "Файл"));
    m.push_back(submenu("Edit1", kMenuBar, 21, "Правка"));
    m.push_back(submenu("Search1", kMenuBar, 34, "Поиск"));
    m.push_back(submenu("Insert1", kMenuBar, 39, "Вставка"));
    m.push_back(submenu("Run1", kMenuBar, 63, "Просмотр"));
    m.push_back(submenu("Tools1", kMenuBar, 67, "Инструменты"));
    m.push_back(submenu("N112", kMenuBar, 336, "Макросы"));
    m.push_back(submenu("Options1", kMenuBar, 59, "Опции"));
    m.push_back(submenu("N23", kMenuBar, 646, "Окна"));
    m.push_back(submenu("N14", kMenuBar, 75, "Помощь"));

    // ---- Файл ----
    m.push_back(command("N22", "File1", 535, "Создать новый документ"));
    m.push_back(command("Open1", "File1", 2, "Открыть"));
    m.push_back(submenu("Lastopened1", "File1", 7, "Последние"));
    m.push_back(command("Gthtpfuhepbnmafqk1", "File1", 8, "Перезагрузить файл"));
    m.push_back(separator("File1"));
    m.push_back(command("Save1", "File1", 9, "Сохранить"));
    m.push_back(command("Saveas1", "File1", 10, "Сохранить как"));
    m.push_back(command("Savecopy1", "File1", 11, "Сохранить копию"));
    m.push_back(command("N79", "File1", 791, "Сохранить всё"));
    m.push_back(separator("File1"));
    m.push_back(submenu("N17", "File1", 521, "Экспорт"));
    m.push_back(command("Properties1", "File1", 17, "Свойства файла"));
    m.push_back(separator("File1"));
    m.push_back(command("Print1", "File1", 18, "Печать"));
    m.push_back(command("Printersetup1", "File1", 284, "Настройка страницы"));
    m.push_back(separator("File1"));
    m.push_back(command("N107", "File1", 276, "Свернуть в трей"));
    m.push_back(command("Close1", "File1", 98, "Выход"));

    // Recent files: ten slots filled and shown when the file menu opens, then "Очистить".
    static const char *const kHistNames[] = {"hist1", "hist2", "hist3", "hist4", "hist5",
                                             "hist6", "hist7", "hist8", "hist9", "hist10"};
    static const char *const kHistCaptions[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (int i = 0; i < 10; ++i)
        m.push_back(hidden(kHistNames[i], "Lastopened1", -1, kHistCaptions[i]));
    m.push_back(separator("Lastopened1"));
    m.push_back(command("N48", "Lastopened1", 528, "Очистить"));

    // Export.
    m.push_back(command("HTML5", "N17", 522, "Сохранить как HTML"));
    m.push_back(command("N42", "N17", 523, "Сохранить как RTF"));
    m.push_back(command("TeX2", "N17", 524, "Сохранить как TeX"));
    m.push_back(command("PDF1", "N17", txt::ExportPdfCommand, "Экспорт в PDF"));
    m.push_back(separator("N17"));
    m.push_back(command("HTML6", "N17", 525, "Поместить в буфер обмена как HTML"));
    m.push_back(command("RTF1", "N17", 526, "Поместить в буфер обмена как RTF"));
    m.push_back(command("TeX3", "N17", 527, "Поместить в буфер обмена как TeX"));

    // ---- Правка ----
    m.push_back(command("Undo1", "Edit1", 22, "Отменить"));
    m.push_back(command("Redo1", "Edit1", 23, "Вернуть"));
    m.push_back(separator("Edit1"));
    m.push_back(command("Cut1", "Edit1", 24, "Вырезать"));
    m.push_back(command("Copy1", "Edit1", 25, "Копировать"));
    m.push_back(command("Paste1", "Edit1", 26, "Вставить"));
    m.push_back(command("Selectall1", "Edit1", 28, "Выделить всё"));
    m.push_back(separator("Edit1"));
    m.push_back(submenu("N33", "Edit1", 469, "Выделение"));
    m.push_back(submenu("Changecase1", "Edit1", 30, "Регистр"));
    m.push_back(submenu("N85", "Edit1", 428, "Раскладка"));
    m.push_back(command("Setcomment1", "Edit1", 29, "Закомментировать"));
    m.push_back(separator("Edit1"));
    m.push_back(submenu("N105", "Edit1", 264, "Строки"));
    m.push_back(command("N91", "Edit1", 265, "Загрузить из файла"));
    m.push_back(command("N92", "Edit1", 267, "Сохранить в файл"));

    // Selection: block indent / unindent, then the selection modes.
    m.push_back(command("N34", "N33", 470, "Увеличить"));
    m.push_back(command("N35", "N33", 471, "Уменьшить"));
    m.push_back(separator("N33"));
    m.push_back(radio("N37", "N33", 472, "Нормальное", kSelectionModeGroup));
    m.push_back(radio("N38", "N33", 473, "Колонки", kSelectionModeGroup));
    m.push_back(radio("N39", "N33", 474, "Строки", kSelectionModeGroup));

    m.push_back(command("Uppercase1", "Changecase1", 31, "Верхний"));
    m.push_back(command("Lowercase1", "Changecase1", 32, "Нижний"));
    m.push_back(command("N10", "Changecase1", 33, "Инвертировать"));

    m.push_back(command("N99", "N85", 429, "Русская -> Английская"));
    m.push_back(command("N100", "N85", 430, "Английская -> Русская"));

    // Line tools.
    m.push_back(command("N49", "N105", 172, "Дублировать строку"));
    m.push_back(separator("N105"));
    m.push_back(command("N104", "N105", 269, "Удалить пустые строки"));
    m.push_back(command("N111", "N105", 382, "Обрезать пробелы"));
    m.push_back(command("N122", "N105", 383, "Пронумеровать строки"));
    m.push_back(submenu("N45", "N105", 384, "Сортировка"));
    m.push_back(command("N74", "N45", 385, "По возрастанию"));
    m.push_back(command("N88", "N45", 386, "По убыванию"));
    m.push_back(command("N90", "N45", 387, "В случайном порядке"));

    // ---- Поиск ----
    m.push_back(command("Find1", "Search1", 35, "Поиск"));
    m.push_back(command("Findnext1", "Search1", 36, "Найти следующее"));
    m.push_back(command("Findprevious1", "Search1", 37, "Найти предыдущее"));
    m.push_back(command("N25", "Search1", 461, "Заменить"));
    m.push_back(separator("Search1"));
    m.push_back(command("Gotoline1", "Search1", 38, "Перейти"));
    m.push_back(command("N41", "Search1", 519, "Показать курсор"));
    m.push_back(separator("Search1"));
    m.push_back(submenu("N80", "Search1", 247, "Поставить закладку"));
    m.push_back(submenu("N83", "Search1", 248, "Перейти к закладке"));
    // The set-bookmark items carry a check mark for every bookmark the editor holds.
    addBookmarks(m, 1110, "N80", ItemKind::Check);
    addBookmarks(m, 1120, "N83", ItemKind::Command);

    // ---- Вставка ----
    m.push_back(submenu("HTML3", "Insert1", 40, "HTML теги"));
    m.push_back(separator("Insert1"));
    m.push_back(command("Texttags1", "Insert1", 52, "Теги текста"));
    m.push_back(command("Formtags1", "Insert1", 53, "Теги формы"));
    m.push_back(submenu("Table1", "Insert1", 51, "Таблица"));
    m.push_back(command("N50", "Insert1", 83, "Выпадающий список"));
    m.push_back(command("Image1", "Insert1", 48, "Изображение"));
    m.push_back(command("Link1", "Insert1", 50, "Ссылка"));
    m.push_back(command("Ntub1", "Insert1", 49, "Объект Flash"));
    m.push_back(command("Frame1", "Insert1", 54, "Фрейм"));
    m.push_back(command("Nonstandarttags1", "Insert1", 335, "Бегущая строка"));
    m.push_back(command("Body1", "Insert1", -1, "Body"));
    m.push_back(command("html2", "Insert1", 73, "Основа html"));
    m.push_back(separator("Insert1"));
    m.push_back(command("Dateandtime1", "Insert1", 55, "Дата и время"));
    m.push_back(command("N12", "Insert1", 56, "Символ html"));
    m.push_back(command("N13", "Insert1", 57, "Скрипт"));
    m.push_back(separator("Insert1"));
    m.push_back(command("N75", "Insert1", 776, "Номер строки"));
    m.push_back(command("N66", "Insert1", 259, "Имя файла"));
    m.push_back(command("N67", "Insert1", 289, "Путь и имя файла"));
    m.push_back(command("N010", "Insert1", 467, "Случайное число 0..10"));
    m.push_back(command("N0100", "Insert1", 468, "Случайное число 0..100"));

    m.push_back(command("N26", "Table1", 328, "Вставить новую таблицу"));
    m.push_back(command("N27", "Table1", 326, "Вставить строку"));
    m.push_back(command("N52", "Table1", 327, "Вставить ячейку"));

    // HTML теги: pair tags wrap the selection, single tags replace it.
    m.push_back(submenu("Head1", "HTML3", -1, "Head"));
    m.push_back(submenu("Text1", "HTML3", 42, "Текст"));
    m.push_back(submenu("Tables1", "HTML3", 45, "Таблицы"));
    m.push_back(submenu("Frames1", "HTML3", 41, "Фреймы"));
    m.push_back(submenu("Lists1", "HTML3", 44, "Списки"));
    m.push_back(submenu("Forms1", "HTML3", 46, "Формы"));
    m.push_back(submenu("Nonstandart1", "HTML3", 47, "Нестандартные"));

    addPairTags(m, "Head1", "1", {"head", "title"});
    m.push_back(separator("Head1"));
    addSingleTags(m, "Head1", "1", {"base", "link", "meta"});

    m.push_back(submenu("headers1", "Text1", 43, "Заголовки"));
    addPairTags(m, "headers1", "1", {"h1", "h2", "h3", "h4", "h5", "h6"});
    m.push_back(separator("Text1"));
    addPairTags(m, "Text1", "1",
                {"abbr", "acronym", "address", "b", "basefont", "blockquote", "bdo", "big",
                 "center", "cite", "code", "del", "div", "dfn", "em", "font", "i", "ins", "kbd",
                 "q", "p", "pre", "s", "samp", "small", "span", "strong", "sub", "sup", "tt", "u",
                 "var"});
    m.push_back(separator("Text1"));
    addSingleTags(m, "Text1", "1", {"br", "hr"});

    addPairTags(m, "Tables1", "1",
                {"caption", "colgroup", "table", "tbody", "td", "tfoot", "th", "tr"});

    addPairTags(m, "Frames1", "1", {"frameset", "iframe", "noframes"});
    m.push_back(separator("Frames1"));
    addSingleTags(m, "Frames1", "1", {"frame"});

    addPairTags(m, "Lists1", "1", {"dd", "dt", "dl", "li", "ol", "ul"});

    addPairTags(m, "Forms1", "1",
                {"button", "fieldset", "form", "legend", "ortgroup", "select", "textarea"});
    m.push_back(separator("Forms1"));
    addSingleTags(m, "Forms1", "1", {"input", "isindex", "label", "option"});

    addPairTags(m, "Nonstandart1", "1",
                {"blink", "ilayer", "layer", "marquee", "multicol", "nolayer", "ruby", "rt",
                 "spacer", "xml", "xmp", "nobr"});
    m.push_back(separator("Nonstandart1"));
    addSingleTags(m, "Nonstandart1", "1", {"bgsound", "keygen", "server", "wbr"});

    // ---- Просмотр ----
    m.push_back(command("Run2", "Run1", 65, "Просмотр в браузере"));
    // External browsers 1 … 5: shown, and captioned "N. program", once the preferences name them.
    m.push_back(hidden("ff1", "Run1", -1, "Браузер 1"));
    m.push_back(hidden("ff2", "Run1", -1, "Браузер 2"));
    m.push_back(hidden("ff3", "Run1", -1, "Браузер 3"));
    m.push_back(hidden("ff4", "Run1", -1, "Браузер 4"));
    m.push_back(hidden("ff5", "Run1", -1, "Браузер 5"));
    m.push_back(separator("Run1"));
    m.push_back(command("Ghjcvjnhgjl1", "Run1", 66, "Просмотр под сервером"));

    // ---- Инструменты ----
    m.push_back(command("Coloradjuster1", "Tools1", 68, "Подбор цвета"));
    m.push_back(command("URLDeEncoder1", "Tools1", 70, "Кодировщик URL"));
    m.push_back(command("Optimizehtml1", "Tools1", 71, "HTML tidy"));
    m.push_back(command("Wordcount1", "Tools1", 69, "Статистика документа"));
    m.push_back(separator("Tools1"));
    m.push_back(submenu("Encoding", "Tools1", 151, "Кодировка"));
    m.push_back(separator("Tools1"));
    m.push_back(check("N15", "Tools1", 74, "Инспектор проектов"));
    m.push_back(command("FTP1", "Tools1", 388, "FTP-эксплорер"));

    // The code-page items are inserted above these three when "Encodings.txt" is loaded.
    m.push_back(separator("Encoding"));
    m.push_back(command("N125", "Encoding", 347, "Автоопределение кодировки"));
    m.push_back(command("N123", "Encoding", 348, "Перекодировать текст ..."));

    // ---- Макросы ----
    m.push_back(command("N113", "N112", 337, "Начать запись"));
    m.push_back(command("N126", "N112", 351, "Приостановить запись"));
    m.push_back(command("N114", "N112", 338, "Прекратить запись"));
    m.push_back(command("N118", "N112", 281, "Выполнить макрос"));
    m.push_back(separator("N112"));
    m.push_back(command("N121", "N112", 282, "Добавить в избранное"));
    m.push_back(command("N116", "N112", 339, "Загрузить макрос из файла"));
    m.push_back(command("N117", "N112", 345, "Сохранить макрос в файл"));
    m.push_back(separator("N112"));
    m.push_back(command("N51", "N112", 403, "Менеджер макросов"));
    m.push_back(submenu("N120", "N112", 346, "Избранные макросы")); // favourites, filled on opening

    // ---- Опции ----
    m.push_back(command("Preferences1", "Options1", 60, "Настройки"));
    m.push_back(separator("Options1"));
    m.push_back(submenu("N28", "Options1", 153, "Язык"));                  // one item per language folder
    m.push_back(submenu("N44", "Options1", 226, "Подсветка синтаксиса")); // copy of the file-type menu
    m.push_back(separator("Options1"));
    m.push_back(check("N31", "Options1", 466, "Перенос строк"));
    m.push_back(check("N61", "Options1", 77, "Нумеровать линии"));
    m.push_back(check("N60", "Options1", 251, "Специальные символы"));
    m.push_back(check("gutter1", "Options1", 58, "Показывать gutter"));
    m.push_back(check("SmartTab1", "Options1", -1, "Smart Tab"));
    m.push_back(check("N89", "Options1", 377, "Подсвечивать парные скобки"));

    // ---- Окна ----
    m.push_back(command("N24", "N23", 650, "Новое окно"));
    m.push_back(command("N29", "N23", 537, "Новое окно из буфера обмена"));
    m.push_back(separator("N23"));
    m.push_back(command("N72", "N23", 647, "Закрыть"));
    m.push_back(command("N11", "N23", 648, "Закрыть все"));
    m.push_back(command("N21", "N23", 649, "Закрыть все кроме текущего"));
    m.push_back(separator("N23"));
    m.push_back(check("N68", "N23", 597, "Панель вставки тегов"));
    m.push_back(check("N59", "N23", 107, "Панель просмотра"));
    m.push_back(check("FollowTyping1", "N23", txt::PreviewFollowsTyping, "Просмотр следует за вводом"));
    m.push_back(check("N40", "N23", 476, "Окно лога"));
    m.push_back(check("N62", "N23", 72, "Поверх всех окон"));

    // ---- Помощь ----
    m.push_back(command("N18", "N14", 75, "Помощь"));
    m.push_back(command("N46", "N14", 780, "Справочники"));
    m.push_back(separator("N14"));
    m.push_back(command("N53", "N14", 412, "Обновления"));
    m.push_back(separator("N14"));
    m.push_back(command("N19", "N14", 76, "О программе"));

    // ---- Editor context menu ----
    // "Редактировать цвет" and the separator after it show only over a "#rrggbb" colour.
    m.push_back(command("N64", kEditorMenu, 194, "Редактировать цвет"));
    m.push_back(separator(kEditorMenu, "N64Separator"));
    m.push_back(command("Undo2", kEditorMenu, 22, "Отменить"));
    m.push_back(command("Redo2", kEditorMenu, 23, "Вернуть"));
    m.push_back(separator(kEditorMenu));
    m.push_back(command("Cut2", kEditorMenu, 24, "Вырезать"));
    m.push_back(command("Copy2", kEditorMenu, 25, "Копировать"));
    m.push_back(command("Paste2", kEditorMenu, 26, "Вставить"));
    m.push_back(command("Selectall2", kEditorMenu, 28, "Выделить всё"));
    m.push_back(separator(kEditorMenu));
    m.push_back(submenu("Case1", kEditorMenu, 30, "Регистр"));
    m.push_back(command("Uppercase2", "Case1", 31, "Верхний"));
    m.push_back(command("Lowercase2", "Case1", 32, "Нижний"));
    m.push_back(command("N16", "Case1", 33, "Инвертировать"));
    m.push_back(separator(kEditorMenu));
    m.push_back(submenu("N97", kEditorMenu, 247, "Поставить закладку"));
    m.push_back(submenu("N103", kEditorMenu, 248, "Перейти к закладке"));
    addBookmarks(m, 1130, "N97", ItemKind::Check);
    addBookmarks(m, 1140, "N103", ItemKind::Command);
    m.push_back(separator(kEditorMenu));
    m.push_back(command("Run3", kEditorMenu, 63, "Просмотр"));

    // ---- Tray icon menu ("Развернуть" is its default item) ----
    m.push_back(command("restore1", kTrayMenu, 270, "Развернуть Quillmere"));
    m.push_back(command("N110", kTrayMenu, 791, "Сохранить всё"));
    m.push_back(separator(kTrayMenu));
    m.push_back(command("N109", kTrayMenu, 20, "Закрыть"));

    // ---- Document tab menu ----
    m.push_back(command("N69", kTabMenu, 647, "Закрыть"));
    m.push_back(command("N70", kTabMenu, 648, "Закрыть всё"));
    m.push_back(command("N71", kTabMenu, 649, "Закрыть всё кроме текущего"));
    m.push_back(separator(kTabMenu));
    m.push_back(command("N93", kTabMenu, 650, "Новое окно"));
    m.push_back(command("N95", kTabMenu, 537, "Новое из буфера обмена"));

    // ---- File-type menu: the item of a scheme is named scheme + "1"; its tag is the type number
    //      of "extensions.ini" (web 6, asma 1 … xml 18, none 0). ----
    m.push_back(radio("web1", kFileTypeMenu, 0, "Web-документ", kFileTypeGroup));
    m.push_back(radio("asma1", kFileTypeMenu, -1, "Assembler", kFileTypeGroup));
    m.push_back(radio("bat1", kFileTypeMenu, -1, "Batch", kFileTypeGroup));
    m.push_back(radio("c1", kFileTypeMenu, -1, "C++", kFileTypeGroup));
    m.push_back(radio("idl1", kFileTypeMenu, -1, "CORBA IDL", kFileTypeGroup));
    m.push_back(radio("css1", kFileTypeMenu, -1, "CSS", kFileTypeGroup));
    m.push_back(radio("ini1", kFileTypeMenu, -1, "INI-file", kFileTypeGroup));
    m.push_back(radio("java1", kFileTypeMenu, -1, "Java", kFileTypeGroup));
    m.push_back(radio("js1", kFileTypeMenu, -1, "JavaScript", kFileTypeGroup));
    m.push_back(radio("pas1", kFileTypeMenu, -1, "Pascal", kFileTypeGroup));
    m.push_back(radio("perl1", kFileTypeMenu, -1, "Perl", kFileTypeGroup));
    m.push_back(radio("php1", kFileTypeMenu, -1, "PHP", kFileTypeGroup));
    m.push_back(radio("python1", kFileTypeMenu, -1, "Python", kFileTypeGroup));
    m.push_back(radio("sql1", kFileTypeMenu, -1, "SQL", kFileTypeGroup));
    m.push_back(radio("tcl1", kFileTypeMenu, -1, "Tcl/Tk", kFileTypeGroup));
    m.push_back(radio("unix1", kFileTypeMenu, -1, "UNIX Shell Scripts", kFileTypeGroup));
    m.push_back(radio("vbs1", kFileTypeMenu, -1, "VBScript", kFileTypeGroup));
    m.push_back(radio("xml1", kFileTypeMenu, -1, "XML", kFileTypeGroup));
    m.push_back(separator(kFileTypeMenu));
    m.push_back(radio("unknown1", kFileTypeMenu, 541, "Без подсветки", kFileTypeGroup));

    // ---- Preview-mode menu (normal view is checked at start) ----
    m.push_back(radio("N77", kPreviewModeMenu, 996, "Обычный просмотр", kPreviewModeGroup));
    m.push_back(radio("N78", kPreviewModeMenu, 66, "Просмотр под сервером", kPreviewModeGroup));

    // ---- Check log context menu ----
    m.push_back(command("N63", kLogMenu, 997, "Скопировать сообщение в буфер"));
    m.push_back(command("N81", kLogMenu, 998, "Скопировать все сообщения"));
    m.push_back(command("N84", kLogMenu, 999, "Сохранить сообщения"));

    // ---- Drop-downs of the tag tool bar's headings and line-break buttons ----
    addPairTags(m, kHeadingsMenu, "2", {"h1", "h2", "h3", "h4", "h5", "h6"});
    addSingleTags(m, kBreakMenu, "2", {"br"});

    return m;
}

std::vector<ToolButtonDef> buildToolButtons()
{
    const bool latching = true;
    return {
        // ---- Main tool bar ----
        {"ToolButton1", "ToolBar1", 6, "Новое окно", 990, "Новое", "N24"},
        {"ToolButton2", "ToolBar1", 2, "Открыть", 2, "Открыть", "Open1"},
        {"ToolButton3", "ToolBar1", 9, "Сохранить", 9, "Сохранить", "Save1"},
        {"ToolButton4", "ToolBar1", 10, "Сохранить как", 991, "Как", "Saveas1"},
        {"ToolButton17", "ToolBar1", 791, "Сохранить всё", 992, "Всё", "N79"},
        {"ToolButton5", "ToolBar1", 18, "Печать", 18, "Печать", "Print1"},
        {"ToolButton8", "ToolBar1", 22, "Отменить", 22, "Отменить", "Undo1"},
        {"ToolButton9", "ToolBar1", 23, "Вернуть", 23, "Вернуть", "Redo1"},
        {"ToolButton12", "ToolBar1", 24, "Вырезать", 24, "Вырезать", "Cut1"},
        {"ToolButton13", "ToolBar1", 25, "Копировать", 25, "Копировать", "Copy1"},
        {"ToolButton14", "ToolBar1", 26, "Вставить", 26, "Вставить", "Paste1"},
        {"ToolButton74", "ToolBar1", 29, "Закомментировать", -1, "<!--", "Setcomment1"},
        {"ToolButton67", "ToolBar1", 50, "Ссылка", -1, "<a>", "Link1"},
        {"ToolButton73", "ToolBar1", 68, "Подбор цвета", 242, "Цвет", "Coloradjuster1"},
        // Drops down the file-type menu.
        {"ToolButton19", "ToolBar1", 97, "Тип файла", 356, "Тип", ""},

        // ---- Left tool panel: view switches, auto-correct, fast preview ----
        {"SpeedButton2", "Panel5", 466, "Перенос строк", 993, "Перенос", "N31", latching},
        {"SpeedButton4", "Panel5", 77, "Нумеровать линии", -1, "123", "N61", latching},
        {"SpeedButton3", "Panel5", 251, "Специальные символы", -1, "¶", "N60", latching},
        {"SpeedButton5", "Panel5", 58, "Показывать gutter", 252, "Поле отступа", "gutter1", latching},
        {"SpeedButton7", "Panel5", -1, "Smart Tab", -1, "Tab", "SmartTab1", latching},
        {"SpeedButton9", "Panel5", 377, "Подсвечивать парные скобки", -1, "( )", "N89", latching},
        {"SpeedButton10", "Panel5", 62, "Автоисправление", 994, "Авто", "", latching},
        // Fast preview of the current tab; its hint becomes text 781 while it is down.
        {"SpeedButton6", "Panel5", 782, "Быстрый просмотр", 63, "Просмотр", "", latching},
        {"SpeedButton8", "Panel5", 995, "Обновить быстрый просмотр", 531, "Обновить", ""},

        // ---- Tag page "Формы" ----
        {"ToolButton11", "TabSheet4", 80, "Новая форма", -1, "form", "Formtags1"},
        {"text6", "TabSheet4", 84, "Поле ввода текста", -1, "text", ""},
        {"ToolButton28", "TabSheet4", 85, "Поле ввода пароля", -1, "password", ""},
        {"textarea6", "TabSheet4", 86, "Текстовое поле", -1, "textarea", ""},
        {"checkbox6", "TabSheet4", 81, "Флажок", -1, "checkbox", ""},
        {"ToolButton18", "TabSheet4", 82, "Радио кнопка", -1, "radio", ""},
        {"ToolButton24", "TabSheet4", 83, "Выпадающий список", -1, "select", ""},
        {"button6", "TabSheet4", 87, "Кнопка", -1, "button", ""},
        {"submit6", "TabSheet4", 89, "Кнопка отправки", -1, "submit", ""},
        {"reset6", "TabSheet4", 88, "Кнопка сброса", -1, "reset", ""},
        {"ToolButton40", "TabSheet4", 91, "Кнопка с изображением", -1, "image", ""},
        {"ToolButton42", "TabSheet4", 92, "Поле выбора файла", -1, "file", ""},
        {"hidden6", "TabSheet4", 90, "Скрытое поле", -1, "hidden", ""},
        {"ToolButton41", "TabSheet4", -1, "FieldSet", -1, "FieldSet", ""},

        // ---- Tag page "Текст" ----
        {"p1", "TabSheet5", -1, "<p></p>", -1, "p", ""},
        {"b1", "TabSheet5", -1, "<b></b>", -1, "b", ""},
        {"i1", "TabSheet5", -1, "<i></i>", -1, "i", ""},
        {"u1", "TabSheet5", -1, "<u></u>", -1, "u", ""},
        // The hints of the alignment buttons are the opening tags they insert.
        {"ToolButton54", "TabSheet5", -1, "<div align=\"left\">", -1, "left", ""},
        {"ToolButton56", "TabSheet5", -1, "<div align=\"center\">", -1, "center", ""},
        {"ToolButton58", "TabSheet5", -1, "<div align=\"right\">", -1, "right", ""},
        {"ToolButton60", "TabSheet5", -1, "<div style=\"text-align: justify\">", -1, "justify", ""},
        // Drops down "<h1></h1>" … "<h6></h6>".
        {"headings", "TabSheet5", 43, "Заголовки", -1, "h", ""},
        // Opens the text dialog without blocking the main window.
        {"ToolButton20", "TabSheet5", 243, "Шрифт", 243, "Шрифт", ""},

        // ---- Tag page "Таблица" ----
        {"ToolButton66", "TabSheet6", 328, "Вставить новую таблицу", -1, "table", "N26"},
        // Opens the table size grid when the mouse button is released.
        {"ToolButton21", "TabSheet6", 93, "Таблица по сетке", -1, "grid", ""},
        {"ToolButton29", "TabSheet6", 326, "Вставить строку", -1, "tr…", "N27"},
        {"ToolButton27", "TabSheet6", 327, "Вставить ячейку", -1, "td…", "N52"},
        {"tr2", "TabSheet6", -1, "<tr></tr>", -1, "tr", ""},
        {"td2", "TabSheet6", -1, "<td></td>", -1, "td", ""},
        {"th2", "TabSheet6", -1, "<th></th>", -1, "th", ""},

        // ---- Tag page "Стандарт" ----
        // Its own click inserts "<br>"; its arrow drops down the line-break menu.
        {"ToolButton71", "TabSheet7", 95, "Перенос строки", -1, "<br>", ""},
        {"ToolButton69", "TabSheet7", -1, "<hr>", -1, "<hr>", ""},
        {"ToolButton35", "TabSheet7", -1, "&nbsp;", -1, "&nbsp;", ""},

        // ---- Tag page "Списки" ----
        {"square", "TabSheet2", 447, "Квадрат", -1, "■", ""},
        {"disc", "TabSheet2", 448, "Диск", -1, "●", ""},
        {"circle", "TabSheet2", 449, "Окружность", -1, "○", ""},
        {"ToolButton23", "TabSheet2", 450, "Нумерованный список", -1, "1.", ""},
    };
}

} // namespace

const std::vector<MenuItemDef> &mainMenuItems()
{
    static const std::vector<MenuItemDef> items = buildMenuItems();
    return items;
}

const MenuItemDef *findMenuItem(QStringView name)
{
    static const QHash<QString, const MenuItemDef *> byName = [] {
        QHash<QString, const MenuItemDef *> h;
        for (const MenuItemDef &d : mainMenuItems())
            if (d.kind != ItemKind::Separator && *d.name)
                h.insert(QString::fromLatin1(d.name).toLower(), &d);
        return h;
    }();
    return byName.value(name.toString().toLower(), nullptr);
}

const std::vector<ToolButtonDef> &mainToolButtons()
{
    static const std::vector<ToolButtonDef> buttons = buildToolButtons();
    return buttons;
}

const std::vector<TagPageDef> &tagPages()
{
    // Page order of the tag tool bar; the first page is shown at start-up.
    static const std::vector<TagPageDef> pages = {
        {"TabSheet4", 46, "Формы"},
        {"TabSheet5", 42, "Текст"},
        {"TabSheet6", 51, "Таблица"},
        {"TabSheet7", 79, "Стандарт"},
        {"TabSheet2", 44, "Списки"},
    };
    return pages;
}

} // namespace qm::app
