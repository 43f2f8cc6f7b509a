#pragma once
// Stand-in geometry for a catalogue entry whose room is not authored yet, so that the catalogue,
// the map and the tools already see 28 levels with their real ids, counts and objects. The room
// it builds is deliberately unwinnable by walking and jumping: the door stands sealed on a stone
// pillar (or inside a stone cell when it can chase), out of the frog's reach.
//
// Every call site is marked TODO(layout); a level is done when it no longer calls this.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace yw::levels {

struct ProvisionalObject {
    std::string_view id;
    Kind kind;
    std::vector<Verb> verbs;
};

// Fills level.terrain with exactly tile_count tiles (at least 2) and level.actors with the
// objects in the given order. Uses level.bounds when set.
void provisional_room(LevelLayout& level, int tile_count,
                      std::initializer_list<ProvisionalObject> objects);

// Stand-in hint lines, as many as the level will have.
std::vector<std::string> unwritten_hints(int count);

}  // namespace yw::levels
