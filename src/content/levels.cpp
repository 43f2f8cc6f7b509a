/*
 * Builds the catalogue of levels and keeps a separate order of play, a list of catalogue indices
 * that next_level walks.
 */
#include "content/levels.h"

#include <algorithm>

#include "content/levels/level_list.h"
#include "content/levels_24_28.h"

namespace yw::levels {

std::vector<LevelLayout> all() {
    // Position here is a level's index, which campaign_order refers to, so inserting or moving an
    // entry would shift the meaning of those numbers.
    std::vector<LevelLayout> out{
        build_bridge_before_teeth_01(),
        build_round_trip_02(),
        build_learn_walk(),
        build_learn_hop(),
        build_learn_chase(),
        build_practice_carrier(),
        build_learn_bite(),
        build_practice_exit(),
        build_medium_return_verb(),
        build_medium_one_bite(),
        build_hard_pair_relay(),
        build_hard_pair_return(),
        build_hard_last_borrow(),
        build_deep_descent(),
        build_borrowed_lift(),
        build_below_the_exit(),
        build_borrowed_twice(),
        build_snail_wall(),
        build_snail_relay(),
        build_snail_return(),
        build_underpass_relay(),
        build_last_borrow(),
        build_split_level_exchange(),
    };
    // Appended after the 23 entries above, so these begin at index 23; out owns them once moved.
    for (LevelLayout& late : levels_24_28::all()) out.push_back(std::move(late));
    return out;
}

const std::vector<int>& campaign_order() {
    static const std::vector<int> order{2,  3,  4,  5,  8,  6,  7,  10, 11, 9,  0,  1,  12, 13,
                                        14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    return order;
}

// Finds the index by value, then takes its neighbour: 5 leads to 8, and 8 to 6.
int next_level(int index) {
    const std::vector<int>& order = campaign_order();
    const auto at = std::find(order.begin(), order.end(), index);
    // The first test must come first, since stepping past end() is not allowed.
    if (at == order.end() || at + 1 == order.end()) return -1;
    return *(at + 1);
}

}  // namespace yw::levels
