/*
 * Checks the conversion between LevelLayout and JSON in both directions. layout_to_json writes a
 * layout, and layout_from_json returns a layout together with an error text that is empty on
 * success. The sample layout serves the round trip, while short JSON texts cover defaults and
 * refusals. A refusal names the path of the offending key and comes with a default layout, so no
 * half-read level gets out.
 */
#include <gtest/gtest.h>

#include "core/level_builders.h"
#include "files/layout_json.h"

namespace yw::files {
namespace {

using nlohmann::json;

// Fills every text field and uses plain, wooden and thin tiles, an actor with verbs and one
// without, so a key lost in either direction breaks the round trip. bounds is left unset for the
// test to add.
LevelLayout sample() {
    LevelLayout l;
    l.id = "learn_walk";
    l.title = "小步";
    l.subtitle = "01 · 基础操作 / 移动与跳跃";
    l.note = "走到出口。";
    l.hints = {"向右走", "跳过去"};
    l.spawn = {100.5, 640};
    l.terrain = {levels::platform(40, 640, 1200, 40, false), levels::wood("gate", 600, 540, 100),
                 levels::plank("bridge", 300, 500, 120)};
    l.actors = {levels::actor("fin", Kind::mob, 400, 640, {Verb::hop, Verb::chase}),
                levels::actor("exit", Kind::door, 1130, 640)};
    return l;
}

TEST(LayoutJson, RoundTripsEveryKey) {
    LevelLayout l = sample();
    EXPECT_EQ(layout_from_json(layout_to_json(l)).layout, l);
    // An unset bounds is left out of the JSON altogether, so reading it back gives an unset value
    // again.
    EXPECT_FALSE(layout_to_json(l).contains("bounds"));
    l.bounds = Rect(0, 100, 2000, 900);
    const json j = layout_to_json(l);
    EXPECT_EQ(j["bounds"], json::parse("[0.0, 100.0, 2000.0, 900.0]"));
    EXPECT_EQ(j["actors"][0], json::parse(R"({"id":"fin","kind":"mob","x":400.0,"feet":640.0,
                                              "verbs":["hop","chase"]})"));
    // The library compares whole and floating numbers by value, so 600 here matches a rect written
    // as 600.0.
    EXPECT_EQ(j["terrain"][1], json::parse(R"({"rect":[600,540,40,100],"thin":false,"hp":3,
                                               "id":"gate"})"));
    const LayoutRead back = layout_from_json(j);
    EXPECT_EQ(back.error, "");
    EXPECT_EQ(back.layout, l);
}

TEST(LayoutJson, OnlyTheSpawnIsRequiredAndTilesAndActorsHaveDefaults) {
    const LayoutRead r = layout_from_json(json::parse(R"({
        "spawn": [140, 640],
        "terrain": [{"rect": [40, 640, 1200, 40]}],
        "actors": [{"id": "crab", "kind": "crab", "x": 300, "feet": 640}]})"));
    ASSERT_EQ(r.error, "");
    // A tile with nothing but a rect is solid, has hp -1 and an empty id.
    EXPECT_EQ(r.layout.terrain[0], (Tile{{40, 640, 1200, 40}, false, -1, ""}));
    // A kind the reader does not know becomes Kind::other and is no error, so a level with a
    // foreign object still loads.
    EXPECT_EQ(r.layout.actors[0].kind, Kind::other);
    EXPECT_TRUE(r.layout.actors[0].verbs.empty());
    EXPECT_FALSE(r.layout.bounds);
    EXPECT_EQ(r.layout.id, "");
}

TEST(LayoutJson, WrongShapesNameTheKey) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The range check covers far edges as well as origins: a rect at x 999990 with width 11
    // reaches 1000001 and is refused. It also catches 1e308 + 1e308, where both numbers are finite
    // but their sum is infinite. Entries in lists are named by their index from zero. The kind
    // "player" is refused outright, unlike an unknown kind. Verbs fail for an unknown name, a
    // repeat or a third entry.
    const Case cases[] = {
        {R"([1, 2])", "layout: expected an object"},
        {R"({})", "spawn: missing"},
        {R"({"spawn": [1]})", "spawn: expected [x, y] of finite numbers"},
        {R"({"spawn": [1, "2"]})", "spawn: expected [x, y] of finite numbers"},
        {R"({"spawn": [1, 2], "id": 5})", "id: expected a string"},
        {R"({"spawn": [1, 2], "hints": ["a", 3]})", "hints: expected an array of strings"},
        {R"({"spawn": [1, 2], "bounds": [0, 0, 10]})", "bounds: expected [x, y, w, h] of finite numbers"},
        {R"({"spawn": [1, 2], "bounds": [0, 0, 1e308, 1e308]})",
         "bounds: beyond the layout's range of +-1000000"},
        {R"({"spawn": [1, -1000001]})", "spawn: beyond the layout's range of +-1000000"},
        // Finite numbers whose sum is not: the tile has no right edge.
        {R"({"spawn": [1, 2], "terrain": [{"rect": [1e308, 600, 1e308, 40]}]})",
         "terrain[0].rect: beyond the layout's range of +-1000000"},
        {R"({"spawn": [1, 2], "terrain": [{"rect": [999990, 600, 11, 40]}]})",
         "terrain[0].rect: beyond the layout's range of +-1000000"},
        {R"({"spawn": [1, 2], "actors": [{"id": "a", "kind": "mob", "x": 1e20, "feet": 2}]})",
         "actors[0].x: beyond the layout's range of +-1000000"},
        {R"({"spawn": [1, 2], "terrain": {}})", "terrain: expected an array"},
        {R"({"spawn": [1, 2], "terrain": [{"thin": true}]})", "terrain[0].rect: missing"},
        {R"({"spawn": [1, 2], "terrain": [{"rect": [0, 0, 9, 9], "hp": 1.5}]})",
         "terrain[0].hp: expected a whole number"},
        {R"({"spawn": [1, 2], "terrain": [{"rect": [0, 0, 9, 9], "thin": 1}]})",
         "terrain[0].thin: expected true or false"},
        {R"({"spawn": [1, 2], "actors": [{"kind": "mob", "x": 1, "feet": 2}]})",
         "actors[0].id: missing"},
        {R"({"spawn": [1, 2], "actors": [{"id": "a", "kind": "player", "x": 1, "feet": 2}]})",
         "actors[0].kind: \"player\" is the frog's own kind"},
        {R"({"spawn": [1, 2], "actors": [{"id": "a", "kind": "mob", "x": 1}]})",
         "actors[0].feet: missing"},
        {R"({"spawn": [1, 2], "actors": [{"id": "a", "kind": "mob", "x": 1, "feet": 2,
             "verbs": ["jump"]}]})",
         "actors[0].verbs: expected \"chase\", \"hop\" or \"bite\""},
        {R"({"spawn": [1, 2], "actors": [{"id": "a", "kind": "mob", "x": 1, "feet": 2,
             "verbs": ["hop", "hop"]}]})",
         "actors[0].verbs: a verb given twice"},
        {R"({"spawn": [1, 2], "actors": [{"id": "a", "kind": "mob", "x": 1, "feet": 2,
             "verbs": ["hop", "bite", "chase"]}]})",
         "actors[0].verbs: at most two verbs"},
    };
    for (const Case& c : cases) {
        const LayoutRead r = layout_from_json(json::parse(c.json));
        EXPECT_EQ(r.error, c.error) << c.json;
        // One bad key discards everything, including the parts that were read without trouble
        // before it.
        EXPECT_EQ(r.layout, LevelLayout{}) << c.json;
    }
}

}  // namespace
}  // namespace yw::files
