// Every campaign level survives its level file: written and read back it is the same layout,
// and its official route still wins when played on the copy that was read back.

#include <gtest/gtest.h>

#include "content/levels.h"
#include "content/official_demo.h"
#include "content/routes/route_list.h"
#include "files/level_document.h"
#include "files/level_file.h"

namespace yw::files {
namespace {

class CampaignFile : public ::testing::TestWithParam<int> {};

TEST_P(CampaignFile, RoundTripsAndPlaysItsRouteToAWin) {
    const int index = GetParam();
    std::vector<LevelLayout> catalogue = levels::all();
    LevelLayout original = catalogue[static_cast<std::size_t>(index)];

    const std::string text = encode(original);
    const LevelFileRead read = decode(text);
    ASSERT_EQ(read.error, "");
    if (!original.bounds) original.bounds = AREA;
    EXPECT_EQ(read.level->layout, original);
    EXPECT_EQ(encode(*read.level), text);
    LevelDocument doc;
    doc.open_layout(*read.level);
    EXPECT_FALSE(doc.dirty());

    // The route runs on a recording world that loads the copy read from the file.
    catalogue[static_cast<std::size_t>(index)] = read.level->layout;
    std::unique_ptr<DemoRecorder> recorder = OfficialDemo::make_recorder(index);
    recorder->load_level(index, catalogue);
    OfficialDemo demo;
    demo.level_index = index;
    const routes::RouteEntry* route = routes::route_for(index);
    ASSERT_NE(route, nullptr);
    route->run(demo, *recorder);
    EXPECT_EQ(recorder->error, "");
    EXPECT_EQ(recorder->state, PlayState::won);

    // And its commands replayed on a fresh world of that copy win the same way.
    World world;
    world.load_level(index, catalogue);
    for (const DemoCommand& c : recorder->commands) {
        if (c.op == "tick") world.step(OfficialDemo::DT, c.direction, c.jump, c.held);
        if (c.op == "take") {
            EXPECT_EQ(world.take_action(c.target), "") << c.target;
        }
        if (c.op == "give") {
            EXPECT_EQ(world.give_action(c.target), "") << c.target;
        }
    }
    EXPECT_EQ(world.state, PlayState::won);
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignFile, ::testing::ValuesIn(levels::campaign_order()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return levels::all()[static_cast<std::size_t>(info.param)].id;
                         });

}  // namespace
}  // namespace yw::files
