/*
 * Loads small hand-made levels into a World, advances them and checks the timing, order and
 * outcome of the simulation step. Layouts are shaped with floor_layout, with_actor and with_tile,
 * then loaded and advanced by run, or by step itself where a jump press is needed. Some tests call
 * bite directly and so need not wait for a bite timer. Results are read from the world's state,
 * actors, terrain, tokens and events. Step counts stand for time at 120 steps to the second, so 96
 * steps are 0.8 s. Since y grows downward, a rising body has a negative vel.y.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

namespace yw::test {
namespace {

TEST(WorldStep, NothingMovesOnceTheLevelIsOver) {
    for (PlayState end : {PlayState::won, PlayState::dead}) {
        LevelLayout l = floor_layout({140.0, 400.0});
        // An actor that both hops and chases would show a change in velocity or timers if the step
        // still updated objects.
        with_actor(l, "hopper", Kind::mob, 500, FLOOR_Y, {Verb::hop, Verb::chase});
        World w = loaded(l);
        run(w, 3);
        w.state = end;
        const World before = w;
        // Direction and jump are both given, so a step that still read input would change the
        // player or jump_buffer.
        w.step(DT, 1.0, true, true);
        EXPECT_EQ(w.time, before.time);
        EXPECT_EQ(w.player, before.player);
        EXPECT_EQ(w.actors, before.actors);
        EXPECT_EQ(w.events, before.events);
        EXPECT_EQ(w.jump_buffer, before.jump_buffer);
    }
}

// The step in which the frog, dropped from `spawn`, first stands (counted from 1).
int landing_step(const LevelLayout& l) {
    // Works on its own World, so callers can load the same layout again and meet the landing at
    // the same step number.
    World w = loaded(l);
    for (int i = 1; i < 1000; ++i) {
        run(w, 1);
        if (w.player.grounded) return i;
    }
    // The cap of 999 steps ends the search for a layout without ground; -1 then fails the caller's
    // check on the landing step.
    return -1;
}

TEST(WorldStep, JumpPressedShortlyBeforeLandingIsPerformedOnLanding) {
    const LevelLayout l = floor_layout({140.0, 450.0});
    const int land = landing_step(l);
    // The earliest press needs land - 20 - 1 steps before it, so a short fall would make that
    // count zero or negative.
    ASSERT_GT(land, 30);
    struct Case {
        int early;  // steps before landing at which jump is pressed
        bool jumps;
    };
    // The buffer still holds a press 18 steps old (0.15 s) and has dropped one 20 steps old (about
    // 0.167 s).
    for (Case c : {Case{0, true}, Case{10, true}, Case{18, true}, Case{20, false}}) {
        World w = loaded(l);
        // The press falls in step land - early, and the run after it ends one step past the
        // landing. With early = 18, land - 19 steps run first, the press is step land - 18, and 19
        // more steps reach land + 1. The extra step is needed because a buffered jump is performed
        // in the step after the frog is found standing.
        run(w, land - c.early - 1);
        w.step(DT, 0.0, true, true);
        run(w, c.early + 1);
        EXPECT_EQ(count_events(w, EventKind::jump), c.jumps ? 1 : 0) << c.early;
        if (c.jumps) {
            EXPECT_FALSE(w.player.grounded);
            EXPECT_LT(w.player.vel.y, 0.0);
        }
    }
}

TEST(WorldStep, JumpPressedShortlyAfterWalkingOffALedgeIsStillPerformed) {
    LevelLayout l = floor_layout({200.0, 500.0});
    // The floor is replaced by a ledge from x 40 to 260, so a frog starting at 200 soon walks off
    // its right end.
    l.terrain[0] = levels::platform(40, 500, 220, 40, false);
    // Find the first step after which the frog no longer stands.
    World probe = loaded(l);
    // One step without direction lets the frog settle, because the loop below stops at once when
    // it is not grounded.
    run(probe, 1);
    int off = 0;
    for (int i = 1; i < 300 && probe.player.grounded; ++i) {
        run(probe, 1, 1.0);
        off = i;
    }
    // off stays 0 if the frog did not stand after the settling step, and the press times below
    // would then mean nothing.
    ASSERT_GT(off, 1);
    struct Case {
        int late;  // steps after leaving the ledge
        bool jumps;
    };
    // Leaving the ledge still allows a jump 11 steps later (about 0.092 s) but not 13 steps later
    // (about 0.108 s).
    for (Case c : {Case{1, true}, Case{11, true}, Case{13, false}}) {
        World w = loaded(l);
        run(w, 1);
        // Repeats the probe's walk exactly, so step off is again the first one in the air. With
        // late = 11, off + 10 walking steps run and the press comes in step off + 11.
        run(w, off + c.late - 1, 1.0);
        w.step(DT, 1.0, true, true);
        EXPECT_EQ(count_events(w, EventKind::jump), c.jumps ? 1 : 0) << c.late;
    }
}

TEST(WorldStep, RisingCarrierAddsAQuarterOfItsSpeedToTheJump) {
    struct Case {
        double carrier_speed;  // upward, px/s, after the carrier's own gravity
        double jump;
    };
    // A plain jump starts at -488. A carrier rising at 400 adds 400 / 4 = 100, giving -588, while
    // one sinking at 200 takes nothing away.
    for (Case c : {Case{400.0, -588.0}, Case{0.0, -488.0}, Case{-200.0, -488.0}}) {
        LevelLayout l = floor_layout({400.0, 400.0});
        with_actor(l, "box", Kind::box, 400, 464);
        World w = loaded(l);
        Actor& box = w.actors[0];
        // The step adds GRAVITY * DT to the box before the jump reads its speed, so that amount is
        // subtracted here to leave exactly the speed named in the case.
        box.vel.y = -c.carrier_speed - GRAVITY * DT;
        // pos is the top-left corner, so this puts the frog's feet on the box's top. grounded and
        // support are set by hand to make the box the carrier without waiting for a landing.
        w.player.pos.y = box.pos.y - w.player.size.y;
        w.player.grounded = true;
        w.player.support = "box";
        w.step(DT, 0.0, true, true);
        ASSERT_EQ(count_events(w, EventKind::jump), 1);
        EXPECT_NEAR(box.vel.y, -c.carrier_speed, 1e-9);
        // Gravity also acts on the frog in the step of the jump, so its speed afterwards is the
        // jump speed plus one step of gravity.
        EXPECT_NEAR(w.player.vel.y, c.jump + GRAVITY * DT, 1e-9) << c.carrier_speed;
    }
}

TEST(WorldStep, ChaseHasADeadZone) {
    struct Case {
        double offset;  // object's centre x minus the frog's
        double vel;
    };
    // An object up to 58 px from the frog's centre stands still, the limit included; at 58.5 it
    // already moves at the full 130. The sign points toward the frog: an object to its right gets
    // -130, one to its left 130.
    for (Case c : {Case{58.0, 0.0}, Case{-58.0, 0.0}, Case{20.0, 0.0}, Case{58.5, -130.0},
                   Case{-300.0, 130.0}}) {
        LevelLayout l = floor_layout({600.0, FLOOR_Y});
        with_actor(l, "friend", Kind::mob, 600 + c.offset, 500, {Verb::chase});
        // The chaser gets its own raised tile, which keeps it clear of the frog even when the
        // offset is only 20.
        with_tile(l, {300, 500, 600, 20});
        World w = loaded(l);
        run(w, 1);
        EXPECT_EQ(w.actors[0].vel.x, c.vel) << c.offset;
    }
}

TEST(WorldStep, HopAndBiteRhythm) {
    LevelLayout l = floor_layout({140.0, FLOOR_Y});
    with_actor(l, "hopper", Kind::mob, 700, FLOOR_Y, {Verb::hop});
    with_actor(l, "biter", Kind::mob, 170, FLOOR_Y, {Verb::bite});  // the frog is in reach
    World w = loaded(l);
    std::vector<int> hops;
    std::vector<int> bites;
    for (int i = 1; i <= 400; ++i) {
        // Emptying the list before each step makes count_events report this step alone, so i is
        // the step of the hop.
        w.events.clear();
        run(w, 1);
        if (count_events(w, EventKind::hop)) hops.push_back(i);
        // bite_feedback has its full value in the step of the bite and has fallen below it by the
        // next one, so equality marks a bite once.
        if (w.actors[1].bite_feedback == BITE_INDICATION) bites.push_back(i);
        if (w.state != PlayState::playing) break;
    }
    ASSERT_GE(hops.size(), 1u);
    EXPECT_NEAR(hops[0], 96, 1);  // 0.8 s
    if (hops.size() > 1) {
        EXPECT_NEAR(hops[1] - hops[0], 216, 1);  // 1.8 s
    }
    ASSERT_EQ(bites.size(), 2u);  // the first at 0.6 s, while the frog is still immune
    // The steps are seconds times 120: 0.6 s gives 72, and 0.65 s gives 78, which puts the fatal
    // bite near step 150.
    EXPECT_NEAR(bites[0], 72, 1);
    EXPECT_NEAR(bites[1] - bites[0], 78, 1);  // 0.65 s later it ends the level
    EXPECT_EQ(w.state, PlayState::dead);
    EXPECT_EQ(w.death_reason, "被动作源的啃咬击中。先取下它的「啃咬」，或离开红色范围。");
    EXPECT_EQ(w.failure_source, "biter");
}

TEST(WorldStep, BitesRunInListOrderAndTheFirstFatalOneEndsTheStep) {
    LevelLayout l = floor_layout({300.0, FLOOR_Y});
    with_actor(l, "first", Kind::mob, 250, FLOOR_Y, {Verb::bite});
    with_actor(l, "second", Kind::mob, 600, FLOOR_Y, {Verb::bite});
    with_tile(l, {640, 560, 40, 80}, false, 3, "gate");  // in reach of "second" only
    with_actor(l, "third", Kind::mob, 350, FLOOR_Y, {Verb::bite});
    World w = loaded(l);
    w.invincible = 0.0;
    // Equal timers make both bites due in the same step, so list order alone decides which runs
    // first.
    w.actors[1].bite_timer = w.actors[0].bite_timer;
    int steps = 0;
    while (w.state == PlayState::playing && steps < 200) {
        // Immunity is cleared before every step so that the first bite to come due is fatal.
        w.invincible = 0.0;
        run(w, 1);
        ++steps;
    }
    // "third" stands as near the frog as "first" but comes later in the list, so it must not be
    // named as the source.
    EXPECT_EQ(w.failure_source, "first");
    EXPECT_EQ(w.actors[1].bite_feedback, 0.0);
    // The untouched gate shows that "second" did no damage in the step in which "first" ended the
    // level.
    EXPECT_EQ(w.terrain[1].hp, 3);
    EXPECT_GT(w.actors[1].bite_timer, 0.0);  // never reached: the step returned
    EXPECT_EQ(w.actors[2].bite_feedback, 0.0);
}

TEST(WorldStep, DestroyedObjectsDropTheirVerbsAsTokens) {
    // Bitten: at the object's centre (500, 400).
    LevelLayout l = floor_layout();
    with_actor(l, "fin", Kind::mob, 500, 414, {Verb::chase, Verb::bite});
    with_actor(l, "biter", Kind::mob, 560, 414, {Verb::bite});
    World w = loaded(l);
    ASSERT_EQ(center(w.actors[0]), Vec2(500, 400));
    // With one hit point left, a single bite destroys the object.
    w.actors[0].hp = 1;
    w.bite(w.actors[1]);
    EXPECT_FALSE(w.actors[0].alive);
    EXPECT_TRUE(w.actors[0].verbs.empty());
    ASSERT_EQ(w.tokens.size(), 2u);
    EXPECT_EQ(w.tokens[0].verb, Verb::chase);
    // Tokens start 16 px above the object's centre and lie 38 px apart in verb order: (500, 384),
    // then (538, 384).
    EXPECT_EQ(w.tokens[0].pos, Vec2(500, 384));
    EXPECT_EQ(w.tokens[1].verb, Verb::bite);
    EXPECT_EQ(w.tokens[1].pos, Vec2(538, 384));
    EXPECT_NE(w.tokens[0].serial, w.tokens[1].serial);
    EXPECT_EQ(w.events[0].kind, EventKind::break_);
    EXPECT_EQ(w.events[0].pos, Vec2(500, 400));
    EXPECT_TRUE(w.actors[1].bite_hit);

    // Lost by falling: near the frog's start, spawn + (60, -80).
    LevelLayout fall = floor_layout({140.0, 660.0});
    // The floor ends at x 440, so the object at 900 has nothing below it and drops out of the map.
    fall.terrain[0] = levels::platform(40, 660, 400, 40, false);
    with_actor(fall, "fin", Kind::mob, 900, 500, {Verb::chase, Verb::bite});
    World f = loaded(fall);
    run(f, 200);
    EXPECT_FALSE(f.actors[0].alive);
    ASSERT_EQ(f.tokens.size(), 2u);
    // The base point is (140 + 60, 660 - 80) = (200, 580), and the same 16 px lift gives y 564;
    // the second token is again 38 px further right.
    EXPECT_EQ(f.tokens[0].pos, Vec2(200, 564));
    EXPECT_EQ(f.tokens[1].pos, Vec2(238, 564));
    // Losing an ordinary object does not end the level, unlike losing the door.
    EXPECT_EQ(f.state, PlayState::playing);
}

TEST(WorldStep, DoorCarryingBiteCannotBeUsedUntilTheBiteIsTaken) {
    LevelLayout l = floor_layout({140.0, FLOOR_Y});
    with_actor(l, "exit", Kind::door, 160, FLOOR_Y, {Verb::bite});
    World w = loaded(l);
    // Frog and door overlap from the start, so touching alone would have won by now. Thirty steps
    // are 0.25 s, well short of the first bite at 0.6 s.
    run(w, 30);
    EXPECT_EQ(w.state, PlayState::playing);
    // take_action returns an empty string on success, and the very next step then counts the touch
    // as a win.
    ASSERT_EQ(w.take_action("exit"), "");
    run(w, 1);
    EXPECT_EQ(w.state, PlayState::won);
    EXPECT_EQ(w.events.back().kind, EventKind::win);
    EXPECT_EQ(w.events.back().pos, center(*w.entity("exit")));
}

TEST(WorldStep, DoorIsTouchedWithinFivePixels) {
    struct Case {
        double gap;  // between the frog's right edge and the door's left edge
        bool wins;
    };
    // The limit is exclusive: a gap of 4.9 wins and 5.0 does not. Overlapping the door by 30 px
    // counts as touching too.
    for (Case c : {Case{4.9, true}, Case{5.0, false}, Case{8.0, false}, Case{-30.0, true}}) {
        LevelLayout l = floor_layout({140.0, FLOOR_Y});
        // The frog is 46 px wide, so its right edge is at 140 + 23 = 163. The door is placed by
        // its centre, hence half its width, 38, is added after the gap.
        with_actor(l, "exit", Kind::door, 163.0 + c.gap + 38.0, FLOOR_Y);
        World w = loaded(l);
        run(w, 1);
        EXPECT_EQ(w.state == PlayState::won, c.wins) << c.gap;
    }
}

TEST(WorldStep, EndMessages) {
    struct Case {
        const char* name;
        LevelLayout layout;
        std::string reason;
        std::string source;
    };
    LevelLayout frog_falls = floor_layout({140.0, 400.0});
    frog_falls.terrain.clear();
    LevelLayout door_falls = floor_layout();
    with_actor(door_falls, "exit", Kind::door, 900, 400);
    // The floor is cut to x 40 to 440, leaving the door at 900 without support.
    door_falls.terrain[0] = levels::platform(40, 640, 400, 40, false);
    LevelLayout door_bitten = floor_layout();
    with_actor(door_bitten, "exit", Kind::door, 900, FLOOR_Y);
    with_actor(door_bitten, "biter", Kind::box, 980, FLOOR_Y, {Verb::bite});
    LevelLayout both = door_bitten;
    both.spawn = {1010.0, FLOOR_Y - 58.0};  // standing on the biting box
    // Falls leave failure_source empty, and bites name the biter. When one bite hits both door and
    // frog, the frog's message is the one kept.
    const Case cases[] = {
        {"frog falls", frog_falls, "掉到纸页外了。换一种组合，再试一次。", ""},
        {"door falls", door_falls, "出口掉出纸页了。按 R 重来。", ""},
        {"door bitten", door_bitten, "出口被箱子咬坏了。工具清障后，及时取回「啃咬」。", "biter"},
        {"door and frog bitten", both, "被箱子的啃咬击中。先取下它的「啃咬」，或离开红色范围。",
         "biter"},
    };
    for (const Case& c : cases) {
        World w = loaded(c.layout);
        // One hit point each lets the first bite destroy the door.
        for (Actor& a : w.actors) a.hp = 1;
        for (int i = 0; i < 400 && w.state == PlayState::playing; ++i) {
            w.invincible = 0.0;
            run(w, 1);
        }
        EXPECT_EQ(w.state, PlayState::dead) << c.name;
        EXPECT_EQ(w.death_reason, c.reason) << c.name;
        EXPECT_EQ(w.failure_source, c.source) << c.name;
        EXPECT_GE(count_events(w, EventKind::dead), 1) << c.name;
        // A fatal bite may leave either its own event or the dead event last, so both are
        // accepted.
        EXPECT_EQ(w.events.back().kind == EventKind::dead || w.events.back().kind == EventKind::bite, true);
    }
}

TEST(WorldStep, BittenWoodBreaksAndIsGoneForEveryRule) {
    LevelLayout l = floor_layout({140.0, FLOOR_Y});
    with_tile(l, {600, 560, 40, 80}, false, 1, "gate");
    with_actor(l, "biter", Kind::mob, 670, FLOOR_Y, {Verb::bite});
    with_actor(l, "far", Kind::mob, 480, FLOOR_Y);
    World w = loaded(l);
    w.player.pos.x = 740.0;  // beyond the gate, just out of the biter's reach
    const Actor& far = w.actors[1];
    // The ray from the frog at x 740 to the object at 480 crosses the gate, which spans 600 to
    // 640.
    EXPECT_EQ(w.reach_error(&far), "实体地形挡住了动作射线");
    w.snail_motion.rebuild(w.terrain);
    const std::size_t edges_before = w.snail_motion.edges.size();
    w.bite(w.actors[0]);
    // A broken tile stays in the terrain list with hp 0 so that indices hold. Each rule has to
    // skip it by its hp, as the collider, reach and snail edge checks below confirm.
    EXPECT_EQ(w.terrain[1].hp, 0);
    ASSERT_FALSE(w.events.empty());
    EXPECT_EQ(w.events[0].kind, EventKind::break_);
    EXPECT_EQ(w.events[0].pos, Vec2(620, 600));
    EXPECT_EQ(w.colliders(w.player, true).size(), 3u);  // floor, the two moonfins
    EXPECT_EQ(w.reach_error(&far), "");
    // The edges are built from the terrain at the time of the call, so they must be rebuilt before
    // the counts can be compared.
    w.snail_motion.rebuild(w.terrain);
    EXPECT_LT(w.snail_motion.edges.size(), edges_before);
    // A second bite finds nothing left to damage.
    const std::size_t events = w.events.size();
    w.bite(w.actors[0]);
    // hp must stop at 0: another decrement would give -1, the value that plain tiles such as the
    // floor carry.
    EXPECT_EQ(w.terrain[1].hp, 0);
    EXPECT_EQ(w.events.size(), events);
}

TEST(WorldStep, GraceProtectsAndDisarms) {
    LevelLayout l = floor_layout({140.0, FLOOR_Y});
    with_actor(l, "biter", Kind::mob, 170, FLOOR_Y, {Verb::bite});
    with_actor(l, "victim", Kind::mob, 230, FLOOR_Y);
    World w = loaded(l);
    w.invincible = 0.0;
    // The frog's own immunity is already off, so the biter's grace is all that protects it here.
    w.actors[0].grace = 0.3;  // its own bite cannot hurt the frog
    w.actors[1].grace = 0.3;  // and cannot hurt an object that just received a verb
    w.bite(w.actors[0]);
    EXPECT_EQ(w.state, PlayState::playing);
    EXPECT_EQ(w.actors[1].hp, 3);
    // bite_hit stays false because the bite damaged nothing, although two targets were in reach.
    EXPECT_FALSE(w.actors[0].bite_hit);
    w.actors[1].grace = 0.0;
    w.bite(w.actors[0]);
    // The biter still has its grace, which shows that a biter's grace spares the frog but not
    // other objects.
    EXPECT_EQ(w.actors[1].hp, 2);
    EXPECT_EQ(w.actors[1].flash, HIT_FLASH);
    EXPECT_TRUE(w.actors[0].bite_hit);
}

// The sound and the tools read the kinds by these names.
TEST(WorldEvents, KindNamesAreExactBothWays) {
    const std::pair<EventKind, const char*> names[] = {
        {EventKind::take, "take"}, {EventKind::give, "give"},     {EventKind::jump, "jump"},
        {EventKind::hop, "hop"},   {EventKind::bite, "bite"},     {EventKind::break_, "break"},
        {EventKind::dead, "dead"}, {EventKind::win, "win"},
    };
    // Going through both directions catches a name that is written one way and read another.
    // break_ carries an underscore because break is a keyword; its name has none.
    for (const auto& [kind, name] : names) {
        EXPECT_EQ(event_name(kind), name);
        EXPECT_EQ(parse_event(name), kind) << name;
    }
    // Parsing trims nothing, ignores no case and accepts no longer word that merely begins with a
    // name.
    for (const char* other : {"", "Take", "break_", "wins", " hop"}) {
        EXPECT_FALSE(parse_event(other).has_value()) << '"' << other << '"';
    }
}

}  // namespace
}  // namespace yw::test
