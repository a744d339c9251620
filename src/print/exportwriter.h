// What the three exporters share: the buffered output and the writer each format implements. The
// driver (exporters.cpp) lexes the document line by line and hands every run of one style to the
// writer. Internal to print/.
#pragma once

#include "print/exporters.h"
#include "print/printcolours.h"

#include <QIODevice>
#include <memory>

namespace qm::print::detail {

// Output gathered in a buffer and handed to the device in large pieces.
class Output {
public:
    explicit Output(QIODevice *device)
        : m_device(device)
    {
        m_buffer.reserve(kChunk + 4096);
    }
    QByteArray &buffer() { return m_buffer; }
    // Hands the buffer to the device once it is large; call after each run.
    void maybeFlush()
    {
        if (m_buffer.size() >= kChunk)
            flush();
    }
    void flush()
    {
        if (m_ok && !m_buffer.isEmpty())
            m_ok = m_device->write(m_buffer) == m_buffer.size();
        m_buffer.clear();
    }
    bool ok() const { return m_ok; }

private:
    static constexpr qsizetype kChunk = 64 * 1024;
    QIODevice *m_device;
    QByteArray m_buffer;
    bool m_ok = true;
};

class FormatWriter {
public:
    explicit FormatWriter(Output &out, const PrintPalette &palette, const ExportRequest &request)
        : m_out(out.buffer())
        , m_palette(palette)
        , m_request(request)
    {
    }
    virtual ~FormatWriter() = default;
    virtual void header() = 0;
    // A run of one style within a line (never holding a line end).
    virtual void run(int style, QByteArrayView utf8) = 0;
    // Between two lines (not after the last).
    virtual void lineBreak() = 0;
    virtual void footer() = 0;

protected:
    QByteArray &m_out;
    const PrintPalette &m_palette;
    const ExportRequest &m_request;
};

// Decodes one character at p (advancing p); a broken sequence gives U+FFFD and advances one byte.
inline char32_t nextCodePoint(const char *&p, const char *end)
{
    const auto b0 = static_cast<unsigned char>(*p);
    if (b0 < 0x80) {
        ++p;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++p;
        return 0xFFFD;
    }
    if (end - p < len) {
        ++p;
        return 0xFFFD;
    }
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if ((b & 0xC0) != 0x80) {
            ++p;
            return 0xFFFD;
        }
        cp = cp << 6 | (b & 0x3F);
    }
    static const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++p;
        return 0xFFFD;
    }
    p += len;
    return cp;
}

std::unique_ptr<FormatWriter> makeHtmlWriter(Output &out, const PrintPalette &palette, const ExportRequest &request);
std::unique_ptr<FormatWriter> makeRtfWriter(Output &out, const PrintPalette &palette, const ExportRequest &request);
std::unique_ptr<FormatWriter> makeTexWriter(Output &out, const PrintPalette &palette, const ExportRequest &request);

} // namespace qm::print::detail
