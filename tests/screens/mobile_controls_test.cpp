// The phone build's touch controls, fed touches the way a phone delivers them: the pad walks
// and jumps the frog, fingers hold and lift the interface's buttons and sliders, a tap in the
// level fires the tongue, the safe area moves the pad and the HUD, and the back gesture steps
// back by screen.

#include "screens/mobile_controls.h"

#include <gtest/gtest.h>

#include "core/rect_rules.h"
#include "screens/mobile_pad.h"
#include "screens/privacy_page.h"
#include "screens/screens_fixture.h"
#include "screens/story_intro.h"
#include "ui/scroll_list.h"
#include "ui/slider.h"
#include "ui/ui_root.h"

namespace yw::test {
namespace {

using screens::MobileControls;

// The first room: a flat floor with room to walk either way from the spawn.
constexpr int FIRST_ROOM = 2;

class Touch : public ScreensTest {
public:
    Game& play(int level = FIRST_ROOM) {
        Game& g = start({"--mobile-preview", "--level", std::to_string(level)});
        frame();
        return g;
    }
    MobileControls& pad() { return *dynamic_cast<MobileControls*>(game->mobile.get()); }
    Vec2 on(PadButton b) { return game->mobile->pad_rect(b).center(); }
    Vec2 centre(std::string_view widget) {
        return game->widgets.node().find(widget)->global_rect().center();
    }
    void down(Vec2 at, int finger = 0) { send(InputType::TouchDown, at, finger); }
    void move(Vec2 at, int finger = 0) { send(InputType::TouchMoved, at, finger); }
    void up(Vec2 at, int finger = 0) { send(InputType::TouchUp, at, finger); }
    void tap(Vec2 at, int finger = 0) {
        down(at, finger);
        up(at, finger);
    }
    void back() {
        InputEvent e;
        e.type = InputType::BackRequested;
        game->input(e);
    }
};

TEST(PadLayout, FollowsTheCanvasAndTheSafeArea) {
    struct Case {
        const char* name;
        Vec2 canvas;
        Rect safe;
        std::array<Rect, 3> pad;
    };
    const Case cases[] = {
        {"the design frame: where the pad starts", {1280, 800}, {0, 0, 1280, 800}, PAD_START_RECTS},
        {"a notch at the left and a bar at the bottom",
         {1280, 800},
         {90, 0, 1190, 760},
         {Rect{106, 596, 144, 144}, Rect{270, 596, 144, 144}, Rect{1050, 556, 184, 184}}},
        {"a wide phone with a notch at the right",
         {1422, 800},
         {0, 0, 1360, 800},
         {Rect{44, 630, 144, 144}, Rect{208, 630, 144, 144}, Rect{1160, 590, 184, 184}}},
    };
    for (const Case& c : cases) {
        const std::array<Rect, 3> got = screens::pad_layout(c.canvas, c.safe);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(got[i], c.pad[i]) << c.name << " button " << i;
    }
}

TEST_F(Touch, HoldLeftAndTapJumpWalksAndJumps) {
    Game& g = play();
    ASSERT_NE(pad().pad(), nullptr);
    EXPECT_EQ(pad().pad()->name(), screens::PAD_NAME);
    const double x0 = g.world->player.pos.x;
    down(on(PadButton::left), 0);
    EXPECT_EQ(g.controls.direction(), -1);
    tap(on(PadButton::jump), 1);
    EXPECT_TRUE(g.controls.jump_queued);
    EXPECT_EQ(g.controls.direction(), -1) << "lifting the jump finger changes nothing else";
    frames(12);
    EXPECT_LT(g.world->player.pos.x, x0);
    EXPECT_FALSE(g.world->player.grounded) << "the frog is in the air";
    up(on(PadButton::left), 0);
    EXPECT_EQ(g.controls.direction(), 0);
    // The keys do not walk a phone's frog.
    key(Key::D);
    EXPECT_EQ(g.controls.direction(), 0);
}

TEST_F(Touch, AWalkingFingerSlidesBetweenTheMoveButtonsButNeverJumps) {
    Game& g = play();
    const Rect left = g.mobile->pad_rect(PadButton::left);
    struct Step {
        Vec2 at;
        int direction;
        MobileControls::Role role;
    };
    const Step steps[] = {
        {on(PadButton::right), 1, MobileControls::Role::right},           // the frog turns round
        {{left.x + 20, left.y - 60}, 0, MobileControls::Role::move_out},  // off both: it stops
        {on(PadButton::left), -1, MobileControls::Role::left},            // back on: it walks again
        {on(PadButton::jump), 0,
         MobileControls::Role::move_out},  // the jump button is not a move button
    };
    down(on(PadButton::left));
    for (const Step& s : steps) {
        move(s.at);
        EXPECT_EQ(g.controls.direction(), s.direction);
        EXPECT_EQ(pad().fingers().at(0).role, s.role);
    }
    EXPECT_FALSE(g.controls.jump_queued);
    up(on(PadButton::jump));
    EXPECT_TRUE(pad().fingers().empty());
}

TEST_F(Touch, AButtonActsOnlyWhenTheFingerLiftsOverIt) {
    Game& g = play();
    const Vec2 pause = centre("Hud_pause");
    // Pressed, slid away and lifted outside: nothing.
    down(pause);
    auto* icon = g.widgets.node().find_as<ui::BaseButton>("Hud_pause");
    EXPECT_TRUE(icon->is_pressing());
    move(pause + Vec2{0, 200});
    up(pause + Vec2{0, 200});
    EXPECT_FALSE(icon->is_pressing());
    EXPECT_EQ(g.screen(), ScreenId::play);
    // A touch the system took away is no tap, even over the button.
    down(pause);
    InputEvent cancelled;
    cancelled.type = InputType::TouchUp;
    cancelled.position = pause;
    cancelled.cancelled = true;
    g.input(cancelled);
    EXPECT_FALSE(icon->is_pressing());
    EXPECT_EQ(g.screen(), ScreenId::play);

    // A second finger on a held button is swallowed: its lift does nothing.
    down(pause, 0);
    down(pause, 1);
    EXPECT_EQ(pad().fingers().count(1), 0u);
    up(pause, 1);
    EXPECT_EQ(g.screen(), ScreenId::play);
    // The press shrinks the icon; a lift near its resting edge still counts as over it.
    frames(10);
    ASSERT_LT(icon->scale().x, 0.95);
    const Rect shrunk = icon->global_rect();
    const Vec2 edge{shrunk.right() + 1.0, shrunk.center().y};
    ASSERT_FALSE(point_inside(shrunk, edge));
    up(edge, 0);
    EXPECT_EQ(g.screen(), ScreenId::pause);
}

TEST_F(Touch, ATapInThePlayViewFiresTheTongueAndOneOnTheHudRowDoesNot) {
    Game& g = play();
    const Rect view = g.camera.play_view_rect();
    // Above the view, between the moon and the icons.
    tap({640, view.y - 20});
    EXPECT_FALSE(g.tongue.flight().has_value());
    // On the pad: walking, not a shot.
    tap(on(PadButton::right));
    EXPECT_FALSE(g.tongue.flight().has_value());
    const Vec2 at = view.center();
    tap(at);
    EXPECT_TRUE(g.tongue.flight().has_value());
    EXPECT_EQ(g.camera.pointer_screen, at);
    EXPECT_EQ(count_of("tongue_out"), 1);
}

TEST_F(Touch, BackStepsBackByScreen) {
    struct Case {
        const char* name;
        std::function<void(Game&)> arrive;
        ScreenId from;
        ScreenId to;
    };
    const Case cases[] = {
        {"play pauses", [](Game&) {}, ScreenId::play, ScreenId::pause},
        {"pause resumes", [](Game& g) { g.pause_game(); }, ScreenId::pause, ScreenId::play},
        {"the win card shows the menu", [](Game& g) { g.world->state = PlayState::won; },
         ScreenId::won, ScreenId::menu},
        {"the loss card too", [](Game& g) { g.world->state = PlayState::dead; }, ScreenId::dead,
         ScreenId::menu},
        {"the level map too", [](Game& g) { g.flow.show_levels(); }, ScreenId::levels,
         ScreenId::menu},
    };
    for (const Case& c : cases) {
        Game& g = play();
        c.arrive(g);
        frame();
        ASSERT_EQ(g.screen(), c.from) << c.name;
        down(on(PadButton::right));
        back();
        EXPECT_EQ(g.screen(), c.to) << c.name;
        EXPECT_EQ(g.controls.direction(), 0) << c.name << ": the back gesture lets go of the pad";
        EXPECT_FALSE(g.quitting()) << c.name;
    }
    Game& g = start({"--mobile-preview"});
    frame();
    ASSERT_EQ(g.screen(), ScreenId::menu);
    back();
    EXPECT_TRUE(g.quitting()) << "back on the menu asks to quit";
}

TEST_F(Touch, LosingTheFocusLetsGoOfEverythingHeld) {
    Game& g = play();
    down(on(PadButton::right), 0);
    down(on(PadButton::jump), 1);
    auto* restart = g.widgets.node().find_as<ui::BaseButton>("Hud_restart");
    down(centre("Hud_restart"), 2);
    ASSERT_EQ(g.controls.direction(), 1);
    ASSERT_TRUE(restart->is_pressing());
    // Losing the focus pauses the level, which rebuilds the interface and frees the HUD: the
    // button hears that it was let go before it goes.
    bool let_go = false;
    restart->on_button_up = [&let_go] { let_go = true; };
    InputEvent lost;
    lost.type = InputType::FocusLost;
    g.input(lost);
    EXPECT_EQ(g.controls.direction(), 0);
    EXPECT_FALSE(g.controls.jump_queued);
    EXPECT_TRUE(pad().fingers().empty());
    EXPECT_TRUE(let_go) << "a held button is told it was let go";
}

TEST_F(Touch, HeldPadButtonsSinkAtTheirRateAndSpringBack) {
    Game& g = play();
    screens::MobilePad& drawn = *pad().pad();
    down(on(PadButton::jump));
    frame(0.05);
    EXPECT_NEAR(drawn.press_scale(PadButton::jump), 1.0 - 0.05 * screens::PRESS_RATE, 1e-9);
    EXPECT_EQ(drawn.press_scale(PadButton::left), 1.0);
    frames(10, 0.05);
    EXPECT_EQ(drawn.press_scale(PadButton::jump), screens::PRESS_SCALE);
    up(on(PadButton::jump));
    frames(10, 0.05);
    EXPECT_EQ(drawn.press_scale(PadButton::jump), 1.0);
    (void)g;
}

TEST_F(Touch, ANotchMovesThePadTheIconsAndTheMoon) {
    platform.set_safe_insets(SafeInsets{90, 30, 60, 40});
    Game& g = play();
    const Rect safe = g.camera.safe_rect();
    EXPECT_EQ(safe, (Rect{90, 30, 1130, 730}));
    const std::array<Rect, 3> expected = screens::pad_layout({1280, 800}, safe);
    for (PadButton b : PAD_BUTTONS) {
        EXPECT_EQ(g.mobile->pad_rect(b), expected[static_cast<std::size_t>(b)]);
        EXPECT_TRUE(encloses(safe, g.mobile->pad_rect(b)));
    }
    for (const char* name : {"Hud_hint", "Hud_restart", "Hud_pause", "DifficultyMoon"}) {
        EXPECT_TRUE(encloses(safe, g.widgets.node().find(name)->global_rect())) << name;
    }
    EXPECT_EQ(g.widgets.node().find("Hud_pause")->global_rect().position(),
              (Vec2{1220 - 280 + 164, 42}));
    // The area moves (the phone turned round): everything follows at once.
    platform.set_safe_insets(SafeInsets{0, 0, 90, 0});
    frame();
    EXPECT_EQ(g.camera.safe_rect(), (Rect{0, 0, 1190, 800}));
    EXPECT_EQ(g.mobile->pad_rect(PadButton::jump).right(), 1174);
    // A safe area of no size says nothing: the whole canvas.
    platform.set_safe_insets(SafeInsets{640, 0, 640, 0});
    frame();
    EXPECT_EQ(g.camera.safe_rect(), (Rect{0, 0, 1280, 800}));
    platform.set_safe_insets(std::nullopt);
}

TEST_F(Touch, OnTheMenuThePadWalksTheFrogAndATapShootsItsTongue) {
    Game& g = start({"--mobile-preview"});
    frame();
    ASSERT_EQ(g.screen(), ScreenId::menu);
    const double x0 = g.world->player.pos.x;
    down(on(PadButton::right));
    frames(10);
    up(on(PadButton::right));
    EXPECT_GT(g.world->player.pos.x, x0);
    tap({640, 200});
    EXPECT_TRUE(g.tongue.flight().has_value());
    // The choices work by tap.
    tap(centre("Menu_levels"));
    frames(60);
    EXPECT_EQ(g.screen(), ScreenId::levels);
}

TEST_F(Touch, ATapTurnsAStoryPage) {
    std::filesystem::remove(marker_file);
    Game& g = start({"--mobile-preview"});
    ASSERT_EQ(g.screen(), ScreenId::intro);
    auto& story = *dynamic_cast<screens::StoryIntro*>(g.find_screen(ScreenId::intro));
    frames(40);
    tap({640, 400});
    frames(20);
    EXPECT_EQ(story.player().page(), 1);
}

TEST_F(Touch, ASliderFollowsItsFingerAcrossItsWidth) {
    Game& g = play();
    auto& slider = g.widgets.node().add<ui::Slider>("Volume");
    slider.set_rect({400, 300, 400, 40});
    slider.set_range(0, 100);
    const double y = slider.global_rect().center().y;
    const double left = slider.global_rect().x;
    down({left + 100, y});
    EXPECT_DOUBLE_EQ(slider.value(), 25);
    move({left + 300, y + 80});  // off the track, still held
    EXPECT_DOUBLE_EQ(slider.value(), 75);
    move({left - 50, y});
    EXPECT_DOUBLE_EQ(slider.value(), 0);
    up({left - 50, y});
    move({left + 200, y});
    EXPECT_DOUBLE_EQ(slider.value(), 0) << "a lifted finger holds nothing";
}

// A phone has no wheel: the story library's chapters and the privacy text scroll under a
// finger, from anywhere in the list, locked rows included, while a row still answers a tap.
TEST_F(Touch, AFingerDraggedAlongAListScrollsIt) {
    write_progress(cleared_first(3));  // the first chapter open, the rest locked
    Game& g = start({"--mobile-preview"});
    g.flow.show_story_library();
    frame();
    auto* list = g.widgets.node().find_as<ui::ScrollList>("Chapters");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->max_scroll(), 40.0) << "seven rows do not fit";
    // The content moves by the finger's travel in the list's own units (the page is scaled).
    const auto travelled = [list](Vec2 from, Vec2 to) {
        return list->from_global(from).y - list->from_global(to).y;
    };

