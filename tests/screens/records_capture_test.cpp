// A player's records in a real window, saved under build/artifacts-screens/ for the eye: the win
// card of a win that beat the old records with the official route's count, and the level map's
// footer with that level's records, then with records that miss the official count.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/levels.h"
#include "content/official_demo.h"
#include "content/routes/route_list.h"
#include "files/personal_records.h"
#include "platform/platform.h"
#include "screens/level_map.h"
#include "screens/register.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"
#include "ui/record_line.h"

namespace yw::test {
namespace {

const std::filesystem::path OUT = "artifacts-screens";

void frames(Game& game, int n) {
    for (int i = 0; i < n; ++i) game.run_frame(1.0 / 60.0);
}

// Plays the level's official route on the game's own world, as the player's input would.
void play_official_route(Game& game, int index) {
    std::unique_ptr<DemoRecorder> recorder = OfficialDemo::make_recorder(index);
    recorder->load_level(index, game.catalog.levels);
    OfficialDemo demo;
    demo.level_index = index;
    routes::route_for(index)->run(demo, *recorder);
    for (const DemoCommand& c : recorder->commands) {
        if (c.op == "tick") game.world->step(OfficialDemo::DT, c.direction, c.jump, c.held);
        if (c.op == "take") game.world->take_action(c.target);
        if (c.op == "give") game.world->give_action(c.target);
    }
}

TEST(RecordCaptures, WinCardWithANewRecordAndTheMapFooter) {
    PlatformOptions options;
    options.audio = false;
    std::unique_ptr<Platform> platform = open_platform(options);
    if (!platform->has_window()) GTEST_SKIP() << "no display";
    std::filesystem::create_directories(OUT);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("yw_record_captures_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    const LevelCatalog catalog = builtin_catalog();
    const int position = 9;
    const int index = catalog.campaign[position];
    const std::string id = catalog.levels[static_cast<std::size_t>(index)].id;
    nlohmann::json progress = nlohmann::json::object();
    for (int i = 0; i < position; ++i) {
        progress[catalog.levels[static_cast<std::size_t>(catalog.campaign[i])].id] = true;
    }
    std::ofstream(dir / "mothwick_challenges.json", std::ios::binary) << progress.dump();
    // An earlier, clumsier win of the level.
    std::ofstream(dir / std::string(files::RECORDS_FILE), std::ios::binary)
        << nlohmann::json{{id, {{"transfers", 11}, {"seconds", 95.0}, {"official", false}}}}.dump();
    std::ofstream(dir / "opening_story.cfg", std::ios::binary) << "[story]\nseen = true\n";

    GameOptions o;
    o.args = {"--level", std::to_string(index)};
    o.catalog = catalog;
    o.presenter = std::make_unique<NightPresenter>(*platform);
    o.progress_file = dir / "mothwick_challenges.json";
    o.story_marker_file = dir / "opening_story.cfg";
    auto owned = std::make_unique<Game>(*platform, std::move(o));
    Game& game = *owned;
    screens::register_all(game);
    // No lesson over the level: this is about the card.
    game.tutorial = std::make_unique<TutorialDriver>();
    game.enter();
    // The display's first focus changes may pause the level; it is played from "play".
    frames(game, 5);
    if (game.screen() == ScreenId::pause) game.resume_game();
    ASSERT_EQ(game.screen(), ScreenId::play);

    play_official_route(game, index);
    frames(game, 40);
    ASSERT_EQ(game.screen(), ScreenId::won);
    auto* line = game.widgets.node().find_as<ui::RecordLine>("ResultRecord");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->new_record());
    EXPECT_TRUE(line->official());
    EXPECT_EQ(platform->capture_png(OUT / "result_new_record.png"), "");

    game.flow.show_levels();
    frames(game, 40);
    ASSERT_NE(game.widgets.node().find("MapRecordTransfers"), nullptr);
    EXPECT_EQ(platform->capture_png(OUT / "map_records.png"), "");

    // A level won with more transfers than the official route: the count without its mark, on
    // the page's first station.
    const std::string first = catalog.levels[static_cast<std::size_t>(catalog.campaign[7])].id;
    game.flow.records[first] = {{"transfers", 14}, {"seconds", 3725.4}, {"official", false}};
    game.widgets.node().find_as<screens::LevelMap>("LevelMap")->choose(7);
    frames(game, 20);
    EXPECT_EQ(platform->capture_png(OUT / "map_records_unofficial.png"), "");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace yw::test
