// The driver in-process: the command table, its argument checks and the core commands.

#include <gtest/gtest.h>

#include <sstream>

#include "sim_driver.h"

namespace yw::sim {
namespace {

using nlohmann::json;

// One floor with its top at y 640, reaching from x 40 to 1240. Both mobs stand on it: "fin" is 160
// to the right of the spawn and within reach, while "far" is 860 away and out of it. The order of
// the verbs of "fin" matters, because a take removes the first one.
const char* FLOOR_LAYOUT = R"({"cmd":"load_layout","layout":{
    "spawn":[140,640],
    "terrain":[{"rect":[40,640,1200,40],"thin":false,"hp":-1,"id":""}],
    "actors":[{"id":"fin","kind":"mob","x":300,"feet":640,"verbs":["hop","chase"]},
              {"id":"far","kind":"mob","x":1000,"feet":640,"verbs":["bite"]}]}})";

// Registers the core commands alone and never runs the installers, so the catalogue stays empty
// and load_level has nothing to pick from.
struct Driver {
    CommandTable table;
    SimSession session;
    Driver() { register_core_commands(table); }
    json send(const std::string& line) { return json::parse(table.handle_line(session, line)); }
    // A string literal converts equally well to std::string and to json, so without this overload
    // such a call would be ambiguous.
    json send(const char* line) { return send(std::string(line)); }
    json send(const json& request) { return send(request.dump()); }
};

TEST(SimDriver, AnswersEveryLineEvenBrokenOnes) {
    Driver d;
    struct Case {
        std::string line;
        json reply;
    };
    // No layout is loaded for any of these rows, so the replies come from the parser, the argument
    // checks or an empty session. The contact row names an actor that does not exist here and
    // still gets the complaint about "expected". The last row ends in a carriage return, as a line
    // from a CRLF file would, and has to work because JSON counts it as white space.
    const Case cases[] = {
        {"not json", {{"error", "not valid JSON"}}},
        {"", {{"error", "not valid JSON"}}},
        {"{\"cmd\":\"step\"", {{"error", "not valid JSON"}}},
        {"[1,2]", {{"error", "expected a JSON object"}}},
        {"{}", {{"error", "missing \"cmd\" text"}}},
        {"{\"cmd\":7}", {{"error", "missing \"cmd\" text"}}},
        {"{\"cmd\":\"fly\"}", {{"error", "unknown command: fly"}}},
        {"{\"cmd\":\"step\",\"count\":\"many\"}", {{"error", "\"count\" must be a whole number"}}},
        {"{\"cmd\":\"step\",\"count\":2.5}", {{"error", "\"count\" must be a whole number"}}},
        {"{\"cmd\":\"step\",\"count\":-1}", {{"error", "\"count\" must be from 0 to 1000000"}}},
        {"{\"cmd\":\"step\",\"direction\":3}", {{"error", "\"direction\" must be from -1 to 1"}}},
        {"{\"cmd\":\"step\",\"jump\":1}", {{"error", "\"jump\" must be true or false"}}},
        {"{\"cmd\":\"take\"}", {{"error", "\"id\" must be a string"}}},
        {"{\"cmd\":\"contact\",\"id\":\"fin\",\"expected\":\"run\"}",
         {{"error", "\"expected\" must be \"chase\", \"hop\" or \"bite\""}}},
        {"{\"cmd\":\"line_rect_fraction\",\"a\":[0],\"b\":[1,1],\"r\":[0,0,1,1]}",
         {{"error", "\"a\" must be [x, y]"}}},
        {"{\"cmd\":\"load_layout\"}", {{"error", "\"layout\" is missing"}}},
        {"{\"cmd\":\"load_layout\",\"layout\":{}}", {{"error", "spawn: missing"}}},
        {"{\"cmd\":\"load_level\",\"index\":0}", {{"error", "no level catalogue in this build"}}},
        {"{\"cmd\":\"restore\",\"id\":0}", {{"error", "no snapshot 0"}}},
        {"{\"cmd\":\"state\",\"fields\":[\"wings\"]}", {{"error", "unknown state field: wings"}}},
        {"{\"cmd\":\"state\",\"fields\":\"player\"}",
         {{"error", "\"fields\" must be a list of field names"}}},
        {"{\"cmd\":\"drain\"}\r", {{"ok", true}}},
    };
    for (const Case& c : cases) EXPECT_EQ(d.send(c.line), c.reply) << c.line;
    // Broken UTF-8 in a name still gets an answer.
    EXPECT_TRUE(d.send(std::string("{\"cmd\":\"take\",\"id\":\"\xff\"}")).contains("error"));
}

