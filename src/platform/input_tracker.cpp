#include "platform/input_tracker.h"

#include "platform/canvas_math.h"

namespace yw {

void InputTracker::release_all() {
    keys_.fill(false);
    buttons_.fill(false);
    emulated_finger_down_ = false;
    emulated_mouse_down_ = false;
}

void InputTracker::emit(InputEvent e, std::vector<InputEvent>& out) {
    e.ctrl = keys_[index(Key::LControl)] || keys_[index(Key::RControl)];
    e.shift = keys_[index(Key::LShift)] || keys_[index(Key::RShift)];
    e.alt = keys_[index(Key::LAlt)] || keys_[index(Key::RAlt)];
    out.push_back(e);
}

void InputTracker::translate(const InputEvent& raw, Vec2 window_size, std::vector<InputEvent>& out) {
    InputEvent e = raw;
    if (e.is_pointer()) e.position = window_to_canvas(raw.position, window_size);

    switch (e.type) {
        case InputType::KeyPressed:
            if (e.key != Key::Unknown) {
                // The system repeats a held key as further presses; the game needs to tell
                // them apart (most actions fire on the first press only).
                e.repeat = e.repeat || keys_[index(e.key)];
                keys_[index(e.key)] = true;
            }
            emit(e, out);
            return;
        case InputType::KeyReleased:
            if (e.key != Key::Unknown) keys_[index(e.key)] = false;
            emit(e, out);
            return;
        case InputType::FocusLost:
            release_all();
            emit(e, out);
            return;
        case InputType::MouseMoved:
            mouse_position_ = e.position;
            emit(e, out);
            if (mouse_emulates_touch_ && !e.emulated && emulated_finger_down_) {
                InputEvent t = e;
                t.type = InputType::TouchMoved;
                t.finger = 0;
                t.emulated = true;
                emit(t, out);
            }
            return;
        case InputType::MouseButtonPressed:
        case InputType::MouseButtonReleased: {
            bool down = e.type == InputType::MouseButtonPressed;
            mouse_position_ = e.position;
            buttons_[static_cast<int>(e.button)] = down;
            emit(e, out);
            if (mouse_emulates_touch_ && !e.emulated && e.button == MouseButton::Left &&
                emulated_finger_down_ != down) {
                emulated_finger_down_ = down;
                InputEvent t = e;
                t.type = down ? InputType::TouchDown : InputType::TouchUp;
                t.finger = 0;
                t.emulated = true;
                emit(t, out);
            }
            return;
        }
        case InputType::MouseWheel:
            mouse_position_ = e.position;
            emit(e, out);
            return;
        case InputType::TouchDown:
        case InputType::TouchUp:
        case InputType::TouchMoved: {
            emit(e, out);
            // Only finger 0 drives the mouse, and never a touch that was itself made from the
            // mouse (that would loop back into a second click).
            if (!touch_emulates_mouse_ || e.emulated || e.finger != 0) return;
            InputEvent m = e;
            m.emulated = true;
            m.button = MouseButton::Left;
            if (e.type == InputType::TouchMoved) {
                m.type = InputType::MouseMoved;
            } else {
                bool down = e.type == InputType::TouchDown;
                if (emulated_mouse_down_ == down) return;
                emulated_mouse_down_ = down;
                m.type = down ? InputType::MouseButtonPressed : InputType::MouseButtonReleased;
                buttons_[static_cast<int>(MouseButton::Left)] = down;
            }
            mouse_position_ = m.position;
            emit(m, out);
            return;
        }
        default:
            emit(e, out);
            return;
    }
}

}  // namespace yw
