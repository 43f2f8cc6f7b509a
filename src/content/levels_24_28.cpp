#include "content/levels_24_28.h"

#include <string>
#include <utility>

#include "content/levels/level_list.h"
#include "core/level_builders.h"

namespace yw::levels_24_28 {

Tile p(double x, double y, double width, double height, bool thin) {
    return Tile{{x, y, width, height}, thin, -1, ""};
}

ActorSpec a(std::string_view id, Kind kind, double x, double feet, std::vector<Verb> verbs) {
    return levels::actor(id, kind, x, feet, std::move(verbs));
}

Tile wood(std::string_view id, double x, double y, double width, double height, int hp) {
    return Tile{{x, y, width, height}, false, hp, std::string(id)};
}

std::vector<LevelLayout> all() {
    return {levels::build_under_eaves(), levels::build_lower_the_carrier(),
            levels::build_across_then_below(), levels::build_passenger_to_the_attic(),
            levels::build_borrow_from_the_destination()};
}

}  // namespace yw::levels_24_28
