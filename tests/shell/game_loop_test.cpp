/*
 * Drives a whole game node with input events and hand-fed frame times, then reads the state it is
 * left in: owed time, active screen, cues, status line. start() builds the node from command-line
 * arguments and enters it; press() and window() hand events over at once, while the world moves on
 * through frame(). Another start() replaces the node, so references to the earlier one are dead.
 * The cue lists and entry counters belong to the fixture and outlive a node, which is why the key
 * table clears them after a row.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "files/user_files.h"

#include "game_fixture.h"

namespace yw::test {
namespace {

// Remembers the jump flag of every step.
class SpyWorld : public World {
public:
    // One entry per step, so the size is also the number of steps run.
    std::vector<bool> jumps;
    // Forwards to the real step after logging, so the level plays on as usual under the spy.
    void step(double dt, double direction, bool jump_pressed, bool jump_held) override {
        jumps.push_back(jump_pressed);
        World::step(dt, direction, jump_pressed, jump_held);
    }
};

using GameLoop = GameTest;

// A frame pays for at most 0.08 s of simulation. At 1/120 s a step that buys nine steps (0.075 s)
// and leaves 0.005 s owed in the accumulator. play_elapsed is not capped and takes the full 0.5 s.
TEST_F(GameLoop, LongFrameRunsNineStepsAndKeepsTheRestOwed) {
    Game& g = start();
    frame(0.5);
    EXPECT_NEAR(g.world->time, 9.0 / 120.0, 1e-12);
    EXPECT_NEAR(g.fixed_step.accumulator, 0.08 - 9.0 / 120.0, 1e-12);
    EXPECT_NEAR(g.fixed_step.accumulator, 0.005, 1e-9);
    EXPECT_DOUBLE_EQ(g.play_elapsed, 0.5);
}

TEST_F(GameLoop, QueuedJumpWaitsForAStepAndReachesOnlyTheFirst) {
    Game& g = start();
    SpyWorld spy;
    spy.load_level(0, catalog.levels);
    // The loop steps whatever world this pointer names. The spy is a fresh world, so it has to
    // load the level itself before it is swapped in.
    g.world = &spy;
    press(Key::Space);
    frame(0.004);  // less than one step
    EXPECT_TRUE(spy.jumps.empty());
    EXPECT_TRUE(g.controls.jump_queued);
    // Six steps use 0.05 s of the 0.054 s and 0.004 s stays owed. A jump flag that outlived the
    // first step would ask for a new jump in the other five.
    frame(0.05);  // 0.054 s owed: six steps
    ASSERT_EQ(spy.jumps.size(), 6u);
    EXPECT_TRUE(spy.jumps[0]);
    for (std::size_t i = 1; i < spy.jumps.size(); ++i) EXPECT_FALSE(spy.jumps[i]) << i;
    EXPECT_FALSE(g.controls.jump_queued);
}

// The 0.5 s frame would pay for nine steps, but the first one wins. The clock must stand at one
// step, which shows that the loop checks the state after a step instead of using up the owed time.
TEST_F(GameLoop, LevelEndingStepStopsTheLoopAndOpensTheCardInTheSameFrame) {
    Game& g = start({"--level", "1"});  // the door touches the frog
    frame(0.5);
    EXPECT_NEAR(g.world->time, 1.0 / 120.0, 1e-12);
    EXPECT_EQ(g.screen(), ScreenId::won);
    ASSERT_FALSE(overlay_choices().empty());
    EXPECT_EQ(overlay_choices()[0].label, "下一关");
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
    EXPECT_EQ(g.controls.direction(), 1);
    // D is still held, so left and right cancel out to 0.
    press(Key::Left);
    EXPECT_EQ(g.controls.direction(), 0);
    window(InputType::FocusLost);
    EXPECT_EQ(g.controls.direction(), 0);
    EXPECT_EQ(g.screen(), ScreenId::pause);
    // This tells whether D was dropped as well: had the focus loss kept it, letting go of Left
    // would turn the direction from 0 to 1.
    release(Key::Left);
    EXPECT_EQ(g.controls.direction(), 0);
}

// Losing focus also drops a queued jump, which would otherwise go off on the first step after the
// pause. Regaining focus leaves the pause panel up for the player to close.
TEST_F(GameLoop, FocusLossPausesPlayAndRegainingDoesNotResume) {
    Game& g = start();
    press(Key::Space);
    window(InputType::FocusLost);
    EXPECT_EQ(g.screen(), ScreenId::pause);
    EXPECT_FALSE(g.controls.jump_queued);
    window(InputType::FocusGained);
    EXPECT_EQ(g.screen(), ScreenId::pause);
}

// Each key on each screen; the screen reached afterwards.
TEST_F(GameLoop, KeyMapOnEveryScreen) {
    using enum ScreenId;
    struct Case {
        ScreenId from;
        Key key;
        ScreenId to;
    };
    const Case cases[] = {
        {play, Key::Escape, pause}, {pause, Key::Escape, play},
        {won, Key::Escape, menu},   {dead, Key::Escape, menu},
        {play, Key::R, play},       {pause, Key::R, play},
        {won, Key::R, play},        {dead, Key::R, play},
        {play, Key::H, demo},       {pause, Key::H, pause},
        {won, Key::H, won},         {demo, Key::H, demo},
        {demo, Key::Escape, play},  {demo, Key::R, demo},
        {demo, Key::F2, demo},      {play, Key::F2, editor},
        {pause, Key::F2, editor},   {won, Key::F2, editor},
        {play, Key::F, play},       {play, Key::G, play},
    };
    // A new game is built for every row, so no row starts from the screen the last one reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(screen_name(c.from)) + " + " + std::string(key_name(c.key)));
        Game& g = start();
        frame();
        if (c.from == pause) press(Key::Escape);
        if (c.from == demo) press(Key::H);
        if (c.from == won || c.from == dead) {
            // The end of a level is faked by setting the state; the frame after it lets the game
            // notice and open the matching card.
            g.world->state = c.from == won ? PlayState::won : PlayState::dead;
            frame();
        }
        ASSERT_EQ(g.screen(), c.from);
        g.world->time = 5.0;  // a restart shows as a fresh clock
        press(c.key);
        EXPECT_EQ(g.screen(), c.to);
        if (c.key == Key::R && c.to == play) {
            EXPECT_EQ(g.world->time, 0.0);
            // The count covers the whole row, so in the pause row it also shows that the Escape
            // that opened the panel did not play this cue.
            EXPECT_EQ(count_cue("ui_back"), 1);
        }
        if (c.key == Key::F2 && c.to == editor) { EXPECT_EQ(editor_entered, 1); }
        if (c.to == menu) { EXPECT_EQ(menu_entered, 1); }
        cues.clear();
        menu_entered = editor_entered = 0;
    }
}

// An auto-repeated Escape must not act, or a held key would flip between play and pause. The toast
// runs on real frame time: a 1 s frame takes a full second off its 3 s, although the simulation is
// capped at 0.08 s.
TEST_F(GameLoop, RepeatsDoNotActAndMuteToggles) {
    Game& g = start();
    press(Key::Escape, /*repeat=*/true);
    EXPECT_EQ(g.screen(), ScreenId::play);
    press(Key::M);
    EXPECT_TRUE(g.sound->muted());
    EXPECT_EQ(g.status.text(), "音效已关闭");
    press(Key::M);
    EXPECT_FALSE(g.sound->muted());
    EXPECT_EQ(g.status.text(), "音效已开启");
    EXPECT_DOUBLE_EQ(g.status.toast_left, 3.0);
    frame(1.0);
    EXPECT_NEAR(g.status.toast_left, 2.0, 1e-12);
}

