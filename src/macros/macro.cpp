/*
 * Sorts command numbers by what their events carry, and builds typed-text events, using the
 * one-character form when the text is a single code point.
 */
#include "macros/macro.h"

namespace qm::macros {

EventKind eventKind(std::uint16_t command)
{
    if (command == code::GoToPosition || command == code::SelectToPosition
        || (command >= code::SetBookmark0 && command <= code::SetBookmark9))
        return EventKind::Position;
    if (command == code::TypedChar)
        return EventKind::Char;
    if (command == code::InsertedString)
        return EventKind::String;
    return EventKind::Plain;
}

bool isSingleCharacter(const QString &text)
{
    // One unit is a whole character unless it is a lone surrogate.
    if (text.size() == 1)
        return !text[0].isSurrogate();
    // Two units count as one character only as a high surrogate followed by a low one, so "ab" and
    // a reversed pair both fail.
    return text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
}

MacroEvent MacroEvent::typed(const QString &text)
{
    return {.command = isSingleCharacter(text) ? code::TypedChar : code::InsertedString, .text = text};
}

} // namespace qm::macros
