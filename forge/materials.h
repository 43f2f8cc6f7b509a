#pragma once
// Materials and small props shared by several pictures: the stone, wood and moss textures, the
// glowing mushroom, the lily pad, the reed and the firefly. One definition each, so the ground of
// the terrain sheet, the column, the beams and the map are all made of the same stuff.

#include <cairo.h>

#include <cstdint>

#include "paint.h"

namespace yw::forge {

// Blue-grey stone with soft cracks, at (x, y) texture pixels; `block` is the size of a stone
// in pixels. Mirrored tiling needs nothing more from it.
Rgb stone_at(double x, double y, double block, uint32_t seed);
// Stone that tiles every period_x pixels along x (0: no tiling).
Rgb stone_tiling_at(double x, double y, double block, uint32_t seed, int period_x);

// Warm planks whose grain runs along x; `plank` is the plank width across in pixels.
Rgb wood_at(double x, double y, double plank, uint32_t seed);

// A bumpy carpet of moss along a horizontal line: its base from x0 to x1 at y, tufts rising up
// to `height` above it (negative y is up). Deterministic for a seed.
void moss_tufts(cairo_t* cr, double x0, double x1, double y, double height, uint32_t seed,
                double density = 1.0);

// A moss band along a horizontal surface line y from x0 to x1: tufts rising up to `rise` above
// it, the mat hanging `hang` below it with a ragged lower edge. Outward is up (negative y).
void moss_band(cairo_t* cr, double x0, double x1, double y, double rise, double hang,
               uint32_t seed);

// A glowing mushroom standing at (x, y) (its foot), cap radius r, leaning by `lean` radians;
// `tall` lengthens the stem.
void mushroom(cairo_t* cr, double x, double y, double r, double lean, uint32_t seed,
              double tall = 1.0);

// A lily pad centred at (x, y), radii rx × ry (seen at a slant when ry < rx), notch facing
// angle `notch`.
void lily_pad(cairo_t* cr, double x, double y, double rx, double ry, double notch, uint32_t seed);
// A small pale water-lily flower at (x, y), size r.
void lily_flower(cairo_t* cr, double x, double y, double r);

// A reed from its root (x, y) up to its tip, with a brown catkin near the top when `catkin`.
void reed(cairo_t* cr, Vec2 root, Vec2 tip, double width, double bend, bool catkin,
          uint32_t seed);

// A firefly: a warm light with a tiny dark body, at (x, y), glow radius r.
void firefly(cairo_t* cr, double x, double y, double r);

// The darker outline colour of a creature or prop of colour c.
Rgb outline_of(Rgb c);

}  // namespace yw::forge
