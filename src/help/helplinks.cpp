/*
 * Builds the help menu's outside targets: the path of the user manual, falling back to the default
 * language's manual, and the update page address made from the site setting and the version.
 */
#include "help/helplinks.h"

#include "prefs/languagetable.h"

#include <QFileInfo>

namespace qm::help {

QString manualPath(const app::AppFolders &folders, const QString &language)
{
    const QString fallback = QString::fromUtf8(prefs::kDefaultLanguage);
    auto path = [&](const QString &name) { return folders.program + QStringLiteral("help/help") + name + QStringLiteral(".html"); };
    const QString own = path(language.isEmpty() ? fallback : language);
    if (QFileInfo(own).isFile())
        return own;
    const QString other = path(fallback);
    // When neither file exists, the language's own path is returned, so the caller can name it in
    // its not-found message.
    return QFileInfo(other).isFile() ? other : own;
}

QUrl updateAddress(const QString &site, const QString &version)
{
    QString base = site.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString v = QString::fromLatin1(QUrl::toPercentEncoding(version));
    return QUrl(base + QStringLiteral("/index.php?a=update&v=") + v, QUrl::StrictMode);
}

} // namespace qm::help
