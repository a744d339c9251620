"""Reference pages of forms and their controls."""
from paragraphs import at, ex, tag


# --- Attributes shared by several controls --------------------------------------------------------

NAME = at(
    ["The name under which the control's value is sent with the form (<code>name=value</code>).",
     "A control without a name is not submitted. Radio buttons of one group share a name; the form's "
     "<code>elements</code> collection also finds controls by name."],
    ["Имя, под которым значение элемента отправляется с формой (<code>имя=значение</code>).",
     "Элемент без имени не отправляется. Переключатели одной группы имеют общее имя; по имени элемент находит и "
     "коллекция формы <code>elements</code>."])

DISABLED = at(
    ["A boolean attribute: the control is disabled. It cannot be focused or changed, does not react to clicks and "
     "is not submitted; browsers grey it out.",
     "Inside a disabled <code>&lt;fieldset&gt;</code> a control is disabled as well. To show a value that may not be "
     "edited but must be sent, use <code>readonly</code>."],
    ["Логический атрибут: элемент отключён. Он не получает фокус, не меняется, не реагирует на щелчки и не "
     "отправляется; браузеры показывают его серым.",
     "Внутри отключённого <code>&lt;fieldset&gt;</code> элемент тоже отключён. Чтобы показать значение, которое "
     "нельзя менять, но нужно отправить, используйте <code>readonly</code>."],
    ex('<button type="submit" disabled>Send</button>', '<button type="submit" disabled>Отправить</button>'))

FORM = at(
    ["The <code>id</code> of the <code>&lt;form&gt;</code> the control belongs to, when it is placed outside that "
     "form in the page, for example in a table row or a toolbar."],
    ["<code>id</code> элемента <code>&lt;form&gt;</code>, к которому относится элемент управления, если он "
     "находится на странице вне этой формы — например, в строке таблицы или на панели инструментов."],
    '<form id="order" action="/order" method="post"></form>\n<input name="qty" type="number" form="order">')

REQUIRED = at(
    ["A boolean attribute: the form cannot be submitted until the control has a value (a check box must be "
     "checked, a list must have a non-empty choice).",
     "The browser shows its own message and matches the CSS pseudo-class <code>:invalid</code>; mark the field "
     "as required in the label too, not by colour alone."],
    ["Логический атрибут: форму нельзя отправить, пока у элемента нет значения (флажок должен быть отмечен, в "
     "списке выбран непустой вариант).",
     "Браузер показывает своё сообщение, и к элементу применяется CSS-псевдокласс <code>:invalid</code>; "
     "отметьте обязательность и в подписи, а не только цветом."],
    ex('<label>E-mail (required) <input type="email" name="mail" required></label>',
       '<label>Почта (обязательно) <input type="email" name="mail" required></label>'))

READONLY = at(
    ["A boolean attribute: the user cannot change the value, but the control can be focused, its text selected "
     "and copied, and it is submitted.",
     "It applies to text-like fields and <code>&lt;textarea&gt;</code>, not to check boxes, lists or buttons."],
    ["Логический атрибут: пользователь не может менять значение, но элемент получает фокус, его текст можно "
     "выделить и скопировать, и он отправляется с формой.",
     "Действует на текстовые поля и <code>&lt;textarea&gt;</code>, но не на флажки, списки и кнопки."],
    '<input name="order" value="A-1042" readonly>')

PLACEHOLDER = at(
    ["A short hint shown in the empty field, such as an example of the expected format.",
     "It disappears as soon as the user types and is not a substitute for a <code>&lt;label&gt;</code>."],
    ["Короткая подсказка в пустом поле — например, образец ожидаемого формата.",
     "Исчезает, как только пользователь начинает ввод, и не заменяет <code>&lt;label&gt;</code>."],
    '<label>Phone <input type="tel" name="phone" placeholder="+1 555 0100"></label>')

AUTOCOMPLETE = at(
    ["Tells the browser what the field is for, so that it can offer saved data: <code>off</code>, <code>on</code>, "
     "or a token such as <code>name</code>, <code>email</code>, <code>username</code>, "
     "<code>current-password</code>, <code>new-password</code>, <code>one-time-code</code>, <code>tel</code>, "
     "<code>street-address</code>, <code>postal-code</code>, <code>country</code>, <code>bday</code> or "
     "<code>cc-number</code>.",
     "Exact tokens help users fill forms quickly and are required for accessibility of personal data fields."],
    ["Сообщает браузеру назначение поля, чтобы он мог предложить сохранённые данные: <code>off</code>, "
     "<code>on</code> или слово вроде <code>name</code>, <code>email</code>, <code>username</code>, "
     "<code>current-password</code>, <code>new-password</code>, <code>one-time-code</code>, <code>tel</code>, "
     "<code>street-address</code>, <code>postal-code</code>, <code>country</code>, <code>bday</code> или "
     "<code>cc-number</code>.",
     "Точные значения помогают быстро заполнять формы и требуются для доступности полей с личными данными."],
    '<input type="email" name="email" autocomplete="email">')

MINLENGTH = at(
    ["The smallest number of characters (UTF-16 code units) the user must enter; an empty field is still allowed "
     "unless <code>required</code> is set."],
    ["Наименьшее число символов (кодовых единиц UTF-16), которое должен ввести пользователь; пустое поле всё же "
     "допускается, если не задан <code>required</code>."])

MAXLENGTH = at(
    ["The largest number of characters (UTF-16 code units) the user may enter; the browser stops further typing."],
    ["Наибольшее число символов (кодовых единиц UTF-16), которое может ввести пользователь; дальше браузер ввод "
     "не принимает."],
    '<input name="nick" minlength="3" maxlength="20">')

DIRNAME = at(
    ["Sends the text direction of the field (<code>ltr</code> or <code>rtl</code>) along with its value, under the "
     "name given here."],
    ["Отправляет вместе со значением поля направление его текста (<code>ltr</code> или <code>rtl</code>) под "
     "указанным здесь именем."],
    '<input name="comment" dirname="comment.dir">')

