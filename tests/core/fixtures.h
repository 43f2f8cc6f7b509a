#pragma once
// Small layouts shared by the simulation tests: a floor across the default play area and
// helpers to add tiles and objects in one line.

#include <initializer_list>
#include <string>

#include "core/level_builders.h"
#include "core/world.h"

namespace yw::test {

inline constexpr double DT = 1.0 / 120.0;
inline constexpr double FLOOR_Y = 640.0;

// A solid floor (40, 640, 1200, 40), the frog's feet at (140, 640), no objects.
inline LevelLayout floor_layout(Vec2 spawn = {140.0, FLOOR_Y}) {
    LevelLayout l;
    l.id = "test";
    l.spawn = spawn;
    l.terrain.push_back(levels::platform(40.0, FLOOR_Y, 1200.0, 40.0, false));
    return l;
}

inline LevelLayout& with_tile(LevelLayout& l, Rect r, bool thin = false, int hp = -1,
                              std::string id = "") {
    l.terrain.push_back(Tile{r, thin, hp, std::move(id)});
    return l;
}

inline LevelLayout& with_actor(LevelLayout& l, std::string id, Kind kind, double x, double feet,
                               std::initializer_list<Verb> verbs = {}) {
    l.actors.push_back(levels::actor(id, kind, x, feet, verbs));
    return l;
}

inline World loaded(const LevelLayout& l) {
    World w;
    w.load_layout(l);
    return w;
}

inline void run(World& w, int steps, double direction = 0.0) {
    for (int i = 0; i < steps; ++i) w.step(DT, direction, false, false);
}

inline double bottom(const Actor& a) { return a.pos.y + a.size.y; }

inline int count_events(const World& w, EventKind kind) {
    int n = 0;
    for (const WorldEvent& e : w.events) n += e.kind == kind ? 1 : 0;
    return n;
}

}  // namespace yw::test
