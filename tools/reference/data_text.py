"""Reference pages of the text-level elements: links, phrase markup, line breaks and edits."""
from paragraphs import at, ex, tag


CITE_URL = at(
    ["The address of a document that is the source of the quotation or explains the change.",
     "Browsers do not show it; scripts and tools may use it. Name the source in visible text as well."],
    ["Адрес документа, из которого взята цитата или в котором объяснено изменение.",
     "Браузеры его не показывают; им могут пользоваться сценарии и программы. Источник стоит назвать и "
     "видимым текстом."])

EDIT_DATETIME = at(
    ["The date, or date and time, of the change, in machine-readable form.",
     "Write a date as <code>2024-05-17</code> or a moment as <code>2024-05-17T14:30Z</code> (with a time zone "
     "offset or <code>Z</code> for UTC)."],
    ["Дата или дата и время изменения в машиночитаемом виде.",
     "Дата пишется как <code>2024-05-17</code>, момент — как <code>2024-05-17T14:30Z</code> (со смещением часового "
     "пояса или <code>Z</code> для UTC)."])

TAGS = {
    "a": tag(
        ("Hyperlink",
         ["Creates a link to another page, a file, a place in the same page (<code>#id</code>), an e-mail address "
          "(<code>mailto:</code>) or a telephone number (<code>tel:</code>). The address is given in "
          "<code>href</code>; without it the element is only a placeholder for a link.",
          "The link text should say where the link leads; \"click here\" tells nothing to someone who lists the "
          "page's links with a screen reader. A link may wrap whole blocks (a card with a heading and a picture), "
          "but it must not contain other links, buttons or form fields.",
          "The attributes <code>name</code>, <code>charset</code>, <code>coords</code>, <code>shape</code> and "
          "<code>rev</code> are obsolete: a target of a link is any element with an <code>id</code>."]),
        ("Гиперссылка",
         ["Создаёт ссылку на другую страницу, файл, место на той же странице (<code>#id</code>), адрес "
          "электронной почты (<code>mailto:</code>) или номер телефона (<code>tel:</code>). Адрес задаётся атрибутом "
          "<code>href</code>; без него элемент — лишь заготовка ссылки.",
          "Текст ссылки должен говорить, куда она ведёт: «нажмите здесь» ничего не скажет тому, кто "
          "просматривает список ссылок страницы с помощью экранного диктора. Ссылка может охватывать целые блоки "
          "(карточку с заголовком и картинкой), но не должна содержать другие ссылки, кнопки или поля формы.",
          "Атрибуты <code>name</code>, <code>charset</code>, <code>coords</code>, <code>shape</code> и "
          "<code>rev</code> устарели: целью ссылки служит любой элемент с атрибутом <code>id</code>."]),
        ex('<p>Read the <a href="guide.html#install">installation guide</a>\n'
           'or <a href="mailto:help@example.org">write to us</a>.</p>',
           '<p>Прочитайте <a href="guide.html#install">руководство по установке</a>\n'
           'или <a href="mailto:help@example.org">напишите нам</a>.</p>'),
        attributes={
            "href": at(
                ["The address the link leads to: an absolute or relative URL, a fragment <code>#id</code> of the "
                 "same page, or a scheme such as <code>mailto:</code> or <code>tel:</code>.",
                 "<code>href=\"#top\"</code> or <code>href=\"#\"</code> goes to the top of the page. Do not use "
                 "<code>javascript:</code> addresses for actions; a <code>&lt;button&gt;</code> is the right "
                 "element for that."],
                ["Адрес, куда ведёт ссылка: абсолютный или относительный URL, фрагмент <code>#id</code> той же "
                 "страницы или схема вроде <code>mailto:</code> или <code>tel:</code>.",
                 "<code>href=\"#top\"</code> или <code>href=\"#\"</code> ведёт в начало страницы. Не используйте "
                 "адреса <code>javascript:</code> для действий: для этого есть элемент "
                 "<code>&lt;button&gt;</code>."],
                '<a href="tel:+15550100">+1 555 0100</a>'),
            "target": at(
                ["Where to open the linked page: <code>_self</code> (the same frame, the default), "
                 "<code>_blank</code> (a new tab or window), <code>_parent</code>, <code>_top</code> (the whole "
                 "window when the page is in a frame) or the name of a frame or window.",
                 "Browsers today treat <code>_blank</code> as if <code>rel=\"noopener\"</code> were set, so the new "
                 "page cannot control the old one. Open new tabs only with good reason and say so in the link."],
                ["Где открыть страницу: <code>_self</code> (в том же фрейме, по умолчанию), <code>_blank</code> (в "
                 "новой вкладке или окне), <code>_parent</code>, <code>_top</code> (во всём окне, когда страница "
                 "находится во фрейме) или имя фрейма либо окна.",
                 "Современные браузеры обрабатывают <code>_blank</code> так, будто задано "
                 "<code>rel=\"noopener\"</code>, и новая страница не может управлять старой. Открывайте новые вкладки "
                 "только с вескими основаниями и предупреждайте об этом в тексте ссылки."],
                '<a href="terms.html" target="_blank">Terms (opens in a new tab)</a>'),
            "download": at(
                ["Asks the browser to save the linked resource as a file instead of opening it. A value suggests "
                 "the file name.",
                 "It works for addresses of the same origin and for <code>blob:</code> and <code>data:</code> "
                 "addresses; for other servers the browser follows the link normally. A server's "
                 "<code>Content-Disposition</code> header takes precedence."],
                ["Просит браузер сохранить ресурс как файл, а не открыть его. Значение предлагает имя файла.",
                 "Работает для адресов того же источника и для адресов <code>blob:</code> и <code>data:</code>; для "
                 "чужих серверов браузер просто переходит по ссылке. Заголовок сервера "
                 "<code>Content-Disposition</code> важнее атрибута."],
                '<a href="files/report-2024.pdf" download="report.pdf">Report (PDF, 2 MB)</a>'),
            "rel": at(
                ["The relation of the linked resource to this page, as space-separated keywords.",
                 "Common values: <code>noopener</code> and <code>noreferrer</code> (the new page gets no access to "
                 "this one, or no referring address), <code>nofollow</code> (the page does not vouch for the link), "
                 "<code>external</code>, <code>help</code>, <code>license</code>, <code>prev</code> and "
                 "<code>next</code> (pages of a series), <code>author</code>, <code>bookmark</code> (a permanent "
                 "link) and <code>tag</code>. Search engines also read <code>ugc</code> and <code>sponsored</code>."],
                ["Отношение ресурса к этой странице — ключевые слова через пробел.",
                 "Частые значения: <code>noopener</code> и <code>noreferrer</code> (новая страница не получает "
                 "доступа к этой или не узнаёт адрес перехода), <code>nofollow</code> (страница не ручается за "
                 "ссылку), <code>external</code>, <code>help</code>, <code>license</code>, <code>prev</code> и "
                 "<code>next</code> (страницы одной серии), <code>author</code>, <code>bookmark</code> (постоянная "
                 "ссылка) и <code>tag</code>. Поисковые системы читают также <code>ugc</code> и "
                 "<code>sponsored</code>."],
                '<a href="https://example.org/" rel="external nofollow">Example</a>'),
            "hreflang": at(
                ["The language of the linked page, as a language tag such as <code>en</code> or <code>de-AT</code>.",
                 "It is only a hint; browsers do not act on it, but it may be used to style links to pages in "
                 "another language."],
                ["Язык страницы, на которую ведёт ссылка, — языковая метка вроде <code>ru</code> или "
                 "<code>de-AT</code>.",
                 "Это лишь подсказка: браузеры на неё не реагируют, но по ней можно оформить ссылки на страницы на "
                 "другом языке."],
                '<a href="/de/" hreflang="de" lang="de">Deutsch</a>'),
            "type": at(
                ["The MIME type of the linked resource, for example <code>application/pdf</code>.",
                 "It is a hint only; the server's answer decides."],
                ["MIME-тип ресурса, например <code>application/pdf</code>.",
                 "Только подсказка; решает ответ сервера."]),
            "ping": at(
                ["A space-separated list of addresses that the browser notifies with a short POST request when the "
                 "link is followed.",
                 "It is meant for counting clicks without redirects. Some browsers switch it off by default."],
                ["Список адресов через пробел, которым браузер сообщает коротким POST-запросом о переходе по "
                 "ссылке.",
                 "Предназначен для подсчёта переходов без перенаправлений. Некоторые браузеры по умолчанию его "
                 "отключают."]),
            "referrerpolicy": at(
                ["How much of this page's address is sent to the linked server as the referrer: "
                 "<code>no-referrer</code>, <code>origin</code>, <code>same-origin</code>, "
                 "<code>strict-origin</code>, <code>strict-origin-when-cross-origin</code> (the default), "
                 "<code>origin-when-cross-origin</code>, <code>no-referrer-when-downgrade</code> or "
                 "<code>unsafe-url</code>."],
                ["Какую часть адреса этой страницы передать серверу ссылки как адрес перехода (referrer): "
                 "<code>no-referrer</code>, <code>origin</code>, <code>same-origin</code>, "
                 "<code>strict-origin</code>, <code>strict-origin-when-cross-origin</code> (по умолчанию), "
                 "<code>origin-when-cross-origin</code>, <code>no-referrer-when-downgrade</code> или "
                 "<code>unsafe-url</code>."]),
            "name": at(
                ["Obsolete. Named a place in the page that a link could lead to (<code>&lt;a name=\"part2\"&gt;</code>).",
                 "Give the target element an <code>id</code> instead; <code>href=\"#part2\"</code> finds it."],
                ["Устарел. Давал имя месту на странице, куда могла вести ссылка "
                 "(<code>&lt;a name=\"part2\"&gt;</code>).",
                 "Вместо него задайте целевому элементу атрибут <code>id</code>; <code>href=\"#part2\"</code> его "
                 "найдёт."]),
        }),
    "em": tag(
        ("Stress emphasis",
         ["Marks words that are stressed, the way a speaker would change the voice; the stress can change the "
          "meaning of the sentence. Browsers show it in italics.",
          "Nested <code>&lt;em&gt;</code> elements add more stress. For italics without stress (a term, a foreign "
          "word, a ship's name) use <code>&lt;i&gt;</code>; for importance use <code>&lt;strong&gt;</code>."]),
        ("Смысловое ударение",
         ["Выделяет слова, на которые падает логическое ударение, как голосом в речи; ударение может менять смысл "
          "фразы. Браузеры показывают его курсивом.",
          "Вложенные <code>&lt;em&gt;</code> усиливают ударение. Для курсива без ударения (термин, иностранное "
          "слово, название корабля) служит <code>&lt;i&gt;</code>, для важности — <code>&lt;strong&gt;</code>."]),
        ex("<p>I <em>did</em> lock the door.</p>", "<p>Я <em>запер</em> дверь, а не просто закрыл.</p>")),
    "strong": tag(
        ("Strong importance",
         ["Marks text of great importance, seriousness or urgency, such as a warning. Browsers show it in bold.",
          "It does not change the meaning of the sentence, unlike <code>&lt;em&gt;</code>. For bold type without "
          "importance (key words in a summary, a product name) use <code>&lt;b&gt;</code>."]),
        ("Особая важность",
         ["Выделяет текст особой важности, серьёзности или срочности — например, предупреждение. Браузеры "
          "показывают его полужирным.",
          "В отличие от <code>&lt;em&gt;</code>, не меняет смысл фразы. Для полужирного без оттенка важности "
          "(ключевые слова в аннотации, название продукта) служит <code>&lt;b&gt;</code>."]),
        ex("<p><strong>Warning:</strong> unplug the device before opening it.</p>",
           "<p><strong>Внимание:</strong> отключите прибор от сети, прежде чем его открывать.</p>")),
    "small": tag(
        ("Side comment, small print",
         ["Marks side comments and small print: legal notes, copyright lines, licence terms, attributions. "
          "Browsers show it one size smaller.",
          "It is for short runs of text, not for whole sections, and it does not lower the text's importance "
          "when inside <code>&lt;strong&gt;</code> or <code>&lt;em&gt;</code>."]),
        ("Примечание, мелкий шрифт",
         ["Выделяет попутные замечания и «мелкий шрифт»: юридические оговорки, строки об авторском праве, условия "
          "лицензии, указание авторства. Браузеры показывают его на размер меньше.",
          "Предназначен для коротких фрагментов, а не для целых разделов, и не снижает важность текста внутри "
          "<code>&lt;strong&gt;</code> или <code>&lt;em&gt;</code>."]),
        ex("<footer><small>© 2024 Example Ltd. All rights reserved.</small></footer>",
           "<footer><small>© 2024 ООО «Пример». Все права защищены.</small></footer>")),
    "s": tag(
        ("No longer accurate",
         ["Marks text that is no longer correct or relevant but is left visible, such as an old price. "
          "Browsers strike it through.",
          "For a deletion in an edited document use <code>&lt;del&gt;</code>. Screen readers usually do not "
          "announce the strike-through, so make the meaning clear from the text too."]),
        ("Неактуальный текст",
         ["Выделяет текст, который больше не верен или не актуален, но оставлен видимым, — например, старую цену. "
          "Браузеры его зачёркивают.",
          "Для удаления из редактируемого документа служит <code>&lt;del&gt;</code>. Экранные дикторы обычно не "
          "сообщают о зачёркивании, поэтому смысл должен быть ясен и из текста."]),
        ex("<p>Price: <s>$40</s> now $25</p>", "<p>Цена: <s>4000 ₽</s> теперь 2500 ₽</p>")),
    "cite": tag(
        ("Title of a work",
         ["Marks the title of a creative work: a book, an article, a film, a song, a painting, a law, a program. "
          "Browsers show it in italics.",
          "It holds the title only, not the author's name. The <code>cite</code> attribute of "
          "<code>&lt;blockquote&gt;</code>, <code>&lt;q&gt;</code>, <code>&lt;ins&gt;</code> and "
          "<code>&lt;del&gt;</code> is something else: a source address."]),
        ("Название произведения",
         ["Выделяет название творческой работы: книги, статьи, фильма, песни, картины, закона, программы. "
          "Браузеры показывают его курсивом.",
          "Содержит только название, а не имя автора. Атрибут <code>cite</code> элементов "
          "<code>&lt;blockquote&gt;</code>, <code>&lt;q&gt;</code>, <code>&lt;ins&gt;</code> и <code>&lt;del&gt;</code> — "
          "другое: это адрес источника."]),
        ex("<p>Her favourite novel is <cite>Middlemarch</cite> by George Eliot.</p>",
           "<p>Её любимый роман — <cite>«Война и мир»</cite> Льва Толстого.</p>")),
    "q": tag(
        ("Inline quotation",
         ["Marks a short quotation inside a sentence. Browsers add quotation marks suited to the language of the "
          "text (the CSS property <code>quotes</code>), so do not type them yourself.",
          "For a quotation of one or more paragraphs use <code>&lt;blockquote&gt;</code>. The optional "
          "<code>cite</code> attribute gives the source's address."]),
        ("Цитата в строке",
         ["Выделяет короткую цитату внутри предложения. Браузеры сами добавляют кавычки, принятые в языке текста "
          "(CSS-свойство <code>quotes</code>), поэтому не набирайте их вручную.",
          "Для цитаты в один или несколько абзацев служит <code>&lt;blockquote&gt;</code>. Необязательный атрибут "
          "<code>cite</code> указывает адрес источника."]),
        ex('<p>The manual says <q cite="manual.html#save">save your work often</q>.</p>',
           '<p>В руководстве сказано: <q cite="manual.html#save">чаще сохраняйте работу</q>.</p>'),
        attributes={"cite": CITE_URL}),
    "dfn": tag(
        ("Defining instance of a term",
         ["Marks the term that the surrounding paragraph, list item or description defines. Browsers show it in "
          "italics.",
          "The defined term is the element's text, or its <code>title</code> attribute if set, or the "
          "<code>title</code> of a single <code>&lt;abbr&gt;</code> inside it. Give it an <code>id</code> so "
          "other places can link to the definition."]),
        ("Определяемый термин",
         ["Выделяет термин, определение которого даёт окружающий абзац, пункт списка или описание. Браузеры "
          "показывают его курсивом.",
          "Определяемый термин — текст элемента, или его атрибут <code>title</code>, если он задан, или "
          "<code>title</code> единственного <code>&lt;abbr&gt;</code> внутри. Задайте ему <code>id</code>, чтобы "
          "на определение можно было ссылаться."]),
        ex('<p>A <dfn id="def-pixel">pixel</dfn> is the smallest element of a raster image.</p>',
           '<p><dfn id="def-pixel">Пиксель</dfn> — наименьший элемент растрового изображения.</p>')),
    "abbr": tag(
        ("Abbreviation",
         ["Marks an abbreviation or acronym. The global <code>title</code> attribute, if used, must hold the full "
          "form and nothing else; browsers show it as a tooltip.",
          "A tooltip is not reached from the keyboard or on touch screens, so it is better to spell the "
          "abbreviation out in the text the first time it appears. The old <code>&lt;acronym&gt;</code> element is "
          "obsolete; use <code>&lt;abbr&gt;</code>."]),
        ("Сокращение",
         ["Выделяет сокращение или аббревиатуру. Общий атрибут <code>title</code>, если он задан, должен содержать "
          "полную форму и ничего больше; браузеры показывают его всплывающей подсказкой.",
          "Подсказка недоступна с клавиатуры и на сенсорных экранах, поэтому при первом упоминании сокращение "
          "лучше расшифровать в тексте. Старый элемент <code>&lt;acronym&gt;</code> устарел; используйте "
          "<code>&lt;abbr&gt;</code>."]),
        ex('<p>Pages are written in <abbr title="HyperText Markup Language">HTML</abbr>.</p>',
           '<p>Страницы пишут на языке <abbr title="HyperText Markup Language">HTML</abbr>.</p>')),
    "ruby": tag(
        ("Ruby annotation",
         ["Pairs base text with a small annotation shown above it (or beside it in vertical text), mostly "
          "pronunciation guides for Chinese, Japanese or Korean characters.",
          "Inside it, the base text is followed by <code>&lt;rt&gt;</code> with the annotation; "
          "<code>&lt;rp&gt;</code> holds fallback parentheses for browsers that cannot show ruby. All current "
          "browsers can."]),
        ("Аннотация руби",
         ["Связывает основной текст с мелкой пометкой над ним (или сбоку в вертикальном тексте) — чаще всего "
          "подсказкой произношения китайских, японских или корейских иероглифов.",
          "Внутри за основным текстом следует <code>&lt;rt&gt;</code> с пометкой; <code>&lt;rp&gt;</code> содержит "
          "запасные скобки для браузеров, не умеющих показывать руби. Все современные браузеры умеют."]),
        '<ruby>漢<rp>(</rp><rt>kan</rt><rp>)</rp>字<rp>(</rp><rt>ji</rt><rp>)</rp></ruby>'),
    "rt": tag(
        ("Ruby text",
         ["Holds the annotation of the base text that precedes it inside <code>&lt;ruby&gt;</code>, for example a "
          "reading of a character.",
          "Its closing tag may be left out when another <code>&lt;rt&gt;</code> or <code>&lt;rp&gt;</code> or the "
          "end of <code>&lt;ruby&gt;</code> follows."]),
        ("Текст аннотации руби",
         ["Содержит пометку к предшествующему ему основному тексту внутри <code>&lt;ruby&gt;</code> — например, "
          "чтение иероглифа.",
          "Закрывающий тег можно опустить, если далее идёт другой <code>&lt;rt&gt;</code> или <code>&lt;rp&gt;</code> "
          "либо конец <code>&lt;ruby&gt;</code>."]),
        '<ruby>東<rt>とう</rt>京<rt>きょう</rt></ruby>'),
    "rp": tag(
        ("Ruby fallback parenthesis",
         ["Holds a parenthesis (or other character) that is shown only by browsers without ruby support, so that "
          "the annotation appears as \"base (reading)\". Browsers that support ruby hide it.",
          "Put one before and one after each <code>&lt;rt&gt;</code>."]),
        ("Запасная скобка руби",
         ["Содержит скобку (или другой знак), которую показывают только браузеры без поддержки руби, — тогда "
          "пометка выглядит как «основа (чтение)». Браузеры с поддержкой руби её скрывают.",
          "Ставьте по одному <code>&lt;rp&gt;</code> до и после каждого <code>&lt;rt&gt;</code>."]),
        '<ruby>字<rp>(</rp><rt>zì</rt><rp>)</rp></ruby>'),
    "data": tag(
        ("Machine-readable value",
         ["Adds a machine-readable value to a piece of content, in the required <code>value</code> attribute, "
          "while the element's text stays for people: a product code, a number written in words.",
          "For dates and times use <code>&lt;time&gt;</code>."]),
        ("Машиночитаемое значение",
         ["Добавляет к фрагменту содержимого машиночитаемое значение в обязательном атрибуте "
          "<code>value</code>, а текст элемента остаётся для людей: код товара, число, написанное словами.",
          "Для дат и времени служит <code>&lt;time&gt;</code>."]),
        ex('<ul>\n  <li><data value="4015">Blue mug</data></li>\n  <li><data value="4016">Red mug</data></li>\n</ul>',
           '<ul>\n  <li><data value="4015">Синяя кружка</data></li>\n  <li><data value="4016">Красная кружка</data></li>\n</ul>'),
        attributes={
            "value": at(
                ["The machine-readable form of the element's content; required.",
                 "Scripts read it through the element's <code>value</code> property."],
                ["Машиночитаемая форма содержимого элемента; обязателен.",
                 "Сценарии читают его через свойство элемента <code>value</code>."]),
        }),
    "time": tag(
        ("Date or time",
         ["Marks a date, a time, a moment, a duration or a year so that programs (calendars, search engines) can "
          "read it. The human-readable form is the element's text; the machine-readable form is in "
          "<code>datetime</code>.",
          "Without <code>datetime</code> the text itself must be in a valid format, such as "
          "<code>2024-05-17</code>."]),
        ("Дата или время",
         ["Выделяет дату, время, момент, длительность или год так, чтобы их могли прочитать программы "
          "(календари, поисковые системы). Форма для людей — текст элемента, машиночитаемая — атрибут "
          "<code>datetime</code>.",
          "Без <code>datetime</code> сам текст должен быть в допустимом формате, например <code>2024-05-17</code>."]),
        ex('<p>The shop opens at <time datetime="09:00">nine</time> on\n'
           '<time datetime="2024-06-01">1 June</time>.</p>',
           '<p>Магазин откроется <time datetime="2024-06-01">1 июня</time>\n'
           'в <time datetime="09:00">девять утра</time>.</p>'),
        attributes={
            "datetime": at(
                ["The machine-readable value: a date (<code>2024-05-17</code>), a month (<code>2024-05</code>), a "
                 "year (<code>2024</code>), a week (<code>2024-W20</code>), a time (<code>14:30</code>), a local "
                 "date and time (<code>2024-05-17T14:30</code>), a moment with a time zone "
                 "(<code>2024-05-17T14:30+03:00</code>) or a duration (<code>PT2H30M</code>)."],
                ["Машиночитаемое значение: дата (<code>2024-05-17</code>), месяц (<code>2024-05</code>), год "
                 "(<code>2024</code>), неделя (<code>2024-W20</code>), время (<code>14:30</code>), местные дата и "
                 "время (<code>2024-05-17T14:30</code>), момент с часовым поясом (<code>2024-05-17T14:30+03:00</code>) "
                 "или длительность (<code>PT2H30M</code>)."],
                '<p>Cooking time: <time datetime="PT1H15M">1 h 15 min</time></p>'),
        }),
    "code": tag(
        ("Computer code",
         ["Marks a fragment of computer code: an element name, a file name, a function, a command. Browsers show "
          "it in a monospace font.",
          "For a block of code put <code>&lt;code&gt;</code> inside <code>&lt;pre&gt;</code>, which keeps line "
          "breaks and spaces. Write the characters <code>&lt;</code> and <code>&amp;</code> in code as "
          "<code>&amp;lt;</code> and <code>&amp;amp;</code>."]),
        ("Программный код",
         ["Выделяет фрагмент программного кода: имя элемента, имя файла, функцию, команду. Браузеры показывают "
          "его моноширинным шрифтом.",
          "Для блока кода вложите <code>&lt;code&gt;</code> в <code>&lt;pre&gt;</code>, который сохраняет переводы "
          "строк и пробелы. Знаки <code>&lt;</code> и <code>&amp;</code> в коде пишите как "
          "<code>&amp;lt;</code> и <code>&amp;amp;</code>."]),
        ex('<p>Call <code>fetch()</code> to load the file.</p>\n<pre><code>const answer = await fetch("data.json");</code></pre>',
           '<p>Чтобы загрузить файл, вызовите <code>fetch()</code>.</p>\n<pre><code>const answer = await fetch("data.json");</code></pre>')),
    "var": tag(
        ("Variable",
         ["Marks the name of a variable in a mathematical expression or in programming, or a placeholder the "
          "reader replaces. Browsers show it in italics.",
          "For real mathematical formulas <code>&lt;math&gt;</code> (MathML) is the better tool."]),
        ("Переменная",
         ["Выделяет имя переменной в математическом выражении или программе либо заполнитель, который читатель "
          "заменяет своим значением. Браузеры показывают его курсивом.",
          "Для настоящих математических формул лучше подходит <code>&lt;math&gt;</code> (MathML)."]),
        ex("<p>The area is <var>a</var> × <var>b</var>.</p>",
           "<p>Площадь равна <var>a</var> × <var>b</var>.</p>")),
    "samp": tag(
        ("Sample output",
         ["Marks output of a program or a computer system, such as a message on the screen. Browsers show it in a "
          "monospace font.",
          "Together with <code>&lt;kbd&gt;</code> it can show a dialogue with a program: what the user typed and "
          "what came back."]),
        ("Вывод программы",
         ["Выделяет вывод программы или компьютерной системы, например сообщение на экране. Браузеры показывают "
          "его моноширинным шрифтом.",
          "Вместе с <code>&lt;kbd&gt;</code> позволяет показать диалог с программой: что ввёл пользователь и что "
          "получил в ответ."]),
        ex("<p>The program answered <samp>File not found.</samp></p>",
           "<p>Программа ответила: <samp>Файл не найден.</samp></p>")),
    "kbd": tag(
        ("Keyboard input",
         ["Marks input the user gives: keys to press, text to type, or voice commands. Browsers show it in a "
          "monospace font.",
          "For a key combination nest elements: <code>&lt;kbd&gt;&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;&lt;/kbd&gt;</code>. "
          "A <code>&lt;samp&gt;</code> inside <code>&lt;kbd&gt;</code> marks a menu item or button the user "
          "chooses."]),
        ("Ввод с клавиатуры",
         ["Выделяет то, что вводит пользователь: клавиши, которые нужно нажать, текст, который нужно набрать, или "
          "голосовые команды. Браузеры показывают его моноширинным шрифтом.",
          "Для сочетания клавиш вкладывайте элементы: "
          "<code>&lt;kbd&gt;&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;&lt;/kbd&gt;</code>. "
          "<code>&lt;samp&gt;</code> внутри <code>&lt;kbd&gt;</code> обозначает пункт меню или кнопку, которую "
          "выбирает пользователь."]),
        ex("<p>Press <kbd><kbd>Ctrl</kbd>+<kbd>S</kbd></kbd> to save.</p>",
           "<p>Чтобы сохранить, нажмите <kbd><kbd>Ctrl</kbd>+<kbd>S</kbd></kbd>.</p>")),
    "sub": tag(
        ("Subscript",
         ["Shows text as a subscript, lowered and smaller, where typography requires it: chemical formulas "
          "(H<sub>2</sub>O), indexes of variables (x<sub>1</sub>).",
          "Do not use it only for looks; for mathematics MathML is richer."]),
        ("Нижний индекс",
         ["Показывает текст нижним индексом — опущенным и уменьшенным — там, где этого требует типографика: "
          "химические формулы (H<sub>2</sub>O), индексы переменных (x<sub>1</sub>).",
          "Не используйте его только ради внешнего вида; для математики богаче MathML."]),
        "<p>Water is H<sub>2</sub>O.</p>"),
    "sup": tag(
        ("Superscript",
         ["Shows text as a superscript, raised and smaller, where typography requires it: exponents "
          "(x<sup>2</sup>), ordinal marks in some languages (1<sup>er</sup>), footnote marks.",
          "Do not use it only for looks; for mathematics MathML is richer."]),
        ("Верхний индекс",
         ["Показывает текст верхним индексом — поднятым и уменьшенным — там, где этого требует типографика: "
          "степени (x<sup>2</sup>), порядковые окончания в некоторых языках (1<sup>er</sup>), знаки сносок.",
          "Не используйте его только ради внешнего вида; для математики богаче MathML."]),
        "<p>E = mc<sup>2</sup></p>"),
    "i": tag(
        ("Text in an alternate voice",
         ["Marks text set apart from the normal prose without extra importance or stress: a technical term, a "
          "word from another language, a thought, a ship's name, a taxonomic name. Browsers show it in italics.",
          "Add <code>lang</code> to foreign words so that screen readers pronounce them correctly. For stress use "
          "<code>&lt;em&gt;</code>, for titles of works <code>&lt;cite&gt;</code>."]),
        ("Текст другого характера",
         ["Выделяет текст, отличающийся от обычного изложения, без особой важности или ударения: термин, слово из "
          "другого языка, мысль персонажа, название корабля, латинское название вида. Браузеры показывают его "
          "курсивом.",
          "Иностранным словам добавьте атрибут <code>lang</code>, чтобы экранные дикторы произносили их верно. "
          "Для ударения служит <code>&lt;em&gt;</code>, для названий произведений — <code>&lt;cite&gt;</code>."]),
        ex('<p>The <i lang="la">Felis catus</i> is the domestic cat.</p>',
           '<p>Домашняя кошка по-латыни — <i lang="la">Felis catus</i>.</p>')),
    "b": tag(
        ("Text drawn to attention",
         ["Marks text the reader's attention should be drawn to without extra importance: key words in an "
          "abstract, product names in a review, the opening words of an article. Browsers show it in bold.",
          "For importance use <code>&lt;strong&gt;</code>; for headings use <code>&lt;h1&gt;</code>–<code>&lt;h6&gt;</code>."]),
        ("Текст, привлекающий внимание",
         ["Выделяет текст, к которому нужно привлечь внимание читателя без оттенка важности: ключевые слова "
          "аннотации, названия товаров в обзоре, первые слова статьи. Браузеры показывают его полужирным.",
          "Для важности служит <code>&lt;strong&gt;</code>, для заголовков — "
          "<code>&lt;h1&gt;</code>–<code>&lt;h6&gt;</code>."]),
        ex("<p>Mix <b>flour</b>, <b>sugar</b> and <b>butter</b> in a bowl.</p>",
           "<p>Смешайте в миске <b>муку</b>, <b>сахар</b> и <b>масло</b>.</p>")),
    "u": tag(
        ("Unarticulated annotation",
         ["Marks text with a non-textual annotation, drawn with an underline: a misspelt word, a proper name in "
          "Chinese text.",
          "Underlined text is easily taken for a link, so use it rarely, and change its look with CSS if it "
          "could mislead. For plain underlining for looks use the CSS property <code>text-decoration</code>."]),
        ("Ненавязчивая пометка",
         ["Выделяет текст, к которому сделана нетекстовая пометка, показываемая подчёркиванием: слово с "
          "ошибкой, имя собственное в китайском тексте.",
          "Подчёркнутый текст легко принять за ссылку, поэтому используйте элемент редко и при необходимости "
          "меняйте его вид через CSS. Для подчёркивания ради оформления служит CSS-свойство "
          "<code>text-decoration</code>."]),
        ex('<p>Check the spelling: <u class="spelling">recieve</u>.</p>',
           '<p>Проверьте написание: <u class="spelling">извените</u>.</p>')),
    "mark": tag(
        ("Highlight",
         ["Marks text highlighted for reference because of its relevance in the current context, like a "
          "highlighter pen: the words found by a search, the part of a quotation the author comments on. "
          "Browsers give it a yellow background.",
          "Screen readers do not announce it by default; if the highlight matters, say so in the text."]),
        ("Подсветка",
         ["Выделяет текст, подсвеченный из-за его значимости в данном контексте, как маркером: найденные поиском "
          "слова, часть цитаты, которую комментирует автор. Браузеры дают ему жёлтый фон.",
          "Экранные дикторы по умолчанию о нём не сообщают; если подсветка важна, упомяните её в тексте."]),
        ex("<p>Results for “tea”: green <mark>tea</mark> with mint.</p>",
           "<p>Найдено по запросу «чай»: зелёный <mark>чай</mark> с мятой.</p>")),
    "bdi": tag(
        ("Bidirectional isolate",
         ["Isolates a piece of text whose direction is unknown, such as a user name that might be in Arabic or "
          "Hebrew, from the text around it, so that the surrounding words and punctuation stay in order.",
          "The element's direction is worked out from its own content, as if <code>dir=\"auto\"</code> were set."]),
        ("Изоляция направления текста",
         ["Изолирует от окружающего текста фрагмент с заранее неизвестным направлением письма — например, имя "
          "пользователя, которое может быть на арабском или иврите, — чтобы соседние слова и знаки препинания "
          "не перепутались.",
          "Направление элемента определяется по его собственному содержимому, как при "
          "<code>dir=\"auto\"</code>."]),
        ex("<ul>\n  <li>User <bdi>إيان</bdi>: 90 points</li>\n  <li>User <bdi>Anna</bdi>: 75 points</li>\n</ul>",
           "<ul>\n  <li>Игрок <bdi>إيان</bdi>: 90 очков</li>\n  <li>Игрок <bdi>Анна</bdi>: 75 очков</li>\n</ul>")),
    "bdo": tag(
        ("Bidirectional override",
         ["Forces the direction of its text, overriding the Unicode bidirectional algorithm: the characters are "
          "laid out exactly in the given order.",
          "The global <code>dir</code> attribute is required here and must be <code>ltr</code> or "
          "<code>rtl</code>. It is seldom needed; for text of unknown direction use <code>&lt;bdi&gt;</code>."]),
        ("Принудительное направление текста",
         ["Принудительно задаёт направление своего текста вопреки двунаправленному алгоритму Unicode: символы "
          "выводятся ровно в указанном порядке.",
          "Общий атрибут <code>dir</code> здесь обязателен и должен быть <code>ltr</code> или <code>rtl</code>. "
          "Нужен редко; для текста неизвестного направления служит <code>&lt;bdi&gt;</code>."]),
        ex('<p>Backwards: <bdo dir="rtl">Hello, world</bdo></p>',
           '<p>Задом наперёд: <bdo dir="rtl">Привет, мир</bdo></p>')),
    "span": tag(
        ("Generic inline container",
         ["A container for a run of text with no meaning of its own, used to attach a class, a language, a "
          "style or a script to it.",
          "Use it only when no element with a meaning fits (<code>&lt;em&gt;</code>, <code>&lt;code&gt;</code>, "
          "<code>&lt;time&gt;</code>…). For a block-level container use <code>&lt;div&gt;</code>."]),
        ("Универсальный строчный контейнер",
         ["Контейнер для фрагмента текста без собственного смысла; нужен, чтобы задать фрагменту класс, язык, "
          "стиль или обработчик сценария.",
          "Используйте его, только когда не подходит ни один смысловой элемент (<code>&lt;em&gt;</code>, "
          "<code>&lt;code&gt;</code>, <code>&lt;time&gt;</code>…). Для блочного контейнера есть "
          "<code>&lt;div&gt;</code>."]),
        ex('<p>The colour <span class="swatch" style="color: teal">teal</span> is in stock.</p>',
           '<p>Цвет <span class="swatch" style="color: teal">морской волны</span> есть в наличии.</p>')),
    "br": tag(
        ("Line break",
         ["Breaks the line where the line break is part of the content: lines of an address or of a poem.",
          "Do not use it to make space between paragraphs or blocks; use <code>&lt;p&gt;</code> and CSS margins. "
          "It has no closing tag; <code>&lt;br/&gt;</code> is allowed too. The attribute <code>clear</code> is "
          "obsolete (use the CSS property <code>clear</code>)."]),
        ("Перевод строки",
         ["Переводит строку там, где перевод строки — часть содержимого: строки адреса или стихотворения.",
          "Не используйте его для отступов между абзацами или блоками: для этого есть <code>&lt;p&gt;</code> и "
          "CSS-поля. Закрывающего тега нет; допускается и запись <code>&lt;br/&gt;</code>. Атрибут "
          "<code>clear</code> устарел (вместо него — CSS-свойство <code>clear</code>)."]),
        ex("<p>12 Station Road<br>\nLittle Hampton<br>\nBN17 5AA</p>",
           "<p>ул. Садовая, 12<br>\nг. Тверь<br>\n170001</p>"),
        single=True),
    "wbr": tag(
        ("Line break opportunity",
         ["Marks a place where the browser may break a line if needed, without adding a hyphen: inside a long "
          "address, a file path or a compound word.",
          "Nothing is shown when no break happens. For a break with a hyphen use the soft hyphen "
          "<code>&amp;shy;</code>. It has no closing tag."]),
        ("Возможный перенос строки",
         ["Отмечает место, где браузер при необходимости может перенести строку, не добавляя дефис: внутри "
          "длинного адреса, пути к файлу или составного слова.",
          "Если переноса нет, ничего не выводится. Для переноса с дефисом служит мягкий перенос "
          "<code>&amp;shy;</code>. Закрывающего тега нет."]),
        "<p>https://example.org/<wbr>documents/<wbr>2024/<wbr>annual-report.pdf</p>",
        single=True),
    "ins": tag(
        ("Inserted text",
         ["Marks text added to a document in a later edit. Browsers underline it.",
          "It may wrap text inside a paragraph or whole blocks. <code>cite</code> points to an explanation of the "
          "change and <code>datetime</code> gives its date. Screen readers usually do not announce it by default."]),
        ("Вставленный текст",
         ["Выделяет текст, добавленный в документ при последующей правке. Браузеры его подчёркивают.",
          "Может охватывать текст внутри абзаца или целые блоки. <code>cite</code> указывает на объяснение "
          "изменения, <code>datetime</code> — его дату. Экранные дикторы по умолчанию обычно о нём не сообщают."]),
        ex('<p>The meeting is on <del datetime="2024-03-01">Monday</del>\n<ins datetime="2024-03-01">Tuesday</ins>.</p>',
           '<p>Собрание состоится в <del datetime="2024-03-01">понедельник</del>\n<ins datetime="2024-03-01">вторник</ins>.</p>'),
        attributes={"cite": CITE_URL, "datetime": EDIT_DATETIME}),
    "del": tag(
        ("Deleted text",
         ["Marks text removed from a document in a later edit, kept visible to show the change. Browsers strike "
          "it through.",
          "For text that is merely out of date use <code>&lt;s&gt;</code>. Like <code>&lt;ins&gt;</code>, it takes "
          "<code>cite</code> and <code>datetime</code>."]),
        ("Удалённый текст",
         ["Выделяет текст, удалённый из документа при последующей правке и оставленный видимым, чтобы показать "
          "изменение. Браузеры его зачёркивают.",
          "Для просто устаревшего текста служит <code>&lt;s&gt;</code>. Как и <code>&lt;ins&gt;</code>, принимает "
          "<code>cite</code> и <code>datetime</code>."]),
        ex('<ul>\n  <li><del>Buy milk</del></li>\n  <li>Call the plumber</li>\n</ul>',
           '<ul>\n  <li><del>Купить молоко</del></li>\n  <li>Вызвать сантехника</li>\n</ul>'),
        attributes={"cite": CITE_URL, "datetime": EDIT_DATETIME}),
}
