/*
 * Reads the level named on the command line into a layout or a refusal, and assembles a Game whose
 * catalogue, replays, presenter and sound are handed over in its options.
 */
#include "app/game_setup.h"

#include <algorithm>
#include <ostream>
#include <random>

#include "audio/night_audio.h"
#include "files/level_storage.h"
#include "platform/platform.h"

#include "screens/register.h"
#include "shell/content_replay.h"
#include "shell/night_presenter.h"

namespace yw {

PlayFile read_play_file(const CommandLine& line, std::ostream& err) {
    PlayFile out;
    if (line.play_file.empty()) return out;
    // Exactly the path given: opened as it stands, never through a shell or a rewritten name.
    files::LevelFileRead read = files::read_level_file(line.play_file);
    if (!read.level) {
        err << line.play_file << ": " << read.error << '\n';
        // The level is also empty when no file was named, so this flag alone tells a refusal from
        // that.
        out.refused = true;
        return out;
    }
    out.level = std::move(read.level->layout);
    return out;
}

// The presenter, the sound and the game are all built on `platform`, so it must outlive the
// returned game.
std::unique_ptr<Game> make_game(Platform& platform, std::vector<std::string> args,
                                std::optional<LevelLayout> play_layout) {
    GameOptions options;
    options.args = std::move(args);
    options.play_layout = std::move(play_layout);
    options.catalog = builtin_catalog();
    options.make_replay = make_official_replay;
    options.presenter = std::make_unique<NightPresenter>(platform);
    NightAudio::Options audio;
    audio.resource_root = platform.resource_root();
    // Without a window nothing is heard: the director keeps time and starts nothing.
    audio.output_enabled = platform.has_window();
    // `args` was moved from above, so the search has to read options.args.
    audio.mobile = std::find(options.args.begin(), options.args.end(), "--mobile-preview") != options.args.end();
    // Drawn afresh for each game, so a seed given on the command line does not fix the sound.
    audio.seed = std::random_device{}();
    options.sound = std::make_unique<NightAudio>(platform.audio(), audio);
    auto game = std::make_unique<Game>(platform, std::move(options));
    // Screens are registered before enter(), so they are in place when the game starts.
    screens::register_all(*game);
    game->enter();
    return game;
}

}  // namespace yw
