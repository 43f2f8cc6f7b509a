#include "shell/key_hints.h"

#include "ui/night_widgets.h"

namespace yw {

std::string KeyHints::action(Action a) const {
    if (!controls_.pad_in_use()) return controls_.bindings().first_label(a);
    const std::span<const PadButton> buttons = pad_buttons(a);
    for (PadButton b : buttons) {
        const std::string_view label = pad_button_label(b, controls_.pad_family());
        if (!label.empty()) return std::string(label);
    }
    return "";
}

std::string KeyHints::suffix(std::string_view hint) const {
    if (mobile_) return "";
    if (hint == "R") return action(Action::restart);
    if (hint == "H") return action(Action::hint);
    // Esc steps back on every screen; on a pad that is B.
    if (hint == "Esc") {
        return controls_.pad_in_use()
                   ? std::string(pad_button_label(PadButton::East, controls_.pad_family()))
                   : "Esc";
    }
    // The workshop's keys have no pad button.
    return controls_.pad_in_use() ? "" : std::string(hint);
}

std::string KeyHints::button_text(std::string_view text) const {
    return ui::night::replace_key_hints(std::string(text),
                                        [this](std::string_view hint) { return suffix(hint); });
}

std::string KeyHints::coach_move() const {
    if (controls_.pad_in_use()) return "左摇杆 / 十字键";
    return controls_.bindings().first_label(Action::move_right) + " / →";
}

std::string KeyHints::coach_jump() const {
    if (controls_.pad_in_use()) return "→ + " + action(Action::jump);
    return controls_.bindings().first_label(Action::move_right) + " + " + action(Action::jump);
}

std::string KeyHints::coach_click(bool cursor_aims) const {
    if (!controls_.pad_in_use() && !cursor_aims) return "鼠标左键";
    return action(Action::next_target) + " 选目标 · " + action(Action::fire) + " 吐舌";
}

}  // namespace yw
