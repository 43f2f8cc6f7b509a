/*
 * Turns actions and the key names written in button texts into what the player presses on the
 * device in use. Each call asks the Controls object again, so a remapping or a switch to the pad
 * shows the next time a text is built. Button texts pass through suffix, the coaching lines mostly
 * through action.
 */
#include "shell/key_hints.h"

#include "ui/night_widgets.h"

namespace yw {

namespace {
// The trailing space is part of the match and is cut off with it, so button_text puts its own
// space back.
constexpr std::string_view BACK_FIRST = "Esc ";
}  // namespace

std::string KeyHints::action(Action a) const {
    if (!controls_.gamepad_in_use()) return controls_.bindings().first_label(a);
    const std::span<const GamepadButton> buttons = gamepad_buttons(a);
    for (GamepadButton b : buttons) {
        const std::string_view label = gamepad_button_label(b, controls_.gamepad_family());
        if (!label.empty()) return std::string(label);
    }
    return "";
}

// The hints are fixed markers, not current bindings: with restart on K, "R" still comes in and "K"
// goes out. The phone test comes first, so it drops Esc as well.
std::string KeyHints::suffix(std::string_view hint) const {
    if (mobile_) return "";
    if (hint == "R") return action(Action::restart);
    if (hint == "H") return action(Action::hint);
    // Esc steps back on every screen; on a pad that is B.
    if (hint == "Esc") {
        return controls_.gamepad_in_use() ? std::string(gamepad_button_label(
                                                GamepadButton::East, controls_.gamepad_family()))
                                          : "Esc";
    }
    // The workshop's keys have no pad button.
    return controls_.gamepad_in_use() ? "" : std::string(hint);
}

std::string KeyHints::button_text(std::string_view text) const {
    const auto name = [this](std::string_view hint) { return suffix(hint); };
    // The replay's "Esc 返回" names its key in front.
    if (text.starts_with(BACK_FIRST)) {
        const std::string key = name("Esc");
        // The rest is rewritten too, in case it ends in a hint of its own. When the key in front
        // is dropped, its space goes with it: "Esc 返回" becomes "返回".
        const std::string rest =
            ui::night::replace_key_hints(std::string(text.substr(BACK_FIRST.size())), name);
        return key.empty() ? rest : key + " " + rest;
    }
    return ui::night::replace_key_hints(std::string(text), name);
}

bool KeyHints::names_a_key(std::string_view text) {
    return text.starts_with(BACK_FIRST) || ui::night::strip_key_hints(std::string(text)) != text;
}

std::string KeyHints::coach_move() const {
    if (controls_.gamepad_in_use()) return "左摇杆 / 十字键";
    return controls_.bindings().first_label(Action::move_right) + " / →";
}

std::string KeyHints::coach_jump() const {
    if (controls_.gamepad_in_use()) return "→ + " + action(Action::jump);
    return controls_.bindings().first_label(Action::move_right) + " + " + action(Action::jump);
}

// The mouse is named just when neither pad nor target cursor is in use; with the cursor on default
// keys this reads "E 选目标 · J 吐舌".
std::string KeyHints::coach_click(bool cursor_aims) const {
    if (!controls_.gamepad_in_use() && !cursor_aims) return "鼠标左键";
    return action(Action::next_target) + " 选目标 · " + action(Action::fire) + " 吐舌";
}

}  // namespace yw
