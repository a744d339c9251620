// A keyboard macro: the editor commands recorded in one editor, in order, each under a number of our
// own that never changes (editorcommand.h), so a macro saved today plays the same after an upgrade of
// the editing component. Core only.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qm::macros {

// The recorder's states; the numbers are those the menu rules speak of.
enum class RecorderState { Stopped = 0, Recording = 1, Playing = 2, Paused = 3 };

// The command numbers whose events carry something.
namespace code {
inline constexpr std::uint16_t GoToPosition = 17;     // caret to a column and line
inline constexpr std::uint16_t SelectToPosition = 117; // selection from the caret to a column and line
inline constexpr std::uint16_t SetBookmark0 = 351;     // set bookmark 0; 352-360 set bookmarks 1-9
inline constexpr std::uint16_t SetBookmark9 = 360;
inline constexpr std::uint16_t TypedChar = 511;        // one typed character
inline constexpr std::uint16_t InsertedString = 630;   // a string put in as if typed
} // namespace code

enum class EventKind {
    Plain,    // a command without data
    Char,     // a typed character
    String,   // an inserted string
    Position, // a command with a column and a line
};

// The kind of a command number's events (any number that is none of the others is Plain).
EventKind eventKind(std::uint16_t command);

// One recorded command. Positions count from 1: column 1 is before the first character of a line
// (columns count characters, not bytes), line 1 the first line; column and line both 0 mean "no
// position" (a bookmark is then set on the caret's line).
struct MacroEvent {
    std::uint16_t command = 0;
    std::uint8_t repeat = 1; // how many times the command runs on playback
    QString text = QString(); // Char: exactly one character (one code point); String: the text
    std::int32_t column = 0;
    std::int32_t line = 0;

    EventKind kind() const { return eventKind(command); }
    bool operator==(const MacroEvent &o) const
    {
        return command == o.command && repeat == o.repeat && text == o.text && column == o.column && line == o.line;
    }

    static MacroEvent plain(std::uint16_t command) { return {.command = command}; }
    // Text of one character becomes a typed character, anything longer an inserted string: the two
    // play the same, and the file keeps single characters in their short form where it can.
    static MacroEvent typed(const QString &text);
    static MacroEvent position(std::uint16_t command, std::int32_t column, std::int32_t line)
    {
        return {.command = command, .column = column, .line = line};
    }
};

using Macro = std::vector<MacroEvent>;

// Whether the text is one character (one code point: a surrogate pair counts as one).
bool isSingleCharacter(const QString &text);

} // namespace qm::macros
