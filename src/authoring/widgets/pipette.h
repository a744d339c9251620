// The screen pipette: a small translucent window that follows the mouse pointer, shows the colour
// of the screen pixel under it and picks that colour when Ctrl+Enter is pressed (Esc gives up).
// It holds the keyboard while shown, so the keys reach it wherever the pointer is.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

namespace qm::prefs {
class LanguageTable;
}

namespace qm::authoring {

class PickerForm : public QWidget {
    Q_OBJECT
public:
    using Sampler = std::function<std::optional<QColor>(const QPoint &global)>;
    using PointerSource = std::function<QPoint()>;

    explicit PickerForm(QWidget *parent = nullptr);

    // Where the pixel is read and where the pointer is; the screen and the real pointer by default.
    void setSampler(Sampler sampler) { m_sampler = std::move(sampler); }
    void setPointerSource(PointerSource source) { m_pointer = std::move(source); }
    void setLanguage(const prefs::LanguageTable *lang) { m_lang = lang; }

    QColor colour() const { return m_colour; }
    QString caption() const { return m_caption; }
    bool isPicked() const { return m_picked; }
    // Whether the pixel under the pointer can be read now.
    bool canSample() const { return m_sampler(m_pointer()).has_value(); }
    // One step of the timer: follow the pointer, read the pixel, stay on top.
    void tick();

signals:
    void picked(const QColor &colour);
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pick();

    Sampler m_sampler;
    PointerSource m_pointer;
    const prefs::LanguageTable *m_lang = nullptr;
    QTimer m_timer;
    QColor m_colour{Qt::black};
    QString m_caption;
    bool m_picked = false;
    int m_grabTries = 0; // the desktop takes the keyboard grab only once the window is mapped
};

} // namespace qm::authoring
