/*
 * Each raw event enters through translate, which turns pointer positions into canvas pixels and
 * then takes one of two ways. With the phone preview on, mouse buttons, mouse motion and Escape go
 * to preview, which answers with touches or a back request, or with nothing; everything else goes
 * through the switch, which records what is held and passes the event on. Whatever is sent leaves
 * through emit, which reads the modifiers from the held keys, so a key's state has to be recorded
 * before its event is emitted.
 */
#include "platform/input_tracker.h"

#include "platform/canvas_math.h"

namespace yw {

namespace {
// A right press this close to the resting finger lifts it rather than moving it (canvas px).
constexpr double RESTING_FINGER_SLOP = 24.0;
}  // namespace

// Only forgets the state: no release events are appended, so FocusLost is the one sign the game
// gets. The resting finger's position may stay, because it is read only while that finger is down.
void InputTracker::release_all() {
    keys_.fill(false);
    buttons_.fill(false);
    emulated_mouse_down_ = false;
    preview_finger_down_[0] = preview_finger_down_[1] = false;
}

// Overwrites whatever modifiers the backend set. Either side counts: releasing LShift while RShift
// is held still sends shift as true.
void InputTracker::emit(InputEvent e, std::vector<InputEvent>& out) {
    e.ctrl = keys_[index(Key::LControl)] || keys_[index(Key::RControl)];
    e.shift = keys_[index(Key::LShift)] || keys_[index(Key::RShift)];
    e.alt = keys_[index(Key::LAlt)] || keys_[index(Key::RAlt)];
    out.push_back(e);
}

// Starts from a copy of the mouse event, so the touch keeps its `emulated` false. It goes straight
// to emit rather than back through translate, so no mouse event is made from it in turn.
void InputTracker::preview_touch(const InputEvent& from, InputType type, int finger, Vec2 at,
                                 std::vector<InputEvent>& out) {
    InputEvent t = from;
    t.type = type;
    t.finger = finger;
    t.position = at;
    t.button = MouseButton::Left;
    emit(t, out);
}

// Expects canvas positions and, for mouse buttons, a buttons_ entry that translate has already
// updated.
void InputTracker::preview(const InputEvent& e, std::vector<InputEvent>& out) {
    InputEvent back = e;
    back.type = InputType::BackRequested;
    switch (e.type) {
        // Escape is the only key translate sends here, so the key is not checked again.
        case InputType::KeyPressed:
            // Escape: once per press, as a phone sends its back gesture once.
            if (!keys_[index(Key::Escape)] && !e.repeat) emit(back, out);
            // Set after the test above, which would otherwise never pass.
            keys_[index(Key::Escape)] = true;
            return;
        case InputType::KeyReleased:
            keys_[index(Key::Escape)] = false;
            return;
        case InputType::MouseMoved:
            if (preview_finger_down_[0]) {
                preview_touch(e, InputType::TouchMoved, 0, e.position, out);
            }
            // Finger 1 follows the pointer only while the right button is held; otherwise it rests
            // while finger 0 moves. With both buttons down one motion moves both fingers.
            if (preview_finger_down_[1] && buttons_[static_cast<int>(MouseButton::Right)]) {
                resting_finger_at_ = e.position;
                preview_touch(e, InputType::TouchMoved, 1, e.position, out);
            }
            return;
        case InputType::MouseButtonPressed:
        case InputType::MouseButtonReleased: {
            const bool down = e.type == InputType::MouseButtonPressed;
            // Drops a press or release that changes nothing, such as the button coming up after
            // release_all already forgot the finger.
            if (e.button == MouseButton::Left && preview_finger_down_[0] != down) {
                preview_finger_down_[0] = down;
                const InputType type = down ? InputType::TouchDown : InputType::TouchUp;
                preview_touch(e, type, 0, e.position, out);
            } else if (e.button == MouseButton::Right && down) {
                // Lifted where it rests; a press anywhere else puts it straight down there.
                if (preview_finger_down_[1]) {
                    preview_finger_down_[1] = false;
                    preview_touch(e, InputType::TouchUp, 1, resting_finger_at_, out);
                    // With the finger resting at (100, 100), a press at (110, 100) is 10 away and
                    // only lifts it. One at (200, 100) is 100 away, so a TouchUp at the old place
                    // is followed by a TouchDown at the new one.
                    if ((e.position - resting_finger_at_).length() <= RESTING_FINGER_SLOP) return;
                }
                preview_finger_down_[1] = true;
                resting_finger_at_ = e.position;
                preview_touch(e, InputType::TouchDown, 1, e.position, out);
            } else if (e.button == MouseButton::Back && down) {
                emit(back, out);
            }
            return;
        }
        default:
            return;
    }
}

void InputTracker::translate(const InputEvent& raw, Vec2 window_size, std::vector<InputEvent>& out) {
    InputEvent e = raw;
    if (e.is_pointer()) e.position = window_to_canvas(raw.position, window_size);

    if (phone_preview_ && !e.emulated) {
        const bool escape = (e.type == InputType::KeyPressed || e.type == InputType::KeyReleased) &&
                            e.key == Key::Escape;
        const bool mouse = e.type == InputType::MouseMoved ||
                           e.type == InputType::MouseButtonPressed ||
                           e.type == InputType::MouseButtonReleased;
        if (mouse) {
            // Recorded here as well as in the switch below, which these events never reach.
            mouse_position_ = e.position;
            if (e.type != InputType::MouseMoved) {
                buttons_[static_cast<int>(e.button)] = e.type == InputType::MouseButtonPressed;
            }
        }
        if (escape || mouse) {
            // The button state is read by the right-button drag, so it is recorded first.
            preview(e, out);
            return;
        }
    }

    switch (e.type) {
        case InputType::KeyPressed:
            // Unknown stands for every key without a name here, so it is not tracked; a second
            // such key would otherwise look like a repeat of the first.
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
            // Before emit, so that FocusLost itself carries no modifiers.
            release_all();
            emit(e, out);
            return;
        case InputType::MouseMoved:
            mouse_position_ = e.position;
            emit(e, out);
            return;
        case InputType::MouseButtonPressed:
        case InputType::MouseButtonReleased:
            mouse_position_ = e.position;
            buttons_[static_cast<int>(e.button)] = e.type == InputType::MouseButtonPressed;
            emit(e, out);
            return;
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
                // Lets through only real changes: a finger lifted after release_all makes no mouse
                // release, as the button already counts as up.
                if (emulated_mouse_down_ == down) return;
                emulated_mouse_down_ = down;
                m.type = down ? InputType::MouseButtonPressed : InputType::MouseButtonReleased;
                // Makes mouse_held report the left button for as long as the finger is down.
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
