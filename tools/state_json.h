#pragma once
// The world's state as JSON, with the record names the game uses everywhere: vectors as [x, y],
// rectangles as [x, y, w, h], verbs, kinds and states as their texts.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/world.h"

namespace yw::sim {

// Every field of a live actor; previous_pos once a step has written it; the snail's fields for
// snails (snail_facing once it has crawled).
nlohmann::json actor_json(const Actor& a);
nlohmann::json token_json(const Token& t);
nlohmann::json tile_json(const Tile& t);
nlohmann::json event_json(const WorldEvent& e);

// The names world_state accepts: state, death_reason, failure_source, time, transfers, held,
// coyote, jump_buffer, invincible, facing, level_index, bounds, spawn, player, actors, tokens,
// terrain, events; and "level" (the loaded layout), given only when asked for.
const std::vector<std::string>& state_fields();
bool is_state_field(const std::string& name);
// The named fields of w (unknown names are skipped); all but "level" when names is empty.
nlohmann::json world_state(const World& w, const std::vector<std::string>& names = {});

}  // namespace yw::sim
