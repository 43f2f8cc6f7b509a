// The level file: what it refuses, what it accepts at the edges, and the exact text it writes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "files/level_file.h"

namespace yw::files {
namespace {

using nlohmann::json;

// A small, valid schema 2 file: floor, a wooden gate, a moonfin with two verbs and the door.
json valid_file() {
    // The map spans x 40 to 40 + 1200 = 1240 and y 180 to 180 + 530 = 710, and the position cases
    // below are worked out from those four edges. The entries are also addressed by index:
    // terrain[0] is the floor, terrain[1] the gate, actors[0] the moonfin and actors[1] the door.
    // Reordering them would make the cases change the wrong record.
    return json::parse(R"({
        "schema": 2, "id": "custom_1", "title": "小池", "subtitle": "自制关卡", "note": "走到出口。",
        "hints": ["向右走"], "spawn": [100, 640], "bounds": [40, 180, 1200, 530],
        "terrain": [{"rect": [40, 640, 1200, 40], "thin": false, "hp": -1, "id": ""},
                    {"rect": [600, 540, 40, 100], "thin": false, "hp": 3, "id": "gate"}],
        "actors": [{"id": "fin", "kind": "mob", "x": 400, "feet": 640, "verbs": ["hop", "chase"]},
                   {"id": "exit", "kind": "door", "x": 1130, "feet": 640, "verbs": []}]})");
}

// Builds a new valid file for each call, applies the one change to it and returns it as text, so
// no case sees what an earlier one did.
std::string text_of(const std::function<void(json&)>& change) {
    json f = valid_file();
    change(f);
    return f.dump();
}

TEST(LevelFile, RefusesEveryFileThatBreaksARuleWithTheOneMessage) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
    };
    // Copies of the valid floor and moonfin, used to build long lists. The lambdas below capture
    // them by reference, so they must be declared before the table and outlive it.
    const json tile = valid_file()["terrain"][0];
    const json fin = valid_file()["actors"][0];
    // Several entries sit one step past a limit. A spawn at y 243 leaves only 243 - 180 = 63 above
    // the frog's feet, feet at 179 are one above the top edge, feet at 711 are one below the
    // bottom at 710, and an actor at x 66 stands just 26 from the left edge at 40.
    const Case cases[] = {
        {"schema 3", [](json& f) { f["schema"] = 3; }},
        {"schema as text", [](json& f) { f["schema"] = "2"; }},
        {"no schema", [](json& f) { f.erase("schema"); }},
        {"missing hints", [](json& f) { f.erase("hints"); }},
        {"no hints", [](json& f) { f["hints"] = json::array(); }},
        {"21 hints", [](json& f) { f["hints"] = std::vector<std::string>(21, "h"); }},
        {"a hint that is a number", [](json& f) { f["hints"] = json::array({1}); }},
        {"301-character note", [](json& f) { f["note"] = std::string(301, 'n'); }},
        {"301 Chinese characters", [](json& f) {
             // This character takes three bytes in UTF-8, so the subtitle holds 301 characters in
             // 903 bytes.
             std::string t;
             for (int i = 0; i < 301; ++i) t += "字";
             f["subtitle"] = t;
         }},
        {"empty id", [](json& f) { f["id"] = ""; }},
        {"empty title", [](json& f) { f["title"] = ""; }},
        {"missing subtitle", [](json& f) { f.erase("subtitle"); }},
        {"spawn of three numbers", [](json& f) { f["spawn"] = {1, 2, 3}; }},
        {"frog's head above the map", [](json& f) { f["spawn"] = {100, 243}; }},
        {"schema 2 without bounds", [](json& f) { f.erase("bounds"); }},
        {"map 399 wide", [](json& f) { f["bounds"] = {40, 180, 399, 530}; }},
        {"map 4001 high", [](json& f) { f["bounds"] = {40, 180, 1200, 4001}; }},
        {"map beyond x 10000", [](json& f) { f["bounds"] = {10001, 180, 1200, 530}; }},
        {"129 tiles", [&](json& f) { f["terrain"] = std::vector<json>(129, tile); }},
        {"65 objects", [&](json& f) {
             json actors = json::array();
             // The loop gives each copy its own id, fin_0 to fin_64. With one shared id the file
             // would already be refused for the duplicate, and the count of 65 would prove
             // nothing.
             for (int i = 0; i < 65; ++i) {
                 json a = fin;
                 a["id"] = "fin_" + std::to_string(i);
                 actors.push_back(a);
             }
             // This replaces the door as well, which is no reason for refusal by itself: a file
             // without a door is accepted in the next test.
             f["actors"] = actors;
         }},
        {"a tile 9 px wide", [](json& f) { f["terrain"][1]["rect"] = {600, 540, 9, 100}; }},
        {"a tile past the map's right edge", [](json& f) {
             // The tile starts inside the map but ends at 1201 + 40 = 1241, one past the right
             // edge at 1240. The whole rectangle has to fit, not just its corner.
             f["terrain"][1]["rect"] = {1201, 540, 40, 100};
         }},
        {"hp 0", [](json& f) { f["terrain"][1]["hp"] = 0; }},
        {"hp 2.5", [](json& f) { f["terrain"][1]["hp"] = 2.5; }},
        {"thin as a number", [](json& f) { f["terrain"][1]["thin"] = 1; }},
        {"a tile without id", [](json& f) { f["terrain"][1].erase("id"); }},
        {"two actors with id box", [](json& f) {
             // The kinds differ here, mob and box, so the ids must be unique across the whole
             // actor list and not just within a kind.
             f["actors"][0]["id"] = "box";
             f["actors"].push_back({{"id", "box"}, {"kind", "box"}, {"x", 800}, {"feet", 640},
                                    {"verbs", json::array()}});
         }},
        {"an exit of kind box", [](json& f) { f["actors"][1]["kind"] = "box"; }},
        {"a door not named exit", [](json& f) { f["actors"][1]["id"] = "gate"; }},
        {"an actor named player", [](json& f) { f["actors"][0]["id"] = "player"; }},
        {"an unknown kind", [](json& f) { f["actors"][0]["kind"] = "crab"; }},
        {"hop, hop", [](json& f) { f["actors"][0]["verbs"] = {"hop", "hop"}; }},
        {"three verbs", [](json& f) { f["actors"][0]["verbs"] = {"hop", "chase", "bite"}; }},
        {"an unknown verb", [](json& f) { f["actors"][0]["verbs"] = {"fly"}; }},
        {"no verbs key", [](json& f) { f["actors"][0].erase("verbs"); }},
        {"feet above the map's top", [](json& f) { f["actors"][0]["feet"] = 179; }},
        {"a body below the map's bottom", [](json& f) { f["actors"][0]["feet"] = 711; }},
        {"a body past the left edge", [](json& f) { f["actors"][0]["x"] = 66; }},
        {"an unknown key too deeply nested", [](json& f) {
             json deep = json::array();
             // The empty array is one level, 64 wraps make 65, and the file's own object makes 66.
             // json::array is spelled out because plain braces around a single json value can be
             // taken as a copy, which would add no level.
             for (int i = 0; i < 64; ++i) deep = json::array({deep});
             f["x_deep"] = deep;
         }},
    };
    for (const Case& c : cases) {
        // A refusal carries the message and no level, so a caller can test either one. The
        // streamed name tells which case failed, since the message is the same for them all.
        const LevelFileRead r = decode(text_of(c.change));
        EXPECT_EQ(r.error, MSG_BAD_FILE) << c.what;
        EXPECT_FALSE(r.level) << c.what;
    }
    // Texts that are no single JSON object.
    for (const std::string& text :
         {std::string(""), std::string("[]"), std::string("null"), valid_file().dump() + " {}",
          std::string("{\"schema\": 2, \"id\": \"\xff\"}"), std::string("{\"schema\": 1e999}")}) {
        // In order: empty text, an array, null, a second value after the object, a byte that is
        // not valid UTF-8, and a number too large for a double. The parser itself rejects some of
        // these, and that too must come back as the message, not as an exception.
        EXPECT_EQ(decode(text).error, MSG_BAD_FILE) << text;
    }
}

