#pragma once
// The small geometry the snail's files share. Internal to snail_*.cpp.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geometry.h"
#include "core/records.h"

namespace yw::snail {

inline constexpr double INF = std::numeric_limits<double>::infinity();

inline double dist(Vec2 a, Vec2 b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

inline double sign(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// Equal within 0.00001, relative for magnitudes above 1.
inline bool near_equal(double a, double b) {
    if (a == b) return true;
    const double tolerance = std::max(0.00001, 0.00001 * std::abs(a));
    return std::abs(a - b) < tolerance;
}
inline bool near_equal(Vec2 a, Vec2 b) { return near_equal(a.x, b.x) && near_equal(a.y, b.y); }

// p clamped into the box of the edge from a to b.
inline Vec2 clamp_to_edge(Vec2 p, Vec2 a, Vec2 b) {
    return {std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)),
            std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y))};
}

// The tiles the outline is made of: live and solid.
inline bool solid_live(const Tile& t) { return t.hp != 0 && !t.thin; }

}  // namespace yw::snail
