// The navigation bar of a preview page ("BrCtrl" + n): back, forward, refresh and stop, and a
// drop-down with the preview-mode menu. The buttons only signal; the preview acts on the browser of
// the current tab's preview page.
#pragma once

#include <QToolBar>

class QMenu;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::preview {

class BrowserCtrl : public QToolBar {
    Q_OBJECT
public:
    BrowserCtrl(QMenu *modeMenu, const prefs::LanguageTable &lang, QWidget *parent = nullptr);

signals:
    void backClicked();
    void forwardClicked();
    void refreshClicked();
    void stopClicked();
};

} // namespace qm::preview
