#include "ui/browserview.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace qm::ui {

namespace {
using Factory = BrowserView *(*)(QWidget *);

// Beside the executable (a build or portable copy), in the installed library folder (relative to
// the installed executable), or in the build tree (tests and benchmarks run from their own folders).
QStringList moduleCandidates()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {exeDir + QStringLiteral("/libqm_browser.so"),
            exeDir + QLatin1Char('/') + QStringLiteral(QM_INSTALLED_BROWSER_MODULE),
            QStringLiteral(QM_BROWSER_MODULE)};
}

Factory loadFactory(QString *error)
{
    static Factory factory = nullptr;
    static QString failure;
    if (factory || !failure.isEmpty()) {
        if (!factory && error)
            *error = failure;
        return factory;
    }
    QStringList reasons;
    for (const QString &path : moduleCandidates()) {
        if (!QFile::exists(path))
            continue;
        QLibrary library(path);
        factory = reinterpret_cast<Factory>(library.resolve("qm_create_browser_view"));
        if (factory)
            return factory; // the library stays loaded for the rest of the run
        reasons << library.errorString();
    }
    failure = reasons.isEmpty() ? QStringLiteral("libqm_browser.so: not found") : reasons.join(QLatin1Char('\n'));
    if (error)
        *error = failure;
    return nullptr;
}
} // namespace

BrowserView *createBrowserView(QWidget *parent, QString *error)
{
    const Factory factory = loadFactory(error);
    return factory ? factory(parent) : nullptr;
}

} // namespace qm::ui
