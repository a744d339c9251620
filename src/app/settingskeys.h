// Every key of the settings file, declared once with its section, type and default. Code reads and
// writes settings only through these declarations and MainIni.
#pragma once

#include "app/colorvalue.h"

namespace qm::app {

struct StringKey {
    const char *section;
    const char *key;
    const char *def;
};
// An integer key with the range of values its control allows; the default lies within it.
struct IntKey {
    const char *section;
    const char *key;
    int def;
    int min;
    int max;
};
struct SwitchKey {
    const char *section;
    const char *key;
    bool def;
};
struct ColorKey {
    const char *section;
    const char *key;
    Color def;
};

namespace keys {
inline constexpr StringKey Language{"lang", "lang", ""};

// Help: the tip of the day at start-up; the version sent to the update page and the maker's site.
inline constexpr SwitchKey ShowTips{"tips", "tips", false};
// Empty: the program's own version is sent.
inline constexpr StringKey Version{"version", "version", ""};
inline constexpr StringKey UpdateSite{"version", "site", "https://quillmere.org"};

// View switches of the main window.
inline constexpr SwitchKey WordWrap{"editor", "ww", false};
inline constexpr SwitchKey LineNumbers{"editor", "numbers", true};
inline constexpr SwitchKey SpecialChars{"editor", "symb", false};
// The editor shows the gutter when the key is missing; the menu check mark does not.
inline constexpr SwitchKey Gutter{"editor", "gutter", true};
inline constexpr SwitchKey GutterMenuMark{"editor", "gutter", false};
inline constexpr SwitchKey SmartTab{"editor", "SmartTab", true};
inline constexpr SwitchKey Brackets{"editor", "brackets", false};
inline constexpr SwitchKey OnTop{"editor", "ontop", false};
inline constexpr SwitchKey LogPanel{"editor", "log", false};
inline constexpr SwitchKey TagPages{"editor", "tags", true};
inline constexpr SwitchKey ToolPanel{"editor", "panel", true};
// The visible preview loads the page again a moment after each edit.
inline constexpr SwitchKey PreviewFollowsTyping{"run", "follow", true};
inline constexpr SwitchKey ProjectInspector{"inspector", "1", false};
// Opacity of the site manager window, 30 (nearly clear) to 255 (opaque).
inline constexpr IntKey InspectorOpacity{"inspector", "trans", 255, 30, 255};

// Editor appearance.
inline constexpr ColorKey GutterColor{"editor", "gcolor", 0x8000000F};   // clBtnFace
inline constexpr SwitchKey GutterGradient{"editor", "grad", false};
inline constexpr ColorKey GradientStart{"editor", "startc", 0xFFFFFF};   // clWhite
inline constexpr ColorKey GradientEnd{"editor", "endc", 0x8000000F};     // clBtnFace
inline constexpr SwitchKey LinesFromZero{"editor", "fzero", false};
inline constexpr SwitchKey LeadingZeros{"editor", "leadzero", false};
inline constexpr ColorKey ActiveLine{"editor", "activeline", 0x8000000F}; // clBtnFace
inline constexpr SwitchKey ScrollArrows{"editor", "arrows", true};
// A tab width outside 1-100 is ignored (the editor keeps its width), not limited: read it with readInRange.
inline constexpr IntKey TabSpaces{"editor", "tabspaces", 8, 1, 100};
inline constexpr ColorKey EdgeColor{"editor", "edge", 0x8000000F};       // clBtnFace
inline constexpr ColorKey EditorColor{"editor", "ecolor", 0x80000005};   // clWindow
inline constexpr IntKey EdgePos{"editor", "edgepos", 80, 0, 1000};
inline constexpr const char *GutterFont = "gutter";
inline constexpr const char *TextFont = "text";

inline constexpr SwitchKey AutoCorrect{"correct", "enabled", false};
inline constexpr SwitchKey AutoCorrectCase{"correct", "case", false};
inline constexpr SwitchKey UpperCaseTags{"general", "UpperCaseTags", false};
// Undo takes typing as one step per group of keys (false: every change is its own step).
inline constexpr SwitchKey GroupUndo{"general", "GroupUndo", false};
// The tip of the day is shown at start-up.
inline constexpr SwitchKey TipsAtStartup{"tips", "tips", false};
// The file extensions the program is registered to open (".htm|.php"); "Editor" is the section
// "editor" (section names compare without regard to case).
inline constexpr StringKey AssocList{"Editor", "assoclist", ""};
// The remembered answer of the relative-path question: bit 0 the answer was Yes, bit 1 do not ask.
inline constexpr IntKey CalcRelativePath{"common", "CalcRelativePath", 0, 0, 3};

// Preview: external browsers 1-5 (program paths), the local web server's root folder and the
// address under which it publishes that folder.
inline constexpr StringKey Browsers[5] = {{"run", "1", ""}, {"run", "2", ""}, {"run", "3", ""},
                                          {"run", "4", ""}, {"run", "5", ""}};
inline constexpr StringKey ServerRoot{"run", "6", ""};
inline constexpr StringKey ServerAddress{"run", "7", ""};

// The key (64 hexadecimal digits) under which the account registry enciphers passwords. Passwords
// stored under one key cannot be read under another.
inline constexpr StringKey FtpPasswordKey{"ftp", "key",
                                          "27b77a0ef67fce7752432d7198840836208afdd66eb782de9f908479629aee57"};

// The FTP window's local folder ("/" at the end), kept between sessions; empty: the list of places.
inline constexpr StringKey FtpFolder{"FTP", "Folder", ""};

inline constexpr const char *History = "History";
inline constexpr IntKey HistoryCount{"histcount", "count", 0, 0, 100};
} // namespace keys

} // namespace qm::app