FORMACTION = at(
    ["For a submit button: the address to send the form to when this button is used, overriding the form's "
     "<code>action</code>."],
    ["Для кнопки отправки: адрес, куда отправить форму при нажатии этой кнопки, вместо <code>action</code> "
     "формы."],
    '<button formaction="/draft">Save draft</button>')

FORMMETHOD = at(
    ["For a submit button: the HTTP method (<code>get</code>, <code>post</code> or <code>dialog</code>) used when "
     "this button submits the form, overriding the form's <code>method</code>."],
    ["Для кнопки отправки: метод HTTP (<code>get</code>, <code>post</code> или <code>dialog</code>) при отправке "
     "этой кнопкой, вместо <code>method</code> формы."])

FORMENCTYPE = at(
    ["For a submit button: the encoding of the data when this button submits the form, overriding the form's "
     "<code>enctype</code>."],
    ["Для кнопки отправки: кодирование данных при отправке этой кнопкой, вместо <code>enctype</code> формы."])

FORMNOVALIDATE = at(
    ["For a submit button: a boolean attribute that skips the form's validation when this button is used, "
     "for example for \"Save draft\"."],
    ["Для кнопки отправки: логический атрибут, отменяющий проверку формы при нажатии этой кнопки — например, "
     "для «Сохранить черновик»."])

FORMTARGET = at(
    ["For a submit button: where to show the answer when this button submits the form (<code>_self</code>, "
     "<code>_blank</code>, a frame's name), overriding the form's <code>target</code>."],
    ["Для кнопки отправки: где показать ответ при отправке этой кнопкой (<code>_self</code>, <code>_blank</code>, "
     "имя фрейма), вместо <code>target</code> формы."])

POPOVERTARGET = at(
    ["The <code>id</code> of an element with the <code>popover</code> attribute that this button shows and hides, "
     "without a script."],
    ["<code>id</code> элемента с атрибутом <code>popover</code>, который эта кнопка показывает и скрывает без "
     "сценариев."],
    ex('<button popovertarget="help">?</button>\n<div id="help" popover>Fields marked * are required.</div>',
       '<button popovertarget="help">?</button>\n<div id="help" popover>Поля со звёздочкой обязательны.</div>'))

POPOVERTARGETACTION = at(
    ["What the button does to its <code>popovertarget</code>: <code>toggle</code> (the default), <code>show</code> "
     "or <code>hide</code>."],
    ["Что кнопка делает со своим <code>popovertarget</code>: <code>toggle</code> (переключает, по умолчанию), "
     "<code>show</code> (показывает) или <code>hide</code> (скрывает)."])

SUBMIT_OVERRIDES = {
    "formaction": FORMACTION, "formmethod": FORMMETHOD, "formenctype": FORMENCTYPE,
    "formnovalidate": FORMNOVALIDATE, "formtarget": FORMTARGET,
    "popovertarget": POPOVERTARGET, "popovertargetaction": POPOVERTARGETACTION,
}

