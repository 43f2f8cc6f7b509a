#pragma once
// A game node on the null platform with the built-in catalogue and this layer's screens, its
// progress file in a private folder, and helpers that feed it events and frames the way the
// window would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/tutorial_lessons.h"
#include "files/tutorials_file.h"
#include "platform/null_platform.h"
#include "screens/level_map.h"
#include "screens/night_menu.h"
#include "screens/tutorial_ui.h"
#include "screens/register.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "ui/button.h"

namespace yw::test {

struct CueLog : SoundDirector {
    std::vector<std::string>* cues;
    std::array<double, 3>* mix;  // music, ambience, effects as last set
    CueLog(std::vector<std::string>* c, std::array<double, 3>* m) : cues(c), mix(m) {}
    void play(std::string_view cue) override { cues->emplace_back(cue); }
    void set_mix(double music, double ambience, double effects) override { *mix = {music, ambience, effects}; }
};

class ScreensTest : public ::testing::Test {
public:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("yw_screens_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        progress_file = dir / "mothwick_challenges.json";
        // A returning player: the opening story was seen; first-start tests remove the marker.
        marker_file = dir / "opening_story.cfg";
        std::ofstream(marker_file, std::ios::binary) << "[story]\nseen = true\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void write_progress(const nlohmann::json& progress) {
        std::ofstream(progress_file, std::ios::binary) << progress.dump();
    }
    // A player who has seen every lesson page and finished the live coaching: levels start on
    // "play" for tests about something else.
    void all_lessons_seen() {
        files::SeenKeys seen;
        for (const LevelLayout& level : catalog().levels) {
            if (lessons::coached_live(level.id)) seen.insert("@live_v1:" + level.id);
            for (std::size_t i = 0; i < lessons::pages(level.id).size(); ++i)
                seen.insert(level.id + ":" + std::to_string(i));
        }
        std::ofstream(dir / std::string(files::TUTORIALS_FILE), std::ios::binary) << files::seen_text(seen);
    }
    static const LevelCatalog& catalog() {
        static const LevelCatalog c = builtin_catalog();
        return c;
    }
    static std::string campaign_id(int position) {
        const LevelCatalog& c = catalog();
        return c.levels[static_cast<std::size_t>(c.campaign[static_cast<std::size_t>(position)])]
            .id;
    }
    // The first `n` campaign levels, each marked true.
    static nlohmann::json cleared_first(int n) {
        nlohmann::json p = nlohmann::json::object();
        for (int i = 0; i < n; ++i) p[campaign_id(i)] = true;
        return p;
    }

    Game& start(std::vector<std::string> args = {}) {
        game.reset();
        GameOptions o;
        o.args = std::move(args);
        o.catalog = catalog();
        o.progress_file = progress_file;
        o.story_marker_file = marker_file;
        o.sound = std::make_unique<CueLog>(&cues, &mix);
        game = std::make_unique<Game>(platform, std::move(o));
        screens::register_all(*game);
        // The lessons remember what they showed beside the progress, never in the player's
        // own folder.
        game->tutorial = std::make_unique<screens::TutorialUi>(dir / std::string(files::TUTORIALS_FILE));
        game->enter();
        return *game;
    }

    screens::NightMenu& menu() {
        return *dynamic_cast<screens::NightMenu*>(game->find_screen(ScreenId::menu));
    }
    screens::LevelMap* map() { return game->widgets.node().find_as<screens::LevelMap>("LevelMap"); }
    ui::Button* button(std::string_view name) { return game->widgets.node().find_as<ui::Button>(name); }

    int count_of(const std::string& cue) const {
        return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
    }

    void frame(double delta = 1.0 / 60.0) { game->run_frame(delta); }
    void frames(int n, double delta = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) frame(delta);
    }
    void send(InputType type, Vec2 at = {}, int finger = 0) {
        InputEvent e;
        e.type = type;
        e.position = at;
        e.finger = finger;
        e.button = MouseButton::Left;
        game->input(e);
    }
    void key(Key k, bool down = true, bool repeat = false) {
        InputEvent e;
        e.type = down ? InputType::KeyPressed : InputType::KeyReleased;
        e.key = k;
        e.repeat = repeat;
        game->input(e);
    }
    void tap_key(Key k) {
        key(k, true);
        key(k, false);
    }
    void click(Vec2 at) {
        send(InputType::MouseMoved, at);
        send(InputType::MouseButtonPressed, at);
        send(InputType::MouseButtonReleased, at);
    }
    // Clicks the middle of the named button where it is drawn.
    void click_button(std::string_view name) {
        ui::Button* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        click(b->global_rect().center());
    }
    // A mouse drag from `from` by `by`, in a few steps.
    void drag(Vec2 from, Vec2 by) {
        send(InputType::MouseMoved, from);
        send(InputType::MouseButtonPressed, from);
        for (int i = 1; i <= 4; ++i) send(InputType::MouseMoved, from + by * (i / 4.0));
        send(InputType::MouseButtonReleased, from + by);
    }

    NullPlatform platform;
    std::unique_ptr<Game> game;
    std::filesystem::path dir;
    std::filesystem::path progress_file;
    std::filesystem::path marker_file;
    std::vector<std::string> cues;
    std::array<double, 3> mix{-1, -1, -1};
};

}  // namespace yw::test
