// The opening-story marker: what counts as "seen", the round trip, and the files it must not
// harm or cannot write.

#include "files/opening_story.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace yw::files;

namespace {

// Every test gets a scratch folder named after the process id and the running test, so test
// processes running side by side do not touch each other's files.
class OpeningStory : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("yw_story_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder of this name can be left over from a run that was killed before TearDown, so it
        // is emptied before use.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const fs::path& p, std::string_view text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the next line of a test can read the text.
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path dir;
};

TEST_F(OpeningStory, SeenOnlyWhenTheStorySectionSaysSo) {
    struct Case {
        const char* text;
        bool seen;
    };
    const Case cases[] = {
        {"[story]\nseen=true\n", true},
        {"[story]\nseen = true\n", true},
        {"; kept by hand\n[story]\r\nseen=true\r\n", true},
        {"[story]\nseen=false\n", false},
        {"[story]\nseen=maybe\n", false},
        {"[other]\nseen=true\n", false},
        {"seen=true\n", false},
        {"", false},
        {"\xff\xfe\x00garbage", false},
    };
    for (const Case& c : cases) EXPECT_EQ(opening_story_seen(c.text), c.seen) << c.text;
}

TEST_F(OpeningStory, SavedMarkerReadsBackAsSeenAndIsWrittenWholeEachTime) {
    // The "nested" folder does not exist yet, so the save has to create it along with the file.
    UserFile file(dir / "nested" / "opening_story.cfg");
    EXPECT_FALSE(read_opening_story_seen(file));  // missing
    EXPECT_EQ(save_opening_story_seen(file), "");
    // A second UserFile starts with no memory of the save, so a true answer here has to come from
    // the bytes on disk.
    UserFile again(file.path());
    EXPECT_TRUE(read_opening_story_seen(again));
    // A later save replaces whatever the file had become with the marker alone.
    write(file.path(), "[story]\nseen=false\nextra=1\n");
    // This one has to read the edited file before it saves, as the game would, since the outcome
    // of the read decides how a save treats the old file.
    UserFile edited(file.path());
    EXPECT_FALSE(read_opening_story_seen(edited));
    EXPECT_EQ(save_opening_story_seen(edited), "");
    std::ifstream in(file.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, opening_story_marker());
    EXPECT_TRUE(opening_story_seen(text));
}

TEST_F(OpeningStory, DamagedMarkerShowsTheStoryAndIsKeptAsideBeforeItIsReplaced) {
    const fs::path path = dir / "opening_story.cfg";
    // The text stops inside "true". The value "tr" does not count as seen, and it also marks the
    // file as damaged, which is why a copy is expected below.
    write(path, "[story]\nseen=tr");
    UserFile file(path);
    EXPECT_FALSE(read_opening_story_seen(file));
    EXPECT_EQ(save_opening_story_seen(file), "");
    // The name of the copy is known only after the save, and the lines below open it, so an empty
    // one ends the test here.
    ASSERT_FALSE(file.kept_aside().empty());
    std::ifstream kept(file.kept_aside(), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "[story]\nseen=tr");
    UserFile again(path);
    EXPECT_TRUE(read_opening_story_seen(again));
}

TEST_F(OpeningStory, AMarkerThatCannotBeWrittenSaysWhy) {
    // A folder where the file should be: unreadable as a file, so it is never replaced.
    fs::create_directories(dir / "opening_story.cfg");
    UserFile blocked(dir / "opening_story.cfg");
    EXPECT_FALSE(read_opening_story_seen(blocked));
    EXPECT_NE(save_opening_story_seen(blocked), "");
    EXPECT_TRUE(fs::is_directory(dir / "opening_story.cfg"));
    // A plain file where its folder should be.
    write(dir / "not_a_folder", "x");
    // The parent of this path is a plain file, so the folder cannot be created and the save has to
    // return a reason instead of an empty string.
    UserFile nowhere(dir / "not_a_folder" / "opening_story.cfg");
    EXPECT_FALSE(read_opening_story_seen(nowhere));
    EXPECT_NE(save_opening_story_seen(nowhere), "");
}

}  // namespace
