// The go-to window's rules: what its fields show when it opens and where a jump goes. Lines and
// columns are shown counted from 1, the absolute position from 0 (line breaks count). Core only.
#pragma once

#include <QString>

namespace qm::search {

// The go-to window's fields.
struct GoToFields {
    bool byLine = true; // RadioButton1 (RadioButton2: absolute position)
    QString line;       // Edit1, from 1
    QString column;     // Edit2, from 1
    QString position;   // Edit3, from 0
};

// What the go button does.
struct GoToTarget {
    enum class Kind {
        FocusLine,     // the line field is empty (or no number): it gets the focus, the window stays
        FocusColumn,
        FocusPosition,
        LineColumn,    // to line and column (both from 0)
        Position,      // to the absolute position
    };
    Kind kind = Kind::FocusLine;
    int line = 0;
    int column = 0;
    qsizetype position = 0;
};

// The fields when the window opens: the caret's line and column (from 0) and the selection's start.
GoToFields goToFieldsAt(int line, int column, qsizetype selectionStart);

// The jump the fields ask for. A number beyond the text is the caller's to clamp; a number too large
// for the counters is taken as the largest.
GoToTarget goToTarget(const GoToFields &fields);

} // namespace qm::search
