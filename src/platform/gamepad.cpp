#include "platform/gamepad.h"

#include <algorithm>

#include "platform/input_event.h"

namespace yw {

namespace {

using J = JoystickState;

constexpr unsigned SONY = 0x054c;
constexpr unsigned NINTENDO = 0x057e;

// The pads' numbering under Linux's joystick drivers. Buttons in GamepadButton order: South, East,
// West, North, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, Back, Start.
//   xpad (Xbox 360 / One / Series, and the many pads and handhelds that speak its protocol):
//     A 0, B 1, X 2, Y 3, LB 4, RB 5, View 6, Menu 7; triggers on the Z and R axes; the d-pad
//     on the hat, or as buttons 11–14 (left, right, up, down) with dpad_to_buttons.
//   hid-sony / hid-playstation (DualShock 4, DualSense): ✕ 0, ○ 1, △ 2, □ 3, L1 4, R1 5,
//     L2 6, R2 7 (also on the Z and R axes), Share/Create 8, Options 9.
//   hid-nintendo (Switch Pro): B 0, A 1, X 2, Y 3, L 4, R 5, ZL 6, ZR 7, − 8, + 9.
constexpr GamepadLayout XBOX{"xbox", GamepadFamily::Xbox, {0, 1, 2, 3, 4, 5, -1, -1, 6, 7}, J::Z,
                             J::R,   {13, 14, 11, 12}};
constexpr GamepadLayout PLAYSTATION{
    "playstation", GamepadFamily::PlayStation, {0, 1, 3, 2, 4, 5, 6, 7, 8, 9}};
constexpr GamepadLayout NINTENDO_PRO{
    "nintendo", GamepadFamily::Nintendo, {0, 1, 3, 2, 4, 5, 6, 7, 8, 9}};

constexpr std::array<std::string_view, static_cast<int>(GamepadButton::Count)> NAMES = {
    "South",       "East",         "West",    "North",     "LeftShoulder", "RightShoulder",
    "LeftTrigger", "RightTrigger", "Back",    "Start",     "DpadUp",       "DpadDown",
    "DpadLeft",    "DpadRight",    "StickUp", "StickDown", "StickLeft",    "StickRight"};

// Printed labels, South … Start, per family.
constexpr std::array<std::array<std::string_view, 10>, 3> LABELS = {{
    {"A", "B", "X", "Y", "LB", "RB", "LT", "RT", "View", "Menu"},
    {"×", "○", "□", "△", "L1", "R1", "L2", "R2", "Create", "Options"},
    {"B", "A", "Y", "X", "L", "R", "ZL", "ZR", "−", "+"},
}};

int at(GamepadButton b) {
    return static_cast<int>(b);
}

bool button_down(const JoystickState& s, int number) {
    return number >= 0 && number < J::BUTTONS && s.buttons[static_cast<std::size_t>(number)];
}

double axis(const JoystickState& s, int a) {
    if (a < 0 || a >= J::AXES || !s.has_axis[static_cast<std::size_t>(a)]) return 0.0;
    return std::clamp(s.axes[static_cast<std::size_t>(a)] / 100.0, -1.0, 1.0);
}

// A direction that is pushed past `press` and let go inside `release`; in between it stays as
// it was.
bool past(double amount, double press, double release, bool before) {
    return before ? amount > release : amount > press;
}

}  // namespace

std::string_view gamepad_button_name(GamepadButton button) {
    const int i = at(button);
    return i >= 0 && i < at(GamepadButton::Count) ? NAMES[static_cast<std::size_t>(i)] : "Unknown";
}

std::string_view gamepad_button_label(GamepadButton button, GamepadFamily family) {
    const int i = at(button);
    if (i < 0 || i >= 10) return "";
    return LABELS[static_cast<std::size_t>(family)][static_cast<std::size_t>(i)];
}

const GamepadLayout& gamepad_layout(unsigned vendor, unsigned /*product*/,
                                    std::string_view /*name*/) {
    if (vendor == SONY) return PLAYSTATION;
    if (vendor == NINTENDO) return NINTENDO_PRO;
    return XBOX;
}

bool is_gamepad_companion(std::string_view name) {
    for (std::string_view part : {"Motion Sensors", "Touchpad", "IMU", "Accelerometer"})
        if (name.find(part) != std::string_view::npos) return true;
    return false;
}

Gamepads::Held Gamepads::read(const JoystickState& s, const GamepadLayout& layout,
                              const Held& before) const {
    Held h{};
    for (int i = 0; i < 10; ++i)
        h[static_cast<std::size_t>(i)] =
            button_down(s, layout.buttons[static_cast<std::size_t>(i)]);
    const auto trigger = [&](int a, GamepadButton b) {
        if (a < 0 || !s.has_axis[static_cast<std::size_t>(a)]) return;
        // −100 at rest, 100 pulled all the way.
        const double pulled = (axis(s, a) + 1.0) / 2.0;
        bool& slot = h[static_cast<std::size_t>(at(b))];
        slot = slot || past(pulled, TRIGGER_PRESS, TRIGGER_RELEASE,
                            before[static_cast<std::size_t>(at(b))]);
    };
    trigger(layout.left_trigger_axis, GamepadButton::LeftTrigger);
    trigger(layout.right_trigger_axis, GamepadButton::RightTrigger);

    // The hat: −100 left and up, 100 right and down (Linux); some drivers send buttons.
    const double hx = axis(s, J::PovX), hy = axis(s, J::PovY);
    const GamepadButton dpad[4] = {GamepadButton::DpadUp, GamepadButton::DpadDown,
                                   GamepadButton::DpadLeft, GamepadButton::DpadRight};
    const bool hat[4] = {hy<-0.5, hy> 0.5, hx<-0.5, hx> 0.5};
    for (int i = 0; i < 4; ++i)
        h[static_cast<std::size_t>(at(dpad[i]))] =
            hat[i] || button_down(s, layout.dpad_buttons[static_cast<std::size_t>(i)]);

    const double sx = axis(s, J::X), sy = axis(s, J::Y);
    const auto stick = [&](GamepadButton b, double amount) {
        h[static_cast<std::size_t>(at(b))] =
            past(amount, STICK_PUSH, STICK_DEAD_ZONE, before[static_cast<std::size_t>(at(b))]);
    };
    stick(GamepadButton::StickLeft, -sx);
    stick(GamepadButton::StickRight, sx);
    stick(GamepadButton::StickUp, -sy);
    stick(GamepadButton::StickDown, sy);
    return h;
}

void Gamepads::report(int index, const Held& want, std::vector<InputEvent>& out) {
    Pad& p = pads_[static_cast<std::size_t>(index)];
    for (int b = 0; b < at(GamepadButton::Count); ++b) {
        const std::size_t k = static_cast<std::size_t>(b);
        if (want[k] == p.reported[k]) continue;
        p.reported[k] = want[k];
        InputEvent e;
        e.type = want[k] ? InputType::GamepadPressed : InputType::GamepadReleased;
        e.gamepad = index;
        e.gamepad_button = static_cast<GamepadButton>(b);
        e.gamepad_family = p.layout ? p.layout->family : GamepadFamily::Xbox;
        out.push_back(e);
    }
}

void Gamepads::update(std::span<const JoystickState> pads, bool focused,
                      std::vector<InputEvent>& out) {
    const bool refocused = focused && !focused_;
    focused_ = focused;
    if (pads_.size() < pads.size()) pads_.resize(pads.size());
    for (std::size_t i = 0; i < pads_.size(); ++i) {
        const int index = static_cast<int>(i);
        Pad& p = pads_[i];
        const bool now =
            i < pads.size() && pads[i].connected && !is_gamepad_companion(pads[i].name);
        if (!now) {
            if (!p.connected) continue;
            if (index == active_) {
                report(index, Held{}, out);
                active_ = -1;
                InputEvent e;
                e.type = InputType::GamepadDisconnected;
                e.gamepad = index;
                out.push_back(e);
            }
            p = Pad{};
            continue;
        }
        const JoystickState& s = pads[i];
        const bool plugged = !p.connected;
        if (plugged) {
            p.connected = true;
            p.layout = &gamepad_layout(s.vendor, s.product, s.name);
            InputEvent e;
            e.type = InputType::GamepadConnected;
            e.gamepad = index;
            e.gamepad_family = p.layout->family;
            out.push_back(e);
        }
        const Held before = p.held;
        p.held = focused ? read(s, *p.layout, before) : Held{};
        // What a pad holds as it is plugged in, or as the window gets the focus back, is how
        // it rests: it counts once it has been let go and pressed again.
        if (plugged || refocused) p.ignored = p.held;
        Held fresh{};
        bool moved = false;
        for (std::size_t k = 0; k < p.held.size(); ++k) {
            if (!p.held[k]) p.ignored[k] = false;
            fresh[k] = p.held[k] && !p.ignored[k];
            moved = moved || (fresh[k] && !before[k]);
        }
        if (index != active_) {
            if (!moved) continue;
            // This pad takes over: the one before lets go of everything first, and what this
            // one already held before its first move stays unheard.
            if (active_ >= 0) report(active_, Held{}, out);
            active_ = index;
            for (std::size_t k = 0; k < fresh.size(); ++k) {
                if (fresh[k] && before[k]) {
                    p.ignored[k] = true;
                    fresh[k] = false;
                }
            }
        }
        report(index, fresh, out);
    }
}

}  // namespace yw
