/*
 * Checks how a verb moves between the frog's single held slot and an object's verb list, or from a
 * dropped token into that slot. A case arranges a world, asks an error query, then in several
 * tests performs the action and compares the world afterwards. Cases that refuse often break more
 * than one rule at once, so the message returned shows which rule is tested first. The later tests
 * cover the geometry behind a refusal: distance, the ray from the frog's centre and the tile that
 * stops it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures.h"

namespace yw::test {
namespace {

// The frog stands at spawn (140, 640), so its centre is (140, 608). Targets are placed by
// their centre; the tests never step, so nothing falls.
void place(Actor& a, Vec2 centre) { a.pos = centre - a.size / 2.0; }

const Vec2 FROG{140.0, 608.0};

// Holds the world by value, and target() looks the actor up on each call, so it stays right when
// an Arena is returned or copied. A reference kept from it lasts only as long as this world's
// actor list is left alone.
struct Arena {
    World w;
    Actor& target() { return w.actors[0]; }
};

// The actor is built at the origin and then moved by its centre, so its size need not be known
// here. The optional wall covers x 300 to 340 and y 400 to 640, which cuts a level ray at y 608 to
// any target beyond it.
Arena arena(std::initializer_list<Verb> verbs, Vec2 at, bool wall = false) {
    LevelLayout l = floor_layout();
    if (wall) with_tile(l, {300, 400, 40, 240});
    with_actor(l, "t", Kind::mob, 0, 0, verbs);
    Arena a{loaded(l)};
    place(a.target(), at);
    return a;
}

// The order runs from play state to full slot to distance to terrain. The first row breaks three
// rules (game won, slot full, 460 px away) and must still report the state; the fourth is both 560
// px away and behind the wall, and must report the distance.
TEST(Transfers, TakeRefusalsInTheirOrder) {
    struct Case {
        const char* name;
        std::initializer_list<Verb> verbs;
        Vec2 at;
        bool wall;
        Verb held;
        PlayState state;
        bool alive;
        std::string message;
    };
    const Vec2 near{300, 608};
    const Vec2 far{600, 608};
    const Vec2 behind_wall{400, 608};
    const Case cases[] = {
        {"over", {Verb::hop}, far, false, Verb::bite, PlayState::won, true, "当前无法转移动作"},
        {"dead frog", {Verb::hop}, near, false, Verb::none, PlayState::dead, true,
         "当前无法转移动作"},
        {"slot before distance", {Verb::hop}, far, false, Verb::bite, PlayState::playing, true,
         "暂存槽已有动作：先赋予另一个物体"},
        {"distance before terrain", {Verb::hop}, {700, 608}, true, Verb::none,
         PlayState::playing, true, "距离 560 / 射程 340：再靠近一点"},
        {"behind a wall", {Verb::hop}, behind_wall, true, Verb::none, PlayState::playing, true,
         "实体地形挡住了动作射线"},
        {"gone", {Verb::hop}, near, false, Verb::none, PlayState::playing, false,
         "这个物体已经不在这里了"},
        {"nothing to take", {}, near, false, Verb::none, PlayState::playing, true,
         "目标没有可以吸取的动作"},
        {"allowed", {Verb::hop}, near, false, Verb::none, PlayState::playing, true, ""},
    };
    // The query and the action must give the same message. A refused take also has to leave
    // actors, held verb and events as they were, so a snapshot is compared; the allowed row skips
    // this because it does change the world.
    for (const Case& c : cases) {
        Arena a = arena(c.verbs, c.at, c.wall);
        a.w.held = c.held;
        a.w.state = c.state;
        a.target().alive = c.alive;
        EXPECT_EQ(a.w.take_error("t"), c.message) << c.name;
        const World before = a.w;
        EXPECT_EQ(a.w.take_action("t"), c.message) << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(a.w.actors, before.actors) << c.name;
            EXPECT_EQ(a.w.held, before.held) << c.name;
            EXPECT_TRUE(a.w.events.empty()) << c.name;
        }
    }
    // Without the reach test only presence counts.
    Arena a = arena({Verb::hop}, {1100, 608}, true);
    // The target is 960 px away with the wall between, so either reach rule would refuse it if the
    // second argument were left at its default.
    EXPECT_EQ(a.w.take_error("t", false), "");
    EXPECT_EQ(a.w.take_error("nobody", false), "这个物体已经不在这里了");
    EXPECT_EQ(a.w.take_error("nobody"), "这个物体已经不在这里了");
}

// Here the order is empty slot, distance, duplicate verb, then full slots. The "too far" target
// already has the held verb, yet distance is reported; the "already has chase" target is also
// full, yet the duplicate is reported.
TEST(Transfers, GiveRefusalsInTheirOrder) {
    struct Case {
        const char* name;
        std::initializer_list<Verb> verbs;
        Vec2 at;
        Verb held;
        std::string message;
    };
    const Vec2 near{300, 608};
    const Case cases[] = {
        {"empty slot", {}, {900, 608}, Verb::none, "暂存槽为空：先空手点击吸取一个动作"},
        {"too far", {Verb::bite}, {900, 608}, Verb::bite, "距离 760 / 射程 340：再靠近一点"},
        {"already has it", {Verb::bite}, near, Verb::bite, "目标已经具有「啃咬」"},
        {"already has chase", {Verb::hop, Verb::chase}, near, Verb::chase,
         "目标已经具有「追逐」"},
        {"both slots full", {Verb::hop, Verb::chase}, near, Verb::bite,
         "目标的两格动作槽已满，先取下一个动作"},
        {"allowed", {Verb::hop}, near, Verb::bite, ""},
    };
    for (const Case& c : cases) {
        Arena a = arena(c.verbs, c.at);
        a.w.held = c.held;
        EXPECT_EQ(a.w.give_error("t"), c.message) << c.name;
    }
    // State and presence are checked for giving as well, and presence still counts when the reach
    // test is turned off.
    Arena a = arena({}, {300, 608});
    a.w.held = Verb::hop;
    a.w.state = PlayState::dead;
    EXPECT_EQ(a.w.give_error("t"), "当前无法转移动作");
    a.w.state = PlayState::playing;
    a.target().alive = false;
    EXPECT_EQ(a.w.give_error("t"), "这个物体已经不在这里了");
    EXPECT_EQ(a.w.give_error("t", false), "这个物体已经不在这里了");
}

// The limit is inclusive: exactly 340 passes. The shown distance is rounded up, so 340.0001 reads
// 341 and a refusal can never claim a distance equal to the range.
TEST(Transfers, ReachIsMeasuredCentreToCentreAndRoundedUp) {
    struct Case {
        double distance;
        std::string message;
    };
    const Case cases[] = {
        {340.0, ""},
        {340.0001, "距离 341 / 射程 340：再靠近一点"},
        {341.2, "距离 342 / 射程 340：再靠近一点"},
        // Beyond what the message can show: a sane number, not an overflowed cast.
        {1e20, "距离 1000000000 / 射程 340：再靠近一点"},
        {std::numeric_limits<double>::infinity(), "距离 1000000000 / 射程 340：再靠近一点"},
    };
    for (const Case& c : cases) {
        // Diagonal, so that both axes count.
        const double d = c.distance / std::sqrt(2.0);
        // At 341.2 px each axis differs by only about 241 px, so a check of one axis alone would
        // wrongly let the target through.
        Arena a = arena({Verb::hop}, FROG + Vec2(d, -d));
        EXPECT_EQ(a.w.take_error("t"), c.message) << c.distance;
    }
}

// Frog and targets share y 608, so the ray is level, and at 260 or 280 px range never interferes.
// Tiles are shrunk by 1 px per side before the test: a top edge at 607.5 becomes 608.5 and lies
// below the ray, while 606.5 becomes 607.5 and blocks it. A ledge top at 608 becomes 609, so
// objects standing on a surface stay reachable.
TEST(Transfers, WhatBlocksTheRay) {
    struct Case {
        const char* name;
        Tile tile;
        Vec2 target;
        bool blocked;
    };
    const Case cases[] = {
        {"solid wall", Tile{{300, 400, 40, 240}, false, -1, ""}, {400, 608}, true},
        {"one-way platform", Tile{{300, 400, 40, 240}, true, -1, ""}, {400, 608}, false},
        {"standing wood", Tile{{300, 400, 40, 240}, false, 2, "w"}, {400, 608}, true},
        {"destroyed wood", Tile{{300, 400, 40, 240}, false, 0, "w"}, {400, 608}, false},
        // The ray runs 0.5 px inside the tile's top edge: the 1 px shrink lets it pass.
        {"grazing an edge", Tile{{200, 607.5, 200, 40}, false, -1, ""}, {420, 608}, false},
        {"1.5 px inside an edge", Tile{{200, 606.5, 200, 40}, false, -1, ""}, {420, 608}, true},
        // A target standing on a ledge: the ray runs along the ledge's top surface.
        {"along a surface", Tile{{100, 608, 400, 40}, false, -1, ""}, {400, 608}, false},
    };
    for (const Case& c : cases) {
        LevelLayout l = floor_layout();
        l.terrain.push_back(c.tile);
        with_actor(l, "t", Kind::mob, 0, 0, {Verb::hop});
        World w = loaded(l);
        place(w.actors[0], c.target);
        EXPECT_EQ(w.take_error("t"), c.blocked ? "实体地形挡住了动作射线" : "") << c.name;
        // The blocker query must agree with the message, since both describe the same ray.
        EXPECT_EQ(w.reach_blocker(&w.actors[0]).has_value(), c.blocked) << c.name;
    }
}

// Nearness along the ray decides, not list order. The ray covers 300 px from x 140; the near tiles
// are entered after 161 px and the far one after 241 px.
TEST(Transfers, TheBlockerIsTheNearestTileWhereTheRayEntersIt) {
    LevelLayout l = floor_layout();
    with_tile(l, {380, 500, 40, 200});  // farther, listed first
    with_tile(l, {300, 500, 40, 200});
    with_tile(l, {300, 500, 40, 200});  // equal to the one before: the first of them wins
    with_actor(l, "t", Kind::mob, 0, 0, {Verb::hop});
    World w = loaded(l);
    place(w.actors[0], {440, 608});
    const auto blocker = w.reach_blocker(&w.actors[0]);
    ASSERT_TRUE(blocker);
    // The reported rect is the full tile, while the entry point lies on the shrunken one, hence x
    // 301 instead of 300.
    EXPECT_EQ(blocker->rect, Rect(300, 500, 40, 200));
    EXPECT_NEAR(blocker->point.x, 301.0, 1e-9);
    EXPECT_NEAR(blocker->point.y, 608.0, 1e-9);
    EXPECT_FALSE(w.reach_blocker(static_cast<const Actor*>(nullptr)));
}

// The result is the share of the way from a to b at which the segment enters the rect, or -1 if it
// does not. From x 0 to 20, the left face at x 10 gives 10 / 20 = 0.5. Edges count as part of the
// rect, and so does an entry exactly at b, which gives 1. A start inside gives 0, and a
// zero-length segment is judged by its point alone.
TEST(Transfers, LineRectFraction) {
    const Rect r{10, 10, 10, 10};
    struct Case {
        const char* name;
        Vec2 a;
        Vec2 b;
        double fraction;
    };
    const Case cases[] = {
        {"enters the left face", {0, 15}, {20, 15}, 0.5},
        {"starts inside", {15, 15}, {40, 40}, 0.0},
        {"misses", {0, 0}, {30, 5}, -1.0},
        {"vertical on the right edge", {20, 0}, {20, 30}, 1.0 / 3.0},
        {"vertical just outside", {20.001, 0}, {20.001, 30}, -1.0},
        {"touches a corner", {0, 20}, {10, 30}, -1.0},
        {"reaches a corner", {0, 0}, {10, 10}, 1.0},
        {"ends short", {0, 15}, {9, 15}, -1.0},
        {"horizontal on the top edge", {0, 10}, {40, 10}, 0.25},
        {"zero length inside", {12, 12}, {12, 12}, 0.0},
        {"zero length outside", {2, 2}, {2, 2}, -1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(World::line_rect_fraction(c.a, c.b, r), c.fraction, 1e-12) << c.name;
    }
}

// Verbs form a queue: a take removes the first and a give appends at the end. So {hop, chase}
// becomes {chase} and then {chase, hop}, and repeated taking and giving cycles through them.
TEST(Transfers, TakeAndGiveMoveVerbsInOrder) {
    Arena a = arena({Verb::hop, Verb::chase}, {300, 608});
    Actor& t = a.target();
    t.hop_timer = 1.1;
    t.bite_timer = 0.2;
    ASSERT_EQ(a.w.take_action("t"), "");
    EXPECT_EQ(a.w.held, Verb::hop);
    EXPECT_EQ(t.verbs, std::vector<Verb>{Verb::chase});
    EXPECT_EQ(t.flash, TRANSFER_FLASH);
    EXPECT_EQ(t.hop_timer, 1.1);  // taking leaves the timers alone
    EXPECT_EQ(t.bite_timer, 0.2);
    EXPECT_EQ(t.grace, 0.0);
    EXPECT_EQ(a.w.transfers, 1);
    ASSERT_EQ(a.w.events.size(), 1u);
    // The event carries the target's centre and the verb that moved.
    EXPECT_EQ(a.w.events[0], (WorldEvent{EventKind::take, {300, 608}, Verb::hop}));

    ASSERT_EQ(a.w.give_action("t"), "");
    EXPECT_EQ(t.verbs, (std::vector<Verb>{Verb::chase, Verb::hop}));
    EXPECT_EQ(a.w.held, Verb::none);
    EXPECT_EQ(a.w.transfers, 2);
    EXPECT_EQ(a.w.events.back(), (WorldEvent{EventKind::give, {300, 608}, Verb::hop}));

    // What each given verb sets on the receiver.
    struct Case {
        Verb verb;
        double hop_timer;
        double bite_timer;
    };
    for (Case c : {Case{Verb::hop, 0.4, 0.2}, Case{Verb::bite, 1.1, 0.65},
                   Case{Verb::chase, 1.1, 0.2}}) {
        // Both timers start at values that no give sets, so an untouched one is recognisable. Hop
        // resets only the hop timer, bite only the bite timer and chase neither; grace and flash
        // are set in all three cases.
        Arena g = arena({}, {300, 608});
        g.target().hop_timer = 1.1;
        g.target().bite_timer = 0.2;
        g.w.held = c.verb;
        ASSERT_EQ(g.w.give_action("t"), "");
        EXPECT_EQ(g.target().hop_timer, c.hop_timer) << verb_name(c.verb);
        EXPECT_EQ(g.target().bite_timer, c.bite_timer) << verb_name(c.verb);
        EXPECT_EQ(g.target().grace, GIVE_GRACE) << verb_name(c.verb);
        EXPECT_EQ(g.target().flash, TRANSFER_FLASH) << verb_name(c.verb);
    }
}

// The door's centre is about 260 px from the frog, so the normal reach rules allow both moves.
TEST(Transfers, TheDoorGivesAndReceivesLikeAnyObject) {
    LevelLayout l = floor_layout();
    with_actor(l, "exit", Kind::door, 400, FLOOR_Y, {Verb::bite});
    World w = loaded(l);
    ASSERT_EQ(w.take_action("exit"), "");
    EXPECT_EQ(w.give_action("exit"), "");
    EXPECT_EQ(w.entity("exit")->verbs, std::vector<Verb>{Verb::bite});
}

// The second argument chooses the direction: false takes, true gives. The expected verb is
// compared with the one that would really move, which is the target's first verb on a take and the
// held verb on a give. Chase is refused at first although the target has it, because hop is in
// front.
TEST(Transfers, ContactChecksPresenceAndTheExpectedVerbButNotReach) {
    Arena a = arena({Verb::hop, Verb::chase}, {1000, 608}, true);  // far and behind a wall
    EXPECT_EQ(a.w.contact_action("t", false, Verb::chase), "动作已变化，请重新吐舌");
    EXPECT_EQ(a.w.held, Verb::none);
    EXPECT_EQ(a.target().verbs.size(), 2u);
    EXPECT_TRUE(a.w.events.empty());
    EXPECT_EQ(a.w.contact_action("t", false, Verb::hop), "");
    EXPECT_EQ(a.w.held, Verb::hop);
    EXPECT_EQ(a.w.contact_action("t", true, Verb::bite), "动作已变化，请重新吐舌");
    EXPECT_EQ(a.w.contact_action("t", true, Verb::hop), "");
    EXPECT_EQ(a.target().verbs, (std::vector<Verb>{Verb::chase, Verb::hop}));
    EXPECT_EQ(a.w.transfers, 2);
    a.target().alive = false;
    EXPECT_EQ(a.w.contact_action("t", false, Verb::chase), "这个物体已经不在这里了");
    // The target is still dead here, so this also shows that play state is tested before presence.
    a.w.state = PlayState::won;
    EXPECT_EQ(a.w.contact_action("t", false, Verb::chase), "当前无法转移动作");
}

TEST(Transfers, PickingUpTokens) {
    World w = loaded(floor_layout());
    w.tokens.push_back(Token{Verb::chase, {200, 600}, 1});
    w.tokens.push_back(Token{Verb::bite, {238, 600}, 2});
    w.tokens.push_back(Token{Verb::hop, {900, 608}, 3});
    struct Case {
        int index;
        std::string message;
    };
    // With three tokens, -1 and 3 lie just outside the valid indices on either side and must be
    // refused rather than read.
    for (Case c : {Case{-1, "这张动作纸签已不存在"}, Case{3, "这张动作纸签已不存在"},
                   Case{2, "距离 760 / 射程 340：再靠近一点"}, Case{0, ""}}) {
        EXPECT_EQ(w.token_error(c.index), c.message) << c.index;
    }
    ASSERT_EQ(w.pick_token(0), "");
    EXPECT_EQ(w.held, Verb::chase);
    // Picking up a token is not counted as a transfer, although it raises the same take event.
    EXPECT_EQ(w.transfers, 0);
    ASSERT_EQ(w.tokens.size(), 2u);
    // The picked token is erased and later ones move down, so an index kept from before a pickup
    // may now name a different token.
    EXPECT_EQ(w.tokens[0].verb, Verb::bite);  // the former token 1
    EXPECT_EQ(w.events.back(), (WorldEvent{EventKind::take, {200, 600}, Verb::chase}));
    EXPECT_EQ(w.pick_token(0), "暂存槽已有动作：先赋予另一个物体");
    EXPECT_EQ(w.tokens.size(), 2u);
    w.held = Verb::none;
    w.state = PlayState::dead;
    EXPECT_EQ(w.token_error(0), "当前无法拾取动作");
}

// The token is 260 px away, within range, so only the wall can cause the refusal.
TEST(Transfers, TokensBehindTerrainAreBlocked) {
    LevelLayout l = floor_layout();
    with_tile(l, {300, 400, 40, 240});
    World w = loaded(l);
    w.tokens.push_back(Token{Verb::chase, {400, 608}, 1});
    EXPECT_EQ(w.token_error(0), "实体地形挡住了动作射线");
}

}  // namespace
}  // namespace yw::test