TAGS = {
    "form": tag(
        ("Form",
         ["Groups the controls whose values are sent together to a server (or handled by a script): a search box, "
          "a login, an order. <code>action</code> and <code>method</code> say where and how the data goes.",
          "Before sending, the browser checks the constraints of the controls (<code>required</code>, "
          "<code>type</code>, <code>pattern</code>…) and reports the first problem. Forms cannot be nested.",
          "Every control needs a label; group related ones with <code>&lt;fieldset&gt;</code>."]),
        ("Форма",
         ["Объединяет элементы управления, значения которых отправляются вместе на сервер (или обрабатываются "
          "сценарием): строку поиска, вход, заказ. <code>action</code> и <code>method</code> задают, куда и как "
          "уходят данные.",
          "Перед отправкой браузер проверяет ограничения элементов (<code>required</code>, <code>type</code>, "
          "<code>pattern</code>…) и сообщает о первой ошибке. Формы нельзя вкладывать друг в друга.",
          "Каждому элементу нужна подпись; связанные элементы группируйте в <code>&lt;fieldset&gt;</code>."]),
        ex('<form action="/subscribe" method="post">\n  <label for="mail">E-mail</label>\n'
           '  <input id="mail" name="mail" type="email" required autocomplete="email">\n'
           '  <button>Subscribe</button>\n</form>',
           '<form action="/subscribe" method="post">\n  <label for="mail">Электронная почта</label>\n'
           '  <input id="mail" name="mail" type="email" required autocomplete="email">\n'
           '  <button>Подписаться</button>\n</form>'),
        attributes={
            "action": at(
                ["The address that receives the form's data. Without it the form is sent to the page's own "
                 "address."],
                ["Адрес, который получает данные формы. Без него форма отправляется на адрес самой страницы."]),
            "method": at(
                ["How the data is sent: <code>get</code> (the default: appended to the address after <code>?</code>; "
                 "for searches and filters), <code>post</code> (in the request body; for anything that changes data "
                 "or holds passwords and files) or <code>dialog</code> (closes the surrounding "
                 "<code>&lt;dialog&gt;</code> without sending)."],
                ["Способ отправки: <code>get</code> (по умолчанию: данные добавляются к адресу после <code>?</code>; "
                 "для поиска и фильтров), <code>post</code> (в теле запроса; для всего, что меняет данные или "
                 "содержит пароли и файлы) или <code>dialog</code> (закрывает окружающий "
                 "<code>&lt;dialog&gt;</code> без отправки)."],
                '<form action="/search" method="get">\n  <input type="search" name="q">\n</form>'),
            "enctype": at(
                ["The encoding of the data for <code>post</code>: <code>application/x-www-form-urlencoded</code> "
                 "(the default), <code>multipart/form-data</code> (required to upload files) or "
                 "<code>text/plain</code> (for debugging only)."],
                ["Кодирование данных для <code>post</code>: <code>application/x-www-form-urlencoded</code> (по "
                 "умолчанию), <code>multipart/form-data</code> (обязательно для отправки файлов) или "
                 "<code>text/plain</code> (только для отладки)."],
                '<form action="/upload" method="post" enctype="multipart/form-data">\n  <input type="file" name="photo">\n  <button>Upload</button>\n</form>'),
            "target": at(
                ["Where to show the server's answer: <code>_self</code> (the default), <code>_blank</code>, "
                 "<code>_parent</code>, <code>_top</code> or the name of a frame."],
                ["Где показать ответ сервера: <code>_self</code> (по умолчанию), <code>_blank</code>, "
                 "<code>_parent</code>, <code>_top</code> или имя фрейма."]),
            "novalidate": at(
                ["A boolean attribute: the form is sent without the browser's constraint checks, for example when "
                 "a script validates it."],
                ["Логический атрибут: форма отправляется без проверки ограничений браузером — например, когда её "
                 "проверяет сценарий."]),
            "autocomplete": at(
                ["<code>off</code> asks the browser not to offer saved values for the form's fields; "
                 "<code>on</code> (the default) allows it. A field's own <code>autocomplete</code> takes "
                 "precedence."],
                ["<code>off</code> просит браузер не предлагать сохранённые значения для полей формы; "
                 "<code>on</code> (по умолчанию) разрешает. Собственный <code>autocomplete</code> поля важнее."]),
            "name": at(["The form's name; <code>document.forms</code> finds the form by it."],
                       ["Имя формы; по нему форму находит <code>document.forms</code>."]),
            "accept-charset": at(
                ["The character encoding of the sent data. The only allowed value today is <code>UTF-8</code>, "
                 "which is also the default, so the attribute can be left out."],
                ["Кодировка отправляемых данных. Сегодня допустимо только значение <code>UTF-8</code>, оно же "
                 "используется по умолчанию, так что атрибут можно не писать."]),
            "rel": at(["Link types for the navigation caused by sending, such as <code>noopener</code> or "
                       "<code>noreferrer</code>."],
                      ["Типы связи для перехода, вызванного отправкой, например <code>noopener</code> или "
                       "<code>noreferrer</code>."]),
        },
        events={
            "onsubmit": at(
                ["Runs when the form is about to be submitted, after the browser's checks have passed.",
                 "<code>event.submitter</code> is the button that sent it. Cancel the event to handle the data "
                 "with a script; <code>new FormData(this)</code> collects the values."],
                ["Срабатывает, когда форма вот-вот будет отправлена, после успешной проверки браузером.",
                 "<code>event.submitter</code> — кнопка, которой её отправили. Отмените событие, чтобы обработать "
                 "данные сценарием; значения собирает <code>new FormData(this)</code>."],
                '<form onsubmit="event.preventDefault(); send(new FormData(this))">…</form>'),
            "onreset": at(["Runs when the form is reset; cancelling keeps the values."],
                          ["Срабатывает при сбросе формы; отмена сохраняет значения."]),
            "onformdata": at(
                ["Runs when the form's data set has been built, on submission or with <code>new FormData(form)</code>.",
                 "<code>event.formData</code> can be changed here, for example to add a computed value."],
                ["Срабатывает, когда собран набор данных формы — при отправке или вызове "
                 "<code>new FormData(form)</code>.",
                 "Здесь можно изменить <code>event.formData</code> — например, добавить вычисленное значение."]),
        }),
    "label": tag(
        ("Control label",
         ["The caption of a form control. Clicking the label focuses or toggles the control, and screen readers "
          "read the label when the control gets the focus.",
          "Connect it either by putting the control inside the label or by <code>for</code> with the control's "
          "<code>id</code>. A label must not contain other controls or another label."]),
        ("Подпись элемента формы",
         ["Подпись элемента управления формы. Щелчок по подписи ставит фокус в элемент или переключает его, а "
          "экранные дикторы читают подпись, когда элемент получает фокус.",
          "Связать подпись можно, поместив элемент внутрь неё или указав в <code>for</code> его <code>id</code>. "
          "Подпись не должна содержать другие элементы управления или другую подпись."]),
        ex('<label><input type="checkbox" name="terms" required> I accept the terms</label>\n'
           '<label for="city">City</label> <input id="city" name="city">',
           '<label><input type="checkbox" name="terms" required> Я принимаю условия</label>\n'
           '<label for="city">Город</label> <input id="city" name="city">'),
        attributes={
            "for": at(["The <code>id</code> of the control the label belongs to; the control need not be inside "
                       "the label then."],
                      ["<code>id</code> элемента, к которому относится подпись; тогда элемент может находиться "
                       "вне подписи."],
                      ex('<label for="pw">Password</label>\n<input id="pw" type="password" name="pw" autocomplete="current-password">',
                         '<label for="pw">Пароль</label>\n<input id="pw" type="password" name="pw" autocomplete="current-password">')),
        }),
    "input": tag(
        ("Input field",
         ["The main form control. Its <code>type</code> decides what it is: a text field, a check box, a radio "
          "button, a date picker, a slider, a file chooser, a button and more. A browser that does not know a "
          "type shows a plain text field.",
          "It has no closing tag. Each field needs a <code>&lt;label&gt;</code>; <code>name</code> is needed for "
          "the value to be sent. Which attributes apply depends on the type: <code>min</code>, <code>max</code> "
          "and <code>step</code> for numbers and dates, <code>pattern</code> and lengths for text, "
          "<code>checked</code> for check boxes and radio buttons, <code>accept</code> and <code>multiple</code> "
          "for files."]),
        ("Поле ввода",
         ["Основной элемент управления формы. Его вид задаёт <code>type</code>: текстовое поле, флажок, "
          "переключатель, выбор даты, ползунок, выбор файла, кнопка и другое. Если браузер не знает тип, он "
          "показывает обычное текстовое поле.",
          "Закрывающего тега нет. Каждому полю нужен <code>&lt;label&gt;</code>; чтобы значение отправлялось, "
          "нужен <code>name</code>. Какие атрибуты действуют, зависит от типа: <code>min</code>, <code>max</code> и "
          "<code>step</code> — для чисел и дат, <code>pattern</code> и длины — для текста, <code>checked</code> — "
          "для флажков и переключателей, <code>accept</code> и <code>multiple</code> — для файлов."]),
        ex('<label>Name <input name="name" autocomplete="name" required></label>\n'
           '<label>Guests <input type="number" name="guests" min="1" max="8" value="2"></label>\n'
           '<label>Date <input type="date" name="day" min="2024-01-01"></label>\n'
           '<label><input type="checkbox" name="news" checked> Send me news</label>',
           '<label>Имя <input name="name" autocomplete="name" required></label>\n'
           '<label>Гостей <input type="number" name="guests" min="1" max="8" value="2"></label>\n'
           '<label>Дата <input type="date" name="day" min="2024-01-01"></label>\n'
           '<label><input type="checkbox" name="news" checked> Присылать новости</label>'),
        single=True,
        attributes={
            "type": at(
                ["The kind of control; <code>text</code> by default.",
                 "Text: <code>text</code>, <code>search</code>, <code>email</code>, <code>url</code>, <code>tel</code>, "
                 "<code>password</code>. Numbers: <code>number</code>, <code>range</code>. Dates and times: "
                 "<code>date</code>, <code>time</code>, <code>datetime-local</code>, <code>month</code>, "
                 "<code>week</code>. Choice: <code>checkbox</code>, <code>radio</code>, <code>color</code>, "
                 "<code>file</code>. Buttons: <code>submit</code>, <code>reset</code>, <code>button</code>, "
                 "<code>image</code> (a picture that submits the form). And <code>hidden</code>, a value sent "
                 "without being shown.",
                 "Types such as <code>email</code>, <code>url</code> and <code>number</code> are checked by the "
                 "browser and bring up a suitable keyboard on phones."],
                ["Вид элемента; по умолчанию <code>text</code>.",
                 "Текст: <code>text</code>, <code>search</code>, <code>email</code>, <code>url</code>, <code>tel</code>, "
                 "<code>password</code>. Числа: <code>number</code>, <code>range</code>. Даты и время: "
                 "<code>date</code>, <code>time</code>, <code>datetime-local</code>, <code>month</code>, "
                 "<code>week</code>. Выбор: <code>checkbox</code>, <code>radio</code>, <code>color</code>, "
                 "<code>file</code>. Кнопки: <code>submit</code>, <code>reset</code>, <code>button</code>, "
                 "<code>image</code> (картинка, отправляющая форму). А также <code>hidden</code> — значение, которое "
                 "отправляется, не показываясь.",
                 "Типы вроде <code>email</code>, <code>url</code> и <code>number</code> проверяются браузером и "
                 "вызывают на телефонах подходящую клавиатуру."],
                ex('<fieldset>\n  <legend>Delivery</legend>\n  <label><input type="radio" name="ship" value="post" checked> Post</label>\n'
                   '  <label><input type="radio" name="ship" value="courier"> Courier</label>\n</fieldset>',
                   '<fieldset>\n  <legend>Доставка</legend>\n  <label><input type="radio" name="ship" value="post" checked> Почта</label>\n'
                   '  <label><input type="radio" name="ship" value="courier"> Курьер</label>\n</fieldset>')),
            "name": NAME,
            "value": at(
                ["The initial value of the field; for check boxes and radio buttons, the value sent when it is "
                 "checked (<code>on</code> if omitted); for buttons, their caption.",
                 "Changing the text later changes the control's current value, not this attribute."],
                ["Начальное значение поля; для флажков и переключателей — значение, отправляемое, если элемент "
                 "отмечен (без атрибута — <code>on</code>); для кнопок — их надпись.",
                 "Последующий ввод меняет текущее значение элемента, а не этот атрибут."]),
            "checked": at(
                ["A boolean attribute for check boxes and radio buttons: checked at the start and after a reset."],
                ["Логический атрибут для флажков и переключателей: отмечен в начале и после сброса формы."],
                ex('<label><input type="checkbox" name="remember" checked> Remember me</label>',
                   '<label><input type="checkbox" name="remember" checked> Запомнить меня</label>')),
            "placeholder": PLACEHOLDER,
            "required": REQUIRED,
            "disabled": DISABLED,
            "readonly": READONLY,
            "min": at(
                ["The smallest allowed value for <code>number</code>, <code>range</code> and the date and time types, "
                 "written in the type's format (<code>2024-01-01</code> for a date)."],
                ["Наименьшее допустимое значение для <code>number</code>, <code>range</code> и типов даты и "
                 "времени — в формате типа (<code>2024-01-01</code> для даты)."],
                '<input type="date" name="arrival" min="2024-06-01" max="2024-08-31">'),
            "max": at(
                ["The largest allowed value for <code>number</code>, <code>range</code> and the date and time types."],
                ["Наибольшее допустимое значение для <code>number</code>, <code>range</code> и типов даты и "
                 "времени."]),
            "step": at(
                ["The granularity of the value: <code>1</code> by default for numbers, <code>0.01</code> for money, "
                 "<code>any</code> for any value. For <code>time</code> it is in seconds (the default 60), for "
                 "<code>date</code> in days."],
                ["Шаг значения: по умолчанию <code>1</code> для чисел, <code>0.01</code> для денежных сумм, "
                 "<code>any</code> — любое значение. Для <code>time</code> задаётся в секундах (по умолчанию 60), "
                 "для <code>date</code> — в днях."],
                '<input type="number" name="price" min="0" step="0.01">'),
            "minlength": MINLENGTH,
            "maxlength": MAXLENGTH,
            "pattern": at(
                ["A regular expression (JavaScript syntax, with the <code>v</code> flag) that the whole value must "
                 "match, for text-like types.",
                 "Describe the expected format in the label or a hint: the browser's message cannot know it."],
                ["Регулярное выражение (синтаксис JavaScript, с флагом <code>v</code>), которому должно целиком "
                 "соответствовать значение текстовых типов.",
                 "Опишите ожидаемый формат в подписи или подсказке: сообщение браузера о нём не знает."],
                '<label>Postcode (5 digits) <input name="zip" pattern="[0-9]{5}" inputmode="numeric"></label>'),
            "size": at(
                ["The visible width of a text field in characters (20 by default). CSS <code>width</code> is the "
                 "usual way today."],
                ["Видимая ширина текстового поля в символах (по умолчанию 20). Сегодня её обычно задают "
                 "CSS-свойством <code>width</code>."]),
            "multiple": at(
                ["A boolean attribute: several files may be chosen (<code>file</code>), or several comma-separated "
                 "addresses entered (<code>email</code>)."],
                ["Логический атрибут: можно выбрать несколько файлов (<code>file</code>) или ввести несколько "
                 "адресов через запятую (<code>email</code>)."]),
            "accept": at(
                ["For <code>file</code>: the kinds of file offered in the chooser, as extensions or MIME types "
                 "separated by commas (<code>.pdf,image/*</code>). It is a hint only; check files on the server."],
                ["Для <code>file</code>: какие файлы предлагает окно выбора — расширения или MIME-типы через "
                 "запятую (<code>.pdf,image/*</code>). Это лишь подсказка; проверяйте файлы на сервере."],
                '<input type="file" name="photos" accept="image/png, image/jpeg" multiple>'),
            "capture": at(
                ["For <code>file</code> on phones: take a new photo or recording at once, with <code>user</code> "
                 "(the front camera) or <code>environment</code> (the rear one)."],
                ["Для <code>file</code> на телефонах: сразу сделать новый снимок или запись — <code>user</code> "
                 "(фронтальная камера) или <code>environment</code> (основная)."]),
            "list": at(
                ["The <code>id</code> of a <code>&lt;datalist&gt;</code> whose options are offered as suggestions "
                 "while typing; the user may still enter other values."],
                ["<code>id</code> элемента <code>&lt;datalist&gt;</code>, варианты которого предлагаются при вводе; "
                 "пользователь может ввести и другое значение."],
                '<input type="range" name="vol" min="0" max="10" list="marks">\n'
                '<datalist id="marks">\n  <option value="0">\n  <option value="5">\n  <option value="10">\n</datalist>'),
            "form": FORM,
            "autocomplete": AUTOCOMPLETE,
            "dirname": DIRNAME,
            "alt": at(["For <code>type=\"image\"</code>: the text alternative of the picture button; required."],
                      ["Для <code>type=\"image\"</code>: текстовая замена кнопки-картинки; обязателен."]),
            "src": at(["For <code>type=\"image\"</code>: the address of the picture."],
                      ["Для <code>type=\"image\"</code>: адрес картинки."]),
            "width": at(["For <code>type=\"image\"</code>: the width of the picture in CSS pixels."],
                        ["Для <code>type=\"image\"</code>: ширина картинки в CSS-пикселях."]),
            "height": at(["For <code>type=\"image\"</code>: the height of the picture in CSS pixels."],
                         ["Для <code>type=\"image\"</code>: высота картинки в CSS-пикселях."]),
            **SUBMIT_OVERRIDES,
        }),
    "button": tag(
        ("Button",
         ["A push button that submits a form, resets it, or runs a script. Unlike "
          "<code>&lt;input type=\"button\"&gt;</code> it can contain markup: text, an icon, emphasis.",
          "Inside a form the default <code>type</code> is <code>submit</code>; write <code>type=\"button\"</code> "
          "for buttons that only run a script. A button is reachable with Tab and pressed with Enter or Space; "
          "it must not contain links or other controls. An icon-only button needs a text name, for example "
          "in <code>aria-label</code>."]),
        ("Кнопка",
         ["Кнопка, которая отправляет или сбрасывает форму либо запускает сценарий. В отличие от "
          "<code>&lt;input type=\"button\"&gt;</code>, может содержать разметку: текст, значок, выделение.",
          "Внутри формы <code>type</code> по умолчанию равен <code>submit</code>; для кнопок, которые только "
          "запускают сценарий, пишите <code>type=\"button\"</code>. Кнопка доступна по Tab и нажимается клавишами "
          "Enter или пробел; ссылок и других элементов управления в ней быть не должно. Кнопке только со значком "
          "нужно текстовое имя, например в <code>aria-label</code>."]),
        ex('<button type="submit">Send</button>\n<button type="button" onclick="history.back()">Back</button>',
           '<button type="submit">Отправить</button>\n<button type="button" onclick="history.back()">Назад</button>'),
        attributes={
            "type": at(
                ["<code>submit</code> (the default) submits the form, <code>reset</code> resets it, "
                 "<code>button</code> does nothing by itself."],
                ["<code>submit</code> (по умолчанию) отправляет форму, <code>reset</code> сбрасывает её, "
                 "<code>button</code> сам по себе ничего не делает."]),
            "name": at(["The name sent with the button's <code>value</code> when this button submits the form; it "
                        "tells the server which button was pressed."],
                       ["Имя, которое отправляется вместе с <code>value</code> кнопки, когда форму отправили этой "
                        "кнопкой; так сервер узнаёт, какая кнопка нажата."],
                       '<button name="action" value="save">Save</button>\n<button name="action" value="delete">Delete</button>'),
            "value": at(["The value sent under the button's <code>name</code> when it submits the form."],
                        ["Значение, отправляемое под именем <code>name</code> кнопки, когда она отправляет форму."]),
            "disabled": DISABLED,
            "form": FORM,
            **SUBMIT_OVERRIDES,
            "commandfor": at(
                ["The <code>id</code> of the element the button controls with its <code>command</code>, without a "
                 "script. A recent addition; check support in the browsers you target."],
                ["<code>id</code> элемента, которым кнопка управляет своей командой <code>command</code>, без "
                 "сценариев. Новшество последних лет; проверьте поддержку в нужных браузерах."],
                ex('<button commandfor="confirm" command="show-modal">Delete…</button>\n'
                   '<dialog id="confirm">\n  <p>Delete the file?</p>\n'
                   '  <button commandfor="confirm" command="close">Cancel</button>\n</dialog>',
                   '<button commandfor="confirm" command="show-modal">Удалить…</button>\n'
                   '<dialog id="confirm">\n  <p>Удалить файл?</p>\n'
                   '  <button commandfor="confirm" command="close">Отмена</button>\n</dialog>')),
            "command": at(
                ["The action performed on the <code>commandfor</code> element: <code>show-modal</code>, "
                 "<code>close</code> or <code>request-close</code> for a <code>&lt;dialog&gt;</code>, "
                 "<code>toggle-popover</code>, <code>show-popover</code> or <code>hide-popover</code> for a popover, "
                 "or a custom name starting with <code>--</code> that a script handles in the target's "
                 "<code>command</code> event."],
                ["Действие над элементом <code>commandfor</code>: <code>show-modal</code>, <code>close</code> или "
                 "<code>request-close</code> для <code>&lt;dialog&gt;</code>, <code>toggle-popover</code>, "
                 "<code>show-popover</code> или <code>hide-popover</code> для всплывающего элемента либо своё имя, "
                 "начинающееся с <code>--</code>, которое сценарий обрабатывает в событии <code>command</code> "
                 "цели."]),
        }),
    "select": tag(
        ("Selection list",
         ["A list of options from which the user picks one (a drop-down list) or several (a list box with "
          "<code>multiple</code>). The options are <code>&lt;option&gt;</code> elements, possibly grouped in "
          "<code>&lt;optgroup&gt;</code>.",
          "The value sent is the selected option's <code>value</code>. For a required choice, make the first "
          "option an empty placeholder (<code>value=\"\"</code>) and add <code>required</code>."]),
        ("Список выбора",
         ["Список вариантов, из которых пользователь выбирает один (раскрывающийся список) или несколько (список "
          "с атрибутом <code>multiple</code>). Варианты — элементы <code>&lt;option&gt;</code>, возможно "
          "сгруппированные в <code>&lt;optgroup&gt;</code>.",
          "Отправляется <code>value</code> выбранного варианта. Чтобы выбор был обязательным, сделайте первый "
          "вариант пустой заглушкой (<code>value=\"\"</code>) и добавьте <code>required</code>."]),
        ex('<label for="size">Size</label>\n<select id="size" name="size" required>\n  <option value="">Choose…</option>\n'
           '  <option value="s">Small</option>\n  <option value="m">Medium</option>\n  <option value="l">Large</option>\n</select>',
           '<label for="size">Размер</label>\n<select id="size" name="size" required>\n  <option value="">Выберите…</option>\n'
           '  <option value="s">Маленький</option>\n  <option value="m">Средний</option>\n  <option value="l">Большой</option>\n</select>'),
        attributes={
            "name": NAME,
            "multiple": at(
                ["A boolean attribute: several options may be selected (with Ctrl or Shift); the list is shown as a "
                 "box, and each selected value is sent under the same name."],
                ["Логический атрибут: можно выбрать несколько вариантов (с Ctrl или Shift); список показывается "
                 "полем, а каждое выбранное значение отправляется под одним и тем же именем."]),
            "size": at(["The number of visible rows; more than 1 shows a list box instead of a drop-down list."],
                       ["Число видимых строк; больше 1 — вместо раскрывающегося списка показывается поле со "
                        "списком."]),
            "required": REQUIRED,
            "disabled": DISABLED,
            "form": FORM,
            "autocomplete": AUTOCOMPLETE,
        }),
    "datalist": tag(
        ("List of suggestions",
         ["Holds <code>&lt;option&gt;</code> elements offered as suggestions for an <code>&lt;input&gt;</code> "
          "that names the list's <code>id</code> in its <code>list</code> attribute. It is not shown by itself.",
          "Unlike <code>&lt;select&gt;</code>, the user may type a value that is not in the list. On "
          "<code>range</code> and <code>color</code> fields the options become tick marks or swatches."]),
        ("Список подсказок",
         ["Содержит элементы <code>&lt;option&gt;</code>, которые предлагаются как подсказки для "
          "<code>&lt;input&gt;</code>, указавшего <code>id</code> списка в атрибуте <code>list</code>. Сам по себе "
          "не показывается.",
          "В отличие от <code>&lt;select&gt;</code>, пользователь может ввести значение, которого нет в списке. В "
          "полях <code>range</code> и <code>color</code> варианты становятся делениями шкалы или образцами цвета."]),
        ex('<label>City <input name="city" list="cities"></label>\n<datalist id="cities">\n'
           '  <option value="London">\n  <option value="Leeds">\n  <option value="Liverpool">\n</datalist>',
           '<label>Город <input name="city" list="cities"></label>\n<datalist id="cities">\n'
           '  <option value="Москва">\n  <option value="Казань">\n  <option value="Новосибирск">\n</datalist>')),
    "optgroup": tag(
        ("Group of options",
         ["Groups <code>&lt;option&gt;</code> elements inside a <code>&lt;select&gt;</code> under a heading given "
          "in <code>label</code>. The heading itself cannot be chosen.",
          "Groups cannot be nested."]),
        ("Группа вариантов",
         ["Группирует элементы <code>&lt;option&gt;</code> внутри <code>&lt;select&gt;</code> под заголовком из "
          "атрибута <code>label</code>. Сам заголовок выбрать нельзя.",
          "Группы нельзя вкладывать друг в друга."]),
        ex('<select name="car">\n  <optgroup label="Electric">\n    <option>Model A</option>\n    <option>Model B</option>\n'
           '  </optgroup>\n  <optgroup label="Petrol">\n    <option>Model C</option>\n  </optgroup>\n</select>',
           '<select name="car">\n  <optgroup label="Электрические">\n    <option>Модель А</option>\n    <option>Модель Б</option>\n'
           '  </optgroup>\n  <optgroup label="Бензиновые">\n    <option>Модель В</option>\n  </optgroup>\n</select>'),
        attributes={
            "label": at(["The heading of the group; required."], ["Заголовок группы; обязателен."]),
            "disabled": at(["A boolean attribute: all options of the group are disabled."],
                           ["Логический атрибут: все варианты группы отключены."]),
        }),
    "option": tag(
        ("Option",
         ["One choice in a <code>&lt;select&gt;</code> or a suggestion in a <code>&lt;datalist&gt;</code>. Its text "
          "is what the user sees; <code>value</code> is what is sent (the text, if <code>value</code> is "
          "absent).",
          "The closing tag may be left out when another option, a group or the end of the list follows."]),
        ("Вариант",
         ["Один вариант выбора в <code>&lt;select&gt;</code> или подсказка в <code>&lt;datalist&gt;</code>. Текст "
          "элемента видит пользователь; <code>value</code> отправляется с формой (если <code>value</code> нет — "
          "текст).",
          "Закрывающий тег можно опустить, если далее идёт другой вариант, группа или конец списка."]),
        ex('<option value="de" selected>Germany</option>', '<option value="ru" selected>Россия</option>'),
        attributes={
            "value": at(["The value sent when the option is selected; without it the option's text is sent."],
                        ["Значение, отправляемое при выборе варианта; без него отправляется текст варианта."]),
            "label": at(["A shorter text shown instead of the option's content."],
                        ["Более короткий текст, показываемый вместо содержимого варианта."]),
            "selected": at(["A boolean attribute: the option is selected at the start and after a reset. Without "
                            "any, a drop-down list selects its first option."],
                           ["Логический атрибут: вариант выбран в начале и после сброса. Если такого нет, "
                            "раскрывающийся список выбирает первый вариант."]),
            "disabled": at(["A boolean attribute: the option is shown but cannot be chosen."],
                           ["Логический атрибут: вариант показывается, но выбрать его нельзя."]),
        }),
    "textarea": tag(
        ("Multi-line text field",
         ["A field for longer text: a message, a comment, an address. The text between the tags is the initial "
          "value (markup in it is not interpreted); line breaks are kept.",
          "Its size is set by <code>rows</code> and <code>cols</code> or by CSS; the user can usually resize it "
          "(CSS <code>resize</code> controls that). Like <code>&lt;input&gt;</code>, it needs a label."]),
        ("Многострочное текстовое поле",
         ["Поле для длинного текста: сообщения, комментария, адреса. Текст между тегами — начальное значение "
          "(разметка в нём не разбирается); переводы строк сохраняются.",
          "Размер задают <code>rows</code> и <code>cols</code> или CSS; обычно пользователь может менять его "
          "(этим управляет CSS-свойство <code>resize</code>). Как и <code>&lt;input&gt;</code>, требует подписи."]),
        ex('<label for="msg">Message</label>\n<textarea id="msg" name="msg" rows="5" cols="40" maxlength="1000" required></textarea>',
           '<label for="msg">Сообщение</label>\n<textarea id="msg" name="msg" rows="5" cols="40" maxlength="1000" required></textarea>'),
        attributes={
            "name": NAME,
            "rows": at(["The number of visible text lines (2 by default)."],
                       ["Число видимых строк текста (по умолчанию 2)."],
                       '<textarea name="notes" rows="8" cols="60"></textarea>'),
            "cols": at(["The visible width in average characters (20 by default)."],
                       ["Видимая ширина в средних символах (по умолчанию 20)."]),
            "wrap": at(
                ["<code>soft</code> (the default): lines wrap on screen but are sent without added breaks; "
                 "<code>hard</code>: the browser inserts line breaks at the wrapping points when sending (needs "
                 "<code>cols</code>)."],
                ["<code>soft</code> (по умолчанию): строки переносятся на экране, но отправляются без добавленных "
                 "переводов строк; <code>hard</code>: при отправке браузер вставляет переводы строк в местах "
                 "переноса (нужен <code>cols</code>)."]),
            "placeholder": PLACEHOLDER,
            "required": REQUIRED,
            "disabled": DISABLED,
            "readonly": READONLY,
            "minlength": MINLENGTH,
            "maxlength": MAXLENGTH,
            "form": FORM,
            "autocomplete": AUTOCOMPLETE,
            "dirname": DIRNAME,
        }),
    "output": tag(
        ("Result of a calculation",
         ["Shows the result of a calculation or of a user action, typically updated by a script from form "
          "fields.",
          "Screen readers announce changes of its content (it is a live region). Its value is not submitted."]),
        ("Результат вычисления",
         ["Показывает результат вычисления или действия пользователя; обычно его обновляет сценарий по значениям "
          "полей формы.",
          "Экранные дикторы сообщают об изменении его содержимого (это «живая» область). Его значение с формой не "
          "отправляется."]),
        ex('<form oninput="sum.value = Number(a.value) + Number(b.value)">\n'
           '  <input type="number" id="a" value="2"> + <input type="number" id="b" value="3">\n'
           '  = <output name="sum" for="a b">5</output>\n</form>',
           '<form oninput="sum.value = Number(a.value) + Number(b.value)">\n'
           '  <input type="number" id="a" value="2"> + <input type="number" id="b" value="3">\n'
           '  = <output name="sum" for="a b">5</output>\n</form>'),
        attributes={
            "for": at(["The <code>id</code>s of the controls the result depends on, separated by spaces."],
                      ["<code>id</code> элементов, от которых зависит результат, через пробел."]),
            "name": at(["The element's name; the form's <code>elements</code> collection finds it by this name."],
                       ["Имя элемента; по нему его находит коллекция формы <code>elements</code>."]),
            "form": FORM,
        }),
    "progress": tag(
        ("Progress bar",
         ["Shows how far a task has got: a download, an upload, steps of a form. With <code>value</code> it is "
          "determinate; without it, it shows that work is going on of unknown length.",
          "Put a text equivalent between the tags and give it a label. For a measurement within a known range "
          "(disk use, a score) use <code>&lt;meter&gt;</code>."]),
        ("Индикатор выполнения",
         ["Показывает, насколько продвинулась задача: загрузка, отправка, шаги формы. С атрибутом "
          "<code>value</code> показывает долю; без него — что работа идёт, но её объём неизвестен.",
          "Между тегами поместите текстовый эквивалент и задайте подпись. Для измерения в известном диапазоне "
          "(занятость диска, оценка) служит <code>&lt;meter&gt;</code>."]),
        ex('<label for="up">Uploading…</label>\n<progress id="up" max="100" value="40">40%</progress>',
           '<label for="up">Загрузка…</label>\n<progress id="up" max="100" value="40">40%</progress>'),
        attributes={
            "value": at(["How much of the task is done, from 0 to <code>max</code>. Without it the bar is "
                         "indeterminate."],
                        ["Сколько работы выполнено, от 0 до <code>max</code>. Без него индикатор неопределённый."]),
            "max": at(["The total amount of work; 1 by default. Must be greater than 0."],
                      ["Общий объём работы; по умолчанию 1. Должен быть больше 0."]),
        }),
    "meter": tag(
        ("Gauge",
         ["Shows a scalar measurement within a known range: disk usage, a battery level, a rating, the relevance "
          "of a search result.",
          "<code>low</code>, <code>high</code> and <code>optimum</code> divide the range, and browsers colour the "
          "gauge green, yellow or red by how good the value is. Put a text equivalent between the tags. For the "
          "progress of a task use <code>&lt;progress&gt;</code>."]),
        ("Шкала измерения",
         ["Показывает скалярную величину в известном диапазоне: занятость диска, заряд батареи, оценку, "
          "релевантность результата поиска.",
          "<code>low</code>, <code>high</code> и <code>optimum</code> делят диапазон на части, и браузеры окрашивают "
          "шкалу в зелёный, жёлтый или красный цвет в зависимости от того, насколько значение хорошее. Между "
          "тегами поместите текстовый эквивалент. Для хода выполнения задачи служит <code>&lt;progress&gt;</code>."]),
        ex('<label for="disk">Disk usage</label>\n<meter id="disk" min="0" max="100" low="70" high="90" optimum="10" value="82">82%</meter>',
           '<label for="disk">Занято на диске</label>\n<meter id="disk" min="0" max="100" low="70" high="90" optimum="10" value="82">82%</meter>'),
        attributes={
            "value": at(["The measured value; required. It is clamped to the range."],
                        ["Измеренное значение; обязателен. Приводится к границам диапазона."]),
            "min": at(["The lower end of the range; 0 by default."], ["Нижняя граница диапазона; по умолчанию 0."]),
            "max": at(["The upper end of the range; 1 by default."], ["Верхняя граница диапазона; по умолчанию 1."]),
            "low": at(["The upper end of the low part of the range."], ["Верхняя граница низкой части диапазона."]),
            "high": at(["The lower end of the high part of the range."], ["Нижняя граница высокой части диапазона."]),
            "optimum": at(["The best value. If it lies in the low part, low values are good; if in the high part, "
                           "high values are good; in the middle part, middle values are."],
                          ["Наилучшее значение. Если оно в низкой части, хороши низкие значения; если в высокой — "
                           "высокие; если в средней — средние."]),
        }),
    "fieldset": tag(
        ("Group of controls",
         ["Groups related controls of a form, such as the parts of an address or a set of radio buttons, and draws "
          "a frame around them. Its first child may be a <code>&lt;legend&gt;</code>, the group's caption.",
          "Screen readers read the legend together with each control's label, which makes questions with radio "
          "buttons understandable. <code>disabled</code> disables all controls inside at once."]),
        ("Группа элементов формы",
         ["Группирует связанные элементы формы — например, части адреса или набор переключателей — и обводит их "
          "рамкой. Первым дочерним элементом может быть <code>&lt;legend&gt;</code>, заголовок группы.",
          "Экранные дикторы читают заголовок вместе с подписью каждого элемента, и вопросы с переключателями "
          "становятся понятными. <code>disabled</code> отключает сразу все элементы внутри."]),
        ex('<fieldset>\n  <legend>Preferred contact</legend>\n  <label><input type="radio" name="contact" value="mail"> E-mail</label>\n'
           '  <label><input type="radio" name="contact" value="phone"> Phone</label>\n</fieldset>',
           '<fieldset>\n  <legend>Как с вами связаться</legend>\n  <label><input type="radio" name="contact" value="mail"> Почта</label>\n'
           '  <label><input type="radio" name="contact" value="phone"> Телефон</label>\n</fieldset>'),
        attributes={
            "disabled": at(["A boolean attribute: every control inside is disabled, except those in its first "
                            "<code>&lt;legend&gt;</code>."],
                           ["Логический атрибут: отключены все элементы внутри, кроме находящихся в первом "
                            "<code>&lt;legend&gt;</code>."]),
            "form": FORM,
            "name": at(["The group's name; the form's <code>elements</code> collection finds it by this name. It is "
                        "not submitted."],
                       ["Имя группы; по нему её находит коллекция формы <code>elements</code>. С формой не "
                        "отправляется."]),
        }),
    "legend": tag(
        ("Caption of a group",
         ["The caption of its parent <code>&lt;fieldset&gt;</code>; it must be the fieldset's first child. Browsers "
          "draw it in the group's frame.",
          "Keep it short, since screen readers repeat it with the controls. It may contain headings and phrase "
          "markup."]),
        ("Заголовок группы",
         ["Заголовок родительского элемента <code>&lt;fieldset&gt;</code>; должен быть его первым дочерним "
          "элементом. Браузеры рисуют его в рамке группы.",
          "Делайте его кратким: экранные дикторы повторяют его вместе с элементами. Может содержать заголовки и "
          "строчную разметку."]),
        ex('<fieldset>\n  <legend>Shipping address</legend>\n  <label>Street <input name="street" autocomplete="street-address"></label>\n</fieldset>',
           '<fieldset>\n  <legend>Адрес доставки</legend>\n  <label>Улица <input name="street" autocomplete="street-address"></label>\n</fieldset>')),
}
