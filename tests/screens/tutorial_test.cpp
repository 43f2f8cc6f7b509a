// The lesson panel and the live coaching on the built-in levels, headless: when a lesson opens
// and with which pages, what it remembers, its keys, and the coaching's steps as the frog moves.

#include <gtest/gtest.h>

#include <fstream>

#include "files/tutorials_file.h"
#include "platform/text_layout.h"
#include "screens/live_onboarding.h"
#include "screens/tutorial_illustration.h"
#include "screens_fixture.h"
#include "shell/key_bindings.h"

namespace yw::test {
namespace {

using screens::LiveOnboarding;
using screens::LiveStep;
using screens::TutorialUi;

// Runs the game headless on real levels and checks what its tutorial object does. play() starts a
// run that may open the lesson panel or the coaching; the tests then press keys, move the frog or
// break tiles by hand, let frames pass, and read the widgets and the seen file. That file outlives
// a run, so a second play() in one test acts as a later launch. The step rules are also checked
// alone, through live_step() on worlds that never advance.
class Lessons : public ScreensTest {
public:
    std::filesystem::path seen_file() const { return dir / "desktop_tutorials_v1.json"; }
    TutorialUi& tutorial() { return *dynamic_cast<TutorialUi*>(game->tutorial.get()); }
    int index_of(std::string_view id) const {
        const auto& levels = catalog().levels;
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i].id == id) return static_cast<int>(i);
        ADD_FAILURE() << id;
        return 0;
    }
    // A run of the game (fresh unless the file says otherwise) on level `id`.
    Game& play(std::string_view id, std::vector<std::string> args = {}) {
        args.push_back("--level");
        args.push_back(std::to_string(index_of(id)));
        return start(std::move(args));
    }
    files::SeenKeys stored() {
        // Opened afresh on each call, so the tests compare what reached the disk, not what the
        // panel has in memory.
        files::UserFile f(seen_file());
        return files::read_seen(f);
    }
    // What the panel shows: the title, and the texts of its buttons.
    std::string title() {
        auto* l = game->widgets.node().find_as<ui::Label>("TutorialTitle");
        return l ? l->text() : "";
    }
    std::string primary() {
        ui::Button* b = button("TutorialNext");
        return b ? b->text() : "";
    }
    // The frog's feet at (x, feet), at rest; the next frames settle it.
    void place_frog(double x, double feet) {
        Actor& frog = game->world->player;
        // pos is the top left corner, so half the width and the full height come off: the frog is
        // centred on x with its bottom edge at `feet`. Clearing vel keeps an earlier fall or jump
        // from carrying on.
        frog.pos = {x - frog.size.x / 2.0, feet - frog.size.y};
        frog.vel = {};
    }
    void set_bite_cues(bool sample_gone, bool hatch_open) {
        auto& tiles = game->world->terrain;
        // The last terrain tile is the sample stump. A false flag leaves its tile as it is and
        // does not restore it, so cues add up over calls.
        if (sample_gone) tiles.back().hp = 0;
        if (hatch_open) tiles[lessons::BITE_HATCH_TILE].hp = 0;
    }
    // Stands the frog on the bite lesson's walkway, past the crawl page's line.
    void frog_on_walkway() {
        // Six frames let the ground contact be worked out. If a page opens meanwhile, the world
        // stops stepping and grounded keeps the value of that moment.
        place_frog(330.0, 540.0);
        frames(6);
        ASSERT_TRUE(game->world->player.grounded);
    }
};

