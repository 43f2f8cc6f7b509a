/*
 * Looks for shortcuts in a built-in level by replaying its official route on fresh worlds and by
 * handing start states to the budgeted search. audit_level picks the budgets, makes sure the route
 * wins, then runs four checks whose findings all end up as text in the row's problems.
 * replay_route supplies the altered and the cut-off routes for the second and third check.
 * audit_table only reads finished rows and needs no world.
 */
#include "audit.h"

#include <chrono>
#include <cstdio>

#include "content/levels.h"
#include "content/official_demo.h"

namespace yw::solve {
namespace {

constexpr double DT = 1.0 / 120.0;
// One bite cycle is 0.65 s, 78 steps.
constexpr int BITE_CYCLE_STEPS = 78;

struct Budgets {
    long long frog_only;
    double frog_only_time;
    std::vector<int> delays;
    // Granted to each search of the third check, which runs up to once per transfer and delay: a
    // route of 5 transfers with 4 delays may expand 20 times this many states.
    long long early;
    double early_time;
    long long fewest;
    bool fewest_through_route;  // also search the route's own layer, to show its count is found
    double fewest_time;
};

Budgets budgets(const AuditOptions& o) {
    Budgets b;
    if (o.quick) {
        // Filled in declaration order, so a field moved in Budgets must move here too.
        b = {3000, 12.0, {0, 20, 40, 60}, 300, 6.0, 2500, false, 40.0};
    } else {
        b = {60000, 30.0, {}, 4000, 15.0, 400000, true, 60.0};
        // Gives 0, 6, 12 and so on up to 78, which is 14 delays; both ends of the bite cycle are
        // tried.
        for (int d = 0; d <= BITE_CYCLE_STEPS; d += 6) b.delays.push_back(d);
    }
    // Only the last search takes the override; the frog-only budgets stay as chosen above.
    if (o.budget > 0) b.fewest = o.budget;
    return b;
}

// Every transfer number depends on this test: replay_route and audit_level must count the same
// commands, or a reported number would point at another transfer.
bool is_transfer(const DemoCommand& c) {
    return c.op == "take" || c.op == "give";
}

std::string describe(const SearchResult& r) {
    char head[96];
    std::snprintf(head, sizeof head, "%d transfers, %.2f s: ", r.transfers, r.time);
    return head + format_actions(r.actions, 12);
}

}  // namespace

World replay_route(int index, int left_out, int stop_before) {
    OfficialDemo demo;
    demo.prepare(index);
    World w;
    w.load_level(index, levels::all());
    int transfer = 0;
    for (const DemoCommand& c : demo.commands) {
        if (is_transfer(c)) {
            // A left-out transfer still uses up its number, so with left_out 1 the transfers 0 and
            // 2 keep theirs. The stop is tested before anything is done, leaving the world as the
            // ticks ahead of that transfer left it.
            const int number = transfer++;
            if (number == stop_before) break;
            if (number == left_out) continue;
            (void)(c.op == "take" ? w.take_action(c.target) : w.give_action(c.target));
        } else if (c.op == "tick") {
            w.step(DT, c.direction, c.jump, c.held);
        }
    }
    return w;
}

AuditRow audit_level(int index, const AuditOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    const Budgets b = budgets(options);
    AuditRow row;
    row.index = index;
    row.id = levels::all()[static_cast<std::size_t>(index)].id;

    OfficialDemo demo;
    demo.prepare(index);
    // Without a winning route there is nothing to compare shortcuts with, so the row goes back
    // with its counts and time still 0.
    if (!demo.error.empty() || demo.recorded_state != PlayState::won) {
        row.route_error = demo.error.empty() ? "the route does not win" : demo.error;
        row.problems.push_back("route: " + row.route_error);
        return row;
    }
    for (const DemoCommand& c : demo.commands) row.route_transfers += is_transfer(c) ? 1 : 0;
    const bool first_lesson = row.id == "learn_walk";

    SearchOptions frog;
    frog.max_transfers = 0;
    frog.tokens = false;
    frog.key = options.key;
    frog.timing = options.timing;

    // 1. Walking and jumping from the start.
    World start;
    start.load_level(index, levels::all());
    frog.budget = b.frog_only;
    frog.max_time = b.frog_only_time;
    row.frog_only = search(start, frog);
    row.states += row.frog_only.expanded;
    if (first_lesson && !row.frog_only.won) {
        row.problems.push_back("frog-only search gave up on the first lesson after " +
                               std::to_string(row.frog_only.expanded) + " states");
    } else if (!first_lesson && row.frog_only.won) {
        row.problems.push_back("won by walking and jumping alone: " + describe(row.frog_only));
    }

    // 2. The route with one transfer left out.
    for (int t = 0; t < row.route_transfers; ++t) {
        const World w = replay_route(index, t, -1);
        if (w.state == PlayState::won) {
            row.left_out_wins.push_back(t);
            row.problems.push_back("the route still wins without its transfer " +
                                   std::to_string(t + 1) + " (" + std::to_string(w.transfers) +
                                   " transfers made)");
        }
    }

    // 3. Walking and jumping alone from just before each transfer.
    frog.budget = b.early;
    frog.max_time = b.early_time;
    for (int t = 0; t < row.route_transfers; ++t) {
        // The route is replayed once per transfer and the result copied for each delay, since
        // every wait and search must begin from the same state.
        const World before = replay_route(index, -1, t);
        for (int delay : b.delays) {
            World w = before;
            for (int i = 0; i < delay && w.state == PlayState::playing; ++i) w.step(DT, 0.0, false);
            if (w.state != PlayState::playing) continue;
            const SearchResult r = search(w, frog);
            row.states += r.expanded;
            if (!r.won) continue;
            row.early_wins.push_back({t, delay, r});
            row.problems.push_back("won without the route's transfers from " +
                                   std::to_string(t + 1) + " on (waiting " + std::to_string(delay) +
                                   " steps before transfer " + std::to_string(t + 1) +
                                   "): " + format_actions(r.actions, 12));
            break;  // one delay that wins is enough to show it
        }
    }

    // 4. Fewest transfers over every action.
    SearchOptions all;
    all.timing = options.timing;
    all.key = options.key;
    all.budget = b.fewest;
    all.max_time = b.fewest_time;
    // For a route of 3 transfers the quick audit searches up to 2 and the full one up to 3. A
    // route without transfers gives -1 in the quick audit, and then there is no search to run.
    row.fewest_max = b.fewest_through_route ? row.route_transfers : row.route_transfers - 1;
    if (row.fewest_max >= 0) {
        all.max_transfers = row.fewest_max;
        row.fewest = search(start, all);
        row.states += row.fewest.expanded;
        if (row.fewest.won && row.fewest.transfers < row.route_transfers) {
            row.problems.push_back("won with fewer transfers than the route's " +
                                   std::to_string(row.route_transfers) + ": " +
                                   describe(row.fewest));
        }
    }
    row.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return row;
}

std::string audit_table(const std::vector<AuditRow>& rows) {
    std::string out =
        "| level | route transfers | fewest found | states | time (s) | shortcut |\n"
        "|---|---|---|---|---|---|\n";
    char line[256];
    for (const AuditRow& r : rows) {
        std::string fewest;
        // Tested first because fewest_max is still 0 on such a row, which would otherwise read as
        // a search of layer 0.
        if (!r.route_error.empty()) {
            fewest = "-";
        } else if (r.fewest.won) {
            fewest = std::to_string(r.fewest.transfers);
        } else if (r.fewest_max < 0) {
            fewest = "-";
        } else {
            fewest = "none <= " + std::to_string(r.fewest_max);
        }
        // The first lesson is meant to be won without transfers, so its frog-only win counts as
        // the fewest, whatever the last search gave.
        if (r.id == "learn_walk" && r.frog_only.won) fewest = "0";
        std::snprintf(line, sizeof line, "| %s | %d | %s | %lld | %.1f | %s |\n", r.id.c_str(),
                      r.route_transfers, fewest.c_str(), r.states, r.seconds,
                      r.problems.empty() ? "none found" : "YES");
        out += line;
    }
    for (const AuditRow& r : rows) {
        for (const std::string& p : r.problems) out += "\n" + r.id + ": " + p + "\n";
    }
    return out;
}

}  // namespace yw::solve
