/*
 * Converts a level layout to JSON and back, checking everything on the way in. Reading goes from
 * layout_from_json through a Reader, whose methods each check one value, store it and return false
 * once an error is recorded; the caller then stops at once. The first error is kept together with
 * the path of its key, and a refused layout comes back empty. Writing makes no checks and uses the
 * same keys and array orders, so the two directions must be changed together.
 */
#include "files/layout_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace yw::files {
namespace {

using nlohmann::json;

// Reading stops at the first wrong key; `error` names it.
struct Reader {
    // Empty means that nothing has failed so far; layout_from_json decides success by this alone.
    std::string error;

    // Always returns false, so a check can record its reason and leave in one statement. A bad
    // third tile gives, for example, "terrain[2].rect: missing".
    bool fail(const std::string& where, const std::string& why) {
        if (error.empty()) error = where + ": " + why;
        return false;
    }

    // The value is stored before the finite test, so out must not be used after a false result.
    bool number(const json& v, const std::string& where, double& out) {
        if (!v.is_number()) return fail(where, "expected a number");
        out = v.get<double>();
        if (!std::isfinite(out)) return fail(where, "expected a finite number");
        return true;
    }

    // The key is appended to where as it stands, so nested callers pass a trailing dot
    // ("actors[0].") and the top level passes "". An absent optional key succeeds and leaves out
    // as it was.
    bool text(const json& obj, const char* key, const std::string& where, std::string& out,
              bool required = false) {
        const auto it = obj.find(key);
        if (it == obj.end()) return !required || fail(where + key, "missing");
        if (!it->is_string()) return fail(where + key, "expected a string");
        out = it->get<std::string>();
        return true;
    }

    // Sums of finite numbers can still overflow (x = w = 1e308 has no right edge), and the
    // simulation divides and buckets by these coordinates: keep every one within reach.
    static bool in_range(double v) { return std::abs(v) <= LAYOUT_LIMIT; }
    bool beyond(const std::string& where) {
        return fail(where, "beyond the layout's range of +-" +
                               std::to_string(static_cast<long>(LAYOUT_LIMIT)));
    }

    bool vec(const json& v, const std::string& where, Vec2& out) {
        const auto got = vec_from_json(v);
        if (!got) return fail(where, "expected [x, y] of finite numbers");
        if (!in_range(got->x) || !in_range(got->y)) return beyond(where);
        out = *got;
        return true;
    }

    bool rect(const json& v, const std::string& where, Rect& out) {
        const auto got = rect_from_json(v);
        if (!got) return fail(where, "expected [x, y, w, h] of finite numbers");
        // The far edges are tested as well as the corner, since x and w can each be in range while
        // x + w is not. With x and x + w both within the limit, w can be at most twice the limit
        // in size.
        if (!in_range(got->x) || !in_range(got->y) || !in_range(got->right()) ||
            !in_range(got->bottom())) {
            return beyond(where);
        }
        out = *got;
        return true;
    }

    // Only rect is required; an absent thin, hp or id keeps the value the Tile was created with.
    bool tile(const json& v, const std::string& where, Tile& out) {
        if (!v.is_object()) return fail(where, "expected an object");
        const auto r = v.find("rect");
        if (r == v.end()) return fail(where + ".rect", "missing");
        if (!rect(*r, where + ".rect", out.rect)) return false;
        if (const auto t = v.find("thin"); t != v.end()) {
            if (!t->is_boolean()) return fail(where + ".thin", "expected true or false");
            out.thin = t->get<bool>();
        }
        if (const auto h = v.find("hp"); h != v.end()) {
            double hp = 0.0;
            if (!number(*h, where + ".hp", hp)) return false;
            // Both tests come before the cast because converting a double that does not fit an int
            // is undefined. 3.0 passes as 3, while 2.5 and 2000000 are refused.
            if (hp != std::floor(hp) || std::abs(hp) > 1e6) {
                return fail(where + ".hp", "expected a whole number");
            }
            out.hp = static_cast<int>(hp);
        }
        return text(v, "id", where + ".", out.id);
    }

    bool actor(const json& v, const std::string& where, ActorSpec& out) {
        if (!v.is_object()) return fail(where, "expected an object");
        if (!text(v, "id", where + ".", out.id, true)) return false;
        std::string kind;
        if (!text(v, "kind", where + ".", kind, true)) return false;
        if (kind == "player") return fail(where + ".kind", "\"player\" is the frog's own kind");
        out.kind = parse_kind(kind);
        // Both coordinates are required and share one set of checks; the first letter of the key
        // picks the field to fill.
        for (const char* key : {"x", "feet"}) {
            const auto it = v.find(key);
            if (it == v.end()) return fail(where + "." + key, "missing");
            double& field = key[0] == 'x' ? out.x : out.feet;
            if (!number(*it, where + "." + key, field)) return false;
            if (!in_range(field)) return beyond(where + "." + key);
        }
        const auto verbs = v.find("verbs");
        if (verbs == v.end()) return true;
        if (!verbs->is_array()) return fail(where + ".verbs", "expected an array");
        for (const json& item : *verbs) {
            // An item that is not a string becomes nullopt here, so it gets the same message as an
            // unknown verb.
            const auto verb = item.is_string() ? parse_verb(item.get<std::string>()) : std::nullopt;
            if (!verb) return fail(where + ".verbs", "expected \"chase\", \"hop\" or \"bite\"");
            if (carries_verb(out.verbs, *verb)) return fail(where + ".verbs", "a verb given twice");
            out.verbs.push_back(*verb);
        }
        // Repeats were refused in the loop, so this catches three different verbs on one actor.
        if (out.verbs.size() > 2) return fail(where + ".verbs", "at most two verbs");
        return true;
    }

