#pragma once
// The shortcut audit of the built-in levels. A level has no shortcut when
//   1. walking and jumping alone do not win it (learn_walk, the first lesson, must be won so);
//   2. its official route, replayed with any one transfer left out, no longer wins;
//   3. from just before each of the route's transfers, after any delay within one bite cycle,
//      walking and jumping alone do not win it (the rest of the route is needed);
//   4. the search over every allowed action finds no win with fewer transfers than the route.
// Each search is bounded by a budget, so a clean audit says "none found", not "none exists";
// the quick budgets keep CI cheap, the full ones are for a designer's long run.

#include <string>
#include <vector>

#include "search.h"

namespace yw::solve {

struct AuditOptions {
    bool quick = false;
    TransferTiming timing = TransferTiming::tongue;
    // Overrides of the budgets below (0: keep them).
    long long budget = 0;
    KeyCells key;
};

// What the audit found on one level.
struct AuditRow {
    int index = 0;
    std::string id;
    std::string route_error;  // the route did not compile or win; nothing else was tried
    int route_transfers = 0;
    SearchResult frog_only;          // from the start
    std::vector<int> left_out_wins;  // transfers of the route that are not needed
    struct EarlyWin {
        int before_transfer;  // 0-based position in the route
        int delay_steps;
        SearchResult result;
    };
    std::vector<EarlyWin> early_wins;
    SearchResult fewest;                // the search over every action
    int fewest_max = 0;                 // the deepest layer it was allowed
    double seconds = 0.0;               // wall time of the whole audit of this level
    long long states = 0;               // states expanded in all its searches
    std::vector<std::string> problems;  // empty: no shortcut found
    // Whether this row fails the audit: every problem does.
    bool fails() const { return !problems.empty(); }
};

AuditRow audit_level(int index, const AuditOptions& options);

// Renders rows as the audit table (Markdown) followed by one paragraph per problem.
std::string audit_table(const std::vector<AuditRow>& rows);

// The route's commands replayed on a fresh world, leaving out the route's transfer number
// `left_out` (-1: none) and stopping right before transfer number `stop_before` (-1: play to
// the end). Later transfers that the world refuses are skipped like the one left out.
World replay_route(int index, int left_out, int stop_before);

}  // namespace yw::solve
