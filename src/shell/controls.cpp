#include "shell/controls.h"

#include <algorithm>

namespace yw {

void Controls::track(const InputEvent& event) {
    switch (event.type) {
        case InputType::KeyPressed: held_.insert(event.key); break;
        case InputType::KeyReleased: held_.erase(event.key); break;
        case InputType::PadPressed: pad_held_.insert(event.pad_button); break;
        case InputType::PadReleased: pad_held_.erase(event.pad_button); break;
        case InputType::FocusLost:
            held_.clear();
            pad_held_.clear();
            break;
        default: break;
    }
    // Which device the player holds: a press of the pad, or a key, a click or the pointer
    // moving (touches and the mouse events made from them say nothing about it).
    const bool pad = event.type == InputType::PadPressed;
    const bool desk = event.type == InputType::KeyPressed ||
                      (event.is_mouse() && !event.emulated && event.type != InputType::MouseWheel);
    if (pad && (!pad_in_use_ || pad_family_ != event.pad_family)) {
        pad_in_use_ = true;
        pad_family_ = event.pad_family;
        ++hints_version_;
    } else if (desk && pad_in_use_) {
        pad_in_use_ = false;
        ++hints_version_;
    }
}

void Controls::set_bindings(const KeyBindings& bindings) {
    if (bindings == bindings_) return;
    bindings_ = bindings;
    ++hints_version_;
}

bool Controls::held(Action action) const {
    if (const std::optional<Key> k = fixed_key(action); k && held(*k)) return true;
    for (Key k : bindings_.keys(action))
        if (held(k)) return true;
    for (PadButton b : pad_buttons(action))
        if (held(b)) return true;
    return false;
}

int Controls::direction() const {
    return (held(Action::move_right) ? 1 : 0) - (held(Action::move_left) ? 1 : 0);
}

std::optional<Action> Controls::action_of(const InputEvent& e) const {
    if (e.type == InputType::KeyPressed && !e.repeat) return bindings_.action_of(e.key);
    if (e.type != InputType::PadPressed) return std::nullopt;
    for (Action a : ALL_ACTIONS) {
        const std::span<const PadButton> buttons = pad_buttons(a);
        if (std::find(buttons.begin(), buttons.end(), e.pad_button) != buttons.end()) return a;
    }
    return std::nullopt;
}

std::optional<InputEvent> pad_as_key(const InputEvent& e) {
    if (e.type != InputType::PadPressed && e.type != InputType::PadReleased) return std::nullopt;
    Key k = Key::Unknown;
    switch (e.pad_button) {
        case PadButton::DpadUp:
        case PadButton::StickUp: k = Key::Up; break;
        case PadButton::DpadDown:
        case PadButton::StickDown: k = Key::Down; break;
        case PadButton::DpadLeft:
        case PadButton::StickLeft: k = Key::Left; break;
        case PadButton::DpadRight:
        case PadButton::StickRight: k = Key::Right; break;
        case PadButton::South: k = Key::Enter; break;
        case PadButton::East:
        case PadButton::Start: k = Key::Escape; break;
        default: return std::nullopt;
    }
    InputEvent out;
    out.type = e.type == InputType::PadPressed ? InputType::KeyPressed : InputType::KeyReleased;
    out.key = k;
    // Made from another event: a key the player did not type.
    out.emulated = true;
    return out;
}

}  // namespace yw
