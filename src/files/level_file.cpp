/*
 * Turns a level into JSON text and back, refusing text that breaks a rule. Reading settles the map
 * area before the tiles and actors, whose checks depend on it, and fills fresh records in place; a
 * failure at any point drops the half-built level. Unread keys of the top level and of actors are
 * kept beside the layout, and writing starts from them. Writing checks nothing, so an edited level
 * is judged by encoding it and decoding the result.
 */
#include "files/level_file.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/rect_rules.h"
#include "core/world.h"
#include "files/json_read.h"

namespace yw::files {

using nlohmann::json;

namespace {

// Keys the game reads; everything else in an object is carried as it came.
const std::set<std::string, std::less<>> TOP_KEYS = {
    "schema", "id", "title", "subtitle", "note", "hints", "spawn", "bounds", "terrain", "actors"};
const std::set<std::string, std::less<>> ACTOR_KEYS = {"id", "kind", "x", "feet", "verbs"};

// Whole numbers are written without a fraction, so files read like [40, 180, 1200, 530].
json number(double v) {
    constexpr double EXACT = 9007199254740992.0;  // 2^53: every whole double below is exact
    // 40.0 becomes 40, while 40.5 stays a fraction. The bound also keeps the cast within the range
    // of a 64-bit integer.
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) <= EXACT) {
        return static_cast<std::int64_t>(v);
    }
    // NaN and infinity end up here too; nlohmann prints them as null, which the reader then
    // refuses as not being a number.
    return v;
}

json numbers(std::initializer_list<double> values) {
    json out = json::array();
    for (double v : values) out.push_back(number(v));
    return out;
}

json verbs_json(const std::vector<Verb>& verbs) {
    json out = json::array();
    for (Verb v : verbs) out.push_back(std::string(verb_name(v)));
    return out;
}

// ---- reading: each check answers "does this part keep the rules?" ----

bool whole_in(const json& v, std::initializer_list<int> allowed, int& out) {
    // Compares as doubles, so 3.0 is accepted as 3 and 2.5 matches nothing. JSON true and false
    // are not numbers to nlohmann and are refused.
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    for (int a : allowed) {
        if (d == static_cast<double>(a)) {
            out = a;
            return true;
        }
    }
    return false;
}

bool text_at_most(const json& v, std::size_t limit, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return text_length(out) <= limit;
}

bool finite_number(const json& v, double& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return std::isfinite(out);
}

template <std::size_t N>
bool finite_numbers(const json& v, double (&out)[N]) {
    // N comes from the caller's array, so a rect needs exactly four entries and a point two; a
    // longer list is refused, not cut.
    if (!v.is_array() || v.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!finite_number(v[i], out[i])) return false;
    }
    return true;
}

