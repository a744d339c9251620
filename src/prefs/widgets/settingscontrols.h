// Small controls of the preferences window: a colour choice that shows its colour, a font sample
// with its chooser, and the shortcut field that turns a key press into a shortcut code.
#pragma once

#include "app/colorvalue.h"
#include "app/mainini.h"
#include "prefs/shortcutcode.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm::prefs {

// A button filled with its colour; a click opens the colour chooser.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColourButton(QWidget *parent = nullptr);
    app::Color colour() const { return m_colour; }
    void setColour(app::Color c); // does not signal

signals:
    void colourChosen(qm::app::Color c);

private:
    app::Color m_colour = 0;
};

// A panel naming the font (face, size, " px") in that font; the chooser is opened by its button.
class FontSample : public QLabel {
    Q_OBJECT
public:
    explicit FontSample(QWidget *parent = nullptr);
    const app::FontDef &font() const { return m_font; }
    void setFontDef(const app::FontDef &f);
    void choose(); // the font chooser

private:
    app::FontDef m_font;
};

// Takes the key combination pressed in it as a shortcut code. Modifier keys alone give Ctrl or Alt
// alone (which the page ignores); combinations of Ctrl and Alt are not taken.
class ShortcutField : public QLineEdit {
    Q_OBJECT
public:
    explicit ShortcutField(QWidget *parent = nullptr);
    ShortcutCode code() const { return m_code; }
    void setCode(ShortcutCode code); // shows it; does not signal

signals:
    void pressed(qm::prefs::ShortcutCode code);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    ShortcutCode m_code = 0;
};

} // namespace qm::prefs
