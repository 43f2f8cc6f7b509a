#pragma once
// Turns a backend's raw events into the events the game reads, the same way on every backend:
// positions from window pixels to canvas pixels, key repeats marked, the held keys and buttons
// remembered (and all let go when the window loses focus, so no key sticks), and the touch and
// mouse emulations applied.

#include <array>
#include <vector>

#include "platform/input_event.h"

namespace yw {

class InputTracker {
public:
    // Touches also arrive as mouse events (flagged `emulated`) for finger 0. On by default;
    // a phone build turns it off, because its touch controls read the touches themselves.
    void set_touch_emulates_mouse(bool on) { touch_emulates_mouse_ = on; }
    // The phone preview on a desktop: the left mouse button acts as finger 0 (the touch events
    // are flagged `emulated`); the mouse events themselves still arrive.
    void set_mouse_emulates_touch(bool on) { mouse_emulates_touch_ = on; }
    bool touch_emulates_mouse() const { return touch_emulates_mouse_; }
    bool mouse_emulates_touch() const { return mouse_emulates_touch_; }

    // `raw` positions and sizes are in real window pixels, at the given window size (a Resized
    // event in the list changes it for the events after it). Appends the translated events.
    void translate(const InputEvent& raw, Vec2 window_size, std::vector<InputEvent>& out);

    bool key_held(Key key) const { return keys_[index(key)]; }
    bool mouse_held(MouseButton button) const { return buttons_[static_cast<int>(button)]; }
    Vec2 mouse_position() const { return mouse_position_; }
    // Lets go of every key, button and finger (focus lost).
    void release_all();

private:
    static int index(Key key) { return static_cast<int>(key); }
    void emit(InputEvent e, std::vector<InputEvent>& out);

    std::array<bool, static_cast<int>(Key::Count)> keys_{};
    std::array<bool, static_cast<int>(MouseButton::Count)> buttons_{};
    Vec2 mouse_position_{-1000.0, -1000.0};
    bool touch_emulates_mouse_ = true;
    bool mouse_emulates_touch_ = false;
    bool emulated_finger_down_ = false;   // finger 0 made from the mouse
    bool emulated_mouse_down_ = false;    // left button made from finger 0
};

}  // namespace yw
