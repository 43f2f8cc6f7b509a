// Fingerprints of long runs and of many snail searches, recorded from the simulation as it
// stands; each case says what it guards. Speed work on the core must leave every bit of every result alone; if one of these
// changes, the simulation now plays differently. Re-record only for a deliberate change of the
// rules, never to make a refactoring pass.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "busy_level.h"
#include "fixtures.h"
#include "snail_levels.h"

namespace yw::test {
namespace {

// FNV-1a over the bits of everything fed in.
struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
    }
    void add(double v) { bytes(&v, sizeof v); }
    void add(bool v) { add(v ? 1.0 : 0.0); }
    void add(int v) { bytes(&v, sizeof v); }
    void add(Vec2 v) { add(v.x), add(v.y); }
    void add(const Rect& r) { add(r.x), add(r.y), add(r.w), add(r.h); }
    void add(const std::string& s) { bytes(s.data(), s.size()), add(static_cast<int>(s.size())); }
    void add(const std::vector<Verb>& verbs) {
        for (Verb v : verbs) add(static_cast<int>(v));
        add(static_cast<int>(verbs.size()));
    }
    void add(const Actor& a) {
        add(a.pos), add(a.vel), add(a.verbs), add(a.alive), add(a.grounded), add(a.support);
        add(a.delta), add(a.hop_timer), add(a.bite_timer), add(a.hp), add(a.flash), add(a.grace);
        add(a.bite_feedback), add(a.bite_hit), add(a.snail_air), add(a.snail_normal);
        add(a.snail_attached), add(a.snail_facing);
    }
    void add(const World& w) {
        add(w.player);
        for (const Actor& a : w.actors) add(a);
        for (const Tile& t : w.terrain) add(t.hp);
        for (const Token& t : w.tokens) add(static_cast<int>(t.verb)), add(t.pos);
        for (const WorldEvent& e : w.events) add(std::string(event_name(e.kind))), add(e.pos);
        add(static_cast<int>(w.held)), add(static_cast<int>(w.state)), add(w.time);
        add(w.coyote), add(w.jump_buffer), add(w.invincible), add(w.facing), add(w.transfers);
    }
};

