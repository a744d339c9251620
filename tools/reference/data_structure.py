"""The HTML reference's tags of document structure, sections, grouping, tables and interactive
elements, with their own attributes and events.

Descriptions are written in the small markup of markup.py (md): blank lines part
paragraphs, lines starting with "- " make a list, `code` is code, **text** is strong,
[text](address) is a link, [[tag]] links a tag's page and [[@name]] a global attribute's page.
"""
import re

from markup import md


def _summary_first(fragment):
    """Puts the first sentence on a line of its own: the tag's page lists that line as a summary."""
    return re.sub(r"([.!?])\s+(?=[A-ZА-ЯЁ<])", "\\1\n", fragment, count=1)


def att(en, ru, example=None):
    """An attribute or event of one tag; the example is markup or a pair (English, Russian)."""
    result = dict(en=_summary_first(md(en)), ru=_summary_first(md(ru)))
    if isinstance(example, tuple):
        result["example"] = dict(en=example[0], ru=example[1])
    elif example:
        result["example"] = example
    return result


def tag(en, ru, example=None, attributes=None, events=None, single=False, head=False):
    """A tag: en and ru are (title, markup); head=True for the elements that take no handlers."""
    result = dict(single=single, global_events=not head, en=(en[0], md(en[1])), ru=(ru[0], md(ru[1])),
                  attributes=attributes or {}, events=events or {})
    if isinstance(example, tuple):
        result["example"] = dict(en=example[0], ru=example[1])
    elif example:
        result["example"] = example
    return result


TAGS = {}

# Document structure ---------------------------------------------------------------------------

