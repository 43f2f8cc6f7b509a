#pragma once
// The last five rooms of the campaign (catalogue 23-27). They were built with their own small
// builders, whose defaults differ from the catalogue's: tiles are solid and 24 high unless
// told otherwise, and wood takes any size.

#include <string_view>
#include <vector>

#include "core/records.h"

namespace yw::levels_24_28 {

// Solid stone (x, y, width, height), hp -1.
Tile p(double x, double y, double width, double height = 24.0, bool thin = false);
ActorSpec a(std::string_view id, Kind kind, double x, double feet, std::vector<Verb> verbs = {});
// Solid wood of any size.
Tile wood(std::string_view id, double x, double y, double width, double height, int hp = 3);

// under_eaves, lower_the_carrier, across_then_below, passenger_to_the_attic,
// borrow_from_the_destination, in that order.
std::vector<LevelLayout> all();

}  // namespace yw::levels_24_28
