#include <gtest/gtest.h>

#include <cmath>

#include "busy_level.h"
#include "fixtures.h"

namespace yw::test {
namespace {

// A snail placed by its centre; it starts with its hop timer of 0.8 s unless told otherwise.
World with_snail(LevelLayout l, Vec2 centre, std::initializer_list<Verb> verbs,
                 double hop_timer = 0.8) {
    with_actor(l, "snail", Kind::snail, centre.x, centre.y + SnailMotion::HALF, verbs);
    World w = loaded(l);
    w.actors.back().hop_timer = hop_timer;
    return w;
}

Actor& snail(World& w) { return w.actors.back(); }

TEST(SnailOutline, IsTheBoundaryOfTheGrownSolidTiles) {
    struct Case {
        const char* name;
        std::vector<Tile> tiles;
        std::size_t edges;
    };
    const Case cases[] = {
        {"one tile", {Tile{{100, 100, 100, 100}, false, -1, ""}}, 4},
        // Touching side by side: the seam's faces lie inside the other block and are dropped;
        // the top and bottom faces are split where the other block begins and ends.
        {"seam",
         {Tile{{40, 640, 300, 40}, false, -1, ""}, Tile{{340, 640, 300, 40}, false, -1, ""}},
         8},
        {"thin tiles take no part",
         {Tile{{100, 100, 100, 100}, false, -1, ""}, Tile{{400, 100, 100, 20}, true, -1, ""}},
         4},
        {"destroyed tiles take no part",
         {Tile{{100, 100, 100, 100}, false, -1, ""}, Tile{{400, 100, 100, 20}, false, 0, ""}},
         4},
        {"nothing solid", {Tile{{400, 100, 100, 20}, true, -1, ""}}, 0},
    };
    for (const Case& c : cases) {
        SnailMotion m;
        m.rebuild(c.tiles);
        EXPECT_EQ(m.edges.size(), c.edges) << c.name;
        // Every edge runs along one axis, with its normal across it, and its outside is free.
        for (const OutlineEdge& e : m.edges) {
            const Vec2 a = m.nodes[static_cast<std::size_t>(e.a)];
            const Vec2 b = m.nodes[static_cast<std::size_t>(e.b)];
            EXPECT_EQ((b - a).x * e.normal.x + (b - a).y * e.normal.y, 0.0) << c.name;
            const Vec2 outside = (a + b) / 2.0 + e.normal * 0.1;
            for (const Tile& t : c.tiles) {
                if (t.hp == 0 || t.thin) continue;
                EXPECT_FALSE(point_inside(grow(t.rect, SnailMotion::HALF), outside)) << c.name;
            }
        }
    }
}

TEST(SnailOutline, IsRebuiltOnlyWhenTheLiveSolidTilesChange) {
    LevelLayout l = floor_layout({1000.0, FLOOR_Y});
    with_tile(l, {400, 560, 40, 80}, false, 1, "gate");
    with_tile(l, {600, 500, 200, 20}, true, 2, "plank");
    World w = with_snail(l, {300, 624}, {Verb::chase});
    run(w, 50);
    EXPECT_EQ(w.snail_motion.rebuilds, 1);
    w.terrain[2].hp = 0;  // a thin plank is never part of the outline
    run(w, 5);
    EXPECT_EQ(w.snail_motion.rebuilds, 1);
    w.terrain[1].hp = 0;
    run(w, 5);
    EXPECT_EQ(w.snail_motion.rebuilds, 2);
    w.load_layout(w.level);  // the gate stands again
    run(w, 5);
    EXPECT_EQ(w.snail_motion.rebuilds, 3);
    const LevelLayout same = w.level;
    w.load_layout(same);  // the same tiles as the cache: no rebuild
    run(w, 5);
    EXPECT_EQ(w.snail_motion.rebuilds, 3);
}

TEST(SnailOutline, NearestPointAndTies) {
    SnailMotion m;
    EXPECT_FALSE(m.nearest({0, 0}));
    m.rebuild({Tile{{100, 100, 100, 100}, false, -1, ""}});  // outline (84, 84) .. (216, 216)
    struct Case {
        Vec2 p;
        Vec2 point;
        Vec2 normal;
    };
    const Case cases[] = {
        {{80, 80}, {84, 84}, {0, -1}},  // a corner: the top face comes first in the list
        {{150, 10}, {150, 84}, {0, -1}},
        {{150, 300}, {150, 216}, {0, 1}},
        {{0, 150}, {84, 150}, {-1, 0}},
        {{300, 150}, {216, 150}, {1, 0}},
        {{220, 220}, {216, 216}, {0, 1}},
    };
    for (const Case& c : cases) {
        const auto hit = m.nearest(c.p);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->point, c.point);
        EXPECT_EQ(m.edges[static_cast<std::size_t>(hit->edge)].normal, c.normal);
        EXPECT_NEAR(hit->distance, (c.p - c.point).length(), 1e-12);
    }
}

TEST(SnailOutline, TheClingLookupAgreesWithTheFullScan) {
    SnailMotion m;
    m.rebuild(busy_level().terrain);
    EXPECT_FALSE(SnailMotion().nearest_clinging({0, 0}));
    int near = 0;
    // A fine grid over the level, dense enough to land on faces, corners and seams.
    for (double y = 150.0; y <= 720.0; y += 1.0) {
        for (double x = 0.0; x <= 1280.0; x += 1.5) {
            const auto full = m.nearest({x, y});
            const auto quick = m.nearest_clinging({x, y});
            ASSERT_TRUE(full);
            if (full->distance < SnailMotion::CLING_DISTANCE) {
                ++near;
                ASSERT_TRUE(quick) << x << ", " << y;
                ASSERT_EQ(quick->edge, full->edge) << x << ", " << y;
                ASSERT_EQ(quick->point, full->point);
                ASSERT_EQ(quick->distance, full->distance);
            } else {
                ASSERT_FALSE(quick) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(near, 1000);
}

TEST(SnailOutline, DestinationIsTheNextNodeOfTheWayRound) {
    SnailMotion m;
    m.rebuild({Tile{{100, 100, 100, 100}, false, -1, ""}});
    const Vec2 target{300, 150};  // beside the right face
    // From the middle of the top face: head for the top right corner.
    EXPECT_EQ(m.destination(*m.nearest({150, 84}), target), Vec2(216, 84));
    // At the corner: straight down the right face to the point nearest the target.
    EXPECT_EQ(m.destination(*m.nearest({216, 84}), target), Vec2(216, 150));
    // Already on the nearest face: the point itself.
    EXPECT_EQ(m.destination(*m.nearest({216, 190}), target), Vec2(216, 150));
    // Near-ties are broken by the shorter crawl: from just left of the top's middle, a
    // target straight below the block is reached round the left side.
    EXPECT_EQ(m.destination(*m.nearest({149, 84}), {150, 400}), Vec2(84, 84));
    EXPECT_EQ(m.destination(*m.nearest({151, 84}), {150, 400}), Vec2(216, 84));
}

TEST(SnailMotion, CrawlsAlongAFloorAndStopsNearTheFrog) {
    World w = with_snail(floor_layout({500.0, FLOOR_Y}), {200, 624}, {Verb::chase});
    Actor& s = snail(w);
    run(w, 1);
    EXPECT_TRUE(s.snail_attached);
    EXPECT_NEAR(s.vel.x, SnailMotion::SPEED, 1e-9);
    EXPECT_NEAR(s.delta.x, SnailMotion::SPEED * DT, 1e-12);
    EXPECT_EQ(s.snail_facing, 1.0);
    EXPECT_EQ(s.snail_normal, Vec2(0, -1));
    for (int i = 0; i < 600; ++i) {
        run(w, 1);
        ASSERT_EQ(center(s).y, 624.0);  // 16 px above the floor, on the grown top face
        ASSERT_TRUE(s.snail_attached);
    }
    const double gap = (center(w.player) - center(s)).length();
    EXPECT_LE(gap, CHASE_DEAD_ZONE);
    EXPECT_GT(gap, CHASE_DEAD_ZONE - SnailMotion::SPEED * DT);
    EXPECT_EQ(s.vel, Vec2(0, 0));
}

TEST(SnailMotion, ClimbsAWallOntoTheLedgeNearestTheFrog) {
    LevelLayout l = floor_layout({800.0, 440.0});
    with_tile(l, {600, 440, 40, 200});  // wall standing on the floor
    with_tile(l, {640, 440, 260, 40});  // ledge to its right, level with its top
    World w = with_snail(l, {300, 624}, {Verb::chase});
    Actor& s = snail(w);
    bool climbed = false;
    for (int i = 0; i < 1200; ++i) {
        run(w, 1);
        ASSERT_TRUE(s.snail_attached) << i;
        if (s.snail_normal == Vec2(-1, 0)) {
            climbed = true;
            EXPECT_EQ(center(s).x, 584.0);
        }
    }
    EXPECT_TRUE(climbed);
    EXPECT_EQ(s.snail_normal, Vec2(0, -1));
    EXPECT_EQ(center(s).y, 424.0);
    EXPECT_GT(center(s).x, 640.0);
    EXPECT_LE((center(w.player) - center(s)).length(), CHASE_DEAD_ZONE);
}

TEST(SnailMotion, CrossesTheSeamOfTwoTilesSideBySide) {
    LevelLayout l = floor_layout({900.0, FLOOR_Y});
    l.terrain[0] = levels::platform(40, 640, 300, 40, false);
    with_tile(l, {340, 640, 900, 40});
    World w = with_snail(l, {200, 624}, {Verb::chase});
    Actor& s = snail(w);
    for (int i = 0; i < 400; ++i) {
        run(w, 1);
        ASSERT_TRUE(s.snail_attached);
        ASSERT_EQ(center(s).y, 624.0);
        ASSERT_EQ(s.snail_normal, Vec2(0, -1));
    }
    EXPECT_GT(center(s).x, 400.0);
}

TEST(SnailMotion, HopsStraightAwayFromTheFaceItClingsTo) {
    struct Case {
        const char* name;
        Tile face;
        Vec2 centre;
        Vec2 launch;
    };
    const Case cases[] = {
        {"floor", Tile{{40, 640, 1200, 40}, false, -1, ""}, {500, 624}, {0, -HOP_SPEED}},
        {"ceiling", Tile{{300, 300, 400, 40}, false, -1, ""}, {500, 356}, {0, HOP_SPEED}},
        {"right face", Tile{{300, 300, 40, 340}, false, -1, ""}, {356, 450}, {HOP_SPEED, 0}},
        {"left face", Tile{{300, 300, 40, 340}, false, -1, ""}, {284, 450}, {-HOP_SPEED, 0}},
    };
    for (const Case& c : cases) {
        LevelLayout l = floor_layout({1000.0, FLOOR_Y});
        l.terrain[0] = c.face;
        World w = with_snail(l, c.centre, {Verb::hop}, 0.0);
        Actor& s = snail(w);
        run(w, 1);
        EXPECT_EQ(count_events(w, EventKind::hop), 1) << c.name;
        EXPECT_FALSE(s.snail_attached) << c.name;
        EXPECT_NEAR(s.vel.x, c.launch.x, 1e-9) << c.name;
        EXPECT_NEAR(s.vel.y, c.launch.y + GRAVITY * DT, 1e-9) << c.name;
        EXPECT_EQ(s.hop_timer, HOP_PERIOD) << c.name;
        EXPECT_EQ(s.snail_air, SnailMotion::HOP_AIR_TIME) << c.name;
    }
}

TEST(SnailMotion, AfterAWallHopItDriftsTowardsTheFrogOnlyWithChase) {
    struct Case {
        std::initializer_list<Verb> verbs;
        double frog_x;
        double drift;
    };
    for (const Case& c : {Case{{Verb::hop}, 1000, 0.0}, Case{{Verb::hop, Verb::chase}, 1000, 92.0},
                          Case{{Verb::hop, Verb::chase}, 100, -92.0}}) {
        LevelLayout l = floor_layout({c.frog_x, FLOOR_Y});
        with_tile(l, {300, 200, 40, 440});
        World w = with_snail(l, {356, 300}, c.verbs, 0.0);
        Actor& s = snail(w);
        run(w, 1);
        int air_steps = 1;
        while (s.snail_air > 0.0) {
            EXPECT_EQ(s.vel.x, HOP_SPEED);
            run(w, 1);
            ++air_steps;
        }
        EXPECT_EQ(air_steps, 35);  // the hop's own step, then 0.28 s of free flight
        EXPECT_FALSE(s.snail_attached);
        EXPECT_EQ(s.vel.x, c.drift);
        EXPECT_GT(s.vel.y, 0.0);
    }
}

TEST(SnailMotion, FallingSnailClingsOnceItComesNearTheOutline) {
    World w = with_snail(floor_layout({1000.0, FLOOR_Y}), {500, 400}, {});
    Actor& s = snail(w);
    int steps = 0;
    while (!s.snail_attached && steps < 200) {
        run(w, 1);
        ++steps;
    }
    ASSERT_TRUE(s.snail_attached);
    EXPECT_EQ(center(s), Vec2(500, 624));
    EXPECT_EQ(s.vel, Vec2(0, 0));
    run(w, 30);
    EXPECT_EQ(center(s), Vec2(500, 624));  // no gravity while it clings
}

TEST(SnailMotion, OnAOneWayPlatformItWalksAsAPlainBody) {
    LevelLayout l = floor_layout({420.0, FLOOR_Y});
    with_tile(l, {300, 400, 400, 20}, true);
    World w = with_snail(l, {400, 384}, {Verb::chase});
    Actor& s = snail(w);
    run(w, 2);
    EXPECT_FALSE(s.snail_attached);
    EXPECT_TRUE(s.grounded);
    EXPECT_EQ(s.pos.y + s.size.y, 400.0);
    EXPECT_EQ(s.vel.x, SnailMotion::SPEED);  // frog 20 px away in x: no dead zone off the wall
    EXPECT_EQ(s.snail_normal, Vec2(0, -1));
}

TEST(SnailMotion, FallsWhenTheWoodItClingsToBreaks) {
    LevelLayout l = floor_layout({1000.0, FLOOR_Y});
    with_tile(l, {400, 400, 200, 28}, false, 1, "shelf");
    World w = with_snail(l, {500, 384}, {});
    Actor& s = snail(w);
    run(w, 10);
    ASSERT_TRUE(s.snail_attached);
    w.terrain[1].hp = 0;
    run(w, 1);
    EXPECT_EQ(w.snail_motion.rebuilds, 2);
    EXPECT_FALSE(s.snail_attached);
    EXPECT_GT(s.vel.y, 0.0);
    run(w, 120);
    EXPECT_EQ(center(s), Vec2(500, 624));
    EXPECT_TRUE(s.snail_attached);
}

TEST(SnailMotion, IgnoresTerrainItCannotCrawlTo) {
    LevelLayout l = floor_layout({900.0, FLOOR_Y});
    l.terrain[0] = levels::platform(40, 640, 400, 40, false);
    with_tile(l, {700, 640, 540, 40});
    World w = with_snail(l, {200, 624}, {Verb::chase});
    Actor& s = snail(w);
    run(w, 1200);
    EXPECT_TRUE(s.snail_attached);
    EXPECT_EQ(center(s), Vec2(456, 624));  // the corner of its own piece nearest the frog
    EXPECT_EQ(s.vel, Vec2(0, 0));
}

TEST(SnailMotion, FallsOutLikeAnyObject) {
    LevelLayout l = floor_layout({140.0, FLOOR_Y});
    l.terrain[0] = levels::platform(40, 640, 300, 40, false);
    World w = with_snail(l, {800, 500}, {Verb::hop, Verb::bite});
    run(w, 200);
    EXPECT_FALSE(snail(w).alive);
    ASSERT_EQ(w.tokens.size(), 2u);
    EXPECT_EQ(w.tokens[0].pos, Vec2(200, 544));  // spawn (140, 640) + (60, -80) - (0, 16)
}

// Files refuse such layouts; one built in code must still never throw out of a step, which
// once left the outline cache half rebuilt so that no snail clung again.
TEST(SnailMotion, HugeTilesNeverThrowAndLeaveTheCacheWhole) {
    const Rect huge[] = {{1e308, 600, 1e308, 40}, {-1e308, 600, 1e308, 40}, {40, 640, 1e308, 1e308},
                         {-1e300, -1e300, 2e300, 2e300}};
    for (const Rect& r : huge) {
        LevelLayout l = floor_layout();
        with_tile(l, r);
        World w = with_snail(l, {600, 624}, {Verb::chase, Verb::hop});
        EXPECT_NO_THROW(run(w, 240, 1.0)) << r.x << " " << r.w;
        w.load_layout(floor_layout());
        with_actor(w.level, "snail", Kind::snail, 600, FLOOR_Y, {Verb::chase});
        w.load_layout(w.level);
        run(w, 2);
        EXPECT_TRUE(snail(w).snail_attached) << r.x << " " << r.w;
    }
}

}  // namespace
}  // namespace yw::test
