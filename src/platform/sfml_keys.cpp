/*
 * Translates SFML key and mouse button codes into the game's own, one code at a time and without
 * any state. Letters, digits and function keys are mapped by their distance from the start of
 * their run, and the rest go through a switch. Several SFML keys may give one game key, so the
 * translation cannot be reversed.
 */
#include "platform/sfml_keys.h"

namespace yw {

Key key_from_sfml(sf::Keyboard::Key key) {
    using K = sf::Keyboard;
    // Works only while both enums list A to Z without gaps and in the same order: K::C is 2 past
    // K::A, so it becomes Key::A plus 2. The digits and F1 to F12 rely on the same rule.
    if (key >= K::A && key <= K::Z) return static_cast<Key>(static_cast<int>(Key::A) + (key - K::A));
    if (key >= K::Num0 && key <= K::Num9) {
        return static_cast<Key>(static_cast<int>(Key::Num0) + (key - K::Num0));
    }
    // The number pad types the same digits.
    if (key >= K::Numpad0 && key <= K::Numpad9) {
        // Numpad7 is 7 past Numpad0 and gives Key::Num7, just as the 7 in the top row does.
        return static_cast<Key>(static_cast<int>(Key::Num0) + (key - K::Numpad0));
    }
    // F13 and above fall through to the switch and end as Unknown.
    if (key >= K::F1 && key <= K::F12) return static_cast<Key>(static_cast<int>(Key::F1) + (key - K::F1));
    switch (key) {
        case K::Left: return Key::Left;
        case K::Right: return Key::Right;
        case K::Up: return Key::Up;
        case K::Down: return Key::Down;
        case K::Space: return Key::Space;
        case K::Enter: return Key::Enter;
        case K::Escape: return Key::Escape;
        case K::Tab: return Key::Tab;
        case K::Backspace: return Key::Backspace;
        case K::Delete: return Key::Delete;
        case K::Insert: return Key::Insert;
        case K::Home: return Key::Home;
        case K::End: return Key::End;
        case K::PageUp: return Key::PageUp;
        case K::PageDown: return Key::PageDown;
        case K::LShift: return Key::LShift;
        case K::RShift: return Key::RShift;
        case K::LControl: return Key::LControl;
        case K::RControl: return Key::RControl;
        case K::LAlt: return Key::LAlt;
        case K::RAlt: return Key::RAlt;
        case K::Hyphen: return Key::Minus;
        // Keypad minus, plus and divide share the codes of Minus, Equal and Slash, so callers
        // cannot tell them from the main keys.
        case K::Subtract: return Key::Minus;
        case K::Equal: return Key::Equal;
        case K::Add: return Key::Equal;
        case K::Comma: return Key::Comma;
        case K::Period: return Key::Period;
        case K::Slash: return Key::Slash;
        case K::Divide: return Key::Slash;
        case K::Semicolon: return Key::Semicolon;
        case K::Quote: return Key::Quote;
        case K::LBracket: return Key::LBracket;
        case K::RBracket: return Key::RBracket;
        case K::Backslash: return Key::Backslash;
        case K::Tilde: return Key::Tilde;
        // Keys without a case, such as the keypad's multiply, come out as Unknown.
        default: return Key::Unknown;
    }
}

MouseButton button_from_sfml(sf::Mouse::Button button) {
    switch (button) {
        case sf::Mouse::Left: return MouseButton::Left;
        case sf::Mouse::Right: return MouseButton::Right;
        case sf::Mouse::Middle: return MouseButton::Middle;
        case sf::Mouse::XButton1: return MouseButton::Back;
        // Count stands for no button here, so check for it before using the result as an index.
        default: return MouseButton::Count;
    }
}

}  // namespace yw
