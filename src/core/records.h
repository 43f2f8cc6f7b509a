#pragma once
// The plain records of one level and of the world that plays it: verbs, object kinds, the level
// layout with its actor specs and tiles, live actors, dropped tokens and world events. Field
// names are the level file's keys, so files, tools and the game all speak the same words.
// Presentation keeps its own per-actor state in side tables keyed by actor id; nothing here is
// for drawing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"

namespace yw {

enum class Verb : std::uint8_t { none, chase, hop, bite };

// "mob" is the moonfin. `other` stands for any kind text the game has no body for (54 x 28).
enum class Kind : std::uint8_t { player, mob, box, snail, door, other };

enum class PlayState : std::uint8_t { playing, won, dead };

// What happened in the world, for the sound and the effects. "break" is `break_` here.
enum class EventKind : std::uint8_t { take, give, jump, hop, bite, break_, dead, win };

// Exact texts used in files, events and tools. verb_name(none) is "".
std::string_view verb_name(Verb v);
std::optional<Verb> parse_verb(std::string_view text);  // "" and unknown texts give nothing
std::string_view verb_display_name(Verb v);              // "追逐", "跳跃", "啃咬"; "" for none
std::string_view kind_name(Kind k);                      // `other` gives "other"
Kind parse_kind(std::string_view text);                  // unknown texts give Kind::other
std::string_view state_name(PlayState s);                // "playing", "won", "dead"
// "take", "give", "jump", "hop", "bite", "break", "dead", "win"; nothing for any other text.
std::string_view event_name(EventKind k);
std::optional<EventKind> parse_event(std::string_view text);

struct Tile {
    Rect rect;
    bool thin = false;  // one-way: blocks only bodies coming down onto its top
    int hp = -1;        // -1 indestructible, 1..3 wood, 0 destroyed (kept in the list, ignored)
    std::string id;     // names a breakable tile for scripted solutions; "" for plain tiles
    bool operator==(const Tile&) const = default;
};

struct ActorSpec {
    std::string id;
    Kind kind = Kind::mob;
    double x = 0.0;     // feet point x (horizontal centre)
    double feet = 0.0;  // feet point y (bottom edge)
    std::vector<Verb> verbs;
    bool operator==(const ActorSpec&) const = default;
};

struct LevelLayout {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string note;
    std::vector<std::string> hints;
    Vec2 spawn;
    std::optional<Rect> bounds;  // absent: the default play area
    std::vector<Tile> terrain;   // drawing and collision order
    std::vector<ActorSpec> actors;
    bool operator==(const LevelLayout&) const = default;
};

struct Actor {
    std::string id;
    Kind kind = Kind::mob;
    Vec2 pos;   // top-left corner
    Vec2 size;
    Vec2 vel;
    std::vector<Verb> verbs;  // first = next to be taken
    bool alive = true;
    bool grounded = false;
    std::string support;  // id of the body it stands on; "" for terrain or nothing
    Vec2 delta;           // displacement during the current step
    double hop_timer = 0.8;
    double bite_timer = 0.6;
    int hp = 3;
    double flash = 0.0;
    double grace = 0.0;
    double bite_feedback = 0.0;
    bool bite_hit = false;
    std::optional<Vec2> previous_pos;  // position when the current step began; set by every step

    // Written by the snail's own motion only.
    double snail_air = 0.0;
    Vec2 snail_normal{0.0, -1.0};
    bool snail_attached = false;
    double snail_facing = 0.0;  // +1 or -1 once it has crawled; 0 until then (drawn as +1)

    bool operator==(const Actor&) const = default;
};

struct Token {
    Verb verb = Verb::none;
    Vec2 pos;  // centre; reached as a 16 x 16 square
    // Unique within one world's life, so a tongue in flight can tell a token from an identical
    // one dropped on the same spot.
    std::uint64_t serial = 0;
    bool operator==(const Token&) const = default;
};

struct WorldEvent {
    EventKind kind = EventKind::take;
    Vec2 pos;
    Verb verb = Verb::none;  // for take and give
    bool operator==(const WorldEvent&) const = default;
};

bool carries(const Actor& e, Verb v);

// Body rectangle and centre of anything with a position and a size.
template <class T>
constexpr Rect rect(const T& e) {
    return Rect(e.pos, e.size);
}
template <class T>
constexpr Vec2 center(const T& e) {
    return e.pos + e.size / 2.0;
}

// The square by which a token is reached.
constexpr Rect token_rect(const Token& t) { return {t.pos.x - 8.0, t.pos.y - 8.0, 16.0, 16.0}; }

}  // namespace yw
