#pragma once
// Keys and mouse buttons as the game names them. Keys are physical keys: "A" is the key where
// A sits on a US layout, which is what walking with A/D needs.

#include <string_view>

namespace yw {

enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Left, Right, Up, Down,
    Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LShift, RShift, LControl, RControl, LAlt, RAlt,
    Minus, Equal, Comma, Period, Slash, Semicolon, Quote, LBracket, RBracket, Backslash, Tilde,
    Count
};

// Back: the side button many mice have for "back" (it sends the back request on a phone
// preview).
enum class MouseButton { Left, Right, Middle, Back, Count };

// "A", "Num3", "Space", "Escape", "F2", "Left", "LControl" …; "Unknown" for Key::Unknown.
std::string_view key_name(Key key);
// The inverse of key_name; Key::Unknown for any other text.
Key key_from_name(std::string_view name);

std::string_view mouse_button_name(MouseButton button);

}  // namespace yw
