/*
 * Converts between window pixels and canvas pixels. Each conversion takes its factor from
 * canvas_scale_for, so both directions agree as long as the same window size is passed.
 */
#include "platform/canvas_math.h"

#include <algorithm>

namespace yw {

double canvas_scale_for(Vec2 window_size) {
    // A minimised or zero-sized window must not give a zero scale (everything divides by it).
    double w = std::max(window_size.x, 1.0);
    double h = std::max(window_size.y, 1.0);
    // The smaller ratio lets the whole design frame fit: 1920 × 800 gives min(1.5, 1.0) = 1.0,
    // hence a 1920 × 800 canvas and a centring offset of (320, 0).
    return std::min(w / DESIGN_SIZE.x, h / DESIGN_SIZE.y);
}

Vec2 canvas_size_for(Vec2 window_size) {
    double s = canvas_scale_for(window_size);
    return {std::max(window_size.x, 1.0) / s, std::max(window_size.y, 1.0) / s};
}

Vec2 ui_center_offset(Vec2 canvas_size, bool centred) {
    if (!centred) return {0.0, 0.0};
    return (canvas_size - DESIGN_SIZE) * 0.5;
}

Vec2 window_to_canvas(Vec2 window_point, Vec2 window_size) {
    return window_point / canvas_scale_for(window_size);
}

Vec2 canvas_to_window(Vec2 canvas_point, Vec2 window_size) {
    return canvas_point * canvas_scale_for(window_size);
}

Rect window_rect_to_canvas(const Rect& r, Vec2 window_size) {
    const double s = canvas_scale_for(window_size);
    return {r.x / s, r.y / s, r.w / s, r.h / s};
}

}  // namespace yw
