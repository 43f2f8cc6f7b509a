#pragma once
// The "expand" content scaling. Screens are laid out in a 1280 × 800 design frame; the canvas
// keeps 1280 × 800 in the window's limiting dimension and grows in the other, and one uniform
// scale maps canvas pixels to the window's real pixels. Pure arithmetic, shared by every backend.

#include "core/geometry.h"

namespace yw {

inline constexpr Vec2 DESIGN_SIZE{1280.0, 800.0};

// How far a notch or a rounded corner reaches in from each edge of the display, in real
// pixels.
struct SafeInsets {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    bool operator==(const SafeInsets&) const = default;
};

// Real window pixels per canvas pixel: the smaller of the two axis ratios.
double canvas_scale_for(Vec2 window_size);

// The canvas that fills the window at that scale; at least the design size on one axis.
Vec2 canvas_size_for(Vec2 window_size);

// Where the design frame's top-left corner sits in the canvas: centred, or (0, 0) for
// screens that use the canvas as it is (the workshop).
Vec2 ui_center_offset(Vec2 canvas_size, bool centred = true);

Vec2 window_to_canvas(Vec2 window_point, Vec2 window_size);
Vec2 canvas_to_window(Vec2 canvas_point, Vec2 window_size);
// A rectangle of real window pixels in canvas pixels (the inverse of the canvas's scaling).
Rect window_rect_to_canvas(const Rect& window_rect, Vec2 window_size);

}  // namespace yw