TEST(SimDriver, TransfersAnswerWithTheWorldsMessages) {
    Driver d;
    ASSERT_EQ(d.send(std::string(FLOOR_LAYOUT)), json({{"ok", true}}));
    struct Case {
        json request;
        std::string message;
    };
    // The rows share one world and run in order. The slot is empty until the first take, full for
    // the second take and empty again after the give. "far" is refused for its distance alone,
    // since the same request passes with check_reach off. The contact row expects "chase" while
    // the first verb is still "hop". The last row shows that an empty slot is reported before an
    // unknown id, and the huge token index does not fit in 32 bits.
    const Case cases[] = {
        {{{"cmd", "give_error"}, {"id", "fin"}}, "暂存槽为空：先空手点击吸取一个动作"},
        {{{"cmd", "take_error"}, {"id", "far"}}, "距离 861 / 射程 340：再靠近一点"},
        {{{"cmd", "take_error"}, {"id", "far"}, {"check_reach", false}}, ""},
        {{{"cmd", "contact"}, {"id", "fin"}, {"giving", false}, {"expected", "chase"}},
         "动作已变化，请重新吐舌"},
        {{{"cmd", "take"}, {"id", "fin"}}, ""},
        {{{"cmd", "take"}, {"id", "fin"}}, "暂存槽已有动作：先赋予另一个物体"},
        {{{"cmd", "give"}, {"id", "fin"}}, ""},
        {{{"cmd", "token_error"}, {"index", 0}}, "这张动作纸签已不存在"},
        {{{"cmd", "pick_token"}, {"index", 99999999999LL}}, "这张动作纸签已不存在"},
        {{{"cmd", "give"}, {"id", "nobody"}}, "暂存槽为空：先空手点击吸取一个动作"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.send(c.request), json({{"message", c.message}})) << c.request.dump();
    }
    const json s = d.send(R"({"cmd":"state","fields":["actors","transfers","held","events"]})");
    // The take removed "hop" from the front and the give put it back at the end, so hop, chase has
    // become chase, hop.
    EXPECT_EQ(s["actors"][0]["verbs"], json::parse(R"(["chase","hop"])"));
    // The take and the give count as one transfer each; the refused requests add nothing.
    EXPECT_EQ(s["transfers"], 2);
    EXPECT_EQ(s["held"], "");
    EXPECT_EQ(s["events"][0], json::parse(R"({"type":"take","pos":[300.0,626.0],"verb":"hop"})"));
    // Only the four requested fields come back.
    EXPECT_EQ(s.size(), 4u);
}

TEST(SimDriver, StateHoldsTheWholeWorld) {
    Driver d;
    d.send(std::string(FLOOR_LAYOUT));
    d.send(R"({"cmd":"step","direction":1,"jump":true,"held":true,"count":3})");
    const json s = d.send(R"({"cmd":"state"})");
    for (const char* key : {"state", "death_reason", "failure_source", "time", "transfers",
                            "held", "coyote", "jump_buffer", "invincible", "facing",
                            "level_index", "bounds", "spawn", "player", "actors", "tokens",
                            "terrain", "events"}) {
        EXPECT_TRUE(s.contains(key)) << key;
    }
    // The level itself is left out of the full state and comes only when asked for by name, as at
    // the end of this test.
    EXPECT_FALSE(s.contains("level"));
    // Three steps at 120 steps a second.
    EXPECT_DOUBLE_EQ(s["time"].get<double>(), 3.0 / 120.0);
    // The layout gives no bounds, so this is the default play area.
    EXPECT_EQ(s["bounds"], json::parse("[40.0,180.0,1200.0,530.0]"));
    // json compares numbers by value, so whole numbers here match a reply that holds 40.0.
    EXPECT_EQ(s["terrain"][0], json::parse(R"({"rect":[40,640,1200,40],"thin":false,"hp":-1,"id":""})"));
    const json& frog = s["player"];
    for (const char* key : {"id", "kind", "pos", "size", "vel", "verbs", "alive", "grounded",
                            "support", "delta", "hop_timer", "bite_timer", "hp", "flash", "grace",
                            "bite_feedback", "bite_hit", "previous_pos"}) {
        EXPECT_TRUE(frog.contains(key)) << key;
    }
    EXPECT_EQ(frog["size"], json::parse("[46.0,64.0]"));
    // y grows downwards, so a negative speed means the frog is still rising after the third step.
    EXPECT_LT(frog["vel"][1].get<double>(), 0.0);  // the jump of the first step only
    EXPECT_EQ(s["events"].size(), 1u);
    EXPECT_EQ(d.send(R"({"cmd":"drain"})"), json({{"ok", true}}));
    EXPECT_TRUE(d.send(R"({"cmd":"state","fields":["events"]})")["events"].empty());
    EXPECT_EQ(d.send(R"({"cmd":"state","fields":["level"]})")["level"]["spawn"],
              json::parse("[140.0,640.0]"));
}

