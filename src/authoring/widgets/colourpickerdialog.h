// The colour dialog: a colour mixed on an RGB, HSV or CMYK page, then inserted into the document as
// "#rrggbb" (or replacing a code already there), copied to the clipboard, or left. The state and its
// rules are authoring/colourpicker.h; this window only shows them and passes the user's moves on.
// It also starts the screen pipette and, where the desktop refuses screen grabs, its colour portal.
#pragma once

#include "authoring/colourpicker.h"
#include "authoring/widgets/tagdialog.h"

#include <functional>

class QFrame;
class QLineEdit;
class QScrollBar;
class QTabWidget;
class QToolButton;

namespace qm::authoring {

class PickerForm;

class ColourPickerDialog : public TagDialog {
    Q_OBJECT
public:
    explicit ColourPickerDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang) override;

    // "Подбор цвета": inserts a new colour at the caret.
    void openToInsert();
    // "Редактировать цвет": the document's selection is the old "#rrggbb"; code is its six digits.
    void openToReplace(const QString &code);

    const ColourPicker &state() const { return m_state; }
    PickerForm *pipette() const { return m_pipette; }
    // Which way the pipette reads the screen; the screen grab unless the desktop refuses it.
    void setScreenGrabAllowed(std::function<bool()> allowed) { m_grabAllowed = std::move(allowed); }
    // The portal's pick, for the desktops that refuse screen grabs.
    using PortalPicker = std::function<void(QObject *context, std::function<void(int pick, const QColor &)>)>;
    void setPortalPicker(PortalPicker picker) { m_portal = std::move(picker); }
    // Runs when a pick needs the program's main window in front.
    void setBringToFront(std::function<void()> bring) { m_bringToFront = std::move(bring); }

protected:
    void reset() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Channel {
        QScrollBar *bar;
        QLineEdit *box;
    };
    void showState();
    void takeColour(const QColor &c);
    void chooseSystemColour();
    void startPipette();
    void reopenWith(const std::optional<QColor> &colour);
    void insertCode();

    ColourPicker m_state;
    QTabWidget *m_pages;
    QFrame *m_swatch;
    QLineEdit *m_code;
    QToolButton *m_systemButton;
    QPushButton *m_insertCode;
    std::vector<Channel> m_channels[3];
    PickerForm *m_pipette;
    QColor m_lastSystemColour{Qt::black};
    bool m_showing = false; // the controls are being set from the state: their signals are not the user's
    std::function<bool()> m_grabAllowed;
    PortalPicker m_portal;
    std::function<void()> m_bringToFront;
};

} // namespace qm::authoring