// Who sees a key: a screen that takes keys first has F2 too; on other screens F2 opens the
// workshop before the screen is asked; a screen not built yet is never entered.
TEST_F(GameLoop, ScreensGetTheirKeysInTheRoutingOrder) {
    // Logs presses and claims every event as handled, so a key missing from the log was taken by
    // the game before the screen was asked.
    struct KeyLog : Screen {
        std::vector<Key>* keys;
        KeyLog(ScreenTraits traits, std::vector<Key>* k) : Screen(traits), keys(k) {}
        void enter(Game&) override {}
        bool input(Game&, const InputEvent& e) override {
            if (e.type == InputType::KeyPressed) keys->push_back(e.key);
            return true;
        }
    };
    std::vector<Key> story_keys, settings_keys;
    Game& g = start();
    g.register_screen(ScreenId::chapter,
                      std::make_unique<KeyLog>(ScreenTraits{.keys_first = true}, &story_keys));
    g.register_screen(ScreenId::settings, std::make_unique<KeyLog>(ScreenTraits{}, &settings_keys));

    g.switch_screen(ScreenId::chapter);
    press(Key::F2);
    press(Key::Escape);
    EXPECT_EQ(story_keys, (std::vector<Key>{Key::F2, Key::Escape}));
    EXPECT_EQ(g.screen(), ScreenId::chapter);
    EXPECT_EQ(editor_entered, 0);

    // With default traits the page still gets M before the level keys do, but F2 is taken ahead of
    // it and opens the workshop.
    g.flow.show_settings();
    ASSERT_EQ(g.screen(), ScreenId::settings);
    press(Key::M);
    press(Key::F2);
    EXPECT_EQ(settings_keys, std::vector<Key>{Key::M});
    EXPECT_EQ(g.screen(), ScreenId::editor);
    EXPECT_FALSE(g.sound->muted()) << "M is a level key, not the settings page's";

    // Registering null takes the page away again. The level is started first because the F2 above
    // left the game in the workshop.
    g.register_screen(ScreenId::settings, nullptr);
    g.start_level(0);
    g.flow.show_settings();
    EXPECT_EQ(g.screen(), ScreenId::play) << "no settings page yet: nothing happens";
}