TEST(SimDriver, SnapshotsRestoreTheWholeWorld) {
    Driver d;
    d.send(std::string(FLOOR_LAYOUT));
    d.send(R"({"cmd":"step","count":10})");
    EXPECT_EQ(d.send(R"({"cmd":"snapshot"})"), json({{"id", 0}}));
    // Taken after the snapshot, so it is the exact state that restore has to bring back.
    const json before = d.send(R"({"cmd":"state"})");
    d.send(R"({"cmd":"take","id":"fin"})");
    // Together with the take this changes the time, the held verb and the transfer count, so a
    // restore that missed one of them would fail the comparison.
    d.send(R"({"cmd":"step","direction":-1,"count":200})");
    EXPECT_NE(d.send(R"({"cmd":"state"})"), before);
    EXPECT_EQ(d.send(R"({"cmd":"restore","id":0})"), json({{"ok", true}}));
    EXPECT_EQ(d.send(R"({"cmd":"state"})"), before);
    // Ids keep counting after a restore; going back to snapshot 0 does not free its number.
    EXPECT_EQ(d.send(R"({"cmd":"snapshot"})"), json({{"id", 1}}));
}

TEST(SimDriver, KeepsOnlyTheLatestSnapshots) {
    Driver d;
    d.send(std::string(FLOOR_LAYOUT));
    // The limit is 256, so 300 snapshots are taken with ids 0 to 299. The last 256 of them are 44
    // to 299, which makes 43 the newest one dropped and 44 the oldest one kept.
    const long long taken = static_cast<long long>(MAX_SNAPSHOTS) + 44;
    for (long long i = 0; i < taken; ++i) {
        d.send(R"({"cmd":"step"})");
        ASSERT_EQ(d.send(R"({"cmd":"snapshot"})"), json({{"id", i}}));
    }
    EXPECT_EQ(d.session.snapshots.size(), MAX_SNAPSHOTS);
    // A dropped id and an id that was never given out get different messages; 43 was dropped,
    // while 300 has not been reached.
    EXPECT_EQ(d.send(json{{"cmd", "restore"}, {"id", 43}}),
              json({{"error", "snapshot 43 was dropped: only the latest 256 are kept"}}));
    EXPECT_EQ(d.send(json{{"cmd", "restore"}, {"id", taken}}),
              json({{"error", "no snapshot " + std::to_string(taken)}}));
    ASSERT_EQ(d.send(json{{"cmd", "restore"}, {"id", 44}}), json({{"ok", true}}));
    // A step comes before each snapshot, so snapshot i holds i + 1 steps and number 44 stands at
    // 45 / 120 = 0.375 s.
    EXPECT_NEAR(d.send(R"({"cmd":"state","fields":["time"]})")["time"].get<double>(), 45.0 / 120.0, 1e-9);
}