TAGS.update({
    "html": tag(
        ("The root of the document", """
        The root element: it holds the whole page, a [[head]] followed by a [[body]].

        Put the language of the page on it with [[@lang]] (and [[@dir]] for right-to-left
        languages); browsers, search engines and screen readers rely on it. The
        `<!DOCTYPE html>` line before it switches browsers to standards mode. The start and end
        tags may be omitted, but writing them is clearer.
        """),
        ("Корень документа", """
        Корневой элемент: содержит всю страницу — [[head]] и следующий за ним [[body]].

        Укажите у него язык страницы атрибутом [[@lang]] (и [[@dir]] для языков с письмом
        справа налево): на него опираются браузеры, поисковые системы и программы экранного
        доступа. Строка `<!DOCTYPE html>` перед ним включает в браузерах стандартный режим.
        Открывающий и закрывающий теги можно опускать, но с ними разметка понятнее.
        """),
        ('<!DOCTYPE html>\n<html lang="en">\n<head>\n  <meta charset="utf-8">\n  <title>Home</title>\n'
         '</head>\n<body>\n  <p>Hello!</p>\n</body>\n</html>',
         '<!DOCTYPE html>\n<html lang="ru">\n<head>\n  <meta charset="utf-8">\n  <title>Главная</title>\n'
         '</head>\n<body>\n  <p>Здравствуйте!</p>\n</body>\n</html>'),
        attributes={
            "xmlns": att(
                """
                The XML namespace of the document. In an HTML page it may only be
                `http://www.w3.org/1999/xhtml` and has no effect; it matters only when the page is
                served as XML (XHTML).
                """,
                """
                Пространство имён XML документа. В HTML-странице допустимо только значение
                `http://www.w3.org/1999/xhtml`, и оно ни на что не влияет; значение имеет лишь
                для страниц, передаваемых как XML (XHTML).
                """,
                '<html xmlns="http://www.w3.org/1999/xhtml" lang="en">'),
        },
        head=True),

    "head": tag(
        ("Document metadata", """
        Holds the information about the page that is not shown as its content: the [[title]],
        the character set and other [[meta]] data, style sheets, scripts, [[base]].

        It is the first child of [[html]]. The [[meta]] with `charset` should come first in it,
        within the first 1024 bytes of the file. Its start and end tags may be omitted.
        """),
        ("Метаданные документа", """
        Содержит сведения о странице, которые не показываются как её содержимое: заголовок
        [[title]], кодировку и другие данные [[meta]], таблицы стилей, скрипты, [[base]].

        Это первый дочерний элемент [[html]]. Элемент [[meta]] с атрибутом `charset` должен
        идти в нём первым, в пределах первых 1024 байт файла. Открывающий и закрывающий теги
        можно опускать.
        """),
        ('<head>\n  <meta charset="utf-8">\n  <meta name="viewport" content="width=device-width, initial-scale=1">\n'
         '  <title>Contacts</title>\n  <link rel="stylesheet" href="site.css">\n</head>',
         '<head>\n  <meta charset="utf-8">\n  <meta name="viewport" content="width=device-width, initial-scale=1">\n'
         '  <title>Контакты</title>\n  <link rel="stylesheet" href="site.css">\n</head>'),
        head=True),

    "title": tag(
        ("Document title", """
        The title of the page, shown in the browser's tab and title bar, in bookmarks and
        history, and as the link text in search results.

        Every document needs exactly one, inside [[head]]. It holds plain text only (tags in it
        are shown as text). Make it short and specific, putting the page's own subject before
        the site's name.
        """),
        ("Заголовок документа", """
        Заголовок страницы, который показывается во вкладке и заголовке окна браузера, в
        закладках и истории, а также как текст ссылки в результатах поиска.

        В каждом документе должен быть ровно один такой элемент внутри [[head]]. Он содержит
        только текст (теги внутри показываются как текст). Делайте его кратким и конкретным:
        сначала тема страницы, затем название сайта.
        """),
        ('<title>Opening hours — City Library</title>',
         '<title>Часы работы — Городская библиотека</title>'),
        head=True),

    "base": tag(
        ("Base address of the document", """
        Sets the address against which all relative addresses of the page are resolved, and
        the default target of its links and forms.

        Only one is allowed, in [[head]], before any element that uses an address, and it needs
        `href`, `target` or both. It affects every relative link, including `#fragment` ones,
        so use it with care.
        """),
        ("Базовый адрес документа", """
        Задаёт адрес, относительно которого разрешаются все относительные адреса страницы, и
        окно по умолчанию для её ссылок и форм.

        Допускается только один такой элемент в [[head]], до любого элемента с адресом; нужен
        атрибут `href`, `target` или оба. Он влияет на все относительные ссылки, в том числе на
        ссылки вида `#фрагмент`, поэтому применяйте его осторожно.
        """),
        '<base href="https://example.org/docs/" target="_blank">',
        attributes={
            "href": att(
                """
                The base address for relative addresses of the document. It may itself be
                relative, in which case it is resolved against the document's address.
                """,
                """
                Базовый адрес для относительных адресов документа. Может быть относительным,
                тогда он разрешается относительно адреса самого документа.
                """,
                '<base href="https://example.org/manual/">'),
            "target": att(
                """
                The default browsing context for links and forms without a `target` of their
                own: `_self`, `_blank`, `_parent`, `_top` or the name of a window or frame.
                """,
                """
                Окно или фрейм по умолчанию для ссылок и форм без собственного `target`:
                `_self`, `_blank`, `_parent`, `_top` или имя окна или фрейма.
                """,
                '<base target="_top">'),
        },
        single=True, head=True),

    "link": tag(
        ("Link to an outside resource", """
        Connects the document to another resource: a style sheet, an icon, a preloaded file,
        an alternative version of the page and so on.

        `rel` says what the relation is and `href` where the resource is. It usually stands in
        [[head]]; a few kinds (style sheets, preloads) may also appear in [[body]]. Style
        sheets linked in [[head]] block rendering until they load.
        """),
        ("Связь с внешним ресурсом", """
        Связывает документ с другим ресурсом: таблицей стилей, значком, заранее загружаемым
        файлом, другой версией страницы и так далее.

        Атрибут `rel` задаёт вид связи, а `href` — адрес ресурса. Обычно элемент находится в
        [[head]]; некоторые виды связей (таблицы стилей, предзагрузка) допустимы и в [[body]].
        Таблицы стилей, подключённые в [[head]], задерживают отрисовку до своей загрузки.
        """),
        '<link rel="stylesheet" href="css/site.css">\n<link rel="icon" href="favicon.svg" type="image/svg+xml">',
        attributes={
            "as": att(
                """
                With `rel="preload"` or `rel="modulepreload"`, the kind of the resource:
                `script`, `style`, `font`, `image`, `fetch`, `audio`, `video`, `track`,
                `document` and others. It sets the request's priority and headers and is
                required for preloading.
                """,
                """
                Вместе с `rel="preload"` или `rel="modulepreload"` — вид ресурса: `script`,
                `style`, `font`, `image`, `fetch`, `audio`, `video`, `track`, `document` и другие.
                Определяет приоритет и заголовки запроса; для предзагрузки обязателен.
                """,
                '<link rel="preload" href="fonts/text.woff2" as="font" type="font/woff2" crossorigin>'),
            "blocking": att(
                """
                With the value `render`, keeps the page from being drawn until this style sheet
                has loaded. Style sheets written in [[head]] block rendering anyway; the
                attribute matters for ones a script adds there. It works only before the body
                starts, and delays the first display, so use it sparingly.
                """,
                """
                Со значением `render` не даёт отрисовать страницу, пока не загрузится эта
                таблица стилей. Таблицы, записанные в [[head]], и так задерживают отрисовку;
                атрибут важен для тех, что добавляет туда скрипт. Действует только до начала
                тела страницы и задерживает первый показ, поэтому применяйте его редко.
                """,
                '<link rel="stylesheet" href="critical.css" blocking="render">'),
            "crossorigin": att(
                """
                Makes the request a CORS request: `anonymous` (or an empty value) sends no
                credentials to another origin, `use-credentials` sends cookies. Fonts and
                module preloads always need it.
                """,
                """
                Делает запрос запросом CORS: `anonymous` (или пустое значение) не отправляет на
                другой источник учётные данные, `use-credentials` отправляет файлы cookie.
                Шрифтам и предзагрузке модулей он нужен всегда.
                """,
                '<link rel="preconnect" href="https://cdn.example.org" crossorigin>'),
            "disabled": att(
                """
                A boolean attribute that turns off a linked style sheet (`rel="stylesheet"`);
                a script can enable it again by clearing the element's `disabled` property.
                """,
                """
                Логический атрибут, отключающий подключённую таблицу стилей (`rel="stylesheet"`);
                скрипт может снова включить её, сбросив свойство элемента `disabled`.
                """,
                '<link rel="stylesheet" href="dark.css" disabled id="dark-theme">'),
            "fetchpriority": att(
                """
                A hint about the priority of the request compared with others of the same kind:
                `high`, `low` or `auto` (the default).
                """,
                """
                Подсказка о приоритете запроса относительно других запросов того же вида:
                `high`, `low` или `auto` (по умолчанию).
                """,
                '<link rel="preload" href="hero.webp" as="image" fetchpriority="high">'),
            "href": att(
                """
                The address of the linked resource. It is required (except for a few cases
                where `imagesrcset` replaces it).
                """,
                """
                Адрес связанного ресурса. Обязателен (кроме немногих случаев, когда его заменяет
                `imagesrcset`).
                """,
                '<link rel="stylesheet" href="/styles/print.css" media="print">'),
            "hreflang": att(
                """
                The language of the linked resource, as a language tag. It is used with
                `rel="alternate"` to point to translations of the page.
                """,
                """
                Язык связанного ресурса в виде языкового тега. Используется с
                `rel="alternate"`, чтобы указать переводы страницы.
                """,
                '<link rel="alternate" href="/en/" hreflang="en">\n<link rel="alternate" href="/ru/" hreflang="ru">'),
            "imagesizes": att(
                """
                With `rel="preload"` and `as="image"`, the image sizes for `imagesrcset`, in the
                same form as the `sizes` attribute of [[img]].
                """,
                """
                Вместе с `rel="preload"` и `as="image"` — размеры изображения для
                `imagesrcset` в той же форме, что атрибут `sizes` у [[img]].
                """,
                '<link rel="preload" as="image" imagesrcset="a-480.jpg 480w, a-960.jpg 960w" imagesizes="100vw">'),
            "imagesrcset": att(
                """
                With `rel="preload"` and `as="image"`, a list of candidate images, in the same
                form as the `srcset` attribute of [[img]], so that the browser preloads the one
                it will use.
                """,
                """
                Вместе с `rel="preload"` и `as="image"` — список вариантов изображения в той же
                форме, что атрибут `srcset` у [[img]], чтобы браузер заранее загрузил тот
                вариант, который будет использовать.
                """,
                '<link rel="preload" as="image" imagesrcset="a-480.jpg 480w, a-960.jpg 960w" imagesizes="100vw">'),
            "integrity": att(
                """
                A hash of the expected content (for example `sha384-…`). If the downloaded
                file does not match, the browser refuses it. It guards style sheets and scripts
                loaded from other servers; it requires `crossorigin` for other origins.
                """,
                """
                Хеш ожидаемого содержимого (например, `sha384-…`). Если загруженный файл не
                совпадает, браузер его отвергает. Защищает таблицы стилей и скрипты с чужих
                серверов; для другого источника требует `crossorigin`.
                """,
                '<link rel="stylesheet" href="https://cdn.example.org/lib.css"\n'
                '      integrity="sha384-AbCdEf0123456789" crossorigin="anonymous">'),
            "media": att(
                """
                A media query: the resource applies (or is preloaded) only when it matches, for
                example `print` or `(max-width: 600px)`.
                """,
                """
                Медиазапрос: ресурс применяется (или загружается заранее), только если он
                выполняется, например `print` или `(max-width: 600px)`.
                """,
                '<link rel="stylesheet" href="print.css" media="print">'),
            "referrerpolicy": att(
                """
                How much of the page's address is sent as the referrer when fetching the
                resource: `no-referrer`, `origin`, `same-origin`,
                `strict-origin-when-cross-origin` (the usual default), `unsafe-url` and others.
                """,
                """
                Какая часть адреса страницы отправляется как адрес источника запроса при
                загрузке ресурса: `no-referrer`, `origin`, `same-origin`,
                `strict-origin-when-cross-origin` (обычное значение по умолчанию), `unsafe-url`
                и другие.
                """,
                '<link rel="stylesheet" href="https://cdn.example.org/a.css" referrerpolicy="no-referrer">'),
            "rel": att(
                """
                The kind of relation, one or more keywords separated by spaces.

                Common keywords:

                - `stylesheet` — a CSS style sheet; with `alternate` and a [[@title]], an
                  alternative one;
                - `icon` — the page's icon (with `sizes` and `type` where useful);
                - `preload`, `modulepreload`, `prefetch`, `preconnect`, `dns-prefetch` — hints
                  that speed up loading;
                - `canonical` — the preferred address of the page;
                - `alternate` — another version (a translation with `hreflang`, a feed with
                  `type`);
                - `manifest` — the web application manifest;
                - `author`, `license`, `help`, `search` — related documents.
                """,
                """
                Вид связи — одно или несколько ключевых слов через пробел.

                Часто используются:

                - `stylesheet` — таблица стилей CSS; вместе с `alternate` и [[@title]] —
                  альтернативная;
                - `icon` — значок страницы (при необходимости с `sizes` и `type`);
                - `preload`, `modulepreload`, `prefetch`, `preconnect`, `dns-prefetch` —
                  подсказки, ускоряющие загрузку;
                - `canonical` — предпочтительный адрес страницы;
                - `alternate` — другая версия (перевод с `hreflang`, лента новостей с `type`);
                - `manifest` — манифест веб-приложения;
                - `author`, `license`, `help`, `search` — связанные документы.
                """,
                '<link rel="canonical" href="https://example.org/prices">\n'
                '<link rel="alternate" type="application/atom+xml" href="/feed.xml" title="News">'),
            "sizes": att(
                """
                With `rel="icon"`, the sizes of the icon as width-by-height pairs separated by
                spaces (`16x16 32x32`), or `any` for a scalable image.
                """,
                """
                Вместе с `rel="icon"` — размеры значка в виде пар «ширина x высота» через пробел
                (`16x16 32x32`) или `any` для масштабируемого изображения.
                """,
                '<link rel="icon" href="icon-192.png" sizes="192x192" type="image/png">'),
            "type": att(
                """
                The MIME type of the resource, such as `text/css`, `image/svg+xml` or
                `font/woff2`. The browser skips a preload or an icon whose type it does not
                support.
                """,
                """
                MIME-тип ресурса, например `text/css`, `image/svg+xml` или `font/woff2`. Браузер
                пропускает предзагрузку или значок неподдерживаемого типа.
                """,
                '<link rel="icon" href="favicon.svg" type="image/svg+xml">'),
        },
        single=True, head=True),

    "meta": tag(
        ("Metadata", """
        Gives information about the page that other elements cannot: its character set, a
        description, settings for the browser.

        Each element uses one of three forms: `charset` alone; `name` with `content`; or
        `http-equiv` with `content`. It stands in [[head]] (a [[meta]] with [[@itemprop]] may
        also stand in the body).
        """),
        ("Метаданные", """
        Сообщает о странице сведения, которые нельзя передать другими элементами: кодировку,
        описание, настройки для браузера.

        Каждый элемент использует одну из трёх форм: только `charset`; `name` с `content`;
        `http-equiv` с `content`. Находится в [[head]] (элемент с [[@itemprop]] может стоять
        и в теле страницы).
        """),
        ('<meta charset="utf-8">\n<meta name="viewport" content="width=device-width, initial-scale=1">\n'
         '<meta name="description" content="Opening hours and address of the city library.">',
         '<meta charset="utf-8">\n<meta name="viewport" content="width=device-width, initial-scale=1">\n'
         '<meta name="description" content="Часы работы и адрес городской библиотеки.">'),
        attributes={
            "charset": att(
                """
                The character encoding of the document; the only allowed value is `utf-8`
                (in any letter case). It must come within the first 1024 bytes of the file, so
                put it first in [[head]]. A page has at most one.
                """,
                """
                Кодировка символов документа; единственное допустимое значение — `utf-8` (в
                любом регистре). Должен находиться в первых 1024 байтах файла, поэтому ставьте
                его первым в [[head]]. На странице допускается не более одного.
                """,
                '<meta charset="utf-8">'),
            "content": att(
                """
                The value of the metadata named by `name` or `http-equiv` (or of an
                [[@itemprop]]).
                """,
                """
                Значение метаданных, названных атрибутом `name` или `http-equiv` (или свойства
                [[@itemprop]]).
                """,
                '<meta name="author" content="Anna Smith">'),
            "http-equiv": att(
                """
                A directive that acts like an HTTP header.

                Allowed values:

                - `content-security-policy` — a Content Security Policy for the page;
                - `refresh` — reload or go to another address after a number of seconds
                  (`5; url=next.htm`); avoid it, it disorients users;
                - `content-type` — an older form of `charset` (`text/html; charset=utf-8`);
                - `default-style` — the title of the preferred style sheet;
                - `x-ua-compatible` — only `IE=edge`, a leftover for old browsers.
                """,
                """
                Директива, действующая как заголовок HTTP.

                Допустимые значения:

                - `content-security-policy` — политика безопасности содержимого страницы;
                - `refresh` — перезагрузка или переход на другой адрес через заданное число
                  секунд (`5; url=next.htm`); избегайте её, она сбивает пользователей с толку;
                - `content-type` — устаревшая форма `charset` (`text/html; charset=utf-8`);
                - `default-style` — заголовок предпочтительной таблицы стилей;
                - `x-ua-compatible` — только `IE=edge`, наследие старых браузеров.
                """,
                '<meta http-equiv="content-security-policy" content="default-src \'self\'">'),
            "media": att(
                """
                A media query limiting the metadata; used with `name="theme-color"` to give
                different colours for light and dark schemes.
                """,
                """
                Медиазапрос, ограничивающий действие метаданных; используется с
                `name="theme-color"`, чтобы задать разные цвета для светлой и тёмной схем.
                """,
                '<meta name="theme-color" content="#ffffff" media="(prefers-color-scheme: light)">\n'
                '<meta name="theme-color" content="#1b1b1b" media="(prefers-color-scheme: dark)">'),
            "name": att(
                """
                The name of the metadata given by `content`.

                Common names:

                - `viewport` — how mobile browsers scale the page, usually
                  `width=device-width, initial-scale=1`;
                - `description` — a short summary, often shown by search engines;
                - `theme-color` — the colour browsers may use for their interface around the
                  page;
                - `color-scheme` — the colour schemes the page supports (`light dark`);
                - `robots` — instructions for search robots (`noindex`, `nofollow`);
                - `author`, `generator`, `application-name`, `referrer`.

                `keywords` is ignored by the major search engines.
                """,
                """
                Имя метаданных, значение которых задаёт `content`.

                Часто используются:

                - `viewport` — масштабирование страницы в мобильных браузерах, обычно
                  `width=device-width, initial-scale=1`;
                - `description` — краткое описание, которое часто показывают поисковые системы;
                - `theme-color` — цвет, которым браузер может окрасить свой интерфейс вокруг
                  страницы;
                - `color-scheme` — цветовые схемы, которые поддерживает страница
                  (`light dark`);
                - `robots` — указания поисковым роботам (`noindex`, `nofollow`);
                - `author`, `generator`, `application-name`, `referrer`.

                Имя `keywords` крупные поисковые системы не учитывают.
                """,
                '<meta name="color-scheme" content="light dark">'),
        },
        single=True, head=True),

    "style": tag(
        ("Embedded style sheet", """
        Holds CSS rules for the document.

        It usually stands in [[head]]. The rules apply to the whole page regardless of where
        the element is. For style shared by several pages, a [[link]] to a separate file is
        better, since the browser can cache it.
        """),
        ("Встроенная таблица стилей", """
        Содержит правила CSS для документа.

        Обычно находится в [[head]]. Правила действуют на всю страницу независимо от места
        элемента. Для стилей, общих для нескольких страниц, лучше подключить отдельный файл
        через [[link]]: браузер сможет его кешировать.
        """),
        '<style>\n  body { font-family: sans-serif; }\n  .note { color: #555; }\n</style>',
        attributes={
            "blocking": att(
                """
                With the value `render`, keeps the page from being drawn until the style sheet
                is ready. A [[style]] written in [[head]] blocks rendering anyway; the
                attribute matters for one a script adds there before the body starts.
                """,
                """
                Со значением `render` не даёт отрисовать страницу, пока таблица стилей не будет
                готова. Элемент, записанный в [[head]], и так задерживает отрисовку; атрибут
                важен для элемента, который скрипт добавляет туда до начала тела страницы.
                """,
                '<style blocking="render">\n  .intro { opacity: 0; }\n</style>'),
            "media": att(
                """
                A media query: the rules apply only when it matches. The default is `all`.
                """,
                """
                Медиазапрос: правила действуют, только когда он выполняется. По умолчанию —
                `all`.
                """,
                '<style media="print">\n  nav { display: none; }\n</style>'),
            "type": att(
                """
                Obsolete: the only allowed value is `text/css`, which is the default; leave the
                attribute out.
                """,
                """
                Устарел: единственное допустимое значение — `text/css`, оно и так по
                умолчанию; атрибут лучше не писать.
                """),
        },
        head=True),

    "script": tag(
        ("Script", """
        Embeds or links a script, usually JavaScript, or a block of data.

        With `src` the code comes from a file and the element must be empty (apart from
        comments); otherwise the code is its content. A classic script without `async` or
        `defer` stops the parsing of the page until it has loaded and run, so put it at the
        end of [[body]] or use `defer`. With `type="module"` the script is a JavaScript module,
        deferred by default. Data blocks use another MIME type, such as `application/json`,
        and are not run.
        """),
        ("Скрипт", """
        Встраивает или подключает скрипт, обычно на JavaScript, либо блок данных.

        С атрибутом `src` код загружается из файла, и элемент должен быть пустым (допустимы
        только комментарии); иначе код — это его содержимое. Обычный скрипт без `async` и
        `defer` останавливает разбор страницы до своей загрузки и выполнения, поэтому ставьте
        его в конец [[body]] или используйте `defer`. С `type="module"` скрипт — модуль
        JavaScript, по умолчанию отложенный. Блоки данных имеют другой MIME-тип, например
        `application/json`, и не выполняются.
        """),
        '<script src="js/menu.js" defer></script>\n<script type="module">\n'
        '  import { start } from "./app.js";\n  start();\n</script>',
        attributes={
            "async": att(
                """
                A boolean attribute: the script is fetched in parallel with parsing and runs as
                soon as it arrives, in no particular order. Suits independent scripts such as
                counters; for a module it makes it run as soon as it is ready.
                """,
                """
                Логический атрибут: скрипт загружается параллельно с разбором страницы и
                выполняется сразу по получении, в произвольном порядке. Подходит для независимых
                скриптов, например счётчиков; модуль с ним выполняется, как только готов.
                """,
                '<script src="stats.js" async></script>'),
            "blocking": att(
                """
                With the value `render`, keeps the page from being drawn until the script has
                loaded and run; useful for an `async` or module script in [[head]] that must
                act before the first display (for example, to apply a saved colour theme).
                """,
                """
                Со значением `render` не даёт отрисовать страницу, пока скрипт не загрузится и
                не выполнится; полезен для скрипта `async` или модуля в [[head]], который должен
                сработать до первого показа (например, применить сохранённую цветовую тему).
                """,
                '<script src="theme.js" blocking="render" async></script>'),
            "crossorigin": att(
                """
                Loads a script from another origin as a CORS request: `anonymous` or
                `use-credentials`. It is needed for `integrity` and for full error reports.
                """,
                """
                Загружает скрипт с другого источника запросом CORS: `anonymous` или
                `use-credentials`. Нужен для `integrity` и для полных сведений об ошибках.
                """,
                '<script src="https://cdn.example.org/lib.js" crossorigin="anonymous"></script>'),
            "defer": att(
                """
                A boolean attribute for classic scripts with `src`: the script is fetched in
                parallel and runs after the document has been parsed, in document order, before
                the `DOMContentLoaded` event. Modules are deferred already.
                """,
                """
                Логический атрибут для обычных скриптов с `src`: скрипт загружается параллельно
                и выполняется после разбора документа в порядке следования, до события
                `DOMContentLoaded`. Модули откладываются и без него.
                """,
                '<script src="app.js" defer></script>'),
            "fetchpriority": att(
                """
                A hint about the priority of fetching the script: `high`, `low` or `auto`.
                """,
                """
                Подсказка о приоритете загрузки скрипта: `high`, `low` или `auto`.
                """,
                '<script src="analytics.js" async fetchpriority="low"></script>'),
            "integrity": att(
                """
                A hash of the expected file (`sha256-…`, `sha384-…`, `sha512-…`). The browser
                refuses to run a file that does not match; with another origin it needs
                `crossorigin`.
                """,
                """
                Хеш ожидаемого файла (`sha256-…`, `sha384-…`, `sha512-…`). Браузер не выполнит
                несовпадающий файл; для другого источника требуется `crossorigin`.
                """,
                '<script src="https://cdn.example.org/lib.js"\n'
                '        integrity="sha384-AbCdEf0123456789" crossorigin="anonymous"></script>'),
            "nomodule": att(
                """
                A boolean attribute: browsers that support modules skip this script. It served
                fallbacks for old browsers and is rarely needed now.
                """,
                """
                Логический атрибут: браузеры с поддержкой модулей пропускают этот скрипт.
                Служил запасным вариантом для старых браузеров и сейчас нужен редко.
                """,
                '<script type="module" src="app.js"></script>\n<script nomodule src="app-legacy.js"></script>'),
            "referrerpolicy": att(
                """
                How much of the page's address is sent as the referrer when fetching the
                script, with the same values as for [[link]].
                """,
                """
                Какая часть адреса страницы отправляется как адрес источника запроса при
                загрузке скрипта; значения те же, что у [[link]].
                """,
                '<script src="https://cdn.example.org/lib.js" referrerpolicy="no-referrer"></script>'),
            "src": att(
                """
                The address of the script file. The element must then have no code inside.
                """,
                """
                Адрес файла скрипта. В этом случае внутри элемента не должно быть кода.
                """,
                '<script src="js/gallery.js" defer></script>'),
            "type": att(
                """
                The kind of script. Leave it out (or write a JavaScript MIME type) for a classic
                script; `module` makes a JavaScript module; `importmap` holds an import map in
                JSON; any other MIME type, such as `application/json` or
                `application/ld+json`, makes a data block that is not run.
                """,
                """
                Вид скрипта. Для обычного скрипта атрибут не пишут (или указывают MIME-тип
                JavaScript); `module` делает модуль JavaScript; `importmap` содержит карту
                импорта в формате JSON; любой другой MIME-тип, например `application/json` или
                `application/ld+json`, делает блок данных, который не выполняется.
                """,
                '<script type="importmap">\n  { "imports": { "utils": "./js/utils.js" } }\n</script>'),
        },
        head=True),

    "noscript": tag(
        ("Content for when scripts are off", """
        Its content is used only when scripting is disabled in the browser.

        In [[head]] it may hold only [[link]], [[style]] and [[meta]]; in [[body]] it may hold
        ordinary content, such as a message or a simpler version of a widget. Pages that work
        without scripts in the first place need it less.
        """),
        ("Содержимое на случай отключённых скриптов", """
        Его содержимое используется, только если в браузере отключено выполнение скриптов.

        В [[head]] он может содержать только [[link]], [[style]] и [[meta]]; в [[body]] —
        обычное содержимое, например сообщение или упрощённый вариант элемента управления.
        Страницам, которые изначально работают без скриптов, он нужен реже.
        """),
        ('<noscript>\n  <p>The map needs JavaScript. <a href="address.htm">Read the address as text</a>.</p>\n</noscript>',
         '<noscript>\n  <p>Для карты нужен JavaScript. <a href="address.htm">Адрес текстом</a>.</p>\n</noscript>'),
        head=True),

    "template": tag(
        ("Content template", """
        Holds a fragment of markup that is parsed but not shown; scripts clone its `content`
        to create elements.

        The content is inert: images do not load and scripts in it do not run until a copy is
        inserted into the page. A template may stand almost anywhere, including inside
        [[table]] and [[select]]. With `shadowrootmode` it instead creates a shadow tree for
        its parent element right in the markup (declarative shadow DOM).
        """),
        ("Шаблон содержимого", """
        Содержит фрагмент разметки, который разбирается, но не показывается; скрипты
        клонируют его свойство `content`, чтобы создавать элементы.

        Содержимое инертно: изображения не загружаются и скрипты не выполняются, пока копия
        не вставлена на страницу. Шаблон может стоять почти где угодно, в том числе внутри
        [[table]] и [[select]]. С атрибутом `shadowrootmode` он вместо этого прямо в разметке
        создаёт теневое дерево для родительского элемента (декларативный теневой DOM).
        """),
        ('<template id="row">\n  <tr><td class="name"></td><td class="price"></td></tr>\n</template>\n'
         '<script>\n  const row = document.getElementById("row").content.cloneNode(true);\n</script>'),
        attributes={
            "shadowrootclonable": att(
                """
                A boolean attribute, with `shadowrootmode`: the shadow root is copied when its
                host is cloned with `cloneNode()`.
                """,
                """
                Логический атрибут вместе с `shadowrootmode`: теневой корень копируется при
                клонировании хоста через `cloneNode()`.
                """,
                '<template shadowrootmode="open" shadowrootclonable>…</template>'),
            "shadowrootdelegatesfocus": att(
                """
                A boolean attribute, with `shadowrootmode`: focusing the host moves focus to the
                first focusable element of its shadow tree.
                """,
                """
                Логический атрибут вместе с `shadowrootmode`: фокус, переданный хосту,
                переходит к первому фокусируемому элементу его теневого дерева.
                """,
                '<template shadowrootmode="open" shadowrootdelegatesfocus>…</template>'),
            "shadowrootmode": att(
                """
                Turns the template into a declarative shadow root of its parent element: `open`
                (scripts can reach it through `shadowRoot`) or `closed`. The template element
                itself disappears from the page.
                """,
                """
                Превращает шаблон в декларативный теневой корень родительского элемента: `open`
                (скрипты получают его через `shadowRoot`) или `closed`. Сам элемент шаблона
                исчезает со страницы.
                """,
                '<user-card>\n  <template shadowrootmode="open">\n    <slot name="name"></slot>\n  </template>\n'
                '  <span slot="name">Anna</span>\n</user-card>'),
            "shadowrootserializable": att(
                """
                A boolean attribute, with `shadowrootmode`: the shadow root is included when the
                host's markup is serialised with `getHTML()`.
                """,
                """
                Логический атрибут вместе с `shadowrootmode`: теневой корень включается в
                разметку хоста при сериализации через `getHTML()`.
                """,
                '<template shadowrootmode="open" shadowrootserializable>…</template>'),
        },
        head=True),
})

