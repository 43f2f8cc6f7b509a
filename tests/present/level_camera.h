#pragma once
// The desktop framing of a level, as the game shell frames it: the play view above the water,
// the level's full width, from just above its highest thing down to its bottom. The scene tests
// and the benchmark draw levels the way a player sees them without a shell.

#include <algorithm>

#include "core/world.h"
#include "present/scene_inputs.h"

namespace yw::present::testing {

inline CameraView level_camera(const World& w, Vec2 canvas) {
    const double waterline = canvas.y - 54.0;
    const Rect view{24.0, 96.0, canvas.x - 48.0, waterline - 96.0};
    double top = w.bounds.bottom();
    for (const Tile& t : w.terrain) top = std::min(top, t.rect.y - 64.0);
    top = std::min(top, w.player.pos.y - 48.0);
    for (const Actor& a : w.actors) top = std::min(top, a.pos.y - 48.0);
    top = std::max(top, w.bounds.y);
    const Rect frame{w.bounds.x, top, w.bounds.w, w.bounds.bottom() - top};
    CameraView c;
    c.canvas_size = canvas;
    c.zoom = std::min({1.6, view.w / frame.w, view.h / frame.h});
    const Vec2 origin = view.position() + (view.size() - frame.size() * c.zoom) * 0.5;
    c.offset = frame.position() - origin / c.zoom;
    return c;
}

}  // namespace yw::present::testing
