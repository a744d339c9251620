"""Reference pages of the embedded content: images, frames, plug-in content, audio, video, drawings."""
from paragraphs import at, ex, tag


def size(en_what, ru_what, en_more="", ru_more=""):
    """The width and height attributes: one integer in CSS pixels each."""
    pair = {}
    for name, en_dim, ru_dim in (("width", "width", "ширина"), ("height", "height", "высота")):
        pair[name] = at(
            [f"The {en_dim} of {en_what} in CSS pixels, a whole number without a unit." + en_more],
            [f"{ru_dim.capitalize()} {ru_what} в CSS-пикселях — целое число без единиц." + ru_more])
    return pair


CROSSORIGIN = at(
    ["How the resource from another origin is requested: <code>anonymous</code> (a CORS request without "
     "cookies; an empty value means the same) or <code>use-credentials</code> (with cookies).",
     "Without it the resource is loaded as before but scripts may not read it: an image from another server "
     "drawn on a <code>&lt;canvas&gt;</code> then makes the canvas unreadable. The server must allow the "
     "request with <code>Access-Control-Allow-Origin</code>."],
    ["Как запрашивается ресурс с другого источника: <code>anonymous</code> (CORS-запрос без cookie; пустое "
     "значение означает то же) или <code>use-credentials</code> (с cookie).",
     "Без атрибута ресурс загружается по-старому, но сценарии не могут его читать: изображение с чужого "
     "сервера, нарисованное на <code>&lt;canvas&gt;</code>, делает холст недоступным для чтения. Сервер должен "
     "разрешить запрос заголовком <code>Access-Control-Allow-Origin</code>."])

REFERRERPOLICY = at(
    ["How much of the page's address is sent as the referrer when the resource is fetched: "
     "<code>no-referrer</code>, <code>origin</code>, <code>same-origin</code>, <code>strict-origin</code>, "
     "<code>strict-origin-when-cross-origin</code> (the default), <code>origin-when-cross-origin</code>, "
     "<code>no-referrer-when-downgrade</code> or <code>unsafe-url</code>."],
    ["Какую часть адреса страницы передать как адрес перехода (referrer) при загрузке ресурса: "
     "<code>no-referrer</code>, <code>origin</code>, <code>same-origin</code>, <code>strict-origin</code>, "
     "<code>strict-origin-when-cross-origin</code> (по умолчанию), <code>origin-when-cross-origin</code>, "
     "<code>no-referrer-when-downgrade</code> или <code>unsafe-url</code>."])

LOADING = at(
    ["When to load the resource: <code>eager</code> (at once, the default) or <code>lazy</code> (only when it "
     "comes near the visible part of the page).",
     "<code>lazy</code> saves traffic for content far down the page; do not use it for what is visible at "
     "once. Give the element a size so that the page does not jump when it loads."],
    ["Когда загружать ресурс: <code>eager</code> (сразу, по умолчанию) или <code>lazy</code> (только когда он "
     "приближается к видимой части страницы).",
     "<code>lazy</code> экономит трафик для содержимого далеко внизу страницы; не используйте его для того, что "
     "видно сразу. Задайте элементу размеры, чтобы страница не прыгала при загрузке."],
    '<img src="map.png" alt="Map of the route" width="800" height="450" loading="lazy">')

SRCSET = at(
    ["A list of candidate images separated by commas, each an address followed by its width "
     "(<code>800w</code>) or a pixel density (<code>2x</code>).",
     "The browser picks the best one for the screen's size and density. With width descriptors, "
     "<code>sizes</code> tells how wide the image will be shown."],
    ["Список вариантов изображения через запятую: каждый — адрес и ширина картинки (<code>800w</code>) или "
     "плотность пикселей (<code>2x</code>).",
     "Браузер выбирает лучший вариант для размера и плотности экрана. При указании ширины атрибут "
     "<code>sizes</code> сообщает, какой ширины будет показано изображение."],
    '<img src="cat-800.jpg" srcset="cat-400.jpg 400w, cat-800.jpg 800w, cat-1600.jpg 1600w"\n'
    '     sizes="(max-width: 600px) 100vw, 600px" alt="A sleeping cat">')

SIZES = at(
    ["The width at which the image will be shown, for each media condition, separated by commas; the last entry "
     "has no condition. Lengths are CSS lengths such as <code>100vw</code> or <code>600px</code>.",
     "It is used with width descriptors in <code>srcset</code>. On an image with <code>loading=\"lazy\"</code> "
     "the value <code>auto</code> lets the browser use the laid-out width."],
    ["Ширина, с которой будет показано изображение, для каждого медиаусловия, через запятую; последний вариант "
     "без условия. Длины задаются в CSS-единицах, например <code>100vw</code> или <code>600px</code>.",
     "Используется вместе с указанием ширины в <code>srcset</code>. Для изображения с "
     "<code>loading=\"lazy\"</code> значение <code>auto</code> позволяет браузеру взять ширину из раскладки."])


