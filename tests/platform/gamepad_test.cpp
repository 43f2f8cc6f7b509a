// Pads read through a pretend joystick on the null platform, as a window reads SFML's: which
// number is which button for each family of pad, the sticks' dead zone, the triggers and the
// hat, plugging in and out, and which of several pads is listened to.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/null_platform.h"

namespace yw {
namespace {

using J = JoystickState;

constexpr unsigned MICROSOFT = 0x045e, SONY = 0x054c, NINTENDO = 0x057e;

J pad(unsigned vendor = MICROSOFT, std::string name = "Xbox Wireless Controller") {
    J s;
    s.connected = true;
    s.name = std::move(name);
    s.vendor = vendor;
    for (int a : {J::X, J::Y, J::Z, J::R, J::U, J::V, J::PovX, J::PovY}) s.has_axis[a] = true;
    // Analogue triggers rest all the way out.
    s.axes[J::Z] = s.axes[J::R] = -100.0;
    return s;
}

// "+South", "-StickLeft", "connected 0", "disconnected 1": what the game would be told.
std::vector<std::string> poll(NullPlatform& p) {
    std::vector<std::string> out;
    InputEvent e;
    while (out.size() < 100 && p.poll_event(e)) {
        switch (e.type) {
            case InputType::GamepadPressed:
                out.push_back("+" + std::string(gamepad_button_name(e.gamepad_button)));
                break;
            case InputType::GamepadReleased:
                out.push_back("-" + std::string(gamepad_button_name(e.gamepad_button)));
                break;
            case InputType::GamepadConnected:
                out.push_back("connected " + std::to_string(e.gamepad));
                break;
            case InputType::GamepadDisconnected:
                out.push_back("disconnected " + std::to_string(e.gamepad));
                break;
            default:
                break;
        }
    }
    return out;
}

using Events = std::vector<std::string>;

TEST(Gamepad, EachFamilysNumbersMeanTheButtonsAtTheirPlace) {
    struct Case {
        unsigned vendor;
        int number;
        GamepadButton role;
        std::string_view label;
    };
    // xpad numbers X before Y; the Sony and Nintendo drivers number by place, top before left.
    const Case cases[] = {
        {MICROSOFT, 0, GamepadButton::South, "A"}, {MICROSOFT, 2, GamepadButton::West, "X"},
        {MICROSOFT, 3, GamepadButton::North, "Y"}, {MICROSOFT, 7, GamepadButton::Start, "Menu"},
        {SONY, 0, GamepadButton::South, "×"},      {SONY, 2, GamepadButton::North, "△"},
        {SONY, 3, GamepadButton::West, "□"},       {SONY, 7, GamepadButton::RightTrigger, "R2"},
        {NINTENDO, 0, GamepadButton::South, "B"},  {NINTENDO, 1, GamepadButton::East, "A"},
        {NINTENDO, 3, GamepadButton::West, "Y"},   {0x28de, 5, GamepadButton::RightShoulder, "RB"},
    };
    for (const Case& c : cases) {
        NullPlatform p;
        J s = pad(c.vendor);
        p.set_joystick(0, s);
        poll(p);
        s.buttons[c.number] = true;
        p.set_joystick(0, s);
        InputEvent e;
        ASSERT_TRUE(p.poll_event(e)) << c.vendor << " #" << c.number;
        EXPECT_EQ(e.type, InputType::GamepadPressed);
        EXPECT_EQ(e.gamepad_button, c.role) << c.vendor << " #" << c.number;
        EXPECT_EQ(gamepad_button_label(e.gamepad_button, e.gamepad_family), c.label);
    }
}

TEST(Gamepad, SticksTriggersAndTheHatBecomeButtons) {
    struct Step {
        int axis;
        double value;
        Events expected;
    };
    // The stick is pushed past 40 % and back inside 25 %; a rest near the edge does not chatter.
    const Step steps[] = {
        {J::X, -20.0, {}},  // drift inside the dead zone
        {J::X, -39.0, {}},
        {J::X, -45.0, {"+StickLeft"}},
        {J::X, -30.0, {}},  // between the two: still pushed
        {J::X, -24.0, {"-StickLeft"}},
        {J::X, 90.0, {"+StickRight"}},
        {J::X, -90.0, {"-StickRight", "+StickLeft"}},
        {J::Y, 80.0, {"+StickDown"}},
        {J::X, 0.0, {"-StickLeft"}},
        {J::Y, 0.0, {"-StickDown"}},
        {J::R, 0.0, {}},  // half way (and where Linux starts it)
        {J::R, 40.0, {"+RightTrigger"}},
        {J::R, 5.0, {}},
        {J::R, -10.0, {"-RightTrigger"}},
        {J::PovY, -100.0, {"+DpadUp"}},
        {J::PovY, 0.0, {"-DpadUp"}},
        {J::PovX, 100.0, {"+DpadRight"}},
    };
    NullPlatform p;
    J s = pad();
    p.set_joystick(0, s);
    EXPECT_EQ(poll(p), Events{"connected 0"});
    for (const Step& step : steps) {
        s.axes[step.axis] = step.value;
        p.set_joystick(0, s);
        Events got = poll(p);
        // A press and a release in one poll come in button order; compare as sets of changes.
        std::sort(got.begin(), got.end());
        Events want = step.expected;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "axis " << step.axis << " at " << step.value;
    }
}

TEST(Gamepad, PlugsInAndOutAndTheFirstPadThatMovesTakesOver) {
    NullPlatform p;
    J first = pad();
    // Plugged in with a button down: that is how it rests, not a press.
    first.buttons[0] = true;
    p.set_joystick(0, first);
    J second = pad(SONY, "Sony Interactive Entertainment Wireless Controller");
    p.set_joystick(1, second);
    // The second pad's motion sensors announce themselves as a joystick too; tilting the pad
    // must never make them the pad in use.
    J sensors = pad(SONY, "Sony Interactive Entertainment Wireless Controller Motion Sensors");
    p.set_joystick(2, sensors);
    EXPECT_EQ(poll(p), (Events{"connected 0", "connected 1"}));
    EXPECT_EQ(p.gamepads().active(), -1);

    first.buttons[0] = false;
    first.buttons[1] = true;
    p.set_joystick(0, first);
    EXPECT_EQ(poll(p), Events{"+East"});
    EXPECT_EQ(p.gamepads().active(), 0);

    // A drifting stick on the other pad is not a move; a button is, and the first pad lets go.
    second.axes[J::X] = 20.0;
    p.set_joystick(1, second);
    sensors.axes[J::X] = 100.0;
    p.set_joystick(2, sensors);
    EXPECT_EQ(poll(p), Events{});
    second.buttons[0] = true;
    p.set_joystick(1, second);
    EXPECT_EQ(poll(p), (Events{"-East", "+South"}));
    EXPECT_EQ(p.gamepads().active(), 1);
    // Either pad takes over again by moving.
    first.buttons[2] = true;
    p.set_joystick(0, first);
    EXPECT_EQ(poll(p), (Events{"-South", "+West"}));
    second.buttons[0] = false;
    second.buttons[4] = true;
    p.set_joystick(1, second);
    EXPECT_EQ(poll(p), (Events{"-West", "+LeftShoulder"}));

    // Away from the window nothing is held; back at it, what is held stays quiet.
    InputEvent lost;
    lost.type = InputType::FocusLost;
    p.push_window_event(lost);
    EXPECT_EQ(poll(p), Events{"-LeftShoulder"});
    InputEvent gained;
    gained.type = InputType::FocusGained;
    p.push_window_event(gained);
    EXPECT_EQ(poll(p), Events{});

    // Unplugging the pad in use lets go of it and says so; unplugging another says nothing.
    // (The shoulder held across the trip away was never heard again.)
    second.buttons[5] = true;
    p.set_joystick(1, second);
    EXPECT_EQ(poll(p), Events{"+RightShoulder"});
    p.set_joystick(1, J{});
    EXPECT_EQ(poll(p), (Events{"-RightShoulder", "disconnected 1"}));
    EXPECT_EQ(p.gamepads().active(), -1);
    p.set_joystick(0, J{});
    EXPECT_EQ(poll(p), Events{});
}

}  // namespace
}  // namespace yw