TAGS.update({
    "body": tag(
        ("Document body", """
        Holds the content of the page: everything the user sees and works with.

        There is one [[body]], right after [[head]]. Its start and end tags may be omitted.
        Handlers written on it such as `onload`, `onpageshow` or `onbeforeunload` belong to
        the window, not to the element. The presentational attributes `bgcolor`, `text`,
        `link`, `vlink`, `alink`, `background` and the margin attributes are obsolete; use CSS
        instead.
        """),
        ("Тело документа", """
        Содержит содержимое страницы — всё, что пользователь видит и с чем работает.

        Элемент [[body]] один и идёт сразу после [[head]]. Открывающий и закрывающий теги можно
        опускать. Обработчики, записанные у него, например `onload`, `onpageshow` или
        `onbeforeunload`, относятся к окну, а не к элементу. Оформительские атрибуты `bgcolor`,
        `text`, `link`, `vlink`, `alink`, `background` и атрибуты полей устарели; используйте
        CSS.
        """),
        ('<body>\n  <header><h1>City Library</h1></header>\n  <main><p>Welcome!</p></main>\n</body>',
         '<body>\n  <header><h1>Городская библиотека</h1></header>\n  <main><p>Добро пожаловать!</p></main>\n</body>'),
        events={
            "onafterprint": att(
                """
                Runs after the page has been printed or its print preview closed.
                """,
                """
                Выполняется после печати страницы или закрытия её предварительного просмотра.
                """,
                '<body onafterprint="document.body.classList.remove(\'printing\')">'),
            "onbeforeprint": att(
                """
                Runs just before the page is printed or shown in print preview, so that a
                script can prepare it (expand collapsed parts, for example).
                """,
                """
                Выполняется непосредственно перед печатью или предварительным просмотром, чтобы
                скрипт подготовил страницу (например, раскрыл свёрнутые части).
                """,
                '<body onbeforeprint="document.body.classList.add(\'printing\')">'),
            "onbeforeunload": att(
                """
                Runs when the user is about to leave the page. Calling
                `event.preventDefault()` makes the browser ask whether to leave (with its own
                wording); use it only when unsaved changes would be lost.
                """,
                """
                Выполняется, когда пользователь собирается покинуть страницу. Вызов
                `event.preventDefault()` заставляет браузер спросить, уходить ли (своими
                словами); используйте это, только если иначе пропадут несохранённые изменения.
                """,
                '<body onbeforeunload="if (window.unsaved) event.preventDefault()">'),
            "onhashchange": att(
                """
                Runs when the fragment of the page's address (the part after `#`) changes.
                """,
                """
                Выполняется при изменении фрагмента адреса страницы (части после `#`).
                """,
                '<body onhashchange="showSection(location.hash)">'),
            "onlanguagechange": att(
                """
                Runs when the user's preferred languages (`navigator.languages`) change.
                """,
                """
                Выполняется при изменении предпочитаемых языков пользователя
                (`navigator.languages`).
                """,
                '<body onlanguagechange="updateTexts()">'),
            "onmessage": att(
                """
                Runs when the window receives a message sent with `postMessage()`, for example
                from a frame or another window. Check `event.origin` before trusting the data.
                """,
                """
                Выполняется, когда окно получает сообщение, отправленное через `postMessage()`,
                например из фрейма или другого окна. Прежде чем доверять данным, проверьте
                `event.origin`.
                """,
                '<body onmessage="if (event.origin === \'https://example.org\') handle(event.data)">'),
            "onoffline": att(
                """
                Runs when the browser loses its network connection.
                """,
                """
                Выполняется, когда браузер теряет сетевое подключение.
                """,
                '<body onoffline="document.getElementById(\'status\').hidden = false">'),
            "ononline": att(
                """
                Runs when the browser regains its network connection.
                """,
                """
                Выполняется, когда браузер восстанавливает сетевое подключение.
                """,
                '<body ononline="document.getElementById(\'status\').hidden = true">'),
            "onpagehide": att(
                """
                Runs when the user leaves the page, including when it goes into the browser's
                back-forward cache (`event.persisted` is then true). It is the reliable place
                to save state, unlike `onunload`.
                """,
                """
                Выполняется, когда пользователь покидает страницу, в том числе когда она
                попадает в кеш переходов «назад — вперёд» (тогда `event.persisted` истинно).
                Это надёжное место для сохранения состояния, в отличие от `onunload`.
                """,
                '<body onpagehide="saveDraft()">'),
            "onpageshow": att(
                """
                Runs when the page is shown, both on the first load and when it returns from
                the back-forward cache (`event.persisted` is then true).
                """,
                """
                Выполняется при показе страницы — и при первой загрузке, и при возврате из кеша
                переходов «назад — вперёд» (тогда `event.persisted` истинно).
                """,
                '<body onpageshow="if (event.persisted) refreshPrices()">'),
            "onpopstate": att(
                """
                Runs when the user moves through the session history (Back, Forward) to an
                entry created with `history.pushState()`; `event.state` holds its state.
                """,
                """
                Выполняется, когда пользователь перемещается по истории сеанса («Назад»,
                «Вперёд») к записи, созданной через `history.pushState()`; её состояние
                находится в `event.state`.
                """,
                '<body onpopstate="render(event.state)">'),
            "onstorage": att(
                """
                Runs when `localStorage` is changed by another page of the same origin (not by
                this one), which lets open tabs stay in step.
                """,
                """
                Выполняется, когда `localStorage` изменяет другая страница того же источника (не
                эта), что позволяет согласовывать открытые вкладки.
                """,
                '<body onstorage="if (event.key === \'theme\') applyTheme(event.newValue)">'),
            "onunload": att(
                """
                Runs when the page is being unloaded; deprecated. Browsers often do not fire
                it (on mobile, or when the page enters the back-forward cache) and its presence
                can keep the page out of that cache; use `onpagehide` instead.
                """,
                """
                Выполняется при выгрузке страницы; не рекомендуется. Браузеры часто его не
                вызывают (на мобильных устройствах или при попадании страницы в кеш переходов),
                а его наличие может исключить страницу из этого кеша; используйте
                `onpagehide`.
                """),
        }),
})