TEST_F(Lessons, ALessonOpensOnceAndClosingRemembersIt) {
    Game& g = play("learn_chase");
    ASSERT_EQ(g.screen(), ScreenId::tutorial);
    EXPECT_EQ(tutorial().lesson_id, "learn_chase");
    EXPECT_EQ(title(), "追逐：它会跟着你走");
    EXPECT_EQ(primary(), "开始尝试");
    EXPECT_EQ(button("TutorialPrevious"), nullptr);
    EXPECT_EQ(button("TutorialSkip")->text(), "跳过教学 Esc");
    auto* picture = g.widgets.node().find_as<screens::TutorialIllustration>("TutorialIllustration");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->mode(), lessons::LessonMode::chase);
    EXPECT_EQ(picture->mouse_filter(), ui::MouseFilter::Ignore);
    EXPECT_EQ(g.widgets.node().find("SnailLessonBody"), nullptr);

    // The world does not step under the panel, whatever the keys ask.
    const double t0 = g.world->time;
    // D stays down and Space is pressed under the open panel. Neither may move the world, and no
    // jump may be left queued for when play resumes, as checked after Escape.
    key(Key::D);
    key(Key::Space);
    frames(20);
    key(Key::D, false);
    EXPECT_EQ(g.world->time, t0);
    EXPECT_FALSE(std::filesystem::exists(seen_file())) << "nothing is written before closing";

    tap_key(Key::Escape);
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_FALSE(g.controls.jump_queued);
    EXPECT_NE(g.widgets.node().find("Hud_pause"), nullptr) << "the play HUD is back";
    EXPECT_EQ(stored(), (files::SeenKeys{"learn_chase:0"}));
    frames(5);
    EXPECT_GT(g.world->time, t0);

    // Restarting, and a later run, play on.
    tap_key(Key::R);
    EXPECT_EQ(g.screen(), ScreenId::play);
    play("learn_chase");
    EXPECT_EQ(game->screen(), ScreenId::play);
}

TEST_F(Lessons, PagesTurnWithTheKeysAndLeavingEarlyMarksWhatWasShown) {
    Game& g = play("practice_exit");
    ASSERT_EQ(g.screen(), ScreenId::tutorial);
    EXPECT_EQ(primary(), "下一页 →");
    tap_key(Key::Left);
    EXPECT_EQ(tutorial().page_index, 0) << "no page before the first";
    key(Key::Right, true, true);
    EXPECT_EQ(tutorial().page_index, 0) << "a held key's repeats do nothing";
    tap_key(Key::Right);
    EXPECT_EQ(tutorial().page_index, 1);
    EXPECT_EQ(primary(), "开始尝试");
    ASSERT_NE(button("TutorialPrevious"), nullptr);
    click_button("TutorialPrevious");
    EXPECT_EQ(tutorial().page_index, 0);
    tap_key(Key::Enter);
    EXPECT_EQ(tutorial().page_index, 1);
    tap_key(Key::Enter);
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(stored(), (files::SeenKeys{"practice_exit:0", "practice_exit:1"}));

    // Skipped on its first page: only that page counts, and the lesson does not open again.
    std::filesystem::remove(seen_file());
    play("practice_exit");
    ASSERT_EQ(game->screen(), ScreenId::tutorial);
    click_button("TutorialSkip");
    EXPECT_EQ(game->screen(), ScreenId::play);
    EXPECT_EQ(stored(), (files::SeenKeys{"practice_exit:0"}));
    // practice_exit:1 is still missing from the file, so an unseen later page alone does not bring
    // the lesson back on a restart.
    tap_key(Key::R);
    EXPECT_EQ(game->screen(), ScreenId::play);
}

TEST_F(Lessons, TheSnailPageShowsItsBodyAndTouchDevicesDropTheKeyHint) {
    Game& g = play("snail_wall", {"--mobile-preview"});
    ASSERT_EQ(g.screen(), ScreenId::tutorial);
    auto* body = g.widgets.node().find_as<ui::Label>("SnailLessonBody");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->text(), lessons::pages("snail_wall")[0].body);
    EXPECT_EQ(button("TutorialSkip")->text(), "跳过教学");
    // The phone's back gesture closes the lesson.
    InputEvent back;
    back.type = InputType::BackRequested;
    g.input(back);
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(stored(), (files::SeenKeys{"snail_wall:0"}));
}

