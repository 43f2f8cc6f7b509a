// The level file and level document commands of yingwei-sim, in-process with their installer.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "files/level_document.h"
#include "files/level_storage.h"
#include "tools/installed_driver.h"

namespace yw::sim {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Adds a short form for the "document" command, whose "op" argument names the action. The document
// lives on between calls, so the ops in a test build on each other.
struct Driver : InstalledDriver {
    // args is taken by value because "cmd" and "op" are written into it before it is sent.
    json op(const char* name, json args = json::object()) {
        args["cmd"] = "document";
        args["op"] = name;
        return send(args);
    }
};

TEST(SimLevelCommands, DecodeAndEncodeLevelFiles) {
    Driver d;
    // An op sent to a new driver already has a document to work on, and its reply carries the
    // draft beside the result.
    const json blank = d.op("encode");
    const std::string text = blank["result"];
    const json read = d.send({{"cmd", "decode_level"}, {"text", text}});
    EXPECT_EQ(read["error"], "");
    // "schema" belongs to the file format: decoding drops it from the layout and encoding writes
    // it again.
    EXPECT_FALSE(read["layout"].contains("schema"));
    EXPECT_EQ(read["layout"]["bounds"], json::parse("[40, 180, 1200, 530]"));
    EXPECT_EQ(read["layout"], blank["draft"]);
    // The layout read back writes the same text.
    EXPECT_EQ(d.send({{"cmd", "encode_level"}, {"layout", read["layout"]}}), json({{"text", text}}));

    const json refused = d.send({{"cmd", "decode_level"}, {"text", "{\"schema\": 3}"}});
    // The layout is present but null on a refusal, so a caller can look at both keys either way.
    EXPECT_EQ(refused, json({{"error", files::MSG_BAD_FILE}, {"layout", nullptr}}));
    // Without the file's limits a layout still needs its shape.
    const json written = d.send({{"cmd", "encode_level"}, {"layout", {{"spawn", {100, 640}}}}});
    EXPECT_EQ(json::parse(written["text"].get<std::string>())["schema"], 2);
    // "spawn" cannot be left out, though the request above it passed without terrain or actors.
    // The message starts with the name of the argument at fault.
    EXPECT_EQ(d.send({{"cmd", "encode_level"}, {"layout", json::object()}}),
              json({{"error", "\"layout\": spawn: missing"}}));
    EXPECT_EQ(d.send({{"cmd", "decode_level"}}), json({{"error", "\"text\" must be a string"}}));
}

TEST(SimLevelCommands, DocumentOpsReplyWithTheDraftSelectionAndDirtyFlag) {
    Driver d;
    json r = d.op("new_layout");
    EXPECT_EQ(r["selection"], json({{"kind", ""}, {"index", -1}}));
    // A new layout counts as unsaved at once, unlike one brought in by open_layout, which starts
    // out unchanged.
    EXPECT_EQ(r["dirty"], true);
    EXPECT_EQ(r["draft"]["title"], "新关卡");
    EXPECT_FALSE(r.contains("result"));

    r = d.op("add_item", {{"kind", "box"}, {"point", {500, 640}}});
    EXPECT_EQ(r["result"], true);
    // The new draft already holds its door as actor 0, so the box becomes number 1 and is selected
    // straight away.
    EXPECT_EQ(r["selection"], json({{"kind", "actor"}, {"index", 1}}));
    EXPECT_EQ(r["draft"]["actors"][1]["id"], "object_1");
    // The point is the middle of the box's foot: 70 wide around x 500 gives 465, and 58 high above
    // y 640 gives 582.
    EXPECT_EQ(d.op("bounds")["result"], json::parse("[465, 582, 70, 58]"));
    EXPECT_EQ(d.op("selected")["result"]["kind"], "box");
    EXPECT_EQ(d.op("toggle_verb", {{"verb", "hop"}})["message"], "");
    EXPECT_EQ(d.op("toggle_verb", {{"verb", "bite"}})["message"], "");
    // The box already has hop and bite, and a third verb is refused, so the swap below still finds
    // just those two.
    EXPECT_EQ(d.op("toggle_verb", {{"verb", "chase"}})["message"], files::MSG_TWO_VERBS);
    EXPECT_EQ(d.op("swap_verbs")["draft"]["actors"][1]["verbs"], json({"bite", "hop"}));
    EXPECT_EQ(d.op("duplicate_selected")["result"], true);
    d.op("begin_change");
    // The copy is now the selected item, so it is the one that moves. The corner asked for lies
    // outside the map, whose left edge is at 40; the box is held there, and x is its middle, 40 +
    // 35 = 75.
    d.op("move_to", {{"top_left", {0, 0}}});
    r = d.op("commit_change");
    EXPECT_EQ(r["draft"]["actors"][2]["x"], 75);
    EXPECT_EQ(d.op("undo")["result"], true);
    EXPECT_EQ(d.op("redo")["result"], true);
    // The one undone change has been redone, so there is nothing left to redo and the answer is
    // false.
    EXPECT_EQ(d.op("redo")["result"], false);

    // valid_bounds only answers the question, while set_map_bounds refuses the same area with a
    // message.
    EXPECT_EQ(d.op("valid_bounds", {{"area", {0, 0, 399, 500}}})["result"], false);
    EXPECT_EQ(d.op("set_map_bounds", {{"area", {0, 0, 399, 500}}})["message"], files::MSG_BAD_BOUNDS);
    EXPECT_EQ(d.op("set_map_bounds", {{"area", {0, 0, 2000, 1000}}})["message"], "");
    EXPECT_EQ(d.op("map_bounds")["result"], json::parse("[0, 0, 2000, 1000]"));

    // This point hits the door of the new draft. Deleting it is what leads to the missing door
    // error in both inspect_layout and play_error.
    EXPECT_EQ(d.op("select_at", {{"point", {1130, 600}}})["result"], true);
    EXPECT_EQ(d.op("delete_selected")["result"], true);
    r = d.op("inspect_layout");
    EXPECT_EQ(r["errors"], json({files::MSG_NEED_DOOR}));
    EXPECT_TRUE(r["warnings"].is_array());
    EXPECT_EQ(d.op("play_error")["message"], files::MSG_NEED_DOOR);
    EXPECT_EQ(d.op("dirty")["result"], true);
}

TEST(SimLevelCommands, DocumentOpensSavesAndLoadsFiles) {
    Driver d;
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("yw_sim_levels_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "a.json").string();

    json layout = d.op("new_layout")["draft"];
    layout["title"] = "打开的";
    layout["author"] = "小青";
    json r = d.op("open_layout", {{"layout", layout}});
    EXPECT_EQ(r["dirty"], false);
    EXPECT_EQ(r["draft"], layout);

    r = d.op("save", {{"path", path}});
    EXPECT_EQ(r["result"], true);
    EXPECT_EQ(r["message"], "已保存：" + path);
    // Replaces the draft between save and load, so the author checked below can only have come
    // from the file.
    d.op("new_layout");
    r = d.op("load", {{"path", path}});
    EXPECT_EQ(r["result"], true);
    EXPECT_EQ(r["draft"]["author"], "小青");
    // The name must end in .json; otherwise save answers false and gives the reason in its
    // message.
    r = d.op("save", {{"path", (dir / "a.txt").string()}});
    EXPECT_EQ(r["result"], false);
    EXPECT_EQ(r["message"], files::MSG_NOT_JSON);
    EXPECT_EQ(d.op("load", {{"path", (dir / "none.json").string()}})["message"],
              files::MSG_CANNOT_OPEN);
    fs::remove_all(dir);
}

TEST(SimLevelCommands, RefusesUnknownOpsAndBadArguments) {
    Driver d;
    struct Case {
        json request;
        std::string error;
    };
    const Case cases[] = {
        {{{"cmd", "document"}}, "\"op\" must be a string"},
        {{{"cmd", "document"}, {"op", "fly"}}, "unknown document op: fly"},
        {{{"cmd", "document"}, {"op", "add_item"}, {"kind", "box"}}, "\"point\" must be [x, y]"},
        {{{"cmd", "document"}, {"op", "toggle_verb"}, {"verb", "run"}},
         "\"verb\" must be \"chase\", \"hop\" or \"bite\""},
        {{{"cmd", "document"}, {"op", "set_map_bounds"}, {"area", {1, 2}}},
         "\"area\" must be [x, y, w, h]"},
        {{{"cmd", "document"}, {"op", "open_layout"}}, "\"layout\" is missing"},
        {{{"cmd", "document"}, {"op", "open_layout"}, {"layout", {{"spawn", "here"}}}},
         "\"layout\": spawn: expected [x, y] of finite numbers"},
    };
    json crowded = {{"spawn", {100, 640}}, {"terrain", json::array()}};
    // 129 tiles are one more than a layout may have.
    for (int i = 0; i < 129; ++i) crowded["terrain"].push_back({{"rect", {40, 640, 100, 40}}});
    EXPECT_EQ(d.op("open_layout", {{"layout", crowded}}),
              json({{"error", "\"layout\": at most 128 tiles and 64 objects"}}));
    // All rows go to the same driver, so the title checked afterwards would show a change made by
    // any of them.
    for (const Case& c : cases) EXPECT_EQ(d.send(c.request), json({{"error", c.error}})) << c.request;
    // A refused op leaves the document as it was.
    EXPECT_EQ(d.op("dirty")["draft"]["title"], "新关卡");
}

TEST(SimLevelCommands, HelpDescribesTheLevelCommands) {
    Driver d;
    const json help = d.send({{"cmd", "help"}});
    // "step" is a core command and the other three come from an installer, so help has to cover
    // both kinds.
    for (const char* name : {"decode_level", "encode_level", "document", "step"}) {
        EXPECT_NE(std::find(help["commands"].begin(), help["commands"].end(), name),
                  help["commands"].end())
            << name;
    }
    EXPECT_NE(help["usage"]["document"].get<std::string>().find("set_map_bounds \"area\""),
              std::string::npos);
}

}  // namespace
}  // namespace yw::sim
