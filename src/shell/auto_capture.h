#pragma once
// The automated capture of a "--qa" run: the 30th frame schedules a picture, which is taken
// once that frame has been drawn; then the run either moves to the next level ("--render-all")
// or ends with 0 when every picture was saved and 1 when one was not.
//
// The frame loop calls count_frame() once per frame (after the update), draws and presents, and
// then, when pending(), saves the picture to path() and hands the outcome to finish().

#include <optional>
#include <string>

#include "shell/command_line.h"

namespace yw {

inline constexpr int CAPTURE_FRAME = 30;

class AutoCapture {
public:
    AutoCapture(const CommandLine& line, int level_count);

    // An automated run that will take pictures ("--qa" with "--capture" or "--render-all").
    bool active() const { return qa_ && (render_all_ || !capture_path_.empty()); }
    bool render_all() const { return qa_ && render_all_; }

    // Counts a frame of an automated run; true when this frame scheduled the capture.
    bool count_frame();
    bool pending() const { return pending_; }
    int frames() const { return frames_; }

    // Where the picture of `level_index` goes: "artifacts/level_NN.png" with "--render-all",
    // else the "--capture" path.
    std::string path(int level_index) const;

    struct Outcome {
        std::string line;               // "CAPTURE <path> result=<code>"
        std::optional<int> next_level;  // start this level; the next capture follows 30 frames on
        std::optional<int> exit_code;   // or end the run with this code
    };
    // The picture of `level_index` was saved (or not).
    Outcome finish(int level_index, bool saved);

private:
    bool qa_;
    bool render_all_;
    std::string capture_path_;
    int level_count_;
    int frames_ = 0;
    bool pending_ = false;
    bool any_failed_ = false;
};

}  // namespace yw
