/*
 * Thin wrappers that each show one modal Qt message box with a fixed icon and set of buttons. All
 * of them go through the local show helper, which titles the box with kProductName unless a title
 * is passed. The question variants return the button that was pressed.
 */
#include "ui/messages.h"

namespace qm::ui {

static QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        const QString &title = QString::fromLatin1(kProductName))
{
    QMessageBox box(icon, title, text, buttons, parent);
    // exec blocks in a local event loop until the box closes, and its int result is cast back to
    // the pressed button's enum value.
    return QMessageBox::StandardButton(box.exec());
}

void showInfo(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void showWarning(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

void showError(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

QMessageBox::StandardButton askQuestion(QWidget *parent, const QString &text, bool withCancel)
{
    QMessageBox::StandardButtons b = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        b |= QMessageBox::Cancel;
    return show(parent, QMessageBox::Question, text, b);
}

QMessageBox::StandardButton askQuestion(QWidget *parent, const QString &text, const QString &title)
{
    return show(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, title);
}

} // namespace qm::ui
