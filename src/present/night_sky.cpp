#include "present/night_sky.h"

#include <cmath>

namespace yw::present {

double NightSky::transmission(const Rect& layer, Color tint, Vec2 p) const {
    if (layer.empty() || p.x < layer.x || p.y < layer.y || p.x >= layer.right() || p.y >= layer.bottom())
        return 1.0;
    const Vec2 f{(p.x - layer.x) / layer.w, (p.y - layer.y) / layer.h};
    return 1.0 - cloud_alpha_.at_fraction(f) * tint.a;
}

SkyPlacement NightSky::place(double t, Vec2 focus, Vec2 o, Vec2 view, MoodPhase phase,
                             Color far_tint, Color near_tint) const {
    SkyPlacement s;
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
    s.visibility = transmission(s.far_clouds, far_tint, s.light_center) *
                   transmission(s.near_clouds, near_tint, s.light_center);
    return s;
}

}  // namespace yw::present
