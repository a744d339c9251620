// An in-memory SearchBuffer: a QString, a selection (anchor and caret), and a count of the change
// sets it was handed (each one undo step in an editor). Written as "ab[cd|ef": "[" is the anchor and
// "|" the caret; "ab|cd" has the caret alone.
#pragma once

#include "search/searchbuffer.h"

#include <QString>
#include <algorithm>

namespace qm::test {

class FakeSearchBuffer : public search::SearchBuffer {
public:
    explicit FakeSearchBuffer(const QString &marked = QString())
    {
        m_text = marked;
        const qsizetype anchor = m_text.indexOf(QLatin1Char('['));
        if (anchor >= 0)
            m_text.remove(anchor, 1);
        const qsizetype caret = m_text.indexOf(QLatin1Char('|'));
        if (caret >= 0)
            m_text.remove(caret, 1);
        m_caret = caret >= 0 ? caret : 0;
        // The anchor's place counts in the text without the caret mark.
        m_anchor = anchor < 0 ? m_caret : (caret >= 0 && caret < anchor ? anchor - 1 : anchor);
    }

    // The text written as the constructor takes it.
    QString marked() const
    {
        QString s = m_text;
        if (m_anchor == m_caret)
            return s.insert(m_caret, QLatin1Char('|'));
        if (m_anchor < m_caret)
            return s.insert(m_caret, QLatin1Char('|')).insert(m_anchor, QLatin1Char('['));
        return s.insert(m_anchor, QLatin1Char('[')).insert(m_caret, QLatin1Char('|'));
    }
    const QString &plainText() const { return m_text; }
    qsizetype caret() const { return m_caret; }
    int changeSets() const { return m_changeSets; }

    QString text() const override { return m_text; }
    qsizetype selectionStart() const override { return std::min(m_anchor, m_caret); }
    qsizetype selectionEnd() const override { return std::max(m_anchor, m_caret); }
    void select(qsizetype anchor, qsizetype caret) override
    {
        m_anchor = std::clamp<qsizetype>(anchor, 0, m_text.size());
        m_caret = std::clamp<qsizetype>(caret, 0, m_text.size());
    }
    QString wordAtCaret() const override
    {
        auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
        qsizetype from = m_caret, to = m_caret;
        while (from > 0 && isWord(m_text[from - 1]))
            --from;
        while (to < m_text.size() && isWord(m_text[to]))
            ++to;
        return m_text.mid(from, to - from);
    }
    void apply(const search::TextChanges &changes) override
    {
        QString out;
        qsizetype at = 0;
        for (const search::TextChanges::Change &c : changes.changes) {
            out += QStringView(m_text).mid(at, c.from - at);
            out += changes.textOf(c);
            at = c.to;
        }
        out += QStringView(m_text).mid(at);
        m_anchor = changes.map(m_anchor);
        m_caret = changes.map(m_caret);
        m_text = out;
        ++m_changeSets;
    }

private:
    QString m_text;
    qsizetype m_anchor = 0;
    qsizetype m_caret = 0;
    int m_changeSets = 0;
};

} // namespace qm::test
