/*
 * A dialog with one horizontal bar that sets the inspector opacity setting. Each change of the
 * bar's value updates the number label, applies the opacity to the target window and writes the
 * setting through MainIni. Showing the dialog from the program reloads the stored value with the
 * bar's signals blocked. Closing it through done stores the current value once more. A failed
 * write is reported only when its message differs from the last one reported.
 */
#include "site/widgets/sitemanagersettings.h"

#include "app/mainini.h"
#include "app/settingskeys.h"
#include "ui/captions.h"
#include "ui/messages.h"

#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace qm::site {

SiteManagerSettingsDialog::SiteManagerSettingsDialog(app::MainIni *ini, const prefs::LanguageTable &lang,
                                                 QWidget *target, QWidget *parent)
    : QDialog(parent)
    , m_ini(ini)
    , m_target(target)
{
    setObjectName(QStringLiteral("TSMSettings"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("Label1"));
    m_bar = new QScrollBar(Qt::Horizontal);
    m_bar->setObjectName(QStringLiteral("ScrollBar1"));
    // The bar's range comes from the setting's own bounds, so every position maps to a value
    // inside them.
    m_bar->setRange(app::keys::InspectorOpacity.min, app::keys::InspectorOpacity.max);
    m_bar->setMinimumWidth(260);
    m_bar->setFocusPolicy(Qt::StrongFocus);
    // A scroll bar's keys scroll content by default (Right lowers the value); here Right means more.
    m_bar->setInvertedControls(false);
    // The label's mnemonic moves focus to the bar.
    label->setBuddy(m_bar);
    m_value = new QLabel;
    m_value->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(label);
    layout->addWidget(m_bar);
    layout->addWidget(m_value);
    // The label follows the bar while it is dragged; the value is stored on every change of position.
    connect(m_bar, &QScrollBar::sliderMoved, this, [this](int v) { m_value->setNum(v); });
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int v) {
        m_value->setNum(v);
        store(v);
    });
    ui::applyCaptionTable(this, lang);
}

void SiteManagerSettingsDialog::applyOpacity(QWidget *window, int value)
{
    // A null window is ignored. Otherwise the value is clamped to 30..255 and scaled to 0..1, so
    // 255 gives 1.0, 128 about 0.5, and 10 is raised to 30, about 0.12.
    if (window)
        window->setWindowOpacity(qBound(30, value, 255) / 255.0);
}

void SiteManagerSettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restore; skipping them
    // keeps the bar where the user left it.
    if (event->spontaneous())
        return;
    // Without the blocker, setValue would emit valueChanged and write back the value just read;
    // the label is therefore set by hand below.
    const QSignalBlocker quiet(m_bar);
    m_bar->setValue(m_ini->read(app::keys::InspectorOpacity));
    m_value->setNum(m_bar->value());
    m_bar->setFocus();
}

void SiteManagerSettingsDialog::done(int result)
{
    // Runs for accept and reject alike, so the last position is kept either way.
    store(m_bar->value());
    QDialog::done(result);
}

void SiteManagerSettingsDialog::store(int value)
{
    // The opacity is applied before the write, so the window follows the bar even when the write
    // throws; m_target becomes null once its window is destroyed.
    applyOpacity(m_target, value);
    try {
        m_ini->write(app::keys::InspectorOpacity, value);
    } catch (const std::exception &e) {
        // Shown once per refusal, not on every step of a drag.
        const QString why = QString::fromUtf8(e.what());
        // m_refusal is not cleared by a successful write, so the same message appearing again
        // later is not shown again.
        if (why != m_refusal) {
            m_refusal = why;
            ui::showError(this, why);
        }
    }
}

} // namespace qm::site
