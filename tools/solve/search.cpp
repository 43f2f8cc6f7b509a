/*
 * Searches for a sequence of player actions that wins a World, preferring few transfers and then
 * few steps, and converts such sequences to and from text. search() clamps the options and runs a
 * Search, which keeps one step-ordered heap per transfer count, called a layer, and works upward
 * from layer zero. Expanding a state rebuilds its world from the nearest snapshot, tries candidate
 * actions through apply(), and queues the children whose state key the SeenTable accepts. Nodes
 * store only compact actions and parent links, so both rebuilding and reading back a win depend on
 * replay giving the same world each time.
 */
#include "search.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <queue>
#include <sstream>

namespace yw::solve {
namespace {

constexpr double DT = 1.0 / 120.0;
// The real tongue: full extension at 0.12 s (the 15th step is the first frame past it), landing
// at 0.28 s (the 34th).
constexpr int TONGUE_CONTACT_STEPS = 15;
constexpr int TONGUE_LAND_STEPS = 34;
// As many steps as a tongue takes to land, so settle timing costs the same time as tongue timing
// but has no check at the moment of contact.
constexpr int SETTLE_STEPS = 34;

const std::string MSG_STOPPED = "world stopped playing";

// ---- the state key ----

std::uint64_t mix(std::uint64_t h, std::int64_t v) {
    // The shifted copies of h make the result depend on the order of the calls, so the same values
    // folded in another order give another key.
    std::uint64_t x =
        h ^ (static_cast<std::uint64_t>(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    x ^= x >> 31;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    return x;
}

// Floor keeps all cells equally wide: with size 1, -0.5 falls in cell -1 and 0.5 in cell 0, where
// a plain cast would put both in 0. A size of zero or less gives a constant, which leaves that
// quantity out of the key.
std::int64_t cell(double v, double size) {
    return size > 0.0 ? static_cast<std::int64_t>(std::floor(v / size)) : 0;
}

// Two worlds with the same key count as one state, and the later one is dropped unless it was
// reached with fewer transfers. Larger cells therefore merge more states and make the search
// smaller but coarser. Horizontal speeds are not part of the key.
std::uint64_t state_key(const World& w, const KeyCells& k, double start_time) {
    std::uint64_t h = 0x51ed270b27a5c3f1ULL;
    const Actor& f = w.player;
    h = mix(h, cell(f.pos.x, k.frog));
    h = mix(h, cell(f.pos.y, k.frog));
    h = mix(h, cell(f.vel.y, k.frog_speed));
    h = mix(h, f.grounded ? 1 : 0);
    h = mix(h, static_cast<std::int64_t>(w.held));
    h = mix(h, w.invincible > 0.0 ? 1 : 0);
    // Time is counted from the start of the search, so the key does not depend on the clock value
    // the start world came with.
    h = mix(h, cell(w.time - start_time, k.time));
    for (const Actor& a : w.actors) {
        if (!a.alive) {
            // A dead actor adds one fixed marker, so where it died does not split states. The
            // marker still takes the actor's turn in the sequence.
            h = mix(h, -7);
            continue;
        }
        h = mix(h, cell(a.pos.x, k.actor));
        h = mix(h, cell(a.pos.y, k.actor));
        h = mix(h, cell(a.vel.y, k.actor_speed));
        h = mix(h, a.hp);
        h = mix(h, a.grace > 0.0 ? 1 : 0);
        std::int64_t verbs = 0;
        // Packs the verb list in base 4, so its order counts: values 1 then 2 give 1 * 4 + 2 = 6,
        // while 2 then 1 give 9.
        for (Verb v : a.verbs) verbs = verbs * 4 + static_cast<std::int64_t>(v);
        h = mix(h, verbs);
        // A timer matters only while its verb is carried; hashing it otherwise would split states
        // that differ only in an idle timer.
        if (carries(a, Verb::bite)) h = mix(h, cell(a.bite_timer, k.timer));
        if (carries(a, Verb::hop)) h = mix(h, cell(a.hop_timer, k.timer));
    }
    for (const Tile& t : w.terrain) h = mix(h, t.hp);
    for (const Token& t : w.tokens) {
        h = mix(h, static_cast<std::int64_t>(t.verb));
        h = mix(h, cell(t.pos.x, k.actor));
        h = mix(h, cell(t.pos.y, k.actor));
    }
    return h;
}

// The key by which transfers are tried: the state key with every cell `scale` times coarser.
// A take or give from nearly the same place in nearly the same world gives nearly the same
// result, so it is tried once per coarse cell, which keeps the next layer's seeds few.
std::uint64_t seed_key(const World& w, const KeyCells& k, double scale, double start_time) {
    KeyCells coarse = k;
    // A cell size of zero stays zero when scaled, so whatever the state key ignores is ignored
    // here as well.
    coarse.frog *= scale;
    coarse.frog_speed *= scale;
    coarse.actor *= scale;
    coarse.actor_speed *= scale;
    coarse.timer *= scale;
    coarse.time *= scale;
    return mix(state_key(w, coarse, start_time), 0x7365656473);
}

// Keys met so far with the lowest layer each was met in: open addressing over 64-bit words,
// the layer in the low byte (a key differing only there is taken for the same key).
class SeenTable {
public:
    SeenTable() : slots_(1u << 16, 0) {}
    // Records the key in `layer` unless it was met in this layer or a lower one before; true
    // when it is new to this layer.
    bool offer(std::uint64_t key, int layer) {
        // Growing at 70 percent full keeps free slots in the table, and the probe loop below needs
        // one to end when the key is new. With the first 65536 slots this happens once 45875 keys
        // are held.
        if ((count_ + 1) * 10 > slots_.size() * 7) grow();
        const std::uint64_t body = body_of(key);
        // The slot count is a power of two, so the mask acts as a remainder. The low byte is
        // shifted out first because it holds the layer, not key bits.
        std::size_t i = static_cast<std::size_t>(body >> 8) & (slots_.size() - 1);
        while (slots_[i] != 0) {
            if ((slots_[i] & ~0xFFULL) == body) {
                // A key stored with layer 3 and offered at layer 1 is rewritten and accepted,
                // since fewer transfers make it worth expanding again. A later offer at layer 2 is
                // then refused. The count stays the same because no slot is added.
                if (static_cast<int>(slots_[i] & 0xFF) <= layer) return false;
                slots_[i] = body | static_cast<std::uint64_t>(layer);
                return true;
            }
            i = (i + 1) & (slots_.size() - 1);
        }
        slots_[i] = body | static_cast<std::uint64_t>(layer);
        ++count_;
        return true;
    }
    std::size_t size() const { return count_; }

private:
    static std::uint64_t body_of(std::uint64_t key) {
        const std::uint64_t body = key & ~0xFFULL;
        // Zero marks a free slot, so a key whose upper 56 bits are all zero is moved to 0x100.
        // Without this it would be stored as an empty slot in layer 0 and never found again.
        return body == 0 ? 0x100 : body;
    }
    void grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        count_ = 0;
        // The mask changes with the size, so each entry must be placed anew. The entries are
        // already distinct, which is why probing looks only for a free slot and compares no keys.
        for (std::uint64_t e : old) {
            if (e == 0) continue;
            std::size_t i = static_cast<std::size_t>(e >> 8) & (slots_.size() - 1);
            while (slots_[i] != 0) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = e;
            ++count_;
        }
    }
    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

// A state of the search: how it was reached, and its world when it keeps one.
struct Node {
    // Index into the node list; -1 only for the root, which is node 0.
    std::int32_t parent = -1;
    std::int32_t snapshot = -1;  // index into the snapshot list, -1 for none
    std::int32_t steps = 0;      // since the start
    std::uint8_t layer = 0;
    // Moves made since the nearest snapshot above. A byte is enough because search() limits
    // snapshot_every to 200.
    std::uint8_t since_snapshot = 0;
    // The action that led here, compactly: actions refer to actors and tokens by index.
    Action::Kind kind = Action::Kind::move;
    std::int8_t direction = 0;
    bool jump = false;
    // For take and give an index into the start world's actor list, for pick an index into the
    // token list of the parent's world. Moves ignore it.
    std::uint16_t target = 0;
};

struct Candidate {
    Action::Kind kind;
    std::int8_t direction;
    bool jump;
    std::uint16_t target;
};

const Candidate kMoves[] = {
    {Action::Kind::move, -1, false, 0}, {Action::Kind::move, 0, false, 0},
    {Action::Kind::move, 1, false, 0},  {Action::Kind::move, -1, true, 0},
    {Action::Kind::move, 0, true, 0},   {Action::Kind::move, 1, true, 0},
};

// Plays a transfer with its delay: check, step to contact, check again, step to landing, then act.
// Returns an empty string from the checks to go on, otherwise the reason for refusal; by then w
// may already have been stepped, so a caller that needs the old world must pass a copy.
std::string tongue_transfer(World& w, const Action& a) {
    const bool giving = a.kind == Action::Kind::give;
    if (a.kind == Action::Kind::pick) {
        // The target must be a decimal number, or std::stoi throws. parse_actions() and
        // action_of() both supply digits.
        const int index = std::stoi(a.target);
        std::string refusal = w.token_error(index);
        if (!refusal.empty()) return refusal;
        // Token indices can shift while the world steps, so the token is followed by its serial
        // and looked up again at contact and at landing. find() gives -1 once it is gone.
        const std::uint64_t serial = w.tokens[static_cast<std::size_t>(index)].serial;
        auto find = [&w, serial]() {
            for (std::size_t i = 0; i < w.tokens.size(); ++i) {
                if (w.tokens[i].serial == serial) return static_cast<int>(i);
            }
            return -1;
        };
        for (int i = 1; i <= TONGUE_LAND_STEPS; ++i) {
            w.step(DT, 0.0, false);
            if (w.state != PlayState::playing) return MSG_STOPPED;
            if (i == TONGUE_CONTACT_STEPS) {
                refusal = w.token_error(find());
                if (!refusal.empty()) return refusal;
            }
        }
        return w.pick_token(find());
    }
    std::string refusal = giving ? w.give_error(a.target) : w.take_error(a.target);
    if (!refusal.empty()) return refusal;
    // Read before the first step, so contact_action() receives the verb as it was when the tongue
    // set out, whatever happens in the steps between.
    const Verb expected = giving ? w.held : w.entity(a.target)->verbs.front();
    for (int i = 1; i <= TONGUE_LAND_STEPS; ++i) {
        w.step(DT, 0.0, false);
        if (w.state != PlayState::playing) return MSG_STOPPED;
        if (i == TONGUE_CONTACT_STEPS) {
            refusal = w.reach_error(w.entity(a.target));
            if (!refusal.empty()) return refusal;
        }
    }
    return w.contact_action(a.target, giving, expected);
}

std::string immediate_transfer(World& w, const Action& a) {
    switch (a.kind) {
        case Action::Kind::take:
            return w.take_action(a.target);
        case Action::Kind::give:
            return w.give_action(a.target);
        case Action::Kind::pick:
            return w.pick_token(std::stoi(a.target));
        case Action::Kind::move:
            break;
    }
    return "";
}

// Owns the nodes, snapshots, heaps and key tables of one search. The constructor queues the start
// state and run() consumes the heaps, so an object serves for a single run.
class Search {
public:
    Search(const World& start, const SearchOptions& o)
        : o_(o), start_time_(start.time), base_transfers_(start.transfers) {
        // Nodes name actors by their index here, while candidates() takes the index from the
        // current world's list. The two agree only as long as the actor list keeps its order and
        // gains no entries during play.
        for (const Actor& a : start.actors) ids_.push_back(a.id);
        Node root;
        root.snapshot = keep(start, 0);
        nodes_.push_back(root);
        seen_.offer(state_key(start, o_.key, start_time_), 0);
        heaps_.resize(static_cast<std::size_t>(o_.max_transfers) + 1);
        heaps_[0].push(order(0, 0));
    }

    SearchResult run(const World& start) {
        SearchResult out;
        if (start.state == PlayState::won) {
            out.won = true;
            return out;
        }
        // Time limits are compared in whole steps: a max_time of 10 seconds becomes 1200.
        const int max_steps = static_cast<int>(std::lround(o_.max_time / DT));
        // Without an explicit layer budget each layer gets an equal share: a budget of 900000 with
        // max_transfers 2 gives 300000 expansions to each of the three layers. This keeps a large
        // low layer from using up everything before the higher ones start.
        const long long per_layer =
            o_.layer_budget > 0 ? o_.layer_budget : o_.budget / (o_.max_transfers + 1);
        for (int layer = 0; layer <= o_.max_transfers; ++layer) {
            long long in_layer = 0;
            auto& heap = heaps_[static_cast<std::size_t>(layer)];
            while (!heap.empty() && out.expanded < o_.budget &&
                   in_layer < std::max(1LL, per_layer)) {
                // The low 32 bits of a heap entry are the node index; see order().
                const std::int32_t n = static_cast<std::int32_t>(heap.top() & 0xFFFFFFFFULL);
                heap.pop();
                ++out.expanded;
                ++in_layer;
                const World w = rebuild(n);
                for (const Candidate& c : candidates(w, layer)) {
                    World child = w;
                    if (!apply(child, action_of(c), o_.timing).empty()) continue;
                    if (child.state == PlayState::dead) continue;
                    const int child_layer = child.transfers - base_transfers_;
                    // Derived from the clock rather than counted, because a transfer may take no
                    // time or 34 steps depending on the timing. Rounding removes the error built
                    // up by adding DT repeatedly.
                    const int steps =
                        static_cast<int>(std::lround((child.time - start_time_) / DT));
                    if (child.state == PlayState::won) {
                        // A win with fewer transfers replaces a stored one; with equal transfers
                        // the first found stays, even if a later one would be quicker.
                        if (!win_ || child_layer < win_layer_) {
                            win_ = true;
                            win_layer_ = child_layer;
                            win_parent_ = n;
                            win_action_ = action_of(c);
                            win_time_ = child.time - start_time_;
                        }
                        // A win that needs no more transfers than the current layer ends the
                        // search at once. One in a higher layer is only remembered, since this
                        // layer may still hold a cheaper win.
                        if (child_layer <= layer) return finish(out);
                        continue;
                    }
                    if (steps > max_steps || child_layer > o_.max_transfers) continue;
                    // Must come after the limits above: offer() records the key, and a child that
                    // is then not queued would block later ones with the same key.
                    if (!seen_.offer(state_key(child, o_.key, start_time_), child_layer)) continue;
                    add(n, c, child, child_layer, steps);
                }
            }
            if (heap.empty()) ++out.layers_done;
            // States still to come have used at least layer + 1 transfers, so they cannot beat a
            // stored win at that count.
            if (win_ && win_layer_ <= layer + 1) return finish(out);
            release(layer);
            if (out.expanded >= o_.budget) break;
        }
        // True only if each layer's heap ran empty, not when a budget cut one short. It speaks for
        // the states the keys told apart within the time and transfer limits.
        out.exhausted = out.layers_done == o_.max_transfers + 1;
        return finish(out);
    }

private:
    using Heap =
        std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<std::uint64_t>>;

    // Steps in the high half and node index in the low half make the smallest number the earliest
    // state, with ties going to the older node. The cast to 32 bits unsigned keeps the index from
    // spilling into the step half.
    static std::uint64_t order(int steps, std::int32_t node) {
        return (static_cast<std::uint64_t>(steps) << 32) | static_cast<std::uint32_t>(node);
    }

    std::int32_t keep(const World& w, int layer) {
        snapshots_.push_back(std::make_unique<World>(w));
        if (static_cast<std::size_t>(layer) >= by_layer_.size()) by_layer_.resize(layer + 1);
        by_layer_[static_cast<std::size_t>(layer)].push_back(
            static_cast<std::int32_t>(snapshots_.size() - 1));
        return static_cast<std::int32_t>(snapshots_.size() - 1);
    }

    // Every state of a layer descends from a snapshot in that layer (a transfer always keeps
    // one), so once the layer is done its snapshots can go.
    void release(int layer) {
        if (static_cast<std::size_t>(layer) >= by_layer_.size()) return;
        for (std::int32_t s : by_layer_[static_cast<std::size_t>(layer)]) {
            // Only the world is freed. The empty slot stays in the list so that the snapshot
            // indices held by other nodes remain valid, and the nodes stay because finish() still
            // follows their parent links.
            snapshots_[static_cast<std::size_t>(s)].reset();
        }
        by_layer_[static_cast<std::size_t>(layer)].clear();
    }

    void add(std::int32_t parent, const Candidate& c, const World& child, int layer, int steps) {
        // This reference is valid only until nodes_.push_back() below, which may move the list.
        const Node& p = nodes_[static_cast<std::size_t>(parent)];
        Node n;
        n.parent = parent;
        n.steps = steps;
        n.layer = static_cast<std::uint8_t>(layer);
        n.kind = c.kind;
        n.direction = c.direction;
        n.jump = c.jump;
        n.target = c.target;
        const bool move = c.kind == Action::Kind::move;
        n.since_snapshot = move ? static_cast<std::uint8_t>(p.since_snapshot + 1) : 0;
        // With snapshot_every 4, three moves in a row are stored as actions only and the fourth
        // keeps its world, so rebuild() replays at most three. A larger value saves memory and
        // costs replay time.
        if (!move || n.since_snapshot >= o_.snapshot_every) {
            n.since_snapshot = 0;
            n.snapshot = keep(child, layer);
        }
        nodes_.push_back(n);
        const std::int32_t id = static_cast<std::int32_t>(nodes_.size() - 1);
        heaps_[static_cast<std::size_t>(layer)].push(order(steps, id));
    }

    Action action_of(const Candidate& c) const {
        Action a;
        a.kind = c.kind;
        a.direction = c.direction;
        a.jump = c.jump;
        a.steps = static_cast<std::uint16_t>(o_.hold);
        if (c.kind == Action::Kind::take || c.kind == Action::Kind::give) {
            a.target = ids_[c.target];
        } else if (c.kind == Action::Kind::pick) {
            a.target = std::to_string(c.target);
        }
        return a;
    }

    Action action_of(const Node& n) const {
        return action_of(Candidate{n.kind, n.direction, n.jump, n.target});
    }

    // Climbs to the nearest ancestor with a snapshot, then replays the collected actions from
    // oldest to newest. The snapshot must not have been released, so only nodes of a layer still
    // in work may be passed.
    World rebuild(std::int32_t n) const {
        std::vector<std::int32_t> line;
        std::int32_t m = n;
        while (nodes_[static_cast<std::size_t>(m)].snapshot < 0) {
            line.push_back(m);
            m = nodes_[static_cast<std::size_t>(m)].parent;
        }
        World w =
            *snapshots_[static_cast<std::size_t>(nodes_[static_cast<std::size_t>(m)].snapshot)];
        for (auto it = line.rbegin(); it != line.rend(); ++it) {
            apply(w, action_of(nodes_[static_cast<std::size_t>(*it)]), o_.timing);
        }
        return w;
    }

    std::vector<Candidate> candidates(const World& w, int layer) {
        std::vector<Candidate> out(std::begin(kMoves), std::end(kMoves));
        // The order of these tests matters: offer() records the coarse key, so it must run only
        // when transfers are allowed and seeding is on. Keys are always offered as layer 0, so a
        // coarse cell tried in one layer is not tried again in a later one.
        if (layer < o_.max_transfers &&
            (o_.seed_scale <= 0.0 ||
             seeds_.offer(seed_key(w, o_.key, o_.seed_scale, start_time_), 0))) {
            for (std::size_t i = 0; i < w.actors.size(); ++i) {
                const Actor& a = w.actors[i];
                // Actions name their target by id, so an actor whose id resolves to a different
                // actor cannot be addressed and is skipped.
                if (!a.alive || w.entity(a.id) != &a) continue;
                const bool giving = w.held != Verb::none;
                const std::string refusal = giving ? w.give_error(a.id) : w.take_error(a.id);
                if (refusal.empty()) {
                    out.push_back({giving ? Action::Kind::give : Action::Kind::take, 0, false,
                                   static_cast<std::uint16_t>(i)});
                }
            }
        }
        // Picks are not thinned by the seed key. Any that would exceed the transfer limit are
        // dropped in run() by the child's own count.
        if (o_.tokens && w.held == Verb::none) {
            for (std::size_t i = 0; i < w.tokens.size(); ++i) {
                if (w.token_error(static_cast<int>(i)).empty()) {
                    out.push_back({Action::Kind::pick, 0, false, static_cast<std::uint16_t>(i)});
                }
            }
        }
        return out;
    }

    SearchResult& finish(SearchResult& out) {
        out.stored = static_cast<long long>(seen_.size());
        if (!win_) return out;
        out.won = true;
        out.transfers = win_layer_;
        out.time = win_time_;
        std::vector<Action> line{win_action_};
        // Stops at node 0, the root, which no action led to. The list is gathered from the win
        // backwards and reversed when assigned.
        for (std::int32_t m = win_parent_; m > 0; m = nodes_[static_cast<std::size_t>(m)].parent) {
            line.push_back(action_of(nodes_[static_cast<std::size_t>(m)]));
        }
        out.actions.assign(line.rbegin(), line.rend());
        return out;
    }

    // A reference, so the options must outlive the object; search() keeps its clamped copy alive
    // for the whole run.
    const SearchOptions& o_;
    double start_time_;
    int base_transfers_;
    std::vector<std::string> ids_;
    std::vector<Node> nodes_;
    std::vector<std::unique_ptr<World>> snapshots_;
    std::vector<std::vector<std::int32_t>> by_layer_;
    std::vector<Heap> heaps_;
    SeenTable seen_;
    SeenTable seeds_;
    bool win_ = false;
    int win_layer_ = 0;
    std::int32_t win_parent_ = 0;
    Action win_action_;
    double win_time_ = 0.0;
};

}  // namespace

// Carries out one action on w in place and returns an empty string or the reason it failed. Search
// and replay both go through here, so a change in stepping affects which states are found and how
// they are rebuilt.
std::string apply(World& w, const Action& a, TransferTiming timing) {
    if (a.kind == Action::Kind::move) {
        for (int i = 0; i < a.steps && w.state == PlayState::playing; ++i) {
            // The jump is pressed on the first step only, while the direction is held throughout.
            // The loop ends early once the world stops playing, which is not an error for a move.
            w.step(DT, a.direction, a.jump && i == 0);
        }
        return "";
    }
    if (timing == TransferTiming::tongue) return tongue_transfer(w, a);
    if (timing == TransferTiming::settle) {
        for (int i = 0; i < SETTLE_STEPS; ++i) {
            w.step(DT, 0.0, false);
            if (w.state != PlayState::playing) return MSG_STOPPED;
        }
    }
    return immediate_transfer(w, a);
}

SearchResult search(const World& start, const SearchOptions& options) {
    SearchOptions o = options;
    // The limits protect narrow storage: the layer shares a 64-bit slot as its low byte,
    // since_snapshot is a byte, and hold goes into 16 bits. The lower bounds keep the heap count
    // positive and make each move last at least one step.
    o.max_transfers = std::clamp(o.max_transfers, 0, 250);
    o.hold = std::clamp(o.hold, 1, 1000);
    o.snapshot_every = std::clamp(o.snapshot_every, 1, 200);
    Search s(start, o);
    return s.run(start);
}

// ---- actions as text ----

namespace {

// Writes the step count only where it differs from hold: with hold 6, a left jump of 8 steps is
// "JL:8" and one of 6 steps is "JL". A jump on the spot is "J", standing still is "W".
std::string action_token(const Action& a, int hold) {
    switch (a.kind) {
        case Action::Kind::take:
            return "take:" + a.target;
        case Action::Kind::give:
            return "give:" + a.target;
        case Action::Kind::pick:
            return "pick:" + a.target;
        case Action::Kind::move:
            break;
    }
    std::string t = a.jump ? "J" : "";
    if (a.direction < 0) t += "L";
    if (a.direction > 0) t += "R";
    if (a.direction == 0 && !a.jump) t += "W";
    if (a.steps != hold) t += ":" + std::to_string(a.steps);
    return t;
}

}  // namespace

// Joins runs of equal actions, so three left moves in a row become "L*3". Reading the text back
// needs the same hold, because step counts equal to it are left out.
std::string format_actions(const std::vector<Action>& actions, int hold) {
    std::string out;
    for (std::size_t i = 0; i < actions.size();) {
        std::size_t j = i + 1;
        while (j < actions.size() && actions[j] == actions[i]) ++j;
        if (!out.empty()) out += ' ';
        out += action_token(actions[i], hold);
        if (j - i > 1) out += "*" + std::to_string(j - i);
        i = j;
    }
    return out;
}

// Reads what format_actions() writes, also accepting commas between actions. The first bad token
// sets error and yields no list at all; empty text yields an empty list.
std::optional<std::vector<Action>> parse_actions(const std::string& text, int hold,
                                                 std::string& error) {
    std::vector<Action> out;
    std::string spaced = text;
    for (char& ch : spaced) {
        if (ch == ',') ch = ' ';
    }
    std::istringstream in(spaced);
    std::string token;
    while (in >> token) {
        int repeat = 1;
        // The repeat is cut off before the rest is read, so "L:8*3" is first split into "L:8" and
        // 3. A star with no number after it makes std::stoi throw and is refused as -1.
        if (const auto star = token.rfind('*'); star != std::string::npos) {
            try {
                repeat = std::stoi(token.substr(star + 1));
            } catch (...) {
                repeat = -1;
            }
            if (repeat < 1 || repeat > 100000) {
                error = "bad repeat in \"" + token + "\"";
                return std::nullopt;
            }
            token.resize(star);
        }
        Action a;
        a.steps = static_cast<std::uint16_t>(hold);
        // Splits at the first colon only, so a target may contain colons itself: "take:a:b" has
        // the target "a:b".
        const auto colon = token.find(':');
        const std::string head = token.substr(0, colon);
        const std::string tail = colon == std::string::npos ? "" : token.substr(colon + 1);
        if (head == "take" || head == "give" || head == "pick") {
            a.kind = head == "take"   ? Action::Kind::take
                     : head == "give" ? Action::Kind::give
                                      : Action::Kind::pick;
            a.target = tail;
            bool ok = !tail.empty();
            if (ok && a.kind == Action::Kind::pick) {
                // At most five digits, so the std::stoi call that later reads this target cannot
                // overflow.
                ok = tail.find_first_not_of("0123456789") == std::string::npos && tail.size() < 6;
            }
            if (!ok) {
                error = "\"" + token + "\" needs a target";
                return std::nullopt;
            }
        } else if (head == "W" || head == "L" || head == "R" || head == "J" || head == "JL" ||
                   head == "JR") {
            a.jump = head[0] == 'J';
            // The last letter gives the direction: "JL" is left, "JR" right, and "J" or "W"
            // neither.
            a.direction = head.back() == 'L' ? -1 : (head.back() == 'R' ? 1 : 0);
            if (!tail.empty()) {
                int steps = -1;
                if (tail.size() < 6 && tail.find_first_not_of("0123456789") == std::string::npos) {
                    steps = std::stoi(tail);
                }
                if (steps < 1) {
                    error = "bad step count in \"" + token + "\"";
                    return std::nullopt;
                }
                a.steps = static_cast<std::uint16_t>(steps);
            }
        } else {
            error = "unknown action \"" + token + "\"";
            return std::nullopt;
        }
        for (int k = 0; k < repeat; ++k) out.push_back(a);
    }
    return out;
}

std::string_view timing_name(TransferTiming t) {
    switch (t) {
        case TransferTiming::instant:
            return "instant";
        case TransferTiming::settle:
            return "settle";
        case TransferTiming::tongue:
            return "tongue";
    }
    return "";
}

std::optional<TransferTiming> parse_timing(std::string_view text) {
    // Compares against timing_name() so the spellings exist in one place. A new timing must also
    // be added to this list, or its name will not be recognised.
    for (TransferTiming t :
         {TransferTiming::instant, TransferTiming::settle, TransferTiming::tongue}) {
        if (timing_name(t) == text) return t;
    }
    return std::nullopt;
}

}  // namespace yw::solve