# The events of audio and video elements, shared by both.
MEDIA_EVENTS = {
    "onloadstart": at(["Runs when the browser starts looking for the media data."],
                      ["Срабатывает, когда браузер начинает искать медиаданные."]),
    "onloadedmetadata": at(
        ["Runs when the duration and, for video, the frame size are known.",
         "From now on <code>duration</code>, <code>videoWidth</code> and <code>videoHeight</code> can be read."],
        ["Срабатывает, когда известны длительность и, для видео, размер кадра.",
         "С этого момента можно читать <code>duration</code>, <code>videoWidth</code> и <code>videoHeight</code>."]),
    "onloadeddata": at(["Runs when the data of the current position has loaded, for video the first frame."],
                       ["Срабатывает, когда загружены данные текущей позиции — для видео первый кадр."]),
    "onprogress": at(["Runs periodically while the browser downloads the media.",
                      "<code>buffered</code> tells which parts have arrived."],
                     ["Срабатывает время от времени, пока браузер загружает медиафайл.",
                      "Какие части уже получены, сообщает <code>buffered</code>."]),
    "onsuspend": at(["Runs when the browser stops downloading on purpose, for example because enough is buffered."],
                    ["Срабатывает, когда браузер намеренно приостановил загрузку — например, потому что "
                     "запаса достаточно."]),
    "onstalled": at(["Runs when the browser tries to fetch data but none arrives for a while."],
                    ["Срабатывает, когда браузер пытается получить данные, но они какое-то время не поступают."]),
    "onemptied": at(["Runs when the media element is reset, for example after <code>load()</code> or a new source."],
                    ["Срабатывает, когда медиаэлемент сброшен — например, после <code>load()</code> или смены "
                     "источника."]),
    "oncanplay": at(["Runs when enough data is available to start playing, though it may have to stop for "
                     "buffering."],
                    ["Срабатывает, когда данных достаточно, чтобы начать воспроизведение, хотя может "
                     "понадобиться остановка для подгрузки."]),
    "oncanplaythrough": at(["Runs when the browser estimates that it can play to the end without stopping for "
                            "buffering."],
                           ["Срабатывает, когда браузер рассчитывает проиграть запись до конца без остановок для "
                            "подгрузки."]),
    "onplay": at(["Runs when playback is requested: after <code>play()</code>, <code>autoplay</code> or the play "
                  "button.",
                  "Playback actually starts with <code>playing</code>."],
                 ["Срабатывает, когда запрошено воспроизведение: после <code>play()</code>, <code>autoplay</code> "
                  "или нажатия кнопки воспроизведения.",
                  "Фактически воспроизведение начинается с событием <code>playing</code>."]),
    "onplaying": at(["Runs when playback starts or resumes after a pause or after waiting for data."],
                    ["Срабатывает, когда воспроизведение началось или возобновилось после паузы или ожидания "
                     "данных."]),
    "onwaiting": at(["Runs when playback stops because the next frame is not yet available; it resumes by "
                     "itself when data comes."],
                    ["Срабатывает, когда воспроизведение остановилось, потому что следующий кадр ещё не "
                     "получен; оно продолжится само, когда придут данные."]),
    "onpause": at(["Runs when playback is paused, by the user or by <code>pause()</code>."],
                  ["Срабатывает, когда воспроизведение поставлено на паузу пользователем или методом "
                   "<code>pause()</code>."]),
    "onended": at(["Runs when playback reaches the end (not with <code>loop</code>, which starts again)."],
                  ["Срабатывает, когда воспроизведение дошло до конца (но не при <code>loop</code>, когда запись "
                   "начинается заново)."],
                  '<video src="intro.webm" autoplay muted onended="this.hidden = true"></video>'),
    "ontimeupdate": at(["Runs when the current playback position changes, several times a second while playing.",
                        "Read <code>currentTime</code> to update your own progress display."],
                       ["Срабатывает при изменении текущей позиции — несколько раз в секунду во время "
                        "воспроизведения.",
                        "Читайте <code>currentTime</code>, чтобы обновлять собственный индикатор."],
                       '<audio src="talk.mp3" controls ontimeupdate="pos.textContent = Math.floor(this.currentTime)"></audio>\n'
                       '<span id="pos">0</span> s'),
    "ondurationchange": at(["Runs when the <code>duration</code> becomes known or changes."],
                           ["Срабатывает, когда длительность (<code>duration</code>) становится известна или "
                            "меняется."]),
    "onseeking": at(["Runs when a jump to another position starts."],
                    ["Срабатывает, когда начинается переход к другой позиции."]),
    "onseeked": at(["Runs when a jump to another position has finished."],
                   ["Срабатывает, когда переход к другой позиции завершён."]),
    "onratechange": at(["Runs when the playback speed (<code>playbackRate</code>) changes."],
                       ["Срабатывает, когда меняется скорость воспроизведения (<code>playbackRate</code>)."]),
    "onvolumechange": at(["Runs when the volume changes or the sound is muted or unmuted."],
                         ["Срабатывает, когда меняется громкость или звук выключается либо включается."]),
}

MEDIA_ATTRIBUTES = {
    "src": at(
        ["The address of the media file.",
         "To offer several formats, leave it out and put <code>&lt;source&gt;</code> elements inside instead; the "
         "browser plays the first one it supports."],
        ["Адрес медиафайла.",
         "Чтобы предложить несколько форматов, не задавайте его, а вложите элементы <code>&lt;source&gt;</code>; "
         "браузер воспроизведёт первый поддерживаемый."]),
    "controls": at(
        ["A boolean attribute: shows the browser's playback controls (play, pause, position, volume).",
         "Without it and without controls of your own the user cannot stop the media; keep it unless the page "
         "provides accessible replacements."],
        ["Логический атрибут: показывает встроенные в браузер элементы управления (воспроизведение, пауза, "
         "позиция, громкость).",
         "Без него и без собственных элементов управления пользователь не сможет остановить запись; оставляйте "
         "его, если страница не предлагает доступную замену."],
        '<audio src="song.mp3" controls></audio>'),
    "autoplay": at(
        ["A boolean attribute: starts playback as soon as possible.",
         "Browsers block autoplay with sound; it normally works only together with <code>muted</code>. Media "
         "that starts by itself disturbs users, so use it sparingly."],
        ["Логический атрибут: начинает воспроизведение как можно скорее.",
         "Браузеры блокируют автовоспроизведение со звуком; обычно оно работает только вместе с "
         "<code>muted</code>. Самовольно запускающиеся записи мешают пользователям — пользуйтесь этим умеренно."],
        '<video src="background.webm" autoplay muted loop playsinline></video>'),
    "muted": at(
        ["A boolean attribute: the sound is off at the start.",
         "It sets the initial state only; the user may turn the sound on."],
        ["Логический атрибут: звук в начале выключен.",
         "Задаёт только начальное состояние; пользователь может включить звук."]),
    "loop": at(
        ["A boolean attribute: when the end is reached, playback starts again from the beginning."],
        ["Логический атрибут: дойдя до конца, воспроизведение начинается сначала."]),
    "preload": at(
        ["A hint of how much to download before playback: <code>none</code>, <code>metadata</code> (only the "
         "duration and size) or <code>auto</code> (the whole file if convenient).",
         "The browser may ignore it; with <code>autoplay</code> it is irrelevant."],
        ["Подсказка, сколько загружать до начала воспроизведения: <code>none</code>, <code>metadata</code> "
         "(только длительность и размеры) или <code>auto</code> (весь файл, если удобно).",
         "Браузер может её не учесть; при <code>autoplay</code> она не имеет значения."]),
    "crossorigin": CROSSORIGIN,
}