TEST_F(Lessons, TheBiteLessonOpensEachLaterPageOnItsOwnCue) {
    Game& g = play("learn_bite");
    ASSERT_EQ(g.screen(), ScreenId::tutorial);
    EXPECT_EQ(tutorial().first_page, 0);
    // The range covers page 0 alone although the lesson has three pages, which is why the button
    // offers to start and not to turn the page.
    EXPECT_EQ(tutorial().last_page, 0);
    EXPECT_EQ(primary(), "开始尝试");
    tap_key(Key::Enter);
    EXPECT_EQ(stored(), (files::SeenKeys{"learn_bite:0"}));

    // The stump is gone, but the frog is still on its ledge: not yet.
    set_bite_cues(true, false);
    frames(5);
    EXPECT_EQ(g.screen(), ScreenId::play);
    frog_on_walkway();
    ASSERT_EQ(g.screen(), ScreenId::tutorial);
    EXPECT_EQ(tutorial().page_index, 1);
    EXPECT_EQ(tutorial().last_page, 1);
    // Closing leaves the stump gone and the frog in place, so the cue still holds; only the
    // remembered page keeps it from opening again.
    tap_key(Key::Escape);
    frames(5);
    EXPECT_EQ(g.screen(), ScreenId::play) << "each page once";

    set_bite_cues(false, true);
    frame();
    ASSERT_EQ(g.screen(), ScreenId::tutorial);
    EXPECT_EQ(tutorial().page_index, 2);
    EXPECT_EQ(tutorial().first_page, 2);
    tap_key(Key::Escape);
    frames(5);
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(stored(), (files::SeenKeys{"learn_bite:0", "learn_bite:1", "learn_bite:2"}));

    // Restarting the level opens nothing at all now.
    tap_key(Key::R);
    EXPECT_EQ(g.screen(), ScreenId::play);
}

TEST_F(Lessons, BothBiteCuesAtOnceOpenTheLaterPageFirst) {
    // Page 0 is stored as seen beforehand, so the run starts in play with pages 1 and 2 still to
    // come.
    std::ofstream(seen_file()) << R"({"learn_bite:0": true})";
    Game& g = play("learn_bite");
    ASSERT_EQ(g.screen(), ScreenId::play);
    set_bite_cues(true, true);
    frog_on_walkway();
    ASSERT_EQ(g.screen(), ScreenId::tutorial);
    EXPECT_EQ(tutorial().page_index, 2);
    // Closing page 2 marks only that one. Page 1 is unseen and its cue is still true, so the very
    // next frame opens it.
    tap_key(Key::Escape);
    frame();
    ASSERT_EQ(g.screen(), ScreenId::tutorial) << "the crawl page still holds";
    EXPECT_EQ(tutorial().page_index, 1);
}

TEST_F(Lessons, NoLessonOpensWhileATongueFlies) {
    std::ofstream(seen_file()) << R"({"learn_bite:0": true})";
    Game& g = play("learn_bite");
    frog_on_walkway();
    // A shot at empty air over the pit, then the cue.
    click(g.camera.world_to_screen({420.0, 420.0}));
    ASSERT_TRUE(g.tongue.flight());
    // This completes the cue for page 1: page 0 is seen, the frog is on the walkway and the stump
    // is gone. Only the flying tongue holds the page back.
    set_bite_cues(true, false);
    frame();
    EXPECT_EQ(g.screen(), ScreenId::play);
    // Capped at 60 frames, so a tongue that never returns fails the ASSERT below instead of
    // hanging the test.
    for (int i = 0; i < 60 && g.tongue.flight(); ++i) {
        EXPECT_EQ(g.screen(), ScreenId::play);
        frame();
    }
    ASSERT_FALSE(g.tongue.flight());
    frame();
    EXPECT_EQ(g.screen(), ScreenId::tutorial);
    EXPECT_EQ(tutorial().page_index, 1);
}

TEST_F(Lessons, NothingOpensInAnUnattendedRunOrATestRun) {
    Game& qa = play("learn_chase", {"--qa"});
    EXPECT_EQ(qa.screen(), ScreenId::play);
    play("learn_walk", {"--qa"});
    EXPECT_FALSE(tutorial().live.active);
    EXPECT_FALSE(tutorial().seen_loaded) << "the file is not even read";

    // Started without --qa, so from here on it is editor_test that must hold lessons and coaching
    // back.
    Game& g = play("learn_walk");
    g.flow.editor_test = true;
    // learn_chase opens a lesson in a normal run, so silence here means something. Index -1 names
    // no catalogue level: the draft is played instead.
    g.flow.editor_draft = catalog().levels[static_cast<std::size_t>(index_of("learn_chase"))];
    g.start_level(-1);
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_FALSE(tutorial().live.active);
    tutorial().open(g, 0);
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_FALSE(std::filesystem::exists(seen_file()));
}

