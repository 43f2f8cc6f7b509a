#pragma once
// yingwei-sim: drives one world headless, one JSON object per line in, one per line out.
//
// Commands live in a table keyed by their "cmd" name. The core commands come from
// register_core_commands(); other layers add theirs without touching this file or main.cpp: an
// extra .cpp in tools/ calls add_installer() from a static initialiser, and the installer runs
// once at start-up with the table and the session, e.g.
//
//     namespace {
//     const bool installed = yw::sim::add_installer([](yw::sim::CommandTable& table,
//                                                      yw::sim::SimSession& session) {
//         session.catalogue = ...;
//         table.register_command("catalogue", [](yw::sim::SimSession& s, const nlohmann::json&) {
//             ...
//         });
//     });
//     }  // namespace
//
// Handlers never throw: a bad argument is reported with an {"error": …} reply (see Args).

#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/world.h"

namespace yw::sim {

// How many snapshots a session keeps: the oldest go first, so a long run's memory stays bounded.
inline constexpr std::size_t MAX_SNAPSHOTS = 256;

// Everything one run of the driver keeps between lines.
struct SimSession {
    World world;
    std::vector<LevelLayout> catalogue;  // what load_level picks from; empty until a layer sets it
    // The latest MAX_SNAPSHOTS snapshots. Ids count up from 0 over the whole run and are never
    // reused; snapshots[i] has the id first_snapshot + i.
    std::deque<World> snapshots;
    long long first_snapshot = 0;
};

using Handler = std::function<nlohmann::json(SimSession&, const nlohmann::json&)>;

class CommandTable {
public:
    // Adds a command, or replaces the one of the same name.
    void register_command(std::string name, Handler handler);
    bool has(std::string_view name) const;
    std::vector<std::string> names() const;  // sorted

    // The reply to one request object (any JSON value); never throws.
    nlohmann::json dispatch(SimSession& session, const nlohmann::json& request) const;
    // The reply line (without its newline) to one input line; never throws.
    std::string handle_line(SimSession& session, std::string_view line) const;
    // Answers every line of `in` on `out`, in order, until the input ends. Returns 0.
    int run(std::istream& in, std::ostream& out, SimSession& session) const;

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

// The commands of the simulation itself (core_commands.cpp).
void register_core_commands(CommandTable& table);

// Extensions compiled into the program; see the top of this file.
using Installer = std::function<void(CommandTable&, SimSession&)>;
bool add_installer(Installer installer);
void run_installers(CommandTable& table, SimSession& session);  // in the order they were added

// Replies.
nlohmann::json reply_ok();                            // {"ok": true}
nlohmann::json reply_message(std::string_view text);  // {"message": text}
nlohmann::json reply_error(std::string_view text);    // {"error": text}

// Reads a request's arguments. Each getter returns a default on a missing or wrong argument and
// remembers the first problem; a handler checks ok() once, after reading all it needs.
class Args {
public:
    explicit Args(const nlohmann::json& request) : request_(request) {}

    std::string text(const char* key);
    std::string text_or(const char* key, std::string fallback);
    bool flag_or(const char* key, bool fallback);
    double number(const char* key);
    double number_or(const char* key, double fallback);
    // A whole number; values beyond the range of long long are reported as wrong.
    long long integer(const char* key);
    long long integer_or(const char* key, long long fallback);
    Vec2 vec(const char* key);    // [x, y]
    Rect rect(const char* key);   // [x, y, w, h]
    Verb verb(const char* key);   // "chase", "hop" or "bite"
    // The raw value, or nullptr when the key is absent.
    const nlohmann::json* value(const char* key) const;

    void fail(std::string message);  // records a problem found by the handler itself
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    nlohmann::json error_reply() const { return reply_error(error_); }

private:
    const nlohmann::json& request_;
    std::string error_;
};

}  // namespace yw::sim
