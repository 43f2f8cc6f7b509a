#pragma once
// A game node on the null platform with a small catalogue of flat test levels, a sound
// director that remembers what it was asked to play, and a replay runner that walks the frog
// to the right for a set number of steps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/level_builders.h"
#include "platform/null_platform.h"
#include "shell/game.h"
#include "shell/night_presenter.h"

namespace yw::test {

inline constexpr double FLOOR_Y = 640.0;

// "lv0": the frog at x 140, a hopping moonfin "fin" at 300, a box "far" out of reach at 900
// and the door at the far right. The others: the door right beside the frog, so the first
// step wins.
inline LevelCatalog test_catalog(int count = 8) {
    LevelCatalog c;
    for (int i = 0; i < count; ++i) {
        LevelLayout l;
        l.id = "lv" + std::to_string(i);
        l.spawn = {140.0, FLOOR_Y};
        l.terrain.push_back(levels::platform(40.0, FLOOR_Y, 1200.0, 40.0, false));
        if (i == 0) {
            l.actors.push_back(levels::actor("fin", Kind::mob, 300.0, FLOOR_Y, {Verb::hop}));
            l.actors.push_back(levels::actor("far", Kind::box, 900.0, FLOOR_Y, {Verb::chase}));
            l.actors.push_back(levels::actor("exit", Kind::door, 1180.0, FLOOR_Y));
        } else {
            l.actors.push_back(levels::actor("exit", Kind::door, 200.0, FLOOR_Y));
        }
        c.levels.push_back(std::move(l));
        c.campaign.push_back(i);
    }
    c.stars = [](std::string_view) { return 2; };
    return c;
}

struct SoundLog : SoundDirector {
    std::vector<std::string>* cues;
    std::vector<std::string>* events;
    SoundLog(std::vector<std::string>* c, std::vector<std::string>* e) : cues(c), events(e) {}
    void play(std::string_view cue) override { cues->emplace_back(cue); }
    void play_event(const WorldEvent& e, const World&) override {
        events->emplace_back(event_name(e.kind));
    }
};

// Walks the frog right for `ticks` steps of 1/120 s; the first stage lasts half of them.
class WalkingReplay : public ReplayRunner {
public:
    WalkingReplay(const LevelCatalog& catalog, int ticks, std::string compile_error,
                  std::string replay_error)
        : catalog_(catalog), ticks_(ticks), compile_error_(std::move(compile_error)),
          replay_error_(std::move(replay_error)) {}
    void prepare(int level_index) override {
        world_.load_level(level_index, catalog_.levels);
        error_ = compile_error_;
    }
    void advance(double delta) override {
        if (finished_ || !error_.empty()) return;
        remaining_ -= delta;
        while (remaining_ <= 0.0 && cursor_ < ticks_) {
            world_.step(STEP_TIME, 1.0, false, true);
            ++cursor_;
            remaining_ += STEP_TIME;
            if (cursor_ >= ticks_ / 2) stage_ = 1;
            if (!replay_error_.empty() && cursor_ == ticks_ / 2) {
                error_ = replay_error_;
                finished_ = true;
                return;
            }
        }
        if (cursor_ >= ticks_ && remaining_ <= 0.0) finished_ = true;
    }
    const std::string& error() const override { return error_; }
    bool finished() const override { return finished_; }
    World& world() override { return world_; }
    const std::vector<std::pair<std::string, std::string>>& steps() const override { return steps_; }
    int stage() const override { return stage_; }
    std::optional<ReplayTransferEffect> transfer_effect() const override { return std::nullopt; }
    double remaining() const override { return remaining_; }

private:
    const LevelCatalog& catalog_;
    int ticks_;
    std::string compile_error_;
    std::string replay_error_;
    World world_;
    std::string error_;
    bool finished_ = false;
    int cursor_ = 0;
    double remaining_ = 0.0;
    int stage_ = 0;
    std::vector<std::pair<std::string, std::string>> steps_{{"向右走", ""}, {"到门口", ""}};
};

// A screen that only remembers that it was entered.
struct MarkerScreen : Screen {
    int* entered;
    explicit MarkerScreen(int* e) : entered(e) {}
    void enter(Game&) override { ++*entered; }
};

class GameTest : public ::testing::Test {
public:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("yw_shell_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        progress_file = dir / "mothwick_challenges.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Builds and starts the game node with these arguments.
    Game& start(std::vector<std::string> args = {"--level", "0"}) {
        catalog = test_catalog();
        GameOptions o;
        o.args = std::move(args);
        o.catalog = catalog;
        o.progress_file = progress_file;
        o.story_marker_file = dir / "opening_story.cfg";
        o.sound = std::make_unique<SoundLog>(&cues, &sound_events);
        if (night_presenter) o.presenter = std::make_unique<NightPresenter>(platform);
        o.make_replay = [this]() -> std::unique_ptr<ReplayRunner> {
            return std::make_unique<WalkingReplay>(catalog, replay_ticks, replay_compile_error,
                                                   replay_error);
        };
        game = std::make_unique<Game>(platform, std::move(o));
        game->register_screen(ScreenId::menu, std::make_unique<MarkerScreen>(&menu_entered));
        game->register_screen(ScreenId::editor, std::make_unique<MarkerScreen>(&editor_entered));
        game->enter();
        return *game;
    }

    void frame(double delta = 1.0 / 60.0) { game->run_frame(delta); }
    void frames(int n, double delta = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) frame(delta);
    }
    void key_event(InputType type, Key key, bool repeat) {
        InputEvent e;
        e.type = type;
        e.key = key;
        e.repeat = repeat;
        game->input(e);
    }
    void press(Key key, bool repeat = false) { key_event(InputType::KeyPressed, key, repeat); }
    void release(Key key) { key_event(InputType::KeyReleased, key, false); }
    void window(InputType type) {
        InputEvent e;
        e.type = type;
        game->input(e);
    }
    void move_pointer(Vec2 canvas_point) {
        InputEvent e;
        e.type = InputType::MouseMoved;
        e.position = canvas_point;
        game->input(e);
    }
    void click(Vec2 canvas_point, MouseButton button = MouseButton::Left) {
        move_pointer(canvas_point);
        InputEvent e;
        e.type = InputType::MouseButtonPressed;
        e.button = button;
        e.position = canvas_point;
        game->input(e);
        e.type = InputType::MouseButtonReleased;
        game->input(e);
    }
    // Clicks the world point p.
    void click_world(Vec2 p, MouseButton button = MouseButton::Left) {
        click(game->camera.world_to_screen(p), button);
    }
    void point_world(Vec2 p) { move_pointer(game->camera.world_to_screen(p)); }
    // Runs frames until the curtain has opened again (or gives up).
    void through_curtain() {
        for (int i = 0; i < 200 && game->flow.transition_active(); ++i) frame(1.0 / 60.0);
        ASSERT_FALSE(game->flow.transition_active());
    }
    // The choices of the pause panel or result card that is up (none on other screens).
    std::vector<OverlayChoice> overlay_choices() const {
        if (auto* pause = dynamic_cast<PauseScreen*>(game->active_screen())) return pause->choices();
        if (auto* card = dynamic_cast<ResultScreen*>(game->active_screen())) return card->choices();
        return {};
    }
    int count_cue(const std::string& cue) const {
        return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
    }

    NullPlatform platform;
    LevelCatalog catalog;
    std::unique_ptr<Game> game;
    std::filesystem::path dir;
    std::filesystem::path progress_file;
    std::vector<std::string> cues;
    std::vector<std::string> sound_events;
    int menu_entered = 0;
    int editor_entered = 0;
    int replay_ticks = 60;
    // The real night presentation instead of the quiet default (for what it keeps itself).
    bool night_presenter = false;
    std::string replay_compile_error;
    std::string replay_error;
};

}  // namespace yw::test