TEST_F(Lessons, EveryTitleFitsOneLineAndEveryBodyTwo) {
    start();
    // Lays the text out wrapped at 880 and counts the lines. The width and sizes are written here,
    // not read from the panel.
    auto lines = [&](std::string_view text, double size) {
        TextStyle style;
        style.size = size;
        style.max_width = 880.0;
        return platform.fonts().layout(text, style, 1.0).lines.size();
    };
    for (const LevelLayout& level : catalog().levels) {
        for (const lessons::LessonPage& p : lessons::pages(level.id)) {
            EXPECT_EQ(lines(p.title, 33.0), 1u) << p.title;
            EXPECT_LE(lines(p.body, 20.0), 2u) << p.body;
        }
    }
}

// ---- live coaching ---------------------------------------------------------------------------

class Coaching : public Lessons {
public:
    const LiveOnboarding& live() { return tutorial().live; }
};

// A bare world with the level's layout and no game around it. No frame is run on it, so things
// stay where the layout puts them.
World coached_world(std::string_view id) {
    World w;
    for (const LevelLayout& l : ScreensTest::catalog().levels)
        if (l.id == id) w.load_layout(l);
    return w;
}

void stand(World& w, double x, double feet, bool grounded = true, std::string support = "") {
    w.player.pos = {x - w.player.size.x / 2.0, feet - w.player.size.y};
    // Set by hand, since no world step follows that would work out ground contact or what carries
    // the frog.
    w.player.grounded = grounded;
    w.player.support = std::move(support);
}

TEST(CoachingSteps, FirstRoomFollowsTheFrogUpTheSteps) {
    struct Case {
        const char* name;
        double x, feet;
        bool grounded;
        // Feet height of the last landing, handed to live_step() separately because a frog in the
        // air no longer shows it by its position.
        double landed;
        const char* step;
        std::optional<Rect> mark;
    };
    // y grows downward: the floor is at 660 and the steps at 604, 548 and 492. The mark sits on
    // the step above the last landing, so feet at 600 in a jump from 660 still mark 604. The exit
    // needs more than height: at 492 the frog must also be right of 750 (740 is not enough) and on
    // the ground.
    const Case cases[] = {
        {"start", 140, 660, true, 660, "move", Rect{335, 652, 42, 8}},
        {"at the first step", 380, 660, true, 660, "stairs", Rect{409, 604, 45, 8}},
        {"jumping from the floor", 400, 600, false, 660, "stairs", Rect{409, 604, 45, 8}},
        {"on the first step", 500, 604, true, 604, "stairs", Rect{564, 548, 45, 8}},
        {"on the second step", 640, 548, true, 548, "stairs", Rect{764, 492, 45, 8}},
        {"top step, not yet right of 750", 740, 492, true, 492, "stairs", Rect{764, 492, 45, 8}},
        {"top step", 900, 492, true, 492, "exit", std::nullopt},
        {"top step, in the air", 900, 480, false, 492, "stairs", Rect{764, 492, 45, 8}},
        {"fell back to the floor", 500, 660, true, 660, "stairs", Rect{409, 604, 45, 8}},
    };
    World w = coached_world("learn_walk");
    for (const Case& c : cases) {
        stand(w, c.x, c.feet, c.grounded);
        const std::optional<LiveStep> s = screens::live_step(w, "learn_walk", c.landed);
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(s->step_id, c.step) << c.name;
        EXPECT_EQ(s->target_rect, c.mark) << c.name;
        EXPECT_EQ(s->target_id, c.mark ? "" : "exit") << c.name;
    }
}

