/*
 * Turns lines of JSON into calls on a simulation session and writes one reply line for each. run()
 * reads a line, handle_line() parses it and serialises the reply, and dispatch() finds the handler
 * named by "cmd". Handlers read their arguments through Args, which remembers the first failure
 * and returns default values after it, so they must check ok() before acting. Other source files
 * hand in installers during static initialisation, and run_installers() later lets these add
 * commands and prepare the session. The session carries its state from one request to the next.
 */
#include "sim_driver.h"

#include <climits>
#include <cmath>
#include <exception>
#include <istream>
#include <ostream>

#include "files/json_read.h"
#include "files/layout_json.h"

namespace yw::sim {

using nlohmann::json;

void CommandTable::register_command(std::string name, Handler handler) {
    // Registering a name again replaces the earlier handler.
    handlers_[std::move(name)] = std::move(handler);
}

bool CommandTable::has(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }

std::vector<std::string> CommandTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, handler] : handlers_) out.push_back(name);
    return out;
}

json CommandTable::dispatch(SimSession& session, const json& request) const {
    if (!request.is_object()) return reply_error("expected a JSON object");
    const auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) return reply_error("missing \"cmd\" text");
    const std::string& name = cmd->get_ref<const std::string&>();
    const auto it = handlers_.find(name);
    if (it == handlers_.end()) return reply_error("unknown command: " + name);
    // The last line of defence: whatever a handler runs into, the driver answers and goes on.
    try {
        return it->second(session, request);
    } catch (const std::exception& e) {
        return reply_error(std::string("command failed: ") + e.what());
    } catch (...) {
        return reply_error("command failed");
    }
}

std::string CommandTable::handle_line(SimSession& session, std::string_view line) const {
    // getline removes only the "\n", so input with Windows line ends still has the "\r" here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    json reply;
    // dispatch() already catches what a handler throws; this covers reading the request and
    // building the reply around it.
    try {
        // The bounded reader: a request nested too deep is refused before anything walks it.
        const files::JsonRead request = files::read_json(line);
        reply = request.ok() ? dispatch(session, request.value) : reply_error("not valid JSON");
    } catch (const std::exception& e) {
        reply = reply_error(std::string("command failed: ") + e.what());
    }
    // Texts from the input may hold broken UTF-8; replace it rather than fail to answer.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

int CommandTable::run(std::istream& in, std::ostream& out, SimSession& session) const {
    std::string line;
    while (std::getline(in, line)) {
        out << handle_line(session, line) << '\n';
        // A caller may wait for each reply before sending its next request, so a reply left in the
        // buffer would block both sides.
        out.flush();
    }
    return 0;
}

namespace {

std::vector<Installer>& installers() {
    // A local static is built on first use, so an installer added by another file's static
    // initialiser finds the list ready, whichever file is initialised first.
    static std::vector<Installer> list;
    return list;
}

}  // namespace

bool add_installer(Installer installer) {
    installers().push_back(std::move(installer));
    // The result exists so that a namespace-scope constant can be initialised by this call, which
    // makes the registration run before main().
    return true;
}

void run_installers(CommandTable& table, SimSession& session) {
    // The order across source files is not fixed by the language, so installers must not rely on
    // one another.
    for (const Installer& install : installers()) install(table, session);
}

json reply_ok() { return json{{"ok", true}}; }
// An empty message is still a normal reply and means done; only the "error" key marks a request
// that was refused.
json reply_message(std::string_view text) { return json{{"message", std::string(text)}}; }
json reply_error(std::string_view text) { return json{{"error", std::string(text)}}; }

const json* Args::value(const char* key) const {
    const auto it = request_.find(key);
    // Null means the key is absent. A key holding JSON null counts as present, so the readers with
    // a fallback fail on it instead of using the fallback.
    return it == request_.end() ? nullptr : &*it;
}

void Args::fail(std::string message) {
    // Keeps the first message only, so a request with several bad arguments reports the one the
    // handler reads first.
    if (error_.empty()) error_ = std::move(message);
}

std::string Args::text(const char* key) {
    const json* v = value(key);
    if (!v || !v->is_string()) {
        fail(std::string("\"") + key + "\" must be a string");
        return {};
    }
    return v->get<std::string>();
}

std::string Args::text_or(const char* key, std::string fallback) {
    // The fallback is for an absent key; a value of the wrong type is still a failure.
    return value(key) ? text(key) : fallback;
}

bool Args::flag_or(const char* key, bool fallback) {
    const json* v = value(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        fail(std::string("\"") + key + "\" must be true or false");
        return fallback;
    }
    return v->get<bool>();
}

double Args::number(const char* key) {
    const json* v = value(key);
    if (!v || !v->is_number() || !std::isfinite(v->get<double>())) {
        fail(std::string("\"") + key + "\" must be a finite number");
        return 0.0;
    }
    return v->get<double>();
}

double Args::number_or(const char* key, double fallback) {
    return value(key) ? number(key) : fallback;
}

long long Args::integer(const char* key) {
    const json* v = value(key);
    if (v && v->is_number_integer()) {
        // Large unsigned values need their own test: 9223372036854775808 is a valid JSON integer
        // but would not fit a long long.
        if (v->is_number_unsigned() &&
            v->get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX)) {
            fail(std::string("\"") + key + "\" is out of range");
            return 0;
        }
        return v->get<long long>();
    }
    if (v && v->is_number_float()) {
        const double d = v->get<double>();
        // Accepts 3.0 as 3 and refuses 2.5. The bound lies below 2^63, about 9.22e18, because
        // casting a larger double to long long is undefined.
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9.0e18) {
            return static_cast<long long>(d);
        }
    }
    fail(std::string("\"") + key + "\" must be a whole number");
    return 0;
}

long long Args::integer_or(const char* key, long long fallback) {
    return value(key) ? integer(key) : fallback;
}

Vec2 Args::vec(const char* key) {
    const json* v = value(key);
    const auto got = v ? files::vec_from_json(*v) : std::nullopt;
    if (!got) fail(std::string("\"") + key + "\" must be [x, y]");
    // On failure the caller gets a zero vector and can go on reading its other arguments until it
    // checks ok().
    return got.value_or(Vec2{});
}

Rect Args::rect(const char* key) {
    const json* v = value(key);
    const auto got = v ? files::rect_from_json(*v) : std::nullopt;
    if (!got) fail(std::string("\"") + key + "\" must be [x, y, w, h]");
    return got.value_or(Rect{});
}

Verb Args::verb(const char* key) {
    const json* v = value(key);
    const auto verb = v && v->is_string() ? parse_verb(v->get<std::string>()) : std::nullopt;
    if (!verb) {
        fail(std::string("\"") + key + "\" must be \"chase\", \"hop\" or \"bite\"");
        // Returned together with a recorded failure, so a handler that checks ok() does not act on
        // it.
        return Verb::none;
    }
    return *verb;
}

}  // namespace yw::sim
