#pragma once
// The built-in catalogue and the official solutions, as the game node takes them.

#include <memory>

#include "shell/game.h"

namespace yw {

// The 28 levels, the campaign order and the difficulty ratings.
LevelCatalog builtin_catalog();

// A runner for the official solution of a built-in level.
std::unique_ptr<ReplayRunner> make_official_replay();

}  // namespace yw
