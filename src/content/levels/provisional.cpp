/*
 * Builds a plain room from a layout's bounds and spawn: a floor cut into equal parts, a pillar or
 * cell for the door near the right edge, and the other objects in a row from the left. The door's
 * verbs are read first, since they decide how many tiles are left for the floor and where the door
 * stands. Set bounds and spawn before the call; existing terrain and actors are replaced.
 */
#include "content/levels/provisional.h"

#include <algorithm>

#include "core/level_builders.h"
#include "core/world.h"

namespace yw::levels {
namespace {

constexpr double FLOOR_HEIGHT = 40.0;
// Higher than a frog can get by any carrier it could ride without help from the tongue.
constexpr double PILLAR_HEIGHT = 360.0;
constexpr double PILLAR_WIDTH = 120.0;
constexpr double CELL_INNER = 110.0;
constexpr double WALL = 40.0;

}  // namespace

void provisional_room(LevelLayout& level, int tile_count,
                      std::initializer_list<ProvisionalObject> objects) {
    const Rect b = level.bounds.value_or(DEFAULT_BOUNDS);
    // Never above the spawn, or the frog would start inside the floor.
    const double floor_y = std::max(b.bottom() - FLOOR_HEIGHT, level.spawn.y);
    // A spawn close to or below the bottom edge would leave a sliver or a negative height, so the
    // floor keeps at least 10 px.
    const double floor_height = std::max(10.0, b.bottom() - floor_y);
    bool door_chases = false;
    for (const ProvisionalObject& o : objects) {
        if (o.kind == Kind::door) {
            door_chases = std::find(o.verbs.begin(), o.verbs.end(), Verb::chase) != o.verbs.end();
        }
    }

    // A chasing door would walk off a pillar towards the frog, so it gets a closed cell.
    const int room_tiles = door_chases ? 3 : 1;
    // At least one part, so the width division cannot meet zero. A tile_count of 6 gives 3 parts
    // beside a cell, 5 beside a pillar.
    const int floor_parts = std::max(1, tile_count - room_tiles);
    level.terrain.clear();
    const double part = b.w / floor_parts;
    for (int i = 0; i < floor_parts; ++i) {
        level.terrain.push_back(platform(b.x + i * part, floor_y, part, floor_height, false));
    }

    Vec2 door_feet;
    if (door_chases) {
        // The cell is 190 px wide outside (40 + 110 + 40) and ends 40 px short of the right edge.
        const double left = b.right() - CELL_INNER - 2.0 * WALL - 40.0;
        const double roof_y = floor_y - 140.0;
        level.terrain.push_back(platform(left, roof_y, WALL, 140.0, false));
        level.terrain.push_back(platform(left + WALL + CELL_INNER, roof_y, WALL, 140.0, false));
        level.terrain.push_back(
            platform(left, roof_y - 24.0, 2.0 * WALL + CELL_INNER, 24.0, false));
        door_feet = {left + WALL + CELL_INNER / 2.0, floor_y};
    } else {
        const double left = b.right() - PILLAR_WIDTH - 60.0;
        level.terrain.push_back(
            platform(left, floor_y - PILLAR_HEIGHT, PILLAR_WIDTH, PILLAR_HEIGHT, false));
        door_feet = {left + PILLAR_WIDTH / 2.0, floor_y - PILLAR_HEIGHT};
    }

    level.actors.clear();
    double x = b.x + 80.0;
    for (const ProvisionalObject& o : objects) {
        if (o.kind == Kind::door) {
            level.actors.push_back(actor(o.id, o.kind, door_feet.x, door_feet.y, o.verbs));
        } else {
            level.actors.push_back(actor(o.id, o.kind, x, floor_y, o.verbs));
            // Only objects other than doors advance the row, so a door leaves no gap in it.
            x += 130.0;
        }
    }
}

// Numbers run from 1; a count of zero or less gives an empty list.
std::vector<std::string> unwritten_hints(int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back("（提示 " + std::to_string(i) + " 待写）");
    return out;
}

}  // namespace yw::levels