TEST(LevelFile, AcceptsTheEdgesOfEveryRule) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
    };
    // The floor's id is empty, so 128 copies of it also show that tiles may share an empty id,
    // unlike actors, whose ids must differ.
    const json tile = valid_file()["terrain"][0];
    const Case cases[] = {
        {"300-character note", [](json& f) { f["note"] = std::string(300, 'n'); }},
        {"20 hints", [](json& f) { f["hints"] = std::vector<std::string>(20, "h"); }},
        {"128 tiles", [&](json& f) { f["terrain"] = std::vector<json>(128, tile); }},
        {"hp 2.0 and schema 2.0", [](json& f) {
             // Numbers are judged by value, not by how they are spelled: 2.0 counts as the whole
             // number 2, while the 2.5 in the test above is refused.
             f["terrain"][1]["hp"] = 2.0;
             f["schema"] = 2.0;
         }},
        {"a tile on the map's edges", [](json& f) { f["terrain"][1]["rect"] = {40, 180, 1200, 530}; }},
        {"the largest map", [](json& f) { f["bounds"] = {-4000, -3000, 6000, 4000}; }},
        {"no door", [](json& f) { f["actors"].erase(1); }},
        {"the door's head above the map", [](json& f) { f["actors"][1]["feet"] = 180; }},
        {"an unknown key nesting to 64 in all", [](json& f) {
             // One level for the empty array, 62 for the wraps and one for the file's object give
             // exactly 64, the deepest nesting accepted here.
             json deep = json::array();
             for (int i = 0; i < 62; ++i) deep = json::array({deep});
             f["x_deep"] = deep;
         }},
    };
    for (const Case& c : cases) {
        // The edges are inclusive: a tile may cover the map exactly, from 40 to 1240 and 180 to
        // 710. The headroom rule that holds for the spawn does not hold for the door, which may
        // stand with its feet on the top edge.
        const LevelFileRead r = decode(text_of(c.change));
        EXPECT_EQ(r.error, "") << c.what;
        EXPECT_TRUE(r.level) << c.what;
    }
}

