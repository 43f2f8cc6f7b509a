#include "app/game_setup.h"

#include <algorithm>
#include <random>

#include "audio/night_audio.h"
#include "platform/platform.h"

#include "screens/register.h"
#include "shell/content_replay.h"
#include "shell/night_presenter.h"

namespace yw {

std::unique_ptr<Game> make_game(Platform& platform, std::vector<std::string> args) {
    GameOptions options;
    options.args = std::move(args);
    options.catalog = builtin_catalog();
    options.make_replay = make_official_replay;
    options.presenter = std::make_unique<NightPresenter>(platform);
    NightAudio::Options audio;
    audio.resource_root = platform.resource_root();
    // Without a window nothing is heard: the director keeps time and starts nothing.
    audio.output_enabled = platform.has_window();
    audio.mobile = std::find(options.args.begin(), options.args.end(), "--mobile-preview") != options.args.end();
    audio.seed = std::random_device{}();
    options.sound = std::make_unique<NightAudio>(platform.audio(), audio);
    auto game = std::make_unique<Game>(platform, std::move(options));
    screens::register_all(*game);
    game->enter();
    return game;
}

}  // namespace yw
