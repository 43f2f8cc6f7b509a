// The story on screen: the opening on a first start and its marker, the chapters a win plays
// before the next level, and the story library.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "files/opening_story.h"
#include "screens/screens_fixture.h"
#include "screens/story_intro.h"
#include "screens/story_library.h"

namespace yw::test {
namespace {

// Drives whole story runs through the real game: a test prepares the marker file or saved
// progress, starts a run, then clicks, taps keys and lets frames pass, checking which screen is
// up. A win fills flow.story_queue; ResultPrimary then leads through the curtain to each queued
// chapter and last to the next level. The marker file outlives a start(), which is how a test
// imitates a second launch.
class Story : public ScreensTest {
public:
    void SetUp() override {
        ScreensTest::SetUp();
        all_lessons_seen();
    }
    // Serves the opening and the chapter screen alike, as both are StoryIntro objects. The cast is
    // dereferenced unchecked, so `id` must name one of them.
    screens::StoryIntro& story(ScreenId id = ScreenId::intro) {
        return *dynamic_cast<screens::StoryIntro*>(game->find_screen(id));
    }
    // Waits on the page long enough to turn it, then clicks.
    void read_page() {
        // A click too early on a page is refused, so the wait comes first. The fade starts only
        // after the click: callers that check the page next must run more frames, while
        // back-to-back calls get them from this wait.
        frames(40);
        click({640, 400});
    }
    void through_curtain() { frames(80); }
    // Read in binary so that comparisons are byte for byte; a file that can't be opened gives an
    // empty string.
    std::string marker_text() const {
        std::ifstream in(marker_file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Turns a campaign position, counted from 0, into the catalogue index that --level and
    // world->level_index use: position 2 is the third campaign level.
    int campaign_index(int position) const { return catalog().campaign[static_cast<std::size_t>(position)]; }
    // Starts on the campaign level at `position` and wins it at once.
    Game& win_at(int position, std::vector<std::string> extra = {}) {
        extra.push_back("--level");
        extra.push_back(std::to_string(campaign_index(position)));
        Game& g = start(std::move(extra));
        // Nothing is played: the state is set by hand, and the next frame lets the game react by
        // showing the result and filling the story queue.
        g.world->state = PlayState::won;
        frame();
        return g;
    }
};

TEST_F(Story, TheOpeningPlaysOnAFirstStartEndsOnTheMenuAndIsNotShownAgain) {
    std::filesystem::remove(marker_file);
    Game& g = start();
    ASSERT_EQ(g.screen(), ScreenId::intro);
    EXPECT_EQ(story().player().chapter().page_count(), 6);
    // Two quick clicks turn one page.
    read_page();
    frames(3);
    // Three frames after the first click the page is still fading, so this one is refused and page
    // 1, not 2, is reached.
    click({640, 400});
    frames(20);
    EXPECT_EQ(story().player().page(), 1);
    // Five more reads: four go from page 1 to page 5, the fifth leaves the last page for the menu.
    for (int i = 1; i < 6; ++i) read_page();
    frames(20);
    EXPECT_EQ(g.screen(), ScreenId::menu);
    EXPECT_EQ(count_of("story_page"), 6);
    EXPECT_TRUE(files::opening_story_seen(marker_text()));

    EXPECT_EQ(start().screen(), ScreenId::menu);
    EXPECT_EQ(start({"--intro-preview"}).screen(), ScreenId::intro);
    // An automated run never shows it and never writes the marker.
    std::filesystem::remove(marker_file);
    EXPECT_EQ(start({"--qa"}).screen(), ScreenId::menu);
    EXPECT_FALSE(std::filesystem::exists(marker_file));
}

TEST_F(Story, TheOpeningTakesNoKeysAndPagesWaitWhileTheWindowIsAway) {
    std::filesystem::remove(marker_file);
    Game& g = start();
    // Waits past the minimum reading time, so a key that could turn pages would do so here and not
    // be refused for being early.
    frames(40);
    for (Key k : {Key::Enter, Key::Space, Key::Right, Key::Escape, Key::F2}) tap_key(k);
    frames(20);
    EXPECT_EQ(g.screen(), ScreenId::intro);
    EXPECT_EQ(story().player().page(), 0);
    InputEvent away;
    away.type = InputType::FocusLost;
    g.input(away);
    // Taken after the focus is lost; the exact equality below holds only if the page clock stands
    // completely still.
    const double t = story().player().time_on_page();
    frames(30);
    click({640, 400});
    EXPECT_EQ(story().player().time_on_page(), t);
    EXPECT_EQ(story().player().page(), 0);
}

TEST_F(Story, AnUnreadableMarkerShowsTheStoryAndIsLeftAloneWithAWarning) {
    std::filesystem::remove(marker_file);
    // A directory in the marker's place can neither be read as a file nor be overwritten by one,
    // so both loading and saving the marker fail.
    std::filesystem::create_directories(marker_file);
    Game& g = start();
    ASSERT_EQ(g.screen(), ScreenId::intro);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 6; ++i) read_page();
    frames(20);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g.screen(), ScreenId::menu);
    EXPECT_NE(err.find("Opening story marker could not be saved: "), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::is_directory(marker_file));
}

TEST_F(Story, TheLibraryReplaysTheOpeningAndOpenChaptersAndRewritesTheMarker) {
    std::ofstream(marker_file, std::ios::binary) << "[story]\nseen = true\nnote = kept by hand\n";
    write_progress(cleared_first(3));
    Game& g = start();
    ASSERT_EQ(g.screen(), ScreenId::menu);
    g.flow.show_story_library();
    ASSERT_EQ(g.screen(), ScreenId::stories);
    ui::Button* first = button("Chapter_0");
    ui::Button* second = button("Chapter_1");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text(), "01  ·  它不是在逃跑");
    EXPECT_FALSE(first->disabled());
    EXPECT_EQ(second->text(), "未解锁");
    EXPECT_TRUE(second->disabled());

