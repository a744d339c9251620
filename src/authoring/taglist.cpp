/*
 * Loads the tag list in code page 1251 into a set of trimmed, lower-cased names. Clearing first
 * means a reload replaces the list and an unreadable file leaves it empty.
 */
#include "authoring/taglist.h"

#include "app/datafile.h"

#include <QRegularExpression>

namespace qm::authoring {

void TagList::load(const QString &path)
{
    m_names.clear();
    const auto text = app::readDataText(path, 1251);
    if (!text)
        return;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &line : text->split(lineBreak)) {
        const QString name = line.trimmed().toLower();
        if (!name.isEmpty())
            m_names.insert(name);
    }
}

} // namespace qm::authoring
