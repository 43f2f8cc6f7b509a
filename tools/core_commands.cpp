// The simulation's own commands: loading, stepping, the transfer rules, the blocking ray, state,
// events and snapshots.

#include <algorithm>
#include <climits>

#include "files/layout_json.h"
#include "sim_driver.h"
#include "state_json.h"

namespace yw::sim {

using nlohmann::json;

namespace {

// The step command advances the world by this fixed amount each time, so a count of 120 is one
// simulated second.
constexpr double STEP_DT = 1.0 / 120.0;
// One command may run at most this many steps (about 2.3 simulated hours), so a typo in a
// count cannot stall the driver.
constexpr long long MAX_STEPS_PER_COMMAND = 1'000'000;

// A plain cast would wrap, turning 4294967296 into 0 and so into a real index. Clamping keeps a
// huge number huge.
int clamp_to_int(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

json load_layout(SimSession& s, const json& request) {
    Args args(request);
    const json* layout = args.value("layout");
    // A missing key is no failure in Args::value, which just returns null, so it is reported here.
    if (!layout) return reply_error("\"layout\" is missing");
    const files::LayoutRead read = files::layout_from_json(*layout);
    if (!read.error.empty()) return reply_error(read.error);
    // The level file's limits: beyond them one step grows too slow to fuzz (2,000 objects take
    // milliseconds a step), and no real level needs more.
    if (read.layout.terrain.size() > files::MAX_LEVEL_TILES) {
        return reply_error("terrain: " + std::to_string(read.layout.terrain.size()) +
                           " tiles, at most " + std::to_string(files::MAX_LEVEL_TILES));
    }
    if (read.layout.actors.size() > files::MAX_LEVEL_OBJECTS) {
        return reply_error("actors: " + std::to_string(read.layout.actors.size()) +
                           " objects, at most " + std::to_string(files::MAX_LEVEL_OBJECTS));
    }
    // The world is first touched here, after the checks above, so a refused layout leaves the
    // session as it was.
    s.world.load_layout(read.layout);
    return reply_ok();
}

json load_level(SimSession& s, const json& request) {
    Args args(request);
    const long long index = args.integer("index");
    if (!args.ok()) return args.error_reply();
    // The catalogue starts out filled only if an installer does so, as the content layer's does.
    if (s.catalogue.empty()) return reply_error("no level catalogue in this build");
    s.world.load_level(clamp_to_int(index), s.catalogue);
    return reply_ok();
}

json step(SimSession& s, const json& request) {
    Args args(request);
    const double direction = args.number_or("direction", 0.0);
    const bool jump = args.flag_or("jump", false);
    const bool held = args.flag_or("held", false);
    const long long count = args.integer_or("count", 1);
    if (!args.ok()) return args.error_reply();
    if (direction < -1.0 || direction > 1.0) return reply_error("\"direction\" must be from -1 to 1");
    // Zero is allowed and answers ok without moving the world.
    if (count < 0 || count > MAX_STEPS_PER_COMMAND) {
        return reply_error("\"count\" must be from 0 to " + std::to_string(MAX_STEPS_PER_COMMAND));
    }
    // A jump is a key press, so only the first step sees it, while held applies to each step. With
    // count 3 and jump true, the steps get true, false, false.
    for (long long i = 0; i < count; ++i) s.world.step(STEP_DT, direction, jump && i == 0, held);
    return reply_ok();
}

// The transfer commands all answer with the world's message, "" meaning done.
Handler by_id(std::string (*op)(World&, const std::string&)) {
    // Wraps a world operation as a handler. The parameter is a plain function pointer, so the
    // lambdas passed in must capture nothing; they get the world as an argument instead.
    return [op](SimSession& s, const json& request) {
        Args args(request);
        const std::string id = args.text("id");
        if (!args.ok()) return args.error_reply();
        return reply_message(op(s.world, id));
    };
}

// Same wrapping for questions that take a const World and so can't change it through that
// reference. Reach is checked unless the request says false.
Handler by_id_with_reach(std::string (*op)(const World&, const std::string&, bool)) {
    return [op](SimSession& s, const json& request) {
        Args args(request);
        const std::string id = args.text("id");
        const bool check_reach = args.flag_or("check_reach", true);
        if (!args.ok()) return args.error_reply();
        return reply_message(op(s.world, id, check_reach));
    };
}

// Same wrapping for operations on an index. An index that does not fit an int becomes -1 rather
// than wrapping round to one that exists.
Handler by_index(std::string (*op)(World&, int)) {
    return [op](SimSession& s, const json& request) {
        Args args(request);
        const long long index = args.integer("index");
        if (!args.ok()) return args.error_reply();
        // Out of int range is as absent as any other index past the end.
        const int i = index < INT_MIN || index > INT_MAX ? -1 : static_cast<int>(index);
        return reply_message(op(s.world, i));
    };
}

json contact(SimSession& s, const json& request) {
    Args args(request);
    const std::string id = args.text("id");
    const bool giving = args.flag_or("giving", false);
    const Verb expected = args.verb("expected");
    // One check after the last read is enough, because Args remembers a failure from any of them.
    // It must come before the world is used, since a failed read still returns a default value.
    if (!args.ok()) return args.error_reply();
    return reply_message(s.world.contact_action(id, giving, expected));
}

// Pure geometry: the session is not used, so this can be asked without loading a level.
json line_rect_fraction(SimSession&, const json& request) {
    Args args(request);
    const Vec2 a = args.vec("a");
    const Vec2 b = args.vec("b");
    const Rect r = args.rect("r");
    if (!args.ok()) return args.error_reply();
    return json{{"fraction", World::line_rect_fraction(a, b, r)}};
}

json reach_blocker(SimSession& s, const json& request) {
    Args args(request);
    const std::string id = args.text("id");
    if (!args.ok()) return args.error_reply();
    const auto blocker = s.world.reach_blocker(s.world.entity(id));
    // "point" and "rect" are present only when something blocks, so callers must look at "blocked"
    // first.
    if (!blocker) return json{{"blocked", false}};
    return json{{"blocked", true},
                {"point", files::vec_to_json(blocker->point)},
                {"rect", files::rect_to_json(blocker->rect)}};
}

json state(SimSession& s, const json& request) {
    Args args(request);
    std::vector<std::string> names;
    if (const json* fields = args.value("fields")) {
        if (!fields->is_array()) return reply_error("\"fields\" must be a list of field names");
        for (const json& f : *fields) {
            if (!f.is_string()) return reply_error("\"fields\" must be a list of field names");
            const std::string name = f.get<std::string>();
            // One unknown name refuses the whole request, so a misspelt field can't go unnoticed
            // as a missing key in the reply.
            if (!is_state_field(name)) return reply_error("unknown state field: " + name);
            names.push_back(name);
        }
        // An empty list asks for nothing and gets an empty object. It must be answered here,
        // because passing empty names on is the same call as leaving "fields" out.
        if (names.empty()) return json::object();
    }
    return world_state(s.world, names);
}

json drain(SimSession& s, const json&) {
    // The events are discarded, not returned, so a caller who wants them must read them before
    // draining.
    s.world.events.clear();
    return reply_ok();
}

json snapshot(SimSession& s, const json&) {
    if (s.snapshots.size() >= MAX_SNAPSHOTS) {
        // When full, the oldest snapshot goes and first_snapshot moves up with it. The two must
        // change together, or the ids already handed out would point at the wrong worlds.
        s.snapshots.pop_front();
        ++s.first_snapshot;
    }
    s.snapshots.push_back(s.world);
    // An id is the position in the queue plus first_snapshot. With first_snapshot 3 and five
    // worlds held, the newest has id 7.
    return json{{"id", s.first_snapshot + static_cast<long long>(s.snapshots.size()) - 1}};
}

json restore(SimSession& s, const json& request) {
    Args args(request);
    const long long id = args.integer("id");
    if (!args.ok()) return args.error_reply();
    // Ids below first_snapshot did exist once, so they get a different message from ids that were
    // not handed out yet.
    if (id >= 0 && id < s.first_snapshot) {
        return reply_error("snapshot " + std::to_string(id) + " was dropped: only the latest " +
                           std::to_string(MAX_SNAPSHOTS) + " are kept");
    }
    if (id < 0 || id - s.first_snapshot >= static_cast<long long>(s.snapshots.size())) {
        return reply_error("no snapshot " + std::to_string(id));
    }
    // The world is copied out and the queue stays as it is, so one snapshot can be restored many
    // times and later ones remain valid.
    s.world = s.snapshots[static_cast<std::size_t>(id - s.first_snapshot)];
    return reply_ok();
}

}  // namespace

// In main() this runs before the installers, so an installer that registers one of these names
// replaces the command here.
void register_core_commands(CommandTable& table) {
    table.register_command("load_layout", load_layout);
    table.register_command("load_level", load_level);
    table.register_command("step", step);
    table.register_command("take", by_id([](World& w, const std::string& id) {
        return w.take_action(id);
    }));
    table.register_command("give", by_id([](World& w, const std::string& id) {
        return w.give_action(id);
    }));
    table.register_command("contact", contact);
    table.register_command("pick_token", by_index([](World& w, int i) { return w.pick_token(i); }));
    table.register_command("take_error", by_id_with_reach([](const World& w, const std::string& id,
                                                             bool reach) {
        return w.take_error(id, reach);
    }));
    table.register_command("give_error", by_id_with_reach([](const World& w, const std::string& id,
                                                             bool reach) {
        return w.give_error(id, reach);
    }));
    table.register_command("token_error",
                           by_index([](World& w, int i) { return w.token_error(i); }));
    table.register_command("line_rect_fraction", line_rect_fraction);
    table.register_command("reach_blocker", reach_blocker);
    table.register_command("state", state);
    table.register_command("drain", drain);
    table.register_command("snapshot", snapshot);
    table.register_command("restore", restore);
}

}  // namespace yw::sim
