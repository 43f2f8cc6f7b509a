#pragma once
// One input or window event, as the game sees it. Positions are canvas pixels (the backends
// convert from the window's real pixels), so a click means the same point at any window size.

#include "core/geometry.h"
#include "platform/gamepad.h"
#include "platform/keys.h"

namespace yw {

enum class InputType {
    KeyPressed,
    KeyReleased,
    TextEntered,      // `text`: one Unicode code point typed (control characters are not sent)
    MouseMoved,
    MouseButtonPressed,
    MouseButtonReleased,
    MouseWheel,       // `wheel`: +1 one step up, −1 one step down
    TouchDown,
    TouchUp,
    TouchMoved,
    FocusGained,
    FocusLost,
    CloseRequested,   // the window's close button; nothing closes by itself
    BackRequested,    // a phone's back gesture
    Resized,          // `size`: the new window size in real pixels
    AppPaused,        // a phone sent the game to the background
    AppResumed,
    GamepadPressed,   // `gamepad_button` of the gamepad in use (`gamepad`, its joystick number)
    GamepadReleased,
    GamepadConnected,     // a gamepad was plugged in (not in use until it moves)
    GamepadDisconnected,  // the gamepad in use went away; its buttons were let go just before
    SafeAreaChanged,  // the part of the display no notch covers moved (Platform::display_safe_area)
};

struct InputEvent {
    InputType type = InputType::KeyPressed;
    Key key = Key::Unknown;
    // A key press that the system repeats while the key stays down.
    bool repeat = false;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    char32_t text = 0;
    MouseButton button = MouseButton::Left;
    Vec2 position;
    int wheel = 0;
    // Touches: which finger (0 for the first down). A TouchUp that is `cancelled` was taken
    // away by the system (a gesture, a call) rather than lifted: it must not count as a tap.
    int finger = 0;
    bool cancelled = false;
    // Made by the platform from another event: a mouse event from a touch, the same press
    // twice. (The phone preview's touches are not: there the mouse is the finger.)
    bool emulated = false;
    Vec2 size;
    GamepadButton gamepad_button = GamepadButton::South;
    int gamepad = -1;
    GamepadFamily gamepad_family = GamepadFamily::Xbox;

    bool is_pointer() const {
        return type == InputType::MouseMoved || type == InputType::MouseButtonPressed ||
               type == InputType::MouseButtonReleased || type == InputType::MouseWheel ||
               type == InputType::TouchDown || type == InputType::TouchUp ||
               type == InputType::TouchMoved;
    }
    bool is_mouse() const {
        return type == InputType::MouseMoved || type == InputType::MouseButtonPressed ||
               type == InputType::MouseButtonReleased || type == InputType::MouseWheel;
    }
    bool is_touch() const {
        return type == InputType::TouchDown || type == InputType::TouchUp ||
               type == InputType::TouchMoved;
    }
    bool is_gamepad() const {
        return type == InputType::GamepadPressed || type == InputType::GamepadReleased ||
               type == InputType::GamepadConnected || type == InputType::GamepadDisconnected;
    }
    bool pressed(Key k) const { return type == InputType::KeyPressed && key == k; }
    // A key going down now, not the system repeating one that is held.
    bool fresh_press() const { return type == InputType::KeyPressed && !repeat; }
    bool fresh_press(Key k) const { return fresh_press() && key == k; }
    bool pressed(GamepadButton b) const { return type == InputType::GamepadPressed && gamepad_button == b; }
};

}  // namespace yw
