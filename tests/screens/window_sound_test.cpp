// A level played through the game's own input in a real window, with the real audio director
// on the platform's sound device (the silent one where the machine has no sound card): the
// director's log shows every kind of sound a short level makes, and the pause panel ducks the
// music and the ambience.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/night_audio.h"
#include "core/level_builders.h"
#include "platform/platform.h"
#include "screens/register.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"

namespace yw::test {
namespace {

// The frog between a box that carries "hop" (left) and a moonfin, with the door far right.
LevelLayout little_level() {
    LevelLayout l;
    l.id = "sound_check";
    l.title = "声音";
    l.spawn = {300, 640};
    l.terrain.push_back(levels::platform(40, 640, 1200, 40, false));
    l.actors.push_back(levels::actor("box", Kind::box, 120, 640, {Verb::hop}));
    l.actors.push_back(levels::actor("fin", Kind::mob, 200, 640, {}));
    l.actors.push_back(levels::actor("exit", Kind::door, 900, 640, {}));
    return l;
}

struct Played {
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Game> game;
    NightAudio* audio = nullptr;
    std::filesystem::path dir;

    void frames(int n) {
        for (int i = 0; i < n; ++i) game->run_frame(1.0 / 60.0);
    }
    void send(InputType type, Key key = Key::Unknown, Vec2 at = {}) {
        InputEvent e;
        e.type = type;
        e.key = key;
        e.position = at;
        e.button = MouseButton::Left;
        game->input(e);
    }
    void click_on(const std::string& id) {
        const Actor* a = game->world->entity(id);
        ASSERT_NE(a, nullptr) << id;
        Vec2 at = game->camera.world_to_screen(center(*a));
        send(InputType::MouseMoved, Key::Unknown, at);
        send(InputType::MouseButtonPressed, Key::Unknown, at);
        send(InputType::MouseButtonReleased, Key::Unknown, at);
    }
    bool heard(const std::string& key) const {
        for (const auto& s : audio->log())
            if (s.key == key) return true;
        return false;
    }
};

TEST(WindowSound, ALevelSoundsLikeAFinishedGame) {
    Played p;
    PlatformOptions options;
    p.platform = open_platform(options);
    if (!p.platform->has_window()) GTEST_SKIP() << "no display";
    p.dir = std::filesystem::temp_directory_path() / ("yw_sound_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p.dir);

    NightAudio::Options audio;
    audio.resource_root = p.platform->resource_root();
    audio.seed = 7;
    auto director = std::make_unique<NightAudio>(p.platform->audio(), audio);
    p.audio = director.get();
    p.audio->set_logging(true);
    GameOptions o;
    o.catalog = builtin_catalog();
    o.presenter = std::make_unique<NightPresenter>(*p.platform);
    o.progress_file = p.dir / "mothwick_challenges.json";
    o.story_marker_file = p.dir / "opening_story.cfg";
    std::ofstream(o.story_marker_file, std::ios::binary) << "[story]\nseen = true\n";
    o.sound = std::move(director);
    p.game = std::make_unique<Game>(*p.platform, std::move(o));
    screens::register_all(*p.game);
    p.game->enter();
    p.frames(20);

    p.game->flow.editor_test = true;
    p.game->flow.editor_draft = little_level();
    p.game->start_level(0);
    ASSERT_EQ(p.game->screen(), ScreenId::play);
    p.frames(60);
    p.click_on("box");  // take its hop
    p.frames(40);
    p.click_on("fin");  // give it to the moonfin, which hops
    p.frames(90);
    p.send(InputType::KeyPressed, Key::D);
    p.frames(20);
    p.send(InputType::KeyPressed, Key::Space);
    p.send(InputType::KeyReleased, Key::Space);
    for (int i = 0; i < 600 && p.game->screen() == ScreenId::play; ++i) p.frames(1);
    p.send(InputType::KeyReleased, Key::D);
    EXPECT_EQ(p.game->screen(), ScreenId::won);
    p.frames(10);

    for (const char* key : {"forest", "water", "level_start", "take", "give", "hop", "jump", "step_grass", "win"})
        EXPECT_TRUE(p.heard(key)) << key;
    EXPECT_TRUE(std::any_of(p.audio->log().begin(), p.audio->log().end(),
                            [](const NightAudio::Started& s) { return s.key.starts_with("bgm_"); }))
        << "no music";

    // Playing again and pausing: the music and the ambience sink under the panel.
    p.send(InputType::KeyPressed, Key::R);
    p.send(InputType::KeyReleased, Key::R);
    p.frames(90);
    ASSERT_EQ(p.game->screen(), ScreenId::play);
    p.send(InputType::KeyPressed, Key::Escape);
    p.send(InputType::KeyReleased, Key::Escape);
    p.frames(90);
    ASSERT_EQ(p.game->screen(), ScreenId::pause);
    EXPECT_DOUBLE_EQ(p.audio->music_duck(), 0.48);
    EXPECT_DOUBLE_EQ(p.audio->ambient_gain(), 0.4);
    EXPECT_EQ(p.audio->log().back().key, "ui_open");

    p.game.reset();
    std::filesystem::remove_all(p.dir);
}

}  // namespace
}  // namespace yw::test
