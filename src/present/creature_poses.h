#pragma once
// Pose upkeep of the frog's sprite sheet, the box's face and legs and the snail's crawl. Each
// `advance` updates the body's pose record; a call with dt = 0 only fills missing fields. The
// drawing that reads these records lives with each creature's renderer.

#include <string_view>

#include "core/records.h"
#include "present/pose_state.h"
#include "present/present_math.h"

namespace yw::present {

namespace frog_pose {
inline constexpr int WALK_COUNT = 12;
inline constexpr double WALK_DISTANCE = 168.0;
inline constexpr int BLINK_FRAME = 42;
inline constexpr double BLEND_TIME = 0.055;

struct Timers {
    double landing_left = 0.0;
    double launch_left = 0.0;
    double idle_time = 0.0;
};
void advance(const Actor& frog, PoseState& s, double dt, double travel, const Timers& timers);
int visual_index(const PoseState& s, bool open);
int previous_index(const PoseState& s, bool open);
}  // namespace frog_pose

namespace box_pose {
inline constexpr double STRIDE_DISTANCE = 48.0;

struct Leg {
    Vec2 hip, knee, ankle;
    double scale = 1.0;
};
void advance_legs(const Actor& e, PoseState& s, double dt);
void advance(const Actor& e, PoseState& s, double dt);  // legs first, then the face
// i = 0 the far leg, 1 the near leg; ground is the physical bottom plus the carried offset.
Leg leg(const Rect& body, double ground, const PoseState& s, int i);
Rect mouth_rect(const Rect& body);
}  // namespace box_pose

namespace snail_pose {
inline constexpr double CYCLE_DISTANCE = 128.0;
void advance(const Actor& e, PoseState& s, Vec2 old_pos);
int frame_index(const PoseState& s);
}  // namespace snail_pose

}  // namespace yw::present
