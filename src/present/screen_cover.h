#pragma once
// Areas made of rectangles. What remains of a rectangle once opaque rectangles cover parts of it,
// as rectangles that never overlap: the screen cut into bands between the covers' top and bottom edges, and in each band
// the spans no cover reaches. The stage shows its far layers only there, since solid ground
// hides everything behind it.

#include <vector>

#include "core/geometry.h"

namespace yw::present {

std::vector<Rect> uncovered(const Rect& area, const std::vector<Rect>& covers);

// The same area as a set of rectangles, as rectangles that never overlap: bands between all
// their top and bottom edges, and in each band the merged spans of the rectangles crossing it.
std::vector<Rect> disjoint_union(const std::vector<Rect>& boxes);

// The rectangles cut along the lines of a grid of `cell` (at multiples of it), so that a program
// working at the corners sees corners no farther apart than a cell, and neighbours share them.
std::vector<Rect> grid_cells(const std::vector<Rect>& rects, double cell);

}  // namespace yw::present
