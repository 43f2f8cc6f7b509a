#pragma once
// The two ambience beds, seamless loops: the forest (wind in the leaves, crickets, distant
// frogs) and the water (laps against the bank, drips).

#include <string_view>

#include "sound/dsp.h"

namespace yw::forge::sound {

// The loop of one bed by its key ("forest", "water"); empty for another key.
Stereo ambience_loop(std::string_view key);

}  // namespace yw::forge::sound
