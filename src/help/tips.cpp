/*
 * Reads the tips section into a list and keeps the index of the tip shown; next and previous move
 * that index only within the list's bounds.
 */
#include "help/tips.h"

#include "app/inidocument.h"
#include "prefs/languagetable.h"

#include <QFileInfo>

namespace qm::help {

QString tipsFile(const app::AppFolders &folders, const QString &language)
{
    const QString name = language.isEmpty() ? QString::fromUtf8(prefs::kDefaultLanguage) : language;
    const QString own = folders.language(name) + QStringLiteral("tips.ini");
    if (QFileInfo(own).isFile())
        return own;
    return folders.data() + QStringLiteral("tips.ini");
}

TipList TipList::fromText(const QString &text)
{
    TipList list;
    const app::IniDocument ini = app::IniDocument::fromText(text);
    for (const auto &[title, value] : ini.entries(QStringLiteral("tips")))
        list.m_tips.append({title.trimmed(), value});
    return list;
}

Tip TipList::tip() const
{
    // The index is checked because with no tips it is 0, which lies outside the empty list.
    return m_current >= 0 && m_current < count() ? m_tips.at(m_current) : Tip{};
}

QString TipList::position() const
{
    return QStringLiteral("%1 / %2").arg(m_current + 1).arg(count());
}

bool TipList::next()
{
    if (!hasNext())
        return false;
    ++m_current;
    return true;
}

bool TipList::previous()
{
    if (!hasPrevious())
        return false;
    --m_current;
    return true;
}

void TipList::start(unsigned seed)
{
    // Example: seed 7 with 3 tips starts at index 1, shown as "2 / 3"; with no tips the index
    // stays 0.
    m_current = m_tips.isEmpty() ? 0 : int(seed % unsigned(m_tips.size()));
}

} // namespace qm::help
