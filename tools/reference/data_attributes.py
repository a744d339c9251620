"""The global HTML attributes: the ones every element takes, each with its related entries.

Descriptions are written in the small markup of markup.py (md): blank lines part
paragraphs, lines starting with "- " make a list, `code` is code, **text** is strong,
[text](address) is a link, [[tag]] links a tag's page and [[@name]] a global attribute's page.
"""
from markup import md


def entry(en, ru, related=(), example=None):
    result = dict(en=md(en), ru=md(ru), related=list(related))
    if isinstance(example, tuple):
        result["example"] = dict(en=example[0], ru=example[1])
    elif example:
        result["example"] = example
    return result


ATTRIBUTES = {
    "accesskey": entry(
        """
        Gives the element a keyboard shortcut that focuses or activates it.

        The value is one or more single characters separated by spaces; the browser takes the
        first one it can use. The modifier keys differ between browsers and systems (often
        `Alt`, `Alt+Shift` or `Ctrl+Option`). Shortcuts can clash with those of the browser and
        of screen readers, and users rarely learn them, so use them sparingly and mention them
        in the visible text.
        """,
        """
        Назначает элементу сочетание клавиш, которое переводит на него фокус или активирует его.

        Значение — один или несколько одиночных символов через пробел; браузер берёт первый,
        который может использовать. Клавиши-модификаторы зависят от браузера и системы (часто
        `Alt`, `Alt+Shift` или `Ctrl+Option`). Сочетания могут совпасть с клавишами браузера и
        программ экранного доступа, а пользователи их редко знают, поэтому применяйте их
        осторожно и упоминайте в видимом тексте.
        """,
        ["tabindex", "title", "onkeydown", "onclick"],
        ('<button type="button" accesskey="s">Save (Alt+S)</button>',
         '<button type="button" accesskey="s">Сохранить (Alt+S)</button>')),

    "aria-": entry(
        """
        The `aria-*` attributes describe an element's state and relations to assistive
        technology such as screen readers.

        They change nothing in how the page looks or behaves; they only add to what the
        accessibility tree reports. Common ones are `aria-label` (a name for an element without
        visible text), `aria-labelledby` and `aria-describedby` (the ids of elements holding the
        name or a description), `aria-expanded`, `aria-current`, `aria-live` (announce changes
        of a region) and `aria-hidden="true"` (hide decoration from screen readers).

        Prefer native elements and attributes first: a [[button]] already has a role, focus and
        keyboard handling, and [[@hidden]] already hides content from everyone.
        """,
        """
        Атрибуты `aria-*` сообщают вспомогательным технологиям (например, программам экранного
        доступа) состояние элемента и его связи с другими.

        На вид и поведение страницы они не влияют, а лишь дополняют то, что видит дерево
        доступности. Часто используются `aria-label` (имя элемента без видимого текста),
        `aria-labelledby` и `aria-describedby` (id элементов с именем или описанием),
        `aria-expanded`, `aria-current`, `aria-live` (объявлять изменения области) и
        `aria-hidden="true"` (скрыть оформление от программ экранного доступа).

        Сначала используйте встроенные элементы и атрибуты: у [[button]] уже есть роль, фокус и
        управление с клавиатуры, а [[@hidden]] и так скрывает содержимое от всех.
        """,
        ["role", "id", "title", "hidden"],
        ('<button type="button" aria-label="Close" aria-controls="menu" aria-expanded="false">×</button>',
         '<button type="button" aria-label="Закрыть" aria-controls="menu" aria-expanded="false">×</button>')),

    "autocapitalize": entry(
        """
        Tells on-screen keyboards and some input methods how to capitalise the text typed into
        an editable element.

        Values: `off` or `none` (no capitals), `on` or `sentences` (the first letter of each
        sentence), `words` (the first letter of each word), `characters` (every letter). It
        works on [[input]], [[textarea]] and elements with [[@contenteditable]]; set on a
        [[form]], it applies to the controls inside. It has no effect on the `url`, `email` and
        `password` input types and usually none on physical keyboards.
        """,
        """
        Подсказывает экранным клавиатурам и некоторым методам ввода, как ставить заглавные буквы
        в редактируемом элементе.

        Значения: `off` или `none` (без заглавных), `on` или `sentences` (первая буква каждого
        предложения), `words` (первая буква каждого слова), `characters` (все буквы). Действует
        на [[input]], [[textarea]] и элементы с [[@contenteditable]]; заданный у [[form]],
        распространяется на её поля. На поля типов `url`, `email` и `password` не влияет и
        обычно не действует на физических клавиатурах.
        """,
        ["autocorrect", "inputmode", "enterkeyhint", "spellcheck", "contenteditable"],
        '<input type="text" name="city" autocapitalize="words">'),

    "autocorrect": entry(
        """
        Allows or forbids automatic correction of spelling and punctuation while the user types.

        Values: `on` (or an empty value) and `off`. It applies to editable text fields and
        [[@contenteditable]] elements, and is mostly honoured by browsers on touch devices.
        Turn it off for names, codes and addresses where a correction would do harm.
        """,
        """
        Разрешает или запрещает автоматическое исправление орфографии и пунктуации при наборе.

        Значения: `on` (или пустое значение) и `off`. Относится к редактируемым текстовым полям
        и элементам с [[@contenteditable]]; учитывается в основном браузерами сенсорных
        устройств. Отключайте его для имён, кодов и адресов, где исправление только навредит.
        """,
        ["autocapitalize", "spellcheck", "writingsuggestions", "inputmode"],
        '<input type="text" name="login" autocorrect="off" autocapitalize="none">'),

    "autofocus": entry(
        """
        A boolean attribute: the element receives focus as soon as the page loads, or when the
        [[dialog]] or popover that holds it is shown.

        Only one element of a document (or of a dialog) should have it. Moving focus on load can
        disorient screen-reader users and open the on-screen keyboard on phones, so use it only
        where the user clearly came to type, such as a search page or a login form.
        """,
        """
        Логический атрибут: элемент получает фокус сразу после загрузки страницы или при показе
        диалога [[dialog]] или всплывающего элемента, в котором находится.

        В документе (или в диалоге) он должен быть только у одного элемента. Перенос фокуса при
        загрузке может сбить с толку пользователей программ экранного доступа и открывает
        экранную клавиатуру на телефонах, поэтому применяйте его, только когда пользователь
        явно пришёл что-то ввести, например на странице поиска или в форме входа.
        """,
        ["tabindex", "popover", "onfocus", "onblur"],
        '<input type="search" name="q" autofocus>'),

    "class": entry(
        """
        A list of class names separated by spaces, used to select the element from CSS and
        scripts.

        In CSS a class is matched with a dot (`.warning`); scripts use `classList` and
        `getElementsByClassName()`. Names are case-sensitive, an element may have any number of
        them and many elements may share one. Choose names for what the element means
        (`warning`), not how it looks (`red-text`).
        """,
        """
        Список имён классов через пробел, по которым элемент выбирают из CSS и скриптов.

        В CSS класс обозначается точкой (`.warning`); скрипты используют `classList` и
        `getElementsByClassName()`. Имена различают регистр, у элемента их может быть сколько
        угодно, и один класс может быть у многих элементов. Называйте классы по смыслу элемента
        (`warning`), а не по виду (`red-text`).
        """,
        ["id", "style", "part", "data-"],
        ('<p class="note warning">Back up your files first.</p>',
         '<p class="note warning">Сначала сохраните резервную копию файлов.</p>')),

    "contenteditable": entry(
        """
        Makes the element's content editable by the user.

        Values: `true` (or an empty value), `false`, and `plaintext-only`, which allows typing
        but not formatting. Without the attribute an element inherits the state of its parent.
        Editing fires the `beforeinput` and `input` events; the changed markup is read back from
        the element (for example through `innerHTML`), since it is not sent with a form.
        """,
        """
        Делает содержимое элемента редактируемым для пользователя.

        Значения: `true` (или пустое значение), `false` и `plaintext-only`, разрешающее ввод
        текста без оформления. Без атрибута элемент наследует состояние родителя. При правке
        возникают события `beforeinput` и `input`; изменённую разметку читают из самого
        элемента (например, через `innerHTML`), с формой она не отправляется.
        """,
        ["spellcheck", "inputmode", "enterkeyhint", "autocapitalize", "oninput", "onbeforeinput"],
        ('<div contenteditable="true">Click here and type.</div>',
         '<div contenteditable="true">Щёлкните здесь и печатайте.</div>')),

    "data-": entry(
        """
        Custom data attributes, written `data-` followed by a name, keep private data of the
        page on an element.

        The name after `data-` must have at least one character, no capital letters and no
        colon. Scripts read and write the values through the `dataset` property, where the name
        turns into camel case: `data-user-id` becomes `element.dataset.userId`. CSS can match
        them with attribute selectors such as `[data-state="open"]`.

        Browsers give these attributes no meaning; do not use them where a standard attribute or
        element fits.
        """,
        """
        Пользовательские атрибуты данных — `data-` и имя после него — хранят на элементе
        собственные данные страницы.

        Имя после `data-` должно содержать хотя бы один символ, без заглавных букв и без
        двоеточия. Скрипты читают и меняют значения через свойство `dataset`, где имя
        переводится в «верблюжий» регистр: `data-user-id` становится
        `element.dataset.userId`. В CSS их выбирают селекторами атрибутов, например
        `[data-state="open"]`.

        Браузер никак не истолковывает эти атрибуты; не заменяйте ими подходящие стандартные
        атрибуты или элементы.
        """,
        ["id", "class"],
        ('<li data-product-id="4417" data-in-stock="yes">Desk lamp</li>',
         '<li data-product-id="4417" data-in-stock="yes">Настольная лампа</li>')),

    "dir": entry(
        """
        Sets the direction of the element's text: `ltr` (left to right), `rtl` (right to left)
        or `auto`.

        With `auto` the browser looks at the first strongly directional character of the
        content, which suits text of unknown origin such as user names. The direction is
        inherited; set it on [[html]] for the whole page, together with [[@lang]]. Use the
        attribute rather than the CSS `direction` property, because the direction belongs to
        the content. For a short piece of text of unknown direction inside a line, use [[bdi]].
        """,
        """
        Задаёт направление текста элемента: `ltr` (слева направо), `rtl` (справа налево) или
        `auto`.

        При `auto` браузер определяет направление по первому символу с явным направлением,
        что удобно для текста неизвестного происхождения, например имён пользователей.
        Направление наследуется; для всей страницы задайте его у [[html]] вместе с [[@lang]].
        Предпочитайте атрибут свойству CSS `direction`: направление — свойство самого
        содержимого. Для короткого фрагмента неизвестного направления внутри строки
        используйте [[bdi]].
        """,
        ["lang", "translate"],
        '<p dir="rtl" lang="he">שלום עולם</p>'),

    "draggable": entry(
        """
        Says whether the user may drag the element: `true` or `false`.

        It is not a boolean attribute, so the value must be written out. Without it, images and
        links with an address can be dragged and other elements cannot (selected text always
        can). A draggable element is useful only with script: handle `dragstart` to put data
        into `event.dataTransfer`, and `dragover` and `drop` on the target.
        """,
        """
        Указывает, можно ли перетаскивать элемент: `true` или `false`.

        Это не логический атрибут, значение нужно писать явно. Без него перетаскиваются
        изображения и ссылки с адресом, а остальные элементы — нет (выделенный текст можно
        перетаскивать всегда). Смысл атрибут имеет только вместе со скриптом: в обработчике
        `dragstart` данные кладут в `event.dataTransfer`, а у цели обрабатывают `dragover` и
        `drop`.
        """,
        ["ondragstart", "ondrag", "ondragend", "ondragover", "ondrop"],
        ('<li draggable="true" ondragstart="event.dataTransfer.setData(\'text/plain\', this.id)" id="task-1">Write the report</li>',
         '<li draggable="true" ondragstart="event.dataTransfer.setData(\'text/plain\', this.id)" id="task-1">Написать отчёт</li>')),

    "enterkeyhint": entry(
        """
        Chooses the label or icon of the Enter key on on-screen keyboards.

        Values: `enter`, `done`, `go`, `next`, `previous`, `search` and `send`. It is only a
        hint about what pressing Enter will do; the page still has to do it. It applies to
        form controls and [[@contenteditable]] elements.
        """,
        """
        Выбирает надпись или значок клавиши Enter на экранной клавиатуре.

        Значения: `enter`, `done`, `go`, `next`, `previous`, `search` и `send`. Это лишь
        подсказка о том, что произойдёт при нажатии; само действие выполняет страница.
        Относится к полям форм и элементам с [[@contenteditable]].
        """,
        ["inputmode", "autocapitalize", "contenteditable"],
        '<input type="text" name="message" enterkeyhint="send">'),

    "exportparts": entry(
        """
        On a shadow host, passes the parts of its shadow tree on to the enclosing tree, so that
        they can be styled from the outer page with `::part()`.

        The value is a comma-separated list of part names, each optionally renamed as
        `inner-name:outer-name`. It is needed when a component contains another component whose
        parts should stay reachable.
        """,
        """
        У хоста теневого дерева передаёт его части во внешнее дерево, чтобы их можно было
        оформлять со страницы через `::part()`.

        Значение — список имён частей через запятую, каждое можно переименовать в виде
        `внутреннее-имя:внешнее-имя`. Нужен, когда компонент содержит другой компонент, части
        которого должны оставаться доступными.
        """,
        ["part", "slot"],
        '<date-field exportparts="input:date-input, button"></date-field>'),

    "hidden": entry(
        """
        Hides the element: it is not shown and is left out of the accessibility tree.

        The attribute alone (or the value `hidden`) hides the element completely. The value
        `until-found` hides it only until the browser's find-in-page or a link to a fragment
        inside it reaches it; then the browser removes the attribute and shows the content
        (supported by newer browsers only).

        The browser's style hides the element with `display: none`, so a CSS rule giving the
        element another `display` value shows it again. Do not use it to hide content that is
        only styled away on some screens; use CSS for that.
        """,
        """
        Скрывает элемент: он не отображается и исключается из дерева доступности.

        Атрибут без значения (или со значением `hidden`) скрывает элемент полностью. Значение
        `until-found` скрывает его лишь до тех пор, пока его не найдёт поиск по странице или
        ссылка на фрагмент внутри; тогда браузер снимает атрибут и показывает содержимое
        (поддерживается только новыми браузерами).

        Браузер скрывает элемент стилем `display: none`, поэтому правило CSS с другим
        значением `display` снова его покажет. Не используйте атрибут для содержимого, которое
        лишь убирается на некоторых экранах, — для этого есть CSS.
        """,
        ["inert", "popover", "style", "aria-"],
        ('<p id="done" hidden>Your message has been sent.</p>',
         '<p id="done" hidden>Сообщение отправлено.</p>')),

    "id": entry(
        """
        The element's identifier, which must be unique in the document.

        The value must not be empty or contain whitespace, and is case-sensitive. It is the
        target of fragment links (`page.htm#prices`), is used by `for` of [[label]], by
        `aria-labelledby` and similar attributes, by CSS (`#prices`) and by scripts
        (`document.getElementById()`). Use [[@class]] for styling groups of elements.
        """,
        """
        Идентификатор элемента, который должен быть уникальным в документе.

        Значение не может быть пустым или содержать пробельные символы и различает регистр. На
        него ссылаются ссылки на фрагмент (`page.htm#prices`), атрибут `for` у [[label]],
        `aria-labelledby` и подобные атрибуты, CSS (`#prices`) и скрипты
        (`document.getElementById()`). Для оформления групп элементов используйте [[@class]].
        """,
        ["class", "style", "data-", "itemid"],
        ('<h2 id="prices">Prices</h2>\n<p><a href="#prices">Go to prices</a></p>',
         '<h2 id="prices">Цены</h2>\n<p><a href="#prices">Перейти к ценам</a></p>')),

    "inert": entry(
        """
        A boolean attribute that makes the element and everything inside it unreachable: it
        cannot be focused, clicked or selected, is skipped by find-in-page and is left out of
        the accessibility tree.

        The content stays visible, so show the user that it is inactive (for example by
        dimming it). Use it for parts of the page behind an overlay or not yet available. A
        modal [[dialog]] makes the rest of the page inert by itself.
        """,
        """
        Логический атрибут, делающий элемент и всё его содержимое недоступными: на них нельзя
        перевести фокус, щёлкнуть или выделить их, поиск по странице их пропускает, а дерево
        доступности не содержит.

        Содержимое остаётся видимым, поэтому покажите пользователю, что оно неактивно
        (например, приглушив его). Применяйте атрибут к частям страницы под перекрывающим слоем
        или ещё недоступным. Модальный [[dialog]] делает остальную страницу инертной сам.
        """,
        ["hidden", "tabindex", "popover"],
        ('<main inert>\n  <p>Loading…</p>\n</main>',
         '<main inert>\n  <p>Загрузка…</p>\n</main>')),

    "inputmode": entry(
        """
        Hints which on-screen keyboard suits the element's content.

        Values: `none` (no keyboard, the page provides its own), `text`, `decimal` (digits and
        a decimal separator), `numeric` (digits), `tel`, `search`, `email` and `url`. It does
        not check what is typed. For [[input]] prefer a fitting `type`; `inputmode` is for
        cases such as a text field for a numeric code (which should not become a number) and
        for [[@contenteditable]] elements.
        """,
        """
        Подсказывает, какая экранная клавиатура подходит для содержимого элемента.

        Значения: `none` (без клавиатуры, страница даёт свою), `text`, `decimal` (цифры и
        десятичный разделитель), `numeric` (цифры), `tel`, `search`, `email` и `url`. Введённое
        значение атрибут не проверяет. Для [[input]] лучше выбрать подходящий `type`, а
        `inputmode` нужен, например, для текстового поля с цифровым кодом (который не должен
        становиться числом) и для элементов с [[@contenteditable]].
        """,
        ["enterkeyhint", "autocapitalize", "contenteditable"],
        '<input type="text" name="code" inputmode="numeric" autocomplete="one-time-code">'),

    "is": entry(
        """
        Turns a standard element into a customised built-in element: the value is the name
        under which a script defined a class extending that element.

        The element keeps its native behaviour and gains the class's. Not every browser
        supports customised built-in elements (Safari does not), so the page should work
        without them.
        """,
        """
        Превращает стандартный элемент в расширенный встроенный элемент: значение — имя, под
        которым скрипт определил класс, наследующий этот элемент.

        Элемент сохраняет собственное поведение и получает поведение класса. Расширенные
        встроенные элементы поддерживаются не всеми браузерами (Safari их не поддерживает),
        поэтому страница должна работать и без них.
        """,
        ["slot", "part"],
        ('<button type="button" is="copy-button">Copy</button>',
         '<button type="button" is="copy-button">Копировать</button>')),

    "itemid": entry(
        """
        The global identifier of a microdata item, as an address (for example a `urn:isbn:`
        one).

        It is allowed only on an element that also has [[@itemscope]] and [[@itemtype]], and
        only when the vocabulary of the type defines global identifiers.
        """,
        """
        Глобальный идентификатор элемента микроданных в виде адреса (например, `urn:isbn:`).

        Допускается только у элемента, у которого есть также [[@itemscope]] и [[@itemtype]],
        и только если словарь этого типа определяет глобальные идентификаторы.
        """,
        ["itemscope", "itemtype", "itemprop", "itemref", "id"],
        ('<div itemscope itemtype="https://schema.org/Book" itemid="urn:isbn:978-0-00-000000-2">\n'
         '  <span itemprop="name">A Sample Book</span>\n</div>',
         '<div itemscope itemtype="https://schema.org/Book" itemid="urn:isbn:978-0-00-000000-2">\n'
         '  <span itemprop="name">Пример книги</span>\n</div>')),

    "itemprop": entry(
        """
        Names one or more properties of a microdata item whose value the element gives.

        The value depends on the element: the `href` of [[a]] and [[link]], the `src` of
        [[img]] and other embedded content, the `content` of [[meta]], the `datetime` of
        [[time]], the `value` of [[data]] and [[meter]], and the text for the rest. An element
        with both `itemprop` and [[@itemscope]] gives a nested item as the value.
        """,
        """
        Задаёт имя одного или нескольких свойств элемента микроданных, значение которых несёт
        элемент.

        Значение зависит от элемента: `href` у [[a]] и [[link]], `src` у [[img]] и другого
        встроенного содержимого, `content` у [[meta]], `datetime` у [[time]], `value` у
        [[data]] и [[meter]], а у остальных — текст. Элемент с `itemprop` и [[@itemscope]]
        сразу даёт в качестве значения вложенный элемент микроданных.
        """,
        ["itemscope", "itemtype", "itemid", "itemref"],
        ('<div itemscope itemtype="https://schema.org/Person">\n'
         '  <span itemprop="name">Anna Smith</span>,\n'
         '  <a itemprop="email" href="mailto:anna@example.org">anna@example.org</a>\n</div>',
         '<div itemscope itemtype="https://schema.org/Person">\n'
         '  <span itemprop="name">Анна Смирнова</span>,\n'
         '  <a itemprop="email" href="mailto:anna@example.org">anna@example.org</a>\n</div>')),

    "itemref": entry(
        """
        Lists, separated by spaces, the ids of elements elsewhere in the document whose
        properties also belong to this microdata item.

        It is allowed only on an element with [[@itemscope]] and lets an item collect
        properties that are not inside it.
        """,
        """
        Перечисляет через пробел id элементов в других местах документа, свойства которых тоже
        принадлежат этому элементу микроданных.

        Допускается только у элемента с [[@itemscope]] и позволяет собрать свойства, которые
        находятся вне его.
        """,
        ["itemscope", "itemprop", "id"],
        ('<div itemscope itemtype="https://schema.org/Product" itemref="price">\n'
         '  <h2 itemprop="name">Desk lamp</h2>\n</div>\n'
         '<p id="price">Price: <span itemprop="price">25</span></p>',
         '<div itemscope itemtype="https://schema.org/Product" itemref="price">\n'
         '  <h2 itemprop="name">Настольная лампа</h2>\n</div>\n'
         '<p id="price">Цена: <span itemprop="price">2500</span></p>')),

    "itemscope": entry(
        """
        A boolean attribute that makes the element a microdata item: the properties given by
        [[@itemprop]] inside it belong to this item.

        It is usually paired with [[@itemtype]], which names the vocabulary, for example a
        type of schema.org. Search engines read such items to show richer results.
        """,
        """
        Логический атрибут, превращающий элемент в элемент микроданных: свойства, заданные
        внутри него атрибутом [[@itemprop]], относятся к нему.

        Обычно используется вместе с [[@itemtype]], указывающим словарь, например тип
        schema.org. Поисковые системы читают такие данные, чтобы показывать расширенные
        результаты.
        """,
        ["itemtype", "itemprop", "itemid", "itemref"],
        ('<div itemscope itemtype="https://schema.org/Event">\n'
         '  <span itemprop="name">Spring concert</span>\n'
         '  <time itemprop="startDate" datetime="2026-04-18T19:00">18 April, 7 pm</time>\n</div>',
         '<div itemscope itemtype="https://schema.org/Event">\n'
         '  <span itemprop="name">Весенний концерт</span>\n'
         '  <time itemprop="startDate" datetime="2026-04-18T19:00">18 апреля, 19:00</time>\n</div>')),

    "itemtype": entry(
        """
        The address (or several, separated by spaces, from the same vocabulary) of the type of
        a microdata item, such as `https://schema.org/Person`.

        It is allowed only on an element with [[@itemscope]]; the type decides which property
        names the item may use.
        """,
        """
        Адрес типа элемента микроданных (или несколько адресов одного словаря через пробел),
        например `https://schema.org/Person`.

        Допускается только у элемента с [[@itemscope]]; тип определяет, какие имена свойств
        может использовать элемент.
        """,
        ["itemscope", "itemprop", "itemid"],
        '<article itemscope itemtype="https://schema.org/Recipe"></article>'),

    "lang": entry(
        """
        The language of the element's content, as a language tag: `en`, `en-GB`, `ru`,
        `zh-Hans` and so on; an empty value means the language is unknown.

        The language is inherited; set it on [[html]] for the whole page and on elements whose
        language differs. Browsers use it to choose fonts, hyphenation, quotation marks and the
        spell-checking dictionary; screen readers use it for pronunciation; CSS matches it with
        `:lang()`.
        """,
        """
        Язык содержимого элемента в виде языкового тега: `ru`, `en`, `en-GB`, `zh-Hans` и так
        далее; пустое значение означает, что язык неизвестен.

        Язык наследуется; задайте его у [[html]] для всей страницы и у элементов на другом
        языке. Браузеры учитывают его при выборе шрифтов, переносов, кавычек и словаря проверки
        орфографии, программы экранного доступа — при произношении, а CSS выбирает элементы по
        языку через `:lang()`.
        """,
        ["dir", "translate", "spellcheck"],
        ('<p>The French say <span lang="fr">bon appétit</span>.</p>',
         '<p>Французы говорят <span lang="fr">bon appétit</span>.</p>')),

    "nonce": entry(
        """
        A one-time random token that lets a [[script]] or [[style]] run under a Content
        Security Policy which lists the same value (`'nonce-…'`).

        The server must generate a new unpredictable value for every response. To keep it from
        leaking, browsers hide the attribute's value from the page once it is loaded; scripts
        read it only through the element's `nonce` property.
        """,
        """
        Одноразовый случайный маркер, позволяющий выполнить [[script]] или [[style]] при
        политике безопасности содержимого (CSP), в которой указано то же значение
        (`'nonce-…'`).

        Сервер должен создавать новое непредсказуемое значение для каждого ответа. Чтобы оно не
        утекло, после загрузки браузер скрывает значение атрибута от страницы; скрипты
        получают его только через свойство элемента `nonce`.
        """,
        ["style", "id"],
        '<script nonce="r4nd0mV4lu3">\n  document.body.classList.add("js");\n</script>'),

    "part": entry(
        """
        Names, separated by spaces, under which an element inside a shadow tree can be styled
        from outside the component with the `::part()` pseudo-element.

        Only the parts a component exposes can be styled this way, which keeps the rest of its
        inner structure private.
        """,
        """
        Имена через пробел, по которым элемент внутри теневого дерева можно оформлять снаружи
        компонента псевдоэлементом `::part()`.

        Так оформляются только открытые компонентом части, остальная внутренняя структура
        остаётся закрытой.
        """,
        ["exportparts", "slot", "class"],
        '<template shadowrootmode="open">\n  <button part="action">OK</button>\n</template>'),

    "popover": entry(
        """
        Makes the element a popover: hidden until it is shown, then drawn above all other
        content in the top layer.

        Values: `auto` (or an empty value) closes when the user clicks outside or presses Esc
        and closes other `auto` popovers; `manual` closes only when told to; `hint` (newer, not
        yet everywhere) is for tooltips that do not close `auto` popovers. A [[button]] with
        `popovertarget` naming the popover's [[@id]] opens and closes it without script;
        scripts use `showPopover()`, `hidePopover()` and `togglePopover()`. The
        `beforetoggle` and `toggle` events report the changes.
        """,
        """
        Делает элемент всплывающим: он скрыт, пока его не покажут, а затем выводится поверх
        всего остального содержимого в верхнем слое.

        Значения: `auto` (или пустое значение) — закрывается при щелчке вне элемента или по
        Esc и закрывает другие всплывающие элементы `auto`; `manual` — закрывается только
        явно; `hint` (новое, поддерживается не везде) — для подсказок, которые не закрывают
        элементы `auto`. Кнопка [[button]] с атрибутом `popovertarget`, содержащим [[@id]]
        всплывающего элемента, открывает и закрывает его без скриптов; скрипты используют
        `showPopover()`, `hidePopover()` и `togglePopover()`. Изменения сообщают события
        `beforetoggle` и `toggle`.
        """,
        ["hidden", "inert", "autofocus", "onbeforetoggle", "ontoggle"],
        ('<button type="button" popovertarget="help">Help</button>\n'
         '<div id="help" popover>\n  <p>Fields marked * are required.</p>\n</div>',
         '<button type="button" popovertarget="help">Справка</button>\n'
         '<div id="help" popover>\n  <p>Поля со звёздочкой обязательны.</p>\n</div>')),

    "role": entry(
        """
        Gives the element an ARIA role, telling assistive technology what kind of widget or
        region it is: `button`, `tab`, `tablist`, `alert`, `dialog`, `search` and so on.

        A role changes only what is reported, not how the element behaves: an element with
        `role="button"` still needs [[@tabindex]] and keyboard handling. Most elements already
        have a fitting role, so prefer the native element (a [[button]], a [[nav]]) and do not
        repeat its role.
        """,
        """
        Задаёт элементу роль ARIA, сообщающую вспомогательным технологиям, что это за элемент
        управления или область: `button`, `tab`, `tablist`, `alert`, `dialog`, `search` и так
        далее.

        Роль меняет только сведения для этих технологий, а не поведение: элементу с
        `role="button"` всё равно нужны [[@tabindex]] и обработка клавиатуры. У большинства
        элементов уже есть подходящая роль, поэтому выбирайте встроенный элемент ([[button]],
        [[nav]]) и не повторяйте его роль.
        """,
        ["aria-", "tabindex", "onkeydown"],
        ('<div role="alert">The file could not be saved.</div>',
         '<div role="alert">Не удалось сохранить файл.</div>')),

    "slot": entry(
        """
        Places the element into the slot of the same name in the shadow tree of its parent
        element.

        The component's shadow tree holds `<slot name="…">` elements; a child of the host with
        a matching `slot` value is shown there. Children without the attribute go to the
        unnamed slot.
        """,
        """
        Помещает элемент в одноимённый слот теневого дерева родительского элемента.

        Теневое дерево компонента содержит элементы `<slot name="…">`; дочерний элемент хоста
        с совпадающим значением `slot` показывается на их месте. Дочерние элементы без атрибута
        попадают в слот без имени.
        """,
        ["part", "exportparts", "is"],
        ('<user-card>\n  <span slot="name">Anna Smith</span>\n</user-card>',
         '<user-card>\n  <span slot="name">Анна Смирнова</span>\n</user-card>')),

    "spellcheck": entry(
        """
        Says whether the browser may check the spelling of the element's editable text:
        `true` (or an empty value) or `false`.

        It matters for [[textarea]], text fields and [[@contenteditable]] elements and is
        inherited. When it is missing, the browser decides by itself (often checking text
        areas and editable content, but not single-line fields). The dictionary follows
        [[@lang]].
        """,
        """
        Указывает, может ли браузер проверять орфографию редактируемого текста элемента:
        `true` (или пустое значение) или `false`.

        Имеет значение для [[textarea]], текстовых полей и элементов с [[@contenteditable]] и
        наследуется. Без атрибута браузер решает сам (обычно проверяет многострочные поля и
        редактируемое содержимое, но не однострочные поля). Словарь выбирается по [[@lang]].
        """,
        ["lang", "contenteditable", "autocorrect", "writingsuggestions"],
        '<textarea name="code" spellcheck="false"></textarea>'),

    "style": entry(
        """
        CSS declarations applied to this element only, such as `color: gray; margin: 0`.

        Inline declarations win over the page's style sheets except rules marked
        `!important`. They are hard to maintain and reuse, so prefer rules in a style sheet
        with a [[@class]]. A Content Security Policy may block inline styles unless it allows
        them.
        """,
        """
        Объявления CSS, применяемые только к этому элементу, например `color: gray; margin: 0`.

        Встроенные объявления важнее правил таблиц стилей страницы, кроме правил с
        `!important`. Их трудно поддерживать и использовать повторно, поэтому лучше писать
        правила в таблице стилей и назначать [[@class]]. Политика безопасности содержимого
        (CSP) может запрещать встроенные стили.
        """,
        ["class", "id", "hidden", "nonce"],
        ('<p style="text-align: center; color: #555;">Page 1 of 3</p>',
         '<p style="text-align: center; color: #555;">Страница 1 из 3</p>')),

    "tabindex": entry(
        """
        Makes the element focusable and sets its place in the order of the Tab key.

        - A negative value (usually `-1`): the element can be focused by a script or a click,
          but Tab skips it.
        - `0`: the element takes part in Tab navigation in document order.
        - A positive value: the element comes before all others, in increasing order; avoid it,
          since it breaks the natural order.

        Making a non-interactive element focusable also calls for a [[@role]] and keyboard
        handling; native controls such as [[button]] need neither.
        """,
        """
        Делает элемент фокусируемым и задаёт его место в порядке перехода по клавише Tab.

        - Отрицательное значение (обычно `-1`): фокус можно перевести скриптом или щелчком, но
          Tab элемент пропускает.
        - `0`: элемент участвует в переходе по Tab в порядке документа.
        - Положительное значение: элемент идёт раньше всех остальных по возрастанию; избегайте
          его, оно нарушает естественный порядок.

        Неинтерактивному элементу, ставшему фокусируемым, нужны также [[@role]] и обработка
        клавиатуры; встроенным элементам управления, таким как [[button]], — не нужны.
        """,
        ["accesskey", "autofocus", "inert", "onfocus", "onblur", "onkeydown"],
        ('<div id="log" tabindex="-1">Results appear here.</div>',
         '<div id="log" tabindex="-1">Здесь появятся результаты.</div>')),

    "title": entry(
        """
        Advisory information about the element, which most browsers show as a tooltip when the
        mouse rests on it.

        Keyboard and touch users usually never see it and screen readers announce it
        inconsistently, so never put essential information only there. The title is inherited
        by descendants; `title=""` cancels it. Some elements give it a special meaning: the
        expansion on [[abbr]], the name of an alternative style sheet on [[link]] and
        [[style]], a hint about the expected format on an [[input]] with `pattern`. A line
        break in the value is a line break in the tooltip.
        """,
        """
        Дополнительные сведения об элементе; большинство браузеров показывают их во
        всплывающей подсказке при наведении мыши.

        Пользователи клавиатуры и сенсорных экранов обычно их не видят, а программы экранного
        доступа зачитывают их непоследовательно, поэтому не помещайте туда важные сведения.
        Атрибут наследуется потомками; `title=""` отменяет его. У некоторых элементов он имеет
        особый смысл: расшифровка у [[abbr]], имя альтернативной таблицы стилей у [[link]] и
        [[style]], подсказка о формате у [[input]] с атрибутом `pattern`. Перевод строки в
        значении — это перевод строки в подсказке.
        """,
        ["lang", "dir", "accesskey", "aria-"],
        ('<a href="report.pdf" title="PDF, 2 MB">Annual report</a>',
         '<a href="report.pdf" title="PDF, 2 МБ">Годовой отчёт</a>')),

    "translate": entry(
        """
        Says whether the element's text and translatable attributes should be translated when
        the page is localised or translated by the browser: `yes` (or an empty value) or `no`.

        It is inherited. Use `no` for product names, code, addresses and other text that must
        stay as it is.
        """,
        """
        Указывает, нужно ли переводить текст элемента и его переводимые атрибуты при
        локализации страницы или её переводе браузером: `yes` (или пустое значение) или `no`.

        Наследуется. Ставьте `no` для названий продуктов, кода, адресов и другого текста,
        который должен остаться как есть.
        """,
        ["lang", "dir"],
        ('<p>Run <code translate="no">make install</code> as the last step.</p>',
         '<p>Последним шагом выполните <code translate="no">make install</code>.</p>')),

    "writingsuggestions": entry(
        """
        Allows or forbids the browser's writing suggestions (predicted completions of the text
        being typed) in an editable element: `true` (or an empty value) or `false`.

        It is inherited and applies to text fields, [[textarea]] and [[@contenteditable]]
        elements; only some browsers offer such suggestions.
        """,
        """
        Разрешает или запрещает браузерные подсказки при наборе (предлагаемое продолжение
        текста) в редактируемом элементе: `true` (или пустое значение) или `false`.

        Наследуется и относится к текстовым полям, [[textarea]] и элементам с
        [[@contenteditable]]; такие подсказки предлагают лишь некоторые браузеры.
        """,
        ["spellcheck", "autocorrect", "contenteditable"],
        '<textarea name="notes" writingsuggestions="false"></textarea>'),
}