TEST(CoachingSteps, HopRoomNamesWhatToDoNext) {
    struct Case {
        const char* name;
        double x, feet;
        bool grounded;
        std::string support;
        Verb held;
        std::vector<Verb> hopper, box, door;
        const char* step;
        const char* title;
        const char* target;
    };
    const std::vector<Verb> HOP{Verb::hop}, NONE{};
    // The single hop is in one place per case: held, or with the hopper, box or door. That picks
    // the advice, and the frog's position refines it: with the box hopping, x 300 is far, 600 is
    // near, and standing on the box means ride. At (700, 480) in the air the frog has no support,
    // yet ride stays.
    const Case cases[] = {
        {"hopper in reach", 140, 660, true, "", Verb::none, HOP, NONE, NONE, "take",
         "借走月鳍的跳跃", "hopper"},
        {"hopper out of reach", 680, 450, true, "", Verb::none, HOP, NONE, NONE, "approach_source",
         "走近月鳍，取回跳跃", "hopper"},
        {"holding it far from the box", 140, 660, true, "", Verb::hop, NONE, NONE, NONE,
         "approach_box", "带着跳跃，走近箱子", "box"},
        {"holding it by the box", 560, 660, true, "", Verb::hop, NONE, NONE, NONE, "give",
         "把跳跃交给箱子", "box"},
        {"box hops, frog far", 300, 660, true, "", Verb::none, NONE, HOP, NONE, "approach_carrier",
         "走近箱子，准备跳上去", "box"},
        {"box hops, frog near", 600, 660, true, "", Verb::none, NONE, HOP, NONE, "board",
         "跳上箱子，借它登高", "box"},
        {"riding the box", 680, 602, true, "box", Verb::none, NONE, HOP, NONE, "ride",
         "等箱子升高，再向右跳", ""},
        {"leaping off it", 700, 480, false, "", Verb::none, NONE, HOP, NONE, "ride",
         "等箱子升高，再向右跳", ""},
        {"on the ledge", 900, 450, true, "", Verb::none, NONE, HOP, NONE, "exit", "走向出口",
         "exit"},
        {"the door took it", 140, 660, true, "", Verb::none, NONE, NONE, HOP, "approach_source",
         "走近门，取回跳跃", "exit"},
    };
    for (const Case& c : cases) {
        World w = coached_world("learn_hop");
        stand(w, c.x, c.feet, c.grounded, c.support);
        w.held = c.held;
        w.entity("hopper")->verbs = c.hopper;
        w.entity("box")->verbs = c.box;
        w.entity("exit")->verbs = c.door;
        // Every case passes 660 as the last landing, even the one standing on the ledge at 450, so
        // exit here follows from where the frog stands.
        const std::optional<LiveStep> s = screens::live_step(w, "learn_hop", 660.0);
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(s->step_id, c.step) << c.name;
        EXPECT_EQ(s->title, c.title) << c.name;
        EXPECT_EQ(s->target_id, c.target) << c.name;
        if (s->step_id == "ride") {
            // Ride names no entity; it marks the ledge to jump to, at 450, the same height as the
            // feet in the ledge case.
            EXPECT_EQ(s->target_rect, (Rect{724, 450, 76, 8}));
        }
    }
    // No hop anywhere: no row applies.
    World w = coached_world("learn_hop");
    w.entity("hopper")->verbs.clear();
    EXPECT_FALSE(screens::live_step(w, "learn_hop", 660.0));
}

TEST_F(Coaching, FallingBackMovesTheStairsMarkBack) {
    Game& g = play("learn_walk");
    ASSERT_EQ(g.screen(), ScreenId::play);
    ASSERT_TRUE(live().active);
    EXPECT_EQ(live().step.step_id, "move");
    EXPECT_EQ(live().keys, "D / →");
    place_frog(640.0, 548.0);
    frames(10);
    EXPECT_EQ(live().step.target_rect, (Rect{764, 492, 45, 8}));
    EXPECT_EQ(live().keys, "D + 空格");
    // Five above the floor at 660, so the frog really lands again. That landing replaces the one
    // at 548, and the mark returns from the third step to the first.
    place_frog(500.0, 655.0);
    frames(10);
    EXPECT_EQ(live().step.step_id, "stairs");
    EXPECT_EQ(live().step.target_rect, (Rect{409, 604, 45, 8}));
}

