#pragma once
// The game's own arguments. Every flag is looked for anywhere on the line; "--level" and
// "--capture" read the argument after them (which is still looked at as a flag in its own
// right), the last of each wins, and either one as the very last argument is ignored.
// Arguments the game does not know are ignored, except that an argument not starting with '-'
// that no option took as its value names a level file to play, as "--play-file" does (the
// last one named wins).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas_math.h"

namespace yw {

struct CommandLine {
    bool qa = false;              // "--qa": automated run, no per-user files
    int level = -1;               // "--level" N; negative: no level (the menu)
    std::string capture_path;     // "--capture" PATH
    bool render_all = false;      // "--render-all"
    bool edit = false;            // "--edit"
    bool mobile_preview = false;  // "--mobile-preview"
    bool intro_preview = false;   // "--intro-preview"
    int monkey_frames = 0;        // "--monkey" FRAMES: random input for that many frames (0: off)
    int seed = 0;                 // "--seed" N: the monkey's random seed
    std::string play_file;        // "--play-file" PATH, or a bare PATH: a level file to play
    // "--safe-area" L,T,R,B: a pretended notch, in real pixels from each edge (the phone
    // preview reads it).
    std::optional<SafeInsets> safe_area;
    // What was wrong with an argument the game could not read ("" when nothing was); the
    // program says it and does not start.
    std::string error;
};

CommandLine parse_command_line(std::span<const std::string_view> args);
// argv as main() receives it; argv[0] (the program) is skipped.
CommandLine parse_command_line(int argc, const char* const* argv);

// A whole number from a text the way "--level" reads it: its digits in order (up to a '.'),
// negative when a '-' comes before the first digit; 0 when there are no digits. Values past
// the int range are clamped.
int read_whole_number(std::string_view text);

// "L,T,R,B": four whole numbers of pixels, none negative; nothing for any other text.
std::optional<SafeInsets> read_safe_insets(std::string_view text);

enum class FirstScreen { Workshop, LevelFile, Level, Menu };

// "--edit" wins over everything; then a level file; then a level of 0 or more, or
// "--render-all", starts a level; otherwise the menu.
FirstScreen first_screen(const CommandLine& line);
// The level to start when first_screen() is Level: max(N, 0).
int first_level(const CommandLine& line);

}  // namespace yw
