// Message boxes of the program: the title is always the product name; the text is a composed language
// text (see prefs::formatMessage).
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace qm::ui {

inline constexpr char kProductName[] = "Quillmere";

void showInfo(QWidget *parent, const QString &text);
void showWarning(QWidget *parent, const QString &text);
void showError(QWidget *parent, const QString &text);
// Yes/No (and Cancel when withCancel) question; returns the button pressed.
QMessageBox::StandardButton askQuestion(QWidget *parent, const QString &text, bool withCancel = false);
// Yes/No question under its own title.
QMessageBox::StandardButton askQuestion(QWidget *parent, const QString &text, const QString &title);

} // namespace qm::ui
