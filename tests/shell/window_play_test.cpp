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

// The hop lesson with nothing but keys: the target cursor takes and gives the hop, the frog
// rides the box up and walks in. The keys reach the window as a keyboard sends them, and no
// pointer event is made at all.
TEST(WindowPlay, TheHopLessonWonWithTheKeyboardAlone) {
    PlatformOptions options;
    options.audio = false;
    std::unique_ptr<Platform> platform = open_platform(options);
    if (!platform->has_window()) GTEST_SKIP() << "no display";
    GameOptions o;
    o.args = {"--qa", "--level", "3"};
    o.catalog = builtin_catalog();
    o.presenter = std::make_unique<NightPresenter>(*platform);
    Game game(*platform, std::move(o));
    game.enter();
    ASSERT_EQ(game.world->level.id, "learn_hop");
    World& w = *game.world;
    XInput x;
    for (int i = 0; i < 20; ++i) game.run_frame(1.0 / 60.0);
    ASSERT_TRUE(x.find_window(1280, 800));
    const auto tap = [&](XKey k) {
        x.key(k, true);
        frame_after_input(game);
        x.key(k, false);
        frame_after_input(game);
    };
    // The shot may start a frame or two after the key, as the key reaches the window.
    int before_shot = w.transfers;
    const auto wait_landed = [&] {
        for (int i = 0; i < 100 && !game.tongue.flight() && w.transfers == before_shot; ++i)
            frame_after_input(game);
        for (int i = 0; i < 60 && game.tongue.flight(); ++i) game.run_frame(1.0 / 60.0);
    };

    tap(XKey::e);
    EXPECT_EQ(game.tongue.hover_id(), "hopper");
    tap(XKey::j);
    wait_landed();
    ASSERT_EQ(w.held, Verb::hop);

    // Right, hopping over the moonfin, to the box at the ledge's foot.
    x.key(XKey::d, true);
    bool jumping = false;
    for (int i = 0; i < 600 && center(w.player).x < 520.0; ++i) {
        const double before = center(w.player).x;
        frame_after_input(game);
        const bool stuck = std::abs(center(w.player).x - before) < 0.2 && w.player.grounded;
        if (stuck != jumping) x.key(XKey::space, stuck);
        jumping = stuck;
    }
    x.key(XKey::space, false);
    x.key(XKey::d, false);
    for (int i = 0; i < 20; ++i) frame_after_input(game);
    for (int i = 0; i < 4 && game.tongue.hover_id() != "box"; ++i) tap(XKey::e);
    ASSERT_EQ(game.tongue.hover_id(), "box");
    before_shot = w.transfers;
    tap(XKey::enter);
    wait_landed();
    ASSERT_TRUE(carries(*w.entity("box"), Verb::hop));

    // Onto the box, up with it, and off it to the right while it still rises.
    bool off = false, right = false, space = false;
    for (int i = 0; i < 3000 && game.screen() == ScreenId::play; ++i) {
        const Actor& box = *w.entity("box");
        const bool riding = w.player.support == "box";
        if (!off && riding && box.pos.y < 470.0) off = true;
        const double dx = off ? 1000.0 : center(box).x - center(w.player).x;
        if ((dx > 3.0) != right) x.key(XKey::d, right = dx > 3.0);
        const bool jump = off ? w.player.grounded && riding : w.player.grounded && !riding;
        if (jump != space) x.key(XKey::space, space = jump);
        frame_after_input(game);
    }
    x.key(XKey::d, false);
    x.key(XKey::space, false);
    EXPECT_EQ(game.screen(), ScreenId::won);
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

// Mean brightness along row y of the picture, from x0 up to x1, every `step` pixels.
double row_brightness(const Picture& p, int y, int x0, int x1, int step) {
    double sum = 0.0;
    int n = 0;
    for (int x = x0; x < x1; x += step, ++n) {
        const Color c = p.pixel(x, y);
        sum += (c.r + c.g + c.b) / 3.0;
    }
    return n > 0 ? sum / n : 0.0;
}

// An automated run of the game in a window, with the night look and the replay, entered; no
// game when there is no display.
struct AutomatedWindow {
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Game> game;
};
AutomatedWindow open_automated() {
    PlatformOptions options;
    options.audio = false;
    AutomatedWindow w{open_platform(options), nullptr};
    if (!w.platform->has_window()) return w;
    GameOptions o;
    o.args = {"--qa"};
    o.catalog = builtin_catalog();
    o.make_replay = make_official_replay;
    o.presenter = std::make_unique<NightPresenter>(*w.platform);
    w.game = std::make_unique<Game>(*w.platform, std::move(o));
    w.game->enter();
    return w;
}

TEST(WindowPlay, TheReplayFilmShowsTheLevelUnderIt) {
    // The film grades the picture it lies over; the world and the stage line stay visible.
    const AutomatedWindow w = open_automated();
    if (!w.game) GTEST_SKIP() << "no display";
    Game& game = *w.game;
    Platform* platform = w.platform.get();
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
    EXPECT_GT(row_brightness(film, 741, 1088, 1184, 4), 0.6);
}

TEST(WindowPlay, ATestRunsTagReadsOnTheNightGround) {
    // "自制关卡试跑" lies straight on the night sky: its letters are light, not the cards' dark
    // ink that could not be read there.
    const AutomatedWindow w = open_automated();
    if (!w.game) GTEST_SKIP() << "no display";
    Game& game = *w.game;
    game.flow.editor_test = true;
    const auto first = static_cast<std::size_t>(levels::campaign_order()[0]);
    game.flow.editor_draft = game.catalog.levels[first];
    game.start_level(0);
    ASSERT_EQ(game.world->level_index, -1);
    for (int i = 0; i < 20; ++i) game.run_frame(1.0 / 60.0);
    const Picture shot = w.platform->capture_picture();
    double lightest = 0.0;
    for (int y = 32; y < 62; ++y) lightest = std::max(lightest, row_brightness(shot, y, 40, 172, 1));
    // A row through the letters is mostly the dark ground; its mean lifts only with light ink.
    EXPECT_GT(lightest, 0.25);
}

}  // namespace
}  // namespace yw::test