# Sections ---------------------------------------------------------------------------------------

TAGS.update({
    "header": tag(
        ("Introductory content", """
        Introductory content of the page or of the nearest section: a logo, a heading, a
        search form, navigation.

        Directly under [[body]] it is the page's banner for assistive technology; inside an
        [[article]], [[section]] or similar it belongs to that section only. It cannot contain
        another [[header]] or a [[footer]], and it is not a section of its own.
        """),
        ("Вводная часть", """
        Вводная часть страницы или ближайшего раздела: логотип, заголовок, форма поиска,
        навигация.

        Непосредственно в [[body]] вспомогательные технологии считают его шапкой (баннером)
        страницы; внутри [[article]], [[section]] и подобных он относится только к этому
        разделу. Не может содержать другой [[header]] или [[footer]] и сам разделом не
        является.
        """),
        ('<header>\n  <a href="/"><img src="logo.svg" alt="City Library"></a>\n'
         '  <nav><a href="/books">Books</a> <a href="/events">Events</a></nav>\n</header>',
         '<header>\n  <a href="/"><img src="logo.svg" alt="Городская библиотека"></a>\n'
         '  <nav><a href="/books">Книги</a> <a href="/events">События</a></nav>\n</header>')),

    "footer": tag(
        ("Footer", """
        The closing part of the page or of the nearest section: author, copyright, related
        links, contact details.

        Directly under [[body]] it is the page's content information for assistive technology.
        It cannot contain a [[header]] or another [[footer]]. Despite the name it need not
        stand at the very end.
        """),
        ("Нижний колонтитул", """
        Завершающая часть страницы или ближайшего раздела: автор, авторские права, связанные
        ссылки, контакты.

        Непосредственно в [[body]] вспомогательные технологии считают его сведениями о
        странице. Не может содержать [[header]] или другой [[footer]]. Несмотря на название,
        он не обязан стоять в самом конце.
        """),
        ('<footer>\n  <p>© 2026 City Library · <a href="contacts.htm">Contacts</a></p>\n</footer>',
         '<footer>\n  <p>© 2026 Городская библиотека · <a href="contacts.htm">Контакты</a></p>\n</footer>')),

    "main": tag(
        ("Main content", """
        The main content of the page: what is unique to it, without the repeated site header,
        navigation and footer.

        A page has one visible [[main]] (others must carry [[@hidden]]). It must not be inside
        [[article]], [[aside]], [[header]], [[footer]] or [[nav]]. Screen readers and
        "skip to content" links use it to jump past the repeated parts.
        """),
        ("Основное содержимое", """
        Основное содержимое страницы — то, что свойственно только ей, без повторяющихся шапки
        сайта, навигации и подвала.

        На странице один видимый [[main]] (остальные должны иметь [[@hidden]]). Он не может
        находиться внутри [[article]], [[aside]], [[header]], [[footer]] или [[nav]].
        Программы экранного доступа и ссылки «перейти к содержимому» используют его, чтобы
        пропустить повторяющиеся части.
        """),
        ('<a href="#content">Skip to content</a>\n<main id="content">\n  <h1>Opening hours</h1>\n'
         '  <p>Monday to Friday, 9 am to 7 pm.</p>\n</main>',
         '<a href="#content">Перейти к содержимому</a>\n<main id="content">\n  <h1>Часы работы</h1>\n'
         '  <p>С понедельника по пятницу, с 9:00 до 19:00.</p>\n</main>')),

    "nav": tag(
        ("Navigation", """
        A section of major navigation links: the site menu, a table of contents, pagination.

        Not every group of links needs it; links in a [[footer]], for example, usually do not.
        When a page has several, tell them apart with `aria-label`. A list ([[ul]] or [[ol]])
        inside is the usual way to lay out the links.
        """),
        ("Навигация", """
        Раздел с основными навигационными ссылками: меню сайта, оглавление, постраничная
        навигация.

        Не каждая группа ссылок требует его; ссылкам в [[footer]], например, он обычно не
        нужен. Если таких разделов на странице несколько, различайте их атрибутом
        `aria-label`. Ссылки внутри обычно оформляют списком ([[ul]] или [[ol]]).
        """),
        ('<nav aria-label="Main">\n  <ul>\n    <li><a href="/" aria-current="page">Home</a></li>\n'
         '    <li><a href="/books">Books</a></li>\n  </ul>\n</nav>',
         '<nav aria-label="Основное меню">\n  <ul>\n    <li><a href="/" aria-current="page">Главная</a></li>\n'
         '    <li><a href="/books">Книги</a></li>\n  </ul>\n</nav>')),

    "section": tag(
        ("Section", """
        A thematic section of a document, normally with a heading: a chapter, a tab's panel,
        a numbered part of a long page.

        It is not a generic wrapper: when the block exists only for styling, use [[div]]. If
        the content makes sense on its own, [[article]] fits better. A [[section]] with an
        accessible name (a heading referred to by `aria-labelledby`, or `aria-label`) becomes a
        region landmark.
        """),
        ("Раздел", """
        Тематический раздел документа, обычно с заголовком: глава, панель вкладки,
        пронумерованная часть длинной страницы.

        Это не универсальная обёртка: если блок нужен только для оформления, используйте
        [[div]]. Если содержимое имеет смысл само по себе, лучше подходит [[article]]. Элемент
        [[section]] с доступным именем (заголовок, указанный в `aria-labelledby`, или
        `aria-label`) становится ориентиром-областью.
        """),
        ('<section aria-labelledby="rules">\n  <h2 id="rules">Borrowing rules</h2>\n'
         '  <p>Books are lent for three weeks.</p>\n</section>',
         '<section aria-labelledby="rules">\n  <h2 id="rules">Правила выдачи</h2>\n'
         '  <p>Книги выдаются на три недели.</p>\n</section>')),

    "article": tag(
        ("Self-contained article", """
        A self-contained composition that makes sense on its own and could be distributed
        separately: a post, a news item, a product card, a user comment.

        It usually has a heading, and may have its own [[header]] and [[footer]]. Articles may
        be nested: comments on a post are [[article]] elements inside the post's one. The date
        of publication is best given with [[time]].
        """),
        ("Самостоятельная статья", """
        Законченная самостоятельная часть, которая имеет смысл сама по себе и может
        распространяться отдельно: запись блога, новость, карточка товара, комментарий.

        Обычно имеет заголовок и может иметь свои [[header]] и [[footer]]. Статьи можно
        вкладывать: комментарии к записи — это элементы [[article]] внутри её элемента. Дату
        публикации лучше указывать через [[time]].
        """),
        ('<article>\n  <h2>New reading room opens</h2>\n'
         '  <p><time datetime="2026-03-02">2 March 2026</time></p>\n'
         '  <p>The reading room on the second floor is open from Monday.</p>\n</article>',
         '<article>\n  <h2>Открылся новый читальный зал</h2>\n'
         '  <p><time datetime="2026-03-02">2 марта 2026</time></p>\n'
         '  <p>Читальный зал на втором этаже открыт с понедельника.</p>\n</article>')),

    "aside": tag(
        ("Aside", """
        Content only loosely related to what surrounds it: a sidebar, a glossary box, related
        links, a pull quote, advertising.

        Directly in the page it is a complementary landmark. Inside an [[article]] it should
        relate to that article. Content that is simply placed at the side for layout is not
        necessarily an [[aside]].
        """),
        ("Дополнительное содержимое", """
        Содержимое, лишь косвенно связанное с окружающим: боковая колонка, врезка с
        пояснением, связанные ссылки, вынесенная цитата, реклама.

        Непосредственно на странице это дополнительный ориентир (complementary). Внутри
        [[article]] он должен относиться к этой статье. Содержимое, просто размещённое сбоку
        ради вёрстки, не обязательно является [[aside]].
        """),
        ('<aside>\n  <h2>See also</h2>\n  <ul><li><a href="rules.htm">Borrowing rules</a></li></ul>\n</aside>',
         '<aside>\n  <h2>Смотрите также</h2>\n  <ul><li><a href="rules.htm">Правила выдачи</a></li></ul>\n</aside>')),

    "search": tag(
        ("Search area", """
        Wraps the form controls or content used to search or filter the site or the page.

        It gives the area the search landmark, which previously needed `role="search"`. It is
        not the search field itself: that is an [[input]] with `type="search"`. Browsers support
        the element since 2023; older ones treat it as a plain block.
        """),
        ("Область поиска", """
        Обёртка для элементов формы или содержимого, служащих для поиска или фильтрации по
        сайту или странице.

        Даёт области ориентир поиска, для которого раньше требовался `role="search"`. Это не
        само поле поиска — им служит [[input]] с `type="search"`. Браузеры поддерживают элемент
        с 2023 года; более старые считают его обычным блоком.
        """),
        ('<search>\n  <form action="/find">\n    <label>Find a book <input type="search" name="q"></label>\n'
         '    <button>Search</button>\n  </form>\n</search>',
         '<search>\n  <form action="/find">\n    <label>Найти книгу <input type="search" name="q"></label>\n'
         '    <button>Найти</button>\n  </form>\n</search>')),

    "address": tag(
        ("Contact information", """
        Contact information for the person or organisation responsible for the page or for the
        nearest [[article]]: names, addresses, phone numbers, links.

        It is not meant for just any postal address mentioned in the text; use [[p]] for that.
        It may not contain headings, sections, [[header]], [[footer]] or another [[address]].
        Browsers show it in italics by default.
        """),
        ("Контактные сведения", """
        Контактные сведения о человеке или организации, ответственных за страницу или за
        ближайший [[article]]: имена, адреса, телефоны, ссылки.

        Не предназначен для любого почтового адреса, упомянутого в тексте, — для этого есть
        [[p]]. Не может содержать заголовки, разделы, [[header]], [[footer]] и другой
        [[address]]. По умолчанию браузеры показывают его курсивом.
        """),
        ('<address>\n  Questions? Write to <a href="mailto:info@example.org">info@example.org</a>\n'
         '  or call <a href="tel:+15550100">555-0100</a>.\n</address>',
         '<address>\n  Вопросы? Пишите на <a href="mailto:info@example.org">info@example.org</a>\n'
         '  или звоните по <a href="tel:+74950000000">+7 495 000-00-00</a>.\n</address>')),

    "hgroup": tag(
        ("Heading group", """
        Groups a heading with secondary text, such as a subtitle or tagline.

        It holds exactly one heading ([[h1]]–[[h6]]) with [[p]] elements before or after it;
        the paragraphs do not count as headings in the document outline.
        """),
        ("Группа заголовка", """
        Объединяет заголовок с дополнительным текстом, например подзаголовком или девизом.

        Содержит ровно один заголовок ([[h1]]–[[h6]]) и абзацы [[p]] до или после него;
        абзацы не считаются заголовками в структуре документа.
        """),
        ('<hgroup>\n  <h1>City Library</h1>\n  <p>Open every day since 1911</p>\n</hgroup>',
         '<hgroup>\n  <h1>Городская библиотека</h1>\n  <p>Открыта каждый день с 1911 года</p>\n</hgroup>')),
})

