// yingwei-sim's load_file, in-process with its installer: a level file on disk played headless.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/level_file.h"
#include "files/level_storage.h"
#include "scratch_folder.h"
#include "tools/installed_driver.h"

namespace yw::sim {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so each one starts with its own driver and an
// untouched session.
class SimLoadFile : public test::ScratchFolder {
protected:
    // A floor, the frog and the door a step to its right.
    static LevelLayout short_level() {
        LevelLayout l;
        l.id = "from_disk";
        l.title = "门就在旁边";
        l.hints = {"向右走。"};
        l.spawn = {100, 640};
        l.bounds = files::AREA;
        l.terrain.push_back({{40, 640, 1200, 40}, false, -1, ""});
        // The door is 60 to the right of the spawn on the same floor, so walking right is enough
        // to win.
        l.actors.push_back({"exit", Kind::door, 160, 640, {}});
        return l;
    }
    InstalledDriver d;
};

TEST_F(SimLoadFile, AFileOnDiskBecomesTheWorldAndPlaysToAWin) {
    const fs::path path = put("short.json", files::encode(short_level()));
    EXPECT_EQ(d.send({{"cmd", "load_file"}, {"path", path.string()}}),
              json({{"ok", true}, {"id", "from_disk"}, {"title", "门就在旁边"}}));
    // A level from disk has no place in the catalogue, hence the index -1.
    EXPECT_EQ(d.send({{"cmd", "state"}, {"fields", {"level_index", "state"}}}),
              json({{"level_index", -1}, {"state", "playing"}}));
    // 120 steps are one second of play, time enough to cover the 60 to the door.
    d.send({{"cmd", "step"}, {"direction", 1}, {"count", 120}});
    EXPECT_EQ(d.send({{"cmd", "state"}, {"fields", {"state"}}})["state"], "won");
}

TEST_F(SimLoadFile, ARefusedFileGivesTheReadersMessageAndLeavesTheWorld) {
    const fs::path good = put("short.json", files::encode(short_level()));
    ASSERT_EQ(d.send({{"cmd", "load_file"}, {"path", good.string()}})["ok"], true);
    const json before = d.send({{"cmd", "state"}});

    struct Case {
        const char* name;
        fs::path path;
        std::string_view message;
    };
    // Each row fails at a different point of reading. The last file is one byte over the limit and
    // holds nothing but spaces, so it would not parse either; the message about size shows that
    // the length is checked first.
    const Case cases[] = {
        {"missing", dir / "none.json", files::MSG_CANNOT_OPEN},
        {"a folder", dir, files::MSG_CANNOT_OPEN},
        {"not a level", put("schema3.json", R"({"schema": 3})"), files::MSG_BAD_FILE},
        {"too large", put("big.json", std::string(files::MAX_LEVEL_FILE_BYTES + 1, ' ')),
         files::MSG_TOO_LARGE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.send({{"cmd", "load_file"}, {"path", c.path.string()}}),
                  json({{"error", c.message}}))
            << c.name;
    }
    // Compares the whole state after all four refusals, so a load that changed the world before it
    // failed would show up here.
    EXPECT_EQ(d.send({{"cmd", "state"}}), before);
    EXPECT_EQ(d.send({{"cmd", "load_file"}}), json({{"error", "\"path\" must be a string"}}));
}

}  // namespace
}  // namespace yw::sim
