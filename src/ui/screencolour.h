// Reading the colour of a screen pixel: by grabbing the screen where the desktop allows it (X11),
// otherwise through the desktop's colour-picking portal (org.freedesktop.portal.Screenshot), which
// lets the user pick with the desktop's own tool.
#pragma once

#include <QColor>
#include <QPoint>
#include <functional>
#include <optional>

class QObject;

namespace qm::ui {

// Whether the program may read the screen itself: not under Wayland, which refuses screen grabs.
bool screenGrabAllowed();
// The colour of the pixel at a global position; none when the screen cannot be read there (an
// empty grab).
std::optional<QColor> screenPixel(const QPoint &global);

enum class PortalPick { Picked, Cancelled, Unavailable };
// Asks the desktop's colour-picking portal for a colour. done runs later in the event loop, once:
// with the colour, or Cancelled when the user gave up, or Unavailable when the desktop has no such
// portal or it failed. Nothing runs once context is gone.
void pickColourWithPortal(QObject *context, std::function<void(PortalPick, const QColor &)> done);

} // namespace qm::ui