TEST(LevelFile, ReadsTheLayoutWithTypedRecordsAndTheMapArea) {
    const LevelFileRead r = decode(valid_file().dump());
    ASSERT_TRUE(r.level);
    const LevelLayout& l = r.level->layout;
    EXPECT_EQ(l.id, "custom_1");
    EXPECT_EQ(l.hints, std::vector<std::string>{"向右走"});
    EXPECT_EQ(l.spawn, Vec2(100, 640));
    // The sample's bounds are the same four numbers as the default area, so the value read from
    // the file compares equal to AREA.
    EXPECT_EQ(l.bounds, AREA);
    EXPECT_EQ(l.terrain[1], (Tile{{600, 540, 40, 100}, false, 3, "gate"}));
    EXPECT_EQ(l.actors[0], (ActorSpec{"fin", Kind::mob, 400, 640, {Verb::hop, Verb::chase}}));
    EXPECT_EQ(l.actors[1].kind, Kind::door);
}

TEST(LevelFile, SchemaOneReadsInTheDefaultAreaAndIsWrittenBackAsSchemaTwo) {
    json f = valid_file();
    f["schema"] = 1;
    f["bounds"] = {0, 0, 5000, 3000};  // not a schema 1 key: ignored
    const LevelFileRead r = decode(f.dump());
    ASSERT_TRUE(r.level);
    EXPECT_EQ(r.level->layout.bounds, AREA);
    const json written = json::parse(encode(*r.level));
    EXPECT_EQ(written["schema"], 2);
    // The ignored bounds must not come back as an unknown key either, or they would overwrite the
    // area written here.
    EXPECT_EQ(written["bounds"], json::parse("[40, 180, 1200, 530]"));
    // Outside the default area a schema 1 file is refused, whatever "bounds" it claims.
    f["spawn"] = {2000, 640};
    f["bounds"] = {0, 0, 5000, 3000};
    // x 2000 would fit the claimed width of 5000 but lies beyond the default right edge at 1240,
    // so the refusal shows which area was used.
    EXPECT_EQ(decode(f.dump()).error, MSG_BAD_FILE);
}

