/*
 * Turns uneven frame times into equal world steps, carrying the remainder over in accumulator.
 */
#include "shell/fixed_step.h"

#include <algorithm>

#include "core/world.h"

namespace yw {

void FixedStep::run(World& world, double delta, Controls& controls) {
    const int direction = controls.direction();
    const bool jump_held = controls.held(Action::jump);
    accumulator += std::min(delta, FRAME_CAP);
    // A 0.02 s frame from zero runs 2 steps and leaves about 0.0033 s owed.
    while (accumulator >= STEP_TIME) {
        world.step(STEP_TIME, direction, controls.jump_queued, jump_held);
        controls.jump_queued = false;
        accumulator -= STEP_TIME;
        if (world.state != PlayState::playing) break;
    }
}

}  // namespace yw
