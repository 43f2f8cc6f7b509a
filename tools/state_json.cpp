/*
 * Builds JSON snapshots of a world from one table that pairs each field name with a function
 * reading its value. Both the list of accepted names and the selection of fields walk that table,
 * so a row added there is at once listed, accepted and written. The rows hand nested values to the
 * per-record converters, which leave out some keys when they don't apply. Nothing here changes the
 * world, and the only shared state is two static tables built on first use.
 */
#include "state_json.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "files/layout_json.h"

namespace yw::sim {

using nlohmann::json;
using files::rect_to_json;
using files::vec_to_json;

namespace {

// Starts from an explicit array so that an empty list comes out as [] and not null, which a
// default-constructed json would give.
json list_json(const auto& items, const auto& one) {
    json out = json::array();
    for (const auto& item : items) out.push_back(one(item));
    return out;
}

using Field = std::pair<const char*, std::function<json(const World&)>>;

const std::vector<Field>& fields() {
    static const std::vector<Field> table = {
        {"state", [](const World& w) { return json(std::string(state_name(w.state))); }},
        {"death_reason", [](const World& w) { return json(w.death_reason); }},
        {"failure_source", [](const World& w) { return json(w.failure_source); }},
        {"time", [](const World& w) { return json(w.time); }},
        {"transfers", [](const World& w) { return json(w.transfers); }},
        {"held", [](const World& w) { return json(std::string(verb_name(w.held))); }},
        {"coyote", [](const World& w) { return json(w.coyote); }},
        {"jump_buffer", [](const World& w) { return json(w.jump_buffer); }},
        {"invincible", [](const World& w) { return json(w.invincible); }},
        {"facing", [](const World& w) { return json(w.facing); }},
        {"level_index", [](const World& w) { return json(w.level_index); }},
        {"bounds", [](const World& w) { return rect_to_json(w.bounds); }},
        {"spawn", [](const World& w) { return vec_to_json(w.spawn); }},
        {"player", [](const World& w) { return actor_json(w.player); }},
        {"actors", [](const World& w) { return list_json(w.actors, actor_json); }},
        {"tokens", [](const World& w) { return list_json(w.tokens, token_json); }},
        {"terrain", [](const World& w) { return list_json(w.terrain, tile_json); }},
        {"events", [](const World& w) { return list_json(w.events, event_json); }},
        {"level", [](const World& w) { return files::layout_to_json(w.level); }},
    };
    return table;
}

}  // namespace

json actor_json(const Actor& a) {
    // Each entry must stay a pair that begins with a string: that shape is what makes the library
    // read the braces as an object and not as an array.
    json out{{"id", a.id},
             {"kind", std::string(kind_name(a.kind))},
             {"pos", vec_to_json(a.pos)},
             {"size", vec_to_json(a.size)},
             {"vel", vec_to_json(a.vel)},
             {"verbs", files::verbs_to_json(a.verbs)},
             {"alive", a.alive},
             {"grounded", a.grounded},
             {"support", a.support},
             {"delta", vec_to_json(a.delta)},
             {"hop_timer", a.hop_timer},
             {"bite_timer", a.bite_timer},
             {"hp", a.hp},
             {"flash", a.flash},
             {"grace", a.grace},
             {"bite_feedback", a.bite_feedback},
             {"bite_hit", a.bite_hit}};
    // The key is missing, not null, until the optional holds a value, so readers must test for it.
    if (a.previous_pos) out["previous_pos"] = vec_to_json(*a.previous_pos);
    if (a.kind == Kind::snail) {
        out["snail_air"] = a.snail_air;
        out["snail_normal"] = vec_to_json(a.snail_normal);
        out["snail_attached"] = a.snail_attached;
        // A snail without this key has a facing of exactly 0.
        if (a.snail_facing != 0.0) out["snail_facing"] = a.snail_facing;
    }
    return out;
}

json token_json(const Token& t) {
    return json{{"verb", std::string(verb_name(t.verb))}, {"pos", vec_to_json(t.pos)}};
}

json tile_json(const Tile& t) { return files::tile_to_json(t); }

json event_json(const WorldEvent& e) {
    json out{{"type", std::string(event_name(e.kind))}, {"pos", vec_to_json(e.pos)}};
    // An event without a verb has no "verb" key.
    if (e.verb != Verb::none) out["verb"] = std::string(verb_name(e.verb));
    return out;
}

const std::vector<std::string>& state_fields() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Field& f : fields()) out.emplace_back(f.first);
        return out;
    }();
    return names;
}

bool is_state_field(const std::string& name) {
    const auto& names = state_fields();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Walks the table, not the request, so a name given twice is written once: {"time", "time", "foo"}
// yields just "time". If no name matches, the result is {}.
json world_state(const World& w, const std::vector<std::string>& names) {
    json out = json::object();
    for (const Field& f : fields()) {
        // The string_view makes this compare text; two plain char pointers would compare
        // addresses.
        const bool wanted = names.empty()
                                ? std::string_view(f.first) != "level"
                                : std::find(names.begin(), names.end(), f.first) != names.end();
        if (wanted) out[f.first] = f.second(w);
    }
    return out;
}

}  // namespace yw::sim
