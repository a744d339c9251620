// A label that acts as a link: a click with the left button while it is enabled emits clicked(); it
// is drawn in the link colour while enabled and in the inactive colour when not.
#pragma once

#include <QLabel>

namespace qm::help {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text = QString(), QWidget *parent = nullptr);
    // Active: blue with a pointing hand; inactive: the colour of an inactive window caption.
    void setActive(bool active);
    bool isActive() const { return m_active; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_active = true;
};

} // namespace qm::help
