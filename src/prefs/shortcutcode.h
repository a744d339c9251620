// Shortcut codes as the shortcut files store them: a Windows virtual-key code in the low byte, plus
// 8192 for Shift, 16384 for Ctrl and 32768 for Alt; 0 is no shortcut. One table translates them to
// Qt key combinations (Qt::Key | Qt::KeyboardModifiers, as an int) and back.
#pragma once

#include <cstdint>

namespace qm::prefs {

using ShortcutCode = std::uint16_t;

inline constexpr ShortcutCode kShift = 8192;
inline constexpr ShortcutCode kCtrl = 16384;
inline constexpr ShortcutCode kAlt = 32768;

// The Qt key combination of a code; 0 for no shortcut or a key the table does not know.
int shortcutToQtKey(ShortcutCode code);
// The code of a Qt key combination; 0 when the key has no virtual-key code.
ShortcutCode qtKeyToShortcut(int keyCombination);

} // namespace qm::prefs
