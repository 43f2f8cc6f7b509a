// The game with a pad alone: a pretend Xbox pad on the null platform, read as a window reads a
// real one, and no key or pointer event at all. From the menu into the hop lesson, aimed and
// played to a win; then the result card, the level map and the settings page.

#include <gtest/gtest.h>

#include "core/rect_rules.h"
#include "screens/night_settings.h"
#include "screens_fixture.h"
#include "ui/slider.h"

namespace yw::test {
namespace {

// The xpad driver's numbers: A 0, B 1, X 2, Y 3, LB 4, RB 5, Menu 7; the d-pad on the hat.
enum XboxButton { A = 0, B = 1, X = 2, RB = 5, MENU = 7 };

class PadTest : public ScreensTest {
public:
    void SetUp() override {
        ScreensTest::SetUp();
        state.connected = true;
        state.name = "Xbox Wireless Controller";
        state.vendor = 0x045e;
        for (int a = 0; a < JoystickState::AXES; ++a) state.has_axis[a] = true;
        state.axes[JoystickState::Z] = state.axes[JoystickState::R] = -100.0;
        platform.set_joystick(0, state);
    }
    void apply() { platform.set_joystick(0, state); }
    // A button pressed for one frame and let go over the next.
    void tap(int button) {
        state.buttons[button] = true;
        apply();
        frame();
        state.buttons[button] = false;
        apply();
        frame();
    }
    // The d-pad pushed and let go: x and y each −1, 0 or 1.
    void dpad(int x, int y) {
        state.axes[JoystickState::PovX] = 100.0 * x;
        state.axes[JoystickState::PovY] = 100.0 * y;
        apply();
        frame();
        state.axes[JoystickState::PovX] = state.axes[JoystickState::PovY] = 0.0;
        apply();
        frame();
    }
    void stick_x(double v) {
        state.axes[JoystickState::X] = v;
        apply();
    }
    std::string focused() const {
        const ui::Control* f = game->widgets.root().focus_owner();
        return f ? f->name() : "";
    }
    void settle(int n = 30) { frames(n); }

