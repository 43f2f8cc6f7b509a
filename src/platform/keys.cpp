/*
 * Translates keys and mouse buttons to and from their names. Keys use one table for both
 * directions, so a name from key_name always leads back to the same key.
 */
#include "platform/keys.h"

#include <array>

namespace yw {

namespace {

// Indexed by the value of Key, so the order must match the enum exactly; a key added in the middle
// there needs its name at the same place here.
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> KEY_NAMES = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9",
    "Left", "Right", "Up", "Down",
    "Space", "Enter", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp",
    "PageDown",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LShift", "RShift", "LControl", "RControl", "LAlt", "RAlt",
    "Minus", "Equal", "Comma", "Period", "Slash", "Semicolon", "Quote", "LBracket", "RBracket",
    "Backslash", "Tilde",
};

}  // namespace

// Values outside the enum, Count included, also give "Unknown".
std::string_view key_name(Key key) {
    int i = static_cast<int>(key);
    if (i < 0 || i >= static_cast<int>(Key::Count)) return KEY_NAMES[0];
    return KEY_NAMES[i];
}

// The match is exact, including case. Slot 0 is skipped because "Unknown" ends in the same result
// anyway.
Key key_from_name(std::string_view name) {
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        if (KEY_NAMES[i] == name) return static_cast<Key>(i);
    }
    return Key::Unknown;
}

std::string_view mouse_button_name(MouseButton button) {
    switch (button) {
        case MouseButton::Left: return "Left";
        case MouseButton::Right: return "Right";
        case MouseButton::Middle: return "Middle";
        case MouseButton::Back: return "Back";
        case MouseButton::Count: break;
    }
    return "Unknown";
}

}  // namespace yw
