// The table row and cell dialogs' markup: alignment values quoted, colours bare, the caret before
// the closing tag. Core only.
#pragma once

#include "authoring/markup.h"

namespace qm::authoring {

struct RowFields {
    QString bgColor{};
    QString align{};  // "", "center", "justify", "left", "right"
    QString valign{}; // "", "baseline", "bottom", "middle", "top"
    QString borderColor{};
    QString borderColorDark{};
    QString borderColorLight{};
    QString cells{};  // number of empty cells; empty counts as 0
};
// "<tr …>", then for a cell count above 0 a line break and one "<td></td>" line per cell, then
// "</tr>"; back-step 5. A count that is not a 32-bit number, or too many cells to build: message 427.
BuildResult rowMarkup(const RowFields &f);

struct CellFields {
    bool header = false; // th instead of td
    QString width{};
    QString height{};
    QString colSpan{};
    QString rowSpan{};
    QString bgColor{};
    QString background{}; // the file field's text
    QString align{};      // "", "left", "center", "right", "justify"
    QString valign{};     // "", "top", "middle", "bottom", "baseline"
    QString borderColor{};
    QString borderColorDark{};
    QString borderColorLight{};
    bool noWrap = false;
};
// "<td …></td>" or "<th …></th>" with the caret between the tags.
Insertion cellMarkup(const CellFields &f, const PathResolver &resolver = {});

} // namespace qm::authoring
