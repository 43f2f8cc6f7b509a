// The catalogue's fixed facts: what the campaign, the map, the routes, the lessons and the tools
// rely on for every level, whatever its geometry: ids, ratings, order and the objects with their
// starting verbs. Titles, tiles, spawns and bounds are the designers' to change.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/campaign_difficulty.h"
#include "content/levels.h"

namespace yw {
namespace {

// Pins the catalogue to a table of expected facts and checks the functions that look levels up by
// index or id. The table is matched by position, for levels as well as for the objects inside
// them, so reordering either is a failure even if nothing is added or removed. Two numberings meet
// here: a catalogue index says where a level is stored, while a campaign position says when it is
// played, and campaign_order() maps the second to the first. The remaining tests cover the value
// ranges of tiles and hints, the rating labels and the independence of returned copies.
struct ObjectFact {
    std::string id;
    Kind kind;
    // Compared as a vector, so order counts: {chase, hop} and {hop, chase} are different facts,
    // and the table uses both.
    std::vector<Verb> verbs;
};

// One row of the table. A row's place is the level's catalogue index, which other tests here use
// as a bare number, so a new level put in the middle would shift them.
struct LevelFact {
    std::string id;
    // From 1 to 5 in this table. It is checked against the rating looked up by id, not against a
    // field of the layout.
    int stars;
    std::vector<ObjectFact> objects;
};

// In catalogue order.
const std::vector<LevelFact> kFacts = {
    {"bridge_before_teeth_01",
     3,
     {{"friend", Kind::mob, {Verb::chase}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"biter", Kind::mob, {Verb::bite}},
      {"box", Kind::box, {}},
      {"exit", Kind::door, {}}}},
    {"round_trip_02",
     4,
     {{"friend", Kind::mob, {Verb::chase}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"box", Kind::box, {}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"learn_walk", 1, {{"exit", Kind::door, {}}}},
    {"learn_hop",
     1,
     {{"hopper", Kind::mob, {Verb::hop}}, {"box", Kind::box, {}}, {"exit", Kind::door, {}}}},
    {"learn_chase",
     1,
     {{"friend", Kind::mob, {Verb::chase}}, {"box", Kind::box, {}}, {"exit", Kind::door, {}}}},
    {"practice_carrier",
     1,
     {{"friend", Kind::mob, {Verb::chase}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"box", Kind::box, {}},
      {"exit", Kind::door, {}}}},
    {"learn_bite",
     1,
     {{"friend", Kind::mob, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"practice_exit",
     2,
     {{"biter", Kind::mob, {Verb::bite}},
      {"friend", Kind::mob, {Verb::chase}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"exit", Kind::door, {}}}},
    {"medium_return_verb",
     2,
     {{"friend", Kind::mob, {Verb::chase}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"box", Kind::box, {}},
      {"exit", Kind::door, {}}}},
    {"medium_one_bite",
     3,
     {{"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"exit", Kind::door, {}}}},
    {"hard_pair_relay",
     3,
     {{"box", Kind::box, {Verb::hop}},
      {"relay", Kind::box, {Verb::chase}},
      {"exit", Kind::door, {Verb::chase}}}},
    {"hard_pair_return",
     3,
     {{"box", Kind::box, {Verb::chase, Verb::hop}},
      {"friend", Kind::box, {}},
      {"exit", Kind::door, {Verb::hop, Verb::chase}}}},
    {"hard_last_borrow",
     4,
     {{"biter", Kind::mob, {Verb::chase, Verb::bite}},
      {"box", Kind::box, {Verb::hop}},
      {"exit", Kind::door, {}}}},
    {"deep_descent",
     5,
     {{"relay", Kind::box, {Verb::chase, Verb::hop}},
      {"box", Kind::box, {Verb::hop}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"borrowed_lift",
     4,
     {{"base", Kind::box, {Verb::chase, Verb::hop}},
      {"crate", Kind::box, {}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"below_the_exit",
     4,
     {{"box", Kind::box, {Verb::chase, Verb::hop}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"borrowed_twice",
     5,
     {{"box", Kind::box, {Verb::hop, Verb::chase}},
      {"reserve", Kind::mob, {}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"snail_wall",
     2,
     {{"snail", Kind::snail, {}},
      {"runner", Kind::mob, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"snail_relay",
     4,
     {{"snail", Kind::snail, {}},
      {"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"exit", Kind::door, {}}}},
    {"snail_return",
     4,
     {{"snail", Kind::snail, {}},
      {"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"reserve", Kind::mob, {}},
      {"exit", Kind::door, {}}}},
    {"underpass_relay",
     5,
     {{"snail", Kind::snail, {}},
      {"box", Kind::box, {Verb::hop, Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"last_borrow",
     2,
     {{"box", Kind::box, {Verb::hop}},
      {"upper", Kind::box, {Verb::chase}},
      {"exit", Kind::door, {}}}},
    {"split_level_exchange",
     4,
     {{"box", Kind::box, {Verb::chase, Verb::hop}},
      {"upper", Kind::box, {}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"under_eaves",
     3,
     {{"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"snail", Kind::snail, {}},
      {"exit", Kind::door, {}}}},
    {"lower_the_carrier",
     5,
     {{"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::hop}},
      {"upper", Kind::box, {}},
      {"snail", Kind::snail, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"across_then_below",
     4,
     {{"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::hop, Verb::bite}},
      {"snail", Kind::snail, {}},
      {"exit", Kind::door, {}}}},
    {"passenger_to_the_attic",
     4,
     {{"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::hop}},
      {"snail", Kind::snail, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"borrow_from_the_destination",
     4,
     {{"box", Kind::box, {Verb::hop}},
      {"biter", Kind::mob, {}},
      {"snail", Kind::snail, {Verb::chase}},
      {"exit", Kind::door, {Verb::bite}}}},
};

TEST(Catalogue, EveryEntryHasItsFixedFacts) {
    const std::vector<LevelLayout> catalogue = levels::all();
    // Fatal, because the loop indexes the catalogue by the table's length and would run past the
    // end of a shorter one.
    ASSERT_EQ(catalogue.size(), kFacts.size());
    for (std::size_t i = 0; i < kFacts.size(); ++i) {
        const LevelFact& f = kFacts[i];
        const LevelLayout& l = catalogue[i];
        SCOPED_TRACE(f.id);
        EXPECT_EQ(l.id, f.id);
        EXPECT_EQ(campaign_difficulty::stars(l.id), f.stars);
        EXPECT_FALSE(l.title.empty());
        EXPECT_FALSE(l.note.empty());
        // Guards the indexing of actors below. Being fatal, it ends the whole test, so levels
        // after the first mismatch are not checked in that run.
        ASSERT_EQ(l.actors.size(), f.objects.size());
        for (std::size_t k = 0; k < f.objects.size(); ++k) {
            EXPECT_EQ(l.actors[k].id, f.objects[k].id);
            EXPECT_EQ(l.actors[k].kind, f.objects[k].kind);
            EXPECT_EQ(l.actors[k].verbs, f.objects[k].verbs);
        }
    }
}

// The bite lesson's pages open on these two tiles: the hatch is the fourth tile, the sample the
// last one.
TEST(Catalogue, TheBiteLessonKeepsItsCueTiles) {
    // Index 6 is the lesson's row in the table; the id assertion catches a shifted catalogue
    // before the tiles are judged. The layout is copied, so it stays valid after the vector
    // returned by the call is gone.
    const LevelLayout l = levels::all()[6];
    ASSERT_EQ(l.id, "learn_bite");
    // Makes terrain[3] and back() valid to read. Four tiles would pass this line but not the test:
    // the fourth would also be the last, and the two expected ids differ.
    ASSERT_GE(l.terrain.size(), 4u);
    EXPECT_EQ(l.terrain[3].id, "lesson_hatch");
    EXPECT_EQ(l.terrain.back().id, "lesson_sample");
}

// The number follows the order of play, not of storage. Position 0 holds catalogue index 2, so
// "learn_walk" must open with "01", and the last of the 28 levels in play order must open with
// "28".
TEST(Catalogue, SubtitleOpensWithTheCampaignPosition) {
    const std::vector<LevelLayout> catalogue = levels::all();
    const std::vector<int>& order = levels::campaign_order();
    for (std::size_t pos = 0; pos < order.size(); ++pos) {
        char number[8];
        // Padded to two digits to match the two characters taken from the subtitle; a campaign of
        // 100 levels or more would need a wider comparison.
        std::snprintf(number, sizeof number, "%02d", static_cast<int>(pos + 1));
        EXPECT_EQ(catalogue[static_cast<std::size_t>(order[pos])].subtitle.substr(0, 2), number);
    }
}

// The checks work together: a set drops duplicates, so equal sizes mean that no index repeats, and
// the bounds keep each one within 0 to LEVEL_COUNT − 1. With as many entries as there are levels,
// none is left out when LEVEL_COUNT equals the catalogue's size.
TEST(Catalogue, CampaignOrderHoldsEveryIndexOnce) {
    const std::vector<int>& order = levels::campaign_order();
    // The campaign opens with "learn_walk", stored third in the catalogue.
    EXPECT_EQ(order.front(), 2);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size());
    EXPECT_EQ(order.size(), levels::all().size());
    for (int index : order) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, levels::LEVEL_COUNT);
    }
}

TEST(Catalogue, TileIdsAndHpAreSane) {
    for (const LevelLayout& l : levels::all()) {
        SCOPED_TRACE(l.id);
        for (const Tile& t : l.terrain) {
            // A tile may start with 1 to 3 hp or with the special value −1; 0 is rejected, as is
            // anything above 3.
            EXPECT_TRUE(t.hp == -1 || (t.hp >= 1 && t.hp <= 3));
            EXPECT_GT(t.rect.w, 0.0);
            EXPECT_GT(t.rect.h, 0.0);
        }
        EXPECT_TRUE(l.hints.size() >= 1 && l.hints.size() <= 6);
    }
}

// Both the argument and the result are catalogue indices. After index 1, "round_trip_02", comes
// 12, "hard_last_borrow", and after 9 comes 0, so adding one to the index would be wrong. Index 27
// ends the campaign and gives −1, and so do −1 and 28, which lie outside the catalogue; callers
// have to check for −1 before using the result as an index.
TEST(Catalogue, NextLevelFollowsTheCampaign) {
    struct Case {
        int index;
        int next;
    };
    for (const Case c :
         {Case{1, 12}, Case{9, 0}, Case{27, -1}, Case{-1, -1}, Case{2, 3}, Case{28, -1}}) {
        EXPECT_EQ(levels::next_level(c.index), c.next) << c.index;
    }
}

// An id that is not in the catalogue gets one star and the matching label instead of an error. The
// five labels checked here belong to one star each: the unknown id has 1, "practice_exit" 2,
// "under_eaves" 3, "snail_return" 4 and "deep_descent" 5.
TEST(Catalogue, UnknownIdsRateAsALesson) {
    EXPECT_EQ(campaign_difficulty::stars("custom_1712345678901"), 1);
    EXPECT_EQ(campaign_difficulty::label("custom_1712345678901"), "基础教学");
    EXPECT_EQ(campaign_difficulty::label("deep_descent"), "极难挑战");
    EXPECT_EQ(campaign_difficulty::label("practice_exit"), "组合练习");
    EXPECT_EQ(campaign_difficulty::label("snail_return"), "高难挑战");
    EXPECT_EQ(campaign_difficulty::label("under_eaves"), "进阶挑战");
}

TEST(Catalogue, ChangingACopyLeavesTheNextCallUntouched) {
    std::vector<LevelLayout> first = levels::all();
    // Taken before the edits, so it holds the untouched values to compare the third call with.
    const std::vector<LevelLayout> pristine = levels::all();
    // No catalogue tile may start with 0 hp, so this is sure to be a real change. Together with
    // the edits below it reaches a nested tile, an actor list, a title and the length of the
    // vector, which would expose data shared at any of those depths.
    first[17].terrain[6].hp = 0;
    first[17].actors.clear();
    first[0].title = "changed";
    first.pop_back();
    EXPECT_EQ(levels::all(), pristine);
}

// Index 17 is "snail_wall" and 18 is "snail_relay". The two spawns are compared with each other
// and not with fixed coordinates, so a designer may move them as long as both move together.
TEST(Catalogue, SnailRelayKeepsTheSnailWallSpawn) {
    const std::vector<LevelLayout> catalogue = levels::all();
    EXPECT_EQ(catalogue[18].spawn, catalogue[17].spawn);
}

}  // namespace
}  // namespace yw
