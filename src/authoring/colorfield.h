// The colour field of the tag dialogs without its widget: the colour lists, recognising a typed code
// or name, completion while typing, the contrast text colour and the value written into HTML.
// Core only: colours are the settings format's 32-bit values (0x00BBGGRR).
#pragma once

#include "app/colorvalue.h"

#include <QString>
#include <optional>
#include <vector>

namespace qm::authoring {

struct ColorEntry {
    QString name{};
    std::optional<app::Color> value; // none when the value list has no usable line for the name
};

// The colour names and their values: line i of the value list belongs to line i of the name list,
// and the first six characters of a value line are RRGGBB in hexadecimal.
class ColorLists {
public:
    // A name list longer than the value list leaves the extra names without a colour; a value line
    // whose first six characters are not hexadecimal gives no colour either. Empty lines are kept,
    // so the two lists stay aligned.
    static ColorLists fromTexts(const QString &names, const QString &values);
    // The data folder's "others/ColorNames.txt" and "others/ColorValues.txt"; a missing file reads
    // as an empty list.
    static ColorLists load(const QString &dataFolder);

    const std::vector<ColorEntry> &entries() const { return m_entries; }
    // The first entry whose name equals text without regard to case.
    const ColorEntry *find(const QString &text) const;
    // The first entry whose name begins with prefix, case counted; none for an empty prefix.
    const ColorEntry *complete(const QString &prefix) const;

private:
    std::vector<ColorEntry> m_entries;
};

// The colour of a text that is exactly six hexadecimal digits (RRGGBB, either case).
std::optional<app::Color> hexColor(const QString &text);
// The colour as six lower-case hexadecimal digits, red first, without "#".
QString hexText(app::Color color);
// The form written into HTML: "#" + the text when it is a six-digit code, else the text unchanged.
QString colorValue(const QString &text);
// The text colour that stands out on a background: each of red, green and blue is 0 where the
// background's is above 127, and 255 otherwise.
app::Color contrastColor(app::Color background);

// What a colour field shows after its text changed.
struct ColorFieldState {
    QString text{};
    qsizetype selectionStart = 0;
    qsizetype selectionLength = 0;      // 0: nothing selected
    std::optional<app::Color> background; // none: the system window colours
};

// One change of a colour field's text. A six-digit code colours the field; a listed name (any case)
// colours it with its value; otherwise, unless the last key pressed in a colour field was Backspace,
// the first name beginning with the text (case counted) completes it, coloured, with the completed
// part selected so that the next key replaces it. Anything else shows the window colours.
ColorFieldState colorChange(const QString &text, const ColorLists &lists, bool lastKeyWasBackspace);

} // namespace qm::authoring