TAGS = {
    "img": tag(
        ("Image",
         ["Embeds a picture: a photo, a diagram, an icon. The address is in <code>src</code>; the text "
          "alternative in <code>alt</code> is required in practice and must convey what the image shows or does "
          "(an empty <code>alt=\"\"</code> marks a purely decorative image).",
          "Give <code>width</code> and <code>height</code> so that the page keeps its layout while the image "
          "loads. <code>srcset</code> and <code>sizes</code>, or a surrounding <code>&lt;picture&gt;</code>, offer "
          "versions for different screens.",
          "The attributes <code>align</code>, <code>border</code>, <code>hspace</code>, <code>vspace</code>, "
          "<code>longdesc</code> and <code>name</code> are obsolete; use CSS and <code>id</code>."]),
        ("Изображение",
         ["Встраивает картинку: фотографию, схему, значок. Адрес задаётся в <code>src</code>; текстовая замена в "
          "<code>alt</code> на деле обязательна и должна передавать, что изображение показывает или делает "
          "(пустой <code>alt=\"\"</code> отмечает чисто декоративное изображение).",
          "Задавайте <code>width</code> и <code>height</code>, чтобы страница сохраняла раскладку, пока "
          "изображение загружается. <code>srcset</code> и <code>sizes</code> или окружающий "
          "<code>&lt;picture&gt;</code> предлагают варианты для разных экранов.",
          "Атрибуты <code>align</code>, <code>border</code>, <code>hspace</code>, <code>vspace</code>, "
          "<code>longdesc</code> и <code>name</code> устарели; используйте CSS и <code>id</code>."]),
        ex('<img src="images/lighthouse.jpg" width="640" height="427"\n     alt="A white lighthouse on a rocky shore at sunset">',
           '<img src="images/lighthouse.jpg" width="640" height="427"\n     alt="Белый маяк на скалистом берегу на закате">'),
        single=True,
        attributes={
            "src": at(["The address of the image file; required.",
                       "Formats all browsers show: JPEG, PNG, GIF, WebP, AVIF and SVG."],
                      ["Адрес файла изображения; обязателен.",
                       "Форматы, которые показывают все браузеры: JPEG, PNG, GIF, WebP, AVIF и SVG."]),
            "alt": at(
                ["The text alternative: what the image conveys, read by screen readers and shown when the image "
                 "cannot be displayed.",
                 "Describe the purpose, not the file (\"Company logo\" in a heading link is better written as the "
                 "company's name). For a decorative image write <code>alt=\"\"</code>; leaving the attribute out "
                 "makes screen readers read the file name."],
                ["Текстовая замена: то, что передаёт изображение; её читают экранные дикторы и показывает браузер, "
                 "когда картинку не удаётся вывести.",
                 "Описывайте назначение, а не файл (логотип в ссылке на главную лучше заменить названием "
                 "компании). Для декоративного изображения пишите <code>alt=\"\"</code>; без атрибута экранные "
                 "дикторы прочитают имя файла."],
                ex('<a href="/"><img src="logo.svg" alt="Northwind Books — home page"></a>',
                   '<a href="/"><img src="logo.svg" alt="Книжный магазин «Норд» — главная страница"></a>')),
            "srcset": SRCSET,
            "sizes": SIZES,
            **size("the image", "изображения",
                   " With both <code>width</code> and <code>height</code> given, the browser reserves space before "
                   "loading; CSS may still scale the picture.",
                   " Когда заданы и <code>width</code>, и <code>height</code>, браузер резервирует место до "
                   "загрузки; CSS по-прежнему может масштабировать картинку."),
            "loading": LOADING,
            "decoding": at(
                ["A hint on decoding the image: <code>sync</code>, <code>async</code> (do not hold up other "
                 "content) or <code>auto</code> (the default)."],
                ["Подсказка о декодировании изображения: <code>sync</code>, <code>async</code> (не задерживать "
                 "остальное содержимое) или <code>auto</code> (по умолчанию)."]),
            "fetchpriority": at(
                ["The priority of the download relative to other images: <code>high</code>, <code>low</code> or "
                 "<code>auto</code>.",
                 "<code>high</code> helps the main picture at the top of a page appear sooner."],
                ["Приоритет загрузки относительно других изображений: <code>high</code>, <code>low</code> или "
                 "<code>auto</code>.",
                 "<code>high</code> помогает главной картинке в начале страницы появиться быстрее."]),
            "crossorigin": CROSSORIGIN,
            "referrerpolicy": REFERRERPOLICY,
            "usemap": at(
                ["Connects the image with an image map: <code>#</code> followed by the <code>name</code> of a "
                 "<code>&lt;map&gt;</code>.",
                 "The map's <code>&lt;area&gt;</code> elements make parts of the image into links."],
                ["Связывает изображение с картой ссылок: <code>#</code> и значение <code>name</code> элемента "
                 "<code>&lt;map&gt;</code>.",
                 "Элементы <code>&lt;area&gt;</code> карты превращают части изображения в ссылки."],
                '<img src="plan.png" alt="Floor plan" usemap="#rooms" width="400" height="300">'),
            "ismap": at(
                ["A boolean attribute for an image inside a link: the click position is added to the link's "
                 "address as <code>?x,y</code> (a server-side image map).",
                 "It works only with a mouse; prefer client-side maps or separate links."],
                ["Логический атрибут для изображения внутри ссылки: координаты щелчка добавляются к адресу ссылки "
                 "как <code>?x,y</code> (серверная карта изображения).",
                 "Работает только с мышью; лучше клиентские карты или отдельные ссылки."]),
        },
        events={
            "onload": at(["Runs when the image has loaded and been decoded.",
                          "Also fires again when <code>src</code> is changed and the new image loads."],
                         ["Срабатывает, когда изображение загружено и декодировано.",
                          "Срабатывает снова, когда <code>src</code> меняют и загружается новое изображение."],
                         '<img src="chart.png" alt="Sales chart" onload="this.classList.add(\'ready\')">'),
            "onerror": at(["Runs when the image cannot be loaded or decoded, for example a missing file.",
                           "A spare image can be set here; clear the handler first so that a missing spare does "
                           "not loop."],
                          ["Срабатывает, когда изображение не удаётся загрузить или декодировать — например, "
                           "файла нет.",
                           "Здесь можно подставить запасную картинку; сначала снимите обработчик, чтобы "
                           "отсутствие запасной не зациклило его."],
                          '<img src="user/42.jpg" alt="Avatar" onerror="this.onerror = null; this.src = \'avatar.png\'">'),
        }),
    "picture": tag(
        ("Image with alternative sources",
         ["Wraps an <code>&lt;img&gt;</code> together with <code>&lt;source&gt;</code> elements that offer other "
          "files: a different crop for small screens (art direction, with <code>media</code>) or newer formats "
          "(with <code>type</code>).",
          "The browser takes the first matching <code>&lt;source&gt;</code> and shows its picture in the "
          "<code>&lt;img&gt;</code>, which must come last and carries <code>alt</code>, the size and the fallback "
          "<code>src</code>. The element itself has no attributes of its own."]),
        ("Изображение с вариантами источников",
         ["Объединяет <code>&lt;img&gt;</code> с элементами <code>&lt;source&gt;</code>, которые предлагают другие "
          "файлы: иное кадрирование для маленьких экранов (с атрибутом <code>media</code>) или более новые "
          "форматы (с атрибутом <code>type</code>).",
          "Браузер берёт первый подходящий <code>&lt;source&gt;</code> и показывает его картинку в "
          "<code>&lt;img&gt;</code>, который должен стоять последним и несёт <code>alt</code>, размеры и запасной "
          "<code>src</code>. Собственных атрибутов у элемента нет."]),
        ex('<picture>\n  <source srcset="hero.avif" type="image/avif">\n  <source srcset="hero-narrow.jpg" media="(max-width: 600px)">\n'
           '  <img src="hero.jpg" alt="Mountains at dawn" width="1200" height="600">\n</picture>',
           '<picture>\n  <source srcset="hero.avif" type="image/avif">\n  <source srcset="hero-narrow.jpg" media="(max-width: 600px)">\n'
           '  <img src="hero.jpg" alt="Горы на рассвете" width="1200" height="600">\n</picture>')),
    "source": tag(
        ("Media or image source",
         ["Names one alternative file for a <code>&lt;picture&gt;</code>, <code>&lt;video&gt;</code> or "
          "<code>&lt;audio&gt;</code>. The browser tries the sources in order and uses the first one it can.",
          "In <code>&lt;picture&gt;</code> it takes <code>srcset</code> (required), <code>sizes</code>, "
          "<code>media</code>, <code>type</code>, <code>width</code> and <code>height</code>; in media elements "
          "<code>src</code> (required) and <code>type</code>. It has no closing tag."]),
        ("Источник медиаданных или изображения",
         ["Указывает один из вариантов файла для <code>&lt;picture&gt;</code>, <code>&lt;video&gt;</code> или "
          "<code>&lt;audio&gt;</code>. Браузер перебирает источники по порядку и берёт первый, который может "
          "использовать.",
          "В <code>&lt;picture&gt;</code> принимает <code>srcset</code> (обязателен), <code>sizes</code>, "
          "<code>media</code>, <code>type</code>, <code>width</code> и <code>height</code>; в медиаэлементах — "
          "<code>src</code> (обязателен) и <code>type</code>. Закрывающего тега нет."]),
        '<video controls width="640" height="360">\n  <source src="clip.webm" type="video/webm">\n'
        '  <source src="clip.mp4" type="video/mp4">\n</video>',
        single=True,
        attributes={
            "src": at(["The address of the media file, for a source inside <code>&lt;video&gt;</code> or "
                       "<code>&lt;audio&gt;</code>."],
                      ["Адрес медиафайла — для источника внутри <code>&lt;video&gt;</code> или "
                       "<code>&lt;audio&gt;</code>."]),
            "type": at(
                ["The MIME type of the file, optionally with codecs, such as <code>video/webm</code>, "
                 "<code>image/avif</code> or <code>video/mp4; codecs=\"avc1.42E01E\"</code>.",
                 "The browser skips a source whose type it cannot use without downloading it."],
                ["MIME-тип файла, возможно с кодеками: <code>video/webm</code>, <code>image/avif</code> или "
                 "<code>video/mp4; codecs=\"avc1.42E01E\"</code>.",
                 "Источник неподдерживаемого типа браузер пропускает, не загружая."]),
            "srcset": SRCSET,
            "sizes": SIZES,
            "media": at(
                ["A media query; the source is used only when it matches, for example "
                 "<code>(max-width: 600px)</code> or <code>(prefers-color-scheme: dark)</code>."],
                ["Медиазапрос; источник используется, только когда он выполняется, например "
                 "<code>(max-width: 600px)</code> или <code>(prefers-color-scheme: dark)</code>."],
                '<picture>\n  <source srcset="logo-dark.png" media="(prefers-color-scheme: dark)">\n'
                '  <img src="logo.png" alt="Logo" width="120" height="40">\n</picture>'),
            **size("the picture of this source (inside <code>&lt;picture&gt;</code>)",
                   "картинки этого источника (внутри <code>&lt;picture&gt;</code>)",
                   " It lets a differently shaped source reserve the right space.",
                   " Позволяет источнику иной формы зарезервировать правильное место."),
        },
        events={
            "onerror": at(["Runs on a source of a media element when its file cannot be used; the browser then "
                           "tries the next source.",
                           "After the last source fails, the media element is left without media."],
                          ["Срабатывает на источнике медиаэлемента, когда его файл не удаётся использовать; затем "
                           "браузер пробует следующий источник.",
                           "Если не подошёл и последний источник, медиаэлемент остаётся без записи."]),
        }),
    "iframe": tag(
        ("Inline frame",
         ["Embeds another HTML page into the current one, in a rectangular frame with its own scrolling and "
          "history: a map, a video player, a sandboxed widget.",
          "Give it a <code>title</code> that says what it contains; screen readers announce it. Many sites forbid "
          "being framed, and a frame from another origin cannot be read by the page's scripts. "
          "<code>sandbox</code> and <code>allow</code> limit what the framed page may do.",
          "The attributes <code>frameborder</code>, <code>scrolling</code>, <code>marginwidth</code>, "
          "<code>marginheight</code> and <code>align</code> are obsolete; use CSS."]),
        ("Встроенный фрейм",
         ["Встраивает в текущую страницу другую HTML-страницу — в прямоугольную рамку с собственной прокруткой и "
          "историей: карту, видеоплеер, изолированный виджет.",
          "Задайте ему атрибут <code>title</code>, говорящий о содержимом: экранные дикторы его объявляют. Многие "
          "сайты запрещают показывать себя во фреймах, а фрейм с другого источника недоступен сценариям "
          "страницы. <code>sandbox</code> и <code>allow</code> ограничивают возможности встроенной страницы.",
          "Атрибуты <code>frameborder</code>, <code>scrolling</code>, <code>marginwidth</code>, "
          "<code>marginheight</code> и <code>align</code> устарели; используйте CSS."]),
        ex('<iframe src="https://www.openstreetmap.org/export/embed.html?bbox=2.29,48.85,2.30,48.86"\n'
           '        width="600" height="400" title="Map of the area" loading="lazy"></iframe>',
           '<iframe src="https://www.openstreetmap.org/export/embed.html?bbox=37.61,55.75,37.62,55.76"\n'
           '        width="600" height="400" title="Карта района" loading="lazy"></iframe>'),
        attributes={
            "src": at(["The address of the page to show in the frame."],
                      ["Адрес страницы, показываемой во фрейме."]),
            "srcdoc": at(
                ["The HTML of a page to show in the frame, written into the attribute itself; it takes precedence "
                 "over <code>src</code>.",
                 "Quotation marks and <code>&amp;</code> inside must be escaped. Combined with <code>sandbox</code> it "
                 "shows untrusted markup safely."],
                ["HTML-код страницы для фрейма, записанный прямо в атрибут; важнее <code>src</code>.",
                 "Кавычки и <code>&amp;</code> внутри нужно экранировать. Вместе с <code>sandbox</code> позволяет "
                 "безопасно показать непроверенную разметку."],
                '<iframe sandbox srcdoc="<p>Hello, <b>world</b>!</p>" title="Preview"></iframe>'),
            "name": at(
                ["A name of the frame; links and forms with a matching <code>target</code> open in it."],
                ["Имя фрейма; ссылки и формы с таким же значением <code>target</code> открываются в нём."],
                '<iframe name="preview" title="Preview"></iframe>\n<a href="page2.html" target="preview">Show page 2</a>'),
            **size("the frame", "фрейма", " The defaults are 300 by 150.", " По умолчанию 300 на 150."),
            "sandbox": at(
                ["Puts the framed page under restrictions: with an empty value it runs no scripts, submits no "
                 "forms, opens no windows and is treated as coming from a unique origin.",
                 "Keywords lift single restrictions: <code>allow-scripts</code>, <code>allow-forms</code>, "
                 "<code>allow-popups</code>, <code>allow-same-origin</code>, <code>allow-modals</code>, "
                 "<code>allow-downloads</code>, <code>allow-top-navigation-by-user-activation</code> and others. "
                 "Never combine <code>allow-scripts</code> with <code>allow-same-origin</code> for a page of your own "
                 "origin: it could then remove the sandbox."],
                ["Накладывает ограничения на встроенную страницу: при пустом значении она не выполняет сценарии, "
                 "не отправляет формы, не открывает окна и считается пришедшей с уникального источника.",
                 "Ключевые слова снимают отдельные ограничения: <code>allow-scripts</code>, <code>allow-forms</code>, "
                 "<code>allow-popups</code>, <code>allow-same-origin</code>, <code>allow-modals</code>, "
                 "<code>allow-downloads</code>, <code>allow-top-navigation-by-user-activation</code> и другие. "
                 "Не сочетайте <code>allow-scripts</code> с <code>allow-same-origin</code> для страницы своего же "
                 "источника: тогда она сможет снять ограничения."],
                '<iframe src="widget.html" sandbox="allow-scripts" title="Weather widget"></iframe>'),
            "allow": at(
                ["A permissions policy for the frame: which powerful features it may use, such as "
                 "<code>fullscreen</code>, <code>camera</code>, <code>microphone</code>, <code>geolocation</code>, "
                 "<code>autoplay</code> or <code>clipboard-write</code>, separated by semicolons."],
                ["Политика разрешений фрейма: какие особые возможности он может использовать — например, "
                 "<code>fullscreen</code>, <code>camera</code>, <code>microphone</code>, <code>geolocation</code>, "
                 "<code>autoplay</code> или <code>clipboard-write</code>, через точку с запятой."],
                '<iframe src="player.html" allow="autoplay; fullscreen" title="Video player"></iframe>'),
            "allowfullscreen": at(
                ["A boolean attribute: the framed page may switch to full screen. The same as "
                 "<code>allow=\"fullscreen\"</code>, kept for older pages."],
                ["Логический атрибут: встроенная страница может перейти в полноэкранный режим. То же, что "
                 "<code>allow=\"fullscreen\"</code>; сохранён ради старых страниц."]),
            "loading": LOADING,
            "referrerpolicy": REFERRERPOLICY,
            "frameborder": at(
                ["Obsolete. <code>0</code> removed the frame's border.",
                 "Use the CSS rule <code>border: none</code> instead."],
                ["Устарел. Значение <code>0</code> убирало рамку фрейма.",
                 "Используйте вместо него CSS-правило <code>border: none</code>."]),
        },
        events={
            "onload": at(["Runs each time the page in the frame has finished loading, including after "
                          "navigation inside the frame."],
                         ["Срабатывает всякий раз, когда страница во фрейме загружена, в том числе после перехода "
                          "внутри фрейма."]),
        }),
    "embed": tag(
        ("External content",
         ["Embeds external content handled by the browser or a plug-in, such as a PDF document. It has no closing "
          "tag and no fallback content.",
          "Browsers no longer support plug-ins such as Flash. For pictures use <code>&lt;img&gt;</code>, for video "
          "<code>&lt;video&gt;</code>, for pages <code>&lt;iframe&gt;</code>."]),
        ("Внешнее содержимое",
         ["Встраивает внешнее содержимое, которое обрабатывает браузер или модуль, например PDF-документ. "
          "Закрывающего тега и запасного содержимого нет.",
          "Браузеры больше не поддерживают модули вроде Flash. Для картинок используйте <code>&lt;img&gt;</code>, "
          "для видео — <code>&lt;video&gt;</code>, для страниц — <code>&lt;iframe&gt;</code>."]),
        '<embed src="manual.pdf" type="application/pdf" width="600" height="800">',
        single=True,
        attributes={
            "src": at(["The address of the embedded resource."], ["Адрес встраиваемого ресурса."]),
            "type": at(["The MIME type of the resource, used to choose how to show it."],
                       ["MIME-тип ресурса; по нему выбирается способ показа."]),
            **size("the embedded content", "встроенного содержимого"),
        }),
    "object": tag(
        ("External object",
         ["Embeds an external resource — an image, a PDF document, a page — given in <code>data</code>. Unlike "
          "<code>&lt;embed&gt;</code>, its content is the fallback shown when the resource cannot be displayed.",
          "The <code>&lt;param&gt;</code> element and the attributes <code>classid</code>, <code>codebase</code>, "
          "<code>archive</code> and <code>declare</code> belonged to plug-ins and are obsolete."]),
        ("Внешний объект",
         ["Встраивает внешний ресурс — изображение, PDF-документ, страницу, — заданный в <code>data</code>. В "
          "отличие от <code>&lt;embed&gt;</code>, его содержимое — запасной вариант на случай, когда ресурс "
          "показать не удаётся.",
          "Элемент <code>&lt;param&gt;</code> и атрибуты <code>classid</code>, <code>codebase</code>, "
          "<code>archive</code> и <code>declare</code> относились к модулям и устарели."]),
        ex('<object data="plan.pdf" type="application/pdf" width="600" height="400">\n'
           '  <p>Your browser cannot show the plan. <a href="plan.pdf">Download it</a>.</p>\n</object>',
           '<object data="plan.pdf" type="application/pdf" width="600" height="400">\n'
           '  <p>Браузер не может показать план. <a href="plan.pdf">Скачайте его</a>.</p>\n</object>'),
        attributes={
            "data": at(["The address of the resource; required."], ["Адрес ресурса; обязателен."]),
            "type": at(["The MIME type of the resource."], ["MIME-тип ресурса."]),
            "name": at(["A name of the object; it can serve as a browsing context for <code>target</code>."],
                       ["Имя объекта; может служить целью <code>target</code> для ссылок."]),
            "form": at(["The <code>id</code> of the form the object belongs to, if it is outside the form."],
                       ["<code>id</code> формы, к которой относится объект, если он находится вне её."]),
            **size("the object", "объекта"),
        }),
    "video": tag(
        ("Video",
         ["Plays a video in the page, with the browser's own controls when <code>controls</code> is set. The file "
          "comes from <code>src</code> or from <code>&lt;source&gt;</code> elements inside; "
          "<code>&lt;track&gt;</code> elements add subtitles and captions.",
          "Content between the tags is shown only by browsers without video support. WebM and MP4 (H.264) play in "
          "all current browsers. Provide captions for speech and avoid autoplay with sound, which browsers block "
          "anyway."]),
        ("Видео",
         ["Воспроизводит видео на странице, со встроенными элементами управления браузера при атрибуте "
          "<code>controls</code>. Файл берётся из <code>src</code> или из вложенных элементов "
          "<code>&lt;source&gt;</code>; элементы <code>&lt;track&gt;</code> добавляют субтитры.",
          "Содержимое между тегами показывают только браузеры без поддержки видео. WebM и MP4 (H.264) "
          "воспроизводятся во всех современных браузерах. Для речи давайте субтитры и избегайте "
          "автовоспроизведения со звуком — браузеры его всё равно блокируют."]),
        ex('<video controls width="640" height="360" poster="talk.jpg" preload="metadata">\n'
           '  <source src="talk.webm" type="video/webm">\n  <source src="talk.mp4" type="video/mp4">\n'
           '  <track kind="captions" src="talk.en.vtt" srclang="en" label="English" default>\n'
           '  <a href="talk.mp4">Download the video</a>\n</video>',
           '<video controls width="640" height="360" poster="talk.jpg" preload="metadata">\n'
           '  <source src="talk.webm" type="video/webm">\n  <source src="talk.mp4" type="video/mp4">\n'
           '  <track kind="captions" src="talk.ru.vtt" srclang="ru" label="Русские" default>\n'
           '  <a href="talk.mp4">Скачать видео</a>\n</video>'),
        attributes={
            **MEDIA_ATTRIBUTES,
            "poster": at(["The address of a picture shown until playback starts."],
                         ["Адрес картинки, которая показывается до начала воспроизведения."],
                         '<video src="trip.mp4" poster="trip-cover.jpg" controls width="640" height="360"></video>'),
            "playsinline": at(
                ["A boolean attribute: on phones the video plays inside the page instead of switching to full "
                 "screen."],
                ["Логический атрибут: на телефонах видео воспроизводится внутри страницы, а не в полноэкранном "
                 "режиме."]),
            **size("the video's display area", "области показа видео",
                   " The picture keeps its proportions inside it.", " Кадр внутри неё сохраняет пропорции."),
        },
        events=MEDIA_EVENTS),
    "audio": tag(
        ("Sound",
         ["Plays sound: music, a podcast, a spoken text. With <code>controls</code> the browser shows a player; "
          "without it the element is invisible and is controlled by a script.",
          "The file comes from <code>src</code> or from <code>&lt;source&gt;</code> elements inside. MP3 and AAC "
          "play everywhere, Opus and Ogg Vorbis in nearly all current browsers; offer a second format as a "
          "fallback. Offer a transcript for speech."]),
        ("Звук",
         ["Воспроизводит звук: музыку, подкаст, начитанный текст. При атрибуте <code>controls</code> браузер "
          "показывает проигрыватель; без него элемент невидим и управляется сценарием.",
          "Файл берётся из <code>src</code> или из вложенных элементов <code>&lt;source&gt;</code>. MP3 и AAC "
          "воспроизводятся везде, Opus и Ogg Vorbis — почти во всех современных браузерах; предложите второй "
          "формат про запас. Для речи предложите текстовую расшифровку."]),
        ex('<audio controls preload="none">\n  <source src="episode12.opus" type="audio/ogg; codecs=opus">\n'
           '  <source src="episode12.mp3" type="audio/mpeg">\n  <a href="episode12.mp3">Download the episode</a>\n</audio>',
           '<audio controls preload="none">\n  <source src="episode12.opus" type="audio/ogg; codecs=opus">\n'
           '  <source src="episode12.mp3" type="audio/mpeg">\n  <a href="episode12.mp3">Скачать выпуск</a>\n</audio>'),
        attributes=MEDIA_ATTRIBUTES,
        events=MEDIA_EVENTS),
    "track": tag(
        ("Text track",
         ["Adds a timed text track to a <code>&lt;video&gt;</code> or <code>&lt;audio&gt;</code>: subtitles, "
          "captions, descriptions, chapters. The file is in WebVTT format (<code>.vtt</code>) and must come from "
          "the same origin or be allowed by CORS.",
          "It has no closing tag. The user picks a track in the player's menu; <code>default</code> turns one on "
          "at the start."]),
        ("Текстовая дорожка",
         ["Добавляет к <code>&lt;video&gt;</code> или <code>&lt;audio&gt;</code> синхронизированную текстовую "
          "дорожку: субтитры, подписи для глухих, описания, главы. Файл в формате WebVTT (<code>.vtt</code>) "
          "должен быть с того же источника или разрешён через CORS.",
          "Закрывающего тега нет. Дорожку пользователь выбирает в меню проигрывателя; <code>default</code> "
          "включает одну из них сразу."]),
        ex('<track kind="subtitles" src="film.de.vtt" srclang="de" label="Deutsch">',
           '<track kind="subtitles" src="film.ru.vtt" srclang="ru" label="Русский">'),
        single=True,
        attributes={
            "kind": at(
                ["What the track is: <code>subtitles</code> (a translation of the speech, the default), "
                 "<code>captions</code> (speech and sounds, for viewers who cannot hear), "
                 "<code>descriptions</code> (a text description of the picture), <code>chapters</code> (titles "
                 "for navigation) or <code>metadata</code> (for scripts, not shown)."],
                ["Вид дорожки: <code>subtitles</code> (перевод речи, по умолчанию), <code>captions</code> (речь и "
                 "звуки — для тех, кто не слышит), <code>descriptions</code> (текстовое описание изображения), "
                 "<code>chapters</code> (названия глав для навигации) или <code>metadata</code> (для сценариев, не "
                 "показывается)."]),
            "src": at(["The address of the WebVTT file; required."], ["Адрес файла WebVTT; обязателен."]),
            "srclang": at(["The language of the track's text, such as <code>en</code>; required for subtitles."],
                          ["Язык текста дорожки, например <code>ru</code>; для субтитров обязателен."]),
            "label": at(["The track's name shown in the player's menu."],
                        ["Название дорожки в меню проигрывателя."]),
            "default": at(["A boolean attribute: the track is on from the start, unless the user's settings say "
                           "otherwise. At most one track of a kind may have it."],
                          ["Логический атрибут: дорожка включена с самого начала, если настройки пользователя не "
                           "требуют иного. Его может иметь не более одной дорожки каждого вида."]),
        },
        events={
            "oncuechange": at(
                ["Runs when the set of active cues of the track changes: a subtitle appears or disappears.",
                 "<code>this.track.activeCues</code> lists the cues now showing."],
                ["Срабатывает, когда меняется набор активных фрагментов дорожки: субтитр появляется или "
                 "исчезает.",
                 "<code>this.track.activeCues</code> перечисляет фрагменты, показываемые сейчас."]),
            "onload": at(["Runs when the track file has loaded and been parsed."],
                         ["Срабатывает, когда файл дорожки загружен и разобран."]),
        }),
    "map": tag(
        ("Image map",
         ["Defines an image map: a set of <code>&lt;area&gt;</code> elements that make regions of an image into "
          "links. An <code>&lt;img&gt;</code> uses it through <code>usemap=\"#name\"</code>.",
          "Regions are fixed in pixels and do not scale with a responsive image; a set of ordinary links or an SVG "
          "with links is often easier to keep accessible."]),
        ("Карта изображения",
         ["Задаёт карту изображения — набор элементов <code>&lt;area&gt;</code>, превращающих области картинки в "
          "ссылки. Элемент <code>&lt;img&gt;</code> подключает её атрибутом <code>usemap=\"#имя\"</code>.",
          "Области задаются в пикселях и не масштабируются вместе с резиновым изображением; набор обычных ссылок "
          "или SVG со ссылками часто проще сделать доступным."]),
        ex('<img src="europe.png" alt="Map of Europe" usemap="#countries" width="400" height="300">\n'
           '<map name="countries">\n  <area shape="rect" coords="120,80,180,140" href="france.html" alt="France">\n'
           '  <area shape="circle" coords="250,90,30" href="poland.html" alt="Poland">\n</map>',
           '<img src="europe.png" alt="Карта Европы" usemap="#countries" width="400" height="300">\n'
           '<map name="countries">\n  <area shape="rect" coords="120,80,180,140" href="france.html" alt="Франция">\n'
           '  <area shape="circle" coords="250,90,30" href="poland.html" alt="Польша">\n</map>'),
        attributes={
            "name": at(["The map's name, referred to by <code>usemap</code>; required. If the map also has an "
                        "<code>id</code>, both must be the same."],
                       ["Имя карты, на которое ссылается <code>usemap</code>; обязателен. Если у карты есть и "
                        "<code>id</code>, значения должны совпадать."]),
        }),
    "area": tag(
        ("Image map region",
         ["Defines one clickable region of an image map, inside <code>&lt;map&gt;</code>: its shape, coordinates "
          "and the link it leads to. It has no closing tag.",
          "An area with <code>href</code> needs <code>alt</code>, the text of the link for those who cannot see the "
          "image. Link attributes (<code>target</code>, <code>download</code>, <code>rel</code>…) work as on "
          "<code>&lt;a&gt;</code>."]),
        ("Область карты изображения",
         ["Задаёт одну активную область карты изображения внутри <code>&lt;map&gt;</code>: её форму, координаты и "
          "ссылку. Закрывающего тега нет.",
          "Области с <code>href</code> нужен <code>alt</code> — текст ссылки для тех, кто не видит изображения. "
          "Атрибуты ссылки (<code>target</code>, <code>download</code>, <code>rel</code>…) работают как у "
          "<code>&lt;a&gt;</code>."]),
        ex('<area shape="poly" coords="10,10,90,10,50,80" href="north.html" alt="Northern district">',
           '<area shape="poly" coords="10,10,90,10,50,80" href="north.html" alt="Северный район">'),
        single=True,
        attributes={
            "shape": at(["The shape of the region: <code>rect</code> (the default), <code>circle</code>, "
                         "<code>poly</code> or <code>default</code> (the whole image)."],
                        ["Форма области: <code>rect</code> (по умолчанию), <code>circle</code>, <code>poly</code> "
                         "или <code>default</code> (всё изображение)."]),
            "coords": at(["The coordinates in image pixels, comma-separated: <code>left,top,right,bottom</code> "
                          "for a rectangle, <code>x,y,radius</code> for a circle, and <code>x1,y1,x2,y2,…</code> "
                          "for a polygon."],
                         ["Координаты в пикселях изображения через запятую: <code>левая,верхняя,правая,нижняя</code> "
                          "для прямоугольника, <code>x,y,радиус</code> для круга и <code>x1,y1,x2,y2,…</code> для "
                          "многоугольника."]),
            "href": at(["The address the region links to. Without it the region is not a link."],
                       ["Адрес, куда ведёт область. Без него область не является ссылкой."]),
            "alt": at(["The text of the link for those who cannot see the image; required when "
                       "<code>href</code> is present."],
                      ["Текст ссылки для тех, кто не видит изображения; обязателен при наличии "
                       "<code>href</code>."]),
            "target": at(["Where to open the link: <code>_self</code>, <code>_blank</code>, <code>_parent</code>, "
                          "<code>_top</code> or a frame's name, as for <code>&lt;a&gt;</code>."],
                         ["Где открыть ссылку: <code>_self</code>, <code>_blank</code>, <code>_parent</code>, "
                          "<code>_top</code> или имя фрейма — как у <code>&lt;a&gt;</code>."]),
            "download": at(["Saves the linked resource as a file instead of opening it; a value suggests the "
                            "file name."],
                           ["Сохраняет ресурс как файл, а не открывает его; значение предлагает имя файла."]),
            "rel": at(["The relation of the linked resource, as space-separated keywords such as "
                       "<code>noopener</code> or <code>nofollow</code>."],
                      ["Отношение ресурса — ключевые слова через пробел, например <code>noopener</code> или "
                       "<code>nofollow</code>."]),
            "ping": at(["Addresses notified with a POST request when the link is followed."],
                       ["Адреса, которым отправляется POST-запрос при переходе по ссылке."]),
            "referrerpolicy": REFERRERPOLICY,
        }),
    "canvas": tag(
        ("Drawing surface",
         ["A bitmap drawn on by a script through its 2D context (<code>getContext(\"2d\")</code>) or WebGL: charts, "
          "games, image processing.",
          "The content between the tags is shown when scripts or canvas are unavailable; a canvas is an image to "
          "assistive technology, so give it a text alternative there or nearby. <code>width</code> and "
          "<code>height</code> set the bitmap's size (300 by 150 by default); CSS only stretches it."]),
        ("Холст для рисования",
         ["Растровая поверхность, на которой рисует сценарий через двумерный контекст "
          "(<code>getContext(\"2d\")</code>) или WebGL: диаграммы, игры, обработка изображений.",
          "Содержимое между тегами показывается, когда сценарии или холст недоступны; для вспомогательных "
          "технологий холст — картинка, поэтому дайте ему текстовую замену внутри или рядом. <code>width</code> "
          "и <code>height</code> задают размер растра (по умолчанию 300 на 150); CSS его лишь растягивает."]),
        ex('<canvas id="chart" width="400" height="200">Sales grew by 20% in May.</canvas>\n'
           '<script>\n  const c = document.getElementById("chart").getContext("2d");\n'
           '  c.fillStyle = "teal";\n  c.fillRect(20, 40, 60, 140);\n</script>',
           '<canvas id="chart" width="400" height="200">Продажи в мае выросли на 20%.</canvas>\n'
           '<script>\n  const c = document.getElementById("chart").getContext("2d");\n'
           '  c.fillStyle = "teal";\n  c.fillRect(20, 40, 60, 140);\n</script>'),
        attributes=size("the bitmap", "растра",
                        " Changing it clears the canvas. For sharp drawing on dense screens multiply it by "
                        "<code>devicePixelRatio</code> and keep the CSS size.",
                        " Его изменение очищает холст. Для чёткого рисунка на плотных экранах умножьте его на "
                        "<code>devicePixelRatio</code>, сохранив размер в CSS."),
        events={
            "oncontextlost": at(["Runs when the canvas's 2D context is lost, for example because the graphics "
                                 "driver was reset. Cancel it to have the context restored later."],
                                ["Срабатывает, когда двумерный контекст холста потерян — например, после сброса "
                                 "графического драйвера. Отмените событие, чтобы контекст позже восстановился."]),
            "oncontextrestored": at(["Runs when a lost 2D context has been restored; everything must be drawn "
                                     "again."],
                                    ["Срабатывает, когда потерянный двумерный контекст восстановлен; всё нужно "
                                     "нарисовать заново."]),
        }),
    "svg": tag(
        ("SVG drawing",
         ["Embeds a vector drawing in SVG markup directly in the page: icons, diagrams, charts that stay sharp at "
          "any size and can be styled with CSS and changed by scripts.",
          "Inside, the SVG elements (<code>&lt;circle&gt;</code>, <code>&lt;path&gt;</code>, "
          "<code>&lt;text&gt;</code>…) apply; in an HTML page the <code>xmlns</code> attribute is not needed. For "
          "an informative drawing add <code>role=\"img\"</code> and a <code>&lt;title&gt;</code> as the first "
          "child; hide a decorative one with <code>aria-hidden=\"true\"</code>."]),
        ("Рисунок SVG",
         ["Встраивает векторный рисунок в разметке SVG прямо в страницу: значки, схемы, диаграммы, которые "
          "остаются чёткими при любом размере, оформляются CSS и меняются сценариями.",
          "Внутри действуют элементы SVG (<code>&lt;circle&gt;</code>, <code>&lt;path&gt;</code>, "
          "<code>&lt;text&gt;</code>…); в HTML-странице атрибут <code>xmlns</code> не нужен. Для содержательного "
          "рисунка добавьте <code>role=\"img\"</code> и первым дочерним элементом <code>&lt;title&gt;</code>; "
          "декоративный скройте атрибутом <code>aria-hidden=\"true\"</code>."]),
        ex('<svg width="120" height="120" viewBox="0 0 100 100" role="img">\n  <title>Green circle</title>\n'
           '  <circle cx="50" cy="50" r="40" fill="seagreen"/>\n</svg>',
           '<svg width="120" height="120" viewBox="0 0 100 100" role="img">\n  <title>Зелёный круг</title>\n'
           '  <circle cx="50" cy="50" r="40" fill="seagreen"/>\n</svg>'),
        attributes={
            "width": at(
                ["The width of the drawing: a number in CSS pixels or a length with a unit (<code>2em</code>, "
                 "<code>100%</code>).",
                 "Without <code>viewBox</code> it is also the size of the coordinate system."],
                ["Ширина рисунка: число в CSS-пикселях или длина с единицами (<code>2em</code>, <code>100%</code>).",
                 "Без <code>viewBox</code> это ещё и размер системы координат."]),
            "height": at(
                ["The height of the drawing: a number in CSS pixels or a length with a unit."],
                ["Высота рисунка: число в CSS-пикселях или длина с единицами."]),
            "viewbox": at(
                ["Written <code>viewBox</code>: the drawing's coordinate system as <code>min-x min-y width height</code>; "
                 "the drawing is scaled to fit the element's size.",
                 "With it an icon drawn in a 24 by 24 grid can be shown at any size.",
                 "Its companion <code>preserveAspectRatio</code> says how the box is fitted when its proportions "
                 "differ from the element's: <code>xMidYMid meet</code> (the default: centred, whole drawing visible), "
                 "<code>xMidYMid slice</code> (fills, cropping) or <code>none</code> (stretches)."],
                ["Пишется <code>viewBox</code>: система координат рисунка в виде "
                 "<code>min-x min-y ширина высота</code>; рисунок масштабируется под размер элемента.",
                 "Благодаря ему значок, нарисованный в сетке 24 на 24, можно показать любого размера.",
                 "Парный ему атрибут <code>preserveAspectRatio</code> говорит, как вписывается эта область, если её "
                 "пропорции отличаются от пропорций элемента: <code>xMidYMid meet</code> (по умолчанию: по центру, "
                 "рисунок виден целиком), <code>xMidYMid slice</code> (заполняет с обрезкой) или <code>none</code> "
                 "(растягивает)."],
                '<svg viewBox="0 0 24 24" width="48" height="48" aria-hidden="true">\n  <path d="M4 12h16M12 4v16" stroke="black"/>\n</svg>'),
            "xmlns": at(
                ["The SVG namespace, <code>http://www.w3.org/2000/svg</code>.",
                 "Required in a separate <code>.svg</code> file; in an HTML page the parser supplies it."],
                ["Пространство имён SVG, <code>http://www.w3.org/2000/svg</code>.",
                 "Обязателен в отдельном файле <code>.svg</code>; в HTML-странице его подставляет разборщик."]),
        }),
    "math": tag(
        ("Mathematical formula",
         ["Embeds a formula in MathML markup: <code>&lt;mi&gt;</code> for identifiers, <code>&lt;mn&gt;</code> for "
          "numbers, <code>&lt;mo&gt;</code> for operators, <code>&lt;mfrac&gt;</code>, <code>&lt;msqrt&gt;</code>, "
          "<code>&lt;msup&gt;</code> and others for structure.",
          "All current browsers render MathML Core, and screen readers can read it. <code>display=\"block\"</code> "
          "sets a formula on its own line."]),
        ("Математическая формула",
         ["Встраивает формулу в разметке MathML: <code>&lt;mi&gt;</code> — идентификаторы, <code>&lt;mn&gt;</code> — "
          "числа, <code>&lt;mo&gt;</code> — операторы, <code>&lt;mfrac&gt;</code>, <code>&lt;msqrt&gt;</code>, "
          "<code>&lt;msup&gt;</code> и другие — структура.",
          "Все современные браузеры отображают MathML Core, а экранные дикторы умеют его читать. "
          "<code>display=\"block\"</code> выносит формулу в отдельную строку."]),
        '<math display="block">\n  <mi>x</mi><mo>=</mo>\n  <mfrac>\n    <mrow><mo>−</mo><mi>b</mi><mo>±</mo>'
        '<msqrt><msup><mi>b</mi><mn>2</mn></msup><mo>−</mo><mn>4</mn><mi>a</mi><mi>c</mi></msqrt></mrow>\n'
        '    <mrow><mn>2</mn><mi>a</mi></mrow>\n  </mfrac>\n</math>',
        attributes={
            "display": at(["<code>block</code> shows the formula on its own line, centred and in full size; "
                           "<code>inline</code> (the default) keeps it within the text."],
                          ["<code>block</code> показывает формулу отдельной строкой, по центру и в полном размере; "
                           "<code>inline</code> (по умолчанию) оставляет её в тексте."]),
        }),
}