const json* member(const json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Holds the object, an area stretched upward by the body's height: horizontally inside, bottom
// no lower than the area's bottom, feet no higher than its top.
bool body_fits(const Rect& body, const Rect& area) {
    // With an area from y 0 to 720 and a body 64 high, the box tested against runs from -64 to
    // 720: feet at 0 pass, feet at -1 or 721 fail.
    return encloses(Rect(area.x, area.y - body.h, area.w, area.h + body.h), body);
}

bool read_tile(const json& v, const Rect& area, Tile& out) {
    if (!v.is_object()) return false;
    const json* rect = member(v, "rect");
    const json* thin = member(v, "thin");
    const json* hp = member(v, "hp");
    const json* id = member(v, "id");
    double r[4];
    if (!rect || !finite_numbers(*rect, r)) return false;
    out.rect = Rect(r[0], r[1], r[2], r[3]);
    // The lower limit catches zero and negative sizes before encloses is asked.
    if (out.rect.w < 10.0 || out.rect.h < 10.0 || !encloses(area, out.rect)) return false;
    if (!thin || !thin->is_boolean()) return false;
    out.thin = thin->get<bool>();
    // 0 is not in the list, so a destroyed tile cannot come from a file.
    if (!hp || !whole_in(*hp, {-1, 1, 2, 3}, out.hp)) return false;
    if (!id || !id->is_string()) return false;
    out.id = id->get<std::string>();
    return true;
}

bool read_actor(const json& v, const Rect& area, std::set<std::string, std::less<>>& ids,
                ActorSpec& out, json& extra) {
    if (!v.is_object()) return false;
    const json* id = member(v, "id");
    const json* kind = member(v, "kind");
    const json* x = member(v, "x");
    const json* feet = member(v, "feet");
    const json* verbs = member(v, "verbs");
    if (!id || !id->is_string()) return false;
    out.id = id->get<std::string>();
    // insert reports whether the id was new, so a repeated one fails here; the caller shares one
    // set among the actors of a level.
    if (out.id.empty() || out.id == "player" || !ids.insert(out.id).second) return false;
    if (!kind || !kind->is_string()) return false;
    const std::string& k = kind->get_ref<const std::string&>();
    if (k != "mob" && k != "box" && k != "door" && k != "snail") return false;
    out.kind = parse_kind(k);
    // Passes when both sides are true or both false: a door must be called "exit" and nothing else
    // may be. As ids are unique, a level has at most one door.
    if ((out.id == "exit") != (out.kind == Kind::door)) return false;
    if (!x || !finite_number(*x, out.x) || !feet || !finite_number(*feet, out.feet)) return false;
    if (!verbs || !verbs->is_array() || verbs->size() > 2) return false;
    for (const json& item : *verbs) {
        const auto verb = item.is_string() ? parse_verb(item.get_ref<const std::string&>())
                                           : std::nullopt;
        // A non-string entry has become nullopt and fails here. The duplicate test relies on
        // out.verbs starting empty, which holds because the caller passes a newly added record.
        if (!verb || std::find(out.verbs.begin(), out.verbs.end(), *verb) != out.verbs.end()) {
            return false;
        }
        out.verbs.push_back(*verb);
    }
    // Has to wait for kind, x and feet, since the kind decides the body's size.
    if (!body_fits(body_box(out), area)) return false;
    extra = json::object();
    for (const auto& [key, value] : v.items()) {
        if (!ACTOR_KEYS.contains(key)) extra[key] = value;
    }
    return true;
}

// The rules in the order the format gives them; any failure refuses the whole file.
std::optional<LevelFile> read_level(const json& doc) {
    if (!doc.is_object()) return std::nullopt;
    int schema = 0;
    const json* schema_value = member(doc, "schema");
    if (!schema_value || !whole_in(*schema_value, {1, 2}, schema)) return std::nullopt;

    LevelFile out;
    LevelLayout& l = out.layout;
    for (auto [key, field] : {std::pair{"id", &l.id}, std::pair{"title", &l.title},
                              std::pair{"subtitle", &l.subtitle}, std::pair{"note", &l.note}}) {
        const json* v = member(doc, key);
        if (!v || !text_at_most(*v, MAX_TEXT, *field)) return std::nullopt;
    }
    if (l.id.empty() || l.title.empty()) return std::nullopt;

    const json* hints = member(doc, "hints");
    if (!hints || !hints->is_array() || hints->empty() || hints->size() > MAX_HINTS) {
        return std::nullopt;
    }
    for (const json& h : *hints) {
        if (!text_at_most(h, MAX_TEXT, l.hints.emplace_back())) return std::nullopt;
    }

    const json* spawn = member(doc, "spawn");
    double s[2];
    if (!spawn || !finite_numbers(*spawn, s)) return std::nullopt;
    l.spawn = Vec2(s[0], s[1]);

    const json* terrain = member(doc, "terrain");
    const json* actors = member(doc, "actors");
    if (!terrain || !terrain->is_array() || terrain->size() > MAX_LEVEL_TILES) return std::nullopt;
    if (!actors || !actors->is_array() || actors->size() > MAX_LEVEL_OBJECTS) return std::nullopt;

    // Schema 1 files get AREA. A "bounds" key in such a file is neither read nor kept as an extra,
    // since TOP_KEYS lists it.
    Rect area = AREA;
    if (schema == 2) {
        const json* bounds = member(doc, "bounds");
        double b[4];
        if (!bounds || !finite_numbers(*bounds, b)) return std::nullopt;
        area = Rect(b[0], b[1], b[2], b[3]);
        if (!valid_bounds(area)) return std::nullopt;
    }
    l.bounds = area;

    // The spawn's whole box must be inside, unlike an actor's, which may rise above the top edge.
    if (!encloses(area, spawn_box(l.spawn))) return std::nullopt;
    for (const json& t : *terrain) {
        if (!read_tile(t, area, l.terrain.emplace_back())) return std::nullopt;
    }
    std::set<std::string, std::less<>> ids;
    for (const json& a : *actors) {
        // Both lists grow by one on each pass, which is what makes actor_extra[i] belong to
        // actors[i].
        if (!read_actor(a, area, ids, l.actors.emplace_back(), out.actor_extra.emplace_back())) {
            return std::nullopt;
        }
    }
    for (const auto& [key, value] : doc.items()) {
        if (!TOP_KEYS.contains(key)) out.extra[key] = value;
    }
    return out;
}

}  // namespace

