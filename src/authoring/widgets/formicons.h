// The pictures on the form-element dialog's tabs, one per kind of element (form, text input, text
// area, check box, radio button, push button, image button, file input), drawn here in a few
// strokes so they need no picture files.
#pragma once

#include <QIcon>

namespace qm::authoring {

inline constexpr int kFormElementKinds = 8;

// The picture of the dialog's page 0 to 7; a null icon for any other number.
QIcon formElementIcon(int page);

} // namespace qm::authoring
