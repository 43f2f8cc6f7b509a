/*
 * Fills in tiles and actor specs for level data, fixing the hp and some of the sizes so that
 * callers give little more than an id and a place.
 */
#include "core/level_builders.h"

#include <string>
#include <utility>

namespace yw::levels {

Tile platform(double x, double y, double width, double height, bool thin) {
    // An hp of -1 is not 0, so the tile counts as live in the sweeps.
    return Tile{{x, y, width, height}, thin, -1, ""};
}

Tile wood(std::string_view id, double x, double y, double height) {
    return Tile{{x, y, 40.0, height}, false, 3, std::string(id)};
}

Tile plank(std::string_view id, double x, double y, double width, bool thin) {
    return Tile{{x, y, width, thin ? 18.0 : 28.0}, thin, 3, std::string(id)};
}

ActorSpec actor(std::string_view id, Kind kind, double x, double feet, std::vector<Verb> verbs) {
    return ActorSpec{std::string(id), kind, x, feet, std::move(verbs)};
}

}  // namespace yw::levels
