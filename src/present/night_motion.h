#pragma once
// The motion upkeep: every body's pose record (walk phases, offsets of bodies carried on other
// bodies, spring compression), and the frog's landing, launch, lean and pose, from which the
// frog is drawn and the tongue starts.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/world.h"
#include "present/art_geometry.h"
#include "present/pose_state.h"

namespace yw::present {

struct FrogVisual {
    std::string key;  // "frog_open" while the tongue is out, else the pose name
    Rect rect;        // where the sprite frame lands in the frog's frame
    Affine transform;  // frog frame -> world
    Vec2 mouth;        // world point where the tongue starts
    const PoseState* state = nullptr;
};

class NightMotion {
public:
    static constexpr int WALK_FRAMES[4] = {1, 2, 0, 3};
    static constexpr double LANDING_DURATION = 0.16;
    static constexpr double MOUTH_RECOVERY_DURATION = 0.16;

    PoseMap poses;
    struct Previous {
        Vec2 pos;
        std::string support;
        Vec2 vel;
    };
    std::unordered_map<std::string, Previous> previous;

    double landing_left = 0.0;
    double launch_left = 0.0;
    double mouth_recovery = 0.0;
    double idle_time = 0.0;
    double gait = 0.0;
    double visual_facing = 1.0;
    std::string frog_pose = "motion_1";

    // After every world load; makes `art` read this upkeep's pose map.
    void reset(const World& world, ArtGeometry& art);
    // One frame: dt is the world time that passed; was_grounded and was_flying describe the frog
    // and the tongue before the frame; tongue_tip is the tip of a flight that exists now.
    void advance(const World& world, const ArtGeometry& art, double dt, bool was_grounded,
                 bool was_flying, std::optional<Vec2> tongue_tip);
    // Right after a transfer changed verbs: rigs catch up at once (dt 0) and offsets follow.
    void refresh_after_transfer(const World& world, const ArtGeometry& art);
    void refresh_supports(const World& world, const ArtGeometry& art);
    double support_offset(const World& world, const ArtGeometry& art, const Actor& e) const;
    // tongue_out: a flight exists (or the replay shows a transfer).
    FrogVisual frog_visual(const World& world, bool tongue_out) const;

private:
    double support_offset(const World& world, const ArtGeometry& art, const Actor& e,
                          std::vector<std::string>& visited) const;
    PoseState& record(const Actor& e);
};

}  // namespace yw::present
