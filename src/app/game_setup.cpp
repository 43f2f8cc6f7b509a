#include "app/game_setup.h"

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
    auto game = std::make_unique<Game>(platform, std::move(options));
    screens::register_all(*game);
    game->enter();
    return game;
}

}  // namespace yw
