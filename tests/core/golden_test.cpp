// Fingerprints of long runs and of many snail searches, recorded from the simulation as it
// stands. Speed work on the core must leave every bit of every result alone; if one of these
// changes, the simulation now plays differently. Re-record only for a deliberate change of the
// rules, never to make a refactoring pass.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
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

// `steps` steps of scripted input, every state fingerprinted; transfers now and then between
// the level's objects, and a fresh start whenever the level ends.
std::uint64_t long_run(const LevelLayout& layout, int steps, std::uint32_t seed) {
    World w = loaded(layout);
    InputScript input;
    input.seed = seed;
    Fingerprint f;
    for (int i = 0; i < steps; ++i) {
        const auto [direction, jump] = input.step();
        w.step(DT, direction, jump, jump);
        if (i % 300 == 150 && !w.actors.empty()) {
            const Actor& pick = w.actors[(static_cast<std::size_t>(i) / 300) % w.actors.size()];
            const std::string id = pick.id;
            if (w.held == Verb::none) {
                w.take_action(id);
            } else {
                w.give_action(id);
            }
        }
        if (!w.tokens.empty() && w.held == Verb::none) w.pick_token(0);
        f.add(w);
        w.events.clear();
        if (w.state != PlayState::playing) w.load_layout(layout);
    }
    return f.h;
}

TEST(Golden, LongRunsOfTheCrowdedLevelAndTheSnailRooms) {
    struct Case {
        LevelLayout layout;
        std::uint32_t seed;
        const char* expected;
    };
    std::vector<Case> cases;
    cases.push_back({busy_level(), 12345u, "89273c1acf4a468d"});
    cases.push_back({busy_level(), 777u, "1fecc24f69a99d5d"});
    const char* rooms[] = {"43f77b463d447875", "03cc4c672420422e", "1525c78c1e9bf7fa",
                           "8b7d874befc9e0a8", "6665d3f16ae1a16c", "7ff3395a709a2efb",
                           "556a1a966315bc0b"};
    std::size_t k = 0;
    for (LevelLayout& l : snail_rooms()) cases.push_back({std::move(l), 4242u, rooms[k++]});
    for (const Case& c : cases) {
        EXPECT_EQ(hex(long_run(c.layout, 6000, c.seed)), c.expected) << c.layout.id;
    }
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

TEST(Golden, SnailSearchesAcrossEveryOutline) {
    struct Case {
        LevelLayout layout;
        const char* expected;
    };
    std::vector<Case> cases;
    cases.push_back({busy_level(), "7544148baedde9c7"});
    // A lone block: the way round is as long one way as the other for targets on its axis.
    LevelLayout lone = floor_layout();
    lone.terrain = {Tile{{400.0, 300.0, 200.0, 200.0}, false, -1, ""}};
    cases.push_back({lone, "d8ba83aa8bd8b608"});
    const char* rooms[] = {"b30cda6719336833", "062d0da381e7a149", "5745df706f472351",
                           "82f2341e1c82ebf7", "b7afdc8c91792f46", "06b48c54eaf4b577",
                           "1c9d81cc4b2a0fc6"};
    std::size_t k = 0;
    for (LevelLayout& l : snail_rooms()) cases.push_back({std::move(l), rooms[k++]});
    for (const Case& c : cases) {
        const Rect area = grow(c.layout.bounds.value_or(DEFAULT_BOUNDS), 40.0);
        EXPECT_EQ(hex(search_sweep(c.layout.terrain, area)), c.expected) << c.layout.id;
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
