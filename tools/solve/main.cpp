// yingwei-solve: searches a level for the win with the fewest transfers, and audits the built-in
// levels for shortcuts. Run without arguments for the usage.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audit.h"
#include "content/levels.h"
#include "content/official_demo.h"
#include "files/level_file.h"
#include "search.h"

namespace {

using namespace yw;
using namespace yw::solve;

constexpr std::size_t MAX_LEVEL_FILE_BYTES = 1 << 20;

// The defaults quoted here are typed by hand; they have to follow those of Cli and SearchOptions
// when either changes.
const char* const USAGE = R"(usage:
  yingwei-solve [--level N|ID | --file PATH] [options]     search one level
  yingwei-solve --audit [--quick] [--level N|ID] [--jobs N] [options]

level:
  --level N|ID          a built-in level by catalogue index or id (default 0)
  --file PATH           a level file, as the workshop saves it
start:
  --from-route K        start from the official route's state just before its transfer K
                        (1 = before the first; built-in levels only)
  --start ACTIONS       start after these actions (see below)
  --delay N             then wait N steps before searching
  --check ACTIONS       replay these actions instead of searching, and print the outcome
  --route               list the official route's transfers with their times and stages
  --leave-out K         with --route: replay the route without its transfer K (1 = the first)
                        (--from-route K --delay N with --route: stand still N steps before K)
  --trace N             with --route or --check: print where everything is every N steps
search:
  --frog-only           walking and jumping only
  --max-transfers N     deepest layer (default 8)
  --no-tokens           never pick up dropped verbs
  --timing T            instant | settle | tongue (default tongue: the real tongue's 0.28 s)
  --hold N              steps a move is held (default 12)
  --max-time S          simulated seconds of a line (default 40)
  --budget N            states expanded in all (default 200000)
  --layer-budget N      states expanded per transfer count (default: an equal share)
  --seed-scale F        try transfers once per key cell F times coarser (default 3; 0: always)
  --snapshot-every K    keep a world copy every K moves (default 4; lower: faster, more memory)
state key cells (0 leaves a quantity out):
  --key-frog PX  --key-frog-speed PXS  --key-actor PX  --key-actor-speed PXS
  --key-timer S  --key-time S
audit:
  --quick               CI budgets: a few seconds a level
  --jobs N              levels audited at once (default 1, at most 8)
actions: W L R (wait, walk left, right), J JL JR (jump), each held for --hold steps or
  "R:30" for 30 steps; take:ID give:ID pick:N; "R*5" repeats; separated by spaces or commas.
exit: 0 won / clean audit, 1 not won / shortcut found, 2 bad arguments.
)";

// The command line as typed, before any level is looked up. Transfer numbers count from 1 here,
// and a 0 in from_route, leave_out or trace means the option was not given, since parse accepts no
// 0 for them.
struct Cli {
    std::string level = "0";
    // Tells a typed level from the default "0": an audit without it covers the whole catalogue,
    // while a search takes level 0.
    bool level_given = false;
    std::string file;
    bool audit = false;
    bool route = false;
    bool quick = false;
    int jobs = 1;
    int from_route = 0;
    std::string start_actions;
    // Where the wait falls depends on the mode: before the search, between --start and --check, or
    // before transfer from_route when the route is listed.
    int delay = 0;
    int leave_out = 0;
    int trace = 0;
    std::string check;
    bool frog_only = false;
    SearchOptions search;
    bool budget_given = false;
};

// The whole text has to be used up: "3s" stops after one character of two and is refused. stod
// also reads "inf" and "nan", hence the isfinite test, and it throws on text without a number or
// out of range, which counts as a plain failure.
bool parse_number(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Both ends of the range are allowed. The value is written to out before the range is tested, so
// callers must not use it after a false.
bool parse_whole(const std::string& text, long long lo, long long hi, long long& out) {
    try {
        std::size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size() && out >= lo && out <= hi;
    } catch (...) {
        return false;
    }
}

// Reads the command line; "" on success, else what is wrong.
std::string parse(int argc, char** argv, Cli& cli) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the value, so that the loop does not read it as an option of its own.
        // Whatever follows is taken as the value, even if it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        double x = 0.0;
        auto whole = [&](long long lo, long long hi) {
            return value(v) && parse_whole(v, lo, hi, n);
        };
        auto real = [&](double lo) { return value(v) && parse_number(v, x) && x >= lo; };
        if (arg == "--audit") {
            cli.audit = true;
        } else if (arg == "--quick") {
            cli.quick = true;
        } else if (arg == "--route") {
            cli.route = true;
        } else if (arg == "--frog-only") {
            cli.frog_only = true;
        } else if (arg == "--no-tokens") {
            cli.search.tokens = false;
        } else if (arg == "--level") {
            if (!value(cli.level)) return "--level needs a value";
            cli.level_given = true;
        } else if (arg == "--file") {
            if (!value(cli.file)) return "--file needs a path";
        } else if (arg == "--start") {
            if (!value(cli.start_actions)) return "--start needs actions";
        } else if (arg == "--check") {
            if (!value(cli.check)) return "--check needs actions";
        } else if (arg == "--timing") {
            const auto t = value(v) ? parse_timing(v) : std::nullopt;
            if (!t) return "--timing is instant, settle or tongue";
            cli.search.timing = *t;
        } else if (arg == "--jobs") {
            if (!whole(1, 8)) return "--jobs is 1 to 8";
            cli.jobs = static_cast<int>(n);
        } else if (arg == "--from-route") {
            if (!whole(1, 1000)) return "--from-route is a transfer number from 1";
            cli.from_route = static_cast<int>(n);
        } else if (arg == "--delay") {
            if (!whole(0, 100000)) return "--delay is 0 to 100000 steps";
            cli.delay = static_cast<int>(n);
        } else if (arg == "--leave-out") {
            if (!whole(1, 1000)) return "--leave-out is a transfer number from 1";
            cli.leave_out = static_cast<int>(n);
        } else if (arg == "--trace") {
            if (!whole(1, 100000)) return "--trace is a number of steps from 1";
            cli.trace = static_cast<int>(n);
        } else if (arg == "--max-transfers") {
            if (!whole(0, 250)) return "--max-transfers is 0 to 250";
            cli.search.max_transfers = static_cast<int>(n);
        } else if (arg == "--hold") {
            if (!whole(1, 1000)) return "--hold is 1 to 1000 steps";
            cli.search.hold = static_cast<int>(n);
        } else if (arg == "--budget") {
            if (!whole(1, 2'000'000'000)) return "--budget is a positive number of states";
            cli.search.budget = n;
            cli.budget_given = true;
        } else if (arg == "--layer-budget") {
            if (!whole(0, 2'000'000'000)) return "--layer-budget is 0 or more states";
            cli.search.layer_budget = n;
        } else if (arg == "--seed-scale") {
            if (!real(0.0)) return "--seed-scale is 0 or more";
            cli.search.seed_scale = x;
        } else if (arg == "--snapshot-every") {
            if (!whole(1, 200)) return "--snapshot-every is 1 to 200";
            cli.search.snapshot_every = static_cast<int>(n);
        } else if (arg == "--max-time") {
            if (!real(0.0)) return "--max-time is seconds";
            cli.search.max_time = x;
        } else if (arg.rfind("--key-", 0) == 0) {
            if (!real(0.0)) return arg + " is a cell size of 0 or more";
            KeyCells& k = cli.search.key;
            // Drops the six characters of "--key-", so "--key-frog-speed" leaves "frog-speed".
            const std::string name = arg.substr(6);
            double* field = name == "frog"          ? &k.frog
                            : name == "frog-speed"  ? &k.frog_speed
                            : name == "actor"       ? &k.actor
                            : name == "actor-speed" ? &k.actor_speed
                            : name == "timer"       ? &k.timer
                            : name == "time"        ? &k.time
                                                    : nullptr;
            if (!field) return "unknown option " + arg;
            *field = x;
        } else if (arg == "--help" || arg == "-h") {
            // Not an error but a signal: main compares with this word to print the usage and exit
            // with 0. Options after it are not read.
            return "help";
        } else {
            return "unknown option " + arg;
        }
    }
    // Applied after the loop so that --frog-only wins over --max-transfers wherever the two stand
    // on the line.
    if (cli.frog_only) {
        cli.search.max_transfers = 0;
        cli.search.tokens = false;
    }
    return "";
}

// A built-in level's catalogue index by index or id; -1 if there is none.
int catalogue_index(const std::string& level, const std::vector<LevelLayout>& catalogue) {
    // An index is tried before an id. With 10 levels "9" is an index, while "10" is out of range
    // and is compared with the ids instead. An empty catalogue makes the range 0 to -1, which
    // nothing fits.
    long long n = 0;
    if (parse_whole(level, 0, static_cast<long long>(catalogue.size()) - 1, n)) {
        return static_cast<int>(n);
    }
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (catalogue[i].id == level) return static_cast<int>(i);
    }
    return -1;
}

// A level file as the workshop saves it, read by the game's own level-file rules.
std::string read_level_file(const std::string& path, LevelLayout& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot open " + path;
    // Room for one byte over the limit: 1,048,576 bytes pass, and one more is enough to refuse a
    // larger file without reading the rest of it.
    std::string text(MAX_LEVEL_FILE_BYTES + 1, '\0');
    // A shorter file ends this read early and sets the stream's fail bit, which is expected;
    // gcount gives the bytes that did arrive.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MAX_LEVEL_FILE_BYTES) return path + " is larger than 1 MB";
    const files::LevelFileRead read = files::decode(text);
    if (!read.error.empty()) return path + ": " + read.error;
    out = read.level->layout;
    return "";
}

// Threads draw levels from a common counter and store each result by its position. The table is
// written once all of them have ended, so its order follows the catalogue and not the order of
// finishing.
int run_audit(const Cli& cli) {
    const std::vector<LevelLayout> catalogue = levels::all();
    std::vector<int> indices;
    if (cli.level_given) {
        const int index = catalogue_index(cli.level, catalogue);
        if (index < 0) {
            std::cerr << "no built-in level " << cli.level << "\n";
            return 2;
        }
        indices.push_back(index);
    }
    if (indices.empty()) {
        for (int i = 0; i < static_cast<int>(catalogue.size()); ++i) indices.push_back(i);
    }
    AuditOptions options;
    options.quick = cli.quick;
    options.timing = cli.search.timing;
    options.key = cli.search.key;
    if (cli.budget_given) options.budget = cli.search.budget;

    // Sized before the threads start and not resized after: each worker writes only the element
    // whose number it drew, so no lock is needed for it.
    std::vector<AuditRow> rows(indices.size());
    std::atomic<std::size_t> next{0};
    std::mutex print;
    auto worker = [&]() {
        for (std::size_t k = next++; k < indices.size(); k = next++) {
            rows[k] = audit_level(indices[k], options);
            std::lock_guard<std::mutex> lock(print);
            std::fprintf(stderr, "%-28s %s (%.1f s)\n", rows[k].id.c_str(),
                         rows[k].problems.empty() ? "clean" : "SHORTCUT",
                         rows[k].seconds);
        }
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the main thread works too: --jobs 4 makes three threads, --jobs 1 none.
    for (int j = 1; j < cli.jobs; ++j) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();

    std::cout << audit_table(rows);
    for (const AuditRow& r : rows) {
        if (r.fails()) return 1;
    }
    return 0;
}

// Where everything is: the frog, the held verb, each object's feet point and verbs, broken wood.
void print_world(const World& w) {
    // The middle of the bottom edge, as y grows downwards: a body at (100, 50) of size 20 by 30
    // stands at (110, 80).
    auto feet = [](const Actor& a) { return Vec2{a.pos.x + a.size.x / 2.0, a.pos.y + a.size.y}; };
    const Vec2 f = feet(w.player);
    std::printf("frog feet (%.1f, %.1f)%s holding %s\n", f.x, f.y,
                w.player.grounded ? " grounded" : " in the air",
                w.held == Verb::none ? "nothing" : std::string(verb_name(w.held)).c_str());
    for (const Actor& a : w.actors) {
        const Vec2 p = feet(a);
        std::string verbs;
        for (Verb v : a.verbs) verbs += " " + std::string(verb_name(v));
        std::printf("  %s%s feet (%.1f, %.1f) hp %d%s\n", a.id.c_str(), a.alive ? "" : " (gone)",
                    p.x, p.y, a.hp, verbs.c_str());
    }
    for (std::size_t i = 0; i < w.terrain.size(); ++i) {
        const Tile& t = w.terrain[i];
        if (t.hp >= 0) std::printf("  tile %zu %s hp %d\n", i, t.id.c_str(), t.hp);
    }
}

// The gap between the frog and the nearest reach of live teeth (a biter not in its grace), in
// px; negative inside it; a large number when nothing bites or the world has stopped.
double teeth_gap(const World& w) {
    // Also the answer when no biter counts; callers compare with 1e9 to leave the figure out.
    double closest = 1e9;
    if (w.state != PlayState::playing) return closest;
    const Rect f = rect(w.player);
    for (const Actor& a : w.actors) {
        if (!a.alive || !carries(a, Verb::bite) || a.grace > 0.0) continue;
        const Rect z = grow(rect(a), BITE_REACH);
        // Distance on one axis, negative by the depth of the overlap. For a zone from x 100 to
        // 160, a frog 20 wide at x 170 gives max(-90, 10) = 10, and at x 150 it gives max(-70,
        // -10) = -10.
        const double gx = std::max(z.x - (f.x + f.w), f.x - (z.x + z.w));
        const double gy = std::max(z.y - (f.y + f.h), f.y - (z.y + z.h));
        // The larger axis decides, since two boxes meet only when they overlap on both. It is no
        // diagonal distance: gaps of 3 and 4 give 4.
        closest = std::min(closest, std::max(gx, gy));
    }
    return closest;
}

// One line of where everything is, for --trace: time, the frog's feet and slot, each living
// object's feet and verbs, and the gap to live teeth.
void print_trace(const World& w) {
    auto feet = [](const Actor& a) { return Vec2{a.pos.x + a.size.x / 2.0, a.pos.y + a.size.y}; };
    const Vec2 f = feet(w.player);
    std::printf("%6.2f frog (%.0f,%.0f)%s%s%s", w.time, f.x, f.y, w.player.grounded ? "" : "^",
                w.held == Verb::none ? "" : " +",
                std::string(verb_name(w.held)).c_str());
    for (const Actor& a : w.actors) {
        if (!a.alive) continue;
        const Vec2 p = feet(a);
        std::string verbs;
        for (Verb v : a.verbs) verbs += std::string(1, verb_name(v)[0]);
        std::printf(" | %s (%.0f,%.0f)%s", a.id.c_str(), p.x, p.y, verbs.c_str());
    }
    const double gap = teeth_gap(w);
    if (gap < 1e9) std::printf(" | teeth %.0f", gap);
    std::printf("\n");
}

// Works in two passes. The first walks the commands and prints stages and transfers, taking times
// from the tick count alone. The second replays them on a fresh world, with the wait or the
// omission asked for, and measures the gap to live teeth after each step. The last line and the
// exit code come from the demo itself, not from the changed replay.
int list_route(const Cli& cli) {
    const int index = catalogue_index(cli.level, levels::all());
    if (index < 0) {
        std::cerr << "no built-in level " << cli.level << "\n";
        return 2;
    }
    OfficialDemo demo;
    demo.prepare(index);
    int ticks = 0;
    int transfers = 0;
    for (const DemoCommand& c : demo.commands) {
        if (c.op == "tick") ++ticks;
        if (c.op == "stage") std::printf("stage %d at %.2f s\n", c.index, ticks / 120.0);
        if (c.op == "take" || c.op == "give") {
            std::printf("  %d. %s %s at %.2f s\n", ++transfers, c.op.c_str(), c.target.c_str(),
                        ticks / 120.0);
        }
    }
    // How close the frog comes to live teeth after the route's last transfer: inside a bite's
    // reach (a negative gap) the route lives on the timing of the bites, a race a player loses.
    // With --leave-out the replay skips that transfer (and any the world then refuses).
    // With --from-route K --delay N the replay stands still N steps before transfer K, to see
    // how the rest of the route fares when the player is slower there.
    double closest = 1e9;
    double closest_anywhere = 1e9;
    double closest_at = 0.0;
    World r;
    r.load_level(index, levels::all());
    // Counts transfers from 1 as they come up, left-out ones included, to match --from-route and
    // --leave-out.
    int seen = 0;
    int steps = 0;
    auto tick = [&](double direction, bool jump, bool held) {
        r.step(1.0 / 120.0, direction, jump, held);
        const double gap = teeth_gap(r);
        // Holds only once the last transfer has come up; a route without transfers is measured
        // from its first step.
        if (seen == transfers) closest = std::min(closest, gap);
        if (gap < closest_anywhere) {
            closest_anywhere = gap;
            closest_at = r.time;
        }
        // The counter moves only while tracing. With --trace 60 a line appears after steps 60, 120
        // and so on, twice a simulated second.
        if (cli.trace > 0 && ++steps % cli.trace == 0) print_trace(r);
    };
    for (const DemoCommand& c : demo.commands) {
        if (c.op == "take" || c.op == "give") {
            ++seen;
            // The wait comes before the omission is tested, so both can act on the same transfer.
            // Without --from-route no number matches and no wait is made, as seen is at least 1
            // here.
            if (seen == cli.from_route) {
                for (int i = 0; i < cli.delay; ++i) tick(0.0, false, true);
            }
            if (seen == cli.leave_out) continue;
            // An empty text means the world accepted the action. A refusal is at most printed, and
            // the replay goes on with the remaining commands.
            const std::string refusal = c.op == "take" ? r.take_action(c.target)
                                                       : r.give_action(c.target);
            if (cli.trace > 0 || cli.leave_out > 0) {
                std::printf("%6.2f %d. %s %s%s%s\n", r.time, seen, c.op.c_str(),
                            c.target.c_str(), refusal.empty() ? "" : ": ", refusal.c_str());
            }
        } else if (c.op == "tick") {
            tick(c.direction, c.jump, c.held);
        }
    }
    if (closest < 1e9)
        std::printf("closest to live teeth after the last transfer: %.1f px\n", closest);
    if (closest_anywhere < 1e9)
        std::printf("closest to live teeth in the whole route: %.1f px at %.2f s\n",
                    closest_anywhere, closest_at);
    if (cli.leave_out > 0 || cli.delay > 0) {
        const std::string how =
            cli.leave_out > 0 ? " without transfer " + std::to_string(cli.leave_out) : "";
        std::printf("replayed%s: %s after %.2f s with %d transfers%s%s\n", how.c_str(),
                    std::string(state_name(r.state)).c_str(), r.time,
                    r.transfers, r.death_reason.empty() ? "" : ": ", r.death_reason.c_str());
    }
    std::printf("%s, %d transfers, %.2f s%s%s\n",
                std::string(state_name(demo.recorded_state)).c_str(), transfers, ticks / 120.0,
                demo.error.empty() ? "" : ": ", demo.error.c_str());
    return demo.error.empty() ? 0 : 1;
}

// Builds the start in layers: the level, then the route up to a transfer, then the --start
// actions, then the wait. From there it either replays --check and prints the outcome or runs the
// search. The exit code is 0 for a win, 1 for none and 2 for bad arguments.
int run_search(const Cli& cli) {
    World w;
    int index = -1;
    if (!cli.file.empty()) {
        LevelLayout layout;
        const std::string error = read_level_file(cli.file, layout);
        if (!error.empty()) {
            std::cerr << error << "\n";
            return 2;
        }
        w.level_index = -1;
        w.load_layout(layout);
    } else {
        const std::vector<LevelLayout> catalogue = levels::all();
        index = catalogue_index(cli.level, catalogue);
        if (index < 0) {
            std::cerr << "no built-in level " << cli.level << "\n";
            return 2;
        }
        w.load_level(index, catalogue);
    }
    if (cli.from_route > 0) {
        if (index < 0) {
            std::cerr << "--from-route needs a built-in level\n";
            return 2;
        }
        // The option counts from 1 and replay_route from 0, so K = 1 stops before transfer 0. A K
        // beyond the last transfer matches nothing and plays the route to its end. The replayed
        // world replaces the one loaded above.
        w = replay_route(index, -1, cli.from_route - 1);
    }
    std::string error;
    double closest_teeth = 1e9;
    int traced = 0;
    // Pointers to the two members, not copies, so that the address tells the loop which text it is
    // on. --start has to come first, as --check continues from its state.
    for (const std::string* text : {&cli.start_actions, &cli.check}) {
        if (text->empty()) continue;
        const auto actions = parse_actions(*text, cli.search.hold, error);
        if (!actions) {
            std::cerr << error << "\n";
            return 2;
        }
        // Here the wait belongs between --start and --check. Without --check it is made after this
        // loop; the two never add up, because a check returns before that.
        if (text == &cli.check) {
            for (int i = 0; i < cli.delay; ++i) w.step(1.0 / 120.0, 0.0, false);
        }
        for (const Action& a : *actions) {
            // Moves of a check are stepped one by one here rather than through apply, so that the
            // gap and the trace can be taken after every step. Transfers still go through apply
            // with the chosen timing.
            if (text == &cli.check && a.kind == Action::Kind::move) {
                for (int i = 0; i < a.steps && w.state == PlayState::playing; ++i) {
                    // The jump is pressed on the first step only; the direction is held for all of
                    // them.
                    w.step(1.0 / 120.0, a.direction, a.jump && i == 0);
                    closest_teeth = std::min(closest_teeth, teeth_gap(w));
                    if (cli.trace > 0 && ++traced % cli.trace == 0) print_trace(w);
                }
                continue;
            }
            const std::string refusal = apply(w, a, cli.search.timing);
            if (!refusal.empty())
                std::cout << "refused " << format_actions({a}, cli.search.hold) << ": " << refusal
                          << "\n";
            if (w.state != PlayState::playing) break;
        }
    }
    if (!cli.check.empty()) {
        print_world(w);
        if (closest_teeth < 1e9) std::printf("closest to live teeth: %.1f px\n", closest_teeth);
        std::printf("%s after %.2f s with %d transfers%s%s\n",
                    std::string(state_name(w.state)).c_str(), w.time, w.transfers,
                    w.death_reason.empty() ? "" : ": ", w.death_reason.c_str());
        return w.state == PlayState::won ? 0 : 1;
    }
    for (int i = 0; i < cli.delay && w.state == PlayState::playing; ++i)
        w.step(1.0 / 120.0, 0.0, false);
    // The search needs a state still in play. A start that has already won is a success for the
    // exit code.
    if (w.state != PlayState::playing) {
        std::printf("the start is not playing: %s\n", std::string(state_name(w.state)).c_str());
        return w.state == PlayState::won ? 0 : 1;
    }
    const SearchResult r = search(w, cli.search);
    if (r.won) {
        std::printf("won with %d transfers at %.2f s (%lld states expanded, %lld met)\n",
                    r.transfers, r.time, r.expanded, r.stored);
        std::printf("%s\n", format_actions(r.actions, cli.search.hold).c_str());
        return 0;
    }
    // Layers are counted from 0 transfers, so a limit of 8 makes 9 of them. Fewer layers done than
    // that means some were cut short, and no win found is then no proof that none exists.
    std::printf(
        "no win found with up to %d transfers (%lld states expanded, %lld met; %d of %d "
        "layers searched to their end)\n",
        cli.search.max_transfers, r.expanded, r.stored, r.layers_done,
        cli.search.max_transfers + 1);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Cli cli;
    const std::string error = parse(argc, argv, cli);
    // An empty command line parses without error, hence the argc test: it prints the usage alone
    // and exits with 2, whereas --help exits with 0.
    if (!error.empty() || argc == 1) {
        if (error != "help" && !error.empty()) std::cerr << error << "\n\n";
        std::cerr << USAGE;
        return error == "help" ? 0 : 2;
    }
    // --route is tested first and so wins over --audit when both are given.
    if (cli.route) return list_route(cli);
    return cli.audit ? run_audit(cli) : run_search(cli);
}
