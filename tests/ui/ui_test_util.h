/*
 * Builds input events for tests to feed to a UiRoot or a control, and provides a control that logs
 * what reaches it. The pointer helpers go through mouse(), while the key and text helpers set no
 * position. Probes can share one log owned by the test, so the order in which several controls
 * were reached can be checked.
 */
#pragma once
// Small builders for the interface tests: events in canvas pixels and a recording control.

#include <string>
#include <vector>

#include "platform/input_event.h"
#include "ui/control.h"

namespace yw::ui::test {

inline InputEvent mouse(InputType type, Vec2 p, MouseButton b = MouseButton::Left) {
    InputEvent e;
    e.type = type;
    e.position = p;
    e.button = b;
    return e;
}
// The default argument makes a move carry MouseButton::Left although nothing is pressed.
inline InputEvent move(Vec2 p) { return mouse(InputType::MouseMoved, p); }
inline InputEvent down(Vec2 p) { return mouse(InputType::MouseButtonPressed, p); }
inline InputEvent up(Vec2 p) { return mouse(InputType::MouseButtonReleased, p); }
inline InputEvent wheel(Vec2 p, int steps) {
    InputEvent e = mouse(InputType::MouseWheel, p);
    e.wheel = steps;
    return e;
}
inline InputEvent key(Key k, bool shift = false, bool ctrl = false) {
    InputEvent e;
    e.type = InputType::KeyPressed;
    e.key = k;
    e.shift = shift;
    e.ctrl = ctrl;
    return e;
}
inline InputEvent key_up(Key k) {
    InputEvent e;
    e.type = InputType::KeyReleased;
    e.key = k;
    return e;
}
inline InputEvent text(char32_t c) {
    InputEvent e;
    e.type = InputType::TextEntered;
    e.text = c;
    return e;
}

// Logs what reaches it as "name:event" lines.
class Probe : public Control {
public:
    // The log is held by reference and must outlive the probe. The take flag is the answer
    // gui_input gives to each event.
    Probe(std::string name, std::vector<std::string>& log, bool take = false)
        : Control(std::move(name)), log_(log), take_(take) {}
    bool gui_input(const InputEvent& e) override {
        std::string what = e.type == InputType::MouseButtonPressed    ? "down"
                           : e.type == InputType::MouseButtonReleased ? "up"
                           : e.type == InputType::MouseMoved          ? "move"
                           : e.type == InputType::MouseWheel          ? "wheel"
                           : e.type == InputType::KeyPressed          ? "key"
                                                                      : "other";
        log_.push_back(name() + ":" + what);
        // Key and text events overwrite this too, so read it right after the mouse event of
        // interest.
        last_local = e.position;
        return take_;
    }
    void mouse_entered() override { log_.push_back(name() + ":enter"); }
    void mouse_exited() override { log_.push_back(name() + ":exit"); }
    Vec2 last_local;

private:
    std::vector<std::string>& log_;
    bool take_;
};

}  // namespace yw::ui::test
