// The colour field of the tag dialogs: an edit box whose background shows the colour recognised in
// its text (with a contrasting text colour), completion of colour names while typing, and a button
// that opens the system colour dialog. The logic is authoring/colorfield.h.
#pragma once

#include "authoring/colorfield.h"

#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

namespace qm::authoring {

// State every colour field shares for the whole run (never saved).
struct ColorFieldShared {
    ColorLists lists;
    std::optional<app::Color> lastChosen; // the colour dialog's last colour; none until first used
    bool lastKeyWasBackspace = false;     // in any colour field
};

class ColorField : public QWidget {
    Q_OBJECT
public:
    ColorField(ColorFieldShared &shared, const char *name, QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QString text() const;
    // The colour as written into HTML: "#" + a six-digit code, else the text as typed.
    QString value() const { return colorValue(text()); }
    // The recognised colour; none while the field shows the window colours.
    std::optional<app::Color> background() const { return m_background; }
    // Empties the text; the field shows the window colours, or the given background.
    void clear(std::optional<app::Color> background = std::nullopt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void colorChange();
    void setBackground(std::optional<app::Color> color);
    void chooseColor();

    ColorFieldShared &m_shared;
    QLineEdit *m_edit;
    QToolButton *m_button;
    std::optional<app::Color> m_background;
    bool m_changing = false;
};

} // namespace qm::authoring
