#pragma once
// The status message: the last refusal or confirmation the shell recorded, and how long it has
// left. Recording it is all the callers do; its time counts down by the frame time. The play
// HUD's pill shows it (shell/status_pill.h); a new message replaces the old one.

#include <algorithm>
#include <string>
#include <string_view>

namespace yw {

inline constexpr double DEFAULT_TOAST_TIME = 3.0;
inline constexpr double CONFIRM_TOAST_TIME = 1.8;

struct StatusLine {
    std::string toast;
    double toast_left = 0.0;
    // Time since the message was recorded, counted by the same frames (the pill fades it in).
    double toast_age = 0.0;

    void notify(std::string_view message, double seconds = DEFAULT_TOAST_TIME) {
        toast = std::string(message);
        toast_left = seconds;
        toast_age = 0.0;
    }
    void count_down(double delta) {
        toast_left = std::max(0.0, toast_left - delta);
        toast_age += delta;
    }
    // The message as the player would read it ("" when it has run out).
    std::string_view text() const { return toast_left > 0.0 ? std::string_view(toast) : ""; }
};

}  // namespace yw