_ORDINAL_EN = ["first", "second", "third", "fourth", "fifth", "sixth"]
_ORDINAL_RU = ["первого", "второго", "третьего", "четвёртого", "пятого", "шестого"]
for _n in range(1, 7):
    _next = f"[[h{_n + 1}]]" if _n < 6 else ""
    TAGS[f"h{_n}"] = tag(
        (f"Heading of level {_n}", f"""
        A heading of the {_ORDINAL_EN[_n - 1]} level; [[h1]] is the most important, [[h6]] the
        least.

        Headings form the outline of the page, which screen-reader users navigate by, so
        choose the level by the structure, not by the size of the text (size is set in CSS).
        Use one [[h1]] for the page's subject and do not skip levels going down
        ({"after [[h" + str(_n) + "]] comes " + _next if _next else "[[h6]] is the lowest level"}). The obsolete `align`
        attribute is replaced by CSS `text-align`.
        """),
        (f"Заголовок {_n}-го уровня", f"""
        Заголовок {_ORDINAL_RU[_n - 1]} уровня; [[h1]] — самый важный, [[h6]] — наименее
        важный.

        Заголовки образуют структуру страницы, по которой перемещаются пользователи программ
        экранного доступа, поэтому выбирайте уровень по структуре, а не по размеру текста
        (размер задаётся в CSS). Используйте один [[h1]] для темы страницы и не пропускайте
        уровни при спуске ({"после [[h" + str(_n) + "]] идёт " + _next
         if _next else "[[h6]] — самый нижний уровень"}). Устаревший атрибут `align` заменяется
        свойством CSS `text-align`.
        """),
        ('<h1>Borrowing books</h1>\n<h2>Who can borrow</h2>\n<h3>Children</h3>',
         '<h1>Выдача книг</h1>\n<h2>Кто может брать книги</h2>\n<h3>Дети</h3>'))

# Grouping content ---------------------------------------------------------------------------

