/*
 * Builds a loaded World from a bare list of tiles and optional actors, so a test can state its
 * whole level in one expression.
 */
#pragma once
// Small worlds for the presentation tests.

#include <vector>

#include "core/level_builders.h"
#include "core/world.h"

namespace yw::present::testing {

// The default level index 5 matches the number the scene tests pass to PlayScene::reset.
inline World world_of(std::vector<Tile> terrain, std::vector<ActorSpec> actors = {},
                      Vec2 spawn = {100.0, 600.0}, int level_index = 5) {
    LevelLayout layout;
    layout.id = "test";
    layout.spawn = spawn;
    layout.terrain = std::move(terrain);
    layout.actors = std::move(actors);
    World w;
    w.level_index = level_index;
    w.load_layout(layout);
    return w;
}

inline Tile solid(double x, double y, double w, double h) {
    return levels::platform(x, y, w, h, false);
}

}  // namespace yw::present::testing
