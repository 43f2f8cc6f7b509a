// The level map's footer with the selected level's own records.

#include <gtest/gtest.h>

#include <fstream>

#include "files/personal_records.h"
#include "screens_fixture.h"
#include "ui/record_line.h"

namespace yw::test {
namespace {

using nlohmann::json;

class MapRecords : public ScreensTest {
protected:
    // Gives null when the footer has no such line, which is how the tests tell a hidden record
    // from a shown one.
    const ui::RecordLine* line(std::string_view name) {
        return game->widgets.node().find_as<ui::RecordLine>(name);
    }
};

TEST_F(MapRecords, TheFooterShowsWhatTheSelectedLevelsRecordsHold) {
    write_progress(cleared_first(3));
    // The temporary stream closes at the end of this statement, so the file is complete before
    // start(). Level 1 has text where its seconds belong, and level 2 has no transfers.
    std::ofstream(dir / std::string(files::RECORDS_FILE), std::ios::binary) << json{
        {campaign_id(0), {{"transfers", 0}, {"seconds", 4.5}, {"official", true}}},
        {campaign_id(1), {{"transfers", 3}, {"seconds", "soon"}}},
        {campaign_id(2), {{"seconds", 75.9}, {"official", true}}},
    }.dump();
    start();
    game->flow.show_levels();
    screens::LevelMap* m = map();
    ASSERT_NE(m, nullptr);
    // Three levels are cleared, so the map opens on position 3, which has no entry in the file.
    EXPECT_EQ(m->selected(), 3);
    EXPECT_EQ(line("MapRecordTransfers"), nullptr) << "a level not won yet shows nothing";
    EXPECT_EQ(line("MapRecordTime"), nullptr);

    struct Case {
        int position;
        const char* transfers;  // nullptr: no line
        bool official;
        const char* time;
    };
    // Times drop the fraction instead of rounding: 4.5 seconds shows as 0:04 and 75.9 as 1:15.
    // Level 2 is marked official, but without a transfer count there is no line to carry the mark.
    const Case cases[] = {
        {0, "最少转交 0 次", true, "最快 0:04"},
        {1, "最少转交 3 次", false, nullptr},  // a time that cannot be read is not shown
        {2, nullptr, false, "最快 1:15"},      // nor is a mark without its count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        m->choose(c.position);
        const ui::RecordLine* transfers = line("MapRecordTransfers");
        const ui::RecordLine* time = line("MapRecordTime");
        // Presence is settled first, so the texts are compared only where a line is both expected
        // and found.
        ASSERT_EQ(transfers != nullptr, c.transfers != nullptr);
        if (transfers) {
            EXPECT_EQ(transfers->text(), c.transfers);
            EXPECT_EQ(transfers->official(), c.official);
        }
        ASSERT_EQ(time != nullptr, c.time != nullptr);
        if (time) {
            EXPECT_EQ(time->text(), c.time);
        }
    }
}

}  // namespace
}  // namespace yw::test