TAGS.update({
    "p": tag(
        ("Paragraph", """
        A paragraph of text.

        It may contain only phrasing content: text, links, emphasis, images, form controls —
        no lists, tables, headings or other blocks. A block element written inside closes the
        paragraph implicitly, which often produces an unexpected empty [[p]]. Do not use empty
        paragraphs for spacing; set margins in CSS. The end tag may be omitted but is best
        written.
        """),
        ("Абзац", """
        Абзац текста.

        Может содержать только строчное содержимое: текст, ссылки, выделения, изображения,
        элементы форм — но не списки, таблицы, заголовки и другие блоки. Блочный элемент
        внутри неявно закрывает абзац, из-за чего часто появляется неожиданный пустой [[p]].
        Не используйте пустые абзацы для отступов — задавайте поля в CSS. Закрывающий тег
        можно опустить, но лучше его писать.
        """),
        ('<p>The library is closed on public holidays.</p>\n<p>Returned books go into the box by the door.</p>',
         '<p>В праздничные дни библиотека закрыта.</p>\n<p>Книги можно вернуть в ящик у двери.</p>')),

    "div": tag(
        ("Generic block", """
        A block container with no meaning of its own, used to group content for styling or
        scripting.

        Use it only when no element with a meaning fits ([[section]], [[article]], [[nav]],
        [[figure]] and others). It is the usual wrapper for CSS layouts with flexbox or grid.
        Inside [[dl]] it may wrap a group of [[dt]] and [[dd]] elements.
        """),
        ("Универсальный блок", """
        Блочный контейнер без собственного смысла для группировки содержимого ради
        оформления или скриптов.

        Используйте его, только когда не подходит ни один смысловой элемент ([[section]],
        [[article]], [[nav]], [[figure]] и другие). Это обычная обёртка для вёрстки на CSS
        с flexbox или grid. Внутри [[dl]] может объединять группу элементов [[dt]] и [[dd]].
        """),
        ('<div class="cards">\n  <div class="card">…</div>\n  <div class="card">…</div>\n</div>')),

    "hr": tag(
        ("Thematic break", """
        A break between paragraphs on a different topic: a change of scene in a story, a
        change of subject in a section.

        Browsers draw it as a horizontal line, which CSS can restyle. It is not meant merely
        for drawing a line; use a CSS border for that. The attributes `align`, `color`,
        `noshade`, `size` and `width` are obsolete.
        """),
        ("Тематический разрыв", """
        Разрыв между абзацами на разные темы: смена сцены в рассказе, смена предмета в
        разделе.

        Браузеры рисуют его горизонтальной линией, вид которой меняется в CSS. Он не
        предназначен просто для рисования линии — для этого есть рамка CSS. Атрибуты `align`,
        `color`, `noshade`, `size` и `width` устарели.
        """),
        ('<p>…and the train left without us.</p>\n<hr>\n<p>Next morning the town looked different.</p>',
         '<p>…и поезд ушёл без нас.</p>\n<hr>\n<p>Наутро город выглядел иначе.</p>'),
        single=True),

    "pre": tag(
        ("Preformatted text", """
        Text shown exactly as written: spaces and line breaks are kept and a monospaced font is
        used.

        Suits program code (together with [[code]]), console output, text art. Markup inside
        still works, so `<` and `&` must be written as `&lt;` and `&amp;`. A line break right
        after the start tag is ignored. Long lines do not wrap unless CSS says so.
        """),
        ("Предварительно отформатированный текст", """
        Текст, показанный точно так, как записан: пробелы и переводы строк сохраняются,
        используется моноширинный шрифт.

        Подходит для программного кода (вместе с [[code]]), вывода консоли, текстовой графики.
        Разметка внутри продолжает действовать, поэтому `<` и `&` нужно писать как `&lt;` и
        `&amp;`. Перевод строки сразу после открывающего тега не учитывается. Длинные строки
        не переносятся, если это не задано в CSS.
        """),
        '<pre><code>for (let i = 0; i &lt; 3; i++) {\n  console.log(i);\n}</code></pre>'),

    "blockquote": tag(
        ("Block quotation", """
        A longer quotation from another source, shown as a separate block.

        The source's address may go into `cite`, but browsers do not show it; name the author
        or work in the surrounding text or in a [[figcaption]] (not inside the quotation
        itself). For short quotations within a sentence use [[q]]. Do not use it only to
        indent text.
        """),
        ("Блочная цитата", """
        Длинная цитата из другого источника, показанная отдельным блоком.

        Адрес источника можно указать в `cite`, но браузеры его не показывают; автора или
        произведение называйте в окружающем тексте или в [[figcaption]] (не внутри самой
        цитаты). Для коротких цитат внутри предложения используйте [[q]]. Не применяйте
        элемент только ради отступа.
        """),
        ('<figure>\n  <blockquote cite="https://example.org/speech">\n'
         '    <p>A library is a place where the past speaks to the future.</p>\n  </blockquote>\n'
         '  <figcaption>From a speech by the head librarian</figcaption>\n</figure>',
         '<figure>\n  <blockquote cite="https://example.org/speech">\n'
         '    <p>Библиотека — место, где прошлое говорит с будущим.</p>\n  </blockquote>\n'
         '  <figcaption>Из речи директора библиотеки</figcaption>\n</figure>'),
        attributes={
            "cite": att(
                """
                The address of the source of the quotation. It is for scripts and tools;
                browsers do not show it.
                """,
                """
                Адрес источника цитаты. Предназначен для скриптов и программ; браузеры его не
                показывают.
                """,
                '<blockquote cite="https://example.org/interview">…</blockquote>'),
        }),

    "ol": tag(
        ("Ordered list", """
        A list whose order matters: steps of instructions, a ranking, a route.

        Its items are [[li]] elements (and script-supporting elements); nothing else may be a
        direct child. The numbering style can be chosen with `type` or the CSS
        `list-style-type` property, the first number with `start`. Lists may be nested inside
        an [[li]].
        """),
        ("Нумерованный список", """
        Список, в котором важен порядок: шаги инструкции, рейтинг, маршрут.

        Его пункты — элементы [[li]] (и элементы поддержки скриптов); другие прямые потомки
        недопустимы. Вид нумерации выбирается атрибутом `type` или свойством CSS
        `list-style-type`, первый номер — атрибутом `start`. Списки можно вкладывать внутрь
        [[li]].
        """),
        ('<ol>\n  <li>Choose a book.</li>\n  <li>Show your card.</li>\n  <li>Take the book home.</li>\n</ol>',
         '<ol>\n  <li>Выберите книгу.</li>\n  <li>Покажите читательский билет.</li>\n  <li>Заберите книгу домой.</li>\n</ol>'),
        attributes={
            "reversed": att(
                """
                A boolean attribute: the items are numbered in descending order, as in a
                countdown or a top-ten list.
                """,
                """
                Логический атрибут: пункты нумеруются по убыванию, как при обратном отсчёте или
                в десятке лучших.
                """,
                '<ol reversed>\n  <li>Third place</li>\n  <li>Second place</li>\n  <li>First place</li>\n</ol>'),
            "start": att(
                """
                The number of the first item, an integer (it may be negative). With letters or
                Roman numerals it is still given as a number: `start="3"` begins at "c" or
                "iii".
                """,
                """
                Номер первого пункта — целое число (может быть отрицательным). При нумерации
                буквами или римскими цифрами он всё равно задаётся числом: `start="3"` начинает
                с «c» или «iii».
                """,
                '<ol start="4">\n  <li>Fourth step</li>\n</ol>'),
            "type": att(
                """
                The kind of numbering: `1` (numbers, the default), `a` and `A` (letters), `i`
                and `I` (Roman numerals). Use it when the kind matters to the meaning, for
                example when the text refers to "item b"; otherwise use CSS.
                """,
                """
                Вид нумерации: `1` (цифры, по умолчанию), `a` и `A` (латинские буквы), `i` и `I`
                (римские цифры). Используйте его, когда вид важен для смысла, например если в
                тексте есть ссылка на «пункт b»; иначе применяйте CSS.
                """,
                '<ol type="a">\n  <li>First option</li>\n  <li>Second option</li>\n</ol>'),
        }),

    "ul": tag(
        ("Unordered list", """
        A list whose order does not matter, shown with bullets by default.

        Its items are [[li]] elements (and script-supporting elements). It is also the usual
        markup for menus of links inside [[nav]]. The attributes `type` and `compact` are
        obsolete; use the CSS `list-style` properties.
        """),
        ("Маркированный список", """
        Список, в котором порядок не важен; по умолчанию показывается с маркерами.

        Его пункты — элементы [[li]] (и элементы поддержки скриптов). Это и обычная разметка
        для меню ссылок внутри [[nav]]. Атрибуты `type` и `compact` устарели; используйте
        свойства CSS `list-style`.
        """),
        ('<ul>\n  <li>Books</li>\n  <li>Magazines</li>\n  <li>Audiobooks</li>\n</ul>',
         '<ul>\n  <li>Книги</li>\n  <li>Журналы</li>\n  <li>Аудиокниги</li>\n</ul>')),

    "menu": tag(
        ("Toolbar list", """
        An unordered list of commands, such as the buttons of a toolbar; browsers treat it
        like [[ul]].

        Its items are [[li]] elements. Earlier drafts gave it context-menu features with
        `type` and `label`; those were never widely supported and are gone.
        """),
        ("Список команд", """
        Неупорядоченный список команд, например кнопок панели инструментов; браузеры
        обращаются с ним как с [[ul]].

        Его пункты — элементы [[li]]. В ранних черновиках ему давали возможности
        контекстного меню с атрибутами `type` и `label`; они так и не получили широкой
        поддержки и исключены.
        """),
        ('<menu>\n  <li><button type="button">Copy</button></li>\n'
         '  <li><button type="button">Paste</button></li>\n</menu>',
         '<menu>\n  <li><button type="button">Копировать</button></li>\n'
         '  <li><button type="button">Вставить</button></li>\n</menu>')),

    "li": tag(
        ("List item", """
        An item of a list: of [[ol]], [[ul]] or [[menu]].

        It may contain any flow content, including nested lists. The end tag may be omitted
        when another [[li]] or the end of the list follows.
        """),
        ("Пункт списка", """
        Пункт списка [[ol]], [[ul]] или [[menu]].

        Может содержать любое потоковое содержимое, в том числе вложенные списки. Закрывающий
        тег можно опустить, если дальше идёт другой [[li]] или конец списка.
        """),
        ('<ul>\n  <li>Fiction\n    <ul>\n      <li>Novels</li>\n      <li>Short stories</li>\n    </ul>\n'
         '  </li>\n  <li>Non-fiction</li>\n</ul>',
         '<ul>\n  <li>Художественная литература\n    <ul>\n      <li>Романы</li>\n      <li>Рассказы</li>\n'
         '    </ul>\n  </li>\n  <li>Научно-популярная литература</li>\n</ul>'),
        attributes={
            "value": att(
                """
                In an [[ol]], the number of this item, an integer; the following items go on
                from it.
                """,
                """
                В [[ol]] — номер этого пункта, целое число; следующие пункты продолжают
                нумерацию от него.
                """,
                '<ol>\n  <li>One</li>\n  <li value="10">Ten</li>\n  <li>Eleven</li>\n</ol>'),
        }),

    "dl": tag(
        ("Description list", """
        A list of name–value groups: terms and their definitions, metadata, questions and
        answers.

        Each group is one or more [[dt]] followed by one or more [[dd]]. A group may be wrapped
        in a [[div]] for styling (then every group is). It is not for dialogues.
        """),
        ("Список описаний", """
        Список групп «имя — значение»: термины и определения, метаданные, вопросы и ответы.

        Каждая группа — один или несколько [[dt]], за которыми следуют один или несколько
        [[dd]]. Для оформления группу можно обернуть в [[div]] (тогда так оборачиваются все
        группы). Для записи диалогов элемент не предназначен.
        """),
        ('<dl>\n  <dt>Author</dt>\n  <dd>Anna Smith</dd>\n  <dt>Published</dt>\n  <dd>2024</dd>\n</dl>',
         '<dl>\n  <dt>Автор</dt>\n  <dd>Анна Смирнова</dd>\n  <dt>Год издания</dt>\n  <dd>2024</dd>\n</dl>')),

    "dt": tag(
        ("Term in a description list", """
        The name or term of a group in a [[dl]]; the descriptions follow in [[dd]] elements.

        It may not contain headings, sections, [[header]] or [[footer]]. To mark a term that
        is defined, put a [[dfn]] inside. The end tag may be omitted.
        """),
        ("Термин в списке описаний", """
        Имя или термин группы в [[dl]]; описания следуют в элементах [[dd]].

        Не может содержать заголовки, разделы, [[header]] и [[footer]]. Чтобы отметить
        определяемый термин, поместите внутрь [[dfn]]. Закрывающий тег можно опустить.
        """),
        ('<dl>\n  <dt><dfn>ISBN</dfn></dt>\n  <dd>The international number of a book.</dd>\n</dl>',
         '<dl>\n  <dt><dfn>ISBN</dfn></dt>\n  <dd>Международный номер книги.</dd>\n</dl>')),

    "dd": tag(
        ("Description in a description list", """
        The description, definition or value for the preceding [[dt]] elements in a [[dl]].

        It may contain any flow content, and a name may have several [[dd]] elements. The end
        tag may be omitted when another [[dd]], a [[dt]] or the end of the list follows.
        """),
        ("Описание в списке описаний", """
        Описание, определение или значение для предшествующих элементов [[dt]] в [[dl]].

        Может содержать любое потоковое содержимое; у одного имени может быть несколько [[dd]].
        Закрывающий тег можно опустить, если дальше идёт другой [[dd]], [[dt]] или конец
        списка.
        """),
        ('<dl>\n  <dt>Formats</dt>\n  <dd>Paperback</dd>\n  <dd>E-book</dd>\n</dl>',
         '<dl>\n  <dt>Форматы</dt>\n  <dd>Бумажная книга</dd>\n  <dd>Электронная книга</dd>\n</dl>')),

    "figure": tag(
        ("Figure", """
        Self-contained content referred to from the main text, such as an illustration, a
        diagram, a code listing or a quotation, optionally with a caption.

        The caption is a [[figcaption]], the first or last child. The figure should make sense
        if moved elsewhere (to an appendix, say); an image that is just part of the text does
        not need it.
        """),
        ("Иллюстрация", """
        Самостоятельное содержимое, на которое ссылается основной текст: иллюстрация, схема,
        листинг кода или цитата, при необходимости с подписью.

        Подпись — элемент [[figcaption]], первый или последний дочерний. Содержимое должно
        сохранять смысл, если его перенести в другое место (например, в приложение);
        изображению, которое просто является частью текста, этот элемент не нужен.
        """),
        ('<figure>\n  <img src="plan.png" alt="Floor plan: the reading room is left of the entrance">\n'
         '  <figcaption>Figure 1. Ground floor</figcaption>\n</figure>',
         '<figure>\n  <img src="plan.png" alt="План этажа: читальный зал слева от входа">\n'
         '  <figcaption>Рисунок 1. Первый этаж</figcaption>\n</figure>')),

    "figcaption": tag(
        ("Figure caption", """
        The caption or legend of the parent [[figure]].

        It must be the first or the last child of the [[figure]]. The caption names the
        figure for assistive technology; it does not replace the `alt` text of an image,
        which describes the image itself.
        """),
        ("Подпись к иллюстрации", """
        Подпись или пояснение к родительскому элементу [[figure]].

        Должен быть первым или последним дочерним элементом [[figure]]. Подпись служит именем
        иллюстрации для вспомогательных технологий, но не заменяет текст `alt` изображения,
        который описывает само изображение.
        """),
        ('<figure>\n  <pre><code>npm install</code></pre>\n  <figcaption>Listing 2. Installing the packages</figcaption>\n</figure>',
         '<figure>\n  <pre><code>npm install</code></pre>\n  <figcaption>Листинг 2. Установка пакетов</figcaption>\n</figure>')),
})

