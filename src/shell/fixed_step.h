#pragma once
// The one simulation loop, for a level in play and for the menu's pond alike: a frame owes the
// world its time, capped, and the world steps in fixed slices of 1/120 s while a slice is owed.
// A frame longer than the cap loses the excess, so a slow frame runs at most 9 steps.

#include "shell/controls.h"

namespace yw {

class World;

inline constexpr double STEP_TIME = 1.0 / 120.0;
inline constexpr double FRAME_CAP = 0.08;

class FixedStep {
public:
    // Simulated time owed to the world.
    double accumulator = 0.0;

    // Owes the world min(delta, FRAME_CAP) more and steps it while a slice is owed, with the
    // direction read once for the frame; a queued jump goes to the first step only. Stops at
    // once when the level ends: the rest stays owed, and the next level start drops it.
    void run(World& world, double delta, Controls& controls);
};

}  // namespace yw
