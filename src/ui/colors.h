// Settings colours and fonts as Qt objects. System colours (0x80000000 + index) take the matching
// role of the application palette.
#pragma once

#include "app/colorvalue.h"
#include "app/mainini.h"

#include <QColor>
#include <QFont>

namespace qm::ui {

QColor toQColor(app::Color c);
app::Color fromQColor(const QColor &c);
QFont toQFont(const app::FontDef &f);
app::FontDef fromQFont(const QFont &font, app::Color color);

} // namespace qm::ui
