/*
 * Keeps sets of held keys and buttons up to date from input events and answers action queries from
 * them. track() must see both presses and releases, because held() and direction() read only those
 * sets, while action_of() judges a single event by itself. A version counter rises when the key
 * hints may need rewriting. gamepad_as_key() stands apart and uses none of this state.
 */
#include "shell/controls.h"

#include <algorithm>

#include "shell/services.h"

namespace yw {

void Controls::track(const InputEvent& event) {
    switch (event.type) {
        case InputType::KeyPressed:
            held_.insert(event.key);
            break;
        case InputType::KeyReleased:
            held_.erase(event.key);
            break;
        case InputType::GamepadPressed:
            gamepad_held_.insert(event.gamepad_button);
            break;
        case InputType::GamepadReleased:
            gamepad_held_.erase(event.gamepad_button);
            break;
        case InputType::FocusLost:
            // Releases made while another window has the focus may never arrive, and a key left in
            // the set would keep the frog walking.
            held_.clear();
            gamepad_held_.clear();
            break;
        default:
            break;
    }
    // Which device the player holds: a press of the pad, or a key, a click or the pointer
    // moving (touches and the mouse events made from them say nothing about it).
    const bool gamepad = event.type == InputType::GamepadPressed;
    // A key press counts here even when it is flagged emulated, so an event made by
    // gamepad_as_key() would switch the hints back to the keyboard.
    const bool desk = event.type == InputType::KeyPressed ||
                      (event.is_mouse() && !event.emulated && event.type != InputType::MouseWheel);
    // The version rises only on a real change: a second press on the same kind of pad leaves it
    // alone, a press on another family raises it again.
    if (gamepad && (!gamepad_in_use_ || gamepad_family_ != event.gamepad_family)) {
        gamepad_in_use_ = true;
        gamepad_family_ = event.gamepad_family;
        ++hints_version_;
    } else if (desk && gamepad_in_use_) {
        gamepad_in_use_ = false;
        ++hints_version_;
    }
}

void Controls::set_bindings(const KeyBindings& bindings) {
    // Setting equal bindings leaves the version alone, so the hints do not look changed.
    if (bindings == bindings_) return;
    bindings_ = bindings;
    ++hints_version_;
}

bool Controls::held(Action action) const {
    if (const std::optional<Key> k = fixed_key(action); k && held(*k)) return true;
    for (Key k : bindings_.keys(action))
        if (held(k)) return true;
    for (GamepadButton b : gamepad_buttons(action))
        if (held(b)) return true;
    return false;
}

int Controls::direction() const {
    // With a touch pad set, held keys and buttons are not consulted at all.
    if (pad) return pad->direction();
    // Holding both sides gives 1 - 1 = 0, so the frog stands still.
    return (held(Action::move_right) ? 1 : 0) - (held(Action::move_left) ? 1 : 0);
}

std::optional<Action> Controls::action_of(const InputEvent& e) const {
    if (e.fresh_press()) return bindings_.action_of(e.key);
    if (e.type != InputType::GamepadPressed) return std::nullopt;
    // If two actions shared a button, the one earlier in ALL_ACTIONS would win.
    for (Action a : ALL_ACTIONS) {
        const std::span<const GamepadButton> buttons = gamepad_buttons(a);
        if (std::find(buttons.begin(), buttons.end(), e.gamepad_button) != buttons.end()) return a;
    }
    return std::nullopt;
}

std::optional<InputEvent> gamepad_as_key(const InputEvent& e) {
    if (e.type != InputType::GamepadPressed && e.type != InputType::GamepadReleased)
        return std::nullopt;
    Key k = Key::Unknown;
    switch (e.gamepad_button) {
        case GamepadButton::DpadUp:
        case GamepadButton::StickUp:
            k = Key::Up;
            break;
        case GamepadButton::DpadDown:
        case GamepadButton::StickDown:
            k = Key::Down;
            break;
        case GamepadButton::DpadLeft:
        case GamepadButton::StickLeft:
            k = Key::Left;
            break;
        case GamepadButton::DpadRight:
        case GamepadButton::StickRight:
            k = Key::Right;
            break;
        case GamepadButton::South:
            k = Key::Enter;
            break;
        case GamepadButton::East:
        case GamepadButton::Start:
            k = Key::Escape;
            break;
        default:
            return std::nullopt;
    }
    InputEvent out;
    // Releases are translated as well, so each translated press can be matched by its key release.
    out.type = e.type == InputType::GamepadPressed ? InputType::KeyPressed : InputType::KeyReleased;
    out.key = k;
    // Made from another event: a key the player did not type.
    out.emulated = true;
    return out;
}

}  // namespace yw
