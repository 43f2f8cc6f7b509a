#pragma once
// The game node as the program runs it: the built-in catalogue, the official replays, the night
// presentation and every screen, entered and ready for its first frame. main() and the monkey
// build it the same way.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/game.h"

namespace yw {

// `args` are the program's own arguments (without the program's name); `play_layout` the level
// file they name, already read (read_play_file).
std::unique_ptr<Game> make_game(Platform& platform, std::vector<std::string> args,
                                std::optional<LevelLayout> play_layout = std::nullopt);

// The level file the command line names ("--play-file" PATH or a bare PATH), read through the
// level file reader before any window opens. A file the reader refuses is told on `err` as
// "<path>: <the reader's message>" and sets `refused`; the program then ends with
// EXIT_REFUSED_FILE. Nothing at all when the line names no file.
struct PlayFile {
    std::optional<LevelLayout> level;
    bool refused = false;
};
inline constexpr int EXIT_REFUSED_FILE = 2;
PlayFile read_play_file(const CommandLine& line, std::ostream& err);

}  // namespace yw
