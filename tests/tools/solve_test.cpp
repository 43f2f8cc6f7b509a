// The solver's search: it finds the cheapest win, its winning line really wins when played again
// from the start (which checks the snapshots and the replays behind them), and actions read back
// as they are written.

#include <gtest/gtest.h>

#include "search.h"

namespace yw::solve {
namespace {

// The door stands on a board 200 px up, out of the frog's jump; a moonfin penned between two
// posts near the start carries "chase". Lending the chase to the door (two transfers) brings it
// down to the frog.
LevelLayout high_door(double door_feet = 440.0) {
    LevelLayout l;
    l.id = "high_door";
    l.spawn = {120.0, 640.0};
    l.terrain = {
        Tile{{40.0, 640.0, 1200.0, 40.0}, false, -1, ""},
        Tile{{700.0, 440.0, 500.0, 32.0}, true, -1, ""},
        Tile{{262.0, 600.0, 10.0, 40.0}, false, -1, ""},
        Tile{{328.0, 600.0, 10.0, 40.0}, false, -1, ""},
    };
    l.actors = {
        ActorSpec{"friend", Kind::mob, 300.0, 640.0, {Verb::chase}},
        ActorSpec{"exit", Kind::door, 900.0, door_feet, {}},
    };
    return l;
}

World loaded(const LevelLayout& l) {
    World w;
    w.load_layout(l);
    return w;
}

TEST(Solve, FindsTheFewestTransfersAndItsLineWinsAgain) {
    for (TransferTiming timing : {TransferTiming::instant, TransferTiming::tongue}) {
        SCOPED_TRACE(std::string(timing_name(timing)));
        SearchOptions o;
        o.timing = timing;
        o.max_transfers = 3;
        o.budget = 60000;
        const World start = loaded(high_door());
        const SearchResult r = search(start, o);
        ASSERT_TRUE(r.won);
        EXPECT_EQ(r.transfers, 2);
        World again = start;
        for (const Action& a : r.actions) EXPECT_EQ(apply(again, a, timing), "");
        EXPECT_EQ(again.state, PlayState::won);
        EXPECT_EQ(again.transfers, 2);
    }
}

TEST(Solve, FrogOnlyNeverTransfers) {
    SearchOptions o;
    o.max_transfers = 0;
    o.budget = 20000;
    EXPECT_FALSE(search(loaded(high_door()), o).won);
    const SearchResult floor = search(loaded(high_door(640.0)), o);
    EXPECT_TRUE(floor.won);
    EXPECT_EQ(floor.transfers, 0);
}

TEST(Solve, ActionsReadBackAsWritten) {
    std::string error;
    const auto actions = parse_actions("R*3 JL W:30, take:friend give:exit pick:0 J", 12, error);
    ASSERT_TRUE(actions) << error;
    ASSERT_EQ(actions->size(), 9u);
    EXPECT_EQ((*actions)[3].direction, -1);
    EXPECT_TRUE((*actions)[3].jump);
    EXPECT_EQ((*actions)[4].steps, 30);
    EXPECT_EQ((*actions)[5].kind, Action::Kind::take);
    EXPECT_EQ((*actions)[5].target, "friend");
    EXPECT_EQ(format_actions(*actions, 12), "R*3 JL W:30 take:friend give:exit pick:0 J");
    for (const char* bad : {"X", "take:", "R*0", "pick:a", "W:0", "R*x"}) {
        EXPECT_FALSE(parse_actions(bad, 12, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace yw::solve