    const Vec2 open_row = centre("Chapter_0");
    auto* row = g.widgets.node().find_as<ui::BaseButton>("Chapter_0");
    down(open_row);
    move(open_row + Vec2{0, -8});  // a shaky tap is still a tap
    EXPECT_TRUE(row->is_pressing());
    EXPECT_EQ(list->scroll(), 0.0);
    move(open_row + Vec2{0, -40});
    EXPECT_FALSE(row->is_pressing()) << "a scrolling finger lets the row go";
    EXPECT_DOUBLE_EQ(list->scroll(), travelled(open_row, open_row + Vec2{0, -40}));
    up(open_row + Vec2{0, -40});
    EXPECT_EQ(g.screen(), ScreenId::stories) << "the row it went down on did not play";

    const Vec2 locked_row = centre("Chapter_4");
    down(locked_row);
    move(locked_row + Vec2{0, -400});
    EXPECT_DOUBLE_EQ(list->scroll(), list->max_scroll()) << "no further than the end";
    move(locked_row + Vec2{0, 400});
    EXPECT_EQ(list->scroll(), 0.0) << "nor past the top";
    up(locked_row + Vec2{0, 400});

    tap(centre("Chapter_0"));
    EXPECT_EQ(g.screen(), ScreenId::chapter);

    g.flow.show_settings();
    screens::open_privacy_page(g);
    frames(2);
    auto* text = g.widgets.node().find_as<ui::ScrollList>("PrivacyText");
    ASSERT_NE(text, nullptr);
    ASSERT_GT(text->max_scroll(), 150.0) << "the policy is longer than the page";
    const Vec2 at = text->global_rect().center();
    down(at);
    move(at + Vec2{0, -150});
    EXPECT_DOUBLE_EQ(text->scroll(),
                     text->from_global(at).y - text->from_global(at + Vec2{0, -150}).y);
    up(at + Vec2{0, -150});
    EXPECT_NE(screens::privacy_page(g), nullptr);
}

TEST(TouchTarget, TheTopmostVisibleButtonOutsideWhatAListHidesAndInsideAnOpenDialog) {
    ui::UiRoot root;
    ui::Control& ui = root.root();
    auto& under = ui.add<ui::Button>("under", "Under");
    under.set_rect({0, 0, 200, 200});
    auto& over = ui.add<ui::Button>("over", "Over");
    over.set_rect({100, 100, 200, 200});
    auto& hidden = ui.add<ui::Button>("hidden", "Hidden");
    hidden.set_rect({100, 100, 50, 50});
    hidden.hide();
    auto& list = ui.add<ui::Control>("List");
    list.set_rect({400, 0, 200, 100});
    list.set_clip_children(true);
    auto& row = list.add<ui::Button>("row", "Row");
    row.set_rect({0, 80, 200, 60});  // its lower half scrolled out of sight
    struct Case {
        Vec2 at;
        const ui::Control* target;
    };
    const Case cases[] = {
        {{50, 50}, &under},    {{120, 120}, &over}, {{250, 250}, &over},
        {{350, 350}, nullptr}, {{500, 90}, &row},   {{500, 120}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screens::touch_target(root, c.at), c.target) << c.at.x << "," << c.at.y;
    }
    auto& dialog = ui.add<ui::Control>("Dialog");
    dialog.set_rect({600, 400, 300, 200});
    auto& ok = dialog.add<ui::Button>("ok", "Ok");
    ok.set_rect({20, 20, 100, 40});
    root.push_modal(dialog, false);
    EXPECT_EQ(screens::touch_target(root, {640, 440}), &ok);
    EXPECT_EQ(screens::touch_target(root, {50, 50}), nullptr) << "nothing behind the dialog";
}

}  // namespace
}  // namespace yw::test
