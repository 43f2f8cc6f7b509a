#pragma once
// One builder per built-in level, one file per builder (src/content/levels/<id>.cpp). The
// catalogue (levels.cpp) calls them in catalogue order; nothing else does.
//
// HOW TO CHANGE A LEVEL
//   1. Edit src/content/levels/<id>.cpp only. Keep the id and the object ids, kinds and starting
//      verbs exactly as they are, and the rating and campaign place (tests/content/
//      catalogue_test.cpp holds them). Tiles come from platform / wood / plank
//      (core/level_builders.h); wood of another size or hp is written out as a Tile.
//      Routes find wood by tile id or by its place in `terrain`, so keep that order stable.
//   2. Keep its route and guide winning: the file routes/route_table.cpp names for the level's
//      index (routes/<route>.cpp; the how-to is at the top of routes/route_list.h).
//   3. Build and test:
//        cmake -S . -B build && cmake --build build -j6
//        ./build/tests/content_tests --gtest_filter='*/<id>'
//        ./build/yingwei-solve --audit --quick --level <id>
//      RouteTest wants the route to win on its recording world and to replay to the same end;
//      the quick audit wants no win by walking and jumping alone (only learn_walk), no route
//      transfer that can be left out and no win with fewer transfers than the route. Then run
//      all of ctest, and before a level is done the full audit
//      (./build/yingwei-solve --audit --level <id>).
//   4. Try the obvious wrong orders with ./build/yingwei-solve --level <id> --check "..." (see
//      its usage); they should fail. --route lists the route's transfers, stages and how close
//      the frog comes to live teeth after the last one.

#include "core/level_builders.h"  // platform, wood, plank, actor for every level file
#include "core/records.h"

namespace yw::levels {

LevelLayout build_bridge_before_teeth_01();       //  0 · campaign 11
LevelLayout build_round_trip_02();                //  1 · campaign 12
LevelLayout build_learn_walk();                   //  2 · campaign 01
LevelLayout build_learn_hop();                    //  3 · campaign 02
LevelLayout build_learn_chase();                  //  4 · campaign 03
LevelLayout build_practice_carrier();             //  5 · campaign 04
LevelLayout build_learn_bite();                   //  6 · campaign 06
LevelLayout build_practice_exit();                //  7 · campaign 07
LevelLayout build_medium_return_verb();           //  8 · campaign 05
LevelLayout build_medium_one_bite();              //  9 · campaign 10
LevelLayout build_hard_pair_relay();              // 10 · campaign 08
LevelLayout build_hard_pair_return();             // 11 · campaign 09
LevelLayout build_hard_last_borrow();             // 12 · campaign 13
LevelLayout build_deep_descent();                 // 13 · campaign 14
LevelLayout build_borrowed_lift();                // 14 · campaign 15
LevelLayout build_below_the_exit();               // 15 · campaign 16
LevelLayout build_borrowed_twice();               // 16 · campaign 17
LevelLayout build_snail_wall();                   // 17 · campaign 18
LevelLayout build_snail_relay();                  // 18 · campaign 19
LevelLayout build_snail_return();                 // 19 · campaign 20
LevelLayout build_underpass_relay();              // 20 · campaign 21
LevelLayout build_last_borrow();                  // 21 · campaign 22
LevelLayout build_split_level_exchange();         // 22 · campaign 23
LevelLayout build_under_eaves();                  // 23 · campaign 24
LevelLayout build_lower_the_carrier();            // 24 · campaign 25
LevelLayout build_across_then_below();            // 25 · campaign 26
LevelLayout build_passenger_to_the_attic();       // 26 · campaign 27
LevelLayout build_borrow_from_the_destination();  // 27 · campaign 28

}  // namespace yw::levels
