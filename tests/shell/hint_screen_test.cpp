/*
 * Checks the official hint: H swaps the game's world pointer to a replay's own world, plays it as
 * a film, and puts the player's world back when it closes. The replay is the fixture's
 * WalkingReplay, 60 steps or half a second by default, so film timings can be worked out by hand.
 * Its error texts are fixture fields that are set before H is pressed.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/material.h"
#include "ui/button.h"

namespace yw::test {
namespace {

using HintReplay = GameTest;

// Compares with exact equality, doubles included: the player's world should not have been stepped
// at all, so there is no rounding to allow for.
void expect_same_world(const World& a, const World& b) {
    EXPECT_EQ(a.player, b.player);
    EXPECT_EQ(a.actors, b.actors);
    EXPECT_EQ(a.terrain, b.terrain);
    EXPECT_EQ(a.tokens, b.tokens);
    EXPECT_EQ(a.held, b.held);
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.transfers, b.transfers);
    EXPECT_EQ(a.state, b.state);
}

// The frog walks a little first, so that the player's world differs from a freshly loaded one and
// a mere reload of the level would be noticed. The toast is hidden during the film and comes back
// with its full 2.5 s, so its time does not run meanwhile.
TEST_F(HintReplay, OpensPlaysAndGivesThePlayersWorldBackUntouched) {
    Game& g = start();
    press(Key::D);
    frames(6);
    release(Key::D);
    frame();
    g.status.notify("之前的提示", 2.5);
    World* own = g.world;
    // A full copy, taken before the film, to compare the live world with afterwards.
    const World before = *own;

    press(Key::H);
    ASSERT_EQ(g.screen(), ScreenId::demo);
    EXPECT_NE(g.world, own);
    EXPECT_TRUE(g.official_hint.film_shown());
    EXPECT_EQ(g.official_hint.film_material()->shader(), "night_replay");
    EXPECT_EQ(g.status.text(), "");
    EXPECT_EQ(g.official_hint.stage_line(), "1/2  向右走");

    const double replay_start = g.world->player.pos.x;
    frame(0.15);
    // The fade-in takes 0.3 s and the 0.15 s frame is capped at 0.08 s, so the amount is 0.08 /
    // 0.3, about 0.27.
    const auto* amount = std::get_if<double>(g.official_hint.film_material()->get("amount"));
    ASSERT_NE(amount, nullptr);
    EXPECT_NEAR(*amount, 0.08 / 0.3, 1e-9) << "one frame of at most 0.08 s into the fade-in";
    EXPECT_GT(g.world->player.pos.x, replay_start) << "the replay world walks";
    EXPECT_EQ(own->player.pos, before.player.pos);

    // 60 steps take 0.5 s, then the film lingers 1.6 s.
    for (int i = 0; i < 200 && g.screen() == ScreenId::demo; ++i) frame(1.0 / 60.0);
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world, own);
    expect_same_world(*own, before);
    EXPECT_FALSE(g.official_hint.film_shown());
    EXPECT_EQ(g.status.toast, "之前的提示");
    EXPECT_NEAR(g.status.toast_left, 2.5, 1e-12);
    // No owed time may come back from the film, or the player's world would jump ahead on its
    // first frame.
    EXPECT_EQ(g.fixed_step.accumulator, 0.0);
}

// The film lingers 1.6 s after the last step and starts to fade 1.25 s into that, which leaves
// 0.35 s for the fade. 300 frames are 5 s, well beyond the whole film.
TEST_F(HintReplay, FilmFadesOutOverTheLastStretch) {
    Game& g = start();
    press(Key::H);
    double last_amount = 1.0;
    bool faded = false;
    for (int i = 0; i < 300 && g.screen() == ScreenId::demo; ++i) {
        frame(1.0 / 60.0);
        // The frame that closes the film also drops its material, so there is no amount left to
        // read.
        if (!g.official_hint.film_material()) break;
        const double a = g.official_hint.film_amount();
        if (g.official_hint.finish_time > 1.25 + 1e-9) {
            EXPECT_LT(a, 1.0);
            faded = true;
        }
        last_amount = a;
    }
    // Without this the test would pass even if the loop never got as far as the fade.
    EXPECT_TRUE(faded);
    EXPECT_LT(last_amount, 0.2);
}

TEST_F(HintReplay, EscapeClosesAndOtherInputDoesNothing) {
    Game& g = start();
    press(Key::H);
    // Aims at the moonfin of the replay world, since g.world points there during the film.
    click_world(center(*g.world->entity("fin")));
    EXPECT_FALSE(g.tongue.flight());
    press(Key::Space);
    EXPECT_FALSE(g.controls.jump_queued);
    press(Key::Escape);
    EXPECT_EQ(g.screen(), ScreenId::play);
}

TEST_F(HintReplay, EscBackIsAButtonThatClosesAsEscapeDoes) {
    struct Case {
        const char* name;
        Vec2 window;
    };
    // The two windows have different proportions. The button's rectangle is in canvas pixels, so
    // it has to be the same in both.
    for (const Case& c : {Case{"design frame", {1280, 800}}, Case{"wide", {1600, 800}}}) {
        SCOPED_TRACE(c.name);
        platform.set_window_size(c.window);
        Game& g = start();
        World* own = g.world;
        press(Key::H);
        frame();
        auto* back = g.widgets.node().find_as<ui::Button>("ReplayBack");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->text(), "Esc 返回");
        // Beside the stage line, in the canvas pixels the line is drawn in.
        const Rect r = back->global_rect();
        EXPECT_EQ(r, REPLAY_BACK_RECT);

        // Hovered and held it looks like any other small button of the interface.
        ui::Button& other = g.widgets.button("试跑", {0, 0, 120, 40}, {}, false, true);
        for (const char* state : {"hover", "pressed"}) {
            EXPECT_EQ(back->get_style(state), other.get_style(state)) << state;
        }
        EXPECT_EQ(back->get_color("font_hover_color"), other.get_color("font_hover_color"));
        move_pointer(r.center());
        EXPECT_EQ(back->draw_mode(), ui::DrawMode::Hover);

        click(r.center());
        EXPECT_EQ(g.screen(), ScreenId::play);
        EXPECT_EQ(g.world, own);
    }
}

// On phones the named button is absent, so the other one is looked up by its text among the direct
// children and pressed without a pointer.
TEST_F(HintReplay, PhonesGoBackThroughTheirOwnButton) {
    Game& g = start({"--level", "0", "--mobile-preview"});
    press(Key::H);
    frame();
    EXPECT_EQ(g.widgets.node().find("ReplayBack"), nullptr);
    bool found = false;
    for (ui::Control* c : g.widgets.node().children()) {
        auto* b = dynamic_cast<ui::Button*>(c);
        if (b && b->text() == "返回游戏") {
            found = true;
            b->press();
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(g.screen(), ScreenId::play);
}

// Unlike in play, losing focus does not open the pause panel: the demo screen stays, its clock and
// world stand still, and regaining focus lets it run on by itself.
TEST_F(HintReplay, FocusLossFreezesTheFilm) {
    Game& g = start();
    press(Key::H);
    frame(0.05);
    const double t = g.official_hint.film_time;
    const Vec2 p = g.world->player.pos;
    window(InputType::FocusLost);
    frames(10);
    EXPECT_EQ(g.official_hint.film_time, t);
    EXPECT_EQ(g.world->player.pos, p);
    EXPECT_EQ(g.screen(), ScreenId::demo);
    window(InputType::FocusGained);
    frame(0.05);
    EXPECT_GT(g.official_hint.film_time, t);
}

TEST_F(HintReplay, HintDropsAFlyingTongueWithoutEffect) {
    Game& g = start();
    frame();
    click_world(center(*g.world->entity("fin")));
    ASSERT_TRUE(g.tongue.flight());
    press(Key::H);
    EXPECT_FALSE(g.tongue.flight());
    press(Key::Escape);
    // Half a second of play, time for a tongue that had survived the film to reach the moonfin and
    // take its verb.
    frames(30);
    EXPECT_EQ(g.world->held, Verb::none);
    EXPECT_EQ(g.world->entity("fin")->verbs, std::vector<Verb>{Verb::hop});
}

// prepare() already reports this error, so the demo screen must not open and the world pointer
// must not change.
TEST_F(HintReplay, CompileErrorKeepsPlaying) {
    replay_compile_error = "官方路线未能通关，请检查关卡变化";
    Game& g = start();
    World* own = g.world;
    press(Key::H);
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world, own);
    EXPECT_EQ(g.status.text(), "演示暂不可用：官方路线未能通关，请检查关卡变化");
}

// The replay fails at step 30 of 60, after about 0.25 s. Closing the film puts the earlier toast
// back, so the reason has to be set after that or it would be overwritten. The loop allows 1 s,
// less than the usual 1.6 s linger, so a failed film must close without it.
TEST_F(HintReplay, ReplayErrorClosesFirstThenSaysWhy) {
    replay_error = "目标没有可以吸取的动作";
    Game& g = start();
    World* own = g.world;
    press(Key::H);
    for (int i = 0; i < 60 && g.screen() == ScreenId::demo; ++i) frame(1.0 / 60.0);
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world, own);
    EXPECT_EQ(g.status.text(), "演示已停止：目标没有可以吸取的动作");
}

}  // namespace
}  // namespace yw::test
