// The list of recently opened files: newest first, no path twice, bounded by the maximum the
// settings file holds in section "histcount", key "count". Stored in section "History" as key names.
// Core only: Qt Core.
#pragma once

#include <QString>
#include <QStringList>

namespace qm::app {
class MainIni;
}

namespace qm::documents {

// Adds a path to the top of the list when it is not in it yet (compared without regard to case, as
// the settings store compares key names); a path already listed keeps its place. Then, when the list
// is longer than maxCount, the last entry goes, and only that one: a lowered maximum shortens the
// list one addition at a time, and a maximum of 0 (the default) keeps an empty list empty. Empty
// paths, and paths the settings store cannot hold as a key name (with "=", a line break or space at
// either end, or starting with "[" or ";"), are not added.
QStringList addToHistory(QStringList history, const QString &path, int maxCount);

// The captions of the recent-files menu slots: "1 /path/a.htm" … at most kHistorySlots of them.
inline constexpr int kHistorySlots = 10;
QStringList historySlotCaptions(const QStringList &history);

// The list as stored, newest first.
QStringList loadHistory(const app::MainIni &ini);
// Adds a path with the stored maximum and writes the list back; throws IniWriteError as MainIni does.
void recordInHistory(app::MainIni &ini, const QString &path);
void clearHistory(app::MainIni &ini);

} // namespace qm::documents
