// The sky: the night air behind everything, the moon in its halo and the drifting clouds.

#include <cmath>

#include "noise.h"
#include "paint.h"
#include "present/art_regions.h"
#include "stage/stage_sheets.h"

namespace yw::forge {

namespace {

// Where the moon stands in the atmosphere picture (its place on a 1280 × 800 canvas, seen
// through the atmosphere plane), so the sky is palest round it.
constexpr Vec2 MOON_IN_AIR{816.0, 175.0};

}  // namespace

void draw_atmosphere(cairo_t* cr) {
    const auto& p = art::ATMOSPHERE;
    // Deep at the top, a paler band of mist over the far shore, darker again toward the water;
    // the air round the moon glows; slow wisps of mist across the lower sky.
    pixels(cr, {0, 0, p.width, p.height}, [&](double x, double y) {
        const double v = y / p.height;
        Rgb c = v < 0.6 ? mix(pal::NIGHT0, mix(pal::NIGHT2, pal::NIGHT3, 0.6), smoothstep(0.0, 0.6, v))
                        : mix(mix(pal::NIGHT2, pal::NIGHT3, 0.6), pal::NIGHT1, smoothstep(0.6, 1.0, v));
        const double band = std::exp(-std::pow((v - 0.58) / 0.13, 2));
        const double mist = fbm(x / 300, y / 60, 1201, 5);
        c = mix(c, pal::NIGHT4, 0.5 * band * smoothstep(0.3, 0.75, mist));
        const double mx = (x - MOON_IN_AIR.x) / p.width, my = (y - MOON_IN_AIR.y) / p.height * 0.8;
        const double d2 = mx * mx + my * my;
        c = mix(c, mix(pal::NIGHT4, pal::CREAM, 0.22), 0.5 * std::exp(-d2 / 0.05));
        c = mix(c, mix(pal::NIGHT4, pal::CREAM, 0.5), 0.25 * std::exp(-d2 / 0.008));
        const double wisp = fbm(x / 520 + 3.0, y / 38, 1207, 4);
        c = mix(c, mix(pal::NIGHT3, pal::NIGHT4, 0.7), 0.22 * smoothstep(0.55, 0.8, wisp) * smoothstep(0.2, 0.5, v));
        return rgba(c);
    });
}

void draw_moon(cairo_t* cr) {
    const auto& p = art::MOON;
    const double cx = p.width / 2, cy = p.height / 2, r = art::MOON_DISC_RADIUS;
    // The halo: a wide soft glow and a tighter bright ring close to the disc.
    pixels(cr, {0, 0, p.width, p.height}, [&](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        if (d <= r - 2.0) return Rgba{0, 0, 0, 0};
        const double t = (d - r) / (p.width / 2 - r);
        const double glow = 0.26 * std::exp(-t * 4.5) + 0.16 * std::exp(-t * 18.0);
        const double edge = 1.0 - smoothstep(0.82, 1.0, t);
        const Rgb c = mix(pal::CREAM, mix(pal::NIGHT4, pal::CREAM, 0.55), smoothstep(0.0, 0.6, t));
        return Rgba{c.r, c.g, c.b, glow * edge};
    });
    // The disc: cream, darker toward its lower left limb, with soft grey seas.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    pixels(cr, {cx - r, cy - r, 2 * r, 2 * r}, [&](double x, double y) {
        const double dx = (x - cx) / r, dy = (y - cy) / r;
        const double rr = std::sqrt(dx * dx + dy * dy);
        const double limb = std::sqrt(std::max(0.0, 1.0 - rr * rr));
        // Cream, a shade below white so that the grade and the glow leave it cream.
        Rgb c = mix(mix(pal::BUTTER, pal::CREAM, 0.5), pal::CREAM, 0.3 + 0.5 * limb);
        c = mix(c, pal::BUTTER, 0.15);
        c = {c.r * 0.9, c.g * 0.88, c.b * 0.84};
        c = mix(c, mix(pal::CREAM, pal::STONE2, 0.45), 0.12 * smoothstep(-0.2, 0.9, -dx + dy));
        const double sea = fbm(x / 120, y / 120, 431, 4);
        c = mix(c, mix(pal::BUTTER, pal::STONE2, 0.6), 0.5 * smoothstep(0.5, 0.68, sea));
        const double fleck = fbm(x / 22, y / 22, 433, 3);
        c = mix(c, mix(pal::CREAM, pal::STONE2, 0.35), 0.1 * smoothstep(0.6, 0.78, fleck));
        return rgba(c);
    });
    // A few soft craters, shaded on their lower left.
    const double craters[][3] = {{-0.42, -0.18, 0.13}, {0.28, 0.36, 0.1}, {0.12, -0.5, 0.07}, {-0.1, 0.55, 0.06}};
    for (const auto& k : craters)
        glow(cr, cx + k[0] * r - k[2] * r * 0.15, cy + k[1] * r + k[2] * r * 0.15, k[2] * r,
             mix(pal::CREAM, pal::STONE2, 0.6), 0.22);
    cairo_restore(cr);
    // A soft antialiased rim so the disc meets its halo without a hard edge.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 1.0, 0, 2 * M_PI);
    cairo_set_line_width(cr, 3.0);
    set(cr, pal::CREAM, 0.6);
    cairo_stroke(cr);
}

void draw_clouds(cairo_t* cr) {
    const auto& p = art::CLOUDS;
    // Long soft banks of cloud: a few wide lumps along two lines, frayed by noise, densest in
    // their middles and thinning to nothing well inside the picture's edges.
    pixels(cr, {0, 0, p.width, p.height}, [&](double x, double y) {
        const double u = x / p.width, v = y / p.height;
        double density = 0.0;
        const double banks[][4] = {{0.27, 0.45, 0.24, 0.13}, {0.66, 0.58, 0.27, 0.11}, {0.5, 0.33, 0.17, 0.08},
                                   {0.82, 0.38, 0.12, 0.07}};
        for (const auto& b : banks) {
            const double dx = (u - b[0]) / b[2], dy = (v - b[1]) / b[3];
            density = std::max(density, std::exp(-(dx * dx + dy * dy) * 1.6));
        }
        const double fray = fbm(x / 90, y / 40, 2201, 5);
        const double shape = smoothstep(0.25, 0.85, density * (0.55 + 0.9 * fray));
        const double fade = smoothstep(0.0, 0.08, u) * smoothstep(1.0, 0.92, u) * smoothstep(0.0, 0.1, v) *
                            smoothstep(1.0, 0.88, v);
        const double lit = smoothstep(0.2, 0.9, 1.0 - v + 0.3 * (u - 0.5));
        const Rgb c = mix(hex(0xc9dde6), pal::PAPER, 0.5 * lit);
        return Rgba{c.r, c.g, c.b, 0.92 * shape * fade};
    });
}

}  // namespace yw::forge
