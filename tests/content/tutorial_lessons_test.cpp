/*
 * Checks the table that pairs level ids with lesson pages. The page lookup is compared with the
 * expected modes, the level ids with the catalogue, and the mode names with their parser; the
 * tests share no state. Lessons are found by id, and an id without a lesson simply yields no
 * pages, so a renamed level would lose its lesson silently if the catalogue test did not fail.
 */
#include "content/tutorial_lessons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels.h"

namespace yw::lessons {
namespace {

TEST(Lessons, EachLessonHasItsPagesInOrder) {
    struct Case {
        const char* level;
        std::vector<LessonMode> modes;
        int last_at_start;
    };
    const Case cases[] = {
        {"snail_wall", {LessonMode::snail}, -1},
        {"learn_chase", {LessonMode::chase}, -1},
        {"practice_carrier", {LessonMode::combine}, 0},
        {"learn_bite", {LessonMode::bite, LessonMode::crawl, LessonMode::disarm}, 0},
        {"practice_exit", {LessonMode::exit, LessonMode::exit_safe}, -1},
        {"hard_pair_return", {LessonMode::door_carrier}, -1},
    };
    for (const Case& c : cases) {
        std::vector<LessonMode> modes;
        for (const LessonPage& p : pages(c.level)) {
            modes.push_back(p.mode);
            EXPECT_FALSE(p.title.empty()) << c.level;
            EXPECT_FALSE(p.body.empty()) << c.level;
            EXPECT_EQ(p.title.find('\n'), std::string_view::npos) << c.level;
        }
        EXPECT_EQ(modes, c.modes) << c.level;
        EXPECT_EQ(last_page_at_start(c.level), c.last_at_start) << c.level;
        EXPECT_FALSE(coached_live(c.level)) << c.level;
    }
    // The coached levels keep pages of their own, which never open; others have none.
    for (const char* id : {"learn_walk", "learn_hop"}) {
        EXPECT_TRUE(coached_live(id));
        EXPECT_EQ(pages(id).size(), 1u) << id;
    }
    EXPECT_TRUE(pages("medium_one_bite").empty());
    EXPECT_TRUE(pages("").empty());
}

TEST(Lessons, EveryLevelNamedIsInTheCatalogue) {
    std::vector<std::string> ids;
    for (const LevelLayout& l : levels::all()) ids.push_back(l.id);
    for (const char* id : {"snail_wall", "learn_chase", "practice_carrier", "learn_bite",
                           "practice_exit", "hard_pair_return", "learn_walk", "learn_hop"}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    }
    // The bite lesson's cues name its wood by place.
    const auto all = levels::all();
    const auto bite = std::find_if(all.begin(), all.end(),
                                   [](const LevelLayout& l) { return l.id == BITE_LESSON; });
    // Stops here if the level is missing, before the iterator is dereferenced.
    ASSERT_NE(bite, all.end());
    // One tile is found by index and the other as the last of the terrain, so inserting a tile
    // before the hatch or adding one at the end breaks the cues.
    EXPECT_EQ(bite->terrain[BITE_HATCH_TILE].id, "lesson_hatch");
    EXPECT_EQ(bite->terrain.back().id, "lesson_sample");
}

TEST(Lessons, ModeNamesAreExact) {
    for (LessonMode m : ALL_MODES) EXPECT_EQ(parse_mode(mode_name(m)), m) << mode_name(m);
    // A different case, a trailing space and an empty string are refused, just like words that
    // name no mode.
    for (const char* bad : {"", "Snail", "snail ", "none", "walk"})
        EXPECT_FALSE(parse_mode(bad)) << bad;
}

}  // namespace
}  // namespace yw::lessons
