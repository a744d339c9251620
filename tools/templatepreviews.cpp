// Renders the preview picture of every shipped template: each page (or a site's start page) is
// loaded in the program's own browser, drawn at a desktop size and written, scaled down, as the
// template's ".jpg" beside it. Run after changing a template: tools/template-previews.sh.
#include "documents/newdocument.h"
#include "ui/browserview.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <cstdio>

using namespace qm;

namespace {

constexpr QSize kPageSize(1280, 960);
constexpr QSize kPictureSize(320, 240);

// Loads a page and waits until it has been drawn; false when it did not load in time.
bool loadPage(ui::BrowserView &view, const QString &file)
{
    QEventLoop loop;
    bool ok = false;
    view.setLoadFinished([&](bool success) {
        ok = success;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    view.navigate(QUrl::fromLocalFile(file));
    loop.exec();
    if (!ok)
        return false;
    // The engine paints after the load is reported; give it a moment to put the page on screen.
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
}

bool isBlank(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The browser engine needs shared contexts, set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(QM_SOURCE_DATA_DIR "/bin/templates/");
    QString error;
    ui::BrowserView *view = ui::createBrowserView(nullptr, &error);
    if (!view) {
        std::fprintf(stderr, "no browser: %s\n", qPrintable(error));
        return 1;
    }
    view->resize(kPageSize);
    view->show();
    int failures = 0;
    const QStringList languages = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &language : languages) {
        const documents::TemplateCatalogue catalogue = documents::TemplateCatalogue::load(QDir(root).filePath(language));
        for (const documents::TemplateCategory &category : catalogue.categories()) {
            for (const documents::TemplateEntry &t : category.templates) {
                std::optional<QString> page = t.site ? catalogue.siteFolder(t) : catalogue.pageFile(t);
                if (page && t.site)
                    page = documents::siteStartPage(*page);
                const auto picture = catalogue.previewFile(t);
                if (!page || !picture || !loadPage(*view, *page)) {
                    std::fprintf(stderr, "%s: %s not loaded\n", qPrintable(language), qPrintable(t.name));
                    ++failures;
                    continue;
                }
                const QImage shot = view->grab().toImage();
                if (shot.isNull() || isBlank(shot)) {
                    std::fprintf(stderr, "%s: %s drew nothing\n", qPrintable(language), qPrintable(t.name));
                    ++failures;
                    continue;
                }
                const QImage small = shot.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                if (!small.save(*picture, "JPG", 85)) {
                    std::fprintf(stderr, "%s: cannot write\n", qPrintable(*picture));
                    ++failures;
                    continue;
                }
                std::printf("%s\n", qPrintable(*picture));
            }
        }
    }
    delete view;
    return failures == 0 ? 0 : 1;
}
