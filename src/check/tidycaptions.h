// Which language text each control of the HTML check's options dialog and log panel shows, applied
// in this order when a language is loaded. Controls not listed keep their built-in caption. Core only.
#pragma once

namespace qm::check {

struct CaptionAssignment {
    const char *control; // object name; nullptr: the window's own caption
    int item;            // −1: the control's caption; otherwise that entry of a drop-down list
    int text;            // language text number
};

inline constexpr CaptionAssignment kTidyFormCaptions[] = {
    {nullptr, -1, 71},       {"BitBtn1", -1, 209},    {"TabSheet1", -1, 292},  {"TabSheet2", -1, 486},
    {"TabSheet5", -1, 512},  {"TabSheet4", -1, 513},  {"TabSheet3", -1, 496},  {"GroupBox5", -1, 506},
    {"CheckBox1", -1, 480},  {"CheckBox2", -1, 481},  {"CheckBox3", -1, 482},  {"CheckBox5", -1, 483},
    {"CheckBox4", -1, 532},  {"CheckBox16", -1, 492}, {"CheckBox6", -1, 487},  {"CheckBox7", -1, 488},
    {"Label7", -1, 489},     {"Label2", -1, 533},     {"Label3", -1, 539},     {"CheckBox9", -1, 490},
    {"CheckBox10", -1, 491}, {"CheckBox12", -1, 493}, {"CheckBox13", -1, 494}, {"CheckBox15", -1, 495},
    {"CheckBox17", -1, 504}, {"CheckBox14", -1, 510}, {"CheckBox19", -1, 499}, {"CheckBox22", -1, 500},
    {"CheckBox21", -1, 501}, {"CheckBox23", -1, 502}, {"CheckBox25", -1, 503}, {"Label1", -1, 505},
    {"CheckBox34", -1, 507}, {"Label4", -1, 508},     {"CheckBox33", -1, 511}, {"ComboBox1", 0, 517},
    {"ComboBox1", 1, 518},   {"TabSheet6", -1, 485},  {"Button1", -1, 20},
};

// The items of the log panel's context menu, by object name.
inline constexpr CaptionAssignment kLogMenuCaptions[] = {
    {"N63", -1, 997}, {"N81", -1, 998}, {"N84", -1, 999},
};

// The log panel's close link.
inline constexpr int kCloseLogText = 477;

} // namespace qm::check
