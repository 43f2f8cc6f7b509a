/*
 * Drives the level map through a running game: the fixture writes a progress file, starts the
 * game, clicks through from the menu and hands back the live map, which the tests then feed
 * clicks, keys, drags, touches, focus changes and a resize. Positions count across the whole
 * campaign and slots within a page of seven, so position 20 is slot 6 of page 2. A page turn made
 * by a key or button slides, and the map takes no turn or choice until the slide ends, so tests
 * call settle() between such turns.
 */
#include <gtest/gtest.h>

#include "screens/level_map_node.h"
#include "screens_fixture.h"

namespace yw::test {
namespace {

using nlohmann::json;
using screens::LevelMap;
using screens::LevelMapNode;

class Map : public ScreensTest {
public:
    // Starts the game on this progress and opens the map from the menu.
    LevelMap& open(const json& progress = json::object()) {
        // Written before start(), so the game comes up with this progress already in place.
        write_progress(progress);
        start();
        click_button("Menu_levels");
        frame();
        // EXPECT rather than ASSERT: the bare return inside ASSERT does not compile in a function
        // that returns a value.
        EXPECT_EQ(game->screen(), ScreenId::levels);
        LevelMap* m = map();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    // Runs frames until a slide is over.
    void settle() {
        // The cap of 60 frames makes a slide that never ends fail the test instead of hanging it.
        for (int i = 0; i < 60 && map() && map()->transitioning(); ++i) frame();
        ASSERT_FALSE(map()->transitioning());
    }
    std::vector<std::string> states() {
        std::vector<std::string> out;
        for (const LevelMapNode* n : map()->nodes()) out.push_back(n->state());
        return out;
    }
    // The slot counts within the page on show, 0 to 6, and is not checked here; for a campaign
    // position pass position % 7.
    LevelMapNode* node(int slot) { return map()->nodes()[static_cast<std::size_t>(slot)]; }
    // STATION_CENTRE is in the node's own coordinates; going through to_global gives the point to
    // click even when the painting is scaled.
    Vec2 node_centre(int slot) {
        const LevelMapNode* n = node(slot);
        return n->to_global(screens::STATION_CENTRE);
    }
    // A point on the painting away from every button.
    Vec2 open_water() const { return {700.0, 560.0}; }
};

TEST_F(Map, AFreshProfileShowsTheFirstPageWithOnlyTheFirstStationOpen) {
    LevelMap& m = open();
    EXPECT_EQ(m.page(), 0);
    EXPECT_EQ(m.page_count(), 4);
    EXPECT_EQ(m.selected(), 0);
    ASSERT_EQ(m.nodes().size(), 7u);
    // With nothing cleared, only position 0 is open; the other six stay locked.
    EXPECT_EQ(states(), (std::vector<std::string>{"available", "locked", "locked", "locked",
                                                  "locked", "locked", "locked"}));
    EXPECT_FALSE(node(0)->disabled());
    EXPECT_TRUE(node(1)->disabled());
    EXPECT_EQ(node(0)->name(), "Level_01");
    EXPECT_NE(game->widgets.node().find("MapFrog"), nullptr);
    EXPECT_EQ(button("MapEnter")->text(), "进入关卡");
    EXPECT_TRUE(button("MapPrev")->disabled());
    EXPECT_FALSE(button("MapNext")->disabled());
    // Station centres sit on the path's points.
    EXPECT_NEAR(node_centre(0).x, 118.0, 0.01);
    EXPECT_NEAR(node_centre(0).y, 580.0, 0.01);
    EXPECT_NEAR(node_centre(6).x, 1165.0, 0.01);

    // A locked station cannot be chosen.
    click(node_centre(1));
    EXPECT_EQ(m.selected(), 0);
    click_button("MapEnter");
    frame();
    EXPECT_EQ(game->screen(), ScreenId::play);
    // The click on locked station 1 left the selection at 0, so that is the level entered.
    EXPECT_EQ(game->world->level.id, campaign_id(0));
}

TEST_F(Map, WithTheUnlockSwitchEveryStationIsEnterableAndClearedOnesKeepTheirTick) {
    json progress = cleared_first(2);
    progress["_test_unlock_all"] = true;
    LevelMap& m = open(progress);
    // 28 is four pages of seven. No frame runs between the calls, and a sliding map ignores
    // choose(), so position 8 being accepted straight after 7 also shows that choose() changes
    // page without a slide.
    for (int position = 0; position < 28; ++position) {
        m.choose(position);
        ASSERT_EQ(m.selected(), position);
        EXPECT_EQ(m.page(), position / 7);
        EXPECT_EQ(node(position % 7)->state(), position < 2 ? "cleared" : "available") << position;
        EXPECT_FALSE(button("MapEnter")->disabled()) << position;
        EXPECT_EQ(button("MapEnter")->text(), "进入关卡");
    }
    m.choose(20);
    click_button("MapEnter");
    frame();
    EXPECT_EQ(game->screen(), ScreenId::play);
    EXPECT_EQ(game->world->level.id, campaign_id(20));
}

TEST_F(Map, ChoosingAStationSelectsItAndTheGameRemembersIt) {
    LevelMap& m = open(cleared_first(3));
    EXPECT_EQ(m.selected(), 3) << "opens on the first uncleared level";
    click(node_centre(1));
    EXPECT_EQ(m.selected(), 1);
    EXPECT_TRUE(node(1)->selected());
    // The selection is kept in the game's flow, outside the map screen, which is how it outlives
    // the visit to the menu below.
    EXPECT_EQ(game->flow.map_selected, 1);
    EXPECT_EQ(count_of("ui_select"), 1);
    tap_key(Key::Escape);
    frame();
    EXPECT_EQ(game->screen(), ScreenId::menu);
    click_button("Menu_levels");
    frame();
    // Asks for the map afresh instead of using m, which was taken before the menu was shown.
    EXPECT_EQ(map()->selected(), 1) << "reopens where it was left";
}

TEST_F(Map, PagesTurnWithArrowsKeysAndSlide) {
    LevelMap& m = open();
    click_button("MapNext");
    // page() already names the new page while the slide is still running.
    EXPECT_EQ(m.page(), 1);
    EXPECT_TRUE(m.transitioning());
    EXPECT_EQ(count_of("ui_page"), 1);
    ASSERT_NE(m.outgoing(), nullptr);
    frame(screens::SLIDE_SECONDS / 2.0);
    // The new page comes in from the right as the old one leaves to the left, always one width
    // apart. If e were 0.75 on a width of 1280, they would stand at 320 and -960.
    const double w = m.logical_size().x;
    const double e = screens::slide_ease(0.5);
    EXPECT_NEAR(m.content()->position().x, w * (1.0 - e), 1e-6);
    EXPECT_NEAR(m.outgoing()->position().x, -w * e, 1e-6);
    // Nothing turns or is chosen while the pages move.
    tap_key(Key::Right);
    m.choose(0);
    // Had the key counted, this would be page 2; had choose(0) counted, page 0.
    EXPECT_EQ(m.page(), 1);
    settle();
    EXPECT_EQ(m.outgoing(), nullptr);
    EXPECT_EQ(m.content()->position().x, 0.0);

    tap_key(Key::Right);
    settle();
    EXPECT_EQ(m.page(), 2);
    tap_key(Key::Left);
    settle();
    EXPECT_EQ(m.page(), 1);
    click_button("MapPrev");
    settle();
    EXPECT_EQ(m.page(), 0);
    tap_key(Key::Left);
    EXPECT_FALSE(m.transitioning()) << "no page before the first";
    // The last argument marks the press as a held key's repeat. Page 0 does have a next page, so
    // only that mark stops the turn.
    key(Key::Right, true, true);
    EXPECT_EQ(m.page(), 0) << "a repeat does not turn";
}

TEST_F(Map, ATurnSelectsTheFirstOpenStationOfTheNewPage) {
    struct Case {
        const char* name;
        int cleared;
        int expect_selected;  // on page 2 (positions 7..13)
        const char* enter_text;
    };
    const Case cases[] = {
        {"fresh: the page is locked, its first station is shown", 0, 7, "未解锁"},
        {"first page done: the next station", 7, 7, "进入关卡"},
        {"part-way: the available one, past the ticks", 10, 10, "进入关卡"},
        {"all cleared: the first", 14, 7, "进入关卡"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own game. Tearing down first keeps the calls paired with the SetUp
        // before the test body and the TearDown after it.
        TearDown();
        SetUp();
        LevelMap& m = open(cleared_first(c.cleared));
        // The map opens on the page of its selected level, page 1 with seven cleared, so it is
        // sent back to page 0 without a slide to make the turn under test a real one.
        m.turn_page(-m.page(), false);
        ASSERT_EQ(m.page(), 0);
        m.turn_page(1, false);
        EXPECT_EQ(m.page(), 1);
        EXPECT_EQ(m.selected(), c.expect_selected);
        EXPECT_EQ(button("MapEnter")->text(), c.enter_text);
        // The frog stands on the map only when the selected station can be entered.
        EXPECT_EQ(game->widgets.node().find("MapFrog") != nullptr,
                  std::string(c.enter_text) == "进入关卡");
    }
}

TEST_F(Map, DragsTurnPagesOnlyWhenLongAndMostlySideways) {
    struct Case {
        Vec2 by;
        int page_after;  // from page 1
    };
    // The rows bracket both limits: 72 sideways is too short and 73 is enough; against 80 of
    // vertical travel, 100 sideways (1.25 times) fails and 120 (1.5 times) passes. Dragging left
    // brings the next page.
    const Case cases[] = {
        {{-100, 0}, 2},  {{100, 0}, 0},   {{-72, 0}, 1},  {{-73, 0}, 2},
        {{-100, 80}, 1}, {{-120, 80}, 2}, {{0, -200}, 1}, {{60, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag " << c.by.x << ", " << c.by.y);
        TearDown();
        SetUp();
        LevelMap& m = open(cleared_first(7));
        ASSERT_EQ(m.page(), 1);
        drag(open_water(), c.by);
        EXPECT_EQ(m.page(), c.page_after);
        EXPECT_EQ(m.transitioning(), c.page_after != 1);
    }
}

TEST_F(Map, AClickPressesAStationButADragAcrossItDoesNot) {
    LevelMap& m = open(cleared_first(3));
    ASSERT_EQ(m.selected(), 3);
    // Out past the slop and back: it moved, so nothing is pressed.
    const Vec2 at = node_centre(1);
    send(InputType::MouseButtonPressed, at);
    send(InputType::MouseMoved, at + Vec2{0, 20});
    send(InputType::MouseMoved, at);
    send(InputType::MouseButtonReleased, at);
    EXPECT_EQ(m.selected(), 3);
    // A small wobble is still a click.
    send(InputType::MouseButtonPressed, at);
    // This offset is exactly 10 long and still a click, while the 20 above was not.
    send(InputType::MouseMoved, at + Vec2{6, 8});
    send(InputType::MouseButtonReleased, at + Vec2{6, 8});
    EXPECT_EQ(m.selected(), 1);
    // Pressed on one station, released on another: neither.
    send(InputType::MouseButtonPressed, node_centre(1));
    // Station 2 is cleared and could be chosen, so an unchanged selection shows that the release
    // alone does not choose it.
    send(InputType::MouseButtonReleased, node_centre(2));
    EXPECT_EQ(m.selected(), 1);
}

TEST_F(Map, TouchesDragLikeTheMouseAndASecondFingerIsIgnored) {
    LevelMap& m = open(cleared_first(9));
    ASSERT_EQ(m.page(), 1);
    ASSERT_EQ(m.selected(), 9);
    // Mouse events the system made from touches change nothing.
    InputEvent e;
    e.type = InputType::MouseButtonPressed;
    e.position = node_centre(0);
    e.emulated = true;
    game->input(e);
    e.type = InputType::MouseButtonReleased;
    game->input(e);
    EXPECT_EQ(m.selected(), 9);
    EXPECT_FALSE(m.tracking());
    // A tap is a click.
    send(InputType::TouchDown, node_centre(0), 0);
    send(InputType::TouchUp, node_centre(0), 0);
    // Slot 0 of page 1 is position 7.
    EXPECT_EQ(m.selected(), 7);

    const Vec2 from = open_water();
    send(InputType::TouchDown, from, 0);
    // Taken for the first finger's, these events would read as a drag of 300 to the left and turn
    // the page.
    send(InputType::TouchDown, from + Vec2{-300, 0}, 1);
    send(InputType::TouchMoved, from + Vec2{-300, 0}, 1);
    send(InputType::TouchUp, from + Vec2{-300, 0}, 1);
    EXPECT_EQ(m.page(), 1) << "the second finger turns nothing";
    EXPECT_TRUE(m.tracking());
    send(InputType::TouchMoved, from + Vec2{-150, 10}, 0);
    send(InputType::TouchUp, from + Vec2{-150, 10}, 0);
    EXPECT_EQ(m.page(), 2);
    EXPECT_FALSE(m.tracking());
}

TEST_F(Map, LosingFocusEndsTheSlideAndDropsThePointer) {
    LevelMap& m = open();
    tap_key(Key::Right);
    ASSERT_TRUE(m.transitioning());
    send(InputType::MouseButtonPressed, open_water());
    EXPECT_FALSE(m.tracking()) << "presses during a slide are swallowed";
    send(InputType::FocusLost);
    // The slide jumps to its end rather than back: the new page rests at 0 and the old one is
    // gone.
    EXPECT_FALSE(m.transitioning());
    EXPECT_EQ(m.outgoing(), nullptr);
    EXPECT_EQ(m.content()->position().x, 0.0);

    send(InputType::FocusGained);
    send(InputType::MouseButtonPressed, open_water());
    EXPECT_TRUE(m.tracking());
    send(InputType::FocusLost);
    EXPECT_FALSE(m.tracking());
    EXPECT_FALSE(m.focused());
    send(InputType::FocusGained);
    EXPECT_TRUE(m.focused());
}

TEST_F(Map, ResizingDuringASlideRebuildsThePageAtTheNewSize) {
    LevelMap& m = open();
    tap_key(Key::Right);
    ASSERT_TRUE(m.transitioning());
    platform.set_window_size({1600, 800});
    frame();
    EXPECT_FALSE(m.transitioning());
    // The rebuild keeps the page the slide was heading for.
    EXPECT_EQ(m.page(), 1);
    EXPECT_NEAR(m.logical_size().x, 1600.0, 1e-9);
    EXPECT_NEAR(m.logical_size().y, 800.0, 1e-9);
    // The map covers the whole canvas, the stations follow the painting.
    EXPECT_NEAR(m.global_rect().x, 0.0, 1e-9);
    // The painting scales with the width, 1600 / 1280 = 1.25, which puts the first station at
    // 147.5.
    EXPECT_NEAR(node_centre(0).x, 118.0 * 1600.0 / 1280.0, 0.01);
    // The button keeps its margin of 8 unscaled, so its right edge is at 1592.
    EXPECT_NEAR(button("MapNext")->global_rect().right(), 1600.0 - 8.0, 0.01);
}

}  // namespace
}  // namespace yw::test
