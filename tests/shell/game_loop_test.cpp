#include <gtest/gtest.h>

#include <fstream>

#include "files/user_files.h"

#include "game_fixture.h"

namespace yw::test {
namespace {

// Remembers the jump flag of every step.
class SpyWorld : public World {
public:
    std::vector<bool> jumps;
    void step(double dt, double direction, bool jump_pressed, bool jump_held) override {
        jumps.push_back(jump_pressed);
        World::step(dt, direction, jump_pressed, jump_held);
    }
};

using GameLoop = GameTest;

TEST_F(GameLoop, LongFrameRunsNineStepsAndKeepsTheRestOwed) {
    Game& g = start();
    frame(0.5);
    EXPECT_NEAR(g.world->time, 9.0 / 120.0, 1e-12);
    EXPECT_NEAR(g.accumulator, 0.08 - 9.0 / 120.0, 1e-12);
    EXPECT_NEAR(g.accumulator, 0.005, 1e-9);
    EXPECT_DOUBLE_EQ(g.play_elapsed, 0.5);
}

TEST_F(GameLoop, QueuedJumpWaitsForAStepAndReachesOnlyTheFirst) {
    Game& g = start();
    SpyWorld spy;
    spy.load_level(0, catalog.levels);
    g.world = &spy;
    press(Key::Space);
    frame(0.004);  // less than one step
    EXPECT_TRUE(spy.jumps.empty());
    EXPECT_TRUE(g.jump_queued);
    frame(0.05);  // 0.054 s owed: six steps
    ASSERT_EQ(spy.jumps.size(), 6u);
    EXPECT_TRUE(spy.jumps[0]);
    for (std::size_t i = 1; i < spy.jumps.size(); ++i) EXPECT_FALSE(spy.jumps[i]) << i;
    EXPECT_FALSE(g.jump_queued);
}

TEST_F(GameLoop, LevelEndingStepStopsTheLoopAndOpensTheCardInTheSameFrame) {
    Game& g = start({"--level", "1"});  // the door touches the frog
    frame(0.5);
    EXPECT_NEAR(g.world->time, 1.0 / 120.0, 1e-12);
    EXPECT_EQ(g.screen, "won");
    ASSERT_FALSE(g.overlay_choices.empty());
    EXPECT_EQ(g.overlay_choices[0].label, "下一关");
    // The win event of that step was played and drained.
    EXPECT_NE(std::find(sound_events.begin(), sound_events.end(), "win"), sound_events.end());
    EXPECT_TRUE(g.world->events.empty());
    // The card freezes the world.
    const double t = g.world->time;
    frame(0.1);
    EXPECT_EQ(g.world->time, t);
}

TEST_F(GameLoop, HeldKeysWalkAndFocusLossLetsThemGo) {
    Game& g = start();
    const double x0 = g.world->player.pos.x;
    press(Key::D);
    frames(10);
    EXPECT_GT(g.world->player.pos.x, x0);
    EXPECT_EQ(g.movement_direction(), 1);
    press(Key::Left);
    EXPECT_EQ(g.movement_direction(), 0);
    window(InputType::FocusLost);
    EXPECT_EQ(g.movement_direction(), 0);
    EXPECT_EQ(g.screen, "pause");
    release(Key::Left);
    EXPECT_EQ(g.movement_direction(), 0);
}

TEST_F(GameLoop, FocusLossPausesPlayAndRegainingDoesNotResume) {
    Game& g = start();
    press(Key::Space);
    window(InputType::FocusLost);
    EXPECT_EQ(g.screen, "pause");
    EXPECT_FALSE(g.jump_queued);
    window(InputType::FocusGained);
    EXPECT_EQ(g.screen, "pause");
}

// Each key on each screen; the screen reached afterwards.
TEST_F(GameLoop, KeyMapOnEveryScreen) {
    struct Case {
        const char* from;
        Key key;
        const char* to;
    };
    const Case cases[] = {
        {"play", Key::Escape, "pause"}, {"pause", Key::Escape, "play"},
        {"won", Key::Escape, "menu"},   {"dead", Key::Escape, "menu"},
        {"play", Key::R, "play"},       {"pause", Key::R, "play"},
        {"won", Key::R, "play"},        {"dead", Key::R, "play"},
        {"play", Key::H, "demo"},       {"pause", Key::H, "pause"},
        {"won", Key::H, "won"},         {"demo", Key::H, "demo"},
        {"demo", Key::Escape, "play"},  {"demo", Key::R, "demo"},
        {"demo", Key::F2, "demo"},      {"play", Key::F2, "editor"},
        {"pause", Key::F2, "editor"},   {"won", Key::F2, "editor"},
        {"play", Key::F, "play"},       {"play", Key::G, "play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " + " + std::string(key_name(c.key)));
        Game& g = start();
        frame();
        const std::string from = c.from;
        if (from == "pause") press(Key::Escape);
        if (from == "demo") press(Key::H);
        if (from == "won" || from == "dead") {
            g.world->state = from == "won" ? PlayState::won : PlayState::dead;
            frame();
        }
        ASSERT_EQ(g.screen, from);
        g.world->time = 5.0;  // a restart shows as a fresh clock
        press(c.key);
        EXPECT_EQ(g.screen, c.to);
        if (c.key == Key::R && std::string(c.to) == "play") {
            EXPECT_EQ(g.world->time, 0.0);
            EXPECT_EQ(count_cue("ui_back"), 1);
        }
        if (c.key == Key::F2 && std::string(c.to) == "editor") { EXPECT_EQ(editor_entered, 1); }
        if (std::string(c.to) == "menu") { EXPECT_EQ(menu_entered, 1); }
        cues.clear();
        menu_entered = editor_entered = 0;
    }
}

TEST_F(GameLoop, RepeatsDoNotActAndMuteToggles) {
    Game& g = start();
    press(Key::Escape, /*repeat=*/true);
    EXPECT_EQ(g.screen, "play");
    press(Key::M);
    EXPECT_TRUE(g.sound->muted());
    EXPECT_EQ(g.status_text(), "音效已关闭");
    press(Key::M);
    EXPECT_FALSE(g.sound->muted());
    EXPECT_EQ(g.status_text(), "音效已开启");
    EXPECT_DOUBLE_EQ(g.toast_left, 3.0);
    frame(1.0);
    EXPECT_NEAR(g.toast_left, 2.0, 1e-12);
}

TEST_F(GameLoop, CloseRequestQuitsUnlessTheWorkshopHoldsIt) {
    struct Holding : Screen {
        void enter(Game&) override {}
        bool confirm_quit(Game&) override { return false; }
    };
    Game& g = start();
    g.register_screen("editor", std::make_unique<Holding>());
    window(InputType::CloseRequested);
    EXPECT_FALSE(g.quitting());
    g.register_screen("editor", std::make_unique<MarkerScreen>(&editor_entered));
    window(InputType::CloseRequested);
    EXPECT_TRUE(g.quitting());
    EXPECT_TRUE(platform.exit_requested());
    EXPECT_EQ(platform.exit_code(), 0);
}

TEST_F(GameLoop, StartUpPicksTheFirstScreen) {
    struct Case {
        std::vector<std::string> args;
        const char* screen;
        int level;
    };
    const Case cases[] = {
        {{}, "menu", 0},
        {{"--level", "3"}, "play", 3},
        {{"--level", "-2"}, "menu", 0},
        {{"--render-all"}, "play", 0},
        {{"--level", "99"}, "play", 7},
        {{"--edit", "--level", "5"}, "editor", -99},
    };
    for (const Case& c : cases) {
        start(c.args);
        EXPECT_EQ(game->screen, c.screen);
        if (c.level != -99) { EXPECT_EQ(game->world->level_index, c.level); }
    }
}

TEST_F(GameLoop, QaRunNeitherReadsNorWritesProgress) {
    {
        std::ofstream(progress_file) << R"({"lv0": true})";
    }
    Game& g = start({"--qa", "--level", "1"});
    EXPECT_TRUE(g.progress.empty());
    frame(0.1);
    EXPECT_EQ(g.screen, "won");
    EXPECT_EQ(files::read_file(progress_file).value_or(""), R"({"lv0": true})");
}

}  // namespace
}  // namespace yw::test
