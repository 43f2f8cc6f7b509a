#include "screens/pond_backdrop.h"

#include <array>
#include <cmath>

#include "platform/canvas.h"

namespace yw::screens {

namespace {

constexpr double PI = 3.14159265358979323846;

// A vertical gradient band over the full width.
void band(Canvas& canvas, double left, double right, double top, double bottom, Color upper,
          Color lower) {
    if (bottom <= top) return;
    const std::array<Vec2, 4> points{Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom},
                                     Vec2{left, bottom}};
    const std::array<Color, 4> colors{upper, upper, lower, lower};
    canvas.draw_polygon(points, colors);
}

// Small deterministic noise so the same frame always paints the same sky.
double hash01(int i, int salt) {
    unsigned x = static_cast<unsigned>(i) * 747796405u + static_cast<unsigned>(salt) * 2891336453u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return static_cast<double>(x & 0xffffff) / static_cast<double>(0x1000000);
}

// One row of tree crowns on the far shore: overlapping round crowns on a solid base, like
// shapes cut from one sheet of paper.
void forest_row(Canvas& canvas, double left, double right, double base, double bottom,
                double height, double spacing, int salt, Color color) {
    canvas.draw_rect({left, base, right - left, bottom - base}, color);
    const int first = static_cast<int>(std::floor(left / spacing)) - 1;
    const int last = static_cast<int>(std::ceil(right / spacing)) + 1;
    for (int i = first; i <= last; ++i) {
        const double r = height * (0.55 + 0.45 * hash01(i, salt));
        const double x = i * spacing + spacing * 0.5 * (hash01(i, salt + 1) - 0.5);
        canvas.draw_circle({x, base - r * 0.35}, r, color);
        // A narrower top on some crowns reads as a fir among the round trees.
        if (hash01(i, salt + 2) > 0.62) {
            const double tip = r * (1.4 + 0.5 * hash01(i, salt + 3));
            const std::array<Vec2, 3> fir{Vec2{x - r * 0.62, base - r * 0.2},
                                          Vec2{x, base - r * 0.35 - tip},
                                          Vec2{x + r * 0.62, base - r * 0.2}};
            canvas.draw_colored_polygon(fir, color);
        }
    }
}

}  // namespace

void draw_pond_backdrop(Canvas& canvas, const BackdropFrame& f) {
    const LayerScope layer(canvas, BACKDROP_LAYER);
    canvas.set_material(nullptr);
    const double width = f.canvas_size.x;
    const double height = f.canvas_size.y;
    const double w = f.waterline;
    const Vec2 o = f.design_offset;

    // Sky: deep blue-green at the top, a little lighter toward the far shore.
    band(canvas, 0, width, 0, w * 0.55, Color::from_hex("0b1d2a"), Color::from_hex("102f40"));
    band(canvas, 0, width, w * 0.55, w, Color::from_hex("102f40"), Color::from_hex("1f4a5a"));

    // Stars, thinning toward the horizon.
    for (int i = 0; i < 70; ++i) {
        const double x = hash01(i, 11) * width;
        const double y = std::pow(hash01(i, 12), 1.6) * w * 0.62;
        const double twinkle = 0.65 + 0.35 * std::sin(f.time * (0.6 + hash01(i, 13)) + i);
        const double r = 0.7 + 1.0 * hash01(i, 14);
        canvas.draw_circle({x, y}, r, Color::from_hex("fff8e3").with_alpha(0.55 * twinkle));
    }

    // The moon, upper right, with a soft glow; the light of the whole scene comes from here.
    const Vec2 moon = o + Vec2{1112.0, 178.0};
    const Color butter = Color::from_hex("ffe49a");
    // Many faint discs stacked, so the glow falls off without visible steps.
    for (int i = 0; i < 24; ++i) {
        canvas.draw_circle(moon, 160.0 - i * 4.6, butter.with_alpha(0.008 + i * 0.0006));
    }
    canvas.draw_circle(moon, 46.0, Color::from_hex("f2edda"));
    canvas.draw_circle(moon + Vec2{-2.0, -2.0}, 43.0, Color::from_hex("fff8df"));
    canvas.draw_circle(moon + Vec2{-14.0, 10.0}, 8.0, Color::from_hex("f2edda"));
    canvas.draw_circle(moon + Vec2{12.0, -14.0}, 5.5, Color::from_hex("f2edda"));
    canvas.draw_circle(moon + Vec2{16.0, 16.0}, 4.0, Color::from_hex("f2edda"));

    // Mist where the sky meets the trees.
    band(canvas, 0, width, w - 250.0, w - 150.0, Color::from_hex("2d6270").with_alpha(0.0),
         Color::from_hex("2d6270").with_alpha(0.18));

    // The far shore: a pale back row and a darker near row.
    forest_row(canvas, 0, width, w - 150.0, w, 62.0, 58.0, 31, Color::from_hex("1d4656"));
    band(canvas, 0, width, w - 150.0, w - 60.0, Color::from_hex("2d6270").with_alpha(0.16),
         Color::from_hex("2d6270").with_alpha(0.0));
    forest_row(canvas, 0, width, w - 92.0, w, 50.0, 44.0, 47, Color::from_hex("123645"));

    // Water, in front of the ground: the bank's stone goes on below the surface, out of sight.
    canvas.set_layer(WATER_LAYER);
    band(canvas, 0, width, w, height, Color::from_hex("1f4a5a"), Color::from_hex("0b1d2a"));
    // The bank's dark reflection just under the surface.
    band(canvas, 0, width, w, w + 34.0, Color::from_hex("0b1d2a").with_alpha(0.55),
         Color::from_hex("0b1d2a").with_alpha(0.0));
    canvas.draw_line({0, w + 1.0}, {width, w + 1.0}, Color::from_hex("8fd0cf").with_alpha(0.18),
                     2.0);

    // The moon's reflection: broken strokes that shiver, closer together near the surface and
    // fading with depth, as the light breaks on small waves.
    const double depth = height - w;
    for (int i = 0; i < 11; ++i) {
        const double k = static_cast<double>(i) / 11.0;
        const double y = w + 12.0 + (depth - 24.0) * k * (0.55 + 0.45 * k);
        const double fade = 1.0 - k;
        const double sway = 7.0 * std::sin(f.time * 1.3 + i * 1.7);
        const double half = (18.0 + 26.0 * hash01(i, 21)) * (0.5 + 0.7 * fade);
        const double gap = 4.0 + 10.0 * hash01(i, 22);
        const double x = moon.x + sway + 10.0 * (hash01(i, 23) - 0.5);
        const Color c = butter.with_alpha(0.06 + 0.2 * fade);
        canvas.draw_line({x - half, y}, {x - gap * 0.5, y}, c, 2.0);
        canvas.draw_line({x + gap * 0.5, y}, {x + half * (0.6 + 0.4 * hash01(i, 24)), y}, c, 2.0);
    }
    // Slow ripples across the pond.
    for (int i = 0; i < 9; ++i) {
        const double y = w + 14.0 + i * (depth - 20.0) / 9.0 + 2.0 * std::sin(f.time * 0.7 + i);
        const double x = hash01(i, 41) * width;
        const double len = 60.0 + 90.0 * hash01(i, 42);
        canvas.draw_arc({x, y - len}, len, PI * 0.5 - 0.35, PI * 0.5 + 0.35,
                        Color::from_hex("8fd0cf").with_alpha(0.08), 1.5, 16);
    }
}

}  // namespace yw::screens
