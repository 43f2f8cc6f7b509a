#pragma once
// The moonfin's rig geometry and pose upkeep, free of any drawing so that the facade's body
// rectangle, the motion upkeep and the tests can use it without pictures.

#include "core/records.h"
#include "present/pose_state.h"
#include "present/present_math.h"

namespace yw::present::moonfin {

inline constexpr double CRAWL_CLEARANCE = 40.0;
inline constexpr double STAND_HEIGHT = 48.0;
inline constexpr double CRAWL_HEIGHT = 28.0;

// state may be null (a body seen before its first pose).
bool is_crawling(const PoseState* state);
double height(const PoseState* state);
// Rig frame (CANVAS coordinates) to world: mirrored by facing, squashed to the drawn height,
// standing on the physical bottom edge lifted by the carried offset.
Affine transform(const Rect& r, const PoseState* state);
Rect visual_rect(const Rect& r, const PoseState* state);
void advance(const Actor& e, PoseState& state, double dt);

}  // namespace yw::present::moonfin
