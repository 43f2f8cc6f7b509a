#pragma once
// Snow: near flakes over the world that settle on the first roof under them, distant flakes
// behind the trees that fall into the pond, white caps along every ledge open to the sky and
// on the lids of boxes. Each fall of a flake starts at a new column, so the snow never repeats
// a pattern.

#include <cstdint>
#include <string>
#include <vector>

#include "core/world.h"
#include "platform/canvas.h"
#include "present/night_surface_index.h"
#include "present/night_weather.h"

namespace yw::present {

struct SnowFlake {
    double offset = 0.0;
    double rate = 0.0;
    double wind = 0.0;
    double phase = 0.0, phase2 = 0.0;
    double frequency = 0.0, frequency2 = 0.0;
    double sway = 0.0;
    double size = 0.0;
    double opacity = 0.0;
};

struct SnowCap {
    double x0 = 0.0, x1 = 0.0;  // canvas pixels
    double top = 0.0;           // the roof's top
    double height = 0.0;
};

class NightSnow {
public:
    static constexpr int MAX_FLAKES = 560;

    // Seeds the flakes once; the run's seed, or a fixed one.
    explicit NightSnow(std::uint64_t seed);
    NightSnow();

    static int near_count(Vec2 view);
    static int distant_count(Vec2 view);
    // Where flake i (distant flakes counted from MAX_FLAKES) is at time t.
    Vec2 position(int index, double t, Vec2 view) const;
    const SnowFlake& flake(int index) const {
        return index < MAX_FLAKES ? near_[static_cast<std::size_t>(index)]
                                  : distant_[static_cast<std::size_t>(index - MAX_FLAKES)];
    }
    std::uint64_t seed() const { return seed_; }

    // Roofs: canvas rectangles of the cached visual tiles that stand (hp ≠ 0). True when the
    // surfaces and caps were rebuilt.
    bool rebuild_if_needed(const WeatherSignature& signature, const std::vector<Rect>& roofs, Vec2 view,
                           double waterline, double zoom);
    const std::vector<SnowCap>& caps() const { return caps_; }
    // The first roof under x, or `fallback`.
    double roof_below(double x, double fallback) const { return roofs_.impact_y(x, fallback); }
    // A box's cap height in canvas pixels, 0 when a roof hangs over the middle of its top.
    double box_cap_height(Vec2 top_center) const;

    void advance(double t, Vec2 view, double waterline, Vec2 near_picture, Vec2 distant_picture);
    // Soft flake quads (textured over the flake picture), as of the last advance.
    const std::vector<MeshVertex>& near_flakes() const { return near_mesh_; }
    const std::vector<MeshVertex>& distant_flakes() const { return distant_mesh_; }
    int redraws() const { return redraws_; }

    // The caps along the ground, in world coordinates (the caller has set the world transform):
    // the cap picture repeated along each cap, 0.42 of its height above the surface.
    void draw_ground_caps(Canvas& canvas, const Texture* cap, const Rect& cap_region,
                          const Transform& screen_to_world) const;
    void draw_box_cap(Canvas& canvas, const Texture* cap, const Rect& cap_region, const Rect& body,
                      double zoom, double height) const;

private:
    std::uint64_t seed_;
    std::vector<SnowFlake> near_;
    std::vector<SnowFlake> distant_;
    NightSurfaceIndex roofs_;
    std::vector<SnowCap> caps_;
    WeatherSignature signature_;
    bool built_ = false;
    double time_ = -1.0;
    bool dirty_ = true;
    int redraws_ = 0;
    double zoom_ = 1.0;
    std::vector<MeshVertex> near_mesh_;
    std::vector<MeshVertex> distant_mesh_;
};

// Draws the cap picture repeated along [x0, x1] at height h with its top at y (any space): each
// copy h × (region width / region height) long, the last copy cut.
void draw_cap_strip(Canvas& canvas, const Texture* cap, const Rect& region, double x0, double x1,
                    double y, double h, Color color);

}  // namespace yw::present