// The level file's limits hold for the driver too, and nothing nested too deep is walked.
TEST(SimDriver, RefusesLayoutsBeyondTheLevelLimits) {
    Driver d;
    // Builds a request with the given number of tiles and mobs. The tiles may all lie on the same
    // spot, but each mob gets its own id, so that the count is the only thing that can be refused.
    auto layout = [](std::size_t tiles, std::size_t objects) {
        json l{{"spawn", {140, 640}}, {"terrain", json::array()}, {"actors", json::array()}};
        for (std::size_t i = 0; i < tiles; ++i) l["terrain"].push_back({{"rect", {40, 640, 40, 40}}});
        for (std::size_t i = 0; i < objects; ++i) {
            l["actors"].push_back({{"id", "m" + std::to_string(i)}, {"kind", "mob"}, {"x", 300},
                                   {"feet", 640}});
        }
        return json{{"cmd", "load_layout"}, {"layout", l}};
    };
    // Both counts sit exactly on their limits and must pass; the next two requests go over by one,
    // each in a different list.
    EXPECT_EQ(d.send(layout(128, 64)), json({{"ok", true}}));
    EXPECT_EQ(d.send(layout(129, 0)), json({{"error", "terrain: 129 tiles, at most 128"}}));
    EXPECT_EQ(d.send(layout(1, 65)), json({{"error", "actors: 65 objects, at most 64"}}));
    EXPECT_EQ(d.session.world.actors.size(), 64u) << "a refused layout replaces nothing";
    // The brackets balance, so this is well-formed JSON and only its depth can be the reason for
    // the refusal. Walking 100000 levels by recursion could use up the stack.
    const std::string deep = R"({"cmd":"load_layout","layout":)" + std::string(100000, '[') +
                             std::string(100000, ']') + "}";
    EXPECT_EQ(d.send(deep), json({{"error", "not valid JSON"}}));
}

TEST(SimDriver, LineRectFractionAndBlockers) {
    Driver d;
    // The line runs from x 0 to 20 at height 15 and meets the left edge at x 10, so the fraction
    // is 10 / 20 = 0.5.
    EXPECT_EQ(d.send(R"({"cmd":"line_rect_fraction","a":[0,15],"b":[20,15],"r":[10,10,10,10]})"),
              json({{"fraction", 0.5}}));
    // This line stops at x 1 and never meets the rectangle; -1 stands for no hit, as 0 to 1 are
    // positions on the line.
    EXPECT_EQ(d.send(R"({"cmd":"line_rect_fraction","a":[0,0],"b":[1,0],"r":[10,10,10,10]})"),
              json({{"fraction", -1.0}}));
    // The second tile is a wall from x 200 to 240 standing on the floor, between the spawn at 140
    // and the mob at 300.
    d.send(R"({"cmd":"load_layout","layout":{"spawn":[140,640],
        "terrain":[{"rect":[40,640,1200,40]},{"rect":[200,400,40,240]}],
        "actors":[{"id":"t","kind":"mob","x":300,"feet":640}]}})");
    const json b = d.send(R"({"cmd":"reach_blocker","id":"t"})");
    EXPECT_EQ(b["blocked"], true);
    EXPECT_EQ(b["rect"], json::parse("[200.0,400.0,40.0,240.0]"));
    // An unknown id counts as not blocked and is no error.
    EXPECT_EQ(d.send(R"({"cmd":"reach_blocker","id":"nobody"})"), json({{"blocked", false}}));
}

TEST(SimDriver, OtherLayersAddCommandsAndACatalogue) {
    CommandTable table;
    register_core_commands(table);
    // Nothing runs at this point: the function is kept until run_installers hands it the table and
    // the session, which is declared only further down.
    add_installer([](CommandTable& t, SimSession& s) {
        LevelLayout one;
        one.id = "first";
        one.spawn = {100, 640};
        LevelLayout two = one;
        two.id = "second";
        s.catalogue = {one, two};
        t.register_command("catalogue", [](SimSession& session, const json&) {
            return json{{"size", session.catalogue.size()}};
        });
    });
    SimSession session;
    run_installers(table, session);
    EXPECT_TRUE(table.has("catalogue"));
    EXPECT_TRUE(table.has("step"));
    // run takes one command from each line. Index 9 is past the end of a catalogue of two, and
    // load_level then takes the last entry, so level_index becomes 1 and the level is "second".
    std::istringstream in(
        "{\"cmd\":\"catalogue\"}\n{\"cmd\":\"load_level\",\"index\":9}\n"
        "{\"cmd\":\"state\",\"fields\":[\"level_index\"]}\n");
    std::ostringstream out;
    // Reaching the end of the input is the normal way to finish and returns 0.
    EXPECT_EQ(table.run(in, out, session), 0);
    EXPECT_EQ(out.str(), "{\"size\":2}\n{\"ok\":true}\n{\"level_index\":1}\n");
    EXPECT_EQ(session.world.level.id, "second");

    // A handler that throws is answered, not fatal.
    table.register_command("boom", [](SimSession&, const json& r) -> json {
        // at throws when the key is absent, and the request below does not have it.
        return r.at("missing");
    });
    EXPECT_TRUE(table.dispatch(session, json{{"cmd", "boom"}}).contains("error"));
}

}  // namespace
}  // namespace yw::sim
