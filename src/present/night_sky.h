#pragma once
// The sky's moving parts: the stars' strip, the moon drifting slowly on its arc, two cloud
// layers at their own speeds and depths, and where the moonlight comes from (the moon itself,
// or beside the crescent's lit edge) and how much of it the clouds let through.

#include "core/geometry.h"
#include <vector>

#include "platform/canvas.h"
#include "platform/color.h"
#include "present/alpha_map.h"
#include "present/night_mood.h"

namespace yw::present {

struct SkyPlacement {
    Rect stars;
    Vec2 moon_center;
    double moon_rotation = 0.0;
    Rect far_clouds;
    Rect near_clouds;
    Vec2 light_center;  // canvas pixels
    Vec2 moon_uv;       // light centre / view
    double visibility = 1.0;
};

class NightSky {
public:
    static constexpr Vec2 FAR_CLOUD_SIZE{1020.0, 340.0};
    static constexpr Vec2 NEAR_CLOUD_SIZE{850.0, 850.0 / 3.0};
    static constexpr double STARS_HEIGHT = 380.0;
    // The crescent's light sits beside the picture, off its lit edge.
    static constexpr Vec2 CRESCENT_LIGHT_SHIFT{180.0, -8.0};

    // The cloud picture's coverage; without it the clouds never hide the moon.
    void set_cloud_alpha(AlphaMap alpha) { cloud_alpha_ = std::move(alpha); }
    const AlphaMap& cloud_alpha() const { return cloud_alpha_; }

    // t: the stage's animation time; focus: its visual focus; offset: where the 1280 × 800
    // frame sits in the canvas; view: the canvas size.
    SkyPlacement place(double t, Vec2 focus, Vec2 offset, Vec2 view, MoodPhase phase,
                       Color far_tint, Color near_tint) const;

    // The stars of the strip as small quads (texture coordinates: the corner, −1 … 1; colour:
    // brightness, twinkle speed, phase and size class). One chance of a star per cell of a grid
    // fixed to the strip, so the same stars keep their places as it drifts, fading out toward
    // the treeline.
    static void append_stars(std::vector<MeshVertex>& out, const Rect& strip);

    // How much a cloud layer at `layer` with this tint dims a light at `point`.
    double transmission(const Rect& layer, Color tint, Vec2 point) const;

private:
    AlphaMap cloud_alpha_;
};

}  // namespace yw::present
