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
    bool touch_emulates_mouse() const { return touch_emulates_mouse_; }
    // The phone preview on a desktop: the mouse stands in for fingers, and Escape or the mouse's
    // back button for the phone's back gesture (BackRequested; Escape is not sent as a key).
    // The left button is finger 0: press, drag, release. The right button puts finger 1 down
    // under the pointer and leaves it there, like a thumb resting on the pad; a right press
    // where it rests lifts it, one anywhere else lifts it and puts it down there (from "left"
    // onto "right", or again after a screen change forgot it); dragging with the right button
    // held slides it. As on a phone,
    // mouse buttons and motion arrive only as those touches (no hover); the wheel still
    // arrives.
    void set_phone_preview(bool on) { phone_preview_ = on; }
    bool phone_preview() const { return phone_preview_; }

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
    // The phone preview's reading of a mouse event or Escape.
    void preview(const InputEvent& e, std::vector<InputEvent>& out);
    void preview_touch(const InputEvent& from, InputType type, int finger, Vec2 at,
                       std::vector<InputEvent>& out);

    std::array<bool, static_cast<int>(Key::Count)> keys_{};
    std::array<bool, static_cast<int>(MouseButton::Count)> buttons_{};
    Vec2 mouse_position_{-1000.0, -1000.0};
    bool touch_emulates_mouse_ = true;
    bool phone_preview_ = false;
    bool emulated_mouse_down_ = false;  // left button made from finger 0
    // The preview's fingers: 0 follows the left button, 1 rests where the right button put it.
    bool preview_finger_down_[2] = {false, false};
    Vec2 resting_finger_at_;
};

}  // namespace yw
