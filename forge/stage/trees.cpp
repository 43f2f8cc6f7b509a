// The two tree planes behind the world: a far treeline misted blue-green, and the middle trees
// (tall pines at the sides, willows and round crowns between them, reeds along the bank), the
// same trees also in snow.

#include <cmath>

#include "noise.h"
#include "paint.h"
#include "present/art_regions.h"
#include "stage/silhouettes.h"
#include "stage/stage_sheets.h"

namespace yw::forge {

using stage::Ink;

namespace {

constexpr Rgb SNOW = hex(0xe4eef6);

// Ground under a treeline: a gently rolling band from its top line down to the picture's
// bottom.
PathFn bank(double width, double height, double top, double swell, uint32_t seed) {
    return [=](cairo_t* cr) {
        cairo_move_to(cr, -10, height + 10);
        for (double x = -10; x <= width + 10; x += 12) {
            const double y = top - swell * (value_noise(x / 180.0, 0.5, seed) - 0.5) * 2.0;
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, width + 10, height + 10);
        cairo_close_path(cr);
    };
}

}  // namespace

void draw_distant_trees(cairo_t* cr) {
    const auto& p = art::DISTANT_TREES;
    const Ink far{mix(pal::NIGHT3, pal::NIGHT4, 0.5), mix(pal::NIGHT4, pal::CREAM, 0.22), 1.8, 0.5};
    const Ink farther{mix(pal::NIGHT3, pal::NIGHT4, 0.75), mix(pal::NIGHT4, pal::CREAM, 0.28), 1.4, 0.45};
    const double base = p.height * 0.66;
    Rng rng(3301);
    // The farthest ridge of crowns first, then a nearer row of pines and rounded trees.
    for (double x = -20; x < p.width + 40;) {
        const double w = rng.uniform(50, 90), h = rng.uniform(90, 170);
        stage::cut(cr, stage::pine({x, base - 18}, h, w, static_cast<uint32_t>(rng.next())), farther);
        x += w * rng.uniform(0.45, 0.8);
    }
    stage::cut(cr, bank(p.width, p.height, base - 16, 10, 3303), farther);
    for (double x = -30; x < p.width + 60;) {
        const bool round = rng.uniform() < 0.4;
        const double w = rng.uniform(60, 120), h = round ? rng.uniform(90, 150) : rng.uniform(140, 260);
        const uint32_t s = static_cast<uint32_t>(rng.next());
        stage::cut(cr, round ? stage::round_tree({x, base + 8}, h, w * 1.3, s) : stage::pine({x, base + 8}, h, w, s),
                   far);
        x += w * rng.uniform(0.5, 0.95);
    }
    stage::cut(cr, bank(p.width, p.height, base + 4, 8, 3307), far);
}

namespace {

// The middle trees, in snow or not: the same seeds draw the same shapes either way.
void middle_trees(cairo_t* cr, bool snowy) {
    const auto& p = art::MIDDLE_TREES;
    // Darker than the far line but kept near the sky's own values, so the world in front of it
    // reads first; the moon catches only a thin edge.
    const Ink ink{mix(pal::NIGHT1, pal::NIGHT2, 0.6), mix(pal::NIGHT3, pal::MINT, 0.14), 2.0, 0.55};
    const Ink back{mix(pal::NIGHT2, pal::NIGHT3, 0.3), mix(pal::NIGHT3, pal::MINT, 0.18), 1.8, 0.5};
    const Rgb* snow = snowy ? &SNOW : nullptr;
    const double base = p.height * 0.8;
    auto pine_at = [&](Vec2 foot, double h, double w, uint32_t seed, const Ink& k) {
        stage::cut(cr, stage::pine(foot, h, w, seed), k);
        if (snow) stage::pine_snow(cr, foot, h, w, seed, SNOW);
    };
    Rng rng(4401);
    // A row of pines behind, with gaps; lowest in the middle, where the play is.
    for (double x = 30; x < p.width - 10;) {
        const double middle = std::exp(-std::pow((x / p.width - 0.5) / 0.24, 2));
        const double w = rng.uniform(60, 110), h = rng.uniform(130, 230) * (1.0 - 0.4 * middle);
        pine_at({x, base + 6}, h, w, static_cast<uint32_t>(rng.next()), back);
        x += w * rng.uniform(0.7, 1.5);
    }
    // Tall pines framing the sides.
    const double sides[][3] = {{34, 540, 180}, {142, 430, 150}, {p.width - 50, 500, 175}, {p.width - 168, 390, 140}};
    for (const auto& t : sides) pine_at({t[0], base + 10}, t[1], t[2], static_cast<uint32_t>(t[0] * 7 + 11), ink);
    // Willows leaning over the water between them.
    stage::willow(cr, {330, base + 10}, 240, 220, 4411, ink, snow);
    stage::willow(cr, {1010, base + 10}, 220, 200, 4413, ink, snow);
    // The bank and its reeds.
    const PathFn ground = bank(p.width, p.height, base + 6, 7, 4419);
    stage::cut(cr, ground, ink);
    if (snow) stage::snow_on(cr, ground, 7, SNOW);
    stage::reed_bed(cr, 190, 300, base + 8, 85, 4421, ink, 0.9, 0.6);
    stage::reed_bed(cr, 560, 660, base + 8, 70, 4423, ink, 0.7, 0.6);
    stage::reed_bed(cr, 1120, 1230, base + 8, 95, 4427, ink, 0.9, 0.6);
}

}  // namespace

void draw_middle_trees(cairo_t* cr) { middle_trees(cr, false); }
void draw_snow_middle_trees(cairo_t* cr) { middle_trees(cr, true); }

}  // namespace yw::forge
