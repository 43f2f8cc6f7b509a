#pragma once
// Small numeric helpers shared by every drawing module of the night look, and the affine frame
// in which creatures, the tongue and the terrain are drawn.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geometry.h"

namespace yw::present {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double INF = std::numeric_limits<double>::infinity();

inline double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

// Cubic ease between a and b; a may be greater than b (the ease then runs backwards).
inline double smoothstep(double a, double b, double x) {
    if (a == b) return x < a ? 0.0 : 1.0;
    const double s = clamp01((x - a) / (b - a));
    return s * s * (3.0 - 2.0 * s);
}

// Exponential approach toward a target at rate k; dt = 0 leaves x unchanged.
inline double approach(double x, double target, double k, double dt) {
    return lerp(x, target, 1.0 - std::exp(-k * dt));
}

// Moves x toward target by at most rate * dt.
inline double move_toward(double x, double target, double step) {
    if (std::abs(target - x) <= step) return target;
    return x + (target > x ? step : -step);
}

// Floored modulo: the result has the sign of b.
inline double fposmod(double a, double b) {
    double r = std::fmod(a, b);
    if (r < 0.0) r += b;
    return r;
}
inline int posmod(int a, int b) {
    const int r = a % b;
    return r < 0 ? r + b : r;
}

inline double sign(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

inline double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline Vec2 normalized(Vec2 v) {
    const double l = v.length();
    return l > 0.0 ? v / l : Vec2{};
}

inline Rect merge(const Rect& a, const Rect& b) {
    const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const double x1 = std::max(a.right(), b.right()), y1 = std::max(a.bottom(), b.bottom());
    return {x0, y0, x1 - x0, y1 - y0};
}

// A 2D affine frame: p -> origin + x_axis * p.x + y_axis * p.y.
struct Affine {
    Vec2 x_axis{1.0, 0.0};
    Vec2 y_axis{0.0, 1.0};
    Vec2 origin{0.0, 0.0};

    Vec2 apply(Vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
    Vec2 apply_vector(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    // this ∘ other: first other, then this.
    Affine operator*(const Affine& o) const {
        return {apply_vector(o.x_axis), apply_vector(o.y_axis), apply(o.origin)};
    }
    static Affine translation(Vec2 t) { return {{1, 0}, {0, 1}, t}; }
    static Affine scaling(double sx, double sy) { return {{sx, 0}, {0, sy}, {}}; }
    static Affine rotation(double angle) {
        const double c = std::cos(angle), s = std::sin(angle);
        return {{c, s}, {-s, c}, {}};
    }
    bool operator==(const Affine&) const = default;
};

// Bounding box of a rectangle under a frame.
inline Rect transformed_bounds(const Affine& t, const Rect& r) {
    const Vec2 c[4] = {t.apply({r.x, r.y}), t.apply({r.right(), r.y}),
                       t.apply({r.right(), r.bottom()}), t.apply({r.x, r.bottom()})};
    double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A tiny deterministic generator for the effects (never shared with the simulation).
class EffectRandom {
public:
    explicit EffectRandom(unsigned long long seed = 1) { this->seed(seed); }
    void seed(unsigned long long s) { state_ = s * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * next01(); }

private:
    double next01() {
        // splitmix64
        unsigned long long z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    }
    unsigned long long state_ = 0;
};

}  // namespace yw::present
