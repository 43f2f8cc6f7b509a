#pragma once
// Tile and actor builders of the level catalogue, also used by the workshop and the menu pond.
// Note the platform defaults: 32 high and one-way; solid ground passes thin = false.

#include <string_view>
#include <vector>

#include "core/records.h"

namespace yw::levels {

Tile platform(double x, double y, double width, double height = 32.0, bool thin = true);
Tile wood(std::string_view id, double x, double y, double height);
Tile plank(std::string_view id, double x, double y, double width, bool thin = true);
ActorSpec actor(std::string_view id, Kind kind, double x, double feet,
                std::vector<Verb> verbs = {});

}  // namespace yw::levels
