/*
 * Counts the frames of an automated run until a picture is due, names its file, and once told how
 * the save went, chooses between another level and an exit code.
 */
#include "shell/auto_capture.h"

#include <cstdio>

namespace yw {

AutoCapture::AutoCapture(const CommandLine& line, int level_count)
    : qa_(line.qa), render_all_(line.render_all), capture_path_(line.capture_path), level_count_(level_count) {}

bool AutoCapture::count_frame() {
    if (!qa_) return false;
    ++frames_;
    // Equality fires once per count, so nothing more is scheduled until finish() sets frames_ back
    // to zero.
    if (frames_ == CAPTURE_FRAME && !pending_ && active()) {
        pending_ = true;
        return true;
    }
    return false;
}

std::string AutoCapture::path(int level_index) const {
    if (!render_all()) return capture_path_;
    char name[48];
    std::snprintf(name, sizeof name, "artifacts/level_%02d.png", level_index);
    return name;
}

AutoCapture::Outcome AutoCapture::finish(int level_index, bool saved) {
    Outcome out;
    out.line = "CAPTURE " + path(level_index) + " result=" + (saved ? "0" : "1");
    pending_ = false;
    any_failed_ = any_failed_ || !saved;
    // With three levels, indices 0 and 1 lead on to 1 and 2, while index 2 ends the run.
    if (render_all() && level_index >= 0 && level_index < level_count_ - 1) {
        out.next_level = level_index + 1;
        frames_ = 0;
    } else {
        // A run of many pictures succeeds only when every one of them was saved.
        out.exit_code = any_failed_ ? 1 : 0;
    }
    return out;
}

}  // namespace yw
