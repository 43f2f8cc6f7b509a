#pragma once
// The vertical scroll bar the scrolling lists share: where its grabber sits for a scroll
// position, and the drag that a press on it starts (a press on the track outside the grabber
// jumps there first). The list owns the scroll position; the bar only turns pointer motion
// into new positions.

#include "core/geometry.h"

namespace yw::ui {

struct ScrollBar {
    static constexpr double MIN_GRABBER = 28.0;

    // The grabber inside `track` when `view` of `content` (heights) shows, scrolled to
    // `scroll` of `max_scroll`. The whole track when everything shows.
    static Rect grabber(const Rect& track, double view, double content, double scroll, double max_scroll);

    // A press at height `y`: the scroll position to take now (the same unless the track was hit
    // outside the grabber); the drag starts.
    double press(const Rect& track, const Rect& grabber_now, double y, double scroll, double max_scroll);
    // The scroll position for the pointer at `y` during the drag.
    double drag(const Rect& track, const Rect& grabber_now, double y, double max_scroll) const;
    // True when a drag was running.
    bool release();

    bool dragging = false;
    double from = 0.0;   // where the drag began
    double start = 0.0;  // the scroll position then
};

}  // namespace yw::ui
