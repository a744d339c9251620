// Which language text each control of the HTML check's log panel shows, applied in this order when a
// language is loaded. Controls not listed keep their built-in caption. Core only.
#pragma once

namespace qm::check {

struct CaptionAssignment {
    const char *control; // object name; nullptr: the window's own caption
    int item;            // −1: the control's caption; otherwise that entry of a drop-down list
    int text;            // language text number
};

// The items of the log panel's context menu, by object name.
inline constexpr CaptionAssignment kLogMenuCaptions[] = {
    {"N63", -1, 997}, {"N81", -1, 998}, {"N84", -1, 999},
};

// The log panel's close link.
inline constexpr int kCloseLogText = 477;

} // namespace qm::check