std::string hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// What happened in a long run, in numbers a reader can check against the case's story: how
// often the level ended and how, what the transfers and the snail did, what the bites broke.
struct RunSummary {
    int wins = 0;
    int deaths = 0;
    int transfers = 0;       // takes and gives that the world accepted
    int hops = 0;            // "hop" events: objects and snails springing
    int breaks = 0;          // "break" events: wood and objects destroyed
    int clinging_steps = 0;  // steps in which some snail clung to the outline
    int wall_steps = 0;      // ... to a wall or a ceiling rather than a floor
    bool operator==(const RunSummary&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RunSummary& r) {
    return out << "{wins " << r.wins << ", deaths " << r.deaths << ", transfers " << r.transfers
               << ", hops " << r.hops << ", breaks " << r.breaks << ", clinging " << r.clinging_steps
               << ", on walls " << r.wall_steps << "}";
}

struct LongRun {
    std::uint64_t fingerprint = 0;
    RunSummary summary;
};

// `steps` steps of scripted input, every state fingerprinted; transfers now and then between
// the level's objects, and a fresh start whenever the level ends.
LongRun long_run(const LevelLayout& layout, int steps, std::uint32_t seed) {
    World w = loaded(layout);
    InputScript input;
    input.seed = seed;
    Fingerprint f;
    RunSummary sum;
    for (int i = 0; i < steps; ++i) {
        const auto [direction, jump] = input.step();
        w.step(DT, direction, jump, jump);
        if (i % 300 == 150 && !w.actors.empty()) {
            const Actor& pick = w.actors[(static_cast<std::size_t>(i) / 300) % w.actors.size()];
            const std::string id = pick.id;
            const std::string refused = w.held == Verb::none ? w.take_action(id) : w.give_action(id);
            sum.transfers += refused.empty() ? 1 : 0;
        }
        if (!w.tokens.empty() && w.held == Verb::none) w.pick_token(0);
        f.add(w);
        bool clinging = false;
        bool on_wall = false;
        for (const Actor& a : w.actors) {
            if (a.kind != Kind::snail || !a.alive || !a.snail_attached) continue;
            clinging = true;
            on_wall = on_wall || a.snail_normal.y >= 0.0;
        }
        sum.clinging_steps += clinging ? 1 : 0;
        sum.wall_steps += on_wall ? 1 : 0;
        sum.hops += count_events(w, EventKind::hop);
        sum.breaks += count_events(w, EventKind::break_);
        sum.wins += w.state == PlayState::won ? 1 : 0;
        sum.deaths += w.state == PlayState::dead ? 1 : 0;
        w.events.clear();
        if (w.state != PlayState::playing) w.load_layout(layout);
    }
    return {f.h, sum};
}

// Each run's bits are pinned by its fingerprint; its summary says what the run went through,
// so a reader sees what each case guards, and a broken rule shows in the numbers that moved.
TEST(Golden, LongRunsOfTheCrowdedLevelAndTheSnailRooms) {
    struct Case {
        const char* guards;
        std::uint32_t seed;
        const char* fingerprint;
        RunSummary summary;
    };
    const Case busy[] = {
        {"riders on a hopping lift, a chasing box, the snail crawling over the floor seams and "
         "up the walls (half its clinging steps) and springing off when given a hop, the biters "
         "biting through their pen's roof",
         12345u, "89273c1acf4a468d", {0, 0, 7, 77, 1, 3791, 1979}},
        {"the same level under other input: the snail clings every step, mostly on floors",
         777u, "1fecc24f69a99d5d", {0, 0, 10, 80, 1, 6000, 476}},
    };
    // The snail rooms in snail_rooms() order, all on the same input.
    const Case rooms[] = {
        {"snail_wall: a biting snail and a biting moonfin: deaths to both bites, objects bitten "
         "to pieces, the snail almost always on the floor",
         4242u, "43f77b463d447875", {0, 7, 8, 0, 4, 6000, 96}},
        {"under_eaves: the snail crawls under the eaves and bites through the hanging gate "
         "(again after each restart); a win, a death to the snail's bite",
         4242u, "03cc4c672420422e", {1, 1, 7, 0, 6, 5834, 840}},
        {"across_then_below: a hopping, biting moonfin: many wins and deaths to its bite; the "
         "snail stays on the floor",
         4242u, "1525c78c1e9bf7fa", {20, 8, 8, 26, 2, 6000, 0}},
        {"lower_the_carrier: a wide room with a biting snail: wins, deaths to the snail's bite "
         "and to a door given the bite",
         4242u,
         "8b7d874befc9e0a8", {11, 5, 9, 28, 5, 6000, 0}},
        {"passenger_to_the_attic: a hopping snail, in the air for long stretches; wins only",
         4242u, "6665d3f16ae1a16c", {31, 0, 14, 45, 0, 3604, 0}},
        {"snail_return: a biter and a hopper beside the snail, which springs off when given a "
         "hop; deaths only",
         4242u,
         "7ff3395a709a2efb", {0, 9, 12, 23, 6, 5056, 0}},
        {"underpass_relay: a hopping, chasing box beside the snail; wins, deaths to the "
         "moonfin's bite",
         4242u,
         "556a1a966315bc0b", {7, 4, 12, 26, 0, 6000, 0}},
    };
    auto check = [](const LevelLayout& layout, const Case& c) {
        const LongRun run = long_run(layout, 6000, c.seed);
        EXPECT_EQ(hex(run.fingerprint), c.fingerprint) << c.guards;
        EXPECT_EQ(run.summary, c.summary) << c.guards;
    };
    for (const Case& c : busy) check(busy_level(), c);
    const std::vector<LevelLayout> layouts = snail_rooms();
    ASSERT_EQ(layouts.size(), std::size(rooms));
    for (std::size_t i = 0; i < layouts.size(); ++i) check(layouts[i], rooms[i]);
}

// Searches from contacts all along the outline (at nodes, a hair off them and between them)
// towards targets all over the level, in an order that keeps switching contact and target.
std::uint64_t search_sweep(const std::vector<Tile>& terrain, Rect area, std::size_t edge_step = 3,
                           Vec2 spacing = {107.0, 89.0}) {
    SnailMotion m;
    m.rebuild(terrain);
    Fingerprint f;
    const double fractions[] = {0.0, 1e-12, 0.3, 0.5, 1.0 - 1e-9, 1.0};
    for (std::size_t i = 0; i < m.edges.size(); i += edge_step) {
        const OutlineEdge& e = m.edges[i];
        const Vec2 a = m.nodes[static_cast<std::size_t>(e.a)];
        const Vec2 b = m.nodes[static_cast<std::size_t>(e.b)];
        for (double t : fractions) {
            const std::optional<OutlineContact> contact = m.nearest(a + (b - a) * t);
            if (!contact) continue;
            f.add(contact->edge);
            for (double ty = area.y; ty < area.bottom(); ty += spacing.y) {
                for (double tx = area.x; tx < area.right(); tx += spacing.x) {
                    f.add(m.destination(*contact, {tx, ty}));
                }
            }
            // The same contact again, as a snail that has stopped while the frog moves.
            f.add(m.destination(*contact, (a + b) / 2.0));
        }
    }
    return f.h;
}

// Every search's answer is pinned: which edge a point clings to, and where a snail there heads
// for each target (the next node of the shortest way, or the target's point on its own edge).
TEST(Golden, SnailSearchesAcrossEveryOutline) {
    struct Case {
        const char* guards;
        LevelLayout layout;
        const char* expected;
    };
    std::vector<Case> cases;
    cases.push_back({"the crowded level: seams split every floor edge, walls and ledges join "
                     "into one outline, the pen's wood and the one-way platforms take no part",
                     busy_level(), "7544148baedde9c7"});
    LevelLayout lone = floor_layout();
    lone.terrain = {Tile{{400.0, 300.0, 200.0, 200.0}, false, -1, ""}};
    cases.push_back({"a lone block: the way round is as long one way as the other for targets on "
                     "its axis, so ties decide",
                     lone, "d8ba83aa8bd8b608"});
    const char* rooms[] = {"b30cda6719336833", "062d0da381e7a149", "5745df706f472351",
                           "82f2341e1c82ebf7", "b7afdc8c91792f46", "06b48c54eaf4b577",
                           "1c9d81cc4b2a0fc6"};
    std::size_t k = 0;
    for (LevelLayout& l : snail_rooms()) {
        cases.push_back({"a snail room of the catalogue, every outline piece and gap", std::move(l),
                         rooms[k++]});
    }
    for (const Case& c : cases) {
        const Rect area = grow(c.layout.bounds.value_or(DEFAULT_BOUNDS), 40.0);
        EXPECT_EQ(hex(search_sweep(c.layout.terrain, area)), c.expected)
            << c.layout.id << ": " << c.guards;
    }
}

TEST(Golden, SnailSearchesOnAwkwardOutlines) {
    auto tile = [](double x, double y, double w, double h) {
        return Tile{{x, y, w, h}, false, -1, ""};
    };
    struct Case {
        const char* name;
        std::vector<Tile> terrain;
        Rect area;
        const char* expected;
    };
    const Case cases[] = {
        // Edges a hair apart and slivers of edges: nodes that nearly coincide.
        {"slivers",
         {tile(100.0, 100.0, 100.0, 100.0), tile(200.000001, 100.0, 100.0, 100.0),
          tile(100.0, 200.00002, 50.0, 50.0), tile(300.0, 99.99999, 40.0, 40.0),
          tile(150.0, 250.0000001, 0.5, 30.0)},
         {40.0, 40.0, 400.0, 300.0},
         "9161717ccea6df49"},
        // A room mirrored about its middle: ways round of the very same length.
        {"mirrored",
         {tile(100.0, 500.0, 600.0, 40.0), tile(100.0, 200.0, 40.0, 300.0),
          tile(660.0, 200.0, 40.0, 300.0), tile(300.0, 200.0, 200.0, 40.0),
          tile(380.0, 380.0, 40.0, 120.0)},
         {60.0, 150.0, 680.0, 420.0},
         "94b9c26bbc1e0201"},
        // Far from the origin, where a pixel is a small part of a coordinate.
        {"far out",
         {tile(4.0e7, 3.0e7, 333.3, 41.7), tile(4.0e7 + 333.3, 3.0e7 - 100.1, 50.0, 141.8),
          tile(4.0e7 - 80.0, 3.0e7 - 220.0, 120.0, 24.0)},
         {4.0e7 - 150.0, 3.0e7 - 300.0, 600.0, 400.0},
         "476f9b4b6c7a5de8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hex(search_sweep(c.terrain, c.area, 1, {c.area.w / 41.0, c.area.h / 37.0})),
                  c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace yw::test
