/*
 * Implements three small controls. ColourButton keeps an app::Color and shows it as its
 * background, tooltip and accessible description; it emits colourChosen only after the user picks
 * a colour in the dialog, and setColour stays silent. FontSample keeps an app::FontDef and shows
 * its family and size drawn in that font and colour; choose changes the font but keeps the colour.
 * ShortcutField is a read-only line edit that turns each key press into a ShortcutCode and emits
 * pressed. It does not store or show that code itself, so whoever handles pressed must call
 * setCode to display the result.
 */
#include "prefs/widgets/settingscontrols.h"

#include "ui/colors.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QKeySequence>

namespace qm::prefs {

ColourButton::ColourButton(QWidget *parent)
    : QPushButton(parent)
{
    setMinimumWidth(80);
    // A cancelled colour dialog returns an invalid QColor, so nothing changes and no signal is
    // emitted.
    connect(this, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(ui::toQColor(m_colour), this);
        if (!chosen.isValid())
            return;
        setColour(ui::fromQColor(chosen));
        emit colourChosen(m_colour);
    });
}

void ColourButton::setColour(app::Color c)
{
    m_colour = c;
    const QColor q = ui::toQColor(c);
    // QColor::name() gives the "#rrggbb" form the style sheet takes.
    setStyleSheet(QStringLiteral("background-color: %1").arg(q.name()));
    setToolTip(app::colorToString(c));
    setAccessibleDescription(app::colorToString(c));
}

FontSample::FontSample(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumHeight(40);
    setAlignment(Qt::AlignCenter);
}

void FontSample::setFontDef(const app::FontDef &f)
{
    m_font = f;
    const QFont q = ui::toQFont(f);
    setFont(q);
    // The size comes from the FontDef and not from the QFont. A family "Serif" at size 12 reads
    // "Serif, 12 px".
    setText(q.family() + QStringLiteral(", ") + QString::number(f.size) + QStringLiteral(" px"));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ui::toQColor(f.color));
    setPalette(p);
}

void FontSample::choose()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, ui::toQFont(m_font), this);
    // The font dialog picks no colour, so the previous colour is passed to fromQFont and kept.
    if (ok)
        setFontDef(ui::fromQFont(chosen, m_font.color));
}

ShortcutField::ShortcutField(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
}

void ShortcutField::setCode(ShortcutCode code)
{
    m_code = code;
    const int key = shortcutToQtKey(code);
    // A code that maps to no Qt key leaves the field empty.
    setText(key ? QKeySequence(key).toString(QKeySequence::NativeText) : QString());
}

bool ShortcutField::event(QEvent *event)
{
    // Tab and Backtab are keys to take, not focus moves.
    if (event->type() == QEvent::KeyPress) {
        // Every key press, Tab and Backtab included, goes straight to keyPressEvent and is marked
        // handled, so QLineEdit never moves focus on it.
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QLineEdit::event(event);
}

void ShortcutField::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    // This check runs before the key is looked at, so Ctrl+Alt+A emits nothing.
    if ((mods & Qt::ControlModifier) && (mods & Qt::AltModifier))
        return; // Ctrl and Alt together are not taken
    ShortcutCode code = 0;
    switch (event->key()) {
    // A bare Ctrl or Alt press gives the modifier-only codes, which the page then ignores.
    case Qt::Key_Control:
        code = kCtrl;
        break;
    case Qt::Key_Alt:
        code = kAlt;
        break;
    case Qt::Key_Shift:
    // Shift, Meta and AltGr pressed alone emit nothing. Held with another key, they reach the
    // default branch as modifiers of that key.
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return;
    default:
        // toCombined packs the key and its modifiers into one int, so Ctrl+S arrives as a single
        // value for the conversion.
        code = qtKeyToShortcut(event->keyCombination().toCombined());
    }
    emit pressed(code);
}

} // namespace qm::prefs
