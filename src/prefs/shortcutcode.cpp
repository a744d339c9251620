/*
 * Translates stored shortcut codes to Qt key combinations and back. vkToQt and qtToVk map a key
 * alone: first through the letter, digit, keypad-digit and F-key ranges, then through kKeys. The
 * public pair adds or strips the Shift, Ctrl and Alt bits, and carries the keypad as Qt's keypad
 * modifier.
 */
#include "prefs/shortcutcode.h"

#include <Qt>

namespace qm::prefs {
namespace {

// One row of the translation; keypad marks a key from the numeric keypad, which Qt shows as a
// modifier.
struct KeyPair {
    int vk;
    int qt;
    bool keypad = false;
};

// Virtual-key codes that are not letters, digits or function keys.
constexpr KeyPair kKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},      {0x0C, Qt::Key_Clear},
    {0x0D, Qt::Key_Return},    {0x13, Qt::Key_Pause},    {0x14, Qt::Key_CapsLock},
    {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space},    {0x21, Qt::Key_PageUp},
    {0x22, Qt::Key_PageDown},  {0x23, Qt::Key_End},      {0x24, Qt::Key_Home},
    {0x25, Qt::Key_Left},      {0x26, Qt::Key_Up},       {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2C, Qt::Key_Print},    {0x2D, Qt::Key_Insert},
    {0x2E, Qt::Key_Delete},    {0x2F, Qt::Key_Help},     {0x5D, Qt::Key_Menu},
    {0x6A, Qt::Key_Asterisk, true}, {0x6B, Qt::Key_Plus, true}, {0x6D, Qt::Key_Minus, true},
    {0x6E, Qt::Key_Period, true},   {0x6F, Qt::Key_Slash, true},
    {0x90, Qt::Key_NumLock},   {0x91, Qt::Key_ScrollLock},
    {0xBA, Qt::Key_Semicolon}, {0xBB, Qt::Key_Equal},    {0xBC, Qt::Key_Comma},
    {0xBD, Qt::Key_Minus},     {0xBE, Qt::Key_Period},   {0xBF, Qt::Key_Slash},
    {0xC0, Qt::Key_QuoteLeft}, {0xDB, Qt::Key_BracketLeft}, {0xDC, Qt::Key_Backslash},
    {0xDD, Qt::Key_BracketRight}, {0xDE, Qt::Key_Apostrophe},
};

// The ranges are tested before the table, so kKeys only answers codes outside them; an unknown
// code gives 0.
int vkToQt(int vk, bool *keypad)
{
    *keypad = false;
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + (vk - '0');
    if (vk >= 0x60 && vk <= 0x69) { // numeric keypad 0-9
        *keypad = true;
        return Qt::Key_0 + (vk - 0x60);
    }
    if (vk >= 0x70 && vk <= 0x87) // F1-F24
        return Qt::Key_F1 + (vk - 0x70);
    for (const auto &k : kKeys) {
        if (k.vk == vk) {
            *keypad = k.keypad;
            return k.qt;
        }
    }
    return 0;
}

int qtToVk(int key, bool keypad)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    // A digit with the keypad flag maps into the keypad range: Key_5 with it gives 0x60 + 5 =
    // 0x65, and without it '5'.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 0x60 + (key - Qt::Key_0) : '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    // Qt's Enter and Backtab fold onto the Return and Tab codes, so converting back gives
    // Key_Return and Key_Tab.
    if (key == Qt::Key_Enter)
        return 0x0D;
    if (key == Qt::Key_Backtab)
        return 0x09;
    // Prefer the entry whose keypad flag matches; the main-keyboard entry otherwise.
    int fallback = 0;
    for (const auto &k : kKeys) {
        if (k.qt != key)
            continue;
        if (k.keypad == keypad)
            return k.vk;
        if (!fallback)
            fallback = k.vk;
    }
    // Key_Minus without the keypad flag first sets fallback to 0x6D, then finds 0xBD and returns
    // it. Key_Plus has only its keypad row, so it falls back to 0x6B.
    return fallback;
}

} // namespace

int shortcutToQtKey(ShortcutCode code)
{
    bool keypad = false;
    // Only the low byte is the key; the modifier bits sit above it. 16449 = 16384 + 65 gives Key_A
    // with Ctrl.
    const int key = vkToQt(code & 0xFF, &keypad);
    if (!key)
        return 0;
    int mods = 0;
    if (code & kShift)
        mods |= Qt::ShiftModifier;
    if (code & kCtrl)
        mods |= Qt::ControlModifier;
    if (code & kAlt)
        mods |= Qt::AltModifier;
    if (keypad)
        mods |= Qt::KeypadModifier;
    return key | mods;
}

ShortcutCode qtKeyToShortcut(int keyCombination)
{
    // Modifiers other than Shift, Ctrl, Alt and keypad, such as Meta, are dropped from the code.
    const int key = keyCombination & ~int(Qt::KeyboardModifierMask);
    const int mods = keyCombination & int(Qt::KeyboardModifierMask);
    const int vk = qtToVk(key, mods & Qt::KeypadModifier);
    if (!vk)
        return 0;
    ShortcutCode code = ShortcutCode(vk);
    if (mods & Qt::ShiftModifier)
        code |= kShift;
    if (mods & Qt::ControlModifier)
        code |= kCtrl;
    if (mods & Qt::AltModifier)
        code |= kAlt;
    return code;
}

} // namespace qm::prefs
