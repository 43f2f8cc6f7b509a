// What the player reads, in a real window, saved under build/artifacts-screens/ for the eye: a
// refusal on the status pill over a campaign level, the loss card of a bite, and the replay's
// "Esc 返回" hovered and then clicked with the mouse.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "content/levels.h"
#include "platform/platform.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"
#include "shell/status_pill.h"
#include "ui/button.h"
#include "ui/label.h"
#include "x_input.h"

namespace yw::test {
namespace {

// A relative path: the pictures land under the directory the test is run from.
const std::filesystem::path OUT = "artifacts-screens";

// Game time moves by a fixed 1/60 s per frame whatever the real clock does, so 20 frames are
// always a third of a second.
void frames(Game& game, int n) {
    for (int i = 0; i < n; ++i) game.run_frame(1.0 / 60.0);
}

// Hands the events straight to the game, without the X server, so they take effect at once and
// need no waiting. The move comes first to bring the pointer to the point, and the release keeps
// the button from staying down.
void click_canvas(Game& game, Vec2 at) {
    InputEvent e;
    e.type = InputType::MouseMoved;
    e.position = at;
    game.input(e);
    e.type = InputType::MouseButtonPressed;
    e.button = MouseButton::Left;
    game.input(e);
    e.type = InputType::MouseButtonReleased;
    game.input(e);
}

// The live actor farthest from the frog.
const Actor* farthest(const World& w) {
    const Actor* best = nullptr;
    // Below any real distance, so even an actor exactly on the frog is accepted. With no live
    // actor the result stays null.
    double d = -1.0;
    for (const Actor& a : w.actors) {
        const double da = (center(a) - center(w.player)).length();
        if (a.alive && da > d) {
            d = da;
            best = &a;
        }
    }
    // Points into the world's own list, so use it before the actors change.
    return best;
}

// Members are destroyed in reverse order, so the game goes before the platform that it and its
// presenter were built on. Keep the platform declared first.
struct WindowGame {
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Game> game;

    bool open() {
        PlatformOptions options;
        options.audio = false;
        platform = open_platform(options);
        // Without a display the game stays null, and the caller has to skip before touching it.
        if (!platform->has_window()) return false;
        GameOptions o;
        o.args = {"--qa"};
        o.catalog = builtin_catalog();
        o.make_replay = make_official_replay;
        o.presenter = std::make_unique<NightPresenter>(*platform);
        game = std::make_unique<Game>(*platform, std::move(o));
        game->enter();
        std::filesystem::create_directories(OUT);
        return true;
    }
    // capture_png returns an empty string on success; any other text is reported with the
    // picture's name, and the test goes on.
    void save(const std::string& name) { EXPECT_EQ(platform->capture_png(OUT / name), "") << name; }
};

TEST(WindowReading, RefusalPillAndTheLossCardOfABite) {
    WindowGame wg;
    if (!wg.open()) GTEST_SKIP() << "no display";
    Game& game = *wg.game;
    game.start_level(levels::campaign_order()[3]);
    frames(game, 20);

    const Actor* far = farthest(*game.world);
    ASSERT_NE(far, nullptr);
    click_canvas(game, game.camera.world_to_screen(center(*far)));
    // A third of a second is past the pill's fade-in of 0.12 s and well before it fades out near
    // the end of its 3 s, so the alpha below is exactly 1.
    frames(game, 20);
    auto* pill = game.widgets.node().find_as<StatusPill>(STATUS_PILL);
    ASSERT_NE(pill, nullptr);
    EXPECT_NE(pill->look().text, "");
    EXPECT_DOUBLE_EQ(pill->look().alpha, 1.0);
    wg.save("status_pill_refusal.png");

    // A biter set right beside the frog.
    World& w = *game.world;
    Actor& biter = *std::find_if(w.actors.begin(), w.actors.end(),
                                 [](const Actor& a) { return a.kind == Kind::box || a.kind == Kind::mob; });
    // Replaces whatever the actor carried, leaving the bite as its one verb.
    biter.verbs = {Verb::bite};
    biter.bite_timer = 0.05;
    biter.grace = 0.0;
    // Puts it 2 units to the right of the frog with their feet level: for a frog 40 high and a
    // biter 60 high, y moves by -20 and both bottoms meet at 40.
    biter.pos = w.player.pos + Vec2{w.player.size.x + 2.0, w.player.size.y - biter.size.y};
    // Gives the bite up to 4 s to land and stops as soon as the screen changes.
    for (int i = 0; i < 240 && game.screen() == ScreenId::play; ++i) game.run_frame(1.0 / 60.0);
    ASSERT_EQ(game.screen(), ScreenId::dead);
    frames(game, 30);
    auto* reason = game.widgets.node().find_as<ui::Label>("ResultReason");
    ASSERT_NE(reason, nullptr);
    EXPECT_NE(reason->text().find("的啃咬击中"), std::string::npos);
    wg.save("loss_card_bite.png");
}

TEST(WindowReading, TheReplaysWayBackIsAButton) {
    WindowGame wg;
    if (!wg.open()) GTEST_SKIP() << "no display";
    Game& game = *wg.game;
    game.start_level(levels::campaign_order()[1]);
    XInput x;
    frames(game, 20);
    ASSERT_TRUE(x.find_window(1280, 800));
    game.flow.show_hint();
    ASSERT_EQ(game.screen(), ScreenId::demo);
    frames(game, 40);
    auto* back = game.widgets.node().find_as<ui::Button>("ReplayBack");
    ASSERT_NE(back, nullptr);
    // Not hovered beforehand, so the hover seen later comes from the mouse move.
    EXPECT_FALSE(back->is_hovered());
    wg.save("replay_back.png");
    const Vec2 at = back->global_rect().center();
    x.move(static_cast<int>(at.x), static_cast<int>(at.y));
    // Fake X input arrives asynchronously, so each round sleeps before its frame; a bare run of
    // frames could finish before the motion is delivered.
    for (int i = 0; i < 100 && !back->is_hovered(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        game.run_frame(1.0 / 60.0);
    }
    EXPECT_TRUE(back->is_hovered());
    frames(game, 2);
    wg.save("replay_back_hovered.png");

    // Press and release are both sent before the next frame, so the button has to handle them even
    // when they arrive together.
    x.button(static_cast<int>(at.x), static_cast<int>(at.y), true);
    x.button(static_cast<int>(at.x), static_cast<int>(at.y), false);
    for (int i = 0; i < 200 && game.screen() == ScreenId::demo; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        game.run_frame(1.0 / 60.0);
    }
    EXPECT_EQ(game.screen(), ScreenId::play);
}

}  // namespace
}  // namespace yw::test
