// The player's records through the game node, and a level file played from the command line.

#include <gtest/gtest.h>

#include <fstream>

#include "files/level_file.h"
#include "files/level_storage.h"
#include "files/personal_records.h"
#include "game_fixture.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/record_line.h"

namespace yw::test {
namespace {

using nlohmann::json;

// Adds ways to read what a win leaves behind, on disk and on the result card. The lookups go
// through the current game's widgets, so they need start() to have run.
class Records : public GameTest {
protected:
    // Lies in the same directory as the progress file, which the fixture empties before each test.
    std::filesystem::path records_file() const { return dir / std::string(files::RECORDS_FILE); }
    // Call this once the file exists, as the read result is used unchecked. Text that does not
    // parse becomes a null value, which equals none of the expected objects.
    json records_on_disk() const {
        return files::parse_records(*files::read_file(records_file())).value_or(json());
    }
    // Null when no record line of that name is up, for instance while a level is being played.
    const ui::RecordLine* card_line() const {
        return game->widgets.node().find_as<ui::RecordLine>("ResultRecord");
    }
    // Looks at direct children and does not search deeper.
    bool has_button(std::string_view text) const {
        for (ui::Control* c : game->widgets.node().children()) {
            if (auto* b = dynamic_cast<ui::Button*>(c); b && b->text() == text) return true;
        }
        return false;
    }
    std::string heading() const {
        auto* l = game->widgets.node().find_as<ui::Label>("ResultHeading");
        return l ? l->text() : "";
    }
    std::vector<std::string> choice_labels() const {
        std::vector<std::string> out;
        for (const OverlayChoice& c : overlay_choices()) out.push_back(c.label);
        return out;
    }
    // Level "lv1" of the test catalogue, as a file: the door right beside the frog.
    std::filesystem::path level_file() {
        // A copy of the catalogue level under a new id, so a test can tell that the file was
        // played and not "lv1".
        LevelLayout l = test_catalog().levels[1];
        l.id = "from_file";
        l.title = "文件里的关卡";
        l.hints = {"向右。"};
        const std::filesystem::path path = dir / "mine.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the path is returned.
        std::ofstream(path, std::ios::binary) << files::encode(l);
        return path;
    }
};

// The level is won on its first step, so the stored time is 1/120 s and the card shows 0:00. Zero
// transfers match the official count of zero, which earns the mark.
TEST_F(Records, CampaignWinsKeepRecordsBesideTheProgressAndTheCardTellsThem) {
    Game& g = start({"--level", "2"});
    g.catalog.official_transfers = [](int) { return 0; };
    frame(0.1);
    ASSERT_EQ(g.screen(), ScreenId::won);
    const double seconds = g.world->time;
    ASSERT_GT(seconds, 0.0);
    // The first win sets both records; there was none to beat.
    ASSERT_NE(card_line(), nullptr);
    EXPECT_EQ(card_line()->text(), "转交 0 次 · 用时 0:00");
    EXPECT_FALSE(card_line()->new_record());
    EXPECT_TRUE(card_line()->official());
    EXPECT_EQ(records_on_disk(),
              json({{"lv2", {{"transfers", 0}, {"seconds", seconds}, {"official", true}}}}));

    // Replayed the same way: a tie beats nothing.
    press(Key::R);
    frame(0.1);
    ASSERT_EQ(g.screen(), ScreenId::won);
    EXPECT_FALSE(card_line()->new_record());

    // Against an older, slower record of the next run the win is a new record, and a level
    // without an official route shows no mark.
    std::ofstream(records_file(), std::ios::binary)
        << R"({"lv3": {"transfers": 0, "seconds": 30.0, "official": true}, "keep": 1})";
    // This game gets a fresh catalogue without the official_transfers set above, so the card shows
    // no mark. The old reference g is dead from here on.
    Game& again = start({"--level", "3"});
    frame(0.1);
    ASSERT_EQ(again.screen(), ScreenId::won);
    EXPECT_TRUE(card_line()->new_record());
    EXPECT_FALSE(card_line()->official());
    // The time drops from 30 s to the new one, while the official flag earned earlier stays
    // although this win showed no mark. The unrelated "keep" entry survives the rewrite. "lv2" is
    // gone because the test overwrote the file.
    EXPECT_EQ(
        records_on_disk(),
        json({{"lv3", {{"transfers", 0}, {"seconds", seconds}, {"official", true}}}, {"keep", 1}}));
}

// The rounds share one directory, so a file written by any of them would also fail the later ones.
TEST_F(Records, AutomatedRunsAndTestRunsStoreNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool workshop_test;
        bool official;  // only a campaign level has an official route to measure against
    };
    const Case cases[] = {
        {"--qa", {"--qa", "--level", "2"}, false, true},
        {"workshop test run", {"--level", "2"}, true, false},
        {"level file", {"--play-file", level_file().string()}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game& g = start(c.args);
        // Zero transfers are within the official five, so the --qa row gets the mark. The other
        // two rows must not get it even though a count is on offer.
        g.catalog.official_transfers = [](int) { return 5; };
        if (c.workshop_test) {
            g.flow.editor_test = true;
            g.flow.editor_draft = catalog.levels[1];
            // With editor_test set this plays the draft and not level 0, whose door at x 1180 is
            // far out of reach in one 0.1 s frame; the win below depends on that.
            g.start_level(0);
        }
        frame(0.1);
        ASSERT_EQ(g.screen(), ScreenId::won);
        EXPECT_EQ(card_line()->text(), "转交 0 次 · 用时 0:00") << "the line is still shown";
        EXPECT_EQ(card_line()->official(), c.official);
        EXPECT_FALSE(card_line()->new_record());
        EXPECT_TRUE(g.flow.records.empty());
        EXPECT_FALSE(std::filesystem::exists(records_file()));
        EXPECT_FALSE(std::filesystem::exists(progress_file));
    }
}

// Both spellings of the argument must behave alike. Index -1 marks a level outside the catalogue,
// which is why there is no official replay to show and the choices lead to the home page, not on
// to a next level.
TEST_F(Records, ALevelFileIsATestRunThatLeadsHome) {
    const std::filesystem::path path = level_file();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--play-file", path.string()},
          std::vector<std::string>{path.string()}}) {
        SCOPED_TRACE(args.size() == 1 ? "bare path" : "--play-file");
        Game& g = start(args);
        ASSERT_EQ(g.screen(), ScreenId::play);
        EXPECT_EQ(g.world->level.id, "from_file");
        EXPECT_EQ(g.world->level_index, -1);
        EXPECT_TRUE(g.flow.playing_level_file());
        EXPECT_FALSE(has_button("返回编辑 F2")) << "no workshop draft to go back to";
        press(Key::H);
        EXPECT_EQ(g.status.text(), "自制关卡没有官方回放。");

        press(Key::Escape);
        ASSERT_EQ(g.screen(), ScreenId::pause);
        EXPECT_EQ(choice_labels(),
                  (std::vector<std::string>{"继续游戏", "重新试跑 R", "回到首页"}));
        // Closes the pause panel first, since the frame that follows has to step the world to win.
        press(Key::Escape);
        frame(0.1);
        ASSERT_EQ(g.screen(), ScreenId::won);
        EXPECT_EQ(heading(), "试跑成功");
        EXPECT_EQ(choice_labels(), (std::vector<std::string>{"重新试跑 R", "回到首页 Esc"}));

        // R plays the file's level again.
        press(Key::R);
        EXPECT_EQ(g.screen(), ScreenId::play);
        EXPECT_EQ(g.world->level.id, "from_file");
        frame(0.1);
        ASSERT_EQ(g.screen(), ScreenId::won);
        // The counter runs on through both rounds, so the check is for one more entry and not for
        // a fixed number.
        const int menus = menu_entered;
        press(Key::Escape);
        EXPECT_EQ(menu_entered, menus + 1);
        EXPECT_FALSE(g.flow.playing_level_file());
    }
}

// The file is never written. A failed load must fall back to the menu with its message still up,
// and must not leave the game believing it is playing a file.
TEST_F(Records, ALevelFileThatCannotBeReadAtStartLeavesItsMessageOnTheMenu) {
    Game& g = start({"--play-file", (dir / "gone.json").string()});
    EXPECT_EQ(g.screen(), ScreenId::menu);
    EXPECT_EQ(g.status.text(), files::MSG_CANNOT_OPEN);
    EXPECT_FALSE(g.flow.playing_level_file());
}

}  // namespace
}  // namespace yw::test
