#pragma once
// The last five rooms of the campaign (catalogue 23-27), built like every other level from the
// shared builders (core/level_builders.h) and kept together as the catalogue's closing part.

#include <vector>

#include "core/records.h"

namespace yw::levels_24_28 {

// under_eaves, lower_the_carrier, across_then_below, passenger_to_the_attic,
// borrow_from_the_destination, in that order.
std::vector<LevelLayout> all();

}  // namespace yw::levels_24_28
