/*
 * Checks the title menu in two ways: the functions that derive its texts and pond marks from the
 * progress are called directly, and the other tests run the menu inside a started game. The menu
 * sits on a small live world, so keys and clicks move a frog and fire its tongue as well as pick
 * choices, and the results are read from the game's world, tongue and screen. Progress is written
 * before start(), and wins made during a run are looked for after going back through show_menu().
 */
#include <gtest/gtest.h>

#include "content/levels.h"
#include "core/rect_rules.h"
#include "screens_fixture.h"
#include "shell/campaign_rules.h"
#include "ui/dialog.h"

namespace yw::test {
namespace {

using Menu = ScreensTest;
using nlohmann::json;

TEST(MenuChoices, TextsFollowTheProgress) {
    struct Case {
        const char* progress;
        const char* main_text;
    };
    // An entry set to false or 0 does not count as progress, while true or 1 does. The key need
    // not be a known level: "anything" is enough to offer continuing.
    const Case cases[] = {
        {R"({})", "开始游戏"},
        {R"({"learn_walk": false})", "开始游戏"},
        {R"({"learn_walk": 0, "x": ""})", "开始游戏"},
        {R"({"learn_walk": true})", "继续游戏"},
        {R"({"anything": 1})", "继续游戏"},
    };
    for (const Case& c : cases) {
        const auto choices = screens::menu_choices(json::parse(c.progress));
        ASSERT_EQ(choices.size(), 4u);
        EXPECT_EQ(choices[0].text, c.main_text) << c.progress;
        EXPECT_EQ(choices[1].text, "选择关卡");
        EXPECT_EQ(choices[2].text, "设置");
        EXPECT_EQ(choices[3].text, "退出");
    }
}

TEST(MenuChoices, PondMarksAreTheCompleteThirdsAndThoseReachedThisRun) {
    const LevelCatalog catalog = builtin_catalog();
    // The campaign list holds indices into catalog.levels, so this gives the ids in campaign
    // order, the order the thirds are cut from.
    std::vector<std::string> ids;
    for (int index : catalog.campaign)
        ids.push_back(catalog.levels[static_cast<std::size_t>(index)].id);
    // The range leaves out its end: marked(7, 14) sets positions 7 to 13, exactly the second
    // third.
    const auto marked = [&](int from, int to) {
        json p = json::object();
        for (int i = from; i < to; ++i) p[ids[static_cast<std::size_t>(i)]] = true;
        return p;
    };
    json almost = marked(0, 7);
    almost[ids[6]] = 1;  // counts for the map, but a third needs the value true
    struct Case {
        const char* name;
        json progress;
        std::vector<int> seen;
        std::vector<int> marks;
    };
    // Mark n stands for positions 7n to 7n + 6, all of them true. Groups reached this run are
    // merged in without repeats: a complete first third with {0, 1} seen gives {0, 1}, not {0, 0,
    // 1}.
    const Case cases[] = {
        {"nothing", json::object(), {}, {}},
        {"six of the first seven", marked(0, 6), {}, {}},
        {"first third", marked(0, 7), {}, {0}},
        {"second third alone", marked(7, 14), {}, {1}},
        {"all three", marked(0, 21), {}, {0, 1, 2}},
        {"a one is not true", almost, {}, {}},
        {"reached this run only", json::object(), {2}, {2}},
        {"both, once each", marked(0, 7), {0, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screens::pond_marks(c.progress, ids, c.seen), c.marks) << c.name;
    }
}

TEST_F(Menu, FreshProfileOpensOnThePondAndStartsTheFirstLevel) {
    Game& g = start();
    ASSERT_EQ(g.screen(), ScreenId::menu);
    EXPECT_EQ(g.world->level.id, "title_pond");
    // The pond is a world of its own with a special index, not one of the campaign's levels.
    EXPECT_EQ(g.world->level_index, screens::TITLE_POND_INDEX);
    ASSERT_EQ(g.world->terrain.size(), 1u);
    EXPECT_EQ(g.world->terrain[0].rect, (Rect{40, 660, 1200, 40}));
    EXPECT_EQ(g.world->bounds, DEFAULT_BOUNDS);
    for (const char* name :
         {"Menu_continue", "Menu_levels", "Menu_settings", "Menu_quit", "Menu_workshop"}) {
        EXPECT_NE(button(name), nullptr) << name;
    }
    EXPECT_NE(g.widgets.node().find("MenuTitle"), nullptr);
    EXPECT_EQ(button("Menu_continue")->text(), "开始游戏");
    EXPECT_EQ(button("Menu_continue")->global_rect().position(), (Vec2{510, 476}));

    frames(5);
    click_button("Menu_continue");
    // The choice is taken inside the click itself, not a frame later.
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world->level.id, "learn_walk");
    // One more frame must not undo the choice or act on it again.
    frame();
    EXPECT_EQ(g.screen(), ScreenId::play);
}

TEST_F(Menu, AfterAWinTheMainChoiceContinuesWithTheNextUnclearedLevel) {
    Game& g = start();
    click_button("Menu_continue");
    frame();
    ASSERT_EQ(g.world->level.id, "learn_walk");
    // Stands in for playing the level: the state is set by hand and finish_level() then records
    // the win and moves to the win card.
    g.world->state = PlayState::won;
    g.flow.finish_level();
    ASSERT_EQ(g.screen(), ScreenId::won);
    g.flow.show_menu();
    ASSERT_EQ(g.screen(), ScreenId::menu);
    EXPECT_EQ(g.world->level.id, "title_pond") << "the menu brings its own pond";
    EXPECT_EQ(button("Menu_continue")->text(), "继续游戏");
    click_button("Menu_continue");
    frame();
    // The first level now counts as cleared, so continuing goes to campaign position 1.
    EXPECT_EQ(g.world->level.id, campaign_id(1));
}

TEST_F(Menu, WithEveryLevelClearedTheMainChoiceStartsTheCampaignAgain) {
    write_progress(cleared_first(levels::LEVEL_COUNT));
    Game& g = start();
    EXPECT_EQ(button("Menu_continue")->text(), "继续游戏");
    click_button("Menu_continue");
    frame();
    // No uncleared level is left to continue with, so the choice falls back to position 0.
    EXPECT_EQ(g.world->level.id, campaign_id(0));
}

TEST_F(Menu, OnPhonesTheChoicesAndTitleFollowTheBank) {
    Game& g = start({"--mobile-preview"});
    frame();
    EXPECT_EQ(button("Menu_workshop"), nullptr) << "the workshop key is a desktop thing";
    const double bank = g.camera.world_to_screen({640, 660}).y;
    // The choices move as one block: sideways with the centre of the safe area, up or down with
    // the bank as the camera draws it. A bank drawn at 766 would lower them all by 20.
    const Vec2 shift{g.camera.safe_rect().center().x - 640.0, bank - 746.0};
    for (const screens::MenuChoice& c : menu().options()) {
        EXPECT_EQ(button("Menu_" + c.id)->global_rect().position(), c.rect.position() + shift)
            << c.id;
    }
    const Rect title = g.widgets.node().find("MenuTitle")->global_rect();
    // The title is 520 wide, hence the 260 to the left of the centre below. Its top is 480 above
    // the bank but never higher than 24: a bank at 746 gives 266, one at 500 gives 24.
    EXPECT_EQ(title.size(), (Vec2{520, 180}));
    EXPECT_EQ(title.position(),
              (Vec2{g.camera.safe_rect().center().x - 260.0, std::max(24.0, bank - 480.0)}));
}

TEST_F(Menu, OtherChoicesOpenTheMapDoNoHarmOrQuit) {
    Game& g = start();
    click_button("Menu_settings");
    frame();
    EXPECT_EQ(g.screen(), ScreenId::settings);
    g.flow.show_menu();
    click_button("Menu_workshop");
    frame();
    EXPECT_EQ(g.screen(), ScreenId::editor);
    click_button("Leave");  // "退出工坊"
    frame();
    EXPECT_EQ(g.screen(), ScreenId::menu);
    EXPECT_FALSE(platform.exit_requested());
    click_button("Menu_levels");
    frame();
    EXPECT_EQ(g.screen(), ScreenId::levels);
    EXPECT_NE(map(), nullptr);
    g.flow.show_menu();
    click_button("Menu_quit");
    frame();
    // The workshop's new level was never saved: quitting asks before it is dropped.
    EXPECT_FALSE(platform.exit_requested());
    auto* discard = g.widgets.node().find_as<ui::Dialog>("DiscardDialog");
    ASSERT_NE(discard, nullptr);
    // The dialog's first button is the one that drops the level and lets the quit go ahead.
    click(discard->buttons().front()->global_rect().center());
    frame();
    EXPECT_TRUE(platform.exit_requested());
    EXPECT_EQ(platform.exit_code(), 0);
}

TEST_F(Menu, QuitWaitsForTheWorkshopsConfirmation) {
    struct Workshop : Screen {
        bool allow = false;
        void enter(Game&) override {}
        bool confirm_quit(Game&) override { return allow; }
    };
    Game& g = start();
    auto workshop = std::make_unique<Workshop>();
    // The pointer is taken before the move hands ownership to the game, so the test can still
    // change the answer afterwards.
    Workshop* w = workshop.get();
    g.register_screen(ScreenId::editor, std::move(workshop));
    click_button("Menu_quit");
    frame();
    EXPECT_FALSE(platform.exit_requested());
    w->allow = true;
    // The refusal is not remembered: a second click asks the screen again.
    click_button("Menu_quit");
    frame();
    EXPECT_TRUE(platform.exit_requested());
}

TEST_F(Menu, TheFrogWalksAndJumpsOnTheBankAndCannotLeaveIt) {
    Game& g = start();
    // Gives the frog time to land, since the walk and the jump below are measured from the ground.
    frames(30);
    const Actor& frog = g.world->player;
    ASSERT_TRUE(frog.grounded);
    const double x0 = frog.pos.x;

    key(Key::D);
    frames(30);
    EXPECT_GT(frog.pos.x, x0 + 20.0);
    // Far longer than the walk needs, so the frog is pressed against the end of the bank. The bank
    // runs from 40 to 1240 (40 + 1200); the first check below is the limit, the second shows that
    // the frog really got there.
    frames(400);
    key(Key::D, false);
    EXPECT_LE(frog.pos.x + frog.size.x, 1240.0 + 1e-6);
    EXPECT_GT(frog.pos.x + frog.size.x, 1200.0);

    key(Key::A);
    frames(500);
    key(Key::A, false);
    EXPECT_GE(frog.pos.x, 40.0 - 1e-6);
    EXPECT_LT(frog.pos.x, 80.0);

    // Lets the frog come to rest before its height is taken as the ground level.
    frames(10);
    const double ground = frog.pos.y;
    key(Key::Space);
    frames(12);
    key(Key::Space, false);
    EXPECT_LT(frog.pos.y, ground - 20.0) << "Space jumps";
    frames(120);
    EXPECT_TRUE(frog.grounded);
    EXPECT_DOUBLE_EQ(frog.pos.y, ground);
    // Space is a jump here and must not also press a menu choice.
    EXPECT_EQ(g.screen(), ScreenId::menu);
    EXPECT_EQ(g.world->state, PlayState::playing);
}

TEST_F(Menu, TheTongueFliesToItsReachAndBackAndChoosesNothing) {
    Game& g = start();
    frames(10);
    const Vec2 mouth = g.presenter->frog_visual(g).mouth;
    // Up and to the right, into the sky beside the title.
    click(g.camera.world_to_screen(mouth + Vec2{500.0, -250.0}));
    ASSERT_TRUE(g.tongue.flight().has_value());
    EXPECT_EQ(g.screen(), ScreenId::menu);
    EXPECT_EQ(count_of("tongue_out"), 1);

    // A second shot while it is out is refused.
    frame();
    // A copy, because the flight itself moves on with later frames.
    const TransferFlight before = *g.tongue.flight();
    click(g.camera.world_to_screen(mouth + Vec2{-200.0, -250.0}));
    EXPECT_EQ(count_of("tongue_out"), 1);
    EXPECT_EQ(g.tongue.flight()->direction, before.direction);

    // The distance is taken from the mouth as it is in each frame. The tip is seen only once a
    // frame, so the largest value may miss the true peak a little, hence the tolerance of 1 below.
    double furthest = 0.0;
    for (int i = 0; i < 60 && g.tongue.flight(); ++i) {
        furthest = std::max(furthest,
                            (g.tongue.flight()->tip - g.presenter->frog_visual(g).mouth).length());
        frame();
    }
    EXPECT_FALSE(g.tongue.flight().has_value()) << "back at the mouth within a second";
    EXPECT_NEAR(furthest, REACH, 1.0);
    EXPECT_EQ(g.screen(), ScreenId::menu);
}

TEST_F(Menu, TheTongueStopsAtTheBankAndEscapeDropsIt) {
    Game& g = start();
    frames(10);
    const Vec2 mouth = g.presenter->frog_visual(g).mouth;
    click(g.camera.world_to_screen(mouth + Vec2{40.0, 120.0}));
    ASSERT_TRUE(g.tongue.flight().has_value());
    while (g.tongue.flight() && !g.tongue.flight()->returning) frame();
    // The loop above also ends if the flight vanishes, so this makes sure it ended because the
    // tongue turned back.
    ASSERT_TRUE(g.tongue.flight().has_value());
    EXPECT_EQ(g.tongue.flight()->visual_contact, "blocked");
    // The bank's top is at 660 and the tip is the centre of a round end, so it stops one radius
    // above.
    EXPECT_NEAR(g.tongue.flight()->tip.y, 660.0 - TONGUE_RADIUS, 0.5);

    tap_key(Key::Escape);
    EXPECT_FALSE(g.tongue.flight().has_value());
    // A shot at the mouth itself is refused.
    EXPECT_FALSE(menu().fire(g, g.presenter->frog_visual(g).mouth + Vec2{0.5, 0.0}));
    // The refused shot left no flight behind, so this one can go out. Its target is to the left,
    // which makes the facing negative.
    EXPECT_TRUE(menu().fire(g, mouth + Vec2{-200.0, -50.0}));
    EXPECT_LT(g.presenter->facing(g), 0.0) << "the frog turns toward the shot";
}

TEST_F(Menu, WithoutFocusThePondStandsStill) {
    Game& g = start();
    frames(10);
    const Vec2 mouth = g.presenter->frog_visual(g).mouth;
    click(g.camera.world_to_screen(mouth + Vec2{200.0, -200.0}));
    // D is held and the tongue is out when the focus goes, so both have something to stop.
    key(Key::D);
    frames(3);
    ASSERT_TRUE(g.tongue.flight().has_value());

    send(InputType::FocusLost);
    EXPECT_FALSE(menu().focused());
    EXPECT_FALSE(g.tongue.flight().has_value());
    EXPECT_FALSE(g.controls.jump_queued);
    // Taken after the focus is lost; the frames below must leave all three exactly as they are, so
    // they are compared without a tolerance.
    const double time = g.world->time;
    const double elapsed = menu().elapsed();
    const double x = g.world->player.pos.x;
    key(Key::D);
    frames(30);
    EXPECT_EQ(g.world->time, time);
    EXPECT_EQ(menu().elapsed(), elapsed);
    EXPECT_EQ(g.world->player.pos.x, x);
    click(g.camera.world_to_screen(mouth + Vec2{200.0, -200.0}));
    EXPECT_FALSE(g.tongue.flight().has_value()) << "no shot while unfocused";

    send(InputType::FocusGained);
    EXPECT_TRUE(menu().focused());
    frames(10);
    EXPECT_GT(g.world->time, time);
    // D was last pressed while unfocused and never lifted, yet the frog walks once the focus is
    // back, with no new press.
    EXPECT_GT(g.world->player.pos.x, x);
}

TEST_F(Menu, AFrameRunsItsOwnFixedStepsCappedAtEightyMilliseconds) {
    Game& g = start();
    frame(1.0 / 60.0);
    const double t0 = g.world->time;
    frame(0.5);
    // Half a second is cut to 0.08. The world advances only by whole steps, nine of them here,
    // while elapsed() takes the capped time itself.
    EXPECT_NEAR(g.world->time - t0, 9.0 * STEP_TIME, 1e-9);
    EXPECT_NEAR(menu().elapsed(), 1.0 / 60.0 + 0.08, 1e-9);
}

TEST_F(Menu, ThePondShowsTheThirdsOfTheProgressAndOfThisRun) {
    write_progress(cleared_first(14));
    Game& g = start();
    EXPECT_EQ(menu().pond_groups(), (std::vector<int>{0, 1}));
    g.flow.pond_seen.push_back(2);
    // A mark reached during the run is looked for only after the menu is shown again.
    g.flow.show_menu();
    EXPECT_EQ(menu().pond_groups(), (std::vector<int>{0, 1, 2}));
}

TEST_F(Menu, WinningTheSeventhLevelAddsTheFirstMarkOnReturn) {
    json progress = cleared_first(7);
    // Takes one level out of the first seven; six cleared levels give no mark yet.
    progress.erase(campaign_id(3));
    write_progress(progress);
    Game& g = start();
    EXPECT_TRUE(menu().pond_groups().empty());
    // start_level() takes an index into the catalog, so campaign position 3 is translated first.
    g.start_level(g.catalog.campaign[3]);
    g.world->state = PlayState::won;
    g.flow.finish_level();
    g.flow.show_menu();
    EXPECT_EQ(menu().pond_groups(), std::vector<int>{0});
}

}  // namespace
}  // namespace yw::test
