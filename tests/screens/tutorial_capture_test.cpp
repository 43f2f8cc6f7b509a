// The lessons in a real window, saved under build/artifacts-lessons/ for the eye: every diagram
// on its panel at four moments of its loop, and the live coaching of the first two levels at
// each of its steps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/levels.h"
#include "platform/platform.h"
#include "screens/register.h"
#include "screens/tutorial_illustration.h"
#include "screens/tutorial_ui.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"

namespace yw::test {
namespace {

const std::filesystem::path OUT = "artifacts-lessons";

struct Window {
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Game> game;
    std::filesystem::path dir;

    bool open(bool phone = false) {
        PlatformOptions options;
        options.audio = false;
        options.mobile_preview = phone;
        if (phone) options.window_size = {1560.0, 720.0};  // a wide phone held sideways
        platform = open_platform(options);
        if (!platform->has_window()) return false;
        std::filesystem::create_directories(OUT);
        dir = std::filesystem::temp_directory_path() /
              ("yw_lesson_captures_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        GameOptions o;
        o.catalog = builtin_catalog();
        o.presenter = std::make_unique<NightPresenter>(*platform);
        o.progress_file = dir / "mothwick_challenges.json";
        if (phone) o.args = {"--mobile-preview"};
        game = std::make_unique<Game>(*platform, std::move(o));
        screens::register_all(*game);
        game->tutorial = std::make_unique<screens::TutorialUi>(dir / "desktop_tutorials_v1.json");
        game->enter();
        return true;
    }
    ~Window() {
        game.reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    screens::TutorialUi& tutorial() {
        return *dynamic_cast<screens::TutorialUi*>(game->tutorial.get());
    }
    int index_of(std::string_view id) const {
        for (std::size_t i = 0; i < game->catalog.levels.size(); ++i)
            if (game->catalog.levels[i].id == id) return static_cast<int>(i);
        return -1;
    }
    // A window without a window manager may report the focus as lost, which pauses a level:
    // the captures want the level in play.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->run_frame(1.0 / 60.0);
            if (game->screen() == ScreenId::pause) game->resume_game();
        }
    }
    void save(const std::string& name) { EXPECT_EQ(platform->capture_png(OUT / name), "") << name; }
};

TEST(LessonCaptures, EveryDiagramAtFourMoments) {
    Window w;
    if (!w.open()) GTEST_SKIP() << "no display";
    struct Page {
        const char* level;
        int page;
    };
    const Page shown[] = {{"snail_wall", 0},    {"learn_chase", 0},   {"practice_carrier", 0},
                          {"learn_bite", 0},    {"learn_bite", 1},    {"learn_bite", 2},
                          {"practice_exit", 0}, {"practice_exit", 1}, {"hard_pair_return", 0}};
    for (const Page& p : shown) {
        w.game->start_level(w.index_of(p.level));
        w.frames(2);
        if (w.game->screen() != ScreenId::tutorial) w.tutorial().open(*w.game, p.page, p.page);
        ASSERT_EQ(w.game->screen(), ScreenId::tutorial) << p.level;
        for (int i = 0; i < p.page - w.tutorial().page_index; ++i) w.tutorial().next_page(*w.game);
        ASSERT_EQ(w.tutorial().page_index, p.page);
        auto* picture = w.game->widgets.node().find_as<screens::TutorialIllustration>(
            screens::TutorialIllustration::NAME);
        ASSERT_NE(picture, nullptr);
        const std::string mode(lessons::mode_name(picture->mode()));
        w.frames(12);  // the page's fade-in
        for (double phase : {0.1, 0.45, 0.7, 0.9}) {
            picture->set_time(phase * 6.0, false);
            w.frames(2);
            w.save("lesson_" + mode + "_" + std::to_string(static_cast<int>(phase * 100)) + ".png");
        }
        w.tutorial().close(*w.game);
    }
}

// Puts the frog down with its feet at (x, feet) and lets the world settle it.
void place_frog(Window& w, double x, double feet) {
    Actor& frog = w.game->world->player;
    frog.pos = {x - frog.size.x / 2.0, feet - frog.size.y};
    frog.vel = {};
    w.frames(12);
}

TEST(LessonCaptures, CoachedLevelsAtEachStep) {
    Window w;
    if (!w.open()) GTEST_SKIP() << "no display";
    screens::TutorialUi& t = w.tutorial();

    w.game->start_level(w.index_of("learn_walk"));
    w.frames(30);
    ASSERT_TRUE(t.live.active);
    w.save("coach_walk_move.png");
    place_frog(w, 380.0, 660.0);
    w.save("coach_walk_stairs_first.png");
    place_frog(w, 640.0, 548.0);
    w.save("coach_walk_stairs_top.png");
    place_frog(w, 900.0, 492.0);
    w.save("coach_walk_exit.png");

    w.game->start_level(w.index_of("learn_hop"));
    w.frames(30);
    ASSERT_TRUE(t.live.active);
    w.save("coach_hop_" + t.live.step.step_id + ".png");
    World& world = *w.game->world;
    world.held = Verb::hop;
    world.entity("hopper")->verbs.clear();
    w.frames(2);
    w.save("coach_hop_" + t.live.step.step_id + ".png");
    place_frog(w, 560.0, 660.0);
    w.save("coach_hop_" + t.live.step.step_id + ".png");
    world.held = Verb::none;
    world.entity("box")->verbs = {Verb::hop};
    place_frog(w, 300.0, 660.0);
    w.save("coach_hop_" + t.live.step.step_id + ".png");
    place_frog(w, 900.0, 450.0);
    w.save("coach_hop_" + t.live.step.step_id + ".png");
}

// The phone preview: its window shape, the buttons without key hints, the banner's width.
TEST(LessonCaptures, OnAPhone) {
    Window w;
    if (!w.open(true)) GTEST_SKIP() << "no display";
    w.game->start_level(w.index_of("practice_exit"));
    w.frames(14);
    ASSERT_EQ(w.game->screen(), ScreenId::tutorial);
    w.save("phone_lesson.png");
    w.tutorial().close(*w.game);
    w.game->start_level(w.index_of("learn_hop"));
    w.frames(14);
    w.save("phone_coach_hop.png");
    // A walking step marks the pad's "right" button beside the banner's glyph.
    w.game->start_level(w.index_of("learn_walk"));
    w.frames(14);
    w.save("phone_coach_walk.png");
}

}  // namespace
}  // namespace yw::test
