#pragma once
// What the player is asking the frog to do: the keys held down (walking reads them every
// frame) and a jump press waiting for the next simulation step. Held keys are tracked from the
// events themselves, so walking reads the same in a window and in a test that feeds events.

#include <set>

#include "platform/input_event.h"

namespace yw {

class TouchControls;

class Controls {
public:
    // On a phone the pad walks the frog instead of the keys.
    const TouchControls* pad = nullptr;

    // A jump press waiting for the next step; the step that takes it clears it.
    bool jump_queued = false;

    // Follows key presses and releases; losing the focus lets every key go.
    void track(const InputEvent& event);
    bool held(Key key) const { return held_.count(key) > 0; }
    // The horizontal input, -1, 0 or 1: (D or Right held) minus (A or Left held), or on a
    // phone the pad's direction.
    int direction() const;

private:
    std::set<Key> held_;
};

}  // namespace yw
