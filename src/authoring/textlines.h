// Read access to a document's lines as UTF-8 bytes, for the parsers that look only at the text near
// the caret (the tag context parser). The editor implements it in ui/; ByteLines holds a text in
// memory for tests and benchmarks. Core only: no widgets, no editor.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <vector>

namespace qm::authoring {

// A place in a document: its line (from 0) and its byte offset in that line (from 0).
struct TextPoint {
    int line = 0;
    int column = 0;
    bool operator==(const TextPoint &o) const { return line == o.line && column == o.column; }
};

class TextLines {
public:
    virtual ~TextLines() = default;
    // At least 1 for any document, the empty one included.
    virtual int lineCount() const = 0;
    // The bytes of a line without its line end. The view stays valid until the next call on this object.
    virtual QByteArrayView lineText(int line) const = 0;
};

// A text held in memory, split into lines by the editor's rule ("\n", "\r\n" or a lone "\r").
class ByteLines : public TextLines {
public:
    explicit ByteLines(QByteArray utf8 = QByteArray());
    const QByteArray &text() const { return m_text; }
    // The point of a byte position (positions past the end give the end of the text; a position inside a
    // "\r\n" gives the end of its line).
    TextPoint pointAt(std::size_t pos) const;
    std::size_t positionOf(TextPoint p) const;

    int lineCount() const override { return int(m_starts.size()); }
    QByteArrayView lineText(int line) const override;

private:
    QByteArray m_text;
    std::vector<std::size_t> m_starts;      // where each line begins
    std::vector<std::size_t> m_contentEnds; // where each line's line end begins
};

} // namespace qm::authoring