# Tables -------------------------------------------------------------------------------------------

def _cell_attributes():
    return {
        "colspan": att(
            """
            The number of columns the cell spans, a positive integer (1 by default, at most
            1000).
            """,
            """
            Число столбцов, которые занимает ячейка, — целое положительное число (по умолчанию
            1, не более 1000).
            """,
            '<tr>\n  <td colspan="2">Closed for renovation</td>\n</tr>'),
        "headers": att(
            """
            The [[@id]] values of the header cells ([[th]]) that apply to this cell, separated
            by spaces. Needed only in complex tables where `scope` cannot express the
            relation; screen readers then read these headers with the cell.
            """,
            """
            Значения [[@id]] ячеек-заголовков ([[th]]), относящихся к этой ячейке, через
            пробел. Нужен только в сложных таблицах, где связь нельзя выразить атрибутом
            `scope`; программы экранного доступа зачитывают эти заголовки вместе с ячейкой.
            """,
            '<tr>\n  <th id="mon">Monday</th>\n  <td headers="mon">9–19</td>\n</tr>'),
        "rowspan": att(
            """
            The number of rows the cell spans, a non-negative integer (1 by default, at most
            65534). The value `0` stretches the cell to the end of its row group.
            """,
            """
            Число строк, которые занимает ячейка, — целое неотрицательное число (по умолчанию
            1, не более 65534). Значение `0` растягивает ячейку до конца группы строк.
            """,
            '<tr>\n  <th rowspan="2">Weekend</th>\n  <td>Saturday</td>\n</tr>\n<tr>\n  <td>Sunday</td>\n</tr>'),
    }


_TH_ATTRIBUTES = _cell_attributes()
_TH_ATTRIBUTES.update({
    "abbr": att(
        """
        A short form of the header's text, which screen readers may use instead of the full
        text when reading it with each cell.
        """,
        """
        Краткая форма текста заголовка, которую программы экранного доступа могут произносить
        вместо полного текста при чтении каждой ячейки.
        """,
        ('<th abbr="Pop.">Population in thousands</th>',
         '<th abbr="Насел.">Население, тысяч человек</th>')),
    "scope": att(
        """
        Which cells the header applies to: `col` (the rest of the column), `row` (the rest of
        the row), `colgroup` or `rowgroup` (the rest of its group). Without it the browser
        guesses from the layout; set it for headers of rows and in any table that is not
        simple.
        """,
        """
        К каким ячейкам относится заголовок: `col` (остаток столбца), `row` (остаток строки),
        `colgroup` или `rowgroup` (остаток своей группы). Без него браузер определяет это по
        расположению; задавайте его для заголовков строк и в любой не самой простой
        таблице.
        """,
        '<tr>\n  <th scope="row">Monday</th>\n  <td>9–19</td>\n</tr>'),
})

TAGS.update({
    "table": tag(
        ("Table", """
        Data arranged in rows and columns, where the position of a value in the grid has a
        meaning: a timetable, prices, results.

        The content is an optional [[caption]], [[colgroup]] elements, an optional [[thead]],
        [[tbody]] elements (or [[tr]] elements directly), and an optional [[tfoot]]. Header
        cells are [[th]], data cells [[td]]. Do not use tables for page layout; CSS grid and
        flexbox do that. The attributes `align`, `bgcolor`, `cellpadding`, `cellspacing`,
        `frame`, `rules`, `summary` and `width` are obsolete.
        """),
        ("Таблица", """
        Данные, расположенные по строкам и столбцам, где положение значения в сетке имеет
        смысл: расписание, цены, результаты.

        Содержимое — необязательный [[caption]], элементы [[colgroup]], необязательный
        [[thead]], элементы [[tbody]] (или сразу строки [[tr]]) и необязательный [[tfoot]].
        Ячейки-заголовки — [[th]], ячейки данных — [[td]]. Не используйте таблицы для вёрстки
        страницы: для этого есть CSS grid и flexbox. Атрибуты `align`, `bgcolor`,
        `cellpadding`, `cellspacing`, `frame`, `rules`, `summary` и `width` устарели.
        """),
        ('<table>\n  <caption>Opening hours</caption>\n  <thead>\n'
         '    <tr><th scope="col">Day</th><th scope="col">Hours</th></tr>\n  </thead>\n  <tbody>\n'
         '    <tr><th scope="row">Monday</th><td>9–19</td></tr>\n'
         '    <tr><th scope="row">Saturday</th><td>10–16</td></tr>\n  </tbody>\n</table>',
         '<table>\n  <caption>Часы работы</caption>\n  <thead>\n'
         '    <tr><th scope="col">День</th><th scope="col">Часы</th></tr>\n  </thead>\n  <tbody>\n'
         '    <tr><th scope="row">Понедельник</th><td>9–19</td></tr>\n'
         '    <tr><th scope="row">Суббота</th><td>10–16</td></tr>\n  </tbody>\n</table>'),
        attributes={
            "border": att(
                """
                Obsolete, though still met in older pages: draws borders around the table and
                its cells (`border="1"`). Use the CSS `border` and `border-collapse` properties
                instead.
                """,
                """
                Устарел, хотя ещё встречается на старых страницах: рисует рамки вокруг таблицы
                и её ячеек (`border="1"`). Используйте свойства CSS `border` и
                `border-collapse`.
                """,
                '<style>\n  table, th, td { border: 1px solid #999; border-collapse: collapse; }\n</style>'),
        }),

    "caption": tag(
        ("Table caption", """
        The title of a table: it names the table for every user, including screen-reader users
        who hear it first.

        It must be the first child of [[table]]. Its position can be changed with the CSS
        `caption-side` property; the `align` attribute is obsolete. When a table is the only
        content of a [[figure]], the [[figcaption]] can serve instead.
        """),
        ("Подпись таблицы", """
        Заголовок таблицы: называет её для всех пользователей, в том числе для пользователей
        программ экранного доступа, которые слышат его первым.

        Должен быть первым дочерним элементом [[table]]. Положение меняется свойством CSS
        `caption-side`; атрибут `align` устарел. Если таблица — единственное содержимое
        [[figure]], вместо него может служить [[figcaption]].
        """),
        ('<table>\n  <caption>Fines for late returns</caption>\n'
         '  <tr><th scope="row">Book</th><td>10 cents a day</td></tr>\n</table>',
         '<table>\n  <caption>Штрафы за просрочку</caption>\n'
         '  <tr><th scope="row">Книга</th><td>10 рублей в день</td></tr>\n</table>')),

    "colgroup": tag(
        ("Group of columns", """
        Groups one or more columns of a table so that they can be styled together.

        It stands after the [[caption]] and before the rows. It either contains [[col]]
        elements or, when empty, covers `span` columns. Only a few CSS properties apply to
        columns: `background`, `border`, `width` and `visibility`.
        """),
        ("Группа столбцов", """
        Объединяет один или несколько столбцов таблицы, чтобы оформлять их вместе.

        Стоит после [[caption]] и перед строками. Содержит элементы [[col]] или, если пуст,
        охватывает `span` столбцов. К столбцам применимы лишь некоторые свойства CSS:
        `background`, `border`, `width` и `visibility`.
        """),
        ('<table>\n  <colgroup>\n    <col>\n    <col span="2" class="numbers">\n  </colgroup>\n'
         '  <tr><th>Item</th><th>2025</th><th>2026</th></tr>\n</table>',
         '<table>\n  <colgroup>\n    <col>\n    <col span="2" class="numbers">\n  </colgroup>\n'
         '  <tr><th>Статья</th><th>2025</th><th>2026</th></tr>\n</table>'),
        attributes={
            "span": att(
                """
                The number of columns the group covers, a positive integer (1 by default, at
                most 1000). It is allowed only when the group contains no [[col]] elements.
                """,
                """
                Число столбцов в группе — целое положительное число (по умолчанию 1, не более
                1000). Допускается, только если в группе нет элементов [[col]].
                """,
                '<colgroup span="3" class="quarter"></colgroup>'),
        }),

    "col": tag(
        ("Table column", """
        Stands for one or more columns within a [[colgroup]], so that a class or style can be
        given to them.

        It has no content and no end tag. Like [[colgroup]], it takes only the CSS properties
        `background`, `border`, `width` and `visibility`. The attributes `align`, `valign`
        and `width` are obsolete.
        """),
        ("Столбец таблицы", """
        Обозначает один или несколько столбцов внутри [[colgroup]], чтобы назначить им класс
        или стиль.

        Не имеет содержимого и закрывающего тега. Как и к [[colgroup]], к нему применимы
        только свойства CSS `background`, `border`, `width` и `visibility`. Атрибуты
        `align`, `valign` и `width` устарели.
        """),
        '<colgroup>\n  <col class="name">\n  <col span="2" style="background: #f4f4f4">\n</colgroup>',
        attributes={
            "span": att(
                """
                The number of consecutive columns the element stands for, a positive integer
                (1 by default, at most 1000).
                """,
                """
                Число идущих подряд столбцов, которые обозначает элемент, — целое
                положительное число (по умолчанию 1, не более 1000).
                """,
                '<col span="2" class="totals">'),
        },
        single=True),
})

for _name, _en, _ru, _en_text, _ru_text in (
        ("thead", "Table head", "Заголовок таблицы",
         """
         The group of rows that hold the column headers of a [[table]].

         It comes after [[caption]] and [[colgroup]] and before the body. When a long table is
         printed, browsers may repeat it on every page. Its end tag may be omitted.
         """,
         """
         Группа строк с заголовками столбцов таблицы [[table]].

         Идёт после [[caption]] и [[colgroup]] и перед телом таблицы. При печати длинной
         таблицы браузеры могут повторять его на каждой странице. Закрывающий тег можно
         опустить.
         """),
        ("tbody", "Table body", "Тело таблицы",
         """
         A group of rows holding the table's data.

         A table may have several to divide the rows into sections. If rows are written
         directly in [[table]], the browser adds a [[tbody]] around them itself, which matters
         for CSS selectors and scripts. Both tags may be omitted.
         """,
         """
         Группа строк с данными таблицы.

         В таблице их может быть несколько, чтобы разделить строки на части. Если строки
         записаны прямо в [[table]], браузер сам добавляет вокруг них [[tbody]], что важно для
         селекторов CSS и скриптов. Оба тега можно опускать.
         """),
        ("tfoot", "Table foot", "Итоговая часть таблицы",
         """
         The group of rows that sum up the columns: totals, averages, notes.

         It comes after the [[tbody]] elements (older rules placed it before them; that is no
         longer allowed). When a long table is printed, browsers may repeat it on every page.
         """,
         """
         Группа строк, подводящих итог по столбцам: суммы, средние значения, примечания.

         Идёт после элементов [[tbody]] (раньше его ставили перед ними; теперь это
         недопустимо). При печати длинной таблицы браузеры могут повторять его на каждой
         странице.
         """)):
    TAGS[_name] = tag(
        (_en, _en_text), (_ru, _ru_text),
        ('<table>\n  <thead>\n    <tr><th scope="col">Month</th><th scope="col">Visitors</th></tr>\n  </thead>\n'
         '  <tbody>\n    <tr><td>January</td><td>1200</td></tr>\n    <tr><td>February</td><td>1350</td></tr>\n'
         '  </tbody>\n  <tfoot>\n    <tr><th scope="row">Total</th><td>2550</td></tr>\n  </tfoot>\n</table>',
         '<table>\n  <thead>\n    <tr><th scope="col">Месяц</th><th scope="col">Посетители</th></tr>\n  </thead>\n'
         '  <tbody>\n    <tr><td>Январь</td><td>1200</td></tr>\n    <tr><td>Февраль</td><td>1350</td></tr>\n'
         '  </tbody>\n  <tfoot>\n    <tr><th scope="row">Итого</th><td>2550</td></tr>\n  </tfoot>\n</table>'))

