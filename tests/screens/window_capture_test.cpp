// The menu, every page of the level map and the story's screens in a real window, saved as
// pictures under build/artifacts-screens/ for the eye: a fresh profile, a pond with every mark,
// the map of a player part-way through the second page, a story page and the story library.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/levels.h"
#include "platform/platform.h"
#include "screens/level_map.h"
#include "screens/mobile_pad.h"
#include "screens/register.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"
#include "ui/night_widgets.h"
#include "ui/button.h"

namespace yw::test {
namespace {

const std::filesystem::path OUT = "artifacts-screens";

void frames(Game& game, int n) {
    for (int i = 0; i < n; ++i) game.run_frame(1.0 / 60.0);
}

void save(Platform& platform, const std::string& name) {
    EXPECT_EQ(platform.capture_png(OUT / name), "") << name;
}

// A game node on the real window with every screen, its per-user files in `dir`; a returning
// player (the opening story seen) unless `fresh`.
std::unique_ptr<Game> window_game(Platform& platform, const std::filesystem::path& dir, bool fresh,
                                  std::vector<std::string> args = {}) {
    std::filesystem::create_directories(dir);
    GameOptions o;
    o.args = std::move(args);
    o.catalog = builtin_catalog();
    o.presenter = std::make_unique<NightPresenter>(platform);
    o.progress_file = dir / "mothwick_challenges.json";
    o.story_marker_file = dir / "opening_story.cfg";
    if (!fresh) std::ofstream(o.story_marker_file, std::ios::binary) << "[story]\nseen = true\n";
    auto game = std::make_unique<Game>(platform, std::move(o));
    screens::register_all(*game);
    game->enter();
    return game;
}

TEST(ScreenCaptures, MenuAndEveryMapPage) {
    PlatformOptions options;
    options.audio = false;
    std::unique_ptr<Platform> platform = open_platform(options);
    if (!platform->has_window()) GTEST_SKIP() << "no display";
    std::filesystem::create_directories(OUT);

    const auto dir =
        std::filesystem::temp_directory_path() / ("yw_captures_" + std::to_string(::getpid()));
    std::unique_ptr<Game> owned = window_game(*platform, dir, false);
    Game& game = *owned;
    ASSERT_EQ(game.screen(), ScreenId::menu);
    frames(game, 40);
    save(*platform, "menu.png");

    // Every third done: fireflies, lilies and the resting moonfin.
    const std::vector<std::string> ids = game.flow.campaign_ids();
    for (int i = 0; i < 21; ++i) game.flow.progress[ids[static_cast<std::size_t>(i)]] = true;
    game.flow.show_menu();
    frames(game, 90);
    save(*platform, "menu_pond_marks.png");

    // Part-way through the second page: ticks, the next station, locks further on.
    game.flow.progress = nlohmann::json::object();
    for (int i = 0; i < 9; ++i) game.flow.progress[ids[static_cast<std::size_t>(i)]] = true;
    game.flow.map_selected = -1;
    game.flow.show_levels();
    auto* map = game.widgets.node().find_as<screens::LevelMap>("LevelMap");
    ASSERT_NE(map, nullptr);
    map->turn_page(-map->page(), false);
    for (int page = 0; page < map->page_count(); ++page) {
        if (page > 0) map->turn_page(1, true);
        frames(game, 40);
        save(*platform, "map_page_" + std::to_string(page + 1) + ".png");
    }
    std::filesystem::remove_all(dir);
}

TEST(ScreenCaptures, StoryPagesAndTheLibrary) {
    PlatformOptions options;
    std::unique_ptr<Platform> platform = open_platform(options);
    if (!platform->has_window()) GTEST_SKIP() << "no display";
    std::filesystem::create_directories(OUT);
    const auto dir =
        std::filesystem::temp_directory_path() / ("yw_story_captures_" + std::to_string(::getpid()));
    std::unique_ptr<Game> owned = window_game(*platform, dir, true);
    Game& game = *owned;
    ASSERT_EQ(game.screen(), ScreenId::intro) << "a fresh profile starts with the opening story";
    frames(game, 90);
    save(*platform, "story_opening.png");

    const std::vector<std::string> ids = game.flow.campaign_ids();
    for (int i = 0; i < 10; ++i) game.flow.progress[ids[static_cast<std::size_t>(i)]] = true;
    game.flow.play_story_chapter(2, true);
    ASSERT_EQ(game.screen(), ScreenId::chapter);
    frames(game, 90);
    save(*platform, "story_chapter.png");
    game.flow.show_story_library();
    frames(game, 10);
    save(*platform, "story_library.png");
    std::filesystem::remove_all(dir);
}

// The phone build with a notched display: a level with a thumb on "right", the menu, and the
// touch legend as the lesson pages lay it on their card.
TEST(ScreenCaptures, ThePhonePadInsideANotch) {
    PlatformOptions options;
    options.audio = false;
    options.mobile_preview = true;
    options.safe_insets = SafeInsets{90, 30, 60, 40};
    std::unique_ptr<Platform> platform = open_platform(options);
    if (!platform->has_window()) GTEST_SKIP() << "no display";
    std::filesystem::create_directories(OUT);
    const auto dir =
        std::filesystem::temp_directory_path() / ("yw_touch_captures_" + std::to_string(::getpid()));
    std::unique_ptr<Game> owned = window_game(*platform, dir, false, {"--qa", "--mobile-preview", "--level", "2"});
    Game& game = *owned;
    ASSERT_EQ(game.screen(), ScreenId::play);
    frames(game, 5);
    InputEvent thumb;
    thumb.type = InputType::TouchDown;
    thumb.position = game.mobile->pad_rect(PadButton::right).center();
    game.input(thumb);
    frames(game, 30);
    save(*platform, "touch_level.png");

    game.flow.show_menu();
    frames(game, 30);
    save(*platform, "touch_menu.png");

    // As a lesson page lays the legend out, on its dialog card.
    game.widgets.clear();
    ui::night::shade(game.widgets.node());
    ui::night::card(game.widgets.node(), {150, 100, 980, 600}, "TutorialPanel");
    game.widgets.node().add<screens::MobilePad>().set_rect({310, 545, 660, 60});
    frames(game, 5);
    save(*platform, "touch_legend.png");
    std::filesystem::remove_all(dir);
}

TEST(ScreenCaptures, SettingsPageAndPrivacyText) {
    for (bool phone : {false, true}) {
        PlatformOptions options;
        options.audio = false;
        options.mobile_preview = phone;
        if (phone) options.window_size = {800, 1280};
        std::unique_ptr<Platform> platform = open_platform(options);
        if (!platform->has_window()) GTEST_SKIP() << "no display";
        std::filesystem::create_directories(OUT);
        const auto dir =
            std::filesystem::temp_directory_path() / ("yw_settings_" + std::to_string(::getpid()));
        std::unique_ptr<Game> owned =
            window_game(*platform, dir, false, phone ? std::vector<std::string>{"--mobile-preview"} : std::vector<std::string>{});
        Game& game = *owned;
        frames(game, 10);
        game.flow.show_settings();
        ASSERT_EQ(game.screen(), ScreenId::settings);
        frames(game, 30);
        save(*platform, phone ? "settings_phone.png" : "settings.png");
        if (!phone) {
            // The switch takes the window to the whole display and back to its size.
            auto* full = game.widgets.node().find_as<ui::CheckButton>("Fullscreen");
            ASSERT_NE(full, nullptr);
            full->press();
            frames(game, 10);
            EXPECT_TRUE(platform->fullscreen());
            save(*platform, "settings_fullscreen.png");
            full->press();
            frames(game, 10);
            EXPECT_FALSE(platform->fullscreen());
            EXPECT_EQ(platform->window_size(), (Vec2{1280, 800}));
        }
        if (phone) {
            game.widgets.node().find_as<ui::Button>("Privacy")->press();
            frames(game, 10);
            save(*platform, "privacy_phone.png");
        }
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
}  // namespace yw::test
