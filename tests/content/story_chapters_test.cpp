// The story's chapter table and its unlock rule: which chapters a progress opens, what one more
// cleared level adds, and how a page is cut from its sheet.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/levels.h"
#include "content/story_chapters.h"

namespace yw {
namespace {

// The tests name levels by their position in the campaign, not by catalogue index; this list turns
// a position into an id.
std::vector<std::string> campaign_ids() {
    const auto all = levels::all();
    std::vector<std::string> ids;
    for (int index : levels::campaign_order()) ids.push_back(all[static_cast<std::size_t>(index)].id);
    return ids;
}

// Cleared: the campaign positions listed.
struct Cleared {
    std::set<std::string> ids;
    // Braces list positions, a bare number counts from the start: {0, 2} clears the first and the
    // third level, while 3 clears the first three.
    Cleared(const std::vector<std::string>& campaign, std::initializer_list<int> positions) {
        for (int p : positions) ids.insert(campaign[static_cast<std::size_t>(p)]);
    }
    Cleared(const std::vector<std::string>& campaign, int first_n) {
        for (int p = 0; p < first_n; ++p) ids.insert(campaign[static_cast<std::size_t>(p)]);
    }
    // The function reads this object's ids, so the Cleared must outlive every call to it; a
    // temporary is enough within one expression. The id is copied into a string because the set is
    // searched by string.
    story::ClearedFn fn() const {
        return [this](std::string_view id) { return ids.count(std::string(id)) > 0; };
    }
};

TEST(StoryChapters, TableNamesEveryChapterWithItsSheetAndOneCaptionPerCell) {
    struct Row {
        const char* id;
        // How many levels from the start of the campaign must be cleared: 3 stands for positions 0
        // to 2.
        int level;
        const char* title;
        const char* image;
        int columns, rows;
        int own_page;  // -1: every page from the sheet
        const char* own_image;
    };
    const Row rows[] = {
        {"door_moon", 3, "它不是在逃跑", "assets/story_chapters/chapter_01.png", 2, 2, -1, ""},
        {"a_little_longer", 7, "借你一小会儿", "assets/story_chapters/chapter_02.png", 2, 2, 2,
         "assets/story_chapters/revised/chapter_02_page_03.png"},
        {"box_treasures", 10, "箱子里有什么", "assets/story_chapters/chapter_03.png", 2, 2, -1, ""},
        {"door_reflection", 14, "倒影里的门", "assets/story_chapters/chapter_04.png", 2, 2, -1, ""},
        {"wait_for_snail", 18, "还有一个没跟上", "assets/story_chapters/chapter_05.png", 2, 2, 3,
         "assets/story_chapters/revised/chapter_05_page_04.png"},
        {"beyond_the_pond", 21, "池塘另一边", "assets/story_chapters/chapter_06.png", 2, 3, 4,
         "assets/story_chapters/revised/chapter_06_page_05.png"},
        {"first_snow", 22, "第一片雪", "assets/story_chapters/snow/comic_clean_muted_v4.png", 2, 2,
         -1, ""},
    };
    // Has to hold before the loop, which indexes rows by chapter number.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(story::CHAPTER_COUNT));
    for (int c = 0; c < story::CHAPTER_COUNT; ++c) {
        const Row& r = rows[c];
        const story::Chapter& ch = story::CHAPTERS[c];
        SCOPED_TRACE(r.id);
        EXPECT_EQ(ch.id, r.id);
        EXPECT_EQ(ch.level, r.level);
        EXPECT_EQ(ch.title, r.title);
        EXPECT_EQ(ch.image, r.image);
        EXPECT_EQ(ch.columns, r.columns);
        EXPECT_EQ(ch.rows, r.rows);
        EXPECT_EQ(ch.page_count(), r.columns * r.rows);
        // Only own_page may name an image of its own, the other pages give an empty one; -1
        // matches no page.
        for (int p = 0; p < ch.page_count(); ++p)
            EXPECT_EQ(ch.page_image(p), p == r.own_page ? r.own_image : "") << "page " << p;
    }
    EXPECT_EQ(story::OPENING.id, "");
    EXPECT_EQ(story::OPENING.image, "assets/story_intro/comic.png");
    EXPECT_EQ(story::OPENING.page_count(), 6);
    EXPECT_EQ(story::OPENING.columns * story::OPENING.rows, 6);
}

TEST(StoryChapters, EveryCaptionIsTwoShortLinesAndNoneIsRepeated) {
    // Holds views, not copies, and is shared by all the checks, so a caption repeated in another
    // chapter is found too.
    std::set<std::string_view> seen;
    auto check = [&](const story::Chapter& ch) {
        for (std::string_view text : ch.captions) {
            SCOPED_TRACE(std::string(text));
            const auto br = text.find('\n');
            // A failed ASSERT leaves only this lambda: the chapter's remaining captions are
            // skipped, and the next chapter is still checked.
            ASSERT_NE(br, std::string_view::npos);
            EXPECT_EQ(text.find('\n', br + 1), std::string_view::npos);
            // Together with the check below, this demands text on both sides of the single line
            // break.
            EXPECT_GT(br, 0u);
            EXPECT_LT(br + 1, text.size());
            // 3 bytes a character: no line longer than about 16 characters.
            EXPECT_LE(br, 16u * 3);
            EXPECT_LE(text.size() - br - 1, 16u * 3);
            EXPECT_TRUE(seen.insert(text).second) << "caption used twice";
        }
    };
    check(story::OPENING);
    for (const auto& ch : story::CHAPTERS) check(ch);
    // The opening has 6 captions, the six 2 by 2 chapters 4 each and the 2 by 3 chapter 6: 6 + 24
    // + 6 = 36.
    EXPECT_EQ(seen.size(), 36u);
}

TEST(StoryUnlock, ProgressOpensTheChaptersWhoseLevelsAreAllCleared) {
    const auto ids = campaign_ids();
    struct Case {
        const char* what;
        std::vector<int> positions;  // cleared campaign positions
        std::vector<int> open;
    };
    // Clearing counts only as an unbroken run from the start. Positions 0, 2, 3, 4, 5 and 6 open
    // nothing, because chapter 0 needs position 1 as well; positions 0 to 21 without 20 stop short
    // of chapter 5, which needs the first 21, and of chapter 6, which needs the first 22.
    std::vector<int> first21, first22_but_20, all;
    for (int p = 0; p < 21; ++p) first21.push_back(p);
    for (int p = 0; p < 22; ++p)
        if (p != 20) first22_but_20.push_back(p);
    for (int p = 0; p < static_cast<int>(ids.size()); ++p) all.push_back(p);
    const Case cases[] = {
        {"nothing cleared", {}, {}},
        {"the first two", {0, 1}, {}},
        {"the first three", {0, 1, 2}, {0}},
        {"the third without the second", {0, 2, 3, 4, 5, 6}, {}},
        {"the first 21", first21, {0, 1, 2, 3, 4, 5}},
        {"22 with the 21st still open", first22_but_20, {0, 1, 2, 3, 4}},
        {"the whole campaign", all, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<std::string> cleared;
        for (int p : c.positions) cleared.insert(ids[static_cast<std::size_t>(p)]);
        auto fn = [&](std::string_view id) { return cleared.count(std::string(id)) > 0; };
        EXPECT_EQ(story::unlocked(fn, ids), c.open);
    }
}

TEST(StoryUnlock, AWinOpensOnlyWhatItCompletes) {
    // In the calls below, the function gives the progress before the win and the last argument is
    // the level just won; the result holds only the chapters that this win adds.
    const auto ids = campaign_ids();
    // The third level cleared while the second is still open opens nothing …
    EXPECT_EQ(story::newly_unlocked(Cleared(ids, {0}).fn(), ids, ids[2]), std::vector<int>{});
    // … until the missing one is cleared.
    EXPECT_EQ(story::newly_unlocked(Cleared(ids, {0, 2}).fn(), ids, ids[1]), std::vector<int>{0});
    // Playing an already cleared level again opens nothing.
    EXPECT_EQ(story::newly_unlocked(Cleared(ids, 3).fn(), ids, ids[2]), std::vector<int>{});
    // The 21st level as the last of the first 22 opens chapters 6 and 7, in that order.
    Cleared gap(ids, 22);
    // Chapters 0 to 4 are open already without position 20, so only 5 and 6 may be returned for
    // it.
    gap.ids.erase(ids[20]);
    EXPECT_EQ(story::newly_unlocked(gap.fn(), ids, ids[20]), (std::vector<int>{5, 6}));
    // A level that is not in the campaign (a workshop draft) opens nothing.
    EXPECT_EQ(story::newly_unlocked(Cleared(ids, 2).fn(), ids, "my_own_level"), std::vector<int>{});
}

TEST(StoryUnlock, AChapterAskingForMoreLevelsThanTheCampaignHasNeverOpens) {
    const std::vector<std::string> short_campaign = {"a", "b", "c", "d", "e"};
    auto everything = [](std::string_view) { return true; };
    // Chapter 0 needs 3 of the 5 levels; chapter 1 needs 7, more than there are, and stays shut
    // although each id counts as cleared.
    EXPECT_EQ(story::unlocked(everything, short_campaign), std::vector<int>{0});
    // Winning "e" completes all five levels, yet that reaches no further chapter.
    EXPECT_EQ(story::newly_unlocked([](std::string_view id) { return id != "e"; }, short_campaign, "e"),
              std::vector<int>{});
    EXPECT_EQ(story::unlocked(everything, {}), std::vector<int>{});
}

TEST(StoryPages, APageIsItsCellLessTheMarginOnEverySide) {
    const story::Chapter& two_by_two = story::CHAPTERS[0];
    const story::Chapter& two_by_three = story::CHAPTERS[5];
    struct Case {
        const story::Chapter* ch;
        int page;
        Rect want;
    };
    // A sheet 2420 px wide has two columns of 1210 px, and 5 px off every side of a 1210 by 810
    // cell leave 1200 by 800. Pages run row by row: page 3 of the 2 by 2 sheet is column 1, row 1,
    // at 1210 + 5 = 1215 and 810 + 5 = 815. Pages 4 and -1 lie outside that sheet and give an
    // empty rectangle.
    const Case cases[] = {
        {&two_by_two, 0, {5, 5, 1200, 800}},
        {&two_by_two, 1, {1215, 5, 1200, 800}},
        {&two_by_two, 3, {1215, 815, 1200, 800}},
        {&two_by_three, 4, {5, 1625, 1200, 800}},
        {&two_by_three, 5, {1215, 1625, 1200, 800}},
        {&two_by_two, 4, {}},
        {&two_by_two, -1, {}},
    };
    for (const Case& c : cases) {
        // The height follows the row count, so cells are 810 px high on both sheets.
        const double h = c.ch->rows * 810.0;
        EXPECT_EQ(story::page_cell(*c.ch, c.page, 2420, h), c.want) << c.ch->id << " page " << c.page;
    }
}

}  // namespace
}  // namespace yw
