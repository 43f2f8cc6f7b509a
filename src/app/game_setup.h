#pragma once
// The game node as the program runs it: the built-in catalogue, the official replays, the night
// presentation and every screen, entered and ready for its first frame. main() and the monkey
// build it the same way.

#include <memory>
#include <string>
#include <vector>

#include "shell/game.h"

namespace yw {

// `args` are the program's own arguments (without the program's name).
std::unique_ptr<Game> make_game(Platform& platform, std::vector<std::string> args);

}  // namespace yw
