#pragma once
// Materials and small props shared by several pictures: the stone, wood and moss textures, the
// glowing mushroom, the lily pad, the reed and the firefly. One definition each, so the ground of
// the terrain sheet, the column, the beams and the map are all made of the same stuff.

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "paint.h"

namespace yw::forge {

// Blue-grey stone with soft cracks, at (x, y) texture pixels; `block` is the size of a stone
// in pixels. For pieces drawn whole (the column, rocks, the door's frame); the mirrored ground
// is MirroredStone below.
Rgb stone_at(double x, double y, double block, uint32_t seed);
// Flagstones for ground that the renderer mirrors every `cell` pixels along both axes. A mirror
// turns a joint that meets the cell's edge at a slant into a chevron, a stone that touches the
// edge into a pair of twins and light from one side into light from both. So the stones along
// each edge are centred on it (the mirror only completes them), the joints between them cross
// the edge square, marks that would give the mirror away keep to stones well inside the cell,
// and no stone is lit from a side. Any (x, y) is folded into the cell the way the renderer folds
// it, so a sample of the ground on a sheet shows what the game shows.
class MirroredStone {
public:
    MirroredStone(double cell, uint32_t seed);
    Rgb at(double x, double y) const;

private:
    struct Site {
        Vec2 p;     // cell units; mirror images lie outside [0, 1]
        int stone;  // an image carries the number of the stone it mirrors
    };
    struct Crack {
        std::vector<Vec2> pts;  // cell units
        double width;           // pixels at its start
    };
    static constexpr int BUCKETS = 12;
    double cell_;
    uint32_t seed_;
    std::vector<Site> sites_;                // the cell's stones and their images around it
    std::vector<std::vector<int>> buckets_;  // sites worth testing, per bucket of the cell
    std::vector<std::vector<Crack>> cracks_;  // per stone
};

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

// The same band along a line of points (an outline with its rounded corners): the ground lies to
// the right of travel, so going clockwise round a piece of ground puts the moss outside it.
// hang_scale (one per point, or empty) makes the mat longer or shorter along the way.
void moss_along(cairo_t* cr, const std::vector<Vec2>& line, const std::vector<double>& hang_scale,
                double rise, double hang, uint32_t seed);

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
