// Every official route, compiled on its level's own recording world from a fresh load, must win,
// announce its guide's stages in order, and replay on a fresh world to the very state the
// recording ended in: the same win, with every body where it was, carrying what it carried, and
// every tile as bitten.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/levels.h"
#include "content/official_demo.h"
#include "content/routes/route_list.h"

namespace yw {
namespace {

class RouteTest : public ::testing::TestWithParam<int> {};

std::vector<int> stage_numbers(const std::vector<DemoCommand>& commands) {
    std::vector<int> out;
    for (const DemoCommand& c : commands) {
        if (c.op == "stage") out.push_back(c.index);
    }
    return out;
}

// The end of the recording itself, run the way the runner compiles it.
std::unique_ptr<DemoRecorder> record(int index) {
    OfficialDemo demo;
    std::unique_ptr<DemoRecorder> recorder = OfficialDemo::make_recorder(index);
    recorder->load_level(index, levels::all());
    routes::route_for(index)->run(demo, *recorder);
    return recorder;
}

void expect_same_end(const World& replayed, const World& recorded) {
    EXPECT_EQ(replayed.state, recorded.state);
    EXPECT_EQ(replayed.time, recorded.time);
    EXPECT_EQ(replayed.transfers, recorded.transfers);
    EXPECT_EQ(replayed.held, recorded.held);
    EXPECT_EQ(replayed.player.pos, recorded.player.pos);
    ASSERT_EQ(replayed.actors.size(), recorded.actors.size());
    for (std::size_t i = 0; i < recorded.actors.size(); ++i) {
        const Actor& a = replayed.actors[i];
        const Actor& b = recorded.actors[i];
        SCOPED_TRACE(b.id);
        EXPECT_EQ(a.alive, b.alive);
        EXPECT_EQ(a.pos, b.pos);
        EXPECT_EQ(a.verbs, b.verbs);
        EXPECT_EQ(a.hp, b.hp);
    }
    ASSERT_EQ(replayed.terrain.size(), recorded.terrain.size());
    for (std::size_t i = 0; i < recorded.terrain.size(); ++i) {
        EXPECT_EQ(replayed.terrain[i].hp, recorded.terrain[i].hp) << "tile " << i;
    }
    EXPECT_EQ(replayed.tokens, recorded.tokens);
}

TEST_P(RouteTest, CompilesWinsAndReplaysToTheRecordedEnd) {
    const int index = GetParam();
    OfficialDemo demo;
    demo.prepare(index);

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
    EXPECT_EQ(demo.stage, expected.empty() ? 0 : expected.back());
    const std::unique_ptr<DemoRecorder> recorded = record(index);
    EXPECT_EQ(recorded->commands, demo.commands);
    expect_same_end(demo.world, *recorded);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RouteTest, ::testing::Range(0, levels::LEVEL_COUNT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return levels::all()[static_cast<std::size_t>(info.param)].id;
                         });

}  // namespace
}  // namespace yw
