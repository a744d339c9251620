"""The global event handler attributes of HTML: one page each, in Russian and English."""
from paragraphs import P


def ev(en, ru, related, example=None):
    entry = dict(en=P(*en), ru=P(*ru), related=related)
    if example:
        entry["example"] = example
    return entry


MOUSE = ["onclick", "ondblclick", "onmousedown", "onmouseup", "onmousemove", "onmouseover",
         "onmouseout", "onmouseenter", "onmouseleave", "oncontextmenu", "onauxclick", "onwheel"]
POINTER = ["onpointerdown", "onpointerup", "onpointermove", "onpointerover", "onpointerout",
           "onpointerenter", "onpointerleave", "onpointercancel", "ongotpointercapture",
           "onlostpointercapture"]
DRAG = ["ondragstart", "ondrag", "ondragenter", "ondragover", "ondragleave", "ondrop", "ondragend",
        "draggable"]
KEYS = ["onkeydown", "onkeyup", "onkeypress", "onbeforeinput", "oninput", "tabindex", "accesskey"]
ANIMATION = ["onanimationstart", "onanimationiteration", "onanimationend", "onanimationcancel"]
TRANSITION = ["ontransitionrun", "ontransitionstart", "ontransitionend", "ontransitioncancel"]
TOUCH = ["ontouchstart", "ontouchmove", "ontouchend", "ontouchcancel"]


def without(names, name):
    return [n for n in names if n != name]


