// The replay's clock and the route primitives, on hand-made command lists and small rooms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels.h"
#include "content/official_demo.h"
#include "core/level_builders.h"

namespace yw {
namespace {

constexpr double DT = OfficialDemo::DT;
constexpr int kSnailWall = 17;  // a room with a chasing moonfin "runner" in reach of the spawn

DemoCommand tick(double direction = 0.0, bool jump = false) {
    return DemoCommand{"tick", DT, direction, jump, true, 0, ""};
}
DemoCommand stage(int index) {
    return DemoCommand{"stage", 0.0, 0.0, false, false, index, ""};
}
DemoCommand transfer(const std::string& op, const std::string& target) {
    return DemoCommand{op, TRANSFER_DURATION, 0.0, false, false, 0, target};
}

// Sets level and commands by hand, without prepare, so no route is compiled and the list is just
// what the test wrote. restart comes last, so the replay begins with that list on that level.
OfficialDemo replaying(std::vector<DemoCommand> commands, int level = kSnailWall) {
    OfficialDemo demo;
    demo.level_index = level;
    demo.commands = std::move(commands);
    demo.restart();
    return demo;
}

int count_ops(const std::vector<DemoCommand>& commands, const std::string& op) {
    int n = 0;
    for (const DemoCommand& c : commands) n += c.op == op ? 1 : 0;
    return n;
}

// The take is the last command, so no later command can bring it to an end: the replay itself has
// to complete the pending transfer before it reports finished.
TEST(Replay, AListEndingInATransferFinishesWhenTheTongueLands) {
    OfficialDemo demo = replaying({tick(), transfer("take", "runner")});
    // The tick uses up exactly this DT and the take starts within the same call: it is pending,
    // but nothing is held yet.
    demo.advance(DT);
    EXPECT_TRUE(demo.pending_transfer.has_value());
    ASSERT_TRUE(demo.transfer_effect.has_value());
    EXPECT_DOUBLE_EQ(demo.transfer_effect->duration, TRANSFER_DURATION);
    EXPECT_EQ(demo.world.held, Verb::none);
    // Leaves 0.01 s of flight; the 0.02 s further down then passes the landing by 0.01 s.
    demo.advance(TRANSFER_DURATION - 0.01);
    EXPECT_FALSE(demo.finished);
    EXPECT_EQ(demo.world.held, Verb::none);
    EXPECT_EQ(demo.world.time, DT);  // the world stands still while the tongue flies
    demo.advance(0.02);
    EXPECT_TRUE(demo.finished);
    EXPECT_EQ(demo.world.held, Verb::chase);
    EXPECT_FALSE(demo.transfer_effect.has_value());
    EXPECT_EQ(demo.error, "");
}

TEST(Replay, TheTongueMeetsTheTargetAtItsRectangle) {
    OfficialDemo demo = replaying({transfer("take", "runner")});
    demo.advance(0.01);
    ASSERT_TRUE(demo.transfer_effect.has_value());
    const Actor* runner = demo.world.entity("runner");
    ASSERT_NE(runner, nullptr);
    // The frog stands left of the runner on the same floor: the line enters its left side.
    EXPECT_NEAR(demo.transfer_effect->b.x, runner->pos.x, 1e-9);
}

TEST(Replay, StagesCostNoTime) {
    OfficialDemo demo = replaying({tick(), stage(1), stage(2), tick()});
    // A command is applied at the start of its duration: half a step in, the world has already
    // advanced a whole DT, while both stages wait for the other half. Then both pass at once and
    // the second tick starts, so time reads 2 DT and stage reads 2.
    demo.advance(DT / 2.0);
    EXPECT_EQ(demo.stage, 0);
    EXPECT_EQ(demo.world.time, DT);
    demo.advance(DT / 2.0);
    EXPECT_EQ(demo.stage, 2);
    EXPECT_EQ(demo.world.time, 2.0 * DT);
    EXPECT_DOUBLE_EQ(demo.seconds(), 2.0 * DT);
}

TEST(Replay, OneLongAdvanceAppliesEveryDueCommandInOrder) {
    std::vector<DemoCommand> list;
    for (int i = 0; i < 10; ++i) list.push_back(tick());
    list.push_back(stage(0));
    list.push_back(transfer("take", "runner"));
    list.push_back(stage(1));
    list.push_back(transfer("give", "snail"));
    for (int i = 0; i < 5; ++i) list.push_back(tick());
    OfficialDemo demo = replaying(list);
    // Ten ticks and five make 15 DT; each transfer adds its flight, the stages add nothing.
    EXPECT_DOUBLE_EQ(demo.seconds(), 15.0 * DT + 2.0 * TRANSFER_DURATION);
    // Longer than the whole list, so one call has to work through all 19 commands. A give reached
    // before the take had landed would be refused for an empty slot.
    demo.advance(10.0);
    EXPECT_TRUE(demo.finished);
    EXPECT_EQ(demo.error, "");
    EXPECT_EQ(demo.stage, 1);
    EXPECT_NEAR(demo.world.time, 15.0 * DT, 1e-12);
    EXPECT_EQ(demo.world.transfers, 2);
    ASSERT_NE(demo.world.entity("snail"), nullptr);
    EXPECT_EQ(demo.world.entity("snail")->verbs, std::vector<Verb>{Verb::chase});
}

TEST(Replay, ARefusedTransferStopsTheReplayWithTheWorldsMessage) {
    // Nothing is held at the start, so the give is refused. The replay takes over the world's
    // message, counts as finished and leaves the tick behind it unplayed.
    OfficialDemo demo = replaying({transfer("give", "snail"), tick()});
    demo.advance(1.0);
    EXPECT_TRUE(demo.finished);
    EXPECT_EQ(demo.error, "暂存槽为空：先空手点击吸取一个动作");
    EXPECT_EQ(demo.world.time, 0.0);
    demo.advance(1.0);  // stays stopped
    EXPECT_EQ(demo.world.time, 0.0);
}

TEST(Replay, RestartRewindsToAFreshWorld) {
    OfficialDemo demo = replaying({tick(1.0), tick(1.0), stage(1)});
    demo.advance(1.0);
    ASSERT_TRUE(demo.finished);
    demo.restart();
    EXPECT_FALSE(demo.finished);
    EXPECT_EQ(demo.cursor, 0);
    EXPECT_EQ(demo.stage, 0);
    EXPECT_EQ(demo.world.time, 0.0);
    EXPECT_EQ(demo.world.player.pos,
              World::make_actor("player", Kind::player, demo.world.spawn, {}).pos);
}

TEST(Compile, AnIndexWithoutARouteReportsTheFailedRoute) {
    OfficialDemo demo;
    demo.prepare(-1);
    EXPECT_EQ(demo.error, MSG_ROUTE_FAILED);
    EXPECT_TRUE(demo.steps.empty());
}

TEST(Compile, TheRecorderFollowsTheLevel) {
    for (int index = 0; index < levels::LEVEL_COUNT; ++index) {
        // Index 6 and everything from 9 up settle; 5, 7 and 8 do not. The flag and the type that
        // make_recorder builds are checked separately, because the settling type records extra
        // ticks and so changes a route.
        const bool settling = index == 6 || index >= 9;
        EXPECT_EQ(OfficialDemo::uses_settling_recorder(index), settling) << index;
        const auto recorder = OfficialDemo::make_recorder(index);
        EXPECT_EQ(dynamic_cast<OfficialDemo::PuzzleRecorder*>(recorder.get()) != nullptr, settling)
            << index;
    }
}

// ---- primitives, on a recorder loaded with a small room ----

struct Room {
    LevelLayout layout;
    // A floor from x = 40 to 1240 with its top at 640, and a spawn at that height. It is
    // terrain[0], which a test may replace before loading.
    Room() {
        layout.id = "test";
        layout.spawn = {140.0, 640.0};
        layout.terrain.push_back(levels::platform(40.0, 640.0, 1200.0, 40.0, false));
    }
    Room& tile(Rect r) {
        layout.terrain.push_back(Tile{r, false, -1, ""});
        return *this;
    }
    Room& object(const std::string& id, Kind kind, double x, double feet,
                 std::vector<Verb> verbs = {}) {
        layout.actors.push_back(levels::actor(id, kind, x, feet, std::move(verbs)));
        return *this;
    }
    // Loads the layout into a new recorder, by default one without settling ticks; the room stays
    // unchanged.
    template <class Recorder = DemoRecorder>
    Recorder load() const {
        Recorder w;
        w.load_layout(layout);
        return w;
    }
};

TEST(Primitives, SettlingRecorderStandsStillBeforeEachTransfer) {
    OfficialDemo::PuzzleRecorder w = Room()
                                         .object("hopper", Kind::mob, 300.0, 640.0, {Verb::hop})
                                         .load<OfficialDemo::PuzzleRecorder>();
    EXPECT_EQ(w.take_action("hopper"), "");
    EXPECT_EQ(w.give_action("hopper"), "");
    // SETTLE_STEPS idle ticks come before each transfer, so the take sits at index SETTLE_STEPS
    // and the give at the very end.
    ASSERT_EQ(w.commands.size(), 2u * (OfficialDemo::SETTLE_STEPS + 1));
    EXPECT_EQ(w.commands[OfficialDemo::SETTLE_STEPS].op, "take");
    EXPECT_EQ(w.commands.back().op, "give");
    for (int i = 0; i < OfficialDemo::SETTLE_STEPS; ++i) {
        EXPECT_EQ(w.commands[static_cast<std::size_t>(i)].op, "tick");
        EXPECT_EQ(w.commands[static_cast<std::size_t>(i)].direction, 0.0);
        EXPECT_FALSE(w.commands[static_cast<std::size_t>(i)].jump);
    }
}

TEST(Primitives, WaitUntil) {
    DemoRecorder w = Room().load();
    OfficialDemo::wait_until(w, [](const World&) { return true; });
    EXPECT_TRUE(w.commands.empty());  // already ready: no step

    // The wait above took no step, so time starts at 0, and 0.5 s takes 60 steps of 1/120 s.
    OfficialDemo::wait_until(w, [](const World& v) { return v.time >= 0.5; });
    EXPECT_EQ(count_ops(w.commands, "tick"), 60);
    EXPECT_EQ(w.error, "");

    // The last argument limits the steps: ten more are recorded, 60 + 10 = 70, before the wait
    // gives up with an error.
    OfficialDemo::wait_until(
        w, [](const World&) { return false; }, 10);
    EXPECT_EQ(count_ops(w.commands, "tick"), 70);
    EXPECT_EQ(w.error, MSG_WAIT_FAILED);

    DemoRecorder over = Room().load();
    // A world that is no longer playing ends the wait at once, with no step and no error.
    over.state = PlayState::dead;
    OfficialDemo::wait_until(over, [](const World&) { return false; });
    EXPECT_TRUE(over.commands.empty());
    EXPECT_EQ(over.error, "");
}

TEST(Primitives, MoveStopsGroundedNearTheTarget) {
    DemoRecorder w = Room().load();
    OfficialDemo::move(w, 400.0);
    EXPECT_NEAR(OfficialDemo::frog_x(w), 400.0, 3.0);
    EXPECT_TRUE(w.player.grounded);
    EXPECT_EQ(count_ops(w.commands, "tick"), static_cast<int>(w.commands.size()));
}

TEST(Primitives, WalkJumpsOnlyWhileBlocked) {
    // A 56 px step: walking into it stalls, then walk hops up and goes on.
    DemoRecorder w = Room().tile({300.0, 584.0, 940.0, 56.0}).load();
    // The step's top is 640 - 56 = 584. The frog needs about 70 steps for the 137 px to its side,
    // so with more than 4 stalled steps the first press comes no earlier than index 74.
    OfficialDemo::walk(w, 600.0);
    EXPECT_LT(std::abs(OfficialDemo::frog_x(w) - 600.0), 3.0);
    int jumps = 0;
    int first_jump = -1;
    for (std::size_t i = 0; i < w.commands.size(); ++i) {
        if (w.commands[i].jump) {
            ++jumps;
            if (first_jump < 0) first_jump = static_cast<int>(i);
        }
    }
    EXPECT_GE(jumps, 1);
    // Blocked at x ~ 277 (right edge 300): the first press comes after more than 4 stalled steps.
    EXPECT_GT(first_jump, (277.0 - 140.0) / (235.0 * DT) + 4.0);

    DemoRecorder flat = Room().load();
    OfficialDemo::walk(flat, 600.0);
    EXPECT_EQ(count_ops(flat.commands, "tick"), static_cast<int>(flat.commands.size()));
    for (const DemoCommand& c : flat.commands) EXPECT_FALSE(c.jump);
}

TEST(Primitives, JumpToAlwaysPressesOnItsFirstStep) {
    DemoRecorder w = Room().load();
    w.step(DT, 0.0, false);  // land first: a fresh frog has no ground to jump from
    w.commands.clear();
    // The target is the frog's own x, hence direction 0: the press has to come even when there is
    // no distance to cover.
    OfficialDemo::jump_to(w, OfficialDemo::frog_x(w));
    ASSERT_GE(w.commands.size(), 2u);
    EXPECT_TRUE(w.commands.front().jump);
    EXPECT_EQ(w.commands.front().direction, 0.0);
    for (std::size_t i = 1; i < w.commands.size(); ++i) EXPECT_FALSE(w.commands[i].jump);
    EXPECT_TRUE(w.player.grounded);
}

TEST(Primitives, RideBoxLiftsTheFrogOrSaysWhyNot) {
    DemoRecorder w = Room().object("box", Kind::box, 260.0, 640.0, {Verb::hop}).load();
    // The box is 58 px high, so its top rests at 582 and has to rise more than 82 px with the frog
    // on it.
    OfficialDemo::ride_box(w, 500.0);
    EXPECT_EQ(w.error, "");
    EXPECT_EQ(w.player.support, "box");
    EXPECT_LT(w.entity("box")->pos.y, 500.0);

    DemoRecorder still = Room().object("box", Kind::box, 260.0, 640.0).load();
    OfficialDemo::ride_box(still, 500.0);
    EXPECT_EQ(still.error, MSG_RIDE_BOX_FAILED);

    DemoRecorder crate = Room().object("crate", Kind::box, 260.0, 640.0).load();
    // ride_actor appends the id to its message, so the error tells which carrier failed.
    OfficialDemo::ride_actor(crate, "crate", 500.0);
    EXPECT_EQ(crate.error, std::string(MSG_RIDE_ACTOR_FAILED) + "crate");

    // The world ends during the ride: there is no floor under the frog.
    Room gap;
    // The floor now starts at x = 400 while the spawn stays at 140, so the frog falls to its
    // death. Unlike wait_until, ride_box reports an error then, and the bound on the commands
    // shows that it stopped early.
    gap.layout.terrain[0] = levels::platform(400.0, 640.0, 840.0, 40.0, false);
    DemoRecorder fallen = gap.object("box", Kind::box, 600.0, 640.0, {Verb::hop}).load();
    OfficialDemo::ride_box(fallen, 500.0);
    EXPECT_EQ(fallen.state, PlayState::dead);
    EXPECT_EQ(fallen.error, MSG_RIDE_BOX_FAILED);
    EXPECT_LT(fallen.commands.size(), 2400u);
}

}  // namespace
}  // namespace yw
