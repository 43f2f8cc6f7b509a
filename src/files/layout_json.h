#pragma once
// Level layouts as JSON values with the level file's keys ("id", "title", "subtitle", "note",
// "hints", "spawn", "bounds", "terrain", "actors"; tiles "rect", "thin", "hp", "id"; actors "id",
// "kind", "x", "feet", "verbs"). This is the shape only: it checks types, not the level file's
// limits (sizes, counts, the map area, the door rule), which the level document adds on top.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/records.h"

namespace yw::files {

nlohmann::json vec_to_json(Vec2 v);    // [x, y]
nlohmann::json rect_to_json(Rect r);   // [x, y, w, h]
nlohmann::json verbs_to_json(const std::vector<Verb>& verbs);  // ["hop", "chase"]
nlohmann::json tile_to_json(const Tile& tile);
nlohmann::json actor_spec_to_json(const ActorSpec& spec);
// Every key of the layout; "bounds" only when the layout has its own.
nlohmann::json layout_to_json(const LevelLayout& layout);

// Arrays of finite numbers of the right length, or nothing.
std::optional<Vec2> vec_from_json(const nlohmann::json& value);
std::optional<Rect> rect_from_json(const nlohmann::json& value);

// The level file's limits on a layout's lists.
inline constexpr std::size_t MAX_LEVEL_TILES = 128;
inline constexpr std::size_t MAX_LEVEL_OBJECTS = 64;

// Every coordinate of a layout, and every rectangle's right and bottom edge, lies within
// +-LAYOUT_LIMIT; anything beyond is refused (the level file's own limits are far tighter).
inline constexpr double LAYOUT_LIMIT = 1e6;

struct LayoutRead {
    LevelLayout layout;
    std::string error;  // "" on success, else which key is wrong and why
};

// "spawn" is required. Missing texts and hints read as empty, a missing "bounds" as none,
// missing "terrain" and "actors" as empty lists; a tile needs only "rect" (default: solid,
// hp -1, id ""), an actor "id", "kind", "x" and "feet" (default: no verbs). A key that is present
// must have the right type and lie within LAYOUT_LIMIT. Kinds the game has no body for read as Kind::other; "player" is the
// frog's own and is refused, as are more than two verbs or a verb given twice.
LayoutRead layout_from_json(const nlohmann::json& value);

}  // namespace yw::files
