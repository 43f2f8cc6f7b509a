#pragma once
// Rain over the level: a fixed set of slanted drops, each falling from the top of the screen to
// the first roof (or the water) under its path and looping, stopping early on a body's outline
// where it splashes; and mist puffing where drops land on the ground and on bodies.

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "present/night_surface_index.h"
#include "present/night_weather.h"

namespace yw::present {

struct RainDrop {
    double x = 0.0;  // where its slanted path crosses the top of the screen
    double bottom = 0.0;
    double speed = 0.0;
    double phase = 0.0;
    double length = 0.0;
    double opacity = 0.0;
};

class NightRain {
public:
    static constexpr double SLOPE = 0.16;  // drops move 0.16 right per unit down
    static constexpr int MAX_DROPS = 420;
    static constexpr int MIN_DROPS = 180;

    static int drop_count(Vec2 view);

    // Lays the drops out again when the signature changed; roofs are canvas rectangles of the
    // level's tiles. True when it rebuilt.
    bool rebuild_if_needed(const WeatherSignature& signature, const std::vector<Rect>& roofs, Vec2 view,
                           double waterline);
    // Body outlines on screen (from BodyOutlines), every frame.
    void set_bodies(const std::vector<std::vector<Vec2>>& outlines);
    // Animation time; the drawing is made anew only when something changed.
    void advance(double t);

    // Where a slanted path first meets a roof; `fallback` when it meets none.
    double roof_bottom(double x, double fallback) const { return roofs_.impact_y(x, fallback); }
    // Where a drop stops: the highest body outline above its bottom, else its bottom.
    double stop_of(const RainDrop& d) const { return bodies_.impact_y(d.x, d.bottom); }

    const std::vector<RainDrop>& drops() const { return drops_; }
    const std::vector<Vec2>& ground_mist() const { return ground_mist_; }
    const std::vector<Vec2>& body_mist() const { return body_mist_; }
    int rebuilds() const { return rebuilds_; }
    int redraws() const { return redraws_; }

    // The streaks and splashes (untextured triangles) and the mist puffs (quads over the soft
    // blot picture of `blot_size`), as of the last advance.
    const std::vector<MeshVertex>& streaks() const { return streaks_; }
    const std::vector<MeshVertex>& mist() const { return mist_; }
    void set_blot_size(Vec2 size) { blot_size_ = size; }

private:
    void redraw();
    std::vector<RainDrop> drops_;
    std::vector<Vec2> ground_mist_;
    std::vector<Vec2> body_mist_;
    std::vector<Vec2> mist_candidates_;
    std::vector<std::vector<Vec2>> outlines_;
    NightSurfaceIndex roofs_;
    NightSurfaceIndex bodies_;
    WeatherSignature signature_;
    double waterline_ = 0.0;
    double time_ = -1.0;
    bool dirty_ = true;
    bool bodies_stale_ = true;
    int rebuilds_ = 0;
    int redraws_ = 0;
    Vec2 blot_size_{64.0, 64.0};
    std::vector<MeshVertex> streaks_;
    std::vector<MeshVertex> mist_;
};

// A straight line as two triangles (canvas pixels), appended to a triangle list.
void append_line(std::vector<MeshVertex>& out, Vec2 a, Vec2 b, Color color, double width);
// A picture quad centred on `center` of `size`, covering the whole of a picture `picture_size`.
void append_sprite(std::vector<MeshVertex>& out, Vec2 center, Vec2 size, Color color, Vec2 picture_size);

}  // namespace yw::present
