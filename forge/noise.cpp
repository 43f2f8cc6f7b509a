/*
 * Turns integer coordinates and a seed into repeatable numbers by hashing, then builds smoother
 * patterns on top. The three noise functions all draw on lattice: value_noise blends four of its
 * hashes, fbm sums value_noise at doubling frequencies, and worley uses it to jitter one point per
 * cell. Tiling comes from wrapping indices before they are hashed. Rng stands apart and carries
 * state from call to call.
 */
#include "noise.h"

#include <cmath>

namespace yw::forge {

uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is still below
// 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double lattice(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
                 seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<double>(h) / 4294967296.0;
}

namespace {

// The remainder takes the sign of v: for period 4, -1 gives -1 and is lifted to 3.
int wrap(int v, int period) {
    if (period <= 0) return v;
    int m = v % period;
    return m < 0 ? m + period : m;
}

// Slope and curvature are zero at both ends, so neighbouring cells join without a crease.
double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

}  // namespace

double value_noise(double x, double y, uint32_t seed, int period_x, int period_y) {
    double fx = std::floor(x);
    double fy = std::floor(y);
    int ix = static_cast<int>(fx);
    int iy = static_cast<int>(fy);
    double tx = fade(x - fx);
    double ty = fade(y - fy);
    int x0 = wrap(ix, period_x), x1 = wrap(ix + 1, period_x);
    int y0 = wrap(iy, period_y), y1 = wrap(iy + 1, period_y);
    double a = lattice(x0, y0, seed), b = lattice(x1, y0, seed);
    double c = lattice(x0, y1, seed), d = lattice(x1, y1, seed);
    double top = a + (b - a) * tx;
    double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double fbm(double x, double y, uint32_t seed, int octaves, double gain, int period_x,
           int period_y) {
    double sum = 0.0, weight = 1.0, total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * value_noise(x, y, seed + 977u * static_cast<uint32_t>(i), period_x, period_y);
        total += weight;
        weight *= gain;
        x *= 2.0;
        y *= 2.0;
        period_x *= 2;
        period_y *= 2;
    }
    return sum / total;
}

Cells worley(double x, double y, uint32_t seed, int period_x, int period_y) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    Cells c{1e9, 1e9, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int cx = ix + dx, cy = iy + dy;
            int wx = wrap(cx, period_x), wy = wrap(cy, period_y);
            // The position uses the unwrapped cell and the hash the wrapped one, so distances stay
            // continuous across a tile's seam.
            double px = cx + 0.1 + 0.8 * lattice(wx, wy, seed);
            double py = cy + 0.1 + 0.8 * lattice(wx, wy, seed + 31u);
            double d = std::hypot(px - x, py - y);
            if (d < c.f1) {
                c.f2 = c.f1;
                c.f1 = d;
                c.id = lattice(wx, wy, seed + 77u);
            } else if (d < c.f2) {
                c.f2 = d;
            }
        }
    return c;
}

}  // namespace yw::forge
