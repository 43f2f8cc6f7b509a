/*
 * Builds the closing levels afresh on each call; the order written here is the order of the
 * returned vector.
 */
#include "content/levels_24_28.h"

#include "content/levels/level_list.h"

namespace yw::levels_24_28 {

std::vector<LevelLayout> all() {
    return {levels::build_under_eaves(), levels::build_lower_the_carrier(),
            levels::build_across_then_below(), levels::build_passenger_to_the_attic(),
            levels::build_borrow_from_the_destination()};
}

}  // namespace yw::levels_24_28
