// Marks the matches of the search text in the part of the editor that is on screen, while the search
// window is open. Only the shown lines (and, on a long line, the shown stretch of it) are searched,
// after each scroll or change, so the cost does not grow with the document.
#pragma once

#include "search/matcher.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace qm::ui {
class EditorView;
}

namespace qm::search {

class MatchHighlighter : public QObject {
    Q_OBJECT
public:
    // The editor indicator that carries the marks.
    static constexpr int kIndicator = 8;

    explicit MatchHighlighter(QObject *parent = nullptr);

    // What to mark; an empty or wrong search text marks nothing.
    void setQuery(const Query &query);
    // The editor of the current document (nullptr: none).
    void setEditor(ui::EditorView *editor);
    // Marks are shown only while active (the search window is open).
    void setActive(bool active);
    // Brings the marks up to date now instead of after the short pause that gathers changes.
    void refreshNow();

private:
    struct View {
        const void *editor = nullptr;
        long firstLine = -1;
        long xOffset = -1;
        int width = -1;
        int height = -1;
        quint64 changes = 0;
        Query query;
        bool operator==(const View &o) const
        {
            return editor == o.editor && firstLine == o.firstLine && xOffset == o.xOffset && width == o.width
                && height == o.height && changes == o.changes && query.text == o.query.text
                && query.engine == o.query.engine && query.matchCase == o.query.matchCase
                && query.wholeWord == o.query.wholeWord;
        }
    };

    void schedule();
    void clear(ui::EditorView *editor);
    void mark(ui::EditorView &editor, const Matcher &matcher);

    QPointer<ui::EditorView> m_editor;
    QList<QMetaObject::Connection> m_connections;
    Query m_query;
    bool m_active = false;
    quint64 m_changes = 0; // edits seen in the current editor
    View m_shown;          // what the marks were made for
    QTimer m_timer;
};

} // namespace qm::search
