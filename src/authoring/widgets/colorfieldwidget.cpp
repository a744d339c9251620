/*
 * Wires a line edit and a tool button into one colour field. Each text change runs the shared
 * completion logic and paints the edit with the colour it recognises, and the button picks a
 * colour through QColorDialog. All fields share one ColorFieldShared, so the colour lists, the
 * last chosen colour and the backspace flag are common to all of them.
 */
#include "authoring/widgets/colorfieldwidget.h"

#include "ui/colors.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace qm::authoring {

ColorField::ColorField(ColorFieldShared &shared, const char *name, QWidget *parent)
    : QWidget(parent), m_shared(shared), m_edit(new QLineEdit(this)), m_button(new QToolButton(this))
{
    setObjectName(QLatin1String(name));
    m_edit->setObjectName(QStringLiteral("Color"));
    m_button->setObjectName(QStringLiteral("SpeedButton1"));
    m_button->setText(QStringLiteral("…"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    // The filter sees each key press before textChanged fires, so colorChange knows whether the
    // change came from Backspace.
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, &ColorField::colorChange);
    connect(m_button, &QToolButton::clicked, this, &ColorField::chooseColor);
}

QString ColorField::text() const
{
    return m_edit->text();
}

void ColorField::clear(std::optional<app::Color> background)
{
    m_edit->clear();
    setBackground(background);
}

bool ColorField::eventFilter(QObject *watched, QEvent *event)
{
    // Only records the key; returning the base result lets the key still reach the edit.
    if (watched == m_edit && event->type() == QEvent::KeyPress)
        m_shared.lastKeyWasBackspace = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backspace;
    return QWidget::eventFilter(watched, event);
}

void ColorField::colorChange()
{
    // A re-entry guard: the setText below emits textChanged again, which would rerun the
    // completion on its own result.
    if (m_changing)
        return;
    const ColorFieldState s = authoring::colorChange(m_edit->text(), m_shared.lists, m_shared.lastKeyWasBackspace);
    m_changing = true;
    if (s.text != m_edit->text())
        m_edit->setText(s.text);
    // A positive length selects the completed part; otherwise any selection is cleared.
    if (s.selectionLength > 0)
        m_edit->setSelection(int(s.selectionStart), int(s.selectionLength));
    else
        m_edit->deselect();
    m_changing = false;
    setBackground(s.background);
}

void ColorField::setBackground(std::optional<app::Color> color)
{
    m_background = color;
    // A default-constructed palette, so with no colour the edit falls back to the application's
    // colours.
    QPalette p; // the window colours
    if (color) {
        p.setColor(QPalette::Base, ui::toQColor(*color));
        p.setColor(QPalette::Text, ui::toQColor(contrastColor(*color)));
    }
    m_edit->setPalette(p);
    m_edit->update();
}

void ColorField::chooseColor()
{
    // On first use the dialog starts from the edit's current base colour.
    if (!m_shared.lastChosen) {
        const QColor base = m_edit->palette().color(QPalette::Base);
        m_shared.lastChosen = ui::fromQColor(base);
    }
    // The dialog's custom colours are kept by the toolkit for the whole run, shared by every field.
    const QColor chosen = QColorDialog::getColor(ui::toQColor(*m_shared.lastChosen), window());
    if (!chosen.isValid())
        return;
    const app::Color c = ui::fromQColor(chosen);
    m_shared.lastChosen = c;
    // Guarded so the hex text goes in as is, without completion; the background is then set
    // straight from the chosen colour.
    m_changing = true;
    m_edit->setText(hexText(c));
    m_changing = false;
    setBackground(c);
}

} // namespace qm::authoring
