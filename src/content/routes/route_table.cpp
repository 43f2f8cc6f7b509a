#include <array>

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

// Catalogue index -> route, guide and recording world. A level handed over from a shared route
// keeps the shared route as its entry point and takes its guide from the route it is handed to.
// The lesson rooms and the early mediums are recorded plainly (their transfers are instant in
// the replay); every puzzle room from the bite lesson on settles for a tongue's flight before
// each transfer, so that its replay runs at the pace of real play.
const std::array<RouteEntry, 28> kRoutes{{
    // 0 bridge_before_teeth_01
    {"bridge", bridge, bridge_guide, Recorder::plain},
    // 1 round_trip_02
    {"loop", loop, loop_guide, Recorder::plain},
    // 2 learn_walk
    {"lesson", lesson, lesson_guide, Recorder::plain},
    // 3 learn_hop
    {"lesson", lesson, lesson_guide, Recorder::plain},
    // 4 learn_chase
    {"lesson", lesson, lesson_guide, Recorder::plain},
    // 5 practice_carrier
    {"lesson", lesson, lesson_guide, Recorder::plain},
    // 6 learn_bite
    {"lesson", lesson, crawl_lesson_guide, Recorder::settling},
    // 7 practice_exit
    {"lesson", lesson, lesson_guide, Recorder::plain},
    // 8 medium_return_verb
    {"medium_return", medium_return, medium_return_guide, Recorder::plain},
    // 9 medium_one_bite
    {"medium_bite", medium_bite, medium_bite_guide, Recorder::settling},
    // 10 hard_pair_relay
    {"hard_pair", hard_pair, hard_pair_guide, Recorder::settling},
    // 11 hard_pair_return
    {"hard_pair", hard_pair, hard_return_guide, Recorder::settling},
    // 12 hard_last_borrow
    {"final_relay", final_relay, final_relay_guide, Recorder::settling},
    // 13 deep_descent
    {"descent", descent, descent_guide, Recorder::settling},
    // 14 borrowed_lift
    {"borrowed_lift", borrowed_lift, borrowed_lift_guide, Recorder::settling},
    // 15 below_the_exit
    {"below_the_exit", below_the_exit, below_the_exit_guide, Recorder::settling},
    // 16 borrowed_twice
    {"borrowed_twice", borrowed_twice, borrowed_twice_guide, Recorder::settling},
    // 17 snail_wall
    {"snail_room", snail_room, snail_room_guide, Recorder::settling},
    // 18 snail_relay
    {"snail_room", snail_room, snail_room_guide, Recorder::settling},
    // 19 snail_return
    {"snail_room", snail_room, snail_return_guide, Recorder::settling},
    // 20 underpass_relay
    {"underpass_relay", underpass_relay, underpass_relay_guide, Recorder::settling},
    // 21 last_borrow
    {"room22_route", room22_route::run, [](int) { return room22_route::guide(); }, Recorder::settling},
    // 22 split_level_exchange
    {"room23_route", room23_route::run, [](int) { return room23_route::guide(); }, Recorder::settling},
    // 23 under_eaves
    {"room24_route", room24_route::run, [](int) { return room24_route::guide(); }, Recorder::settling},
    // 24 lower_the_carrier
    {"room25_route", room25_route::run, [](int) { return room25_route::guide(); }, Recorder::settling},
    // 25 across_then_below
    {"room26_route", room26_route::run, [](int) { return room26_route::guide(); }, Recorder::settling},
    // 26 passenger_to_the_attic
    {"room27_route", room27_route::run, [](int) { return room27_route::guide(); }, Recorder::settling},
    // 27 borrow_from_the_destination
    {"room28_route", room28_route::run, [](int) { return room28_route::guide(); }, Recorder::settling},
}};

}  // namespace

const RouteEntry* route_for(int index) {
    if (index < 0 || index >= static_cast<int>(kRoutes.size())) return nullptr;
    return &kRoutes[static_cast<std::size_t>(index)];
}
}  // namespace yw::routes