// The game is on the play screen here, so the workshop is asked even when it is not the active
// screen. MarkerScreen keeps the default confirm_quit, which lets the game go.
TEST_F(GameLoop, CloseRequestQuitsUnlessTheWorkshopHoldsIt) {
    struct Holding : Screen {
        void enter(Game&) override {}
        bool confirm_quit(Game&) override { return false; }
    };
    Game& g = start();
    g.register_screen(ScreenId::editor, std::make_unique<Holding>());
    window(InputType::CloseRequested);
    EXPECT_FALSE(g.quitting());
    g.register_screen(ScreenId::editor, std::make_unique<MarkerScreen>(&editor_entered));
    window(InputType::CloseRequested);
    EXPECT_TRUE(g.quitting());
    EXPECT_TRUE(platform.exit_requested());
    EXPECT_EQ(platform.exit_code(), 0);
}

// A negative level counts as none and opens the menu; one past the end is pulled back to the last,
// so 99 becomes 7 in a catalogue of eight. --edit wins over --level.
TEST_F(GameLoop, StartUpPicksTheFirstScreen) {
    struct Case {
        std::vector<std::string> args;
        ScreenId screen;
        int level;
    };
    const Case cases[] = {
        {{}, ScreenId::menu, 0},
        {{"--level", "3"}, ScreenId::play, 3},
        {{"--level", "-2"}, ScreenId::menu, 0},
        {{"--render-all"}, ScreenId::play, 0},
        {{"--level", "99"}, ScreenId::play, 7},
        {{"--edit", "--level", "5"}, ScreenId::editor, -99},
    };
    for (const Case& c : cases) {
        start(c.args);
        EXPECT_EQ(game->screen(), c.screen);
        // -99 marks the row whose level is not checked.
        if (c.level != -99) { EXPECT_EQ(game->world->level_index, c.level); }
    }
}

// Level 1 is won on its first step, which would normally store progress. The file has to keep its
// exact text, and the empty progress shows it was not read at start either.
TEST_F(GameLoop, QaRunNeitherReadsNorWritesProgress) {
    {
        std::ofstream(progress_file) << R"({"lv0": true})";
    }
    Game& g = start({"--qa", "--level", "1"});
    EXPECT_TRUE(g.flow.progress.empty());
    frame(0.1);
    EXPECT_EQ(g.screen(), ScreenId::won);
    EXPECT_EQ(files::read_file(progress_file).value_or(""), R"({"lv0": true})");
}

}  // namespace
}  // namespace yw::test
