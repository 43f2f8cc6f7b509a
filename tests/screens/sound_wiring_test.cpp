// The real audio director wired into the game node, on a silent device of its own that records
// what starts (with made-up file lengths, so no sound file is needed): the buttons of real
// screens click and tick, a station chosen on the map is not clicked twice over, and the game
// falls silent while its window is away.

#include <cmath>
#include <optional>

#include "audio/night_audio.h"
#include "screens/level_map_node.h"
#include "screens/screens_fixture.h"

namespace yw::test {
namespace {

class SoundWiring : public ScreensTest {
public:
    NullAudio device{[](const std::filesystem::path& f) -> std::optional<double> {
        if (f.filename().string().starts_with("bgm_")) return 100.0;
        return f.extension() == ".ogg" ? 40.0 : 0.3;
    }};
    NightAudio* audio = nullptr;
    // The director plays on `device`: the game goes first.
    ~SoundWiring() override { game.reset(); }

    Game& start_with_sound(std::vector<std::string> args = {}) {
        game.reset();
        GameOptions o;
        o.args = args;
        o.catalog = catalog();
        o.progress_file = progress_file;
        o.story_marker_file = marker_file;
        NightAudio::Options a;
        a.mobile = std::find(args.begin(), args.end(), "--mobile-preview") != args.end();
        auto director = std::make_unique<NightAudio>(device, a);
        audio = director.get();
        o.sound = std::move(director);
        game = std::make_unique<Game>(platform, std::move(o));
        screens::register_all(*game);
        game->enter();
        frames(2);
        device.clear_starts();
        return *game;
    }
    // The effects started since the last call, by file stem ("ui_click", "jump_2" …).
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const NullAudio::Start& s : device.starts())
            if (!s.stream) out.push_back(s.file.stem().string());
        device.clear_starts();
        return out;
    }
};

TEST_F(SoundWiring, ButtonsClickOnceAndAStationSpeaksForItself) {
    write_progress(cleared_first(3));
    start_with_sound();
    click_button("Menu_levels");
    frames(30);
    ASSERT_EQ(game->screen(), ScreenId::levels);
    std::vector<std::string> opened = effects();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "ui_click"), 1);

    // A station plays "ui_select" itself; its press adds no click.
    screens::LevelMap* m = map();
    ASSERT_NE(m, nullptr);
    const Vec2 station = m->nodes()[1]->to_global(screens::STATION_CENTRE);
    send(InputType::MouseMoved, station);
    frames(20);
    effects();  // the hover tick
    click(station);
    frames(2);
    EXPECT_EQ(effects(), std::vector<std::string>{"ui_select"});
}

TEST_F(SoundWiring, HoveringAButtonTicksOnDesktopOnly) {
    start_with_sound();
    ui::Button* b = button("Menu_settings");
    ASSERT_NE(b, nullptr);
    send(InputType::MouseMoved, b->global_rect().center());
    frame();
    EXPECT_EQ(effects(), std::vector<std::string>{"ui_hover"});

    start_with_sound({"--mobile-preview"});
    b = button("Menu_settings");
    send(InputType::MouseMoved, b->global_rect().center());
    frame();
    EXPECT_TRUE(effects().empty());
}

TEST_F(SoundWiring, AwayFromTheWindowTheGameIsSilent) {
    start_with_sound();
    frames(60);
    ASSERT_GE(audio->current_music(), 0);
    InputEvent lost;
    lost.type = InputType::FocusLost;
    game->input(lost);
    EXPECT_TRUE(audio->suspended());
    EXPECT_FALSE(audio->play_effect("ui_click"));
    InputEvent back;
    back.type = InputType::FocusGained;
    game->input(back);
    EXPECT_FALSE(audio->suspended());

    // The M key mutes and unmutes everything.
    start_with_sound({"--level", "0"});
    frames(30);
    tap_key(Key::M);
    EXPECT_TRUE(audio->muted());
    EXPECT_EQ(game->status.toast, "音效已关闭");
    tap_key(Key::M);
    EXPECT_FALSE(audio->muted());
}

}  // namespace
}  // namespace yw::test
