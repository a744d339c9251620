/*
 * Names and numbers new tabs, and keeps the open documents with a current index in REVars.
 */
#include "documents/tabnames.h"

#include <stdexcept>

namespace qm::documents {
namespace {

const QString kNoName = QStringLiteral("NoName");

} // namespace

int nextNoNameNumber(const std::vector<TabName> &tabs)
{
    // Only the last unsaved tab whose caption starts with "NoName" counts, with a leading "*"
    // ignored: "*NoName3" gives 4.
    for (auto it = tabs.rbegin(); it != tabs.rend(); ++it) {
        if (!it->path.isEmpty())
            continue;
        QStringView caption(it->caption);
        if (caption.startsWith(QLatin1Char('*')))
            caption = caption.mid(1);
        if (!caption.startsWith(kNoName))
            continue;
        // A caption without a number after "NoName" counts as 0.
        return caption.mid(kNoName.size()).toInt() + 1;
    }
    return 1;
}

QString newDocumentCaption(const std::vector<TabName> &tabs)
{
    return kNoName + QString::number(nextNoNameNumber(tabs));
}

int nextTabNumber(const std::vector<int> &tabNumbers)
{
    return tabNumbers.empty() ? 1 : tabNumbers.back() + 1;
}

QString withDefaultExtension(const QString &typedPath, const QString &extension)
{
    const qsizetype nameStart = typedPath.lastIndexOf(QLatin1Char('/')) + 1;
    // The dot is searched only in the last part, so with extension htm "a.b/c" becomes
    // "a.b/c.htm"; a path ending in "/" is returned unchanged.
    if (nameStart >= typedPath.size() || typedPath.indexOf(QLatin1Char('.'), nameStart) >= 0)
        return typedPath;
    return typedPath + QLatin1Char('.') + extension;
}

bool tabInUse(const DocumentVars &document, bool modified)
{
    // An empty type and "unknown" both count as untyped.
    const bool typed = !document.type.isEmpty() && document.type != QLatin1String("unknown");
    return modified || !document.path.isEmpty() || typed;
}

int REVars::add(DocumentVars document)
{
    m_documents.push_back(std::move(document));
    return count() - 1;
}

void REVars::remove(int index)
{
    if (index < 0 || index >= count())
        throw std::out_of_range("REVars::remove");
    m_documents.erase(m_documents.begin() + index);
    // With three documents and current 2, removing 2 makes current 1; removing a document before
    // the current one shifts it down, and a current of -1 stays -1.
    if (index < m_current || m_current >= count())
        --m_current;
}

void REVars::setCurrent(int index)
{
    if (index < -1 || index >= count())
        throw std::out_of_range("REVars::setCurrent");
    m_current = index;
}

} // namespace qm::documents
