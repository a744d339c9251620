/*
 * Keeps the recent-files list as plain list operations, addToHistory and historySlotCaptions, plus
 * wrappers that read the list from its settings section and write it back.
 */
#include "documents/recentfiles.h"

#include "app/inidocument.h"
#include "app/mainini.h"
#include "app/settingskeys.h"

namespace qm::documents {
namespace {

// A key name of the settings file ends at the first "=" and at the line end, and is trimmed.
bool storableAsKey(const QString &path)
{
    return !path.isEmpty() && app::ini::isWritableKey(path) && path.trimmed() == path;
}

} // namespace

QStringList addToHistory(QStringList history, const QString &path, int maxCount)
{
    if (!storableAsKey(path) || history.contains(path, Qt::CaseInsensitive))
        return history;
    history.prepend(path);
    // removeLast runs at most once per call: a list of 12 with a maximum of 10 grows to 13 on
    // adding and drops back to 12.
    if (history.size() > maxCount)
        history.removeLast();
    return history;
}

QStringList historySlotCaptions(const QStringList &history)
{
    QStringList captions;
    for (int i = 0; i < history.size() && i < kHistorySlots; ++i)
        captions << QString::number(i + 1) + QLatin1Char(' ') + history[i];
    return captions;
}

QStringList loadHistory(const app::MainIni &ini)
{
    return ini.ReadSection(QString::fromUtf8(app::keys::History));
}

void recordInHistory(app::MainIni &ini, const QString &path)
{
    const QStringList before = loadHistory(ini);
    const QStringList after = addToHistory(before, path, ini.read(app::keys::HistoryCount));
    // Writes only when the list changed, so rejected or already listed paths leave the settings
    // untouched.
    if (after != before)
        ini.WriteSection(QString::fromUtf8(app::keys::History), after);
}

void clearHistory(app::MainIni &ini)
{
    ini.WriteSection(QString::fromUtf8(app::keys::History));
}

} // namespace qm::documents
