/*
 * Works out the zoom and offset that fit a map or zoom about a point, and rounds points to the
 * snapping grid.
 */
#include "screens/level_editor_view.h"

#include <algorithm>
#include <cmath>

namespace yw::screens {

void EditorView::fit(const Rect& map) {
    zoom = std::clamp(std::min((VIEW.w - FIT_MARGIN) / map.w, (VIEW.h - FIT_MARGIN) / map.h), MIN_ZOOM,
                      MAX_ZOOM);
    offset = map.center() - VIEW.center() / zoom;
    fitted = true;
}

void EditorView::zoom_at(Vec2 screen, double factor) {
    const Vec2 page = to_page(screen);
    zoom = std::clamp(zoom * factor, MIN_ZOOM, MAX_ZOOM);
    // Solves to_page(screen) == page for the offset, so it needs the zoom after clamping.
    offset = page - screen / zoom;
}

Vec2 snap_point(Vec2 p, bool snap) {
    if (!snap) return p;
    return {std::round(p.x / SNAP_STEP) * SNAP_STEP, std::round(p.y / SNAP_STEP) * SNAP_STEP};
}

}  // namespace yw::screens
