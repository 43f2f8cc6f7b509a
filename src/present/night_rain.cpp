/*
 * Lays out a repeatable set of slanted raindrops and turns them into streak, splash and mist
 * triangles for a given time. Surfaces are stored in coordinates sheared along the rain, where a
 * falling drop keeps its x and finding its impact is a plain vertical lookup. rebuild_if_needed
 * fixes the drops against the roofs, set_bodies indexes the body outlines and finds their exposed
 * points, and advance redraws if something changed. They belong in that order within a frame,
 * because a rebuild makes the body mist stale.
 */
#include "present/night_rain.h"

#include <algorithm>
#include <cmath>

#include "present/present_math.h"

namespace yw::present {

namespace {

constexpr Color STREAK{0.64, 0.82, 0.94, 1.0};
constexpr Color SPLASH{0.7, 0.86, 0.96, 1.0};
constexpr Color MIST{0.71, 0.85, 0.94, 1.0};
constexpr double SPLASH_TIME = 0.05;

// A surface seen along the rain's slant: x − SLOPE·y is constant on a drop's path.
double slant(Vec2 p) { return p.x - NightRain::SLOPE * p.y; }

// Gives y as a linear function of the slanted x. A wall at x = 100 from y 200 up to 100 spans 68
// to 84 and has slope -100 / 16 = -6.25. A segment parallel to the rain has no span, so its upper
// end is used.
SurfaceLine slanted(Vec2 a, Vec2 b) {
    const double ua = slant(a), ub = slant(b);
    SurfaceLine l;
    l.x0 = ua;
    l.x1 = ub;
    l.y0 = a.y;
    l.slope = ub != ua ? (b.y - a.y) / (ub - ua) : 0.0;
    if (ub == ua) l.y0 = std::min(a.y, b.y);
    return l;
}

}  // namespace

void append_line(std::vector<MeshVertex>& out, Vec2 a, Vec2 b, Color color, double width) {
    const Vec2 d = normalized(b - a);
    // A line without length has no direction and adds nothing.
    if (d == Vec2{}) return;
    const Vec2 n = Vec2{-d.y, d.x} * (width / 2.0);
    const Vec2 q[4] = {a + n, b + n, b - n, a - n};
    for (int k : {0, 1, 2, 0, 2, 3}) out.push_back({q[k], color, {}});
}

void append_sprite(std::vector<MeshVertex>& out, Vec2 c, Vec2 size, Color color, Vec2 pic) {
    const Vec2 h = size / 2.0;
    const Vec2 q[4] = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    const Vec2 uv[4] = {{0.0, 0.0}, {pic.x, 0.0}, {pic.x, pic.y}, {0.0, pic.y}};
    for (int k : {0, 1, 2, 0, 2, 3}) out.push_back({q[k], color, uv[k]});
}

int NightRain::drop_count(Vec2 view) {
    // One drop per 4.5 units of width: 1280 gives 284. The limits take over below 810 and above
    // 1890.
    return std::clamp(static_cast<int>(std::floor(view.x / 4.5)), MIN_DROPS, MAX_DROPS);
}

bool NightRain::rebuild_if_needed(const WeatherSignature& signature, const std::vector<Rect>& roofs,
                                  Vec2 view, double waterline) {
    // Only the signature is compared, so a change of roofs, view or waterline takes effect here
    // only if the signature changes with it.
    if (signature == signature_ && !drops_.empty()) return false;
    signature_ = signature;
    waterline_ = waterline;
    // A roof stops a drop on its top, or on its left wall when the slant carries the drop in.
    std::vector<SurfaceLine> lines;
    for (const Rect& r : roofs) {
        if (r.empty()) continue;
        lines.push_back(slanted({r.x, r.y}, {r.right(), r.y}));
        lines.push_back(slanted({r.x, r.bottom()}, {r.x, r.y}));
    }
    roofs_.rebuild(std::move(lines));
    drops_.clear();
    ground_mist_.clear();
    const int count = drop_count(view);
    // Drops start left of the screen too, because their slant carries them in. A view of 1280 by
    // 720 is served from -115.2, over a span of 1395.2.
    const double span = view.x + SLOPE * view.y;
    for (int i = 0; i < count; ++i) {
        RainDrop d;
        // Multiples of the golden ratio's fraction spread the drops evenly without a visible grid.
        // The values derive from i alone, so equal input yields the same rain again.
        d.x = -SLOPE * view.y + std::fmod(0.61803398875 * i, 1.0) * span;
        d.bottom = roof_bottom(d.x, waterline);
        // A path blocked at or above the top of the screen has nothing to show.
        if (d.bottom <= 0.0) continue;
        d.speed = 380.0 + std::fmod(37.13 * i, 140.0);
        d.phase = std::fmod(0.754877666 * i, 1.0);
        d.length = 14.0 + std::fmod(1.73 * i, 12.0);
        d.opacity = 0.3 + std::fmod(0.071 * i, 0.19);
        drops_.push_back(d);
        if (i % 3 == 0) ground_mist_.push_back({d.x + SLOPE * d.bottom, d.bottom});
    }
    ++rebuilds_;
    dirty_ = true;
    // Forces the next set_bodies to work even with equal outlines, since the exposed points depend
    // on the roofs and the waterline.
    bodies_stale_ = true;
    return true;
}

void NightRain::set_bodies(const std::vector<std::vector<Vec2>>& outlines) {
    if (outlines == outlines_ && !bodies_stale_) return;
    outlines_ = outlines;
    bodies_stale_ = false;
    std::vector<SurfaceLine> lines;
    mist_candidates_.clear();
    for (const std::vector<Vec2>& o : outlines_) {
        for (std::size_t k = 0; k + 1 < o.size(); ++k) lines.push_back(slanted(o[k], o[k + 1]));
        for (std::size_t k = 1; k < o.size(); k += 3) mist_candidates_.push_back(o[k]);
    }
    // The index must be rebuilt before the test below asks it what lies above a point. The margin
    // of 0.5 keeps a point from being hidden by its own outline.
    bodies_.rebuild(std::move(lines));
    body_mist_.clear();
    for (const Vec2& c : mist_candidates_) {
        if (c.y < 0.0 || c.y > waterline_) continue;
        const double u = slant(c);
        // Something above along the slant would keep the rain off this point.
        if (roofs_.impact_y(u, c.y) < c.y - 0.5) continue;
        if (bodies_.impact_y(u, c.y) < c.y - 0.5) continue;
        body_mist_.push_back(c);
    }
    dirty_ = true;
}

void NightRain::advance(double t) {
    if (t != time_) dirty_ = true;
    time_ = t;
    if (!dirty_) return;
    redraw();
    dirty_ = false;
    ++redraws_;
}

void NightRain::redraw() {
    const double t = time_;
    streaks_.clear();
    mist_.clear();
    for (const RainDrop& d : drops_) {
        // A drop runs from 20 above the screen to 12 below its bottom, then loops. At speed 400
        // and bottom 300 that is 332 units in 0.83 s. A body in the way hides the rest of the fall
        // but does not change the rhythm.
        const double cycle = d.bottom + 32.0;
        const double travel = fposmod(t * d.speed + d.phase * cycle, cycle);
        const double y = travel - 20.0;
        const double stop = stop_of(d);
        if (y >= 0.0 && y < stop) {
            const Vec2 head{d.x + SLOPE * y, y};
            // Shortens the tail so that it does not reach above the top of the screen.
            const double back = std::min(d.length, y);
            append_line(streaks_, head - Vec2{SLOPE, 1.0} * back, head, STREAK.with_alpha(d.opacity), 1.0);
        }
        // Seconds since the drop passed its stop. Halfway through the splash, p is 0.5, the spread
        // 3.5, the rise 3 and the opacity 0.19.
        const double age = (y - stop) / d.speed;
        if (age >= 0.0 && age < SPLASH_TIME) {
            const double p = age / SPLASH_TIME;
            const Vec2 hit{d.x + SLOPE * stop, stop};
            const double spread = 2.0 + 3.0 * p, rise = 2.0 + 2.0 * p;
            const Color c = SPLASH.with_alpha(0.38 * (1.0 - p));
            for (double side : {-1.0, 1.0})
                append_line(streaks_, hit + Vec2{side * 0.4 * spread, -0.35 * rise},
                            hit + Vec2{side * spread, -rise}, c, 1.0);
        }
    }
    auto puff = [&](Vec2 at, double offset, double scale) {
        // A puff repeats about every 0.74 s and rests for the last 18% of that. The sine brings
        // its opacity to zero at both ends, so it neither pops in nor out.
        const double phase = fposmod(1.35 * t + offset, 1.0);
        if (phase > 0.82) return;
        const double life = phase / 0.82;
        const double opacity = 0.26 * std::sin(PI * life);
        const double spread = (8.0 + 10.0 * life) * scale, rise = (3.0 + 12.0 * life) * scale;
        const Vec2 size = Vec2{20.0 + 24.0 * life, 8.0 + 12.0 * life} * scale;
        for (int l = 0; l < 3; ++l) {
            const Vec2 c = at + Vec2{(l - 1) * spread / 2.0 + 5.0 * life, -rise + 2.0 * std::sin(offset + l) * scale};
            append_sprite(mist_, c, size, MIST.with_alpha(opacity), blot_size_);
        }
    };
    for (std::size_t i = 0; i < ground_mist_.size(); ++i) {
        const Vec2 p = ground_mist_[i];
        if (bodies_.impact_y(slant(p), p.y) < p.y - 0.5) continue;  // a body keeps the rain off
        // The offset comes from the index in the full list, so a point covered by a body does not
        // shift the timing of the others.
        puff(p, 0.618 * static_cast<double>(i), 1.0);
    }
    for (std::size_t i = 0; i < body_mist_.size(); ++i)
        puff(body_mist_[i], 0.754 * static_cast<double>(i) + 0.23, 0.56);
}

}  // namespace yw::present
