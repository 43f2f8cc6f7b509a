/*
 * Works out where the stars, moon and clouds stand for a given time, focus and view, and how much
 * moonlight passes the clouds. The only stored state is the cloud coverage, which transmission
 * samples and place reads through it at the light's centre. The star mesh comes from hashed grid
 * cells, so the same strip size gives the same stars without storing them.
 */
#include "present/night_sky.h"

#include <cmath>
#include <cstdint>

#include "present/present_math.h"

namespace yw::present {

namespace {
// The top 53 bits of the hash, scaled by 2^-53, fill a double exactly, so the result is at least 0
// and below 1. Different salts give one cell independent-looking values.
double cell_hash(int x, int y, std::uint32_t salt) {
    std::uint64_t h = static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) * 0xC2B2AE3D27D4EB4Full ^ salt;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}
}  // namespace

void NightSky::append_stars(std::vector<MeshVertex>& out, const Rect& strip) {
    constexpr double CELL = 28.0;
    const int columns = static_cast<int>(std::ceil(strip.w / CELL));
    const int rows = static_cast<int>(std::ceil(strip.h / CELL));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const double chance = cell_hash(c, r, 1);
            if (chance < 0.42) continue;
            // A star's centre lies 6.16 to 21.84 pixels into its 28-pixel cell, so even a big quad
            // of radius 6 stays inside it and neighbours never overlap.
            const Vec2 local{(c + 0.22 + 0.56 * cell_hash(c, r, 3)) * CELL, (r + 0.22 + 0.56 * cell_hash(c, r, 7)) * CELL};
            const double fade = 1.0 - smoothstep(170.0, 370.0, local.y);
            if (fade <= 0.0) continue;
            const double bright = cell_hash(c, r, 11);
            const bool big = bright > 0.93;
            const double radius = big ? 6.0 : 2.4;
            const Color data{(0.35 + 0.65 * bright) * fade, cell_hash(c, r, 5), cell_hash(c, r, 2), big ? 1.0 : 0.0};
            const Vec2 at = strip.position() + local;
            const Vec2 q[4] = {{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}};
            for (int k : {0, 1, 2, 0, 2, 3}) out.push_back({at + q[k] * radius, data, q[k]});
        }
}

double NightSky::transmission(const Rect& layer, Color tint, Vec2 p) const {
    // The empty test also protects the divisions below from a zero size.
    if (layer.empty() || p.x < layer.x || p.y < layer.y || p.x >= layer.right() || p.y >= layer.bottom())
        return 1.0;
    const Vec2 f{(p.x - layer.x) / layer.w, (p.y - layer.y) / layer.h};
    return 1.0 - cloud_alpha_.at_fraction(f) * tint.a;
}

SkyPlacement NightSky::place(double t, Vec2 focus, Vec2 o, Vec2 view, MoodPhase phase,
                             Color far_tint, Color near_tint) const {
    SkyPlacement s;
    // With focus.x from -1 to 1 the left edge moves from 0 to -6; the 6 extra pixels keep the
    // right edge covered.
    s.stars = {-3.0 - 3.0 * focus.x, -focus.y, view.x + 6.0, STARS_HEIGHT};
    s.moon_center = Vec2{792.0 + 18.0 * std::sin(0.035 * t), 160.0 + 9.0 * std::sin(0.023 * t)} -
                    Vec2{4.0 * focus.x, 2.0 * focus.y} + o;
    s.moon_rotation = 0.015 * std::sin(0.018 * t);
    const Vec2 far = Vec2{280.0 + 100.0 * std::sin(0.025 * t), -6.0 + 7.0 * std::sin(0.019 * t)} -
                     Vec2{7.0 * focus.x, 3.0 * focus.y} + o;
    const Vec2 near = Vec2{-150.0 + 90.0 * std::sin(0.036 * t + 0.6), 130.0 + 10.0 * std::sin(0.029 * t)} -
                      Vec2{15.0 * focus.x, 5.0 * focus.y} + o;
    s.far_clouds = Rect(far, FAR_CLOUD_SIZE);
    s.near_clouds = Rect(near, NEAR_CLOUD_SIZE);
    s.light_center = s.moon_center + (phase == MoodPhase::CRESCENT ? CRESCENT_LIGHT_SHIFT : Vec2{});
    s.moon_uv = {s.light_center.x / view.x, s.light_center.y / view.y};
    // The layers multiply: if each lets half through, a quarter remains.
    s.visibility = transmission(s.far_clouds, far_tint, s.light_center) *
                   transmission(s.near_clouds, near_tint, s.light_center);
    return s;
}

}  // namespace yw::present
