#pragma once
// The headless monkey: the whole game on the null platform (no window, no sound), fed random
// input for a number of frames — keys tapped and held, typing, pointer moves, clicks, drags and
// the wheel, touches and the phone's back request in the phone preview, window resizes, focus
// and pause changes, uneven frame times — to find crashes, sanitizer reports and stalls on every
// screen that random play can reach.
//
//   yingwei --qa --monkey FRAMES --seed N [--mobile-preview]
//
// The same seed gives the same run. When the game asks to quit (the menu's quit choice, a close
// request) a fresh game is started on a fresh platform and the run goes on. The run fails (exit
// code 1) on a frame that takes longer than `slow_frame` seconds of real time or on an exception;
// the seed, the frame and the screen are printed either way; a frame that never ends is caught
// by a watchdog thread. A crash prints the seed too: it is the first line of the run.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/null_platform.h"
#include "shell/command_line.h"

namespace yw {

struct MonkeyOptions {
    int frames = 0;
    std::uint64_t seed = 0;
    bool mobile = false;      // also touches, the back request and app pause and resume
    double slow_frame = 1.0;  // seconds of real time
    // A frame still running after this many seconds is a hang: the process ends at once with
    // exit code 1, after printing the seed.
    double hang = 10.0;
};

// One game under the monkey, on its own null platform.
class MonkeySubject {
public:
    virtual ~MonkeySubject() = default;
    virtual void input(const InputEvent& event) = 0;
    virtual void update(double delta) = 0;
    virtual void draw(Canvas& canvas) = 0;
    // Where the game is ("menu", "play", …), for the report.
    virtual std::string where() const = 0;
    // Canvas rectangles worth clicking now (widgets that take the pointer); a share of the
    // clicks and taps aims at them, so that random play finds its way through the screens.
    virtual std::vector<Rect> targets() const { return {}; }
};

using MakeSubject = std::function<std::unique_ptr<MonkeySubject>(NullPlatform& platform)>;

// Runs the monkey; 0 when every frame ran in time, 1 otherwise. Reports go to `log`.
int run_monkey(const MonkeyOptions& options, const PlatformOptions& platform_options,
               const MakeSubject& make, std::ostream& log);

// The monkey on the real game node, as the command line asks (`args` without the program's
// name are handed to the game).
int run_game_monkey(const CommandLine& line, const std::vector<std::string>& args, std::ostream& log);

}  // namespace yw
