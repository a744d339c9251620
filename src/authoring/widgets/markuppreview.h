// The live preview of the text and marquee dialogs: the markup is written as the whole content of a
// file in the program's temporary folder (listed for deletion at exit) and that file is loaded into
// an embedded browser. Failures are ignored: the dialog works without a preview.
#pragma once

#include <QString>
#include <QWidget>

namespace qm::app {
class TempFileList;
}
namespace qm::ui {
class BrowserView;
}

namespace qm::authoring {

struct TagDialogContext;

class MarkupPreview : public QWidget {
    Q_OBJECT
public:
    // fileName: the file's name inside the context's temporary folder.
    MarkupPreview(const TagDialogContext &ctx, const QString &fileName, QWidget *parent = nullptr);

    QString filePath() const { return m_path; }
    ui::BrowserView *browser() const { return m_browser; }
    // Loads "about:blank".
    void clear();
    // Writes the markup and shows it.
    void show(const QString &markup);

private:
    QString m_path;
    ui::BrowserView *m_browser = nullptr;
    bool m_listed = false;
    app::TempFileList *m_tempFiles = nullptr;
};

} // namespace qm::authoring
