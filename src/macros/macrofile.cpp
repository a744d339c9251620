/*
 * Reads and writes the binary macro format described in the header. parseMacro walks the bytes
 * with Reader and picks each event's layout from eventKind of its 16-bit command number. It stops
 * at the first fault and returns a MacroFileError with the fault's kind, offset and value.
 * serializeMacro writes the same layouts back through putU16 and putI32. readMacroFile runs the
 * file-level checks (open, size limit, read error) before parsing, and writeMacroFile passes the
 * serialized bytes to app::writeFileAtomically.
 */
#include "macros/macrofile.h"

#include "app/datafile.h"
#include "documents/codepage.h"
#include "macros/editorcommand.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace qm::macros {

namespace {

// The smallest event: a command number and a repeat count.
constexpr qint64 kSmallestEvent = 3;

// Reads little-endian values from the front; every read is checked against the bytes left first.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    qint64 pos() const { return m_pos; }
    qint64 left() const { return m_bytes.size() - m_pos; }
    bool u8(std::uint8_t &v)
    {
        if (left() < 1)
            return false;
        v = std::uint8_t(m_bytes[m_pos++]);
        return true;
    }
    bool u16(std::uint16_t &v)
    {
        if (left() < 2)
            return false;
        // Low byte first: the bytes 0x34 0x12 give 0x1234.
        v = std::uint16_t(byte(0) | byte(1) << 8);
        m_pos += 2;
        return true;
    }
    bool i32(std::int32_t &v)
    {
        if (left() < 4)
            return false;
        // The value is assembled unsigned and then cast, so the bytes FF FF FF FF give -1, which
        // the callers' negative checks refuse.
        v = std::int32_t(std::uint32_t(byte(0)) | std::uint32_t(byte(1)) << 8 | std::uint32_t(byte(2)) << 16
                         | std::uint32_t(byte(3)) << 24);
        m_pos += 4;
        return true;
    }
    // n bytes, n already checked against left().
    QByteArrayView take(qint64 n)
    {
        const QByteArrayView v = m_bytes.sliced(m_pos, n);
        m_pos += n;
        return v;
    }

private:
    std::uint32_t byte(qint64 i) const { return std::uint8_t(m_bytes[m_pos + i]); }
    QByteArrayView m_bytes;
    qint64 m_pos = 0;
};

// UTF-8 is tried first, and the code page is used only when the bytes are not valid UTF-8, so text
// written by serializeMacro reads back as UTF-8.
QString decodeText(QByteArrayView bytes, int fallbackCodePage)
{
    const QByteArray b = bytes.toByteArray();
    if (documents::isValidUtf8(b))
        return QString::fromUtf8(b);
    return documents::decode(b, fallbackCodePage);
}

void putU16(QByteArray &out, std::uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

// Low byte first; a negative value goes out as its two's-complement bytes, which Reader::i32 turns
// back into the same number.
void putI32(QByteArray &out, std::int32_t v)
{
    const auto u = std::uint32_t(v);
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((u >> shift) & 0xFF));
}

MacroReadResult fail(MacroFileError::Kind kind, qint64 offset, qint64 value)
{
    MacroReadResult r;
    r.error = {.kind = kind, .offset = offset, .value = value};
    return r;
}

} // namespace

