// Macro files (".qmm"): binary, little-endian. A 32-bit signed event count, then per event its 16-bit
// command number and
//   plain command:     repeat (8 bits)
//   typed character:   the character (8 bits), repeat (8 bits)
//   inserted string:   length L (32 bits) = characters + 1, L bytes ending in a zero byte, repeat (8 bits)
//   position command:  repeat (8 bits), column (32 bits), line (32 bits)
// We write texts as UTF-8: a typed character that is not ASCII is written as a one-character string.
// Bytes that are not UTF-8 (files from 8-bit editors) are read in a given 8-bit code page.
//
// A macro file is outside input. The reader checks every count and length against the bytes left
// before it takes anything, so a damaged file is refused with the place and nature of the fault and
// nothing is allocated beyond the file's own size. Core only.
#pragma once

#include "macros/macro.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qm::macros {

// Larger files are refused unread: a macro that size would be millions of events.
inline constexpr qint64 kMaxMacroFileBytes = 16 * 1024 * 1024;

struct MacroFileError {
    enum class Kind {
        None,
        Unreadable,     // detail: the reason
        TooLarge,       // value: the file's size
        BadCount,       // value: the count (negative, or more than the bytes can hold); offset: the file's size
        TextPastEnd,    // value: the text's length L; offset: where L stands
        UnknownCommand, // value: the number; offset: where it stands
        Truncated,      // offset: the file's size; value: the event (from 1) it ends in, 0 in the count
    };
    Kind kind = Kind::None;
    qint64 offset = 0;
    qint64 value = 0;
    QString detail = QString();
};

struct MacroReadResult {
    Macro macro;
    MacroFileError error;
    bool ok() const { return error.kind == MacroFileError::Kind::None; }
};

// The events of a macro file's bytes (bytes after the last event are ignored). fallbackCodePage reads
// texts that are not valid UTF-8 (a Windows code-page number, as in documents/codepage.h).
MacroReadResult parseMacro(QByteArrayView bytes, int fallbackCodePage);
// The bytes of a macro file. A string ends at its first zero character.
QByteArray serializeMacro(const Macro &macro);

MacroReadResult readMacroFile(const QString &path, int fallbackCodePage);
// Replaces the file (atomically: a failed write leaves the old file); on failure *error says why.
bool writeMacroFile(const QString &path, const Macro &macro, QString *error = nullptr);

} // namespace qm::macros
