// The caption table: for each window (by its class name, which is the window's object name) the
// ordered list of captions, hints, list entries and column titles it takes from the language table.
// Plain data and the rule that turns one entry into a string; the widgets apply it by object name.
#pragma once

#include "prefs/languagetable.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace qm::prefs {

enum class CaptionTarget {
    Window,      // the window's title
    Caption,     // the text of a label, button, check box, group box, tab page, menu item
    Hint,        // the tool tip of a control
    Item,        // entry `index` of a drop-down list, list box or list view (overwritten in place)
    Column,      // title of column `index` of a list view
    ColumnTitle, // title `index` of a two-column value editor
    FrameButton, // the button of a shared frame (close frame, insert frame)
};

struct CaptionValue {
    enum class Kind { Text, TextWithoutAccel, TextThenAffix, AffixThenText, ProductName };
    Kind kind = Kind::Text;
    int text = -1;             // language text number; -1 for the product name
    const char *affix = "";    // UTF-8: what is appended (TextThenAffix) or put before (AffixThenText)
};

struct CaptionAssignment {
    CaptionTarget target = CaptionTarget::Caption;
    const char *control = "";   // object name of the control; empty for the window's title
    int index = 0;              // Item, Column, ColumnTitle: the entry or column, from 0
    CaptionValue value;
    const char *defaultCaption = ""; // UTF-8: the caption before any language is loaded, where there is one
};

struct CaptionWindow {
    const char *window; // class name, e.g. "TGoToForm"
    std::vector<CaptionAssignment> assignments; // in the order they are applied
};

// Every window, in table order.
const std::vector<CaptionWindow> &captionTable();
const CaptionWindow *findCaptionWindow(QStringView window);

// The string an assignment gives under a language; nullopt when the table lacks its text (the
// control then keeps what it shows).
std::optional<QString> captionText(const CaptionValue &value, const LanguageTable &lang);

// The default caption a window's control carries before a language is loaded (the first listed),
// or `fallback` when the table names none.
QString defaultCaption(QStringView window, QStringView control, const char *fallback = "");

// The assignments that stand after all are applied: where a control (with its target and index) is
// listed twice, only the later one.
std::vector<CaptionAssignment> effectiveAssignments(const CaptionWindow &window);

// The product name every window shows where the table gives no language text.
inline constexpr const char *kCaptionProductName = "Quillmere";

} // namespace qm::prefs
