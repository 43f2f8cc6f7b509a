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
#include "screens/register.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"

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
std::unique_ptr<Game> window_game(Platform& platform, const std::filesystem::path& dir, bool fresh) {
    std::filesystem::create_directories(dir);
    GameOptions o;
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

}  // namespace
}  // namespace yw::test