    JoystickState state;
};

TEST_F(PadTest, FromTheMenuThroughTheHopLessonToAWinAndAroundTheMenus) {
    all_lessons_seen();
    write_progress(cleared_first(1));  // the walk is done: the menu goes on with the hop
    Game& g = start();
    frame();
    ASSERT_EQ(g.screen(), ScreenId::menu);

    // The first push lands on the main choice; A takes it.
    dpad(0, 1);
    EXPECT_EQ(focused(), "Menu_continue");
    tap(A);
    ASSERT_EQ(g.screen(), ScreenId::play);
    ASSERT_EQ(g.world->level.id, "learn_hop");
    World& w = *g.world;

    // Take the moonfin's hop: the shoulder aims at the nearest, X fires.
    tap(RB);
    EXPECT_EQ(g.tongue.hover_id(), "hopper");
    tap(X);
    for (int i = 0; i < 60 && g.tongue.flight(); ++i) frame();
    ASSERT_EQ(w.held, Verb::hop);

    // Walk to the box, hopping over the moonfin on the way, and give it the hop.
    stick_x(80.0);
    for (int i = 0; i < 600 && center(w.player).x < 520.0; ++i) {
        const double x = center(w.player).x;
        frame();
        const bool stuck = std::abs(center(w.player).x - x) < 0.2 && w.player.grounded;
        state.buttons[A] = stuck && !state.buttons[A];
        apply();
    }
    state.buttons[A] = false;
    stick_x(0.0);
    settle(10);
    for (int i = 0; i < 4 && g.tongue.hover_id() != "box"; ++i) tap(RB);
    ASSERT_EQ(g.tongue.hover_id(), "box");
    tap(X);
    for (int i = 0; i < 60 && g.tongue.flight(); ++i) frame();
    ASSERT_TRUE(carries(*w.entity("box"), Verb::hop));

    // Ride the hopping box up and jump off it onto the ledge, as a player watching would.
    bool off = false;
    for (int i = 0; i < 3000 && g.screen() == ScreenId::play; ++i) {
        const Actor& box = *w.entity("box");
        const bool riding = w.player.support == "box";
        if (!off && riding && box.pos.y < 470.0) off = true;
        const double dx = off ? 1000.0 : center(box).x - center(w.player).x;
        stick_x(std::abs(dx) > 3.0 ? (dx > 0 ? 90.0 : -90.0) : 0.0);
        const bool jump =
            off ? w.player.grounded && w.player.support == "box" : w.player.grounded && !riding;
        state.buttons[A] = jump && !state.buttons[A];
        apply();
        frame();
    }
    stick_x(0.0);
    state.buttons[A] = false;
    apply();
    ASSERT_EQ(g.screen(), ScreenId::won)
        << "the frog at " << center(w.player).x << ", " << w.player.pos.y;

    // The card: its first button holds the focus; the d-pad walks its buttons; B goes home.
    settle();
    EXPECT_EQ(focused(), "ResultPrimary");
    dpad(0, 1);
    EXPECT_EQ(focused(), "ResultChoice1");
    tap(B);
    ASSERT_EQ(g.screen(), ScreenId::menu);

    // The level map: a push to the left choice, A; Up and Down walk the open stations.
    dpad(-1, 0);
    dpad(-1, 0);
    EXPECT_EQ(focused(), "Menu_levels");
    tap(A);
    frame();
    ASSERT_EQ(g.screen(), ScreenId::levels);
    // It opens on the first open level, the third; the fourth is still locked.
    ASSERT_EQ(map()->selected(), 2);
    dpad(0, -1);
    EXPECT_EQ(map()->selected(), 2) << "no open station further up the path";
    dpad(0, 1);
    EXPECT_EQ(map()->selected(), 1) << "down the path: the one before";
    dpad(0, -1);
    EXPECT_EQ(map()->selected(), 2);
    tap(A);
    frames(2);
    ASSERT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world->level.id, campaign_id(2));

    // Start pauses; the panel's third choice leads back to the map, and B from there home.
    tap(MENU);
    ASSERT_EQ(g.screen(), ScreenId::pause);
    settle();
    dpad(0, 1);
    dpad(0, 1);
    EXPECT_EQ(focused(), "PauseChoice2");
    tap(A);
    frame();
    ASSERT_EQ(g.screen(), ScreenId::levels);
    tap(B);
    frame();
    ASSERT_EQ(g.screen(), ScreenId::menu);

    // The settings page: down to the first slider, right to raise it, B back.
    dpad(1, 0);
    dpad(1, 0);
    EXPECT_EQ(focused(), "Menu_settings");
    tap(A);
    ASSERT_EQ(g.screen(), ScreenId::settings);
    dpad(0, 1);
    EXPECT_EQ(focused(), "Volume");
    dpad(1, 0);
    EXPECT_EQ(game->widgets.node().find_as<ui::Slider>("Volume")->value(), 85);
    tap(B);
    EXPECT_EQ(g.screen(), ScreenId::menu);
}

TEST_F(PadTest, ALessonPageGoesOnWithAAndClosesWithB) {
    // A fresh player: the bite lesson's first page opens over its level, and A starts trying.
    Game& g = start({"--level", "6"});
    frame();
    ASSERT_EQ(g.screen(), ScreenId::tutorial);
    tap(A);
    EXPECT_EQ(g.screen(), ScreenId::play);
    // Afresh again, B skips it.
    std::filesystem::remove(dir / std::string(files::TUTORIALS_FILE));
    Game& again = start({"--level", "6"});
    frame();
    ASSERT_EQ(again.screen(), ScreenId::tutorial);
    tap(B);
    EXPECT_EQ(again.screen(), ScreenId::play);
}

}  // namespace
}  // namespace yw::test
