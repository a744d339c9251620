// The body and marquee dialogs' builders: a whole "body" element with the page colours, picture,
// margins and scroll switch, and a "marquee" element. Core only.
#pragma once

#include "authoring/colourmodels.h"
#include "authoring/markup.h"

namespace qm::authoring {

struct BodyFields {
    // The swatches; written as "#" and six lower-case digits.
    Rgb text{0, 0, 0};
    Rgb link{0, 0, 255};
    Rgb alink{255, 0, 0};
    Rgb vlink{128, 0, 128};
    Rgb background{255, 255, 255};
    bool usePicture = false;
    QString picture{}; // the file field's text; written only when usePicture is set
    QString leftMargin{}, topMargin{}, rightMargin{}, bottomMargin{}, marginHeight{}, marginWidth{};
    bool scrollBars = true;
};
// "<body text=… link=… alink=… vlink=… bgcolor=…[ background=…][ margins…][ scroll=no]>", two
// LF line breaks and "</body>"; the caret ends on the empty line between the tags.
Insertion bodyMarkup(const BodyFields &f, const PathResolver &resolver = {});

enum class MarqueeBehaviour { Scroll, Slide, Alternate };
enum class MarqueeDirection { Left, Right, Up, Down };

struct MarqueeFields {
    QString text{};
    MarqueeBehaviour behaviour = MarqueeBehaviour::Scroll;
    MarqueeDirection direction = MarqueeDirection::Left;
    QString loop{};            // the repeat box's text
    bool loopInfinite = true;  // the box shows its "infinite" entry: no loop attribute
    QString colour{};          // the colour field's text
    QString scrollAmount{QStringLiteral("10")};
    QString scrollDelay{QStringLiteral("200")};
    QString height{}, heightUnit{}; // unit "", "px" or "%"
    QString width{}, widthUnit{};
    QString vspace{QStringLiteral("0")};
    QString hspace{QStringLiteral("0")};
};
// "<marquee behavior=… …>text</marquee>", attributes unquoted.
QString marqueeText(const MarqueeFields &f);
// The same, with the caret before "</marquee>".
Insertion marqueeMarkup(const MarqueeFields &f);

} // namespace qm::authoring
