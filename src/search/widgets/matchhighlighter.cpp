#include "search/widgets/matchhighlighter.h"

#include "search/textoffsets.h"
#include "ui/editorview.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qm::search {

namespace {

using Sci = QsciScintillaBase;

// Text taken on each side of what a long line shows, so that a match running out of view is marked
// whole; a line up to this long is taken whole.
constexpr long kMargin = 2048;
// The most marks made at once (a search text of one letter in a full screen of text).
constexpr int kMostMarks = 20000;
// The engine's bounds while marking: the marks never hold up the window.
constexpr Limits kMarkingLimits{.stepsPerStart = 100'000, .milliseconds = 100};

long send(ui::EditorView &e, unsigned int message, unsigned long w = 0, long l = 0)
{
    return long(e.SendScintilla(message, w, l));
}

} // namespace

MatchHighlighter::MatchHighlighter(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(30);
    connect(&m_timer, &QTimer::timeout, this, &MatchHighlighter::refreshNow);
}

void MatchHighlighter::setQuery(const Query &query)
{
    m_query = query;
    schedule();
}

void MatchHighlighter::setEditor(ui::EditorView *editor)
{
    if (editor == m_editor)
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    clear(m_editor);
    m_editor = editor;
    m_changes = 0;
    if (editor) {
        // Scrolling and edits: the marks follow after a short pause.
        m_connections << connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
            if (updated & (Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL | Sci::SC_UPDATE_CONTENT))
                schedule();
        });
        m_connections << connect(editor, &QsciScintillaBase::SCN_MODIFIED, this, [this] {
            ++m_changes;
            schedule();
        });
    }
    schedule();
}

void MatchHighlighter::setActive(bool active)
{
    m_active = active;
    if (!active)
        clear(m_editor);
    else
        schedule();
}

void MatchHighlighter::schedule()
{
    if (m_active || m_shown.editor)
        m_timer.start();
}

void MatchHighlighter::clear(ui::EditorView *editor)
{
    if (editor && m_shown.editor == editor) {
        editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, kIndicator);
        editor->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, send(*editor, Sci::SCI_GETLENGTH));
    }
    if (!editor || m_shown.editor == editor)
        m_shown = View();
}

void MatchHighlighter::refreshNow()
{
    m_timer.stop();
    ui::EditorView *e = m_editor;
    const Matcher matcher(m_query, kMarkingLimits);
    if (!m_active || !e || !matcher.isValid()) {
        clear(e);
        return;
    }
    View view;
    view.editor = e;
    view.firstLine = send(*e, Sci::SCI_GETFIRSTVISIBLELINE);
    view.xOffset = send(*e, Sci::SCI_GETXOFFSET);
    view.width = e->viewport()->width();
    view.height = e->viewport()->height();
    view.changes = m_changes;
    view.query = m_query;
    if (view == m_shown)
        return; // marking itself redraws the editor: nothing to do for that
    clear(e);
    mark(*e, matcher);
    m_shown = view;
}

void MatchHighlighter::mark(ui::EditorView &e, const Matcher &matcher)
{
    e.SendScintilla(Sci::SCI_INDICSETSTYLE, kIndicator, long(Sci::INDIC_ROUNDBOX));
    e.SendScintilla(Sci::SCI_INDICSETFORE, kIndicator, long(0x00A5FF)); // orange (the value is BGR)
    e.SendScintilla(Sci::SCI_INDICSETALPHA, kIndicator, 70L);
    e.SendScintilla(Sci::SCI_INDICSETOUTLINEALPHA, kIndicator, 160L);
    e.SendScintilla(Sci::SCI_INDICSETUNDER, kIndicator, 1L);
    e.SendScintilla(Sci::SCI_SETINDICATORCURRENT, kIndicator);

    // The stretches of text on screen: for each screen line, from its left edge to its right edge,
    // widened to the whole line when the line is short. Neighbouring stretches are joined.
    const long length = send(e, Sci::SCI_GETLENGTH);
    const int lineHeight = std::max(1, int(send(e, Sci::SCI_TEXTHEIGHT, 0)));
    const int width = e.viewport()->width();
    std::vector<std::pair<long, long>> stretches;
    for (int y = lineHeight / 2; y < e.viewport()->height() + lineHeight; y += lineHeight) {
        const long left = send(e, Sci::SCI_POSITIONFROMPOINT, 0, y);
        const long right = send(e, Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(width), y);
        const long line = send(e, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(left));
        const long lineStart = send(e, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long lineEnd = send(e, Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        long from = lineStart, to = lineEnd;
        if (lineEnd - lineStart > kMargin) {
            // A long line: the part on screen and a margin, cut at characters' starts.
            from = std::max(lineStart, left - kMargin);
            to = std::min(lineEnd, std::max(right, left) + kMargin);
            from = send(e, Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(from + 1));
            to = send(e, Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(std::min(length, to + 1)));
        }
        stretches.emplace_back(from, to);
    }
    std::sort(stretches.begin(), stretches.end());
    std::vector<std::pair<long, long>> joined;
    for (const auto &s : stretches) {
        if (!joined.empty() && s.first <= joined.back().second + 2) // only a line break between
            joined.back().second = std::max(joined.back().second, s.second);
        else
            joined.push_back(s);
    }

    const auto *text = reinterpret_cast<const char *>(e.SendScintilla(Sci::SCI_GETCHARACTERPOINTER));
    int marks = 0;
    for (const auto &[from, to] : joined) {
        if (to <= from)
            continue;
        const QByteArrayView bytes(text + from, to - from);
        const QString piece = utf16FromUtf8(bytes);
        Utf16Walker walker(bytes);
        matcher.forEach(piece, 0, piece.size(), [&](const Match &m) {
            if (m.length == 0)
                return true;
            const qsizetype start = walker.byteOffset(m.start);
            const qsizetype end = walker.byteOffset(m.end());
            e.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from + start), long(end - start));
            return ++marks < kMostMarks;
        });
        if (marks >= kMostMarks)
            break;
    }
}

} // namespace qm::search
