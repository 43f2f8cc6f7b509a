/*
 * Drives a DemoRecorder through steps, takes, gives, a stage mark and reloads, and checks which
 * commands it writes down and how long its events and last error stay. The closing test feeds a
 * recorder and a plain World the same input side by side and expects the same end state. Their
 * shared layout has one actor within transfer range of the spawn and one outside it.
 */
#include <gtest/gtest.h>

#include "core/demo_recorder.h"
#include "fixtures.h"

namespace yw::test {
namespace {

LevelLayout recorder_layout() {
    LevelLayout l = floor_layout();
    // The frog spawns at x 140, so this one is 160 px along the floor, within the range of 340;
    // the next, 860 px along, is refused.
    with_actor(l, "near", Kind::mob, 300, FLOOR_Y, {Verb::hop});
    with_actor(l, "far", Kind::mob, 1000, FLOOR_Y, {Verb::hop});
    return l;
}

TEST(DemoRecorder, StepsAreRecordedAndTheirEventsDiscarded) {
    DemoRecorder r;
    r.load_layout(recorder_layout());
    run(r, 1);  // settle on the floor so that the jump is taken
    r.step(DT, 1.0, true);
    ASSERT_EQ(r.commands.size(), 2u);
    // The settling step counts too, although run() makes it through a World reference, so the jump
    // is at index 1.
    const DemoCommand& tick = r.commands[1];
    EXPECT_EQ(tick.op, "tick");
    EXPECT_EQ(tick.direction, 1.0);
    EXPECT_TRUE(tick.jump);
    EXPECT_TRUE(tick.held);
    EXPECT_EQ(tick.duration, DT);
    EXPECT_LT(r.player.vel.y, 0.0);  // it did jump
    EXPECT_TRUE(r.events.empty());
}

TEST(DemoRecorder, TransfersAreRecordedWhetherOrNotTheyLand) {
    DemoRecorder r;
    r.load_layout(recorder_layout());
    EXPECT_EQ(r.take_action("far"), "距离 861 / 射程 340：再靠近一点");
    EXPECT_EQ(r.error, "take far: 距离 861 / 射程 340：再靠近一点");
    EXPECT_EQ(r.held, Verb::none);
    ASSERT_EQ(r.commands.size(), 1u);
    EXPECT_EQ(r.commands[0], (DemoCommand{"take", TRANSFER_DURATION, 0, false, false, 0, "far"}));

    EXPECT_EQ(r.take_action("near"), "");
    EXPECT_EQ(r.error, "take far: 距离 861 / 射程 340：再靠近一点");  // kept until replaced
    ASSERT_EQ(r.events.size(), 1u);  // kept until the next recorded step
    EXPECT_EQ(r.give_action("nobody"), "这个物体已经不在这里了");
    EXPECT_EQ(r.error, "give nobody: 这个物体已经不在这里了");
    EXPECT_EQ(r.commands.back().op, "give");
    EXPECT_EQ(r.commands.back().target, "nobody");
    EXPECT_EQ(r.events.size(), 1u);
    r.step(DT, 0.0, false);
    EXPECT_TRUE(r.events.empty());

    r.stage(4);
    EXPECT_EQ(r.commands.back(), (DemoCommand{"stage", 0.0, 0, false, false, 4, ""}));
}

TEST(DemoRecorder, LoadingKeepsTheRecordingAndEndedLevelsAreStillTicked) {
    DemoRecorder r;
    r.load_layout(recorder_layout());
    r.take_action("far");
    r.load_layout(recorder_layout());
    EXPECT_EQ(r.commands.size(), 1u);
    EXPECT_FALSE(r.error.empty());
    r.state = PlayState::won;
    // With the state set to won by hand, the step is still written down but the clock stays at 0.
    r.step(DT, 0.0, false, false);
    EXPECT_EQ(r.commands.size(), 2u);
    EXPECT_FALSE(r.commands.back().held);
    EXPECT_EQ(r.time, 0.0);
}

TEST(DemoRecorder, PlaysByTheSameRulesAsAPlainWorld) {
    LevelLayout l = recorder_layout();
    with_actor(l, "biter", Kind::box, 600, FLOOR_Y, {Verb::bite, Verb::chase});
    World plain = loaded(l);
    DemoRecorder r;
    r.load_layout(l);
    for (int i = 0; i < 600; ++i) {
        // Steps 0 to 89 go right at 1.0, 90 to 179 left at -0.5, and so on, so the frog turns
        // often but drifts right.
        const double direction = (i / 90) % 2 == 0 ? 1.0 : -0.5;
        const bool jump = i % 70 == 0;
        plain.step(DT, direction, jump, jump);
        r.step(DT, direction, jump, jump);
        if (i == 20) {
            EXPECT_EQ(plain.take_action("near"), r.take_action("near"));
        }
        // The recorder drops old events as it steps; the plain world keeps them until cleared.
        // Events are not compared below.
        plain.events.clear();
    }
    EXPECT_EQ(plain.player, r.player);
    EXPECT_EQ(plain.actors, r.actors);
    EXPECT_EQ(plain.terrain, r.terrain);
    EXPECT_EQ(plain.state, r.state);
}

}  // namespace
}  // namespace yw::test