TEST(LevelFile, WritesTabIndentedSortedKeysAndWholeNumbersPlain) {
    LevelLayout l;
    l.id = "custom_7";
    l.title = "T";
    l.hints = {"h"};
    // One whole and one fractional coordinate: 100 has to be written without a decimal point, and
    // 640.5 has to keep its fraction.
    l.spawn = {100, 640.5};
    l.terrain = {Tile{{40, 640, 1200, 40}, true, 2, "plank"}};
    l.actors = {ActorSpec{"exit", Kind::door, 1130, 640, {}}};
    // The comparison is byte for byte, including the tabs, the line break after each array
    // element, the empty list on one line and the final newline. Any change to the writer's layout
    // shows up here.
    const std::string expected =
        "{\n"
        "\t\"actors\": [\n"
        "\t\t{\n"
        "\t\t\t\"feet\": 640,\n"
        "\t\t\t\"id\": \"exit\",\n"
        "\t\t\t\"kind\": \"door\",\n"
        "\t\t\t\"verbs\": [],\n"
        "\t\t\t\"x\": 1130\n"
        "\t\t}\n"
        "\t],\n"
        "\t\"bounds\": [\n\t\t40,\n\t\t180,\n\t\t1200,\n\t\t530\n\t],\n"
        "\t\"hints\": [\n\t\t\"h\"\n\t],\n"
        "\t\"id\": \"custom_7\",\n"
        "\t\"note\": \"\",\n"
        "\t\"schema\": 2,\n"
        "\t\"spawn\": [\n\t\t100,\n\t\t640.5\n\t],\n"
        "\t\"subtitle\": \"\",\n"
        "\t\"terrain\": [\n"
        "\t\t{\n"
        "\t\t\t\"hp\": 2,\n"
        "\t\t\t\"id\": \"plank\",\n"
        "\t\t\t\"rect\": [\n\t\t\t\t40,\n\t\t\t\t640,\n\t\t\t\t1200,\n\t\t\t\t40\n\t\t\t],\n"
        "\t\t\t\"thin\": true\n"
        "\t\t}\n"
        "\t],\n"
        "\t\"title\": \"T\"\n"
        "}\n";
    EXPECT_EQ(encode(l), expected);
    // Reading it back gives the same layout, with the area it was written with.
    const LevelFileRead back = decode(expected);
    ASSERT_TRUE(back.level);
    // The layout was built without bounds, and the writer filled in the default area. The copy
    // read back therefore has bounds, and the original needs them too before the two can be equal.
    l.bounds = AREA;
    EXPECT_EQ(back.level->layout, l);
}

TEST(LevelFile, KeysTheGameDoesNotKnowSurviveReadingAndWriting) {
    json f = valid_file();
    f["author"] = {{"name", "小青"}, {"tags", {1, 2}}};
    f["actors"][0]["glow"] = 0.5;
    f["terrain"][0]["moss"] = true;  // tiles are rebuilt from their four keys
    const LevelFileRead r = decode(f.dump());
    ASSERT_TRUE(r.level);
    // Only the unknown top-level key lands in extra. The one inside the actor is kept apart from
    // it and has to reappear in the same actor.
    EXPECT_EQ(r.level->extra, json({{"author", f["author"]}}));
    const json written = json::parse(encode(*r.level));
    EXPECT_EQ(written["author"], f["author"]);
    EXPECT_EQ(written["actors"][0]["glow"], 0.5);
    // The unknown key belongs to one actor and must not spread to the other.
    EXPECT_FALSE(written["actors"][1].contains("glow"));
    EXPECT_FALSE(written["terrain"][0].contains("moss"));
    // The same level always gives the same text.
    EXPECT_EQ(encode(*decode(encode(*r.level)).level), encode(*r.level));
}

TEST(LevelFile, WritesBrokenTextAsReplacementCharactersInsteadOfFailing) {
    // The layout is copied out of the temporary read result, which is gone at the end of this
    // statement.
    LevelLayout l = decode(valid_file().dump()).level->layout;
    l.title = "bad \xff";
    // The reader refuses a raw 0xff byte, as the refusal test shows, so this read succeeds only
    // because the writer replaced it first.
    const LevelFileRead back = decode(encode(l));
    ASSERT_TRUE(back.level);
    // These three bytes are U+FFFD in UTF-8: the one bad byte became one replacement character,
    // and the text before it is unchanged.
    EXPECT_EQ(back.level->layout.title, "bad \xEF\xBF\xBD");
}

}  // namespace
}  // namespace yw::files
