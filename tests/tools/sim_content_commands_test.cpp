// The content layer's yingwei-sim commands, in-process with the installer they register.

#include <gtest/gtest.h>

#include "content/levels.h"
#include "tools/installed_driver.h"

namespace yw::sim {
namespace {

using nlohmann::json;

using Driver = InstalledDriver;

// Positions in "levels" are the indices that the other commands take, so 17 here is the level that
// the route test replays.
TEST(SimContentCommands, CatalogueListsEveryLevelWithItsRatingAndGuide) {
    Driver d;
    const json reply = d.send({{"cmd", "catalogue"}});
    // Stops the test on a wrong count, since the fixed indices 17 and 23 below would otherwise
    // read past the array.
    ASSERT_EQ(reply["levels"].size(), 28u);
    EXPECT_EQ(reply["campaign_order"].size(), 28u);
    EXPECT_EQ(reply["campaign_order"][0], 2);
    const json& wall = reply["levels"][17];
    EXPECT_EQ(wall["id"], "snail_wall");
    EXPECT_EQ(wall["stars"], 2);
    EXPECT_EQ(wall["label"], "组合练习");
    EXPECT_EQ(wall["terrain"].size(), 11u);
    EXPECT_EQ(wall["terrain"][6]["id"], "high_gate");
    EXPECT_EQ(wall["spawn"], json::array({320.0, 640.0}));
    EXPECT_FALSE(wall.contains("bounds"));  // the default play area
    ASSERT_EQ(wall["guide"].size(), 3u);
    EXPECT_EQ(wall["guide"][0].size(), 2u);
    EXPECT_EQ(reply["levels"][23]["bounds"], json::array({280.0, 220.0, 1000.0, 620.0}));
    for (const char* key : {"id", "title", "subtitle", "note", "hints", "spawn", "terrain",
                            "actors", "stars", "label", "guide"}) {
        EXPECT_TRUE(reply["levels"][0].contains(key)) << key;
    }
}

TEST(SimContentCommands, NextLevelFollowsTheCampaign) {
    Driver d;
    struct Case {
        json index;
        json reply;
    };
    // Level 1 leads to 12, so the campaign does not follow index order. A reply of -1 means there
    // is no next level. The value 2^40 would become 0, a real level, if it were cut to 32 bits
    // before the range check.
    const Case cases[] = {
        {1, {{"index", 12}}},
        {27, {{"index", -1}}},
        {-1, {{"index", -1}}},
        {1LL << 40, {{"index", -1}}},
        {"two", {{"error", "\"index\" must be a whole number"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.send({{"cmd", "next_level"}, {"index", c.index}}), c.reply);
}

TEST(SimContentCommands, RouteReportsTheCompiledAndReplayedRun) {
    Driver d;
    const json wall = d.send({{"cmd", "route"}, {"index", 17}});
    EXPECT_EQ(wall["error"], "");
    EXPECT_EQ(wall["recorded_state"], "won");
    EXPECT_EQ(wall["replayed_state"], "won");
    EXPECT_EQ(wall["recorder"], "settling");
    EXPECT_EQ(wall["stages"], json::array({0, 1, 2}));
    EXPECT_EQ(wall["transfers"], 4);
    // Ticks run at 120 a second and each transfer adds 0.28 s on top, so the four transfers here
    // account for 1.12 s that the ticks leave out.
    EXPECT_NEAR(wall["seconds"].get<double>(),
                wall["ticks"].get<int>() / 120.0 + wall["transfers"].get<int>() * 0.28, 1e-9);

    // Level 2 opens the campaign and is won without moving a verb, which is why it gets the other
    // recorder.
    const json walk = d.send({{"cmd", "route"}, {"index", 2}});
    EXPECT_EQ(walk["recorder"], "plain");
    EXPECT_EQ(walk["transfers"], 0);

    // With 28 levels the last index is 27, so 28 is the first one refused.
    EXPECT_EQ(d.send({{"cmd", "route"}, {"index", 28}}),
              json({{"error", "\"index\" must be from 0 to 27"}}));
}

TEST(SimContentCommands, LoadLevelPicksFromTheBuiltInCatalogue) {
    Driver d;
    EXPECT_EQ(d.send({{"cmd", "load_level"}, {"index", 23}}), json({{"ok", true}}));
    // Read straight from the session, because the reply says only that the load worked.
    EXPECT_EQ(d.session.world.level.id, "under_eaves");
}

}  // namespace
}  // namespace yw::sim
