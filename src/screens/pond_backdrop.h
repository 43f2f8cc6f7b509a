#pragma once
// The night around the menu's pond: a deep sky with a few stars, the cream moon at the upper
// right with its glow, two rows of forest on the far shore, and the water below the bank with
// the moon's broken reflection. Painted in canvas pixels: the sky on a layer under the world
// pass, so the bank, the frog and the plants stand in front of it, and the water on a layer
// over it, from the waterline down, where the bank's stone would otherwise show.

#include "core/geometry.h"

namespace yw {
class Canvas;
}

namespace yw::screens {

inline constexpr int BACKDROP_LAYER = -12;
inline constexpr int WATER_LAYER = 2;

struct BackdropFrame {
    Vec2 canvas_size{1280.0, 800.0};
    Vec2 design_offset;      // where the 1280 x 800 frame sits in the canvas
    double waterline = 700;  // canvas y of the water surface
    double time = 0.0;       // seconds, for the shimmer and the twinkle
};

void draw_pond_backdrop(Canvas& canvas, const BackdropFrame& frame);

}  // namespace yw::screens
