#pragma once
// A 2D affine transform: p' = (a·x + c·y + tx, b·x + d·y + ty).

#include "core/geometry.h"

namespace yw {

struct Transform {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    static constexpr Transform identity() { return {}; }
    static constexpr Transform translation(Vec2 t) { return {1.0, 0.0, 0.0, 1.0, t.x, t.y}; }
    static constexpr Transform scaling(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }
    static constexpr Transform scaling(double s) { return scaling(s, s); }
    static Transform rotation(double radians);

    // (*this * o) applies o first, then *this.
    constexpr Transform operator*(const Transform& o) const {
        return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
                b * o.c + d * o.d,         a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Direction only, without the translation.
    constexpr Vec2 apply_vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Transform inverse() const;
    // How much lengths grow on average: sqrt(|det|). Text is rasterised at size × this.
    double scale_factor() const;
    // True when the transform only scales and translates, so pixel snapping keeps its meaning.
    constexpr bool axis_aligned() const { return b == 0.0 && c == 0.0; }
    constexpr bool operator==(const Transform&) const = default;
};

}  // namespace yw
