/*
 * A 20 ms timer polls for the active modal widget. When that widget is a visible message box, its
 * text and title are recorded, and the next queued answer is pressed, or the constructor's answer
 * once the queue is empty.
 */
#include "support/modalcloser.h"

#include <QAbstractButton>
#include <QApplication>

namespace qm::test {

ModalCloser::ModalCloser(QMessageBox::StandardButton answer, QObject *parent)
    : QObject(parent)
    , m_answer(answer)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalCloser::poll);
    m_timer.start(20);
}

void ModalCloser::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Not a message box, or not yet shown: the next tick tries again.
    if (!box || !box->isVisible())
        return;
    texts << box->text();
    titles << box->windowTitle();
    const QMessageBox::StandardButton answer = m_queue.isEmpty() ? m_answer : m_queue.takeFirst();
    // If the box lacks that button, reject() still closes it so the test can go on.
    if (QAbstractButton *b = box->button(answer))
        b->click();
    else
        box->reject();
}

} // namespace qm::test
