// The game in a real window under the X server: the first campaign level played with keys,
// its result card's button clicked with the mouse, the next level reached through the leaf
// curtain. Input goes to the window as X events, the way a keyboard and mouse deliver it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "content/levels.h"
#include "platform/platform.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"
#include "ui/button.h"
#include "x_input.h"

namespace yw::test {
namespace {

// A frame that waits a moment first: fake X input reaches the window asynchronously, and on a
// busy machine a run of frames can finish before it arrives.
void frame_after_input(Game& game) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    game.run_frame(1.0 / 60.0);
}

TEST(WindowPlay, FirstLevelToItsCardAndOnToTheNextLevel) {
    PlatformOptions options;
    options.audio = false;
    std::unique_ptr<Platform> platform = open_platform(options);
    if (!platform->has_window()) GTEST_SKIP() << "no display";

    const auto dir = std::filesystem::temp_directory_path() / ("yw_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    GameOptions o;
    o.catalog = builtin_catalog();
    o.make_replay = make_official_replay;
    o.presenter = std::make_unique<NightPresenter>(*platform);
    o.progress_file = dir / "mothwick_challenges.json";
    Game game(*platform, std::move(o));
    game.enter();  // no pond menu yet: the menu goes straight into the campaign
    const int first = levels::campaign_order()[0];
    const int second = levels::campaign_order()[1];
    ASSERT_EQ(game.screen(), ScreenId::play);
    ASSERT_EQ(game.world->level_index, first);

    XInput x;
    for (int i = 0; i < 20; ++i) game.run_frame(1.0 / 60.0);
    ASSERT_TRUE(x.find_window(1280, 800));

    // Pause and resume with Escape.
    x.key(XKey::escape, true);
    x.key(XKey::escape, false);
    for (int i = 0; i < 200 && game.screen() == ScreenId::play; ++i) frame_after_input(game);
    ASSERT_EQ(game.screen(), ScreenId::pause);
    x.key(XKey::escape, true);
    x.key(XKey::escape, false);
    for (int i = 0; i < 200 && game.screen() == ScreenId::pause; ++i) frame_after_input(game);
    ASSERT_EQ(game.screen(), ScreenId::play);

    // Walk right, hopping up the steps, until the door is reached.
    x.key(XKey::d, true);
    for (int i = 0; i < 900 && game.screen() == ScreenId::play; ++i) {
        if (i % 20 == 0) x.key(XKey::space, true);
        if (i % 20 == 2) x.key(XKey::space, false);
        game.run_frame(1.0 / 60.0);
    }
    x.key(XKey::d, false);
    ASSERT_EQ(game.screen(), ScreenId::won);
    EXPECT_EQ(game.flow.progress[game.world->level.id], true);

    // Click "下一关" on the card.
    for (int i = 0; i < 20; ++i) game.run_frame(1.0 / 60.0);
    auto* next = game.widgets.node().find_as<ui::Button>("ResultPrimary");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), "下一关");
    const Vec2 at = next->global_rect().center();
    x.move(static_cast<int>(at.x), static_cast<int>(at.y));
    game.run_frame(1.0 / 60.0);
    x.button(static_cast<int>(at.x), static_cast<int>(at.y), true);
    game.run_frame(1.0 / 60.0);
    x.button(static_cast<int>(at.x), static_cast<int>(at.y), false);
    for (int i = 0; i < 200 && !game.flow.transition_active(); ++i) frame_after_input(game);
    ASSERT_TRUE(game.flow.transition_active());
    for (int i = 0; i < 200 && game.flow.transition_active(); ++i) game.run_frame(1.0 / 60.0);
    EXPECT_EQ(game.screen(), ScreenId::play);
    EXPECT_EQ(game.world->level_index, second);

    // A click in the play view fires the tongue.
    const Vec2 aim = game.camera.world_to_screen(center(game.world->player) + Vec2{120.0, -40.0});
    x.move(static_cast<int>(aim.x), static_cast<int>(aim.y));
    game.run_frame(1.0 / 60.0);
    x.button(static_cast<int>(aim.x), static_cast<int>(aim.y), true);
    bool flew = false;
    for (int i = 0; i < 200 && !flew; ++i) {
        frame_after_input(game);
        flew = game.tongue.flight().has_value();
    }
    x.button(static_cast<int>(aim.x), static_cast<int>(aim.y), false);
    EXPECT_TRUE(flew);
    std::filesystem::remove_all(dir);
}

// Mean brightness of the picture, 0 … 1.
double brightness(const Picture& p) {
    double sum = 0.0;
    int n = 0;
    for (int y = 0; y < p.height; y += 8) {
        for (int x = 0; x < p.width; x += 8) {
            const Color c = p.pixel(x, y);
            sum += (c.r + c.g + c.b) / 3.0;
            ++n;
        }
    }
    return n > 0 ? sum / n : 0.0;
}

TEST(WindowPlay, TheReplayFilmShowsTheLevelUnderIt) {
    // The film grades the picture it lies over; the world and the stage line stay visible.
    PlatformOptions options;
    options.audio = false;
    std::unique_ptr<Platform> platform = open_platform(options);
    if (!platform->has_window()) GTEST_SKIP() << "no display";
    GameOptions o;
    o.args = {"--qa"};
    o.catalog = builtin_catalog();
    o.make_replay = make_official_replay;
    o.presenter = std::make_unique<NightPresenter>(*platform);
    Game game(*platform, std::move(o));
    game.enter();
    game.start_level(levels::campaign_order()[1]);
    for (int i = 0; i < 20; ++i) game.run_frame(1.0 / 60.0);
    const double before = brightness(platform->capture_picture());
    ASSERT_GT(before, 0.05);

    game.flow.show_hint();
    ASSERT_EQ(game.screen(), ScreenId::demo);
    for (int i = 0; i < 40 && game.screen() == ScreenId::demo; ++i) game.run_frame(1.0 / 60.0);
    ASSERT_EQ(game.screen(), ScreenId::demo);
    ASSERT_GT(game.official_hint.film_amount(), 0.99);
    const Picture film = platform->capture_picture();
    EXPECT_GT(brightness(film), 0.7 * before);
    // The grey "Esc 返回" lies on a light pill, not on the dark ground.
    double light = 0.0;
    for (int x = 1088; x < 1184; x += 4) {
        const Color c = film.pixel(x, 741);
        light += (c.r + c.g + c.b) / 3.0 / 24.0;
    }
    EXPECT_GT(light, 0.6);
}

}  // namespace
}  // namespace yw::test
