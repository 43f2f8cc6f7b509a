// The page player's rules: refused turns, the fade between pages, where the story ends, and how
// a page fades in and drifts.

#include <gtest/gtest.h>

#include <cmath>

#include "screens/story_player.h"

namespace yw::story {
namespace {

const Chapter& first_chapter() { return CHAPTERS[0]; }  // four pages

// Plays frames of `step` seconds for `seconds`.
void run(StoryPlayer& p, double seconds, double step = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += step) p.advance(step);
}

TEST(StoryPlayer, AQuickDoubleClickTurnsOnePage) {
    StoryPlayer p(first_chapter(), false, false);
    EXPECT_EQ(p.next(), StoryPlayer::Turn::refused);  // not a moment on the page yet
    run(p, 0.5);
    EXPECT_EQ(p.next(), StoryPlayer::Turn::fading);
    EXPECT_EQ(p.next(), StoryPlayer::Turn::refused);  // during the fade
    run(p, TURN_FADE + 0.02);
    EXPECT_EQ(p.page(), 1);
    EXPECT_EQ(p.next(), StoryPlayer::Turn::refused);  // the new page's first moments
    run(p, 0.4);
    EXPECT_EQ(p.next(), StoryPlayer::Turn::refused);
    run(p, 0.06);
    EXPECT_EQ(p.next(), StoryPlayer::Turn::fading);
    run(p, 0.2);
    EXPECT_EQ(p.page(), 2);
}

TEST(StoryPlayer, WhereTheLastPageLeads) {
    struct Case {
        const char* what;
        const Chapter* chapter;
        bool opening, replay;
        StoryPlayer::Turn last_turn;
    };
    const Case cases[] = {
        {"a chapter from the campaign ends at once", &first_chapter(), false, false, StoryPlayer::Turn::ended},
        {"a chapter from the library fades out first", &first_chapter(), false, true, StoryPlayer::Turn::fading},
        {"the opening fades out first", &OPENING, true, false, StoryPlayer::Turn::fading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoryPlayer p(*c.chapter, c.opening, c.replay);
        for (int i = 0; i + 1 < c.chapter->page_count(); ++i) {
            run(p, 0.5);
            ASSERT_EQ(p.next(), StoryPlayer::Turn::fading);
            run(p, 0.2);
        }
        ASSERT_EQ(p.page(), c.chapter->page_count() - 1);
        run(p, 0.5);
        EXPECT_EQ(p.next(), c.last_turn);
        run(p, 0.2);
        EXPECT_TRUE(p.ended());
        EXPECT_TRUE(p.take_ending());
        EXPECT_FALSE(p.take_ending());  // the ending happens once
        EXPECT_EQ(p.next(), StoryPlayer::Turn::refused);
    }
}

TEST(StoryPlayer, BackAndEscapeAreForChaptersOnly) {
    StoryPlayer opening(OPENING, true, false);
    run(opening, 0.5);
    ASSERT_EQ(opening.next(), StoryPlayer::Turn::fading);
    run(opening, 0.7);
    EXPECT_EQ(opening.previous(), StoryPlayer::Turn::refused);
    EXPECT_FALSE(opening.escape());
    EXPECT_FALSE(opening.ended());

    StoryPlayer chapter(first_chapter(), false, true);
    run(chapter, 0.5);
    EXPECT_EQ(chapter.previous(), StoryPlayer::Turn::refused);  // on the first page
    ASSERT_EQ(chapter.next(), StoryPlayer::Turn::fading);
    run(chapter, 0.2);
    EXPECT_EQ(chapter.previous(), StoryPlayer::Turn::refused);  // too early on the page
    run(chapter, 0.5);
    EXPECT_EQ(chapter.previous(), StoryPlayer::Turn::shown);  // at once, no fade
    EXPECT_EQ(chapter.page(), 0);
    EXPECT_TRUE(chapter.escape());
    EXPECT_TRUE(chapter.ended());
    EXPECT_FALSE(chapter.escape());
}

TEST(StoryPlayer, APageFadesInDriftsAndFadesOut) {
    StoryPlayer p(first_chapter(), false, true);
    PageLook start = p.look();
    EXPECT_EQ(start.picture_alpha, 0);
    EXPECT_EQ(start.caption_alpha, 0);
    EXPECT_EQ(start.scale, PAGE_START_SCALE);
    p.advance(5.0);  // a stall counts as one capped frame
    EXPECT_DOUBLE_EQ(p.time_on_page(), PAGE_FRAME_CAP);
    p.advance(0.1);
    p.advance(0.05);
    PageLook l = p.look();
    EXPECT_DOUBLE_EQ(l.picture_alpha, 0.25 / PICTURE_FADE_IN);
    EXPECT_DOUBLE_EQ(l.caption_alpha, (0.25 - CAPTION_DELAY) / CAPTION_FADE_IN);
    const double phase = 0.22 * 0.25;
    EXPECT_DOUBLE_EQ(l.scale, 1.045 + 0.015 * std::sin(phase));
    EXPECT_DOUBLE_EQ(l.offset.x, 9 * std::sin(0.7 * phase));
    EXPECT_DOUBLE_EQ(l.brightness, 1 + 0.018 * std::sin(0.2));
    run(p, 1.0, 0.05);
    ASSERT_EQ(p.next(), StoryPlayer::Turn::fading);
    p.advance(TURN_FADE / 2);
    EXPECT_NEAR(p.look().picture_alpha, 0.5, 1e-9);
    EXPECT_NEAR(p.look().caption_alpha, 0.5, 1e-9);
    run(p, 0.5, 0.05);
    // The odd page drifts the other way.
    EXPECT_EQ(p.page(), 1);
    EXPECT_LT(p.look().offset.x, 0);
}

}  // namespace
}  // namespace yw::story