    static bool carries_verb(const std::vector<Verb>& verbs, Verb v) {
        return std::find(verbs.begin(), verbs.end(), v) != verbs.end();
    }
};

}  // namespace

json vec_to_json(Vec2 v) { return json::array({v.x, v.y}); }

json rect_to_json(Rect r) { return json::array({r.x, r.y, r.w, r.h}); }

// Every field is written, even one at its default, so a saved tile does not depend on the defaults
// in force when it is read.
json tile_to_json(const Tile& tile) {
    return json{{"rect", rect_to_json(tile.rect)}, {"thin", tile.thin}, {"hp", tile.hp},
                {"id", tile.id}};
}

json verbs_to_json(const std::vector<Verb>& verbs) {
    // Starting from an explicit array makes an empty list come out as [] and not null, which
    // Reader::actor would refuse.
    json out = json::array();
    for (Verb v : verbs) out.push_back(std::string(verb_name(v)));
    return out;
}

json actor_spec_to_json(const ActorSpec& spec) {
    return json{{"id", spec.id},
                {"kind", std::string(kind_name(spec.kind))},
                {"x", spec.x},
                {"feet", spec.feet},
                {"verbs", verbs_to_json(spec.verbs)}};
}

// The terrain and actors arrays are present even when empty. Bounds is written only when set, so
// an unset one is still unset after reading back.
json layout_to_json(const LevelLayout& layout) {
    json out{{"id", layout.id},       {"title", layout.title}, {"subtitle", layout.subtitle},
             {"note", layout.note},   {"hints", layout.hints}, {"spawn", vec_to_json(layout.spawn)},
             {"terrain", json::array()}, {"actors", json::array()}};
    if (layout.bounds) out["bounds"] = rect_to_json(*layout.bounds);
    for (const Tile& t : layout.terrain) out["terrain"].push_back(tile_to_json(t));
    for (const ActorSpec& a : layout.actors) out["actors"].push_back(actor_spec_to_json(a));
    return out;
}

namespace {

// All or nothing: the array must hold exactly N finite numbers, so [1, 2, 3] is no Vec2 and a
// string among the items refuses the whole.
template <std::size_t N>
std::optional<std::array<double, N>> numbers(const json& value) {
    if (!value.is_array() || value.size() != N) return std::nullopt;
    std::array<double, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) return std::nullopt;
        out[i] = value[i].get<double>();
        if (!std::isfinite(out[i])) return std::nullopt;
    }
    return out;
}

}  // namespace

// Checks shape and finiteness only; the layout's range is tested by Reader::vec.
std::optional<Vec2> vec_from_json(const json& value) {
    const auto n = numbers<2>(value);
    if (!n) return std::nullopt;
    return Vec2{(*n)[0], (*n)[1]};
}

std::optional<Rect> rect_from_json(const json& value) {
    const auto n = numbers<4>(value);
    if (!n) return std::nullopt;
    return Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

// Of the top-level keys only spawn is required. Absent texts, hints, terrain and actors stay as
// LevelLayout creates them.
LayoutRead layout_from_json(const json& value) {
    LayoutRead out;
    Reader r;
    LevelLayout& l = out.layout;
    // Every return goes through here, so an error never comes with a half-read layout.
    auto done = [&]() {
        out.error = r.error;
        if (!out.error.empty()) out.layout = LevelLayout{};
        return out;
    };
    // Looking up a key in a value that is not an object finds nothing, so without this test an
    // array would be reported as a missing spawn.
    if (!value.is_object()) {
        r.fail("layout", "expected an object");
        return done();
    }
    for (auto [key, field] : {std::pair{"id", &l.id}, std::pair{"title", &l.title},
                              std::pair{"subtitle", &l.subtitle}, std::pair{"note", &l.note}}) {
        if (!r.text(value, key, "", *field)) return done();
    }
    if (const auto hints = value.find("hints"); hints != value.end()) {
        if (!hints->is_array()) {
            r.fail("hints", "expected an array of strings");
            return done();
        }
        for (const json& h : *hints) {
            if (!h.is_string()) {
                r.fail("hints", "expected an array of strings");
                return done();
            }
            l.hints.push_back(h.get<std::string>());
        }
    }
    const auto spawn = value.find("spawn");
    if (spawn == value.end()) {
        r.fail("spawn", "missing");
        return done();
    }
    if (!r.vec(*spawn, "spawn", l.spawn)) return done();
    if (const auto bounds = value.find("bounds"); bounds != value.end()) {
        // Read into a local first, because l.bounds is optional and must be set only when the key
        // is there and valid.
        Rect b;
        if (!r.rect(*bounds, "bounds", b)) return done();
        l.bounds = b;
    }
    for (auto [key, is_tiles] : {std::pair{"terrain", true}, std::pair{"actors", false}}) {
        const auto list = value.find(key);
        if (list == value.end()) continue;
        if (!list->is_array()) {
            r.fail(key, "expected an array");
            return done();
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
            if (is_tiles) {
                // The element is added first and filled in place. If that fails, the partly filled
                // element goes away when done() resets the layout.
                if (!r.tile((*list)[i], where, l.terrain.emplace_back())) return done();
            } else {
                if (!r.actor((*list)[i], where, l.actors.emplace_back())) return done();
            }
        }
    }
    return done();
}

}  // namespace yw::files
