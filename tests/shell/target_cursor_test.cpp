// Aiming without a pointer: which targets the cursor steps through and in what order, that its
// shot is a click's shot with a click's refusals, and how aiming passes between the pointer
// and the cursor.

#include <gtest/gtest.h>

#include "core/rect_rules.h"
#include "game_fixture.h"

namespace yw::test {
namespace {

using TargetCursorTest = GameTest;

// The frog at x 400 between bodies on both sides: "left" 150 away, "near" 80, "right" 250,
// "far" 500 (out of the tongue's reach) and the door far off; a dropped token at x 340.
LevelLayout cursor_room() {
    LevelLayout l;
    l.id = "cursor_room";
    l.spawn = {400.0, FLOOR_Y};
    l.terrain.push_back(levels::platform(40.0, FLOOR_Y, 1200.0, 40.0, false));
    l.actors.push_back(levels::actor("left", Kind::mob, 250.0, FLOOR_Y, {Verb::chase}));
    l.actors.push_back(levels::actor("near", Kind::box, 480.0, FLOOR_Y, {Verb::hop}));
    l.actors.push_back(levels::actor("right", Kind::mob, 650.0, FLOOR_Y, {Verb::hop}));
    l.actors.push_back(levels::actor("far", Kind::box, 900.0, FLOOR_Y, {Verb::chase}));
    l.actors.push_back(levels::actor("exit", Kind::door, 1180.0, FLOOR_Y));
    return l;
}

Game& in_cursor_room(TargetCursorTest& t) {
    Game& g = t.start();
    g.world->load_layout(cursor_room());
    g.tongue.reset();
    t.frame();
    return g;
}

void until_landed(GameTest& t) {
    for (int i = 0; i < 120 && t.game->tongue.flight(); ++i) t.frame();
    ASSERT_FALSE(t.game->tongue.flight());
}

TEST_F(TargetCursorTest, StartsOnTheNearestThenStepsByDirectionThroughWhatIsInReach) {
    Game& g = in_cursor_room(*this);
    Token token;
    token.verb = Verb::bite;
    token.pos = center(g.world->player) + Vec2{-110.0, 0.0};
    token.serial = 999;
    g.world->tokens.push_back(token);

    const auto named = [&g]() -> std::string {
        if (g.tongue.hover_token() >= 0) return "token";
        return g.tongue.hover_id();
    };
    // The far box and the empty door are never named; the rest go left to right.
    std::vector<std::string> order;
    for (const CursorTarget& c : cursor_candidates(*g.world))
        order.push_back(c.id.empty() ? "token" : c.id);
    EXPECT_EQ(order, (std::vector<std::string>{"left", "token", "near", "right"}));

    press(Key::E);
    EXPECT_TRUE(g.tongue.aiming_with_cursor());
    EXPECT_EQ(named(), "near") << "the first press starts on the nearest";
    const std::vector<std::pair<Key, std::string>> steps = {{Key::E, "right"},
                                                            {Key::E, "left"},
                                                            {Key::Q, "right"},
                                                            {Key::Q, "near"},
                                                            {Key::Q, "token"}};
    for (const auto& [key, expected] : steps) {
        release(key);
        press(key);
        EXPECT_EQ(named(), expected) << key_name(key);
    }

    // With a verb held it names what may receive it: no token, nothing full.
    g.world->held = Verb::bite;
    g.world->entity("right")->verbs = {Verb::hop, Verb::chase};
    frame();
    EXPECT_EQ(g.tongue.hover_token(), -1) << "the token went: the nearest takes its place";
    EXPECT_EQ(named(), "near");
    order.clear();
    for (const CursorTarget& c : cursor_candidates(*g.world)) order.push_back(c.id);
    EXPECT_EQ(order, (std::vector<std::string>{"left", "near"}));
}

TEST_F(TargetCursorTest, FiresTheClicksShotWithTheClicksRefusals) {
    night_presenter = true;
    Game& g = in_cursor_room(*this);
    press(Key::E);  // aims at "near"
    release(Key::E);
    press(Key::J);
    ASSERT_TRUE(g.tongue.flight());
    EXPECT_EQ(g.tongue.flight()->kind, FlightKind::aimed);
    EXPECT_EQ(g.tongue.flight()->id, "near");
    EXPECT_EQ(count_cue("tongue_out"), 1);
    // A second press while it flies does nothing, as a second click does.
    release(Key::J);
    press(Key::Enter);
    EXPECT_EQ(count_cue("tongue_out"), 1);
    until_landed(*this);
    EXPECT_EQ(g.world->held, Verb::hop);
    EXPECT_EQ(g.world->transfers, 1);
    EXPECT_EQ(std::count(sound_events.begin(), sound_events.end(), "take"), 1);

    // Now the give: the target walks out of reach while the tongue is out, and the landing
    // refuses with the world's reach message, exactly as after a click.
    // ("near" may take its hop back and "right" has one: the step from "near" wraps round to
    // "left".)
    release(Key::Enter);
    press(Key::E);
    ASSERT_EQ(g.tongue.hover_id(), "left");
    press(Key::J);
    ASSERT_TRUE(g.tongue.flight());
    g.world->entity("left")->pos.x = 1000.0;
    until_landed(*this);
    EXPECT_EQ(g.world->held, Verb::hop) << "nothing given";
    EXPECT_NE(g.status.toast.find("再靠近一点"), std::string::npos) << g.status.toast;

    // Nothing in reach: the cursor names nothing, says so, and the shot goes straight ahead.
    g.world->actors.clear();
    frame();
    release(Key::J);
    press(Key::Q);
    EXPECT_TRUE(g.tongue.hover_id().empty());
    EXPECT_EQ(g.status.toast, "舌头够得着的地方没有可用的目标");
    press(Key::J);
    ASSERT_TRUE(g.tongue.flight());
    EXPECT_EQ(g.tongue.flight()->kind, FlightKind::free_shot);
    EXPECT_EQ(g.tongue.flight()->direction.y, 0.0) << "level, out of the mouth";
}

TEST_F(TargetCursorTest, ThePointerAndTheCursorHandAimingToEachOther) {
    night_presenter = true;
    Game& g = in_cursor_room(*this);
    const auto outline_shows = [&g] {
        return static_cast<NightPresenter&>(*g.presenter).inputs(g).pointer_in_view;
    };
    // The pointer rests on "right": a key press starts the cursor there, not on the nearest.
    point_world(center(*g.world->entity("right")));
    frame();
    EXPECT_EQ(g.tongue.hover_id(), "right");
    EXPECT_FALSE(g.tongue.aiming_with_cursor());
    press(Key::E);
    EXPECT_EQ(g.tongue.hover_id(), "right");
    EXPECT_TRUE(g.tongue.aiming_with_cursor());
    // The pointer moving off the play view leaves the cursor's outline shown.
    move_pointer({-500.0, -500.0});
    EXPECT_FALSE(g.tongue.aiming_with_cursor()) << "moving the mouse hands aiming back";
    EXPECT_FALSE(outline_shows());
    release(Key::E);
    press(Key::E);
    EXPECT_TRUE(outline_shows()) << "the cursor's target is outlined wherever the pointer is";
    EXPECT_EQ(g.tongue.hover_id(), "near");
    // A click still fires at the point under it, even with no motion before it.
    InputEvent press;
    press.type = InputType::MouseButtonPressed;
    press.position = g.camera.world_to_screen(center(*g.world->entity("left")));
    g.input(press);
    ASSERT_TRUE(g.tongue.flight());
    EXPECT_EQ(g.tongue.flight()->id, "left");
    EXPECT_FALSE(g.tongue.aiming_with_cursor());
}

}  // namespace
}  // namespace yw::test
