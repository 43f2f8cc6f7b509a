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
    PadPressed,       // `pad_button` of the pad in use (`pad`, its joystick number) went down
    PadReleased,
    PadConnected,     // a pad was plugged in (it is not in use until it moves)
    PadDisconnected,  // the pad in use went away; its buttons were let go just before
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
    int finger = 0;
    // Made by the platform from another event: a mouse event from a touch, or (in the phone
    // preview) a touch from the mouse.
    bool emulated = false;
    Vec2 size;
    PadButton pad_button = PadButton::South;
    int pad = -1;
    PadFamily pad_family = PadFamily::Xbox;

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
    bool is_pad() const {
        return type == InputType::PadPressed || type == InputType::PadReleased ||
               type == InputType::PadConnected || type == InputType::PadDisconnected;
    }
    bool pressed(Key k) const { return type == InputType::KeyPressed && key == k; }
    bool pressed(PadButton b) const { return type == InputType::PadPressed && pad_button == b; }
};

}  // namespace yw
