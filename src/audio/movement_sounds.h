#pragma once
// Footsteps and the sounds of things moving, from the bodies' motion alone: the world emits no
// events for walking, so the director compares each body with where it was last frame and
// counts the distance it travelled. Every stride's worth of travel is one sound.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/world.h"

namespace yw::audio {

inline constexpr double FROG_STRIDE = 84.0;
inline constexpr double BODY_STRIDE = 100.0;

struct MovementCue {
    std::string key;  // "step_grass", "box_slide", …
    double gain = 1.0;
};

// What the frog stands on: "wood" on a carrier or a plank, "stone" on a thin stone ledge,
// "grass" on solid ground or when nothing is under it.
std::string_view frog_surface(const World& world);

class MovementSounds {
public:
    // Forget every body (a new world, a scene that does not move).
    void clear();
    // One frame: the sounds due since the last frame. `scene_changed` and `moving_scene` (the
    // scene is one where bodies move: play, menu, demo) come from the director's scene
    // tracking.
    std::vector<MovementCue> observe(const World& world, bool scene_changed, bool moving_scene);

private:
    struct Snapshot {
        Vec2 pos, vel;
        bool grounded = false;
        double travel = 0.0;
    };
    void track(const Actor& body, Kind kind, Vec2 frog, bool is_frog, const World& world,
               std::vector<MovementCue>& out);

    Snapshot frog_;
    bool have_frog_ = false;
    std::map<std::string, Snapshot, std::less<>> bodies_;
    const World* world_ = nullptr;
    double last_time_ = 0.0;
};

}  // namespace yw::audio
