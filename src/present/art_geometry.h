#pragma once
// Where and how large each actor is drawn: the verb part weights, the lift of a body on its
// legs or spring, the snail's frame on its wall, the drawn body rectangle (which hover tests,
// badges and the target outline all use), the door's verb parts and the mushrooms of a scene.
// It reads the pose and growth side tables but needs no pictures, so it runs headless.

#include <string>
#include <vector>

#include "core/world.h"
#include "present/pose_state.h"
#include "present/present_math.h"

namespace yw::present {

struct ActionPart {
    Verb verb = Verb::none;
    std::string key;
    Rect rect;
};

// The snail's body in its own frame: origin on the body axis, bottom edge at y = 20.
inline constexpr Rect SNAIL_RECT{-33.0, -22.0, 66.0, 42.0};
inline constexpr double DOOR_ASPECT = 850.0 / 1110.0;
inline constexpr double MUSHROOM_ASPECT = 244.0 / 256.0;

class ArtGeometry {
public:
    // Both tables belong to the scene; the motion upkeep replaces the poses at every reset.
    PoseMap* pose_states = nullptr;
    GrowthMap* growth = nullptr;
    // The mushrooms of the current scene (at most 2), rebuilt by `place_mushrooms`.
    std::vector<Rect> decorations;

    const PoseState* pose(const Actor& e) const;
    const Growth* growth_of(const Actor& e) const;

    double part_weight(const Actor& e, Verb verb) const;
    double body_lift(const Actor& e) const;
    static Affine snail_transform(const Actor& e, const Rect& r);
    // The snail's frame as drawn: mirrored when it faces left.
    static Affine snail_draw_transform(const Actor& e, const Rect& r);
    Rect body_rect(const Actor& e, const Rect& r) const;
    Rect body_rect(const Actor& e) const { return body_rect(e, rect(e)); }
    std::vector<ActionPart> action_visuals(const Actor& e, const Rect& r, double time) const;

    void place_mushrooms(const World& world);
};

}  // namespace yw::present
