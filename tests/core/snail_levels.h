/*
 * Builds seven level layouts as plain data, for tests to load into a world or to search for snail
 * routes. Two rooms are written out tile by tile; the other five come from one helper that works
 * out floor, pillar and object positions from the bounds, so their callers supply only kinds,
 * verbs and an order. That order sets where each object stands and its index in the actor list.
 */
#pragma once
// Rooms with snails for long runs: the catalogue's snail rooms as they stand today (the authored
// ones tile for tile, the stand-in ones rebuilt the way the catalogue builds them: a floor cut
// into equal parts and a stone pillar), each with a chasing snail in it.

#include <algorithm>
#include <string>
#include <vector>

#include "core/level_builders.h"
#include "core/world.h"

namespace yw::test {

// A floor of floor_parts equal tiles across the bounds and a pillar near the right side; the
// objects stand on the floor 130 px apart from the left.
inline LevelLayout stand_in_room(std::string id, Rect bounds, Vec2 spawn, int floor_parts,
                                 std::vector<ActorSpec> objects) {
    LevelLayout l;
    l.id = std::move(id);
    l.bounds = bounds;
    l.spawn = spawn;
    // The floor's top is 40 px above the bottom of the bounds, or level with the spawn if that is
    // lower, so the frog never starts inside the floor. The five rooms below all get the first: a
    // bottom at 860 gives 820.
    const double floor_y = std::max(bounds.bottom() - 40.0, spawn.y);
    // Keeps the floor at least 10 px thick when a low spawn pushes it down, even if it then
    // reaches past the bounds.
    const double floor_height = std::max(10.0, bounds.bottom() - floor_y);
    const double part = bounds.w / floor_parts;
    for (int i = 0; i < floor_parts; ++i) {
        l.terrain.push_back(
            levels::platform(bounds.x + i * part, floor_y, part, floor_height, false));
    }
    // The pillar is 120 px wide and ends 60 px short of the right edge: with the edge at 1460 it
    // spans 1280 to 1400. Its foot rests on the floor.
    const double left = bounds.right() - 120.0 - 60.0;
    l.terrain.push_back(levels::platform(left, floor_y - 360.0, 120.0, 360.0, false));
    double x = bounds.x + 80.0;
    for (ActorSpec& o : objects) {
        // Overwrites whatever position the caller gave. Objects start 80 px in from the left, so a
        // long list would run into the pillar.
        o.x = x;
        o.feet = floor_y;
        x += 130.0;
        l.actors.push_back(std::move(o));
    }
    return l;
}

inline LevelLayout snail_wall_room() {
    using levels::actor;
    using levels::platform;
    LevelLayout l;
    l.id = "snail_wall";
    l.spawn = {320.0, 640.0};
    // The tiles at x 640 stack into one wall from 260 down to the floor at 640. Its middle piece,
    // the gate with 3 hp, is the only side of the door's chamber that has hit points; the other
    // tiles come from platform().
    l.terrain = {
        platform(40.0, 640.0, 1200.0, 40.0, false),
        platform(160.0, 580.0, 80.0, 24.0, false),
        platform(280.0, 580.0, 110.0, 18.0),
        platform(370.0, 505.0, 100.0, 18.0),
        platform(450.0, 430.0, 130.0, 18.0),
        platform(640.0, 260.0, 40.0, 70.0, false),
        Tile{{640.0, 330.0, 40.0, 170.0}, false, 3, "high_gate"},
        platform(640.0, 500.0, 40.0, 140.0, false),
        platform(680.0, 490.0, 210.0, 20.0, false),
        platform(890.0, 260.0, 30.0, 380.0, false),
        platform(680.0, 260.0, 210.0, 24.0, false),
    };
    l.actors = {
        actor("snail", Kind::snail, 605.0, 640.0, {Verb::chase, Verb::bite}),
        actor("runner", Kind::mob, 430.0, 640.0, {Verb::chase}),
        actor("biter", Kind::mob, 200.0, 580.0, {Verb::bite}),
        actor("exit", Kind::door, 795.0, 490.0),
    };
    return l;
}

inline LevelLayout under_eaves_room() {
    using levels::actor;
    // Solid unless told otherwise, whereas levels::platform needs an explicit false for that. The
    // hp of -1 matches the plain tiles in the fixtures; the gate below is built directly to carry
    // its 3.
    auto p = [](double x, double y, double w, double h = 24.0, bool thin = false) {
        return Tile{{x, y, w, h}, thin, -1, ""};
    };
    LevelLayout l;
    l.id = "under_eaves";
    l.spawn = {795.0, 580.0};
    l.bounds = Rect{280.0, 220.0, 1000.0, 620.0};
    // The gate hangs from the slab's underside at 354 down to 640, which leaves a 40 px gap above
    // the floor at 680. The door stands to its right.
    l.terrain = {
        p(280.0, 680.0, 1000.0, 40.0),
        p(600.0, 580.0, 300.0, 18.0, true),
        p(900.0, 330.0, 380.0),
        Tile{{1000.0, 354.0, 40.0, 286.0}, false, 3, "hanging_gate"},
        p(1160.0, 480.0, 120.0, 18.0, true),
        p(1240.0, 498.0, 40.0, 182.0),
        p(280.0, 620.0, 160.0, 60.0),
        p(330.0, 540.0, 110.0, 18.0, true),
        p(880.0, 306.0, 400.0),
        p(1264.0, 354.0, 16.0, 126.0),
    };
    // The snail's feet are 32 px below the slab's underside and no ledge lies beneath it, so it
    // starts up at the eaves.
    l.actors = {
        actor("box", Kind::box, 680.0, 680.0, {Verb::chase}),
        actor("biter", Kind::mob, 560.0, 680.0, {Verb::bite}),
        actor("snail", Kind::snail, 940.0, 386.0, {Verb::chase, Verb::bite}),
        actor("exit", Kind::door, 1220.0, 480.0),
    };
    return l;
}

// The snail rooms, each with its snail chasing (some also hopping or biting).
inline std::vector<LevelLayout> snail_rooms() {
    using levels::actor;
    // The zero coordinates are placeholders that stand_in_room fills in.
    auto obj = [](const char* id, Kind kind, std::vector<Verb> verbs = {}) {
        return actor(id, kind, 0.0, 0.0, std::move(verbs));
    };
    // The golden tests pair these rooms with their recorded results by index and check the count,
    // so adding or reordering rooms means changing those tables too.
    std::vector<LevelLayout> rooms;
    rooms.push_back(snail_wall_room());
    rooms.push_back(under_eaves_room());
    // Sixteen parts of 1060 / 16 = 66.25 px; the objects land at x 480, 610, 740 and 870, with the
    // snail third.
    rooms.push_back(stand_in_room(
        "across_then_below", {400.0, 180.0, 1060.0, 680.0}, {790.0, 300.0}, 16,
        {obj("box", Kind::box, {Verb::chase}), obj("biter", Kind::mob, {Verb::hop, Verb::bite}),
         obj("snail", Kind::snail, {Verb::chase}), obj("exit", Kind::door)}));
    rooms.push_back(stand_in_room(
        "lower_the_carrier", {300.0, 180.0, 1800.0, 880.0}, {740.0, 400.0}, 42,
        {obj("box", Kind::box, {Verb::chase}), obj("biter", Kind::mob, {Verb::hop}),
         obj("upper", Kind::box), obj("snail", Kind::snail, {Verb::chase, Verb::bite}),
         obj("exit", Kind::door)}));
    rooms.push_back(stand_in_room(
        "passenger_to_the_attic", {600.0, 180.0, 940.0, 660.0}, {1000.0, 500.0}, 13,
        {obj("box", Kind::box, {Verb::chase}), obj("biter", Kind::mob, {Verb::hop}),
         obj("snail", Kind::snail, {Verb::chase, Verb::hop}), obj("exit", Kind::door)}));
    rooms.push_back(stand_in_room(
        "snail_return", {40.0, 0.0, 1200.0, 750.0}, {300.0, 400.0}, 19,
        {obj("snail", Kind::snail, {Verb::chase}), obj("box", Kind::box, {Verb::chase}),
         obj("biter", Kind::mob, {Verb::bite}), obj("hopper", Kind::mob, {Verb::hop}),
         obj("reserve", Kind::mob), obj("exit", Kind::door)}));
    // Here the parts are an even 1400 / 28 = 50 px, and the snail comes first, at x 120.
    rooms.push_back(stand_in_room(
        "underpass_relay", {40.0, 40.0, 1400.0, 840.0}, {300.0, 400.0}, 28,
        {obj("snail", Kind::snail, {Verb::chase}), obj("box", Kind::box, {Verb::hop, Verb::chase}),
         obj("biter", Kind::mob, {Verb::bite}), obj("exit", Kind::door)}));
    return rooms;
}

}  // namespace yw::test
