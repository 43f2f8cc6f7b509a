/*
 * Sets up a world from a level layout and answers basic questions about what is in it. Loading
 * copies the layout, builds each actor from its spec through make_actor and body_size, and resets
 * the player, the held verb, the timers and the event list. After that, entity() is the way from
 * an id to a live body, and emit() appends to the events that the next load clears.
 */
#include "core/world.h"

#include <algorithm>

namespace yw {

// An index out of range is clamped: with three levels, 7 loads the last and -1 the first. An empty
// catalogue leaves the world untouched.
void World::load_level(int index, const std::vector<LevelLayout>& catalogue) {
    if (catalogue.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(catalogue.size()) - 1);
    level_index = index;
    load_layout(catalogue[static_cast<std::size_t>(index)]);
}

void World::load_layout(const LevelLayout& layout) {
    level = layout;
    bounds = level.bounds.value_or(DEFAULT_BOUNDS);
    // Bites land in `terrain` only; `level` stays the layout as loaded, so that reloading it
    // (a restart) brings every tile back.
    terrain = level.terrain;
    actors.clear();
    actors.reserve(level.actors.size());
    for (const ActorSpec& spec : level.actors) {
        actors.push_back(make_actor(spec.id, spec.kind, {spec.x, spec.feet}, spec.verbs));
    }
    tokens.clear();
    next_token_serial_ = 1;
    spawn = level.spawn;
    player = make_actor("player", Kind::player, spawn, {});
    held = Verb::none;
    state = PlayState::playing;
    death_reason.clear();
    failure_source.clear();
    time = 0.0;
    transfers = 0;
    events.clear();
    coyote = 0.0;
    jump_buffer = 0.0;
    invincible = START_INVINCIBLE;
    facing = 1.0;
}

Vec2 World::body_size(Kind kind) {
    switch (kind) {
        case Kind::player: return {46.0, 64.0};
        case Kind::box: return {70.0, 58.0};
        // Tied to HALF because the outline is grown by that much around each tile; another size
        // would make a clinging snail overlap the terrain or hover.
        case Kind::snail: return {2.0 * SnailMotion::HALF, 2.0 * SnailMotion::HALF};
        case Kind::door: return {76.0, 94.0};
        case Kind::mob:
        case Kind::other: break;
    }
    return {54.0, 28.0};
}

// feet is the middle of the bottom edge, while pos is the top left corner: a 70 by 58 box with
// feet at (100, 200) gets pos (65, 142).
Actor World::make_actor(std::string_view id, Kind kind, Vec2 feet,
                        const std::vector<Verb>& verbs) {
    Actor a;
    a.id = std::string(id);
    a.kind = kind;
    a.size = body_size(kind);
    a.pos = feet - Vec2(a.size.x / 2.0, a.size.y);
    a.verbs = verbs;
    return a;
}

Actor* World::entity(std::string_view id) {
    return const_cast<Actor*>(static_cast<const World*>(this)->entity(id));
}

// The id "player" is matched first, whether or not the player is alive. Dead actors are passed
// over, so their ids give nullptr.
const Actor* World::entity(std::string_view id) const {
    if (id == "player") return &player;
    for (const Actor& a : actors) {
        if (a.alive && a.id == id) return &a;
    }
    return nullptr;
}

std::string_view World::actor_name(Kind kind) {
    switch (kind) {
        case Kind::player: return "玩家";
        case Kind::box: return "箱子";
        case Kind::mob: return "动作源";
        case Kind::snail: return "壁行蜗牛";
        case Kind::door: return "出口";
        case Kind::other: break;
    }
    return "物体";
}

std::string_view World::actor_name(const Actor& e) { return actor_name(e.kind); }

void World::emit(EventKind kind, Vec2 pos, Verb verb) {
    events.push_back(WorldEvent{kind, pos, verb});
}

}  // namespace yw
