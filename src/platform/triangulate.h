#pragma once
// Splits a simple polygon (no self-crossings; convex or not; either winding) into triangles.

#include <span>
#include <vector>

#include "core/geometry.h"

namespace yw {

// Indices into `points`, three per triangle. A degenerate polygon (fewer than three points,
// or no area) gives none; a self-crossing one gives a fan so that something is still drawn.
std::vector<int> triangulate_polygon(std::span<const Vec2> points);

}  // namespace yw
