#pragma once
// The built-in catalogue: 28 levels addressed everywhere by their index in `all()`, and the
// campaign order in which they are played. The tile and actor builders live in the core (the
// workshop and the menu pond use them too) and are re-exported here.

#include <vector>

#include "core/level_builders.h"
#include "core/records.h"

namespace yw::levels {

inline constexpr int LEVEL_COUNT = 28;

// A fresh copy on every call: callers may change what they get.
std::vector<LevelLayout> all();
// Catalogue indices in order of play; every entry appears exactly once.
const std::vector<int>& campaign_order();
// The catalogue index played after `index`, or -1 after the last one and for any index that is
// not in the campaign (workshop levels use -1).
int next_level(int index);

}  // namespace yw::levels
