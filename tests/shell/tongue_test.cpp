/*
 * Plays the tongue's shots through a running game and checks what each one leaves behind. A click
 * or key goes in through the fixture, the tongue picks a target and starts a flight, and frames
 * carry that flight to its landing. Only then are the slot, the tokens, the transfer count and the
 * status text compared. Steps are chosen to fall before or after fixed moments of the flight, so
 * changing a frame length can move a check to the wrong side. Several tests alter the world in
 * mid-flight to show that the landing judges it afresh.
 */
#include <gtest/gtest.h>

#include "core/rect_rules.h"
#include "game_fixture.h"

namespace yw::test {
namespace {

using Tongue = GameTest;

// Runs frames of 1/60 s until the tongue is back in the mouth (or gives up).
void until_landed(GameTest& t, Game& g) {
    // At most 120 frames, or 2 s of game time, so a flight that never ends fails the check below
    // instead of hanging the run.
    for (int i = 0; i < 120 && g.tongue.flight(); ++i) t.game->run_frame(1.0 / 60.0);
    // A fatal assertion leaves only this helper; the calling test still runs on after the failure
    // is recorded.
    ASSERT_FALSE(g.tongue.flight().has_value());
}

TEST_F(Tongue, AimedTakeLandsAfterTheFullFlight) {
    night_presenter = true;  // it keeps the growth of the verbs' body parts
    Game& g = start();
    frame();
    const Actor& fin = *g.world->entity("fin");
    click_world(center(fin));
    ASSERT_TRUE(g.tongue.flight());
    EXPECT_EQ(g.tongue.flight()->kind, FlightKind::aimed);
    EXPECT_FALSE(g.tongue.flight()->giving) << "an empty slot takes";
    EXPECT_EQ(g.tongue.flight()->verb, Verb::hop);
    EXPECT_EQ(count_cue("tongue_out"), 1);
    // 0.27 s: still flying, nothing moved yet.
    for (int i = 0; i < 27; ++i) frame(0.01);
    EXPECT_TRUE(g.tongue.flight());
    EXPECT_EQ(g.world->held, Verb::none);
    // The steps now add up to 0.281 s, so the landing has to happen inside this last one.
    frame(0.011);
    EXPECT_FALSE(g.tongue.flight());
    EXPECT_EQ(g.world->held, Verb::hop);
    EXPECT_EQ(g.world->transfers, 1);
    // The cast is unchecked and relies on night_presenter having been set before start().
    const present::GrowthMap& growth = static_cast<NightPresenter&>(*g.presenter).growth();
    EXPECT_EQ(growth.at("fin").removed_verb, Verb::hop);
    EXPECT_GT(growth.at("fin").remove_left, 0.0);
    // The landing was within the last frame, so the removal has barely begun: some time is left,
    // and no more than the full span.
    EXPECT_LE(growth.at("fin").remove_left, present::REMOVE_TIME);
    // The transfer's sound is played once, at landing, not again when the frame drains events.
    EXPECT_EQ(std::count(sound_events.begin(), sound_events.end(), "take"), 1);
    frame();
    EXPECT_EQ(std::count(sound_events.begin(), sound_events.end(), "take"), 1);
}

TEST_F(Tongue, ClickDuringASuccessfulFlightDoesNothing) {
    Game& g = start();
    frame();
    click_world(center(*g.world->entity("fin")));
    frame(0.05);
    // A copy, since flight() would afterwards show whatever the second click made of it.
    const TransferFlight before = *g.tongue.flight();
    click_world(center(*g.world->entity("fin")));
    EXPECT_EQ(count_cue("tongue_out"), 1);
    // Exact equality is meant: a restarted flight would read near 0 instead of about 0.05 s.
    EXPECT_EQ(g.tongue.flight()->elapsed, before.elapsed);
    EXPECT_EQ(g.tongue.flight()->kind, FlightKind::aimed);
}

TEST_F(Tongue, OutOfReachStopsShortAndChangesNothing) {
    Game& g = start();
    frame();
    const Actor& far = *g.world->entity("far");
    click_world(center(far));
    ASSERT_TRUE(g.tongue.flight());
    // Copied because a later click in this test replaces the flight.
    const TransferFlight f = *g.tongue.flight();
    EXPECT_EQ(f.kind, FlightKind::rejected);
    EXPECT_TRUE(f.feedback_only);
    EXPECT_NE(f.error.find("再靠近一点"), std::string::npos);
    // The tongue goes no further than its reach from the mouth.
    EXPECT_LE((f.endpoint - g.presenter->frog_visual(g).mouth).length(), REACH + 1e-9);
    // A click before 0.12 s is ignored; after it, a refused flight gives way to a new shot.
    frame(0.05);
    // Only 0.05 s into the refused flight, so no second cue may sound.
    click_world(center(far));
    EXPECT_EQ(count_cue("tongue_out"), 1);
    // 0.05 + 0.08 = 0.13 s, just past the 0.12 s limit.
    frame(0.08);
    click_world(center(far));
    EXPECT_EQ(count_cue("tongue_out"), 2);
    // The old flight stood at about 0.13 s, so a value this small shows that a new one took its
    // place.
    EXPECT_LT(g.tongue.flight()->elapsed, 0.01);
    until_landed(*this, g);
    EXPECT_EQ(g.world->held, Verb::none);
    EXPECT_EQ(g.world->transfers, 0);
    // The refusal is said at launch, so the player knows why the tongue fell short.
    EXPECT_NE(std::string(g.status.text()).find("再靠近一点"), std::string::npos);
}

TEST_F(Tongue, RefusedTongueStopsShortOfTheBody) {
    Game& g = start();
    frame();
    // Within reach but holding a verb the target already has: refused at launch.
    g.world->held = Verb::hop;
    const Actor& fin = *g.world->entity("fin");
    click_world(center(fin));
    ASSERT_TRUE(g.tongue.flight());
    EXPECT_TRUE(g.tongue.flight()->feedback_only);
    const Vec2 end = g.tongue.flight()->endpoint;
    EXPECT_LT(end.x, fin.pos.x);
    // pos is the top left corner, so this is the gap between the tongue's tip and the body's near
    // edge: 7 to 9 units.
    EXPECT_NEAR(fin.pos.x - end.x, 8.0, 1.0);
}

// The click is accepted at launch because the target is then in reach; the distance is measured
// again at landing, and the refusal uses the same words as one made at launch.
TEST_F(Tongue, TargetOutOfReachDuringTheFirstStretchIsRefusedAtLanding) {
    Game& g = start();
    frame();
    click_world(center(*g.world->entity("fin")));
    frame(0.05);
    // The target is carried away before the tongue reaches full length.
    g.world->entity("fin")->pos.x += 500.0;
    until_landed(*this, g);
    EXPECT_EQ(g.world->held, Verb::none);
    EXPECT_NE(std::string(g.status.text()).find("再靠近一点"), std::string::npos);
    // The comparison turns into 1.0 or 0.0, so this checks only that the toast still has time
    // left.
    EXPECT_DOUBLE_EQ(g.status.toast_left > 0.0, true);
}

TEST_F(Tongue, TargetDestroyedDuringTheFlightIsGone) {
    Game& g = start();
    frame();
    click_world(center(*g.world->entity("fin")));
    frame(0.05);
    // The shot was already accepted, so it is the landing that must notice the loss, give its own
    // message and leave the slot empty.
    g.world->entity("fin")->alive = false;
    until_landed(*this, g);
    EXPECT_EQ(g.status.text(), "这个物体已经不在这里了");
    EXPECT_EQ(g.world->held, Verb::none);
}

TEST_F(Tongue, FreeShotCrossingAnActorTakesFromItOnReturn) {
    Game& g = start();
    frame();
    const Actor& fin = *g.world->entity("fin");
    // Empty space beyond the moonfin, on the line through it.
    const Vec2 m = g.presenter->frog_visual(g).mouth;
    // A factor above 1 goes past the target on the same line: with its centre 100 units from the
    // mouth, the aim is 160 away.
    const Vec2 aim = m + (center(fin) - m) * 1.6;
    point_world(aim);
    // If the pointer named an actor here, the click would make an aimed shot and the crossing
    // would go untested.
    ASSERT_EQ(g.tongue.hover_id(), "") << "the aim must be empty space";
    click_world(aim);
    ASSERT_TRUE(g.tongue.flight());
    EXPECT_EQ(g.tongue.flight()->kind, FlightKind::free_shot);
    until_landed(*this, g);
    EXPECT_EQ(g.world->held, Verb::hop);
    EXPECT_EQ(g.status.text(), "已吸取「跳跃」");
    EXPECT_DOUBLE_EQ(g.status.toast_left > 0.0 && g.status.toast_left <= CONFIRM_TOAST_TIME, true);
}

TEST_F(Tongue, FreeShotIntoNothingReturnsFromFullLength) {
    Game& g = start();
    frame();
    const Vec2 m = g.presenter->frog_visual(g).mouth;
    // World y grows downward, so this aims straight up from the mouth.
    click_world(m + Vec2{0.0, -200.0});
    ASSERT_TRUE(g.tongue.flight());
    double longest = 0.0;
    for (int i = 0; i < 60 && g.tongue.flight(); ++i) {
        longest = std::max(longest, g.tongue.flight()->distance);
        // On the way back the flight records why it turned: it ran out of length and met no body.
        if (g.tongue.flight()->returning) { EXPECT_EQ(g.tongue.flight()->visual_contact, "reach"); }
        frame(0.01);
    }
    EXPECT_FALSE(g.tongue.flight());
    // The distance is sampled once per 0.01 s frame, so the longest sample may miss the true
    // turning point by a little.
    EXPECT_NEAR(longest, REACH, 0.02);
    EXPECT_EQ(g.world->held, Verb::none);
    EXPECT_EQ(g.world->transfers, 0);
}

TEST_F(Tongue, NearerTokenFirstTabCyclesAndMovingResets) {
    Game& g = start();
    frame();
    const Vec2 base = center(g.world->player) + Vec2{120.0, -20.0};
    g.world->tokens.push_back(Token{Verb::chase, base, 901});
    g.world->tokens.push_back(Token{Verb::bite, base + Vec2{10.0, 0.0}, 902});
    // The pointer is 2 units from the first token and 8 from the second, so index 0 comes first.
    const Vec2 near_first = base + Vec2{2.0, 0.0};
    point_world(near_first);
    EXPECT_EQ(g.tongue.hover_token(), 0);
    press(Key::Tab);
    EXPECT_EQ(g.tongue.hover_token(), 1);
    press(Key::Tab);
    EXPECT_EQ(g.tongue.hover_token(), 0);
    // This third Tab leaves the second token chosen; without it the reset to 0 after the move
    // would prove nothing.
    press(Key::Tab);
    point_world(near_first + Vec2{0.5, 0.0});
    EXPECT_EQ(g.tongue.token_choice(), 0);
    EXPECT_EQ(g.tongue.hover_token(), 0);
    // The wheel cycles too.
    InputEvent wheel;
    wheel.type = InputType::MouseWheel;
    wheel.wheel = -1;
    // The same point as the last move, so the wheel turn does not count as pointer motion and
    // reset the choice.
    wheel.position = g.camera.world_to_screen(near_first + Vec2{0.5, 0.0});
    g.input(wheel);
    EXPECT_EQ(g.tongue.hover_token(), 1);
    // Picking up the chosen one (the pointer did not move): the slot fills, the count of
    // transfers stays.
    click_world(near_first + Vec2{0.5, 0.0});
    until_landed(*this, g);
    EXPECT_EQ(g.world->held, Verb::bite);
    ASSERT_EQ(g.world->tokens.size(), 1u);
    // The chase token is the one left over, so the shot took the token chosen by the wheel and not
    // the nearer one.
    EXPECT_EQ(g.world->tokens[0].verb, Verb::chase);
    EXPECT_EQ(g.world->transfers, 0);
    EXPECT_EQ(g.status.text(), "已取回「啃咬」");
}

TEST_F(Tongue, WithAVerbHeldTokensAreNeverTargeted) {
    Game& g = start();
    frame();
    g.world->held = Verb::bite;
    const Vec2 p = center(g.world->player) + Vec2{120.0, -60.0};
    g.world->tokens.push_back(Token{Verb::chase, p, 903});
    point_world(p);
    EXPECT_EQ(g.tongue.hover_token(), -1);
    click_world(p);
    ASSERT_TRUE(g.tongue.flight());
    // The click is not refused: with no target under the pointer it becomes a free shot, which
    // leaves both the token and the held verb alone.
    EXPECT_EQ(g.tongue.flight()->kind, FlightKind::free_shot);
    until_landed(*this, g);
    EXPECT_EQ(g.world->tokens.size(), 1u);
    EXPECT_EQ(g.world->held, Verb::bite);
}

TEST_F(Tongue, BadgeAboveTheBodyMeansItsActor) {
    Game& g = start();
    frame();
    const Actor& fin = *g.world->entity("fin");
    const Rect badge = g.tongue.action_badge(fin, 0);
    // Sizes are divided by the zoom to stay constant on screen: at zoom 2 the badge is 16 world
    // units wide and still covers 32 on the canvas.
    EXPECT_DOUBLE_EQ(badge.w, 32.0 / g.camera.zoom);
    EXPECT_NEAR(badge.bottom(), fin.pos.y - 6.0 / g.camera.zoom, 1e-9);
    point_world(badge.center());
    // The badge's centre is above the body's top edge, so the actor is named although the pointer
    // is outside its rectangle.
    EXPECT_EQ(g.tongue.hover_id(), "fin");
}

TEST_F(Tongue, LevelEndDuringAFlightRemovesItWithoutEffect) {
    Game& g = start();
    frame();
    click_world(center(*g.world->entity("fin")));
    g.world->state = PlayState::dead;
    // Advances the tongue directly, without a frame. 0.3 s is longer than a whole aimed flight, so
    // the take would have landed had the level not ended.
    g.tongue.advance(0.3);
    EXPECT_FALSE(g.tongue.flight());
    EXPECT_EQ(g.world->held, Verb::none);
}

TEST_F(Tongue, RestartOrPauseDropsTheFlight) {
    Game& g = start();
    frame();
    click_world(center(*g.world->entity("fin")));
    press(Key::Escape);
    EXPECT_FALSE(g.tongue.flight());
    // Returns to play, so that a second shot can be in the air when the restart comes.
    press(Key::Escape);
    click_world(center(*g.world->entity("fin")));
    press(Key::R);
    EXPECT_FALSE(g.tongue.flight());
}

TEST_F(Tongue, ClicksOutsideThePlayViewDoNotFire) {
    Game& g = start();
    frame();
    // click() takes canvas coordinates, unlike click_world(), so these points stay put whatever
    // the camera does.
    click({600.0, 40.0});  // the HUD strip above the play view
    EXPECT_FALSE(g.tongue.flight());
    click({600.0, 780.0});  // the water below it
    EXPECT_FALSE(g.tongue.flight());
    EXPECT_EQ(count_cue("tongue_out"), 0);
}

}  // namespace
}  // namespace yw::test
