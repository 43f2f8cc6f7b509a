/*
 * Computes falling snow directly from time and fixed per-flake numbers, so no position is
 * accumulated and any moment can be asked for. rebuild_if_needed turns the roofs into surface
 * lines, which end the near flakes' fall, and into caps cut where a higher roof covers them. Call
 * it before advance, which rebuilds both flake meshes only when the time has changed or the roofs
 * were rebuilt.
 */
#include "present/night_snow.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "present/night_rain.h"
#include "present/present_math.h"

namespace yw::present {

namespace {

// This alpha is replaced by each near flake's own opacity, whereas distant flakes use theirs as it
// stands.
constexpr Color NEAR_FLAKE{0.86, 0.93, 1.0, 1.0};
constexpr Color DISTANT_FLAKE{0.8, 0.88, 1.0, 0.55};
constexpr Color CAP{0.87, 0.94, 1.0, 0.98};
constexpr double CAP_LIFT = 0.42;

// Adding the constant first keeps a zero input from staying zero. Each step is reversible, so
// different inputs never share an output.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A well-mixed hash of (run seed, flake, fall) mapped to [0, 1].
double column_seed(std::uint64_t seed, int index, long long cycle) {
    // Mixing between the inputs makes their order count: flake 1 in fall 2 and flake 2 in fall 1
    // do not cancel to the same value, as a plain xor would.
    std::uint64_t h = mix(seed);
    h = mix(h ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(index)));
    h = mix(h ^ static_cast<std::uint64_t>(cycle));
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t run_seed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

NightSnow::NightSnow() : NightSnow(run_seed()) {}

// All flakes draw from one generator in sequence, near ones first. Adding, removing or reordering
// a draw changes every later flake for the same seed.
NightSnow::NightSnow(std::uint64_t seed) : seed_(seed) {
    EffectRandom r(seed);
    auto make = [&](bool near) {
        SnowFlake f;
        f.offset = r.uniform(0.0, 1.0);
        f.rate = near ? r.uniform(42.0, 92.0) : r.uniform(16.0, 39.0);
        f.wind = near ? r.uniform(-7.0, 19.0) : r.uniform(-3.0, 8.0);
        f.phase = r.uniform(0.0, 2.0 * PI);
        f.phase2 = r.uniform(0.0, 2.0 * PI);
        f.frequency = r.uniform(0.22, 0.73);
        f.frequency2 = r.uniform(0.8, 1.55);
        f.sway = near ? r.uniform(8.0, 28.0) : r.uniform(3.0, 12.0);
        f.size = near ? r.uniform(3.2, 7.6) : r.uniform(2.5, 4.5);
        f.opacity = r.uniform(0.58, 0.85);
        return f;
    };
    for (int i = 0; i < MAX_FLAKES; ++i) near_.push_back(make(true));
    for (int i = 0; i < MAX_FLAKES; ++i) distant_.push_back(make(false));
}

int NightSnow::near_count(Vec2 view) {
    // A view 1280 wide gets 457 near flakes; the upper limit also keeps the index within near_.
    return std::clamp(static_cast<int>(std::floor(view.x / 2.8)), 280, MAX_FLAKES);
}

int NightSnow::distant_count(Vec2 view) {
    return std::clamp(static_cast<int>(std::floor(view.x / 7.0)), 120, 240);
}

Vec2 NightSnow::position(int index, double t, Vec2 view) const {
    const SnowFlake& f = flake(index);
    const double height = view.y + 32.0;
    // A fall is 32 pixels taller than the view, from 16 above to 16 below, so the jump to a new
    // column happens out of sight. With view height 800, rate 50, offset 0.5 and t = 10, distance
    // is 916 of 832: cycle 1, y = 68.
    const double distance = t * f.rate + f.offset * height;
    const auto cycle = static_cast<long long>(std::floor(distance / height));
    const double seed = column_seed(seed_, index, cycle);
    const double drift = f.sway * std::sin(f.frequency * t + f.phase) +
                         0.25 * f.sway * std::sin(f.frequency2 * t + f.phase2);
    return {fposmod(seed * view.x + f.wind * t + drift, view.x), fposmod(distance, height) - 16.0};
}

bool NightSnow::rebuild_if_needed(const WeatherSignature& signature, const std::vector<Rect>& roofs,
                                  Vec2 view, double waterline, double zoom) {
    // Only the signature is compared; new roofs, view or zoom take effect when it differs.
    if (built_ && signature == signature_) return false;
    built_ = true;
    signature_ = signature;
    zoom_ = zoom;
    std::vector<SurfaceLine> lines;
    for (const Rect& r : roofs)
        if (!r.empty()) lines.push_back({r.x, r.right(), r.y, 0.0});
    roofs_.rebuild(std::move(lines));
    caps_.clear();
    const double height = std::clamp(9.0 * zoom, 4.0, 9.0);
    for (const Rect& r : roofs) {
        if (r.empty() || r.y < 0.0 || r.y > waterline) continue;
        std::vector<std::pair<double, double>> pieces{{std::max(r.x, -12.0), std::min(r.right(), view.x + 12.0)}};
        for (const Rect& above : roofs) {
            // The half pixel keeps a roof from cutting itself or neighbours at the same height.
            if (above.empty() || !(above.y < r.y - 0.5)) continue;
            std::vector<std::pair<double, double>> next;
            for (const auto& [a, b] : pieces) {
                if (above.right() <= a || above.x >= b) {
                    next.emplace_back(a, b);
                    continue;
                }
                // A piece 0 to 100 under a roof from 30 to 60 leaves 0 to 30 and 60 to 100.
                if (above.x > a) next.emplace_back(a, above.x);
                if (above.right() < b) next.emplace_back(above.right(), b);
            }
            pieces = std::move(next);
        }
        // This also drops roofs wholly off to one side, whose clipped ends come out reversed.
        for (const auto& [a, b] : pieces)
            if (b - a > 2.0) caps_.push_back({a, b, r.y, height});
    }
    dirty_ = true;
    return true;
}

double NightSnow::box_cap_height(Vec2 top_center) const {
    // The half pixel lets a roof level with the box's top leave the cap in place.
    if (roofs_.impact_y(top_center.x, top_center.y - 0.5) < top_center.y - 0.5) return 0.0;
    return std::clamp(4.0 * zoom_, 2.0, 4.0);
}

void NightSnow::advance(double t, Vec2 view, double waterline, Vec2 near_picture, Vec2 distant_picture) {
    // While time stands still the meshes are kept, even if the view or waterline passed in
    // differs.
    if (t != time_) dirty_ = true;
    time_ = t;
    if (!dirty_) return;
    dirty_ = false;
    ++redraws_;
    near_mesh_.clear();
    distant_mesh_.clear();
    for (int i = 0; i < near_count(view); ++i) {
        const Vec2 p = position(i, t, view);
        // With no roof below, the waterline is the limit.
        if (p.y < 0.0 || p.y >= roof_below(p.x, waterline) - 1.0) continue;
        const SnowFlake& f = flake(i);
        append_sprite(near_mesh_, p, {f.size, f.size}, NEAR_FLAKE.with_alpha(f.opacity), near_picture);
    }
    for (int i = 0; i < distant_count(view); ++i) {
        const Vec2 p = position(MAX_FLAKES + i, t, view);
        if (p.y < 0.0 || p.y > waterline) continue;
        const double s = flake(MAX_FLAKES + i).size;
        append_sprite(distant_mesh_, p, {s, s}, DISTANT_FLAKE, distant_picture);
    }
}

void draw_cap_strip(Canvas& canvas, const Texture* cap, const Rect& region, double x0, double x1,
                    double y, double h, Color color) {
    if (!cap || h <= 0.0 || x1 <= x0) return;
    // The copy length is the loop's step, so the region needs a positive width and height. A 200 ×
    // 20 region at height 9 gives copies 90 long.
    const double copy = h * region.w / region.h;
    for (double x = x0; x < x1; x += copy) {
        const double w = std::min(copy, x1 - x);
        canvas.draw_texture_region(cap, {x, y, w, h}, {region.x, region.y, region.w * w / copy, region.h}, color);
    }
}

void NightSnow::draw_ground_caps(Canvas& canvas, const Texture* cap, const Rect& region,
                                 const Transform& screen_to_world) const {
    for (const SnowCap& c : caps_) {
        const Vec2 a = screen_to_world.apply({c.x0, c.top - CAP_LIFT * c.height});
        const Vec2 b = screen_to_world.apply({c.x1, c.top - CAP_LIFT * c.height + c.height});
        draw_cap_strip(canvas, cap, region, a.x, b.x, a.y, b.y - a.y, CAP);
    }
}

void NightSnow::draw_box_cap(Canvas& canvas, const Texture* cap, const Rect& region, const Rect& body,
                             double zoom, double height) const {
    if (height <= 0.0 || zoom <= 0.0) return;
    // Dividing by zoom cancels the later scaling: 4 canvas pixels at zoom 2 are 2 units here.
    const double h = height / zoom;
    draw_cap_strip(canvas, cap, region, body.x, body.right(), body.y - CAP_LIFT * h, h, CAP);
}

}  // namespace yw::present
