#pragma once
// The official routes and stage guides, one file per route (routes/<name>.cpp), and the table
// that says which route and guide belong to which catalogue index (route_table.cpp).
//
// HOW TO WRITE A ROUTE
//   - A route plays its level to a win on the recording world `w` it is given (already loaded
//     with the level; w.level_index is the catalogue index). It may call w.stage(k),
//     w.take_action(id), w.give_action(id), w.step(OfficialDemo::DT, direction, jump), read the
//     world (w.player, w.entity(id), w.terrain, w.state, w.take_error(id), ...) and use the
//     primitives of OfficialDemo: wait_until, move, walk, jump_to, ride_box, ride_actor.
//   - Announce the guide's stages 0, 1, ... n-1 in order, one w.stage(k) each, where n is the
//     length of the level's guide. Guide titles are 4-12 Chinese characters, explanations 10-54.
//   - Wait on facts you can see (a tile destroyed, an object grounded, a box above a height),
//     not on step counts, so small changes to the room do not break the route.
//   - The recorder named in the level's entry of route_table.cpp decides whether every transfer
//     is preceded by 34 still steps; write the route for that world.
//   - Run ./build/tests/content_tests --gtest_filter='*/<level id>'; yingwei-sim
//     {"cmd":"route","index":n} shows the error, end states and length of any route.

#include <string_view>

#include "content/official_demo.h"
#include "content/routes/room22_route.h"
#include "content/routes/room23_route.h"
#include "content/routes/room24_route.h"
#include "content/routes/room25_route.h"
#include "content/routes/room26_route.h"
#include "content/routes/room27_route.h"
#include "content/routes/room28_route.h"

namespace yw::routes {

using RouteFn = void (*)(OfficialDemo& demo, DemoRecorder& w);
using GuideFn = Guide (*)(int index);

// The recording world a route is written for: plain, or settling 34 still steps before every
// transfer (OfficialDemo::PuzzleRecorder).
enum class Recorder { plain, settling };

struct RouteEntry {
    std::string_view name;  // the route's name, which is also its file's
    RouteFn run;
    GuideFn guide;
    Recorder recorder;
};

// The entry of a catalogue index; nullptr outside the catalogue.
const RouteEntry* route_for(int index);

// Routes shared by several levels branch on w.level_index.
void bridge(OfficialDemo& demo, DemoRecorder& w);
Guide bridge_guide(int index);
void loop(OfficialDemo& demo, DemoRecorder& w);
Guide loop_guide(int index);
void lesson(OfficialDemo& demo, DemoRecorder& w);  // 2-7; hands 6 over to crawl_lesson
Guide lesson_guide(int index);
void crawl_lesson(OfficialDemo& demo, DemoRecorder& w);
Guide crawl_lesson_guide(int index);
void medium_return(OfficialDemo& demo, DemoRecorder& w);
Guide medium_return_guide(int index);
void medium_bite(OfficialDemo& demo, DemoRecorder& w);
Guide medium_bite_guide(int index);
void hard_pair(OfficialDemo& demo, DemoRecorder& w);  // 10, 11; hands 11 over to hard_return
Guide hard_pair_guide(int index);
void hard_return(OfficialDemo& demo, DemoRecorder& w);
Guide hard_return_guide(int index);
void final_relay(OfficialDemo& demo, DemoRecorder& w);
Guide final_relay_guide(int index);
void descent(OfficialDemo& demo, DemoRecorder& w);
Guide descent_guide(int index);
void borrowed_lift(OfficialDemo& demo, DemoRecorder& w);
Guide borrowed_lift_guide(int index);
void below_the_exit(OfficialDemo& demo, DemoRecorder& w);
Guide below_the_exit_guide(int index);
void borrowed_twice(OfficialDemo& demo, DemoRecorder& w);
Guide borrowed_twice_guide(int index);
void snail_room(OfficialDemo& demo, DemoRecorder& w);  // 17-19; hands 19 over to snail_return
Guide snail_room_guide(int index);
void snail_return(OfficialDemo& demo, DemoRecorder& w);
Guide snail_return_guide(int index);
void underpass_relay(OfficialDemo& demo, DemoRecorder& w);
Guide underpass_relay_guide(int index);

}  // namespace yw::routes
