// Pictures for the commands of the main tool bar, from the desktop's icon theme. Where the theme has
// no picture the button keeps its short text.
#pragma once

#include <QIcon>
#include <QString>

namespace qm::ui {

QIcon commandIcon(const QString &command);

} // namespace qm::ui
