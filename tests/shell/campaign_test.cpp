/*
 * Plays wins, losses, pauses and level choices through a whole game and checks the screens, labels
 * and progress file that result. A test usually writes the progress file first, because start()
 * comes after it and the win is judged against what was stored. A win is saved at once and may
 * queue a story chapter; leaving the card then goes through the leaf curtain, which changes the
 * screen only once it covers it. The last tests call the unlock rules directly with made-up level
 * ids.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "files/progress.h"
#include "game_fixture.h"
#include "shell/campaign_rules.h"
#include "shell/status_pill.h"
#include "ui/button.h"
#include "platform/chinese_lines.h"
#include "ui/label.h"

namespace yw::test {
namespace {

using Campaign = GameTest;

void put(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game starts.
    std::ofstream(file, std::ios::binary) << text;
}

// Presses the button of that name in the interface root.
void press_button(Game& g, std::string_view name) {
    auto* b = g.widgets.node().find_as<ui::Button>(name);
    // A failed ASSERT returns from this helper only; the calling test carries on and its next
    // checks fail too.
    ASSERT_NE(b, nullptr) << name;
    b->press();
}

std::string label_text(Game& g, std::string_view name) {
    auto* l = g.widgets.node().find_as<ui::Label>(name);
    // A missing label reads as empty text, so comparing it with a real heading fails instead of
    // crashing.
    return l ? l->text() : "";
}

TEST_F(Campaign, WinSavesQueuesTheChapterAndGoesOnThroughTheCurtain) {
    // Levels 0 and 1 are already cleared, so winning level 2 completes the first three and opens
    // chapter 0. The "keep" entry stands for data the game does not know and must write back
    // untouched.
    put(progress_file, R"({"lv0": true, "lv1": true, "keep": [1, 2]})");
    Game& g = start({"--level", "2"});
    // One frame of 0.1 s is enough to win this fixture level without any input.
    frame(0.1);
    ASSERT_EQ(g.screen(), ScreenId::won);
    const nlohmann::json saved = files::read_progress(progress_file);
    EXPECT_EQ(saved["lv2"], true);
    EXPECT_EQ(saved["keep"], nlohmann::json::parse("[1, 2]"));
    EXPECT_EQ(g.flow.story_queue, std::vector<int>{0});
    EXPECT_EQ(g.flow.story_seen, std::vector<std::string>{"door_moon"});
    EXPECT_EQ(label_text(g, "ResultHeading"), "过关啦！");

    // A chapter screen takes the queued chapter and hands back to the campaign at its end.
    int chapters = 0;
    // Registering a chapter screen is what makes the queued chapter play; without one it is passed
    // over.
    g.register_screen(ScreenId::chapter, std::make_unique<MarkerScreen>(&chapters));
    press_button(g, "ResultPrimary");
    EXPECT_TRUE(g.flow.transition_active());
    EXPECT_EQ(g.screen(), ScreenId::won) << "the card stays until the leaves cover it";
    through_curtain();
    EXPECT_EQ(g.screen(), ScreenId::chapter);
    EXPECT_EQ(chapters, 1);
    EXPECT_EQ(g.flow.chapter_index, 0);
    EXPECT_TRUE(g.flow.story_queue.empty());
    g.flow.finish_story_chapter();
    through_curtain();
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world->level_index, 3);
}

// A file nested far too deep once crashed the win (the unlock rules copy the map) and was lost.
TEST_F(Campaign, DeeplyNestedProgressFileSurvivesAWin) {
    put(progress_file, R"({"lv0": true, "lv1": true, "x": )" + std::string(200000, '[') +
                           std::string(200000, ']') + "}");
    Game& g = start({"--level", "2"});
    frame(0.1);
    ASSERT_EQ(g.screen(), ScreenId::won);
    EXPECT_EQ(g.flow.story_queue, std::vector<int>{0}) << "the recovered entries count for the unlocks";
    EXPECT_EQ(files::read_progress(progress_file),
              nlohmann::json({{"lv0", true}, {"lv1", true}, {"lv2", true}}));
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        // The comparison adds 0 or 1, counting the files set aside under a ".damaged-" name.
        aside += e.path().filename().string().find(".damaged-") != std::string::npos;
    }
    EXPECT_EQ(aside, 1);
}

TEST_F(Campaign, WithoutAStoryPlayerAQueuedChapterIsPassedOver) {
    put(progress_file, R"({"lv0": true, "lv1": true})");
    Game& g = start({"--level", "2"});
    frame(0.1);
    ASSERT_EQ(g.flow.story_queue.size(), 1u);
    g.flow.continue_after_win();
    through_curtain();
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(g.world->level_index, 3);
}

TEST_F(Campaign, ReplayingAClearedLevelQueuesNothingAndCompletesNoGroup) {
    // lv2 is among the cleared levels already, so winning it again changes nothing, even though
    // all of the first seven are done.
    put(progress_file, R"({"lv0": true, "lv1": true, "lv2": true, "lv3": true, "lv4": true,
                           "lv5": true, "lv6": true})");
    Game& g = start({"--level", "2"});
    frame(0.1);
    EXPECT_TRUE(g.flow.story_queue.empty());
    EXPECT_TRUE(g.flow.pond_seen.empty());
}

TEST_F(Campaign, LastOfSevenCompletesTheFirstPondGroup) {
    // Six of the seven levels in group 0 are stored; lv6 is the missing one. Chapter 0 is not
    // queued again, because its three levels were cleared before.
    put(progress_file, R"({"lv0": true, "lv1": true, "lv2": true, "lv3": true, "lv4": true,
                           "lv5": true})");
    Game& g = start({"--level", "6"});
    frame(0.1);
    EXPECT_EQ(g.flow.pond_seen, std::vector<int>{0});
    EXPECT_EQ(g.flow.story_queue, std::vector<int>{1});  // the second chapter opens at seven
}

TEST_F(Campaign, LastCampaignLevelLeadsHome) {
    Game& g = start({"--level", "7"});
    frame(0.1);
    ASSERT_EQ(g.screen(), ScreenId::won);
    EXPECT_EQ(label_text(g, "ResultHeading"), "全部通关！");
    // Stops the test before the index below could read an empty list.
    ASSERT_FALSE(overlay_choices().empty());
    EXPECT_EQ(overlay_choices()[0].label, "回到首页");
    g.flow.continue_after_win();
    through_curtain();
    EXPECT_EQ(g.screen(), ScreenId::menu);
    EXPECT_EQ(menu_entered, 1);
}

TEST_F(Campaign, LossCardShowsTheReasonAndRestarts) {
    Game& g = start({"--level", "0"});
    frame();
    // fail() only marks the loss in the world; the following frame turns it into the result card.
    g.world->fail(MSG_FROG_FELL);
    frame();
    ASSERT_EQ(g.screen(), ScreenId::dead);
    EXPECT_EQ(label_text(g, "ResultHeading"), "再试一次");
    EXPECT_EQ(label_text(g, "ResultReason"), "掉下去了。换一种组合，再试一次。");
    auto* primary = g.widgets.node().find_as<ui::Button>("ResultPrimary");
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->text(), "重新开始");
    primary->press();
    // Restarting after a loss is immediate: no curtain has to be run through first.
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_FALSE(std::filesystem::exists(progress_file)) << "a loss saves nothing";
}

// The message with %s filled in, as the world words it.
std::string with_name(std::string_view message, std::string_view name) {
    std::string out(message);
    // Only the first placeholder is replaced, and a message without one comes back unchanged, so
    // the same helper serves every ending.
    if (const auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, name);
    return out;
}

TEST_F(Campaign, LossReasonsWrapAsChineseIsRead) {
    Game& g = start({"--level", "0"});
    // Line breaks depend on glyph widths, so without the real font the line count below would mean
    // nothing.
    if (!platform.fonts().has_real_font()) GTEST_SKIP() << "fonts-lxgw-wenkai is not installed";
    frame();
    // A real bite: the moonfin given "bite" right beside the frog.
    World& w = *g.world;
    Actor& fin = *w.entity("fin");
    fin.verbs = {Verb::bite};
    fin.bite_timer = 0.05;
    fin.pos.x = w.player.pos.x + w.player.size.x + 2.0;
    // The limit of 120 frames makes a bite that never lands fail at the assert below instead of
    // looping forever.
    for (int i = 0; i < 120 && g.screen() == ScreenId::play; ++i) frame();
    ASSERT_EQ(g.screen(), ScreenId::dead);
    auto* reason = g.widgets.node().find_as<ui::Label>("ResultReason");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->text(), with_name(MSG_FROG_BITTEN, "动作源"));
    // With a single line there would be no break for the next check to judge.
    EXPECT_EQ(reason->lines().size(), 2u) << "it does not fit on one line";
    expect_well_broken(reason->text_layout());

    // Every ending the card can tell, with every biter's name, at the card's own width.
    for (const std::string_view message : {MSG_FROG_FELL, MSG_FROG_BITTEN, MSG_DOOR_FELL, MSG_DOOR_BITTEN}) {
        for (const Kind kind : {Kind::mob, Kind::box, Kind::snail, Kind::door}) {
            // Reusing the card's own label keeps its width, so all 16 pairs of message and name
            // wrap as they would in play.
            reason->set_text(with_name(message, World::actor_name(kind)));
            SCOPED_TRACE(reason->text());
            expect_well_broken(reason->text_layout());
        }
    }
}

TEST_F(Campaign, WorkshopTestRunSavesNothingAndHasItsOwnChoices) {
    Game& g = start({"--level", "0"});
    g.flow.editor_test = true;
    g.flow.editor_draft = catalog.levels[1];
    // The flag and the draft must be set before this call: the draft is then loaded in place of
    // level 0, and the world reports index -1.
    g.start_level(0);
    EXPECT_EQ(g.world->level_index, -1);
    EXPECT_EQ(g.widgets.node().find("DifficultyMoon"), nullptr);
    EXPECT_EQ(g.widgets.node().find("Hud_hint"), nullptr);
    press(Key::H);
    EXPECT_EQ(g.status.text(), "自制关卡没有官方回放；按 F2 返回编辑。");
    EXPECT_NE(g.widgets.node().find(STATUS_PILL), nullptr) << "a test run shows the status line too";
    frame(0.1);
    ASSERT_EQ(g.screen(), ScreenId::won);
    EXPECT_EQ(label_text(g, "ResultHeading"), "试跑成功");
    EXPECT_EQ(overlay_choices()[0].label, "重新试跑 R");
    EXPECT_FALSE(std::filesystem::exists(progress_file));
}

TEST_F(Campaign, PausePanelChoices) {
    Game& g = start();
    frame();
    press(Key::Escape);
    ASSERT_EQ(g.screen(), ScreenId::pause);
    ASSERT_EQ(overlay_choices().size(), 3u);
    EXPECT_EQ(overlay_choices()[0].label, "继续游戏");
    EXPECT_EQ(overlay_choices()[1].label, "重新开始");
    EXPECT_EQ(overlay_choices()[2].label, "选择关卡");
    const double t = g.world->time;
    frame(0.2);
    // Exact equality is meant: a paused world takes no step at all.
    EXPECT_EQ(g.world->time, t);
    press_button(g, "PauseChoice0");
    EXPECT_EQ(g.screen(), ScreenId::play);
    // Time spent on the panel must not be left over, or the world would catch up in a burst of
    // steps on return.
    EXPECT_EQ(g.fixed_step.accumulator, 0.0);
}

TEST_F(Campaign, LevelStatesAndSelection) {
    Game& g = start();
    EXPECT_EQ(g.flow.campaign_level_state(0), "available");
    EXPECT_EQ(g.flow.campaign_level_state(1), "locked");
    g.flow.select_campaign_level(1);
    EXPECT_EQ(g.world->level_index, 0) << "a locked level does not start";
    // The map takes 1 as cleared, whereas the chapter rules accept only a real true.
    g.flow.progress["lv0"] = 1;  // anything that reads as true clears it for the map
    EXPECT_EQ(g.flow.campaign_level_state(0), "cleared");
    EXPECT_EQ(g.flow.campaign_level_state(1), "available");
    EXPECT_EQ(g.flow.next_unfinished(), 1);
    g.flow.progress["_test_unlock_all"] = true;
    EXPECT_EQ(g.flow.campaign_level_state(5), "available");
    // An index past the end of the catalogue stays locked even with the unlock entry set.
    EXPECT_EQ(g.flow.campaign_level_state(99), "locked");
}

TEST_F(Campaign, FallbackLevelListStartsAnAvailableLevel) {
    Game& g = start();
    frame();
    press(Key::Escape);
    press_button(g, "PauseChoice2");
    ASSERT_EQ(g.screen(), ScreenId::levels);
    EXPECT_EQ(g.flow.map_selected, 0);
    auto* locked = g.widgets.node().find_as<ui::Button>("Level_1");
    ASSERT_NE(locked, nullptr);
    // Nothing is cleared yet, so only level 0 is open.
    EXPECT_TRUE(locked->disabled());
    press_button(g, "Level_0");
    EXPECT_EQ(g.screen(), ScreenId::play);
}

TEST_F(Campaign, CurtainSwallowsInputAndIgnoresASecondChange) {
    Game& g = start({"--level", "1"});
    frame(0.1);
    g.flow.continue_after_win();
    ASSERT_TRUE(g.flow.transition_active());
    // The refused change is dropped, not queued; the first one still leads to level 2.
    EXPECT_FALSE(g.flow.change_with_leaves([] {}));
    press(Key::Escape);
    EXPECT_EQ(g.screen(), ScreenId::won);
    through_curtain();
    EXPECT_EQ(g.world->level_index, 2);
}

TEST_F(Campaign, CurtainFreezesWithoutFocus) {
    Game& g = start({"--level", "1"});
    frame(0.1);
    g.flow.continue_after_win();
    // Stops short of the 0.46 s closing time, so the coverage is partway and any drift without
    // focus would show.
    frame(0.2);
    const double coverage = g.flow.curtain->coverage();
    window(InputType::FocusLost);
    frames(30);
    EXPECT_EQ(g.flow.curtain->coverage(), coverage);
    window(InputType::FocusGained);
    through_curtain();
    EXPECT_EQ(g.screen(), ScreenId::play);
}

TEST(CampaignRules, ChaptersOpenOnlyWithEveryEarlierLevel) {
    const std::vector<std::string> ids = {"a", "b", "c", "d", "e", "f", "g", "h"};
    nlohmann::json p = {{"a", true}, {"c", true}};
    EXPECT_TRUE(newly_unlocked_chapters(p, ids, "d").empty()) << "b is still open";
    // The won level is passed on its own and need not be in the map: a and c are stored, b is
    // being won, and the first three are complete.
    EXPECT_EQ(newly_unlocked_chapters(p, ids, "b"), std::vector<int>{0});
    p = {{"a", "yes"}, {"b", true}};
    EXPECT_TRUE(newly_unlocked_chapters(p, ids, "c").empty()) << "only true counts";
    EXPECT_EQ(new_pond_group(nlohmann::json::object(), ids, "a"), -1);
}

TEST(CampaignRules, OneWinCanOpenSeveralChaptersInOrder) {
    std::vector<std::string> ids;
    nlohmann::json p = nlohmann::json::object();
    for (int i = 0; i < 28; ++i) {
        ids.push_back("l" + std::to_string(i));
        // Clears levels 0 to 21 except 20. Winning l20 closes the gap, so the chapters waiting on
        // it, 5 and 6, open together.
        if (i < 22 && i != 20) p[ids.back()] = true;
    }
    EXPECT_EQ(newly_unlocked_chapters(p, ids, "l20"), (std::vector<int>{5, 6}));
    EXPECT_EQ(new_pond_group(p, ids, "l20"), 2);
    // This call is not told about the win, so group 2 (levels 14 to 20) still lacks l20 and only 0
    // and 1 are complete.
    EXPECT_EQ(completed_pond_groups(p, ids), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace yw::test