MacroReadResult parseMacro(QByteArrayView bytes, int fallbackCodePage)
{
    using Kind = MacroFileError::Kind;
    Reader in(bytes);
    std::int32_t count = 0;
    if (!in.i32(count))
        return fail(Kind::Truncated, bytes.size(), 0);
    // Each event takes at least kSmallestEvent bytes, so the count can't exceed the bytes left
    // divided by that. With 9 bytes after the count, at most 3 events fit, and a count of 4 is
    // refused before anything is reserved.
    if (count < 0 || count > in.left() / kSmallestEvent)
        return fail(Kind::BadCount, bytes.size(), count);

    MacroReadResult result;
    result.macro.reserve(std::size_t(count)); // at most a third of the file's size
    for (std::int32_t i = 0; i < count; ++i) {
        // Truncated names the event being read, counted from 1, which leaves the value 0 for a
        // file cut inside the count.
        const auto truncated = [&] { return fail(Kind::Truncated, bytes.size(), i + 1); };
        const qint64 at = in.pos();
        MacroEvent e;
        if (!in.u16(e.command))
            return truncated();
        switch (eventKind(e.command)) {
        case EventKind::Plain:
            // This is checked before the repeat byte is read, so the reported offset is that of
            // the unknown number.
            if (!findEditorCommand(e.command))
                return fail(Kind::UnknownCommand, at, e.command);
            if (!in.u8(e.repeat))
                return truncated();
            break;
        case EventKind::Char: {
            std::uint8_t c = 0;
            if (!in.u8(c) || !in.u8(e.repeat))
                return truncated();
            // Bytes below 0x80 are ASCII and become the character directly. A higher lone byte is
            // never valid UTF-8, so decodeText sends it through the fallback code page.
            e.text = c < 0x80 ? QString(QChar(c)) : decodeText(QByteArrayView(reinterpret_cast<const char *>(&c), 1), fallbackCodePage);
            break;
        }
        case EventKind::String: {
            const qint64 lengthAt = in.pos();
            std::int32_t length = 0;
            if (!in.i32(length))
                return truncated();
            // take relies on this check: a length of 10 with 6 bytes left is refused here, at the
            // offset of the length field.
            if (length < 0 || length > in.left())
                return fail(Kind::TextPastEnd, lengthAt, length);
            QByteArrayView text = in.take(length);
            // The text ends at its zero byte (the last one, unless the file puts one earlier).
            if (const qsizetype zero = text.indexOf('\0'); zero >= 0)
                text = text.first(zero);
            if (!in.u8(e.repeat))
                return truncated();
            const std::uint8_t repeat = e.repeat;
            // typed builds a fresh event, so the repeat byte read after the text is kept aside and
            // set again.
            e = MacroEvent::typed(decodeText(text, fallbackCodePage));
            e.repeat = repeat;
            break;
        }
        case EventKind::Position:
            if (!in.u8(e.repeat) || !in.i32(e.column) || !in.i32(e.line))
                return truncated();
            break;
        }
        result.macro.push_back(std::move(e));
    }
    return result;
}

QByteArray serializeMacro(const Macro &macro)
{
    QByteArray out;
    // The count is capped at INT32_MAX and the loop stops at the same bound, so the count written
    // equals the number of events that follow.
    putI32(out, std::int32_t(std::min<std::size_t>(macro.size(), INT32_MAX)));
    for (std::size_t i = 0; i < macro.size() && i < std::size_t(INT32_MAX); ++i) {
        const MacroEvent &e = macro[i];
        switch (e.kind()) {
        case EventKind::Plain:
            putU16(out, e.command);
            out.append(char(e.repeat));
            break;
        case EventKind::Char:
        case EventKind::String: {
            QString text = e.text;
            // Only a Char event holding one ASCII character keeps the one-byte form; any other
            // Char event and every String event go out as an inserted string.
            if (e.kind() == EventKind::Char && text.size() == 1 && text[0].unicode() < 0x80) {
                putU16(out, code::TypedChar);
                out.append(char(text[0].unicode()));
            } else {
                // The text is cut at the first zero because the reader ends the text there, so the
                // length written covers exactly the bytes read back.
                if (const qsizetype zero = text.indexOf(QChar(0)); zero >= 0)
                    text.truncate(zero);
                // Anything but ASCII goes as UTF-8, which has no single byte for it.
                const QByteArray utf8 = text.toUtf8();
                putU16(out, code::InsertedString);
                // L counts the UTF-8 bytes plus the zero byte: "é" is two UTF-8 bytes, so L is 3.
                putI32(out, std::int32_t(utf8.size() + 1));
                out.append(utf8);
                out.append('\0');
            }
            out.append(char(e.repeat));
            break;
        }
        case EventKind::Position:
            putU16(out, e.command);
            out.append(char(e.repeat));
            putI32(out, e.column);
            putI32(out, e.line);
            break;
        }
    }
    return out;
}

MacroReadResult readMacroFile(const QString &path, int fallbackCodePage)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || QFileInfo(path).isDir()) {
        MacroReadResult r;
        r.error = {.kind = MacroFileError::Kind::Unreadable, .detail = f.errorString()};
        return r;
    }
    if (f.size() > kMaxMacroFileBytes)
        return fail(MacroFileError::Kind::TooLarge, 0, f.size());
    // Read at most one byte past the limit: a file that grew since its size was taken is still refused.
    const QByteArray bytes = f.read(kMaxMacroFileBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        MacroReadResult r;
        r.error = {.kind = MacroFileError::Kind::Unreadable, .detail = f.errorString()};
        return r;
    }
    if (bytes.size() > kMaxMacroFileBytes)
        return fail(MacroFileError::Kind::TooLarge, 0, bytes.size());
    return parseMacro(bytes, fallbackCodePage);
}

bool writeMacroFile(const QString &path, const Macro &macro, QString *error)
{
    return app::writeFileAtomically(path, serializeMacro(macro), error);
}

} // namespace qm::macros
