#pragma once
// The level solver's search: from a world, over walking, jumping, waiting and every take, give
// and token pick-up the rules allow, find a win with the fewest transfers.
//
// States are grouped in layers by the number of transfers made; a layer is searched completely
// (within its budget) in order of simulated time before the next one starts, so the first win
// found is one with the fewest transfers. Two states are the same when their keys are (the
// key rounds positions, speeds and timers to cells, see KeyCells): a coarse key merges more and
// searches further, a fine one misses fewer tricks that hang on a few pixels.
//
// Memory: a state is kept as its parent and the action that led to it; only every
// `snapshot_every`-th state of a line keeps a copy of its world (and every state right after a
// transfer). Any other state's world is rebuilt by replaying the few actions since the nearest
// snapshot, which the world's determinism makes exact.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/world.h"

namespace yw::solve {

// How a transfer takes place.
enum class TransferTiming {
    instant,  // at once, as a script's take and give
    settle,   // after the recorder's 34 still steps, with the reach judged at the end
    tongue,   // as the real tongue: judged at launch and at full extension (0.12 s), landing
              // 0.28 s after launch (34 steps) while the frog stands still
};

// One action of a line of play.
struct Action {
    enum class Kind : std::uint8_t { move, take, give, pick };
    Kind kind = Kind::move;
    std::int8_t direction = 0;  // move: -1, 0 (wait) or +1
    bool jump = false;          // move: jump pressed on the first step
    std::uint16_t steps = 0;    // move: how many steps it is held
    std::string target;         // take, give: actor id; pick: token index as text
    bool operator==(const Action&) const = default;
};

// Cells of the state key; a cell of 0 leaves that quantity out.
struct KeyCells {
    double frog = 12.0;          // frog position, px
    double frog_speed = 160.0;   // frog vertical speed, px/s
    double actor = 16.0;         // object positions, px
    double actor_speed = 200.0;  // object vertical speed, px/s
    double timer = 0.1;          // bite timer of a biter, hop timer of a hopper, s
    double time = 0.0;           // simulated time since the start, s
};

struct SearchOptions {
    int max_transfers = 8;  // deepest layer searched
    bool tokens = true;     // token pick-ups are actions (they count no transfer)
    TransferTiming timing = TransferTiming::tongue;
    int hold = 12;               // steps a move is held (0.1 s)
    double max_time = 40.0;      // simulated seconds of a line
    long long budget = 200'000;  // states expanded in all
    long long layer_budget = 0;  // states expanded per layer; 0: an equal share of the budget
    double seed_scale = 3.0;     // transfers are tried once per cell of the key this much
                                 // coarser; 0 tries them from every state
    int snapshot_every = 4;
    KeyCells key;
};

struct SearchResult {
    bool won = false;
    int transfers = 0;            // of the win found
    double time = 0.0;            // simulated seconds of the win
    std::vector<Action> actions;  // the winning line
    long long expanded = 0;       // states expanded
    long long stored = 0;         // distinct states met
    int layers_done = 0;          // layers searched to their end (without running out)
    bool exhausted = false;       // every layer up to max_transfers searched to its end
};

// Searches from `start` (any world that is still playing).
SearchResult search(const World& start, const SearchOptions& options);

// Performs one action on w with the given transfer timing; the world's refusal ("" = done).
// Moves always succeed.
std::string apply(World& w, const Action& a, TransferTiming timing);

// Actions as text and back: "R", "L", "W" (walk right / left, wait) with "J" before for a jump
// ("JR", "JL", "J"), each held for the search's hold, or "R:30" for an explicit number of steps;
// "take:ID", "give:ID", "pick:N". A repeat is written "R*5". Tokens are separated by spaces or
// commas.
std::string format_actions(const std::vector<Action>& actions, int hold);
// nullopt with `error` set when a token is not understood.
std::optional<std::vector<Action>> parse_actions(const std::string& text, int hold,
                                                 std::string& error);

std::string_view timing_name(TransferTiming t);
std::optional<TransferTiming> parse_timing(std::string_view text);

}  // namespace yw::solve
