/*
 * Paints the map's ambient motion: drifting lights that brighten and dim, and rings that widen and
 * fade. Nothing is kept between frames; draw() derives it all from the time callback and the
 * current size.
 */
#include "screens/level_map_effects.h"

#include <array>
#include <cmath>
#include <vector>

namespace yw::screens {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr std::array<Vec2, 10> LIGHTS{{{285, 342},
                                       {584, 122},
                                       {724, 596},
                                       {1074, 408},
                                       {192, 634},
                                       {921, 663},
                                       {387, 190},
                                       {540, 601},
                                       {1200, 511},
                                       {86, 302}}};
constexpr std::array<Vec2, 4> RINGS{{{620, 640}, {855, 548}, {247, 420}, {1044, 618}}};
constexpr int RING_SEGMENTS = 32;

}  // namespace

LevelMapEffects::LevelMapEffects(std::function<double()> time)
    : Control("MapEffects"), time_(std::move(time)) {
    set_mouse_filter(ui::MouseFilter::Ignore);
}

void LevelMapEffects::draw(Canvas& canvas) {
    const double time = time_ ? time_() : 0.0;
    const Vec2 k{size().x / 1280.0, size().y / 800.0};
    // Only the anchor points scale with the page; radii and drift don't, so circles stay round. At
    // 1600 x 800 a light at x = 584 is anchored at 730.
    const auto at = [&](Vec2 p) { return Vec2{p.x * k.x, p.y * k.y}; };

    for (std::size_t i = 0; i < LIGHTS.size(); ++i) {
        // The offset of 2.3 per index keeps the lights out of step.
        const double phase = 0.8 * time + 2.3 * static_cast<double>(i);
        const Vec2 p = at(LIGHTS[i]) + Vec2{12.0 * std::sin(0.7 * phase), 8.0 * std::cos(phase)};
        const double wave = (std::sin(phase) + 1.0) / 2.0;
        // Squaring makes the bright peak brief: wave = 0.5 gives 0.4375, within a range of 0.25 to
        // 1.
        const double s = 0.25 + 0.75 * wave * wave;
        canvas.draw_circle(p, 9.0, tint(Color(0.94, 0.93, 0.48, 0.045 * s)));
        canvas.draw_circle(p, 5.0, tint(Color(0.99, 0.94, 0.52, 0.12 * s)));
        canvas.draw_circle(p, 1.8, tint(Color(1.0, 0.96, 0.67, 0.9 * s)));
    }

    std::vector<Vec2> ellipse(RING_SEGMENTS);
    for (std::size_t i = 0; i < RINGS.size(); ++i) {
        const double raw = 0.18 * time + 0.27 * static_cast<double>(i);
        // The fractional part restarts each ring every 1 / 0.18, about 5.6 seconds.
        const double c = raw - std::floor(raw);
        const double rx = 13.0 + 28.0 * c;
        const double ry = 4.0 + 9.0 * c;
        const Vec2 centre = at(RINGS[i]);
        for (int s = 0; s < RING_SEGMENTS; ++s) {
            const double a = 2.0 * PI * s / RING_SEGMENTS;
            ellipse[static_cast<std::size_t>(s)] =
                centre + Vec2{rx * std::cos(a), ry * std::sin(a)};
        }
        // The opacity is zero at c = 0 and nears zero at c = 1, which hides the jump from the
        // widest ring back to the smallest.
        canvas.draw_polyline(ellipse, tint(Color(0.53, 0.82, 0.83, 0.18 * std::sin(PI * c))), 1.2,
                             true);
    }
}

}  // namespace yw::screens
