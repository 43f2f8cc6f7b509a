/*
 * Turns scroll positions into grabber rectangles and pointer heights back into scroll positions,
 * with press() recording the origin that drag() measures from.
 */
#include "ui/scroll_bar.h"

#include <algorithm>

namespace yw::ui {

Rect ScrollBar::grabber(const Rect& track, double view, double content, double scroll, double max_scroll) {
    if (content <= view || content <= 0.0) return track;
    // A track of 200 showing 100 of 400 gets a grabber of 50; at scroll 150 of 300 it sits 75
    // down.
    const double h = std::max(MIN_GRABBER, track.h * view / content);
    const double t = max_scroll > 0 ? scroll / max_scroll : 0.0;
    return {track.x, track.y + (track.h - h) * t, track.w, h};
}

double ScrollBar::press(const Rect& track, const Rect& g, double y, double scroll, double max_scroll) {
    if (y < g.y || y >= g.bottom()) {
        // A click on the track jumps there, then drags.
        scroll = (y - track.y - g.h / 2) / std::max(1.0, track.h - g.h) * max_scroll;
    }
    dragging = true;
    from = y;
    start = std::clamp(scroll, 0.0, max_scroll);
    return start;
}

double ScrollBar::drag(const Rect& track, const Rect& g, double y, double max_scroll) const {
    // Not clamped here, so the caller has to limit the result.
    return start + (y - from) / std::max(1.0, track.h - g.h) * max_scroll;
}

bool ScrollBar::release() {
    const bool was = dragging;
    dragging = false;
    return was;
}

}  // namespace yw::ui
