#pragma once
// The simulation's edge rules for rectangles. Every collision, bite, reach and outline test goes
// through these, so touching edges behave the same everywhere in the game.

#include "core/geometry.h"

namespace yw {

// Shared interior area only: rectangles that touch along an edge or a corner do not overlap.
constexpr bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Left and top edges are inside, right and bottom edges are not.
constexpr bool point_inside(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x < r.right() && p.y >= r.y && p.y < r.bottom();
}

// Inclusive on all four edges.
constexpr bool encloses(const Rect& outer, Vec2 p) {
    return p.x >= outer.x && p.x <= outer.right() && p.y >= outer.y && p.y <= outer.bottom();
}

constexpr bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y &&
           inner.bottom() <= outer.bottom();
}

// The area both share; empty (zero width or height) when they do not overlap.
constexpr Rect intersection(const Rect& a, const Rect& b) {
    const double x0 = a.x > b.x ? a.x : b.x;
    const double y0 = a.y > b.y ? a.y : b.y;
    const double x1 = a.right() < b.right() ? a.right() : b.right();
    const double y1 = a.bottom() < b.bottom() ? a.bottom() : b.bottom();
    return {x0, y0, x1 > x0 ? x1 - x0 : 0.0, y1 > y0 ? y1 - y0 : 0.0};
}

// Every side moves outward by n; a negative n shrinks the rectangle on every side.
constexpr Rect grow(const Rect& r, double n) {
    return {r.x - n, r.y - n, r.w + 2.0 * n, r.h + 2.0 * n};
}

}  // namespace yw