EVENTS = {
    # --- Mouse -------------------------------------------------------------------------------
    "onclick": ev(
        ["Runs when the element is clicked: the main mouse button is pressed and released over it, "
         "a finger taps it, or it is activated from the keyboard (Enter on a link or a button, Space on a button).",
         "Because keyboard activation also fires it, <code>onclick</code> on a <code>&lt;button&gt;</code> or a link "
         "is accessible as it stands. On a plain <code>&lt;div&gt;</code> or <code>&lt;span&gt;</code> it is not: such "
         "an element cannot take focus and is not announced as a control, so prefer a real button.",
         "Returning <code>false</code> from the handler, or calling <code>event.preventDefault()</code>, cancels "
         "the default action, for example following a link."],
        ["Срабатывает при щелчке по элементу: основная кнопка мыши нажата и отпущена над ним, по нему коснулись "
         "пальцем или его задействовали с клавиатуры (Enter на ссылке или кнопке, пробел на кнопке).",
         "Раз клавиатура тоже вызывает это событие, обработчик <code>onclick</code> на <code>&lt;button&gt;</code> "
         "или ссылке доступен без доработки. На простом <code>&lt;div&gt;</code> или <code>&lt;span&gt;</code> — "
         "нет: такой элемент не получает фокус и не воспринимается как элемент управления, поэтому лучше взять "
         "настоящую кнопку.",
         "Если обработчик вернёт <code>false</code> или вызовет <code>event.preventDefault()</code>, действие по "
         "умолчанию (например, переход по ссылке) отменяется."],
        without(MOUSE, "onclick") + ["onpointerup", "onkeydown", "tabindex"],
        dict(en='<button type="button" onclick="this.textContent = \'Thank you!\'">Press me</button>',
             ru='<button type="button" onclick="this.textContent = \'Спасибо!\'">Нажмите</button>')),
    "ondblclick": ev(
        ["Runs when the element is double-clicked with the main mouse button.",
         "Two <code>click</code> events come first. There is no keyboard equivalent and touch screens rarely "
         "produce it, so do not hide an important action behind a double click."],
        ["Срабатывает при двойном щелчке основной кнопкой мыши по элементу.",
         "Перед ним приходят два события <code>click</code>. С клавиатуры его не вызвать, а сенсорные экраны "
         "порождают его редко, поэтому не прячьте за двойным щелчком важное действие."],
        without(MOUSE, "ondblclick"),
        '<p ondblclick="this.classList.toggle(\'marked\')">Double-click this paragraph.</p>'),
    "onauxclick": ev(
        ["Runs when a mouse button other than the main one is pressed and released over the element, "
         "typically the middle button (wheel click).",
         "Use it to react to a middle click, which browsers otherwise use to open a link in a new tab. "
         "<code>event.button</code> tells which button it was."],
        ["Срабатывает, когда над элементом нажата и отпущена не основная кнопка мыши, обычно средняя "
         "(нажатие колёсика).",
         "Нужен, чтобы отреагировать на щелчок средней кнопкой, которым браузер иначе открывает ссылку в новой "
         "вкладке. Какая это была кнопка, сообщает <code>event.button</code>."],
        ["onclick", "oncontextmenu", "onmousedown", "onmouseup"]),
    "oncontextmenu": ev(
        ["Runs when the context menu is about to open over the element: a right click, the menu key, or "
         "Shift+F10.",
         "Cancelling the event (<code>event.preventDefault()</code>) keeps the browser's own menu closed, "
         "for example to show a menu of the page instead. Do this sparingly: users expect the usual menu."],
        ["Срабатывает, когда над элементом должно открыться контекстное меню: щелчок правой кнопкой, клавиша "
         "меню или Shift+F10.",
         "Отмена события (<code>event.preventDefault()</code>) не даёт открыться меню браузера — например, чтобы "
         "показать меню самой страницы. Пользуйтесь этим осторожно: пользователь ждёт привычного меню."],
        ["onclick", "onauxclick", "onmousedown", "onpointerdown"],
        '<div oncontextmenu="event.preventDefault(); showMenu(event)">Right-click here</div>'),
    "onmousedown": ev(
        ["Runs when any mouse button is pressed over the element.",
         "It comes before <code>mouseup</code> and <code>click</code>; <code>event.button</code> is 0 for the main "
         "button, 1 for the middle and 2 for the secondary one. For code that should also work with a pen or a "
         "finger, <code>onpointerdown</code> is the better choice."],
        ["Срабатывает, когда над элементом нажата любая кнопка мыши.",
         "Приходит раньше <code>mouseup</code> и <code>click</code>; <code>event.button</code> равно 0 для основной "
         "кнопки, 1 для средней и 2 для дополнительной. Если код должен работать и с пером или пальцем, лучше "
         "взять <code>onpointerdown</code>."],
        without(MOUSE, "onmousedown") + ["onpointerdown"]),
    "onmouseup": ev(
        ["Runs when a mouse button is released over the element.",
         "If the button was pressed over the same element, a <code>click</code> (or <code>auxclick</code>) follows. "
         "The pointer-event counterpart is <code>onpointerup</code>."],
        ["Срабатывает, когда над элементом отпущена кнопка мыши.",
         "Если кнопка была нажата над тем же элементом, следом приходит <code>click</code> (или "
         "<code>auxclick</code>). Аналог среди событий указателя — <code>onpointerup</code>."],
        without(MOUSE, "onmouseup") + ["onpointerup"]),
    "onmousemove": ev(
        ["Runs repeatedly while the mouse pointer moves over the element.",
         "It fires very often; keep the handler short, or only record the position and draw in "
         "<code>requestAnimationFrame</code>. <code>event.clientX</code> and <code>event.clientY</code> give the "
         "position in the window."],
        ["Срабатывает многократно, пока указатель мыши движется над элементом.",
         "Событие приходит очень часто: обработчик должен быть коротким — или пусть он только запоминает "
         "положение, а рисует <code>requestAnimationFrame</code>. Положение в окне дают <code>event.clientX</code> и "
         "<code>event.clientY</code>."],
        without(MOUSE, "onmousemove") + ["onpointermove"],
        '<div onmousemove="this.textContent = event.offsetX + \', \' + event.offsetY">Move the mouse here</div>'),
    "onmouseover": ev(
        ["Runs when the mouse pointer comes onto the element or onto one of its descendants.",
         "Unlike <code>mouseenter</code>, this event bubbles and fires again each time the pointer crosses from one "
         "child to another. For simple hover effects CSS <code>:hover</code> is usually enough."],
        ["Срабатывает, когда указатель мыши попадает на элемент или на одного из его потомков.",
         "В отличие от <code>mouseenter</code>, это событие всплывает и повторяется всякий раз, когда указатель "
         "переходит с одного дочернего элемента на другой. Для простой подсветки обычно хватает CSS "
         "<code>:hover</code>."],
        ["onmouseout", "onmouseenter", "onmouseleave", "onmousemove", "onpointerover"]),
    "onmouseout": ev(
        ["Runs when the mouse pointer leaves the element or moves from it onto one of its descendants.",
         "It bubbles, like <code>mouseover</code>; <code>event.relatedTarget</code> is the element the pointer went "
         "to. Use <code>onmouseleave</code> if only leaving the whole element matters."],
        ["Срабатывает, когда указатель мыши уходит с элемента или переходит с него на одного из потомков.",
         "Как и <code>mouseover</code>, событие всплывает; <code>event.relatedTarget</code> — элемент, на который "
         "ушёл указатель. Если важно только покидание элемента целиком, берите <code>onmouseleave</code>."],
        ["onmouseover", "onmouseleave", "onmouseenter", "onpointerout"]),
    "onmouseenter": ev(
        ["Runs once when the mouse pointer enters the element's area.",
         "It does not bubble and is not repeated when the pointer moves among the element's children, which "
         "makes it simpler than <code>mouseover</code> for showing a hint or a menu."],
        ["Срабатывает один раз, когда указатель мыши входит в область элемента.",
         "Не всплывает и не повторяется при движении указателя между дочерними элементами, поэтому для показа "
         "подсказки или меню он проще, чем <code>mouseover</code>."],
        ["onmouseleave", "onmouseover", "onpointerenter"],
        '<li onmouseenter="this.classList.add(\'open\')" onmouseleave="this.classList.remove(\'open\')">Menu</li>'),
    "onmouseleave": ev(
        ["Runs once when the mouse pointer leaves the element's area, children included.",
         "It is the counterpart of <code>mouseenter</code> and does not bubble either."],
        ["Срабатывает один раз, когда указатель мыши покидает область элемента вместе с его потомками.",
         "Парное к <code>mouseenter</code> событие; тоже не всплывает."],
        ["onmouseenter", "onmouseout", "onpointerleave"]),
    "onwheel": ev(
        ["Runs when a mouse wheel or a touchpad is turned or swiped over the element.",
         "<code>event.deltaX</code>, <code>deltaY</code> and <code>deltaZ</code> give the amount. The event comes "
         "before the page scrolls; cancelling it stops the scrolling, so do that only when the element uses the "
         "wheel itself (a map, a zoom). Use <code>onscroll</code> to learn that a box has actually scrolled."],
        ["Срабатывает, когда над элементом прокручивают колёсико мыши или проводят по сенсорной панели.",
         "Величину дают <code>event.deltaX</code>, <code>deltaY</code> и <code>deltaZ</code>. Событие приходит до "
         "прокрутки страницы; его отмена прокрутку останавливает, так что отменяйте его, только если элемент сам "
         "использует колёсико (карта, масштаб). Чтобы узнать, что блок действительно прокрутился, служит "
         "<code>onscroll</code>."],
        ["onscroll", "onscrollend", "onmousemove"]),
    # --- Pointer -----------------------------------------------------------------------------
    "onpointerdown": ev(
        ["Runs when a pointer becomes active over the element: a mouse button is pressed, a pen touches the "
         "surface, or a finger touches the screen.",
         "Pointer events describe the mouse, the pen and touch with one set of events. <code>event.pointerType</code> "
         "is <code>mouse</code>, <code>pen</code> or <code>touch</code>, and <code>event.pointerId</code> tells "
         "fingers apart. After it the browser also sends the older mouse events."],
        ["Срабатывает, когда над элементом указатель становится активным: нажата кнопка мыши, перо коснулось "
         "поверхности или палец — экрана.",
         "События указателя описывают мышь, перо и касание одним набором событий. <code>event.pointerType</code> "
         "равно <code>mouse</code>, <code>pen</code> или <code>touch</code>, а <code>event.pointerId</code> "
         "различает пальцы. Вслед за ним браузер посылает и старые события мыши."],
        without(POINTER, "onpointerdown") + ["onmousedown", "ontouchstart"],
        '<canvas width="300" height="150" onpointerdown="this.setPointerCapture(event.pointerId)"></canvas>'),
    "onpointerup": ev(
        ["Runs when a pointer stops being active over the element: the mouse button is released, the pen or the "
         "finger is lifted.",
         "If the pointer was captured with <code>setPointerCapture()</code>, the event comes to the capturing "
         "element wherever the pointer is."],
        ["Срабатывает, когда указатель над элементом перестаёт быть активным: отпущена кнопка мыши, поднято перо "
         "или палец.",
         "Если указатель захвачен методом <code>setPointerCapture()</code>, событие приходит захватившему элементу, "
         "где бы ни находился указатель."],
        without(POINTER, "onpointerup") + ["onmouseup", "ontouchend"]),
    "onpointermove": ev(
        ["Runs when a pointer changes its position, pressure or tilt over the element.",
         "It is the pointer-event form of <code>mousemove</code> and also fires for pens and fingers. For drawing "
         "and dragging, capture the pointer on <code>pointerdown</code> so that moves outside the element are still "
         "received. A touch that the browser takes for scrolling ends with <code>pointercancel</code>; the CSS "
         "property <code>touch-action</code> prevents that."],
        ["Срабатывает, когда указатель над элементом меняет положение, силу нажатия или наклон.",
         "Это вариант <code>mousemove</code> для событий указателя; приходит и от пера, и от пальца. Для рисования "
         "и перетаскивания захватывайте указатель в <code>pointerdown</code> — тогда движения за пределами "
         "элемента тоже будут получены. Касание, которое браузер принял за прокрутку, заканчивается "
         "<code>pointercancel</code>; CSS-свойство <code>touch-action</code> это предотвращает."],
        without(POINTER, "onpointermove") + ["onmousemove", "ontouchmove"]),
    "onpointerover": ev(
        ["Runs when a pointer moves onto the element or one of its descendants.",
         "It bubbles, like <code>mouseover</code>; <code>onpointerenter</code> is the non-bubbling form."],
        ["Срабатывает, когда указатель попадает на элемент или на одного из его потомков.",
         "Всплывает, как и <code>mouseover</code>; невсплывающий вариант — <code>onpointerenter</code>."],
        ["onpointerout", "onpointerenter", "onpointerleave", "onmouseover"]),
    "onpointerout": ev(
        ["Runs when a pointer leaves the element or moves onto one of its descendants; also after "
         "<code>pointerup</code> of a pen or a finger, which then no longer hovers.",
         "It bubbles; <code>onpointerleave</code> is the non-bubbling form."],
        ["Срабатывает, когда указатель уходит с элемента или переходит на его потомка; а также после "
         "<code>pointerup</code> пера или пальца, которые после этого уже не находятся над элементом.",
         "Всплывает; невсплывающий вариант — <code>onpointerleave</code>."],
        ["onpointerover", "onpointerleave", "onpointerenter", "onmouseout"]),
    "onpointerenter": ev(
        ["Runs once when a pointer enters the element's area (or a pen comes into hover range over it).",
         "It does not bubble, like <code>mouseenter</code>."],
        ["Срабатывает один раз, когда указатель входит в область элемента (или перо оказывается над ним в "
         "пределах досягаемости).",
         "Не всплывает, как и <code>mouseenter</code>."],
        ["onpointerleave", "onpointerover", "onmouseenter"]),
    "onpointerleave": ev(
        ["Runs once when a pointer leaves the element's area, children included.",
         "It is the counterpart of <code>pointerenter</code> and does not bubble."],
        ["Срабатывает один раз, когда указатель покидает область элемента вместе с потомками.",
         "Парное к <code>pointerenter</code> событие; не всплывает."],
        ["onpointerenter", "onpointerout", "onmouseleave"]),
    "onpointercancel": ev(
        ["Runs when the browser decides that a pointer will send no more events, for example because a touch "
         "has turned into scrolling or zooming, or the device was disconnected.",
         "Treat it like <code>pointerup</code> that must undo the unfinished action (drop a half-done drag)."],
        ["Срабатывает, когда браузер решает, что от указателя больше не будет событий — например, касание "
         "превратилось в прокрутку или масштабирование или устройство отключено.",
         "Обрабатывайте его как <code>pointerup</code>, который должен отменить незавершённое действие (например, "
         "бросить начатое перетаскивание)."],
        ["onpointerdown", "onpointerup", "onlostpointercapture", "ontouchcancel"]),
    "ongotpointercapture": ev(
        ["Runs when the element has captured a pointer with <code>setPointerCapture()</code>.",
         "From then on all events of that pointer are sent to this element until it is released."],
        ["Срабатывает, когда элемент захватил указатель методом <code>setPointerCapture()</code>.",
         "С этого момента все события этого указателя приходят этому элементу, пока захват не будет снят."],
        ["onlostpointercapture", "onpointerdown", "onpointerup"]),
    "onlostpointercapture": ev(
        ["Runs when the element loses a pointer it had captured: after <code>pointerup</code> or "
         "<code>pointercancel</code>, or after <code>releasePointerCapture()</code>.",
         "A good place to finish a drag, whatever ended it."],
        ["Срабатывает, когда элемент теряет захваченный указатель: после <code>pointerup</code> или "
         "<code>pointercancel</code> либо после <code>releasePointerCapture()</code>.",
         "Удобное место, чтобы завершить перетаскивание, чем бы оно ни закончилось."],
        ["ongotpointercapture", "onpointerup", "onpointercancel"]),
    # --- Touch -------------------------------------------------------------------------------
    "ontouchstart": ev(
        ["Runs when a finger touches the screen over the element (only on devices with a touch screen).",
         "<code>event.touches</code> lists all current touches, <code>event.changedTouches</code> the new ones. "
         "Pointer events cover touch as well and are usually simpler; touch events remain for gestures with "
         "several fingers and for older code."],
        ["Срабатывает, когда палец касается экрана над элементом (только на устройствах с сенсорным экраном).",
         "<code>event.touches</code> перечисляет все текущие касания, <code>event.changedTouches</code> — новые. "
         "События указателя тоже охватывают касания и обычно проще; события касания остаются для жестов "
         "несколькими пальцами и для старого кода."],
        without(TOUCH, "ontouchstart") + ["onpointerdown"]),
    "ontouchmove": ev(
        ["Runs when a finger that touches the element moves over the screen.",
         "Calling <code>event.preventDefault()</code> stops the page from scrolling, but only in a handler "
         "registered as not passive; the CSS property <code>touch-action</code> is the cleaner way."],
        ["Срабатывает, когда палец, коснувшийся элемента, движется по экрану.",
         "Вызов <code>event.preventDefault()</code> останавливает прокрутку страницы, но только в обработчике, "
         "зарегистрированном как непассивный; CSS-свойство <code>touch-action</code> — более чистый способ."],
        without(TOUCH, "ontouchmove") + ["onpointermove"]),
    "ontouchend": ev(
        ["Runs when a finger that touched the element is lifted from the screen.",
         "Unless the touch was cancelled, the browser then also sends mouse events and a <code>click</code>."],
        ["Срабатывает, когда палец, коснувшийся элемента, отрывается от экрана.",
         "Если касание не отменено, браузер затем посылает также события мыши и <code>click</code>."],
        without(TOUCH, "ontouchend") + ["onpointerup", "onclick"]),
    "ontouchcancel": ev(
        ["Runs when a touch is interrupted, for example by a system dialog or because there are too many touches.",
         "Undo whatever the touch had started."],
        ["Срабатывает, когда касание прервано — например, системным окном или из-за слишком большого числа "
         "касаний.",
         "Отмените то, что касание успело начать."],
        without(TOUCH, "ontouchcancel") + ["onpointercancel"]),
    # --- Keyboard and text input -------------------------------------------------------------
    "onkeydown": ev(
        ["Runs when a key is pressed while the element (or one of its descendants) has the focus; it repeats "
         "while the key is held.",
         "<code>event.key</code> gives the character or the key's name (<code>\"a\"</code>, <code>\"Enter\"</code>, "
         "<code>\"ArrowUp\"</code>), <code>event.code</code> the physical key, and <code>ctrlKey</code>, "
         "<code>shiftKey</code>, <code>altKey</code>, <code>metaKey</code> the modifiers. Cancelling the event "
         "stops the key's default action, such as typing the character.",
         "An element gets keyboard events only if it can take the focus: form controls, links, or any element "
         "with <code>tabindex</code>."],
        ["Срабатывает при нажатии клавиши, когда фокус находится на элементе (или одном из его потомков); "
         "повторяется, пока клавиша удерживается.",
         "<code>event.key</code> даёт символ или имя клавиши (<code>\"a\"</code>, <code>\"Enter\"</code>, "
         "<code>\"ArrowUp\"</code>), <code>event.code</code> — физическую клавишу, а <code>ctrlKey</code>, "
         "<code>shiftKey</code>, <code>altKey</code>, <code>metaKey</code> — модификаторы. Отмена события "
         "отменяет действие клавиши по умолчанию, например ввод символа.",
         "События клавиатуры получает только элемент, способный принять фокус: элементы форм, ссылки или любой "
         "элемент с атрибутом <code>tabindex</code>."],
        without(KEYS, "onkeydown") + ["onfocus"],
        '<input type="search" onkeydown="if (event.key === \'Escape\') this.value = \'\'">'),
    "onkeyup": ev(
        ["Runs when a key is released while the element or one of its descendants has the focus.",
         "It fires once per press. To follow changes of a field's text use <code>oninput</code> instead: it also "
         "sees pasting, dictation and input methods, which produce no key events."],
        ["Срабатывает, когда отпущена клавиша, а фокус находится на элементе или одном из его потомков.",
         "Приходит один раз за нажатие. Чтобы следить за изменением текста поля, берите <code>oninput</code>: оно "
         "замечает и вставку, и диктовку, и методы ввода, которые событий клавиш не порождают."],
        without(KEYS, "onkeyup")),
    "onkeypress": ev(
        ["Obsolete. Ran when a key that produces a character was pressed.",
         "Browsers still support it for old pages, but it misses keys without a character and behaves "
         "differently from one browser to another. Use <code>onkeydown</code> for keys and "
         "<code>onbeforeinput</code> or <code>oninput</code> for text."],
        ["Устарел. Срабатывал при нажатии клавиши, вводящей символ.",
         "Браузеры по-прежнему поддерживают его ради старых страниц, но он пропускает клавиши без символа и "
         "ведёт себя по-разному в разных браузерах. Для клавиш берите <code>onkeydown</code>, для текста — "
         "<code>onbeforeinput</code> или <code>oninput</code>."],
        ["onkeydown", "onkeyup", "onbeforeinput", "oninput"]),
    "onbeforeinput": ev(
        ["Runs just before the content of an editable field or element is changed by the user.",
         "<code>event.inputType</code> says what will happen (<code>insertText</code>, <code>deleteContentBackward</code>, "
         "<code>insertFromPaste</code>…) and <code>event.data</code> holds the text to be inserted. Most kinds of "
         "input can be cancelled here, which makes it the place to filter input before it appears."],
        ["Срабатывает непосредственно перед тем, как пользователь изменит содержимое поля ввода или "
         "редактируемого элемента.",
         "<code>event.inputType</code> сообщает, что произойдёт (<code>insertText</code>, "
         "<code>deleteContentBackward</code>, <code>insertFromPaste</code>…), а <code>event.data</code> содержит "
         "вставляемый текст. Большинство видов ввода здесь можно отменить, поэтому это место для фильтрации "
         "ввода до того, как он появится."],
        ["oninput", "onkeydown", "onpaste", "contenteditable"],
        '<input inputmode="numeric" onbeforeinput="if (event.data && /\\D/.test(event.data)) event.preventDefault()">'),
    "oninput": ev(
        ["Runs each time the value of an <code>&lt;input&gt;</code>, <code>&lt;select&gt;</code> or "
         "<code>&lt;textarea&gt;</code>, or the content of an element with <code>contenteditable</code>, is changed "
         "by the user.",
         "It fires at once, on every keystroke, paste or drag of a slider, while <code>onchange</code> waits until "
         "the change is committed. Changes made by a script do not fire it."],
        ["Срабатывает всякий раз, когда пользователь меняет значение <code>&lt;input&gt;</code>, "
         "<code>&lt;select&gt;</code> или <code>&lt;textarea&gt;</code> либо содержимое элемента с атрибутом "
         "<code>contenteditable</code>.",
         "Приходит сразу — на каждое нажатие, вставку, сдвиг ползунка, — тогда как <code>onchange</code> ждёт, пока "
         "изменение будет завершено. Изменения, сделанные сценарием, его не вызывают."],
        ["onchange", "onbeforeinput", "oninvalid", "onkeyup", "contenteditable"],
        dict(en='<input type="range" min="0" max="100" oninput="shown.value = this.value"> <output id="shown">50</output>',
             ru='<input type="range" min="0" max="100" oninput="shown.value = this.value"> <output id="shown">50</output>')),
    # --- Focus -------------------------------------------------------------------------------
    "onfocus": ev(
        ["Runs when the element receives the focus: by a click, by the Tab key, or from a script with "
         "<code>focus()</code>.",
         "The event does not bubble; to watch the focus inside a whole form, listen for <code>focusin</code> with "
         "<code>addEventListener</code>, or use the CSS selector <code>:focus-within</code> for looks."],
        ["Срабатывает, когда элемент получает фокус: щелчком, клавишей Tab или из сценария методом "
         "<code>focus()</code>.",
         "Событие не всплывает; чтобы следить за фокусом внутри всей формы, слушайте <code>focusin</code> через "
         "<code>addEventListener</code>, а для оформления используйте CSS-селектор <code>:focus-within</code>."],
        ["onblur", "onkeydown", "tabindex", "autofocus"],
        '<input name="login" onfocus="this.select()" value="guest">'),
    "onblur": ev(
        ["Runs when the element loses the focus.",
         "A common use is checking a field once the user has left it. The event does not bubble; "
         "<code>focusout</code> is the bubbling form."],
        ["Срабатывает, когда элемент теряет фокус.",
         "Часто его используют, чтобы проверить поле, когда пользователь из него ушёл. Событие не всплывает; "
         "всплывающий вариант — <code>focusout</code>."],
        ["onfocus", "onchange", "tabindex"],
        '<input type="email" name="mail" onblur="this.reportValidity()">'),
    # --- Forms -------------------------------------------------------------------------------
    "onchange": ev(
        ["Runs when the user commits a change of a form control's value.",
         "For check boxes, radio buttons, lists and file fields that happens at once; for text fields only when "
         "the field loses the focus (or Enter is pressed) after its text changed. For every keystroke use "
         "<code>oninput</code>. Changes made by a script do not fire it."],
        ["Срабатывает, когда пользователь завершил изменение значения элемента формы.",
         "Для флажков, переключателей, списков и полей выбора файла это происходит сразу; для текстовых полей — "
         "только когда поле теряет фокус (или нажат Enter) после изменения текста. Для каждого нажатия есть "
         "<code>oninput</code>. Изменения, сделанные сценарием, его не вызывают."],
        ["oninput", "onblur", "onsubmit", "oninvalid"],
        dict(en='<select name="size" onchange="this.form.requestSubmit()">\n  <option>Small</option>\n  <option>Large</option>\n</select>',
             ru='<select name="size" onchange="this.form.requestSubmit()">\n  <option>Маленький</option>\n  <option>Большой</option>\n</select>')),
    "oninvalid": ev(
        ["Runs on a form control that fails its constraints (<code>required</code>, <code>pattern</code>, "
         "<code>min</code>, <code>type=\"email\"</code>…) when the form is about to be submitted or its validity "
         "is checked.",
         "Use it with <code>setCustomValidity()</code> to give the message in your own words; cancelling it hides "
         "the browser's bubble."],
        ["Срабатывает на элементе формы, не выполнившем ограничения (<code>required</code>, <code>pattern</code>, "
         "<code>min</code>, <code>type=\"email\"</code>…), когда форма вот-вот будет отправлена или её "
         "правильность проверяется.",
         "Вместе с <code>setCustomValidity()</code> позволяет написать сообщение своими словами; отмена события "
         "скрывает всплывающую подсказку браузера."],
        ["onsubmit", "oninput", "onchange"],
        dict(en='<input name="code" required pattern="[0-9]{4}"\n  oninvalid="this.setCustomValidity(\'Four digits, please\')"\n  oninput="this.setCustomValidity(\'\')">',
             ru='<input name="code" required pattern="[0-9]{4}"\n  oninvalid="this.setCustomValidity(\'Введите четыре цифры\')"\n  oninput="this.setCustomValidity(\'\')">')),
    "onselect": ev(
        ["Runs when text is selected in an <code>&lt;input&gt;</code> or a <code>&lt;textarea&gt;</code>.",
         "<code>selectionStart</code> and <code>selectionEnd</code> of the field give the selected range. For "
         "selections in ordinary page text see <code>onselectionchange</code>."],
        ["Срабатывает, когда в <code>&lt;input&gt;</code> или <code>&lt;textarea&gt;</code> выделяют текст.",
         "Границы выделения дают свойства поля <code>selectionStart</code> и <code>selectionEnd</code>. Для "
         "выделения в обычном тексте страницы есть <code>onselectionchange</code>."],
        ["onselectionchange", "onselectstart", "oninput"]),
    "onsubmit": ev(
        ["Runs on a <code>&lt;form&gt;</code> when it is about to be submitted by a submit button, by Enter in a "
         "field, or by <code>requestSubmit()</code>.",
         "It comes after the browser's validation has passed. Cancelling it (<code>event.preventDefault()</code>) "
         "keeps the page, for example to send the data with <code>fetch()</code>. Calling <code>form.submit()</code> "
         "from a script does not fire it."],
        ["Срабатывает на <code>&lt;form&gt;</code>, когда форма вот-вот будет отправлена кнопкой отправки, клавишей "
         "Enter в поле или методом <code>requestSubmit()</code>.",
         "Приходит после успешной проверки полей браузером. Отмена (<code>event.preventDefault()</code>) оставляет "
         "страницу на месте — например, чтобы отправить данные через <code>fetch()</code>. Вызов "
         "<code>form.submit()</code> из сценария это событие не вызывает."],
        ["onreset", "oninvalid", "onchange"],
        dict(en='<form action="/search" onsubmit="return this.q.value.trim() !== \'\'">\n  <input name="q">\n  <button>Search</button>\n</form>',
             ru='<form action="/search" onsubmit="return this.q.value.trim() !== \'\'">\n  <input name="q">\n  <button>Найти</button>\n</form>')),
    "onreset": ev(
        ["Runs on a <code>&lt;form&gt;</code> when it is reset by a reset button or by <code>reset()</code>.",
         "Cancelling the event keeps the values as they are."],
        ["Срабатывает на <code>&lt;form&gt;</code>, когда форму сбрасывают кнопкой сброса или методом "
         "<code>reset()</code>.",
         "Отмена события оставляет значения как есть."],
        ["onsubmit", "onchange"],
        dict(en='<form onreset="return confirm(\'Clear the form?\')">…</form>',
             ru='<form onreset="return confirm(\'Очистить форму?\')">…</form>')),
    # --- Clipboard ---------------------------------------------------------------------------
    "oncopy": ev(
        ["Runs when the user copies a selection inside the element (Ctrl+C or the menu).",
         "The handler can change what goes to the clipboard with <code>event.clipboardData.setData()</code> and "
         "<code>event.preventDefault()</code>."],
        ["Срабатывает, когда пользователь копирует выделенное внутри элемента (Ctrl+C или через меню).",
         "Обработчик может изменить то, что попадёт в буфер обмена, с помощью "
         "<code>event.clipboardData.setData()</code> и <code>event.preventDefault()</code>."],
        ["oncut", "onpaste", "onselect"]),
    "oncut": ev(
        ["Runs when the user cuts a selection inside an editable element or field (Ctrl+X or the menu).",
         "Like <code>oncopy</code>, the handler can replace the clipboard's content; cancelling also keeps the text "
         "in place."],
        ["Срабатывает, когда пользователь вырезает выделенное в редактируемом элементе или поле (Ctrl+X или "
         "через меню).",
         "Как и в <code>oncopy</code>, обработчик может подменить содержимое буфера; отмена к тому же оставляет "
         "текст на месте."],
        ["oncopy", "onpaste", "contenteditable"]),
    "onpaste": ev(
        ["Runs when the user pastes into the element (Ctrl+V or the menu).",
         "<code>event.clipboardData.getData(\"text/plain\")</code> reads the pasted text; after "
         "<code>event.preventDefault()</code> the handler may insert a cleaned version itself."],
        ["Срабатывает, когда пользователь вставляет что-то в элемент (Ctrl+V или через меню).",
         "<code>event.clipboardData.getData(\"text/plain\")</code> читает вставляемый текст; после "
         "<code>event.preventDefault()</code> обработчик может сам вставить очищенный вариант."],
        ["oncopy", "oncut", "onbeforeinput", "oninput", "contenteditable"]),
    # --- Drag and drop -----------------------------------------------------------------------
    "ondragstart": ev(
        ["Runs on the element the user starts dragging.",
         "Text selections, links and images can be dragged by default; other elements need "
         "<code>draggable=\"true\"</code>. The handler puts data into <code>event.dataTransfer</code> "
         "(<code>setData()</code>) and may set <code>effectAllowed</code> and a drag picture."],
        ["Срабатывает на элементе, который пользователь начинает перетаскивать.",
         "По умолчанию перетаскиваются выделенный текст, ссылки и изображения; другим элементам нужен атрибут "
         "<code>draggable=\"true\"</code>. Обработчик кладёт данные в <code>event.dataTransfer</code> "
         "(<code>setData()</code>) и может задать <code>effectAllowed</code> и картинку перетаскивания."],
        without(DRAG, "ondragstart"),
        '<li draggable="true" ondragstart="event.dataTransfer.setData(\'text/plain\', this.id)" id="item1">Item</li>'),
    "ondrag": ev(
        ["Runs repeatedly on the dragged element while the drag goes on (several times a second).",
         "It is rarely needed; the target's <code>dragover</code> is usually the more useful event."],
        ["Срабатывает многократно (несколько раз в секунду) на перетаскиваемом элементе, пока идёт "
         "перетаскивание.",
         "Нужен редко; обычно полезнее событие <code>dragover</code> на цели."],
        without(DRAG, "ondrag")),
    "ondragenter": ev(
        ["Runs on an element when a dragged item enters it.",
         "Use it to highlight a drop target. To accept the drop, the element must also cancel "
         "<code>dragover</code>."],
        ["Срабатывает на элементе, когда в него входит перетаскиваемый объект.",
         "Используйте его, чтобы подсветить место сброса. Чтобы сброс был принят, элемент должен также "
         "отменять <code>dragover</code>."],
        without(DRAG, "ondragenter")),
    "ondragover": ev(
        ["Runs repeatedly on an element while a dragged item is over it.",
         "By default elements refuse drops; calling <code>event.preventDefault()</code> here marks the element as "
         "a drop target, and only then does <code>drop</code> fire. <code>event.dataTransfer.dropEffect</code> "
         "chooses the cursor (copy, move, link)."],
        ["Срабатывает многократно на элементе, пока над ним находится перетаскиваемый объект.",
         "По умолчанию элементы сброс не принимают; вызов <code>event.preventDefault()</code> здесь делает элемент "
         "целью сброса, и только тогда придёт <code>drop</code>. <code>event.dataTransfer.dropEffect</code> выбирает "
         "вид курсора (копирование, перемещение, ссылка)."],
        without(DRAG, "ondragover"),
        '<div ondragover="event.preventDefault()" ondrop="event.preventDefault(); this.append(event.dataTransfer.getData(\'text/plain\'))">Drop here</div>'),
    "ondragleave": ev(
        ["Runs on an element when a dragged item leaves it.",
         "It also fires when the item moves onto a child element; remove the highlight with care."],
        ["Срабатывает на элементе, когда перетаскиваемый объект его покидает.",
         "Приходит и тогда, когда объект переходит на дочерний элемент, — снимайте подсветку аккуратно."],
        without(DRAG, "ondragleave")),
    "ondrop": ev(
        ["Runs on the drop target when the user releases a dragged item over it.",
         "It fires only if the element cancelled <code>dragover</code>. Read the data with "
         "<code>event.dataTransfer.getData()</code> or, for files dragged from the desktop, "
         "<code>event.dataTransfer.files</code>, and cancel the event so that the browser does not open the file "
         "itself."],
        ["Срабатывает на цели сброса, когда пользователь отпускает над ней перетаскиваемый объект.",
         "Приходит, только если элемент отменял <code>dragover</code>. Данные читаются методом "
         "<code>event.dataTransfer.getData()</code>, а файлы, перетащенные с рабочего стола, — из "
         "<code>event.dataTransfer.files</code>; отмените событие, чтобы браузер не открыл файл сам."],
        without(DRAG, "ondrop")),
    "ondragend": ev(
        ["Runs on the dragged element when the drag ends, whether dropped or cancelled (Esc).",
         "<code>event.dataTransfer.dropEffect</code> is <code>none</code> if the drop did not happen."],
        ["Срабатывает на перетаскиваемом элементе, когда перетаскивание закончено — сбросом или отменой (Esc).",
         "Если сброса не было, <code>event.dataTransfer.dropEffect</code> равно <code>none</code>."],
        without(DRAG, "ondragend")),
    # --- Loading and errors ------------------------------------------------------------------
    "onload": ev(
        ["Runs when a resource has finished loading: on <code>&lt;body&gt;</code> when the page with all its "
         "images, styles and frames is loaded, and on <code>&lt;img&gt;</code>, <code>&lt;iframe&gt;</code>, "
         "<code>&lt;script&gt;</code>, <code>&lt;link&gt;</code>, <code>&lt;style&gt;</code>, "
         "<code>&lt;object&gt;</code> and <code>&lt;track&gt;</code> when their own resource is.",
         "To start a script as soon as the document is parsed, not waiting for images, a "
         "<code>DOMContentLoaded</code> listener or a script with <code>defer</code> is faster."],
        ["Срабатывает, когда ресурс загружен: на <code>&lt;body&gt;</code> — когда загружена страница со всеми "
         "изображениями, стилями и фреймами, а на <code>&lt;img&gt;</code>, <code>&lt;iframe&gt;</code>, "
         "<code>&lt;script&gt;</code>, <code>&lt;link&gt;</code>, <code>&lt;style&gt;</code>, "
         "<code>&lt;object&gt;</code> и <code>&lt;track&gt;</code> — когда загружен их собственный ресурс.",
         "Чтобы запустить сценарий сразу после разбора документа, не дожидаясь изображений, быстрее слушать "
         "<code>DOMContentLoaded</code> или подключить сценарий с атрибутом <code>defer</code>."],
        ["onerror", "onabort", "onresize"],
        '<body onload="document.getElementById(\'wait\').hidden = true">'),
    "onerror": ev(
        ["Runs when a resource fails to load or cannot be used: an image that is missing or damaged, a script "
         "or a style sheet that cannot be fetched, a media file that cannot be played.",
         "On <code>&lt;body&gt;</code> it also receives uncaught script errors of the page, with the message, the "
         "file and the line as arguments. A typical use is a spare picture for a broken image."],
        ["Срабатывает, когда ресурс не удалось загрузить или использовать: изображение отсутствует или "
         "повреждено, сценарий или таблицу стилей не удалось получить, медиафайл не воспроизводится.",
         "На <code>&lt;body&gt;</code> он получает и неперехваченные ошибки сценариев страницы — с сообщением, "
         "файлом и строкой в качестве аргументов. Типичное применение — запасная картинка вместо битой."],
        ["onload", "onabort"],
        '<img src="photo.jpg" alt="Photo" onerror="this.onerror = null; this.src = \'missing.png\'">'),
    "onabort": ev(
        ["Runs when the loading of a resource (mostly an audio or video file) is stopped before it is complete, "
         "without an error, for example because the source was changed.",
         "It is not an error report; failures come as <code>onerror</code>."],
        ["Срабатывает, когда загрузка ресурса (чаще всего аудио или видео) прервана до завершения без ошибки — "
         "например, потому что источник сменили.",
         "Это не сообщение об ошибке; сбои приходят событием <code>onerror</code>."],
        ["onerror", "onload"]),
    # --- View --------------------------------------------------------------------------------
    "onresize": ev(
        ["Runs when the window (the browser's viewport) changes its size; set it on "
         "<code>&lt;body&gt;</code>.",
         "It fires often during a drag of the window's edge. To follow the size of a single element use a "
         "<code>ResizeObserver</code>, and for layout use CSS media and container queries where possible."],
        ["Срабатывает, когда меняется размер окна (области просмотра браузера); задаётся на "
         "<code>&lt;body&gt;</code>.",
         "Во время перетаскивания края окна приходит часто. Чтобы следить за размером отдельного элемента, "
         "используйте <code>ResizeObserver</code>, а раскладку по возможности стройте CSS-запросами к среде и к "
         "контейнеру."],
        ["onscroll", "onload"]),
    "onscroll": ev(
        ["Runs when the element's content (or, on <code>&lt;body&gt;</code>, the page) has been scrolled.",
         "It fires many times during one scroll; keep the handler light. For \"is this element visible yet\" "
         "questions an <code>IntersectionObserver</code> is cheaper."],
        ["Срабатывает, когда содержимое элемента (или, на <code>&lt;body&gt;</code>, страница) прокручено.",
         "За одну прокрутку приходит много раз, так что обработчик должен быть лёгким. Для вопросов вида «виден "
         "ли уже элемент» дешевле <code>IntersectionObserver</code>."],
        ["onscrollend", "onwheel", "onresize"]),
    "onscrollend": ev(
        ["Runs once when scrolling of the element or the page has finished, including a smooth scroll and the "
         "finger being lifted.",
         "A newer event; where it is missing, a timer restarted in <code>onscroll</code> gives the same result."],
        ["Срабатывает один раз, когда прокрутка элемента или страницы закончилась, включая плавную прокрутку "
         "и отрыв пальца.",
         "Событие новое; там, где его нет, тот же результат даёт таймер, перезапускаемый в <code>onscroll</code>."],
        ["onscroll", "onwheel"]),
    # --- Selection ---------------------------------------------------------------------------
    "onselectstart": ev(
        ["Runs when the user starts selecting text in the element.",
         "Cancelling it prevents the selection; the CSS property <code>user-select: none</code> does the same "
         "without a script."],
        ["Срабатывает, когда пользователь начинает выделять текст в элементе.",
         "Отмена события не даёт выделить текст; то же без сценария делает CSS-свойство "
         "<code>user-select: none</code>."],
        ["onselectionchange", "onselect"]),
    "onselectionchange": ev(
        ["Runs when the text selection changes: on the document for the page's selection, and on an "
         "<code>&lt;input&gt;</code> or <code>&lt;textarea&gt;</code> for the selection or caret inside it.",
         "<code>document.getSelection()</code> returns the current selection."],
        ["Срабатывает, когда меняется выделение текста: на документе — для выделения на странице, а на "
         "<code>&lt;input&gt;</code> или <code>&lt;textarea&gt;</code> — для выделения или позиции курсора в нём.",
         "Текущее выделение возвращает <code>document.getSelection()</code>."],
        ["onselectstart", "onselect"]),
    # --- Popovers, disclosure and hidden content ---------------------------------------------
    "ontoggle": ev(
        ["Runs after a <code>&lt;details&gt;</code> element opens or closes, and after an element with the "
         "<code>popover</code> attribute is shown or hidden.",
         "For a popover, <code>event.newState</code> is <code>open</code> or <code>closed</code>. The event comes "
         "shortly after the change, and several quick changes give a single event."],
        ["Срабатывает после того, как элемент <code>&lt;details&gt;</code> раскрыт или свёрнут, а также после "
         "показа или скрытия элемента с атрибутом <code>popover</code>.",
         "Для всплывающего элемента <code>event.newState</code> равно <code>open</code> или <code>closed</code>. "
         "Событие приходит вскоре после изменения, и несколько быстрых изменений дают одно событие."],
        ["onbeforetoggle", "popover", "hidden"],
        dict(en='<details ontoggle="console.log(this.open ? \'opened\' : \'closed\')">\n  <summary>More</summary>\n  <p>Details.</p>\n</details>',
             ru='<details ontoggle="console.log(this.open ? \'открыто\' : \'закрыто\')">\n  <summary>Подробнее</summary>\n  <p>Подробности.</p>\n</details>')),
    "onbeforetoggle": ev(
        ["Runs on an element with the <code>popover</code> attribute just before it is shown or hidden "
         "(and, in newer browsers, on <code>&lt;details&gt;</code> before it opens or closes).",
         "<code>event.oldState</code> and <code>event.newState</code> are <code>open</code> or <code>closed</code>. "
         "When showing, the event can be cancelled to keep the popover closed."],
        ["Срабатывает на элементе с атрибутом <code>popover</code> непосредственно перед его показом или "
         "скрытием (а в новых браузерах — и на <code>&lt;details&gt;</code> перед раскрытием или сворачиванием).",
         "<code>event.oldState</code> и <code>event.newState</code> равны <code>open</code> или <code>closed</code>. "
         "При показе событие можно отменить, и всплывающий элемент останется закрытым."],
        ["ontoggle", "popover"]),
    "onbeforematch": ev(
        ["Runs on an element with <code>hidden=\"until-found\"</code> just before the browser reveals it because "
         "find in page or a link to a text fragment matched text inside it.",
         "The browser removes the <code>hidden</code> attribute itself; the handler can update the page around it, "
         "for example mark an accordion section as open. Not every browser supports it yet."],
        ["Срабатывает на элементе с <code>hidden=\"until-found\"</code> непосредственно перед тем, как браузер "
         "покажет его, потому что поиск по странице или ссылка на фрагмент текста нашли текст внутри него.",
         "Атрибут <code>hidden</code> браузер снимает сам; обработчик может обновить окружение — например, "
         "отметить раздел-гармошку как раскрытый. Поддерживается ещё не всеми браузерами."],
        ["hidden", "ontoggle"]),
    # --- CSS animations and transitions ------------------------------------------------------
    "onanimationstart": ev(
        ["Runs when a CSS animation starts on the element (after its <code>animation-delay</code>).",
         "<code>event.animationName</code> names the <code>@keyframes</code> rule."],
        ["Срабатывает, когда на элементе начинается CSS-анимация (после задержки <code>animation-delay</code>).",
         "<code>event.animationName</code> называет правило <code>@keyframes</code>."],
        without(ANIMATION, "onanimationstart") + ["ontransitionstart"]),
    "onanimationiteration": ev(
        ["Runs when a repeating CSS animation ends one cycle and starts the next.",
         "It does not fire after the last cycle; <code>animationend</code> does."],
        ["Срабатывает, когда повторяющаяся CSS-анимация заканчивает один цикл и начинает следующий.",
         "После последнего цикла не приходит — вместо него приходит <code>animationend</code>."],
        without(ANIMATION, "onanimationiteration")),
    "onanimationend": ev(
        ["Runs when a CSS animation on the element has finished.",
         "It does not fire if the animation is removed before the end; <code>animationcancel</code> does."],
        ["Срабатывает, когда CSS-анимация на элементе закончилась.",
         "Если анимацию убрали до конца, не приходит — вместо него приходит <code>animationcancel</code>."],
        without(ANIMATION, "onanimationend") + ["ontransitionend"],
        '<div class="toast" onanimationend="this.remove()">Saved</div>'),
    "onanimationcancel": ev(
        ["Runs when a running CSS animation stops without finishing, for example because the element was hidden "
         "with <code>display: none</code> or the animation was removed."],
        ["Срабатывает, когда идущая CSS-анимация прекращена, не закончившись, — например, элемент скрыт через "
         "<code>display: none</code> или анимация убрана."],
        without(ANIMATION, "onanimationcancel")),
    "ontransitionrun": ev(
        ["Runs when a CSS transition is created on the element, before its <code>transition-delay</code> has "
         "passed."],
        ["Срабатывает, когда на элементе создан CSS-переход, ещё до истечения задержки "
         "<code>transition-delay</code>."],
        without(TRANSITION, "ontransitionrun")),
    "ontransitionstart": ev(
        ["Runs when a CSS transition actually starts changing the property, after its delay.",
         "<code>event.propertyName</code> names the changing property."],
        ["Срабатывает, когда CSS-переход действительно начинает менять свойство, после задержки.",
         "<code>event.propertyName</code> называет меняющееся свойство."],
        without(TRANSITION, "ontransitionstart") + ["onanimationstart"]),
    "ontransitionend": ev(
        ["Runs when a CSS transition has finished; once for every property that was transitioned.",
         "Check <code>event.propertyName</code> if several properties change. It does not fire if the transition "
         "was interrupted."],
        ["Срабатывает, когда CSS-переход закончился; по одному разу на каждое изменявшееся свойство.",
         "Если меняется несколько свойств, проверяйте <code>event.propertyName</code>. Прерванный переход это "
         "событие не вызывает."],
        without(TRANSITION, "ontransitionend") + ["onanimationend"],
        '<div class="panel" ontransitionend="if (event.propertyName === \'opacity\') this.hidden = true"></div>'),
    "ontransitioncancel": ev(
        ["Runs when a CSS transition is interrupted before it has finished, for example because the property was "
         "changed again or the element was hidden."],
        ["Срабатывает, когда CSS-переход прерван до завершения — например, свойство снова изменили или "
         "элемент скрыли."],
        without(TRANSITION, "ontransitioncancel")),
    # --- Other -------------------------------------------------------------------------------
    "onslotchange": ev(
        ["Runs on a <code>&lt;slot&gt;</code> element inside a shadow tree when the nodes assigned to it change.",
         "Custom elements use it to react when the page puts different content into one of their slots."],
        ["Срабатывает на элементе <code>&lt;slot&gt;</code> внутри теневого дерева, когда меняются назначенные "
         "ему узлы.",
         "Пользовательские элементы реагируют с его помощью на то, что страница поместила в их слот другое "
         "содержимое."],
        ["onload"]),
    "onsecuritypolicyviolation": ev(
        ["Runs when the page's Content Security Policy blocks something, for example an inline script or a "
         "picture from a server the policy does not allow.",
         "<code>event.violatedDirective</code> and <code>event.blockedURI</code> tell what was blocked; useful "
         "while tightening a policy."],
        ["Срабатывает, когда политика безопасности содержимого (Content Security Policy) страницы что-то "
         "блокирует — например, встроенный сценарий или картинку с сервера, не разрешённого политикой.",
         "<code>event.violatedDirective</code> и <code>event.blockedURI</code> сообщают, что заблокировано; это "
         "полезно, пока политика ужесточается."],
        ["onerror", "nonce"]),
}
