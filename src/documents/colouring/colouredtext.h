// A document held in memory with its token codes, lexed lazily and incrementally by line states: the
// colouring model for everything that is not the editor (exporters, tests, sample texts). Edits keep
// the codes of untouched bytes, as the editor keeps its styles, and mark the touched lines for
// re-lexing.
#pragma once

#include "documents/colouring/lexing.h"

#include <QByteArray>
#include <vector>

namespace qm::documents::colouring {

class ColouredText : public LexedLines {
public:
    explicit ColouredText(SchemeId scheme = SchemeId::None, const QByteArray &utf8 = QByteArray());

    void setScheme(SchemeId scheme);
    void setText(const QByteArray &utf8);
    // Replaces `removed` bytes at pos by `inserted` (pos and removed are clamped to the text).
    void replace(std::size_t pos, std::size_t removed, const QByteArray &inserted);

    const QByteArray &text() const { return m_text; }
    // The codes of every byte (line ends take the Default class of the region the line ends in), up to
    // date through line `last` (-1: the whole text).
    const QByteArray &codes(int last = -1);
    // The end state of a line, lexing as far as needed.
    LineState endState(int line);
    // Lines lexed since construction: what incremental lexing saves shows here.
    long long linesLexed() const { return m_linesLexed; }

    // LexedLines
    SchemeId scheme() const override { return m_scheme; }
    int lineCount() const override { return int(m_lines.size()); }
    int lineAt(std::size_t pos) const override;
    std::size_t lineStart(int line) const override { return m_lines[std::size_t(line)].start; }
    QByteArrayView lineText(int line) const override;
    LineState lineStartState(int line) const override;

private:
    void indexLines();
    // Lexing is lazy, so the queries (const) may lex: the codes and states are a cache of the text.
    void bringUpTo(int last) const;

    SchemeId m_scheme;
    QByteArray m_text;
    mutable QByteArray m_codes;
    std::vector<LineSpan> m_lines;
    mutable LineStateTable m_states;
    mutable long long m_linesLexed = 0;
};

} // namespace qm::documents::colouring
