/*
 * Writes the given markup to a fixed file in the context's temporary folder and points the
 * embedded browser at it. With no temporary folder, m_path stays empty and show() does nothing.
 * The file is added to the temporary-file list once, after its first successful write.
 */
#include "authoring/widgets/markuppreview.h"

#include "app/datafile.h"
#include "app/tempfiles.h"
#include "authoring/widgets/tagdialog.h"
#include "ui/browserview.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

namespace qm::authoring {

MarkupPreview::MarkupPreview(const TagDialogContext &ctx, const QString &fileName, QWidget *parent)
    : QWidget(parent), m_tempFiles(ctx.tempFiles)
{
    if (!ctx.tempFolder.isEmpty())
        m_path = QDir(ctx.tempFolder).filePath(fileName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The context's browser factory is used when it is set, otherwise the default view. A null
    // browser is allowed, and every use checks for it.
    m_browser = ctx.makeBrowser ? ctx.makeBrowser(this) : ui::createBrowserView(this, nullptr);
    if (m_browser)
        layout->addWidget(m_browser);
    setMinimumHeight(60);
}

void MarkupPreview::clear()
{
    if (m_browser)
        m_browser->navigate(QUrl(QStringLiteral("about:blank")));
}

void MarkupPreview::show(const QString &markup)
{
    if (m_path.isEmpty())
        return;
    // The folder is created before each write, so a folder removed in the meantime does not stop
    // the preview.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (!app::writeBrowserPage(m_path, markup))
        return;
    // m_listed keeps the same path from being added to the list again on later writes.
    if (!m_listed && m_tempFiles) {
        m_tempFiles->add(m_path);
        m_listed = true;
    }
    // Loading the same address again reads the file anew.
    if (m_browser)
        m_browser->navigate(QUrl::fromLocalFile(m_path));
}

} // namespace qm::authoring
