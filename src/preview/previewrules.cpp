/*
 * Implements the browser-free preview rules as stateless functions: type tests compare against
 * fixed lists, prepareServer reads and completes the server settings, and the launch and load
 * helpers pass work to QProcess or a BrowserHost.
 */
#include "preview/previewrules.h"

#include "app/mainini.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace qm::preview {

namespace {
// Exact, case-sensitive match against each listed name; an empty list gives false.
bool isOneOf(const QString &type, std::initializer_list<const char *> types)
{
    for (const char *t : types)
        if (type == QLatin1String(t))
            return true;
    return false;
}

bool endsWithSeparator(const QString &s)
{
    return s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'));
}
} // namespace

bool offersPreviewPage(const QString &type)
{
    return isOneOf(type, {"web", "xml", "js", "vbs"});
}

bool offersBrowsers(const QString &type)
{
    return isOneOf(type, {"web", "xml"});
}

bool offersServer(const QString &type)
{
    return isOneOf(type, {"web", "xml", "php", "perl"});
}

ServerPlace prepareServer(app::MainIni &ini)
{
    ServerPlace place;
    place.folder = ini.read(app::keys::ServerRoot);
    place.address = ini.read(app::keys::ServerAddress);
    // The folder is checked first, so an unusable folder is reported even when the address is
    // missing too; mkdir creates only the last level.
    if (place.folder.isEmpty() || (!QFileInfo(place.folder).isDir() && !QDir().mkdir(place.folder))) {
        place.problem = ServerPlace::Problem::FolderMissing;
        return place;
    }
    if (place.address.isEmpty()) {
        place.problem = ServerPlace::Problem::AddressMissing;
        return place;
    }
    // Separators are added and stored back only after both checks pass, so a failed call writes
    // nothing.
    if (!endsWithSeparator(place.folder)) {
        place.folder += QLatin1Char('/');
        ini.write(app::keys::ServerRoot, place.folder);
    }
    if (!endsWithSeparator(place.address)) {
        place.address += QLatin1Char('/');
        ini.write(app::keys::ServerAddress, place.address);
    }
    return place;
}

QUrl serverUrl(const QString &address, const QString &name)
{
    QString base = address;
    if (!base.contains(QLatin1String("://")))
        base.prepend(QLatin1String("http://"));
    return QUrl(base + QString::fromLatin1(QUrl::toPercentEncoding(name)), QUrl::TolerantMode);
}

BrowserLaunch browserLaunch(const QString &browserPath, const QString &previewFile)
{
    return {browserPath, {QUrl::fromLocalFile(previewFile).toString(QUrl::FullyEncoded)}};
}

bool startBrowser(const BrowserLaunch &launch)
{
    // An empty program is refused before QProcess is asked.
    return !launch.program.isEmpty() && QProcess::startDetached(launch.program, launch.arguments);
}

QString browserItemCaption(int n, const QString &browserPath)
{
    QString name = QFileInfo(browserPath).fileName();
    name.replace(QLatin1Char('&'), QLatin1String("&&")); // a menu would take "&" as an accelerator
    // Example: n 2 and "C:/Apps/R&D.exe" give "2. R&&D.exe".
    return QString::number(n) + QLatin1String(". ") + name;
}

void loadInto(BrowserHost &browser, const QUrl &url, PreviewMode mode)
{
    // The URLs must match exactly; any difference, such as a fragment, leads to navigate instead
    // of reload.
    if (mode == PreviewMode::Server && browser.currentUrl() == url)
        browser.reload();
    else
        browser.navigate(url);
}

} // namespace qm::preview
