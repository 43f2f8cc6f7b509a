/*
 * Rates levels by looking their id up in a fixed table, and turns the rating into a display label.
 */
#include "content/campaign_difficulty.h"

#include <array>
#include <utility>

namespace yw::campaign_difficulty {

// Scans the table from the top and returns the first match. Ids are compared as text, so renaming
// a level without changing its row drops it to the fallback of 1.
int stars(std::string_view id) {
    static constexpr std::array<std::pair<std::string_view, int>, 28> kStars{{
        {"bridge_before_teeth_01", 3},
        {"round_trip_02", 4},
        {"learn_walk", 1},
        {"learn_hop", 1},
        {"learn_chase", 1},
        {"practice_carrier", 1},
        {"learn_bite", 1},
        {"practice_exit", 2},
        {"medium_return_verb", 2},
        {"medium_one_bite", 3},
        {"hard_pair_relay", 3},
        {"hard_pair_return", 3},
        {"hard_last_borrow", 4},
        {"deep_descent", 5},
        {"borrowed_lift", 4},
        {"below_the_exit", 4},
        {"borrowed_twice", 5},
        {"snail_wall", 2},
        {"snail_relay", 4},
        {"snail_return", 4},
        {"underpass_relay", 5},
        {"last_borrow", 2},
        {"split_level_exchange", 4},
        {"under_eaves", 3},
        {"lower_the_carrier", 5},
        {"across_then_below", 4},
        {"passenger_to_the_attic", 4},
        {"borrow_from_the_destination", 4},
    }};
    for (const auto& [level, rating] : kStars) {
        if (level == id) return rating;
    }
    return 1;
}

std::string label(std::string_view id) {
    // Indexed by rating minus one, so each rating in the table must stay within 1 to 5:
    // "deep_descent" has 5 and takes the last label, while an unknown id takes the first.
    static constexpr std::array<std::string_view, 5> kLabels{"基础教学", "组合练习", "进阶挑战",
                                                             "高难挑战", "极难挑战"};
    return std::string(kLabels[static_cast<std::size_t>(stars(id) - 1)]);
}

}  // namespace yw::campaign_difficulty
