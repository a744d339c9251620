// Answers the modal message boxes a widget test provokes: records each box's text and presses the
// chosen button, so a test can check what the user would have been told.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace qm::test {

class ModalCloser : public QObject {
    Q_OBJECT
public:
    explicit ModalCloser(QMessageBox::StandardButton answer = QMessageBox::Ok, QObject *parent = nullptr);
    // Answers to use in turn; once used up, the default answer is pressed.
    void queue(QList<QMessageBox::StandardButton> answers) { m_queue = std::move(answers); }
    QStringList texts;  // text of every box seen, in order
    QStringList titles; // their titles

private:
    void poll();
    QMessageBox::StandardButton m_answer;
    QList<QMessageBox::StandardButton> m_queue;
    QTimer m_timer;
};

} // namespace qm::test
