#pragma once
// The level file: the JSON text in which players keep the levels they build in the workshop.
//
// One UTF-8 JSON object, written with one tab per level of indentation and the keys of every
// object in alphabetical order, so the same level always gives the same text (the document's
// "unsaved" mark and its undo steps compare these texts). Keys:
//
//   "schema"   1 or 2; always written as 2. Schema 1 files have no map area of their own and
//              play in AREA (a "bounds" key in one is ignored).
//   "id", "title"            texts of 1 to 300 characters
//   "subtitle", "note"       texts of at most 300 characters
//   "hints"                  1 to 20 texts of at most 300 characters
//   "spawn"                  [x, y], the frog's feet; its 46 x 64 body lies inside the map area
//   "bounds"                 schema 2 only and required there: [x, y, w, h], see valid_bounds
//   "terrain"                at most 128 tiles: {"rect": [x, y, w, h] with w, h >= 10, inside
//                            the map area (edges included), "thin": bool, "hp": -1, 1, 2 or 3,
//                            "id": text}
//   "actors"                 at most 64 objects: {"id": unique, not empty, never "player",
//                            "kind": "mob", "box", "door" or "snail", "x", "feet": the feet
//                            point, "verbs": at most two distinct of "chase", "hop", "bite"}.
//                            The id is "exit" exactly when the kind is "door". The body lies
//                            inside the map area stretched upward by its own height: a door may
//                            stand at the top edge with its head above the map.
//
// A file that breaks any rule is refused whole with MSG_BAD_FILE. Keys the game does not know,
// at the top and in objects, are kept and written back as they came, so a file written by a
// newer version loses nothing by passing through this one. A file need not hold a door: the
// document's inspection reports that, because an unfinished level may still be saved.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records.h"
#include "files/layout_json.h"

namespace yw::files {

// The map area of levels that have none of their own (the world's default play area).
inline constexpr Rect AREA{40.0, 180.0, 1200.0, 530.0};
// The list limits, MAX_LEVEL_TILES (128) and MAX_LEVEL_OBJECTS (64), live with the layout's JSON.
inline constexpr std::size_t MAX_TEXT = 300;  // characters, not bytes
inline constexpr std::size_t MAX_HINTS = 20;
inline constexpr int FILE_SCHEMA = 2;
inline constexpr std::string_view MSG_BAD_FILE =
    "关卡文件格式无效：需要本编辑器保存的 schema 1 / 2 JSON";

// A level as its file holds it: the layout the game plays, plus the keys it does not read.
struct LevelFile {
    LevelLayout layout;
    // Unknown top-level keys (an object; anything else counts as none).
    nlohmann::json extra = nlohmann::json::object();
    // Unknown keys of each actor object, by the actor's position in layout.actors. May be
    // shorter than the actor list: missing entries are empty.
    std::vector<nlohmann::json> actor_extra;

    LevelFile() = default;
    explicit LevelFile(LevelLayout l) : layout(std::move(l)) {}
    bool operator==(const LevelFile&) const = default;
};

struct LevelFileRead {
    std::string error;                 // "" or MSG_BAD_FILE
    std::optional<LevelFile> level;    // set exactly when error is ""
};

// The level file's text: schema 2, "bounds" from the layout's own or AREA. Never throws: a
// broken UTF-8 sequence in a text is written as U+FFFD.
std::string encode(const LevelFile& level);
std::string encode(const LevelLayout& layout);

// Reads a level file. On success the layout's `bounds` is always set (AREA for schema 1).
LevelFileRead decode(std::string_view text);

// The map-area rule: finite x, y, w, h with 400 <= w <= 6000, 300 <= h <= 4000, |x| and |y| at
// most 10000.
bool valid_bounds(const Rect& area);

// The frog's body standing on a spawn point.
Rect spawn_box(Vec2 spawn);
// An object's body (sized by kind) standing on its feet point.
Rect body_box(const ActorSpec& actor);

// Length in characters (code points) of UTF-8 text.
std::size_t text_length(std::string_view utf8);

// The one place where a level file's text becomes JSON, through the bounded reader
// (json_read.h): any text that is not exactly one JSON value (bad syntax, bad UTF-8, bytes after
// the value, a number beyond a double, nesting deeper than 64) gives nothing.
std::optional<nlohmann::json> parse_level_json(std::string_view text);

}  // namespace yw::files
