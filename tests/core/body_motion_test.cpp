/*
 * Tests how bodies move and collide: gravity, landing, blocking, riding on boxes and the side
 * bounds. Most tests build a layout, load it into a world and then run whole steps or call
 * move_body by hand; the last two go below that, to the sweep along one axis and the obstacle
 * lists. Bodies are placed by centre x and feet y but stored by their top left corner, and y grows
 * downward, so expected values include body sizes: the frog is 46 by 64 px, a box 70 by 58.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures.h"

namespace yw::test {
namespace {

// Steps one body by hand in the world's own order for bodies that are not driven by verbs.
void settle(World& w, Actor& e, double vx) {
    e.previous_pos = e.pos;
    e.delta = {};
    e.vel.x = vx;
    // Gravity is added even to a resting body, so each step holds a small fall that finds the
    // support again.
    e.vel.y = std::min(e.vel.y + GRAVITY * DT, OBJECT_FALL_CAP);
    w.move_body(e, DT);
}

TEST(BodyMotion, RestingBodyIsRefoundByEveryTinyFall) {
    World w = loaded(floor_layout());
    run(w, 1);
    ASSERT_TRUE(w.player.grounded);
    EXPECT_EQ(w.player.pos.y, 576.0);

    w.player.vel.y = GRAVITY * DT;  // 12.08 px/s: about 0.1 px in one step
    EXPECT_NEAR(w.player.vel.y, 12.0833, 1e-4);
    w.move_body(w.player, DT);
    EXPECT_TRUE(w.player.grounded);
    EXPECT_EQ(w.player.support, "");
    EXPECT_EQ(w.player.pos.y, 576.0);
    EXPECT_EQ(w.player.vel.y, 0.0);
    run(w, 100);
    EXPECT_TRUE(w.player.grounded);
    EXPECT_EQ(w.player.pos.y, 576.0);
}

TEST(BodyMotion, WalkingIntoObjects) {
    struct Case {
        Kind kind;
        bool passes;
    };
    for (Case c : {Case{Kind::door, true}, Case{Kind::mob, false}, Case{Kind::box, false},
                   Case{Kind::snail, false}}) {
        LevelLayout l = floor_layout();
        with_actor(l, "thing", c.kind, 300, FLOOR_Y);
        World w = loaded(l);
        const Rect thing = rect(w.actors[0]);
        for (int i = 0; i < 120; ++i) {
            // Set again in each step so that the frog keeps pushing; without a fall, only sideways
            // contact decides.
            w.player.vel = {PLAYER_SPEED, 0.0};
            w.move_body(w.player, DT);
        }
        if (c.passes) {
            EXPECT_GT(w.player.pos.x, thing.right()) << kind_name(c.kind);
        } else {
            EXPECT_EQ(w.player.pos.x + w.player.size.x, thing.x) << kind_name(c.kind);
        }
    }
}

// The frog falls from y = 400 onto the thing below it. Through a moonfin or a snail it reaches the
// floor and has an empty support; on a box it stops 58 px higher, and support names the box.
TEST(BodyMotion, NothingStandsOnMoonfinsOrSnailsButBoxesCarry) {
    struct Case {
        Kind kind;
        double feet;
        std::string support;
    };
    for (const Case& c : {Case{Kind::mob, FLOOR_Y, ""}, Case{Kind::snail, FLOOR_Y, ""},
                          Case{Kind::box, FLOOR_Y - 58.0, "thing"}}) {
        LevelLayout l = floor_layout({300.0, 400.0});
        with_actor(l, "thing", c.kind, 300, FLOOR_Y);
        World w = loaded(l);
        run(w, 120);
        EXPECT_TRUE(w.player.grounded) << kind_name(c.kind);
        EXPECT_EQ(bottom(w.player), c.feet) << kind_name(c.kind);
        EXPECT_EQ(w.player.support, c.support) << kind_name(c.kind);
    }
}

TEST(BodyMotion, LandingAcrossGroundAndABoxLevelWithItPicksTheBox) {
    LevelLayout l = floor_layout({350.0, 500.0});
    // The ground is cut into x 40 to 340 and 410 to 1240, and the 70 px wide box fills the pit
    // between them, its top at 698 - 58 = 640. The frog covers 327 to 373, so it meets ground and
    // box at the same height.
    l.terrain[0] = levels::platform(40, 640, 300, 40, false);
    with_tile(l, {410, 640, 830, 40});
    with_tile(l, {340, 698, 70, 40});
    with_actor(l, "box", Kind::box, 375, 698);
    World w = loaded(l);
    ASSERT_EQ(w.actors[0].pos.y, 640.0);
    run(w, 120);
    EXPECT_TRUE(w.player.grounded);
    // Both gaps are equal; tiles come before actors in the obstacle list, and the last of equal
    // gaps wins.
    EXPECT_EQ(w.player.support, "box");
    EXPECT_EQ(bottom(w.player), 640.0);
}

TEST(BodyMotion, CarrierStopsWhenItsRiderMeetsAWall) {
    LevelLayout l = floor_layout({400.0, 582.0});
    with_tile(l, {600, 300, 40, 280});  // hangs down to 580: the box alone fits under it
    with_actor(l, "box", Kind::box, 400, FLOOR_Y);
    World w = loaded(l);
    Actor& box = w.actors[0];
    // Set by hand, so the box carries the frog from the first step.
    w.player.support = "box";
    for (int i = 0; i < 240; ++i) {
        // The carrier moves before its rider. The frog gets no speed of its own, so its way from
        // 400 to 577 comes from the box; there its right edge, 577 + 23, meets the wall at 600 and
        // both stop.
        settle(w, box, CHASE_SPEED);
        settle(w, w.player, 0.0);
    }
    EXPECT_EQ(w.player.support, "box");
    EXPECT_NEAR(w.player.pos.x + w.player.size.x, 600.0, 1e-9);
    EXPECT_NEAR(center(box).x, 577.0, 1e-9);  // its own right edge is under the wall already
}

TEST(BodyMotion, HoppingCarrierStopsWhenItsRiderMeetsTheCeiling) {
    LevelLayout l = floor_layout({400.0, 582.0});
    with_tile(l, {300, 450, 200, 20});  // ceiling bottom at 470
    with_actor(l, "box", Kind::box, 400, FLOOR_Y, {Verb::hop});
    World w = loaded(l);
    const Actor& box = w.actors[0];
    double highest = box.pos.y;
    bool stopped_by_rider = false;
    for (int i = 0; i < 200; ++i) {
        const double before = box.pos.y;
        run(w, 1);
        highest = std::min(highest, box.pos.y);
        // The box rose in this step yet has no speed left, so something stopped it on the way up.
        if (box.pos.y < before && box.vel.y == 0.0) stopped_by_rider = true;
        EXPECT_GE(w.player.pos.y, 470.0 - 1e-9);
    }
    EXPECT_TRUE(stopped_by_rider);
    // The rider's 64 px have to fit between the ceiling at 470 and the box, so the box's top
    // cannot pass 534.
    EXPECT_NEAR(highest, 470.0 + 64.0, 1e-9);
    EXPECT_EQ(w.state, PlayState::playing);
}

TEST(BodyMotion, RisingThroughABoxThenLandingOnIt) {
    LevelLayout l = floor_layout({1000.0, FLOOR_Y});
    with_tile(l, {350, 500, 100, 20}, true);  // one-way shelf holding the box
    with_tile(l, {360, 580, 80, 60});         // step the hopper starts from
    with_actor(l, "box", Kind::box, 400, 500);
    with_actor(l, "hopper", Kind::mob, 400, 580, {Verb::hop});
    World w = loaded(l);
    const Actor& hopper = w.actors[1];
    bool passed_above = false;
    for (int i = 0; i < 200 && hopper.support != "box"; ++i) {
        run(w, 1);
        // Feet above the box's top, 500 - 58 = 442, show that the hopper went up through shelf and
        // box before landing.
        passed_above = passed_above || bottom(hopper) < 442.0;
    }
    EXPECT_TRUE(passed_above);
    EXPECT_EQ(hopper.support, "box");
    EXPECT_EQ(bottom(hopper), 442.0);
}

TEST(BodyMotion, RisingBoxLiftsABodyOffAnOverhangingLedge) {
    LevelLayout l = floor_layout({400.0, 500.0});
    with_tile(l, {250, 500, 150, 20});  // ledge; the frog overhangs its right end by 23 px
    // The box covers x 405 to 475 and the frog 377 to 423, so the rising box meets 18 px of the
    // frog's feet and takes over from the ledge.
    with_actor(l, "box", Kind::box, 440, FLOOR_Y, {Verb::hop});
    World w = loaded(l);
    run(w, 1);
    ASSERT_TRUE(w.player.grounded);
    ASSERT_EQ(w.player.support, "");
    bool lifted = false;
    for (int i = 0; i < 150 && !lifted; ++i) {
        run(w, 1);
        lifted = w.player.support == "box";
    }
    ASSERT_TRUE(lifted);
    EXPECT_EQ(bottom(w.player), w.actors[0].pos.y);
    EXPECT_LT(bottom(w.player), 500.0);
}

TEST(BodyMotion, BoundsClampSideways) {
    World w = loaded(floor_layout({60.0, FLOOR_Y}));
    run(w, 60, -1.0);
    // The left edge stops 2 px inside x = 40; at the other end the right edge stops 2 px inside
    // 1240, which puts pos.x at 1192.
    EXPECT_EQ(w.player.pos.x, 42.0);
    w = loaded(floor_layout({1200.0, FLOOR_Y}));
    run(w, 60, 1.0);
    EXPECT_EQ(w.player.pos.x, 1240.0 - 2.0 - 46.0);
}

TEST(BodyMotion, BodyInsideASolidTileIsNotPushedOut) {
    for (double direction : {1.0, -1.0}) {
        LevelLayout l = floor_layout({300.0, FLOOR_Y});
        // The tile reaches 13 px into the frog, which covers x 277 to 323. A tile already
        // overlapped is no obstacle, so the frog walks at full speed in either direction.
        with_tile(l, {310, 560, 100, 40});
        World w = loaded(l);
        const double x0 = w.player.pos.x;
        run(w, 30, direction);
        EXPECT_NEAR(w.player.pos.x, x0 + direction * 30 * PLAYER_SPEED * DT, 1e-9);
    }
}

TEST(BodyMotion, SweepEdgeRules) {
    World w;
    Actor body = World::make_actor("b", Kind::box, {100, 100}, {});  // (65, 42) .. (135, 100)
    auto tile = [](Rect r, bool thin) { return Collider{r, r, {}, thin}; };
    struct Case {
        const char* name;
        std::vector<Collider> list;
        double amount;
        int axis;
        double moved;
        int hit;  // index in list, -1 none
    };
    // Only what lies ahead stops the body: a floor at 99.98 is already 0.02 px inside it and lets
    // it fall through, while a gap of 0.005 is closed and counts as a hit. Thin colliders stop a
    // fall and a sideways move but not a rise; one-way tiles stay passable sideways because
    // colliders() leaves them out of that list.
    const std::vector<Case> cases = {
        {"zero amount", {tile({65, 100, 70, 10}, false)}, 0.0, 1, 0.0, -1},
        {"gap within contact is zero", {tile({65, 100.005, 70, 10}, false)}, 5.0, 1, 0.005, 0},
        {"resting re-found", {tile({0, 100, 500, 10}, true)}, 0.1, 1, 0.0, 0},
        {"overlapping by more than contact", {tile({0, 99.98, 500, 10}, false)}, 5.0, 1, 5.0, -1},
        {"thin does not stop rising", {tile({0, 20, 500, 10}, true)}, -30.0, 1, -30.0, -1},
        {"solid stops rising", {tile({0, 20, 500, 10}, false)}, -30.0, 1, -12.0, 0},
        {"side contact is no obstacle", {tile({135, 0, 10, 42}, false)}, 5.0, 0, 5.0, -1},
        {"wall ahead", {tile({140, 0, 10, 200}, true)}, 10.0, 0, 5.0, 0},
        {"wall behind moving left", {tile({50, 0, 10, 200}, true)}, -10.0, 0, -5.0, 0},
        {"last of equal gaps wins",
         {tile({0, 100, 500, 10}, false), Collider{{80, 100, 70, 58}, {80, 100, 70, 58}, "box"}},
         3.0, 1, 0.0, 1},
    };
    for (const Case& c : cases) {
        Actor e = body;
        const auto hit = w.sweep_axis(e, c.amount, c.axis, c.list);
        const double moved = c.axis == 0 ? e.pos.x - body.pos.x : e.pos.y - body.pos.y;
        EXPECT_NEAR(moved, c.moved, 1e-12) << c.name;
        if (c.hit < 0) {
            EXPECT_FALSE(hit) << c.name;
        } else {
            ASSERT_TRUE(hit) << c.name;
            // In the tie the two rectangles differ, so comparing them shows which collider was
            // chosen.
            EXPECT_EQ(hit->rect, c.list[static_cast<std::size_t>(c.hit)].rect) << c.name;
        }
    }
}

TEST(BodyMotion, ColliderLists) {
    LevelLayout l = floor_layout();
    with_tile(l, {300, 500, 100, 20}, true);
    with_tile(l, {500, 500, 100, 20}, false, 0);  // destroyed: absent
    with_actor(l, "fin", Kind::mob, 600, FLOOR_Y);
    with_actor(l, "snail", Kind::snail, 700, FLOOR_Y);
    with_actor(l, "box", Kind::box, 800, FLOOR_Y);
    with_actor(l, "exit", Kind::door, 900, FLOOR_Y);
    with_actor(l, "rider", Kind::box, 800, FLOOR_Y - 58);
    World w = loaded(l);
    w.actors[4].support = "box";
    auto ids = [](const std::vector<Collider>& list) {
        std::vector<std::string> out;
        for (const Collider& c : list) out.emplace_back(c.id.empty() ? "tile" : c.id);
        return out;
    };
    using V = std::vector<std::string>;
    // true asks for sideways obstacles, false for vertical ones. The one-way tile counts only
    // vertically, the moonfin and the snail only sideways.
    EXPECT_EQ(ids(w.colliders(w.player, true)), (V{"tile", "fin", "snail", "box", "rider"}));
    EXPECT_EQ(ids(w.colliders(w.player, false)), (V{"tile", "tile", "box", "rider"}));
    EXPECT_EQ(ids(w.colliders(w.actors[2], true)),
              (V{"tile", "fin", "snail", "exit", "player"}));  // its rider never blocks it
    // Vertically the rider does count for its box, while the frog does not; the door is in both of
    // the box's lists.
    EXPECT_EQ(ids(w.colliders(w.actors[2], false)), (V{"tile", "tile", "exit", "rider"}));
    // The frog is missing from the door's list, just as the door is missing from the frog's, so
    // neither blocks the other.
    EXPECT_EQ(ids(w.colliders(w.actors[3], true)), (V{"tile", "fin", "snail", "box", "rider"}));
}

}  // namespace
}  // namespace yw::test
