// Shared by the fuzz targets: taking a fuzz input apart into the pieces a target feeds its parser, and
// the check that stops the run (abort, so the driver or libFuzzer keeps the input) when a property
// fails. Header only; Qt Core.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qm::fuzz {

// Bytes read from the front; past the end every read gives zero or nothing.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_data(reinterpret_cast<const char *>(data))
        , m_size(size)
    {
    }

    bool atEnd() const { return m_pos >= m_size; }
    std::uint8_t byte() { return m_pos < m_size ? std::uint8_t(m_data[m_pos++]) : 0; }
    std::uint16_t le16()
    {
        const std::uint16_t lo = byte();
        return std::uint16_t(lo | byte() << 8);
    }
    // The bytes up to the next `separator` (which is skipped), or the rest.
    QByteArray until(char separator)
    {
        std::size_t end = m_pos;
        while (end < m_size && m_data[end] != separator)
            ++end;
        QByteArray out(m_data + m_pos, qsizetype(end - m_pos));
        m_pos = end < m_size ? end + 1 : end;
        return out;
    }
    QByteArray rest()
    {
        QByteArray out(m_data + m_pos, qsizetype(m_size - m_pos));
        m_pos = m_size;
        return out;
    }
    // The rest without a copy: a read past its end is a read past the caller's buffer.
    QByteArray restRaw()
    {
        const QByteArray out = QByteArray::fromRawData(m_data + m_pos, qsizetype(m_size - m_pos));
        m_pos = m_size;
        return out;
    }

private:
    const char *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Splits pieces of one input: 0xF5 never occurs in UTF-8, so text pieces rarely need it.
inline constexpr char kPieceSeparator = char(0xF5);

[[noreturn]] inline void fail(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "property failed: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

// Stops the run when cond is false; the detail (a QString) is only worked out then.
#define FUZZ_CHECK(cond, what, ...)                                                                          \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ::qm::fuzz::fail(what, QString(__VA_ARGS__));                                                    \
    } while (false)

// A printable picture of text for a failure message.
inline QString shown(const QString &s)
{
    QString out;
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}
inline QString shown(const QByteArray &b) { return shown(QString::fromUtf8(b)); }

} // namespace qm::fuzz
