// The tip of the day: the tips of "tips.ini" (section "tips", one "title=text" line per tip, in file
// order), the tip shown and moving to the next and previous one. Core only.
#pragma once

#include "app/appfolders.h"

#include <QList>
#include <QString>

namespace qm::help {

struct Tip {
    QString title;
    QString text;
};

// The file of the language's tips: the language folder's "tips.ini" when it exists, else the data
// folder's. An empty language name is the default language.
QString tipsFile(const app::AppFolders &folders, const QString &language);

class TipList {
public:
    // The tips of the file's text; no section or an empty one gives no tips.
    static TipList fromText(const QString &text);

    int count() const { return int(m_tips.size()); }
    int current() const { return m_current; }
    // The tip shown: an empty one when there are none.
    Tip tip() const;
    // "position / count", the position counted from 1 ("1 / 0" without tips).
    QString position() const;
    bool hasNext() const { return m_current + 1 < count(); }
    bool hasPrevious() const { return m_current > 0; }
    // Each moves only when a tip lies that way; true when it moved.
    bool next();
    bool previous();
    // Shows the tip at seed modulo the number of tips (the random start); 0 without tips.
    void start(unsigned seed);

private:
    QList<Tip> m_tips;
    int m_current = 0;
};

} // namespace qm::help
