// The player's keys and pad in the shell: the bindings' rules, a remapped key at play, the pad's
// roles, focus on the cards and panels, and button texts that name keys.

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "shell/key_bindings.h"
#include "shell/level_screens.h"
#include "ui/button.h"

namespace yw::test {
namespace {

TEST(KeyBindings, AssignRefusesKeysThatAreTakenOrTheInterfaces) {
    struct Case {
        Action action;
        Key key;
        std::string refusal;  // "" when taken
    };
    const Case cases[] = {
        {Action::fire, Key::K, ""},
        {Action::fire, Key::W, "「W」已用于「跳跃」"},
        {Action::hint, Key::Q, "「Q」已用于「上一个目标」"},
        {Action::mute, Key::Enter, "「回车」固定用于「吐舌」"},
        {Action::jump, Key::Tab, "「Tab」留给界面使用，不能设定"},
        {Action::jump, Key::F, "「F」留给界面使用，不能设定"},
        // An action's own fixed key, and its own keys, are fine.
        {Action::fire, Key::Enter, ""},
        {Action::pause, Key::Escape, ""},
        {Action::jump, Key::W, ""},
    };
    for (const Case& c : cases) {
        KeyBindings b = KeyBindings::defaults();
        EXPECT_EQ(b.assign(c.action, c.key), c.refusal)
            << action_id(c.action) << " " << key_name(c.key);
        if (c.refusal.empty()) {
            EXPECT_EQ(b.keys(c.action), std::vector<Key>{c.key});
        } else {
            EXPECT_EQ(b, KeyBindings::defaults()) << "a refusal changes nothing";
        }
    }
    // A freed key can go elsewhere; the defaults name it as before.
    KeyBindings b = KeyBindings::defaults();
    EXPECT_EQ(b.label(Action::jump), "空格 / W");
    ASSERT_EQ(b.assign(Action::jump, Key::K), "");
    EXPECT_EQ(b.assign(Action::fire, Key::W), "");
    EXPECT_EQ(b.action_of(Key::W), Action::fire);
    EXPECT_EQ(b.action_of(Key::Up), Action::jump) << "the fixed key stays";
    EXPECT_EQ(b.action_of(Key::Space), std::nullopt);
}

TEST(KeyBindings, FileLinesFallBackWhereTheyCannotBeUsed) {
    using Lines = std::map<std::string, std::string, std::less<>>;
    struct Case {
        std::string what;
        Lines lines;
        Action action;
        std::vector<Key> keys;
    };
    const Case cases[] = {
        {"read", {{"jump", "K, Num1"}}, Action::jump, {Key::K, Key::Num1}},
        {"spaces", {{"fire", "  L ,  Semicolon "}}, Action::fire, {Key::L, Key::Semicolon}},
        {"not a key", {{"jump", "Banana"}}, Action::jump, {Key::Space, Key::W}},
        {"empty", {{"jump", ""}}, Action::jump, {Key::Space, Key::W}},
        {"a list with a bad name", {{"jump", "K, ?"}}, Action::jump, {Key::Space, Key::W}},
        {"the interface's", {{"hint", "Tab"}}, Action::hint, {Key::H}},
        {"taken before", {{"move_left", "J"}, {"fire", "J"}}, Action::fire, {Key::J}},
        {"taken before, default too", {{"move_left", "J"}}, Action::move_left, {Key::A}},
        {"unknown lines ignored", {{"dance", "X"}}, Action::mute, {Key::M}},
    };
    for (const Case& c : cases) {
        const KeyBindings b = KeyBindings::from_values(c.lines);
        EXPECT_EQ(b.keys(c.action), c.keys) << c.what;
    }
    // "taken before": move_left keeps J and fire falls back to its default J, which clashes:
    // the section falls back as a whole.
    EXPECT_EQ(KeyBindings::from_values({{"move_left", "J"}, {"fire", "J"}}),
              KeyBindings::defaults());
    // What is written reads back the same.
    KeyBindings b = KeyBindings::defaults();
    b.assign(Action::jump, Key::K);
    b.assign(Action::restart, Key::Num5);
    const auto written = b.values();
    EXPECT_EQ(written.at("jump"), "K");
    EXPECT_EQ(written.at("previous_target"), "Q");
    EXPECT_EQ(KeyBindings::from_values(Lines(written.begin(), written.end())), b);
}

using ControlsTest = GameTest;

InputEvent pad_event(InputType type, GamepadButton b, GamepadFamily family = GamepadFamily::Xbox) {
    InputEvent e;
    e.type = type;
    e.gamepad_button = b;
    e.gamepad = 0;
    e.gamepad_family = family;
    return e;
}

TEST_F(ControlsTest, ARemappedJumpKeyJumpsAndTheOldOneNoLonger) {
    Game& g = start();
    frame();
    for (Key k : {Key::Space, Key::W, Key::Up}) {
        press(k);
        EXPECT_TRUE(g.controls.jump_queued) << key_name(k);
        release(k);
        g.controls.jump_queued = false;
    }
    KeyBindings b = g.controls.bindings();
    ASSERT_EQ(b.assign(Action::jump, Key::K), "");
    g.controls.set_bindings(b);
    press(Key::Space);
    EXPECT_FALSE(g.controls.jump_queued);
    press(Key::K);
    EXPECT_TRUE(g.controls.jump_queued);
    // Held, it is the jump the world sees held too.
    EXPECT_TRUE(g.controls.held(Action::jump));
    release(Key::K);
    EXPECT_FALSE(g.controls.held(Action::jump));
}

TEST_F(ControlsTest, ThePadPlays) {
    Game& g = start();
    frame();
    const double x0 = g.world->player.pos.x;
    g.input(pad_event(InputType::GamepadPressed, GamepadButton::StickRight));
    frames(10);
    EXPECT_GT(g.world->player.pos.x, x0);
    g.input(pad_event(InputType::GamepadReleased, GamepadButton::StickRight));
    EXPECT_EQ(g.controls.direction(), 0);
    g.input(pad_event(InputType::GamepadPressed, GamepadButton::South));
    EXPECT_TRUE(g.controls.jump_queued);
    g.input(pad_event(InputType::GamepadPressed, GamepadButton::RightShoulder));
    EXPECT_TRUE(g.tongue.aiming_with_cursor());
    EXPECT_EQ(g.tongue.hover_id(), "fin");
    g.input(pad_event(InputType::GamepadPressed, GamepadButton::RightTrigger));
    ASSERT_TRUE(g.tongue.flight());
    EXPECT_EQ(g.tongue.flight()->id, "fin");
    g.input(pad_event(InputType::GamepadPressed, GamepadButton::Start));
    EXPECT_EQ(g.screen(), ScreenId::pause);
    g.input(pad_event(InputType::GamepadPressed, GamepadButton::East));
    EXPECT_EQ(g.screen(), ScreenId::play) << "B steps back where Escape would";
    g.input(pad_event(InputType::GamepadPressed, GamepadButton::East));
    EXPECT_EQ(g.screen(), ScreenId::pause);
    // The pad going away mid-level pauses; on the panel nothing more happens.
    g.input(pad_event(InputType::GamepadPressed, GamepadButton::Start));
    ASSERT_EQ(g.screen(), ScreenId::play);
    InputEvent gone;
    gone.type = InputType::GamepadDisconnected;
    g.input(gone);
    EXPECT_EQ(g.screen(), ScreenId::pause);
}

TEST_F(ControlsTest, CardsAndThePanelOpenOnTheirPrimaryButtonAndTheArrowsMoveOn) {
    Game& g = start({"--level", "1"});  // the door beside the frog: won at the first step
    frame();
    ASSERT_EQ(g.screen(), ScreenId::won);
    const auto focused = [&g]() -> std::string {
        const ui::Control* f = g.widgets.root().focus_owner();
        return f ? f->name() : "";
    };
    EXPECT_EQ(focused(), "ResultPrimary");
    // A jump still being pressed as the card opens does not confirm it.
    press(Key::Space);
    release(Key::Space);
    EXPECT_FALSE(g.flow.transition_active());
    frames(20);
    const std::vector<std::pair<Key, std::string>> walk = {{Key::Down, "ResultChoice1"},
                                                           {Key::Right, "ResultChoice2"},
                                                           {Key::Left, "ResultChoice1"},
                                                           {Key::Up, "ResultPrimary"}};
    for (const auto& [key, expected] : walk) {
        press(key);
        release(key);
        EXPECT_EQ(focused(), expected) << key_name(key);
    }
    press(Key::Down);
    press(Key::Enter);
    release(Key::Enter);
    EXPECT_EQ(g.screen(), ScreenId::play) << "再玩一次";

    // The pause panel: 继续游戏 first, the pad's d-pad and A as the arrows and Enter.
    press(Key::Escape);
    ASSERT_EQ(g.screen(), ScreenId::pause);
    EXPECT_EQ(focused(), "PauseChoice0");
    frames(20);
    g.input(pad_event(InputType::GamepadPressed, GamepadButton::DpadDown));
    g.input(pad_event(InputType::GamepadReleased, GamepadButton::DpadDown));
    EXPECT_EQ(focused(), "PauseChoice1");
    g.world->time = 5.0;
    g.input(pad_event(InputType::GamepadPressed, GamepadButton::South));
    g.input(pad_event(InputType::GamepadReleased, GamepadButton::South));
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world->time, 0.0) << "重新开始";
}

TEST_F(ControlsTest, ButtonTextsNameTheKeysTheDeviceAndTheRemappingSay) {
    Game& g = start();
    frame();
    ui::Button& retry = g.widgets.button("重新试跑 R", {0, 0, 100, 40}, [] {});
    ui::Button& back = g.widgets.button("返回 Esc", {0, 50, 100, 40}, [] {});
    ui::Button& workshop = g.widgets.button("返回编辑 F2", {0, 100, 100, 40}, [] {});
    ui::Button& replay = g.widgets.button("Esc 返回", {0, 150, 100, 40}, [] {});
    EXPECT_EQ(retry.text(), "重新试跑 R");
    KeyBindings b = g.controls.bindings();
    ASSERT_EQ(b.assign(Action::restart, Key::T), "");
    g.controls.set_bindings(b);
    frame();
    EXPECT_EQ(retry.text(), "重新试跑 T");
    EXPECT_EQ(back.text(), "返回 Esc");
    // The pad in use: its B, and no key where it has no button.
    g.input(
        pad_event(InputType::GamepadPressed, GamepadButton::DpadUp, GamepadFamily::PlayStation));
    frame();
    EXPECT_EQ(retry.text(), "重新试跑");
    EXPECT_EQ(back.text(), "返回 ○");
    EXPECT_EQ(workshop.text(), "返回编辑");
    EXPECT_EQ(replay.text(), "○ 返回");
    // Back at the keyboard.
    press(Key::A);
    frame();
    EXPECT_EQ(retry.text(), "重新试跑 T");
    EXPECT_EQ(workshop.text(), "返回编辑 F2");
}

}  // namespace
}  // namespace yw::test