    click_button("ReplayOpening");
    ASSERT_EQ(g.screen(), ScreenId::intro);
    EXPECT_TRUE(story().player().replay());
    for (int i = 0; i < 6; ++i) read_page();
    frames(20);
    EXPECT_EQ(g.screen(), ScreenId::stories);
    EXPECT_EQ(marker_text(), files::opening_story_marker()) << "written whole";

    // A chapter from the library comes back to the library, also when it is left early.
    click_button("Chapter_0");
    ASSERT_EQ(g.screen(), ScreenId::chapter);
    read_page();
    frames(20);
    tap_key(Key::Left);
    frames(40);
    tap_key(Key::Escape);
    EXPECT_EQ(g.screen(), ScreenId::stories);
    // Going back to the library changes screens directly, unlike the way on through the campaign,
    // which uses the curtain.
    EXPECT_FALSE(g.flow.transition_active());
    tap_key(Key::Escape);
    EXPECT_EQ(g.screen(), ScreenId::settings) << "the library is opened from the settings page";
}

TEST_F(Story, WinningTheThirdLevelPlaysChapterOneBeforeTheFourth) {
    write_progress(cleared_first(2));
    Game& g = win_at(2);
    ASSERT_EQ(g.screen(), ScreenId::won);
    EXPECT_EQ(g.flow.story_queue, std::vector<int>{0});
    click_button("ResultPrimary");
    through_curtain();
    ASSERT_EQ(g.screen(), ScreenId::chapter);
    EXPECT_EQ(story(ScreenId::chapter).player().chapter().id, "door_moon");
    // The first page is the top left cell of the chapter's sheet, inside its margin.
    EXPECT_EQ(story(ScreenId::chapter).picture_path(), "assets/story_chapters/chapter_01.png");
    EXPECT_EQ(story(ScreenId::chapter).picture_region(), (Rect{5, 5, 1200, 800}));
    for (int i = 0; i < 3; ++i) {
        read_page();
        frames(20);
    }
    EXPECT_EQ(story(ScreenId::chapter).player().page(), 3);
    read_page();  // the last page of a chapter from the campaign ends at once
    EXPECT_TRUE(g.flow.transition_active());
    through_curtain();
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world->level_index, campaign_index(3));
}

TEST_F(Story, OneWinOpeningTwoChaptersPlaysBothInOrder) {
    nlohmann::json progress = cleared_first(22);
    // Positions 0 to 21 are cleared except 20. Winning that one makes 22, so chapters 5 and 6 open
    // together; play still goes on to position 21, although it was cleared before.
    progress.erase(campaign_id(20));
    write_progress(progress);
    Game& g = win_at(20);
    ASSERT_EQ(g.flow.story_queue, (std::vector<int>{5, 6}));
    click_button("ResultPrimary");
    through_curtain();
    ASSERT_EQ(g.screen(), ScreenId::chapter);
    EXPECT_EQ(story(ScreenId::chapter).player().chapter().id, "beyond_the_pond");
    frames(10);
    // Escape skips the rest of the chapter; the curtain then opens on the next queued chapter or,
    // once none is left, on the level.
    tap_key(Key::Escape);
    through_curtain();
    ASSERT_EQ(g.screen(), ScreenId::chapter);
    EXPECT_EQ(story(ScreenId::chapter).player().chapter().id, "first_snow");
    frames(10);
    tap_key(Key::Escape);
    through_curtain();
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world->level_index, campaign_index(21));
}

TEST_F(Story, AChapterPlayedFromTheCampaignIsNotQueuedAgainInTheSameRun) {
    // An automated run keeps no progress: winning the third level again would open the chapter
    // again, but this run has played it.
    Game& g = start({"--qa", "--level", std::to_string(campaign_index(2))});
    // Set in memory before the win, since the queue is worked out from the progress at that
    // moment.
    g.flow.progress = cleared_first(2);
    g.world->state = PlayState::won;
    frame();
    ASSERT_EQ(g.flow.story_queue, std::vector<int>{0});
    click_button("ResultPrimary");
    through_curtain();
    ASSERT_EQ(g.screen(), ScreenId::chapter);
    frames(10);
    tap_key(Key::Escape);
    through_curtain();
    ASSERT_EQ(g.screen(), ScreenId::play);
    g.start_level(campaign_index(2));
    g.world->state = PlayState::won;
    frame();
    ASSERT_EQ(g.screen(), ScreenId::won);
    EXPECT_TRUE(g.flow.story_queue.empty());
    click_button("ResultPrimary");
    through_curtain();
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world->level_index, campaign_index(3));
}

}  // namespace
}  // namespace yw::test
