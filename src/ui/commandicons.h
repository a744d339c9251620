// Pictures for the tool buttons of the main window: the program's own line drawings, compiled in as a
// resource, so that every button has a picture on a desktop without any icon theme. Buttons that
// stand for a short tag ("b", "tr", "h") get their letters drawn as the picture.
#pragma once

#include <QIcon>
#include <QString>

namespace qm::ui {

// The picture of the tool button of that name; label is drawn when the button has no drawing of its
// own. Never null for a non-empty label.
QIcon buttonIcon(const QString &button, const QString &label);

} // namespace qm::ui
