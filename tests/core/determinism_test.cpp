/*
 * Plays the busy level twice from the same layout and input seed and expects the two final worlds
 * to agree, with positions, velocities and jump timers compared bit for bit. The run mixes
 * scripted walking and jumping with regular transfers and token pickups. Checks on transfers and
 * moved actors come first, so two idle worlds cannot pass.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "busy_level.h"
#include "fixtures.h"

namespace yw::test {
namespace {

// Runs the busy level for `steps` steps with the scripted input and a few transfers on the way.
World long_run(int steps) {
    World w = loaded(busy_level());
    InputScript input;
    const char* sources[] = {"lift", "follower", "jumper", "fin"};
    const char* receivers[] = {"rider", "fin", "follower", "rider_fin"};
    for (int i = 0; i < steps; ++i) {
        const auto [direction, jump] = input.step();
        w.step(DT, direction, jump, jump);
        // True at steps 100, 350, 600 and so on, 24 times in 6000 steps. At 600, k is 600 / 250 =
        // 2: empty hands take from "jumper", full ones give to "follower". Refusals are ignored.
        if (i % 250 == 100) {
            const int k = (i / 250) % 4;
            if (w.held == Verb::none) {
                w.take_action(sources[k]);
            } else {
                w.give_action(receivers[k]);
            }
        }
        if (w.tokens.size() > 0 && w.held == Verb::none) w.pick_token(0);
        // Cleared only past 64, so events since the last clearing remain for the final comparison.
        if (w.events.size() > 64) w.events.clear();
    }
    return w;
}

// Comparing with == would let 0.0 and -0.0 pass as the same; the bytes tell them apart.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same_bits(Vec2 a, Vec2 b) { return same_bits(a.x, b.x) && same_bits(a.y, b.y); }

TEST(Determinism, SameLayoutAndInputsGiveBitIdenticalWorlds) {
    const int steps = 6000;
    const World a = long_run(steps);
    const World b = long_run(steps);
    // The run must have been eventful for the comparison to mean anything.
    EXPECT_EQ(a.state, PlayState::playing);
    EXPECT_GT(a.transfers, 4);
    const World start = loaded(busy_level());
    int moved = 0;
    for (std::size_t i = 0; i < a.actors.size(); ++i) moved += a.actors[i].pos != start.actors[i].pos;
    EXPECT_GT(moved, 3);

    EXPECT_EQ(a.time, b.time);
    // Has to stop the test on a mismatch, because the loop indexes b.actors by the count of
    // a.actors.
    ASSERT_EQ(a.actors.size(), b.actors.size());
    for (std::size_t i = 0; i < a.actors.size(); ++i) {
        const Actor& x = a.actors[i];
        const Actor& y = b.actors[i];
        EXPECT_EQ(x, y) << x.id;
        EXPECT_TRUE(same_bits(x.pos, y.pos) && same_bits(x.vel, y.vel)) << x.id;
    }
    EXPECT_EQ(a.player, b.player);
    EXPECT_TRUE(same_bits(a.player.pos, b.player.pos) && same_bits(a.player.vel, b.player.vel));
    EXPECT_EQ(a.terrain, b.terrain);
    EXPECT_EQ(a.tokens, b.tokens);
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.held, b.held);
    EXPECT_EQ(a.transfers, b.transfers);
    EXPECT_TRUE(same_bits(a.coyote, b.coyote) && same_bits(a.jump_buffer, b.jump_buffer));
    EXPECT_EQ(a.snail_motion.edges, b.snail_motion.edges);
}

}  // namespace
}  // namespace yw::test
