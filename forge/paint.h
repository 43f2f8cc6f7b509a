#pragma once
// The forge's drawing toolkit: cut-paper shapes lit from the upper right (gradient, a lit rim,
// a shaded rim, a darker outline), soft shadows and glows, smooth paths through points, and
// pixel passes (blur, paper grain). Everything is deterministic.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/geometry.h"
#include "ui/verb_table.h"

namespace yw::forge {

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
Rgb darker(Rgb c, double amount);   // toward the ink, 0 … 1
Rgb lighter(Rgb c, double amount);  // toward the moon's cream, 0 … 1

// The palette of the night pond.
namespace pal {
inline constexpr Rgb NIGHT0 = hex(0x0b1d2a), NIGHT1 = hex(0x102f40), NIGHT2 = hex(0x123645),
                     NIGHT3 = hex(0x1f4a5a), NIGHT4 = hex(0x2d6270);
inline constexpr Rgb CREAM = hex(0xfff8df), BUTTER = hex(0xffe49a), PAPER = hex(0xfff8e3),
                     PAPER2 = hex(0xf2edda);
inline constexpr Rgb INK = hex(0x172d40), INK2 = hex(0x183047), INK3 = hex(0x243849);
inline constexpr Rgb MOSS0 = hex(0x2f5a3c), MOSS1 = hex(0x4f7a4a), MOSS2 = hex(0x7fae6a),
                     MINT = hex(0xbcf3ca);
inline constexpr Rgb STONE0 = hex(0x3d4c57), STONE1 = hex(0x5a6b78), STONE2 = hex(0x8c9aa3);
inline constexpr Rgb WOOD0 = hex(0x5e3b22), WOOD1 = hex(0x8a5a34), WOOD2 = hex(0xb98552),
                     WOOD3 = hex(0xd9a66b);
inline constexpr Rgb FROG = hex(0x6fbf5a), FROG_SHADE = hex(0x3f8a44), FROG_BELLY = hex(0xf2e6b0),
                     FROG_CHEEK = hex(0xe99a8a);
inline constexpr Rgb CHASE = hex(look_of(Verb::chase).colour), HOP = hex(look_of(Verb::hop).colour),
                     BITE = hex(look_of(Verb::bite).colour);
inline constexpr Rgb TONGUE = hex(0xe0606e), MOUTH = hex(0x5a1f2c);
}  // namespace pal

using PathFn = std::function<void(cairo_t*)>;

// How a cut-paper shape is filled and edged.
struct Style {
    Rgb fill;
    Rgb line = pal::INK;
    double line_width = 0.0;  // 0: no outline
    double light = 0.16;      // how much lighter the upper-right part is
    double shade = 0.2;       // how much darker the lower-left part is
    double rim = 0.0;         // width of the lit crescent on the upper-right edge
    double rim_alpha = 0.45;
    double dark_rim = 0.0;    // width of the shaded crescent on the lower-left edge
    double alpha = 1.0;
};

void set(cairo_t* cr, Rgb c, double a = 1.0);

// Builds the path with fn and paints it in the style; leaves no current path.
void shape(cairo_t* cr, const PathFn& fn, const Style& s);
// A flat fill of the path, with an optional outline.
void flat(cairo_t* cr, const PathFn& fn, Rgb fill, double alpha = 1.0, Rgb line = pal::INK,
          double line_width = 0.0);
// A blurred copy of the path's fill, offset by (dx, dy) device pixels.
void soft_shadow(cairo_t* cr, const PathFn& fn, double dx, double dy, double blur, Rgb c,
                 double alpha);
// A radial light: full alpha at the centre fading to nothing at r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// Paints inside the path only (the path is used as a clip).
void clipped(cairo_t* cr, const PathFn& clip, const std::function<void()>& paint);

// Paths.
void smooth_closed(cairo_t* cr, const std::vector<Vec2>& pts, double tension = 1.0);
void smooth_open(cairo_t* cr, const std::vector<Vec2>& pts, double tension = 1.0);
void polygon(cairo_t* cr, const std::vector<Vec2>& pts);
void rounded_rect(cairo_t* cr, Rect r, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// An ellipse whose outline wanders a little, as if cut by hand.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, double wobble, uint32_t seed,
          int points = 14, double rotation = 0.0);
std::vector<Vec2> blob_points(double cx, double cy, double rx, double ry, double wobble,
                              uint32_t seed, int points = 14, double rotation = 0.0);

// A stroked open line with round ends.
void line(cairo_t* cr, const std::vector<Vec2>& pts, double width, Rgb c, double alpha = 1.0,
          bool smooth = false);

// A colour with its own opacity (straight, not premultiplied).
struct Rgba {
    double r, g, b, a;
};
inline Rgba rgba(Rgb c, double a = 1.0) { return {c.r, c.g, c.b, a}; }

// Paints fn(x, y) at every device pixel that `box` (user space) covers, through the current clip;
// fn receives the pixel centre in user space. The textures of stone, wood and water go here.
void pixels(cairo_t* cr, Rect box, const std::function<Rgba(double x, double y)>& fn);

// Draws `draw` scaled and centred to fill `region` (user space), keeping its shape: the drawing's
// ink is measured first, then the drawing is made once more, for real, under the fitting
// transform. `stretch` (>= 1) allows that much more scale along the axis that would fall short;
// align_y places a drawing that is wider than the region's shape (0 top, 0.5 middle, 1 bottom).
// A pixel counts as ink from opacity `ink` (0 … 255) on: the default leaves faint glows out of
// the measure (they are cut at the region's edge), 1 takes them in whole so they fade out
// inside it. Returns the scale used.
double fit(cairo_t* cr, Rect region, const std::function<void(cairo_t*)>& draw,
           double margin = 0.03, double stretch = 1.0, double align_y = 0.5, int ink = 96);

// Pixel passes over a whole image surface.
cairo_surface_t* new_image(int w, int h);
void blur(cairo_surface_t* s, double radius);
// Faint paper fibre over every painted pixel; strength about 0.03 … 0.08.
void grain(cairo_surface_t* s, double strength, uint32_t seed);

}  // namespace yw::forge