TAGS.update({
    "tr": tag(
        ("Table row", """
        A row of cells: [[th]] and [[td]] elements.

        It stands in [[thead]], [[tbody]], [[tfoot]] or directly in [[table]]. Its end tag may
        be omitted. The attributes `align`, `bgcolor` and `valign` are obsolete.
        """),
        ("Строка таблицы", """
        Строка ячеек — элементов [[th]] и [[td]].

        Находится в [[thead]], [[tbody]], [[tfoot]] или прямо в [[table]]. Закрывающий тег
        можно опустить. Атрибуты `align`, `bgcolor` и `valign` устарели.
        """),
        ('<tr>\n  <th scope="row">Tuesday</th>\n  <td>9–19</td>\n</tr>',
         '<tr>\n  <th scope="row">Вторник</th>\n  <td>9–19</td>\n</tr>')),

    "th": tag(
        ("Header cell", """
        A cell that heads a column, a row or a group of them.

        Screen readers announce the relevant headers with each data cell, so mark headers as
        [[th]] rather than bold [[td]], and say with `scope` (or `headers` in complex tables)
        which cells they cover. Browsers show it bold and centred by default. It may not
        contain headings, sections, [[header]] or [[footer]].
        """),
        ("Ячейка-заголовок", """
        Ячейка, являющаяся заголовком столбца, строки или их группы.

        Программы экранного доступа называют соответствующие заголовки вместе с каждой ячейкой
        данных, поэтому размечайте заголовки как [[th]], а не полужирные [[td]], и указывайте
        атрибутом `scope` (или `headers` в сложных таблицах), к каким ячейкам они относятся. По
        умолчанию браузеры показывают его полужирным и по центру. Не может содержать
        заголовки, разделы, [[header]] и [[footer]].
        """),
        ('<tr>\n  <th scope="col">Title</th>\n  <th scope="col">Author</th>\n</tr>',
         '<tr>\n  <th scope="col">Название</th>\n  <th scope="col">Автор</th>\n</tr>'),
        attributes=_TH_ATTRIBUTES),

    "td": tag(
        ("Data cell", """
        A cell holding data of the table.

        It may contain any flow content, including nested tables (best avoided). Cells
        spanning several columns or rows use `colspan` and `rowspan`. The attributes `align`,
        `bgcolor`, `height`, `nowrap`, `valign`, `width` and `axis` are obsolete; so are `abbr`
        and `scope` here, which belong on [[th]].
        """),
        ("Ячейка данных", """
        Ячейка с данными таблицы.

        Может содержать любое потоковое содержимое, включая вложенные таблицы (их лучше
        избегать). Ячейки на несколько столбцов или строк задаются атрибутами `colspan` и
        `rowspan`. Атрибуты `align`, `bgcolor`, `height`, `nowrap`, `valign`, `width` и
        `axis` устарели; устарели у него и `abbr` и `scope`, которые нужны у [[th]].
        """),
        ('<tr>\n  <td>War and Peace</td>\n  <td>Leo Tolstoy</td>\n</tr>',
         '<tr>\n  <td>Война и мир</td>\n  <td>Лев Толстой</td>\n</tr>'),
        attributes=_cell_attributes()),
})

# Interactive elements -----------------------------------------------------------------------

TAGS.update({
    "details": tag(
        ("Disclosure widget", """
        A block the user can open and close to show or hide more content, such as an answer
        in a list of questions.

        Its first child should be a [[summary]], which gives the always visible label; the
        rest is shown only while the element is open. It works without script and is
        keyboard-accessible. Each opening and closing fires the `toggle` event. In newer
        browsers find-in-page also searches the hidden content and opens the element.
        """),
        ("Раскрывающийся блок", """
        Блок, который пользователь может раскрыть и свернуть, чтобы показать или скрыть
        дополнительное содержимое, например ответ в списке вопросов.

        Первым дочерним элементом должен быть [[summary]] с всегда видимой надписью; остальное
        содержимое показывается, только пока блок раскрыт. Работает без скриптов и доступен с
        клавиатуры. Каждое раскрытие и сворачивание вызывает событие `toggle`. В новых
        браузерах поиск по странице находит и скрытое содержимое, раскрывая блок.
        """),
        ('<details>\n  <summary>How long can I keep a book?</summary>\n'
         '  <p>Three weeks; you can extend it twice online.</p>\n</details>',
         '<details>\n  <summary>Сколько можно держать книгу?</summary>\n'
         '  <p>Три недели; продлить можно дважды через сайт.</p>\n</details>'),
        attributes={
            "name": att(
                """
                Joins [[details]] elements with the same name into a group in which only one
                can be open at a time, making an accordion: opening one closes the others.
                Supported by browsers since 2024.
                """,
                """
                Объединяет элементы [[details]] с одинаковым именем в группу, где одновременно
                может быть раскрыт только один, — получается «аккордеон»: раскрытие одного
                сворачивает остальные. Поддерживается браузерами с 2024 года.
                """,
                ('<details name="faq" open>\n  <summary>Opening hours</summary>\n  <p>9–19 on weekdays.</p>\n</details>\n'
                 '<details name="faq">\n  <summary>Address</summary>\n  <p>1 Main Street.</p>\n</details>',
                 '<details name="faq" open>\n  <summary>Часы работы</summary>\n  <p>9–19 по будням.</p>\n</details>\n'
                 '<details name="faq">\n  <summary>Адрес</summary>\n  <p>Главная улица, 1.</p>\n</details>')),
            "open": att(
                """
                A boolean attribute: the element is open and its content visible. The browser
                adds and removes it as the user opens and closes the element; write it in the
                markup to start open.
                """,
                """
                Логический атрибут: блок раскрыт, и его содержимое видно. Браузер добавляет и
                убирает его, когда пользователь раскрывает и сворачивает блок; укажите его в
                разметке, чтобы блок был раскрыт сразу.
                """,
                ('<details open>\n  <summary>Contents</summary>\n  <ol><li>Introduction</li></ol>\n</details>',
                 '<details open>\n  <summary>Содержание</summary>\n  <ol><li>Введение</li></ol>\n</details>')),
        }),

    "summary": tag(
        ("Summary of a disclosure widget", """
        The visible label of its parent [[details]]; clicking it (or pressing Enter or Space
        on it) opens or closes the details.

        It must be the first child of [[details]]. Browsers draw a triangle marker before it,
        which can be restyled through `::marker` or the `list-style` properties. Do not put
        other interactive elements, such as links or buttons, inside it. Without it the
        browser shows a default label such as "Details".
        """),
        ("Заголовок раскрывающегося блока", """
        Видимая надпись родительского элемента [[details]]; щелчок по ней (или клавиши Enter и
        пробел) раскрывает и сворачивает блок.

        Должен быть первым дочерним элементом [[details]]. Браузеры рисуют перед ним
        треугольный маркер, вид которого меняется через `::marker` или свойства
        `list-style`. Не помещайте в него другие интерактивные элементы, например ссылки или
        кнопки. Без него браузер показывает надпись по умолчанию, например «Подробности».
        """),
        ('<details>\n  <summary>Show the full list</summary>\n  <ul><li>…</li></ul>\n</details>',
         '<details>\n  <summary>Показать весь список</summary>\n  <ul><li>…</li></ul>\n</details>')),

    "dialog": tag(
        ("Dialog box", """
        A dialog box or window over the page: a confirmation, a form, a message.

        Scripts open it with `show()` (non-modal) or `showModal()` (modal: drawn in the top
        layer over a `::backdrop`, the rest of the page becomes inert, Esc closes it) and close
        it with `close()`, which may pass a return value. A [[form]] with `method="dialog"`
        inside closes the dialog on submission, and its button's `value` becomes the dialog's
        `returnValue`. Closing fires `close`; Esc on a modal dialog fires `cancel` first.

        On opening, focus moves into the dialog (to an element with [[@autofocus]] if there is
        one); give the dialog a heading and an obvious way to close it. Do not put
        [[@tabindex]] on the element itself.
        """),
        ("Диалоговое окно", """
        Диалоговое окно поверх страницы: подтверждение, форма, сообщение.

        Скрипты открывают его методом `show()` (немодально) или `showModal()` (модально: окно
        рисуется в верхнем слое над `::backdrop`, остальная страница становится инертной, Esc
        закрывает окно) и закрывают методом `close()`, которому можно передать возвращаемое
        значение. Форма [[form]] с `method="dialog"` внутри закрывает окно при отправке, а
        `value` нажатой кнопки становится `returnValue` окна. При закрытии возникает событие
        `close`; Esc в модальном окне сначала вызывает `cancel`.

        При открытии фокус переходит в окно (к элементу с [[@autofocus]], если он есть); дайте
        окну заголовок и очевидный способ закрытия. Не задавайте самому элементу
        [[@tabindex]].
        """),
        ('<dialog id="confirm">\n  <form method="dialog">\n    <p>Delete this entry?</p>\n'
         '    <button value="no" autofocus>Cancel</button>\n    <button value="yes">Delete</button>\n'
         '  </form>\n</dialog>\n'
         '<button type="button" onclick="document.getElementById(\'confirm\').showModal()">Delete…</button>',
         '<dialog id="confirm">\n  <form method="dialog">\n    <p>Удалить эту запись?</p>\n'
         '    <button value="no" autofocus>Отмена</button>\n    <button value="yes">Удалить</button>\n'
         '  </form>\n</dialog>\n'
         '<button type="button" onclick="document.getElementById(\'confirm\').showModal()">Удалить…</button>'),
        attributes={
            "closedby": att(
                """
                How the user may close the dialog: `any` (Esc or a click outside it), `closerequest`
                (Esc or the platform's back gesture, the default for modal dialogs) or `none`
                (only the page's own controls). It is new and not yet supported by every
                browser.
                """,
                """
                Как пользователь может закрыть окно: `any` (Esc или щелчок вне окна),
                `closerequest` (Esc или системный жест «назад», по умолчанию для модальных окон)
                или `none` (только элементами управления самой страницы). Атрибут новый и
                поддерживается ещё не всеми браузерами.
                """,
                '<dialog closedby="any">…</dialog>'),
            "open": att(
                """
                A boolean attribute: the dialog is shown (non-modally). Use the `show()`,
                `showModal()` and `close()` methods rather than setting or removing the
                attribute yourself; a dialog opened by the attribute is never modal.
                """,
                """
                Логический атрибут: окно показано (немодально). Пользуйтесь методами `show()`,
                `showModal()` и `close()`, а не устанавливайте и не удаляйте атрибут сами; окно,
                открытое атрибутом, никогда не бывает модальным.
                """,
                ('<dialog open>\n  <p>Saved.</p>\n</dialog>', '<dialog open>\n  <p>Сохранено.</p>\n</dialog>')),
        }),
})
