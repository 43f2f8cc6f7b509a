#include <array>

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

// Catalogue index -> route and guide. A level handed over from a shared route keeps the shared
// route as its entry point and takes its guide from the route it is handed to.
const std::array<RouteEntry, 28> kRoutes{{
    {"bridge", bridge, bridge_guide},                             // 0 bridge_before_teeth_01
    {"loop", loop, loop_guide},                                   // 1 round_trip_02
    {"lesson", lesson, lesson_guide},                             // 2 learn_walk
    {"lesson", lesson, lesson_guide},                             // 3 learn_hop
    {"lesson", lesson, lesson_guide},                             // 4 learn_chase
    {"lesson", lesson, lesson_guide},                             // 5 practice_carrier
    {"lesson", lesson, crawl_lesson_guide},                       // 6 learn_bite
    {"lesson", lesson, lesson_guide},                             // 7 practice_exit
    {"medium_return", medium_return, medium_return_guide},        // 8 medium_return_verb
    {"medium_bite", medium_bite, medium_bite_guide},              // 9 medium_one_bite
    {"hard_pair", hard_pair, hard_pair_guide},                    // 10 hard_pair_relay
    {"hard_pair", hard_pair, hard_return_guide},                  // 11 hard_pair_return
    {"final_relay", final_relay, final_relay_guide},              // 12 hard_last_borrow
    {"descent", descent, descent_guide},                          // 13 deep_descent
    {"borrowed_lift", borrowed_lift, borrowed_lift_guide},        // 14 borrowed_lift
    {"below_the_exit", below_the_exit, below_the_exit_guide},     // 15 below_the_exit
    {"borrowed_twice", borrowed_twice, borrowed_twice_guide},     // 16 borrowed_twice
    {"snail_room", snail_room, snail_room_guide},                 // 17 snail_wall
    {"snail_room", snail_room, snail_room_guide},                 // 18 snail_relay
    {"snail_room", snail_room, snail_return_guide},               // 19 snail_return
    {"underpass_relay", underpass_relay, underpass_relay_guide},  // 20 underpass_relay
    {"room22_route", room22_route::run,
     [](int) { return room22_route::guide(); }},  // 21 last_borrow
    {"room23_route", room23_route::run,
     [](int) { return room23_route::guide(); }},  // 22 split_level_exchange
    {"room24_route", room24_route::run,
     [](int) { return room24_route::guide(); }},  // 23 under_eaves
    {"room25_route", room25_route::run,
     [](int) { return room25_route::guide(); }},  // 24 lower_the_carrier
    {"room26_route", room26_route::run,
     [](int) { return room26_route::guide(); }},  // 25 across_then_below
    {"room27_route", room27_route::run,
     [](int) { return room27_route::guide(); }},  // 26 passenger_to_the_attic
    {"room28_route", room28_route::run,
     [](int) { return room28_route::guide(); }},  // 27 borrow_from_the_destination
}};

}  // namespace

const RouteEntry* route_for(int index) {
    if (index < 0 || index >= static_cast<int>(kRoutes.size())) return nullptr;
    return &kRoutes[static_cast<std::size_t>(index)];
}


}  // namespace yw::routes
