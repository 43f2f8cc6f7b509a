#pragma once
// A crowded level for long runs and benchmarks: a floor of many tiles, walls, ledges, wood,
// one-way platforms, boxes that hop and chase with riders, a snail chasing the frog and a pen of
// biters. The frog can wander for minutes without the level ending.

#include <cstdint>

#include "core/level_builders.h"
#include "core/world.h"

namespace yw::test {

inline LevelLayout busy_level() {
    using namespace levels;
    LevelLayout l;
    l.id = "busy";
    l.spawn = {160.0, 640.0};
    // 24 floor tiles side by side, 50 px wide: many seams for the snail's outline.
    for (int i = 0; i < 24; ++i) l.terrain.push_back(platform(40.0 + 50.0 * i, 640.0, 50.0, 40.0, false));
    // Walls, ledges and a ceiling.
    l.terrain.push_back(platform(420.0, 520.0, 40.0, 120.0, false));
    l.terrain.push_back(platform(460.0, 520.0, 120.0, 24.0, false));
    l.terrain.push_back(platform(700.0, 380.0, 200.0, 24.0, false));
    l.terrain.push_back(platform(300.0, 300.0, 260.0, 30.0, false));
    l.terrain.push_back(platform(1120.0, 300.0, 120.0, 24.0, false));
    // One-way platforms.
    for (int i = 0; i < 6; ++i) l.terrain.push_back(platform(80.0 + 180.0 * i, 460.0 - 20.0 * (i % 3), 110.0));
    // Wood and planks that the biters chew through over time.
    l.terrain.push_back(wood("pen_west", 900.0, 540.0, 100.0));
    l.terrain.push_back(wood("pen_east", 1160.0, 540.0, 100.0));
    l.terrain.push_back(plank("pen_roof", 900.0, 522.0, 300.0, false));
    l.terrain.push_back(plank("bridge", 600.0, 560.0, 90.0));
    l.terrain.push_back(wood("post", 640.0, 580.0, 60.0));
    // Objects: carriers with riders, a chasing snail, biters penned in, the door up high.
    l.actors.push_back(actor("lift", Kind::box, 300.0, 640.0, {Verb::hop}));
    l.actors.push_back(actor("rider", Kind::box, 300.0, 582.0));
    l.actors.push_back(actor("rider_fin", Kind::mob, 300.0, 524.0));
    l.actors.push_back(actor("follower", Kind::box, 760.0, 640.0, {Verb::chase}));
    l.actors.push_back(actor("jumper", Kind::box, 820.0, 380.0, {Verb::hop, Verb::chase}));
    l.actors.push_back(actor("fin", Kind::mob, 520.0, 520.0, {Verb::chase}));
    l.actors.push_back(actor("snail", Kind::snail, 500.0, 640.0, {Verb::chase}));
    l.actors.push_back(actor("biter_a", Kind::mob, 1000.0, 640.0, {Verb::bite}));
    l.actors.push_back(actor("biter_b", Kind::box, 1090.0, 640.0, {Verb::bite, Verb::hop}));
    l.actors.push_back(actor("exit", Kind::door, 1180.0, 300.0));
    return l;
}

// A fixed stream of player inputs: walks for a while in one direction, stops, turns, jumps.
struct InputScript {
    std::uint32_t seed = 12345u;
    int left = 0;
    double direction = 0.0;

    std::uint32_t next() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }
    // The input of the next step: direction and whether jump is pressed in it.
    std::pair<double, bool> step() {
        if (left <= 0) {
            left = 20 + static_cast<int>(next() % 100);
            const double choices[] = {-1.0, -0.5, 0.0, 0.5, 1.0};
            direction = choices[next() % 5];
        }
        --left;
        return {direction, next() % 37 == 0};
    }
};

}  // namespace yw::test
