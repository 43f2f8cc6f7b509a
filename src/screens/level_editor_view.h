#pragma once
// The workshop's view of the page: which page point sits at the screen origin and how many
// screen pixels a page pixel takes. A page point p shows at (p − offset) × zoom; the workshop
// writes both into the game's camera, so the game's own screen-to-page conversion serves it.

#include "core/geometry.h"

namespace yw::screens {

// The canvas viewport of the workshop, in screen (design) pixels.
inline constexpr Rect VIEW{24, 132, 930, 590};
inline constexpr double MIN_ZOOM = 0.12;
inline constexpr double MAX_ZOOM = 3.0;
inline constexpr double WHEEL_ZOOM = 1.15;   // per wheel notch, at the pointer
inline constexpr double BUTTON_ZOOM = 1.2;   // "－" / "＋", at the centre of VIEW
inline constexpr double FIT_MARGIN = 48.0;   // screen pixels left around a fitted map
inline constexpr double SNAP_STEP = 10.0;

struct EditorView {
    Vec2 offset;
    double zoom = 1.0;
    bool fitted = false;

    Vec2 to_screen(Vec2 page) const { return (page - offset) * zoom; }
    Vec2 to_page(Vec2 screen) const { return screen / zoom + offset; }
    Rect to_screen(const Rect& page) const { return {to_screen(page.position()), page.size() * zoom}; }

    // The whole map in VIEW with FIT_MARGIN to spare, centred.
    void fit(const Rect& map);
    // Zooms by `factor` (clamped to MIN_ZOOM … MAX_ZOOM) keeping the page point under `screen`.
    void zoom_at(Vec2 screen, double factor);
    // The page follows a pointer that moved by `screen_delta`.
    void pan(Vec2 screen_delta) { offset -= screen_delta / zoom; }
};

// Each coordinate to the nearest multiple of SNAP_STEP when `snap`, else unchanged.
Vec2 snap_point(Vec2 p, bool snap);

}  // namespace yw::screens
