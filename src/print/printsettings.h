// The print job's settings (one set for the program's run) and the rules of the print-settings
// window's margin fields. Core only.
#pragma once

#include <QString>

namespace qm::print {

struct PrintSettings {
    // Margins in millimetres.
    double left = 25;
    double right = 15;
    double top = 25;
    double bottom = 25;
    double headerMargin = 15; // no header or footer lines are printed; kept for the page set-up
    double footerMargin = 15;
    int copies = 1;
    bool colour = true;          // off: every token prints black
    bool syntaxColouring = true; // off: the text prints in the scheme's plain look
    bool lineNumbers = false;
    bool lineNumbersInMargin = false; // the numbers stand in the left margin instead of before the text
    int tabWidth = 8;
    bool wordWrap = false;       // the editor's, taken each time the preview opens
    QString title = QStringLiteral("Quillmere"); // the print job's name
};

// A margin as its field shows it: the whole millimetres, fractions dropped.
QString marginFieldText(double millimetres);

// The four margin fields as the window holds them.
struct MarginFields {
    QString top;
    QString bottom;
    QString left;
    QString right;
};

// Takes the margins from the fields (bottom, top, right, left). A field that holds no number (it was
// emptied) is set to "0" and gives 0. Returns whether a field was rewritten.
bool takeMargins(MarginFields *fields, PrintSettings *settings);

} // namespace qm::print
