// Weather pictures: the snow cap laid along ledges (it tiles from its right edge to its left),
// and the two soft blots the mist and the snowflakes are drawn with.

#include <cmath>

#include "noise.h"
#include "paint.h"
#include "present/art_regions.h"
#include "stage/stage_sheets.h"

namespace yw::forge {

namespace {

// A white radial blot whose opacity passes through the given stops.
void blot(cairo_t* cr, const art::Picture& p, const double (&opacity)[4], const double (&at)[4]) {
    const double r = p.width / 2;
    cairo_pattern_t* g = cairo_pattern_create_radial(r, r, 0, r, r, r);
    for (int i = 0; i < 4; ++i) cairo_pattern_add_color_stop_rgba(g, at[i], 1, 1, 1, opacity[i]);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

}  // namespace

void draw_snow_cap(cairo_t* cr) {
    const Rect r = art::SNOW_CAP_REGION;
    // The cap sits 0.42 of its height above the ledge: a rounded bank of snow on top, a soft lip
    // hanging over the edge below that, a few drips. The bumps repeat exactly every region width.
    const int period = 8;
    pixels(cr, {r.x, r.y - 4, r.w, r.h + 8}, [&](double x, double y) {
        const double u = (x - r.x) / r.w;
        const double bump = fbm(u * period, 0.3, 6601, 3, 0.5, period);
        const double top = r.y + r.h * (0.02 + 0.16 * (1.0 - bump));
        const double lip = fbm(u * period * 2.0, 0.7, 6603, 3, 0.5, period * 2);
        const double bottom = r.y + r.h * (0.8 + 0.19 * lip);
        if (y < top - 2.0 || y > bottom + 2.0) return Rgba{0, 0, 0, 0};
        const double a = smoothstep(top - 2.0, top + 2.0, y) * (1.0 - smoothstep(bottom - 3.0, bottom + 2.0, y));
        const double v = (y - top) / std::max(1.0, bottom - top);
        Rgb c = mix(pal::PAPER, hex(0xbcd3e6), smoothstep(0.25, 1.0, v));
        c = mix(c, hex(0xffffff), 0.4 * (1.0 - smoothstep(0.0, 0.2, v)));
        return Rgba{c.r, c.g, c.b, a};
    });
}

void draw_mist_blot(cairo_t* cr) { blot(cr, art::MIST_BLOT, {1.0, 0.7, 0.18, 0.0}, {0.0, 0.28, 0.65, 1.0}); }
void draw_snow_flake(cairo_t* cr) { blot(cr, art::SNOW_FLAKE, {1.0, 0.95, 0.4, 0.0}, {0.0, 0.35, 0.72, 1.0}); }

}  // namespace yw::forge
