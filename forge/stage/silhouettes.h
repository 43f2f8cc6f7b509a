#pragma once
// Cut-paper silhouettes for the night stage's planes: pines, willows, round-crowned trees,
// reed beds and leafy sprays, each a flat colour with a thin rim of moonlight along its upper
// right edge. Deterministic for their seeds.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "paint.h"

namespace yw::forge::stage {

// How a silhouette is painted: its body, the moonlit rim along the upper right and how wide.
struct Ink {
    Rgb body;
    Rgb rim;
    double rim_width = 2.0;
    double rim_alpha = 0.8;
};

// Fills the path in the body colour with a rim of light where the moon (upper right) meets it.
void cut(cairo_t* cr, const PathFn& fn, const Ink& ink);

// A pine from the foot of its trunk: tiered, drooping boughs narrowing to a point.
std::vector<Vec2> pine_outline(Vec2 foot, double height, double width, uint32_t seed);
PathFn pine(Vec2 foot, double height, double width, uint32_t seed);
// Heaps of snow along the upper edges of the same pine's boughs.
void pine_snow(cairo_t* cr, Vec2 foot, double height, double width, uint32_t seed, Rgb snow);
// A weeping willow: a leaning trunk, a rounded crown and long strands hanging from it. The
// strands are strokes, so it paints itself.
// With `snow`, the crown carries a cap of it.
void willow(cairo_t* cr, Vec2 foot, double height, double width, uint32_t seed, const Ink& ink,
            const Rgb* snow = nullptr);
// A tree with a round, lumpy crown on a short trunk.
PathFn round_tree(Vec2 foot, double height, double width, uint32_t seed);
// A bed of reeds and grass blades rising from a base line, a few with catkins.
void reed_bed(cairo_t* cr, double x0, double x1, double base, double height, uint32_t seed,
              const Ink& ink, double density = 1.0, double catkins = 1.0);
// A spray of leaves along a bough from `from` to `to`, the leaves hanging to one side.
void leafy_bough(cairo_t* cr, Vec2 from, Vec2 to, double leaf, uint32_t seed, const Ink& ink,
                 double droop = 1.0);

// The points where snow would lie on a silhouette: every upward-facing part of its outline.
// Paints a white cap along them inside `fn`'s area.
void snow_on(cairo_t* cr, const PathFn& fn, double depth, Rgb snow);

}  // namespace yw::forge::stage
