// The text dialog's two builders: a piece of text formatted with a "font" element (inline style,
// alignment, underlining) and a numbered or bulleted list, with the list styles each kind offers.
// Core only.
#pragma once

#include "authoring/markup.h"

#include <QStringList>
#include <vector>

namespace qm::authoring {

enum class TextAlign { None, Left, Center, Justify, Right };

struct TextFields {
    QString text{};
    QString face{};      // empty: no face chosen
    QString colour{};    // the colour field's text
    QString sizeUnit{};  // "", "+", "-" or "px"
    QString size{};      // digits; empty: no size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool superscript = false;
    bool subscript = false;
    TextAlign align = TextAlign::None;
};
// "<font …>text</font>", inside "<div align=…>" when an alignment is chosen, inside "<u>" when
// underlined. The style declarations are written bold, italic, strike-through, superscript,
// subscript, each but the subscript one followed by a space; a size in px joins the style as
// " font-size: Npx;", any other size is the attribute size=unit+number.
QString fontMarkup(const TextFields &f);

enum class ListKind { None, Numbered, Bulleted };

// An entry of the list-style box: its caption (a language text when text >= 0) and the value of the
// "type" attribute it gives (empty: none).
struct ListStyle {
    QString caption{};
    int text = -1;
    QString type{};
};
// The entries offered for a kind, the empty one first; a list without a kind offers only that one.
std::vector<ListStyle> listStyles(ListKind kind);

struct ListFields {
    ListKind kind = ListKind::None;
    QString type{};  // from the chosen style entry
    QString start{}; // digits; used only for a numbered list
    bool compact = false;
    QStringList items{};
};
// "<ol …>" for a numbered list, "<ul …>" otherwise, a line per item, and the closing tag with no line
// break after it. Lines end with CR LF (the insertion writes the document's own line ends).
Insertion listMarkup(const ListFields &f);

} // namespace qm::authoring
