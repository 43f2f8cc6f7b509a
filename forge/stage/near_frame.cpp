// The frame of near leaves: dark willow sprays hanging into the top corners, ferns and reeds
// rising from the bottom corners and along the sides, the whole middle left open for the world.

#include <cmath>

#include "noise.h"
#include "paint.h"
#include "present/art_regions.h"
#include "stage/silhouettes.h"
#include "stage/stage_sheets.h"

namespace yw::forge {

void draw_near_frame(cairo_t* cr) {
    const auto& p = art::NEAR_FRAME;
    const stage::Ink ink{mix(pal::NIGHT0, pal::MOSS0, 0.32), mix(pal::NIGHT3, pal::MINT, 0.2), 2.0, 0.55};
    const stage::Ink deep{mix(pal::NIGHT0, pal::MOSS0, 0.18), mix(pal::NIGHT3, pal::MINT, 0.15), 1.6, 0.45};
    // The canvas edge lies about 58 pixels in from the picture's sides and 36 from its top and
    // bottom: leaves reach no further than a few dozen pixels past it, except in the corners.
    // Top corners: boughs reaching in, their leaves hanging.
    stage::leafy_bough(cr, {-20, 30}, {260, 70}, 34, 5501, deep, 1.0);
    stage::leafy_bough(cr, {-20, 10}, {170, 120}, 30, 5503, ink, 1.1);
    stage::leafy_bough(cr, {p.width + 20, 24}, {p.width - 300, 62}, 34, 5505, deep, -1.0);
    stage::leafy_bough(cr, {p.width + 20, 8}, {p.width - 190, 118}, 30, 5507, ink, -1.1);
    // Hanging strands from the top corners.
    Rng rng(5511);
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 9; ++i) {
            const double x = side == 0 ? rng.uniform(10, 200) : p.width - rng.uniform(10, 220);
            const double len = rng.uniform(60, 170) * (1.0 - (side == 0 ? x : p.width - x) / 320.0);
            line(cr, {{x, -5}, {x + rng.uniform(-6, 6), len * 0.5}, {x + rng.uniform(-10, 10), len}},
                 rng.uniform(2.0, 3.5), ink.body, 1.0, true);
            for (double y = 20; y < len; y += rng.uniform(12, 20)) {
                const double lx = x + (y / len) * rng.uniform(-8, 8);
                stage::cut(cr, [=](cairo_t* c) { ellipse(c, lx + 5, y + 2, 6, 3); }, ink);
            }
        }
    }
    // Bottom corners: reeds and grass rising, thicker toward the very corner.
    stage::reed_bed(cr, -30, 150, p.height + 6, 210, 5521, deep, 1.6, 0.3);
    stage::reed_bed(cr, -30, 110, p.height + 6, 150, 5523, ink, 1.8, 0.3);
    stage::reed_bed(cr, p.width - 170, p.width + 30, p.height + 6, 230, 5525, deep, 1.6, 0.3);
    stage::reed_bed(cr, p.width - 120, p.width + 30, p.height + 6, 160, 5527, ink, 1.8, 0.3);
}

}  // namespace yw::forge
