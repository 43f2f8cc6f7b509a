// Every official route, compiled on its level's own recording world from a fresh load, must win,
// announce its guide's stages in order, and replay to the same win on a fresh world.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/levels.h"
#include "content/official_demo.h"
#include "content/routes/route_list.h"

namespace yw {
namespace {

// Levels whose route is not written yet. Delete a level's id here once its route wins; the
// goal is an empty list. A listed level whose route starts winning fails the test below, so
// the list cannot go stale.
const std::set<std::string> kUnfinishedRoutes = {
    "bridge_before_teeth_01",
    "round_trip_02",
    "learn_hop",
    "learn_chase",
    "practice_carrier",
    "learn_bite",
    "practice_exit",
    "medium_return_verb",
    "medium_one_bite",
    "hard_pair_relay",
    "hard_pair_return",
    "hard_last_borrow",
    "deep_descent",
    "borrowed_lift",
    "below_the_exit",
    "borrowed_twice",
    "snail_relay",
    "snail_return",
    "underpass_relay",
    "last_borrow",
};

class RouteTest : public ::testing::TestWithParam<int> {};

std::vector<int> stage_numbers(const std::vector<DemoCommand>& commands) {
    std::vector<int> out;
    for (const DemoCommand& c : commands) {
        if (c.op == "stage") out.push_back(c.index);
    }
    return out;
}

TEST_P(RouteTest, CompilesWinsAndReplaysToTheSameWin) {
    const int index = GetParam();
    const std::string id = levels::all()[static_cast<std::size_t>(index)].id;
    OfficialDemo demo;
    demo.prepare(index);

    if (kUnfinishedRoutes.count(id)) {
        EXPECT_FALSE(demo.error.empty() && demo.recorded_state == PlayState::won)
            << id << " wins now: delete it from kUnfinishedRoutes";
        GTEST_SKIP() << id << " has no finished route yet";
    }

    ASSERT_EQ(demo.error, "");
    EXPECT_EQ(demo.recorded_state, PlayState::won);
    std::vector<int> expected(demo.steps.size());
    for (std::size_t k = 0; k < expected.size(); ++k) expected[k] = static_cast<int>(k);
    EXPECT_EQ(stage_numbers(demo.commands), expected);

    int frames = 0;
    while (!demo.finished && frames < 1'000'000) {
        demo.advance(0.08);
        ++frames;
    }
    EXPECT_TRUE(demo.finished);
    EXPECT_EQ(demo.error, "");
    EXPECT_EQ(demo.world.state, PlayState::won);
    EXPECT_EQ(demo.stage, expected.empty() ? 0 : expected.back());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RouteTest, ::testing::Range(0, levels::LEVEL_COUNT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return levels::all()[static_cast<std::size_t>(info.param)].id;
                         });

}  // namespace
}  // namespace yw