TEST_F(Coaching, TheKeyLineNamesTheKeysAsBoundThePadAndTheTargetCursor) {
    Game& g = play("learn_hop");
    ASSERT_EQ(live().step.step_id, "take");
    EXPECT_EQ(live().keys, "鼠标左键");
    tap_key(Key::E);  // the keys aim now
    frame();
    EXPECT_EQ(live().keys, "E 选目标 · J 吐舌");
    KeyBindings b = g.controls.bindings();
    // assign() answers with an empty text when the key is accepted. `b` is a copy, so the game
    // keeps its old keys until set_bindings().
    ASSERT_EQ(b.assign(Action::fire, Key::K), "");
    g.controls.set_bindings(b);
    frame();
    EXPECT_EQ(live().keys, "E 选目标 · K 吐舌");
    InputEvent pad;
    pad.type = InputType::GamepadPressed;
    pad.gamepad_button = GamepadButton::DpadUp;
    pad.gamepad_family = GamepadFamily::PlayStation;
    // The device used last decides the wording: a press on a PlayStation pad turns the same two
    // actions into R1 and □.
    g.input(pad);
    frame();
    EXPECT_EQ(live().keys, "R1 选目标 · □ 吐舌");

    Game& walk = play("learn_walk");
    ASSERT_EQ(live().step.step_id, "move");
    b = walk.controls.bindings();
    ASSERT_EQ(b.assign(Action::move_right, Key::L), "");
    walk.controls.set_bindings(b);
    frame();
    EXPECT_EQ(live().keys, "L / →");
    place_frog(640.0, 548.0);
    frames(10);
    EXPECT_EQ(live().keys, "L + 空格");
    walk.input(pad);
    frame();
    EXPECT_EQ(live().keys, "→ + ×");
}

TEST_F(Coaching, TheBannerKeepsItsStepWhileATongueFliesAndHidesOffPlay) {
    Game& g = play("learn_hop");
    ASSERT_EQ(live().step.step_id, "take");
    const Actor& hopper = *g.world->entity("hopper");
    click(g.camera.world_to_screen(center(hopper)));
    ASSERT_TRUE(g.tongue.flight());
    // Out of reach up on the ledge before the tongue is out: the shot misses, and only once it
    // is back does the banner say so.
    place_frog(680.0, 450.0);
    for (int i = 0; i < 60 && g.tongue.flight(); ++i) {
        frame();
        // Asked again after frame(), because that frame may have ended the flight, and then the
        // step is free to change.
        if (g.tongue.flight()) {
            EXPECT_EQ(live().step.step_id, "take") << "frame " << i;
        }
    }
    ASSERT_FALSE(g.tongue.flight());
    frame();
    EXPECT_EQ(live().step.step_id, "approach_source");
    EXPECT_EQ(live().step.title, "走近月鳍，取回跳跃");
    // The shot missed, so the transfer is done by hand: the frog holds hop and the hopper loses
    // it, which far from the box asks for approach_box.
    g.world->held = Verb::hop;
    g.world->entity("hopper")->verbs.clear();
    place_frog(140.0, 660.0);
    frames(5);
    EXPECT_EQ(live().step.step_id, "approach_box");

    // Not on the pause panel, nor while the replay shows a world of its own.
    EXPECT_TRUE(live().visible(g));
    g.pause_game();
    EXPECT_FALSE(live().visible(g));
    // Beside the box the step would become "give", but under the pause panel it has to wait for
    // resume_game().
    place_frog(560.0, 660.0);
    frames(5);
    EXPECT_EQ(live().step.step_id, "approach_box") << "nothing changes off play";
    g.resume_game();
    frames(5);
    EXPECT_EQ(live().step.step_id, "give");
    World* own = g.world;
    World other = *own;
    // The banner belongs to the world it coaches. Pointing the game at a copy hides it, and the
    // pointer must be put back before `other` goes out of scope.
    g.world = &other;
    EXPECT_FALSE(live().visible(g));
    g.world = own;
}

TEST_F(Coaching, TheFirstWinEndsTheCoachingForGood) {
    Game& g = play("learn_walk");
    ASSERT_TRUE(live().active);
    // Put down by the exit, so the win comes from the world's own stepping and not from setting
    // the state by hand.
    place_frog(1080.0, 492.0);
    for (int i = 0; i < 60 && g.world->state == PlayState::playing; ++i) frame();
    ASSERT_EQ(g.world->state, PlayState::won);
    EXPECT_FALSE(live().active);
    // The key names its level: learn_walk stays quiet after a restart and in a later run, while
    // learn_hop is untouched.
    EXPECT_EQ(stored(), (files::SeenKeys{"@live_v1:learn_walk"}));
    tap_key(Key::R);
    EXPECT_EQ(g.screen(), ScreenId::play);
    EXPECT_FALSE(live().active);
    play("learn_walk");
    EXPECT_FALSE(live().active) << "nor in a later run";
    // The other coached level still coaches.
    play("learn_hop");
    EXPECT_TRUE(live().active);
}

}  // namespace
}  // namespace yw::test
