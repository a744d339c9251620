// Applies the caption table to a window: each entry of the window's class name (its object name)
// reaches the control of that object name, whatever kind of control it is. Also reads back what a
// control shows for an entry, so a check can compare it with the table.
#pragma once

#include "prefs/captiontable.h"

#include <QStringList>

class QObject;
class QWidget;

namespace qm::ui {

// Applies every entry of window->objectName() in table order. Returns the object names of the
// controls the window does not have (a window without entries returns an empty list).
QStringList applyCaptionTable(QWidget *window, const prefs::LanguageTable &lang);

// The control an entry names inside a window (the window itself for its title); nullptr if missing.
QObject *captionControl(QWidget *window, const prefs::CaptionAssignment &a);
// What the control shows for the entry now; nullopt when it has no such place (an entry past the
// end of a list).
std::optional<QString> shownCaption(QObject *control, const prefs::CaptionAssignment &a);

// Applies the table to every window of the program that has entries and is not `except`: the
// windows made so far, shown or not.
void applyCaptionTableToAll(const prefs::LanguageTable &lang, const QWidget *except = nullptr);

} // namespace qm::ui