std::size_t text_length(std::string_view utf8) {
    // Every code point has exactly one byte that is not a continuation byte (10xxxxxx).
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // For example, 地形 takes 6 bytes, 4 of them continuation bytes, and counts as 2.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool valid_bounds(const Rect& a) {
    const bool finite =
        std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.w) && std::isfinite(a.h);
    // The limits are inclusive. Only the top-left corner is held to 10000, so at the greatest
    // width the right edge can reach 16000.
    return finite && a.w >= 400.0 && a.w <= 6000.0 && a.h >= 300.0 && a.h <= 4000.0 &&
           std::abs(a.x) <= 10000.0 && std::abs(a.y) <= 10000.0;
}

Rect spawn_box(Vec2 spawn) {
    const Vec2 size = World::body_size(Kind::player);
    return Rect(spawn.x - size.x / 2.0, spawn.y - size.y, size.x, size.y);
}

// LevelDocument::place_selection applies this formula backwards, so the two must change together.
Rect body_box(const ActorSpec& actor) {
    const Vec2 size = World::body_size(actor.kind);
    return Rect(actor.x - size.x / 2.0, actor.feet - size.y, size.x, size.y);
}

std::optional<json> parse_level_json(std::string_view text) {
    JsonRead read = read_json(text);
    if (!read.ok()) return std::nullopt;
    return std::move(read.value);
}

// Equal levels must give equal text, because LevelDocument compares texts to spot changes. Invalid
// UTF-8 in a string is replaced when dumping instead of raising an exception, so such a draft can
// still be compared.
std::string encode(const LevelFile& level) {
    const LevelLayout& l = level.layout;
    // Starting from the unknown keys lets the known ones set below win when a name occurs in both.
    json doc = level.extra.is_object() ? level.extra : json::object();
    const Rect b = l.bounds.value_or(AREA);
    doc["schema"] = FILE_SCHEMA;
    doc["id"] = l.id;
    doc["title"] = l.title;
    doc["subtitle"] = l.subtitle;
    doc["note"] = l.note;
    doc["hints"] = l.hints;
    doc["spawn"] = numbers({l.spawn.x, l.spawn.y});
    doc["bounds"] = numbers({b.x, b.y, b.w, b.h});
    json& terrain = doc["terrain"] = json::array();
    for (const Tile& t : l.terrain) {
        // nlohmann makes an object, not an array, of a braced list of pairs whose first parts are
        // strings.
        terrain.push_back(json{{"rect", numbers({t.rect.x, t.rect.y, t.rect.w, t.rect.h})},
                               {"thin", t.thin},
                               {"hp", t.hp},
                               {"id", t.id}});
    }
    json& actors = doc["actors"] = json::array();
    for (std::size_t i = 0; i < l.actors.size(); ++i) {
        const ActorSpec& a = l.actors[i];
        // The extras may be fewer than the actors; a missing or non-object entry counts as empty.
        const bool has_extra = i < level.actor_extra.size() && level.actor_extra[i].is_object();
        json object = has_extra ? level.actor_extra[i] : json::object();
        object["id"] = a.id;
        object["kind"] = std::string(kind_name(a.kind));
        object["x"] = number(a.x);
        object["feet"] = number(a.feet);
        object["verbs"] = verbs_json(a.verbs);
        actors.push_back(std::move(object));
    }
    // nlohmann's objects are ordered maps, so every object's keys come out sorted.
    return doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

std::string encode(const LevelLayout& layout) { return encode(LevelFile(layout)); }

LevelFileRead decode(std::string_view text) {
    LevelFileRead out;
    const std::optional<json> doc = parse_level_json(text);
    if (doc) out.level = read_level(*doc);
    // A syntax error and a broken rule end in the same message, so the error says that the text
    // was refused but not why.
    if (!out.level) out.error = std::string(MSG_BAD_FILE);
    return out;
}

}  // namespace yw::files
