/*
 * Checks where the art of actors and scenery is placed relative to the physical world. ArtGeometry
 * takes an actor or a world and returns rectangles, transforms and weights; pose and growth state
 * reach it through pointers to maps keyed by actor name, which a test fills and changes between
 * calls. Where these are left unset, the actor is measured at rest. Coordinates grow downwards, so
 * lifting a body makes its y smaller.
 */
#include <gtest/gtest.h>

#include "present/art_geometry.h"
#include "present/fixtures.h"
#include "present/night_moonfin_geometry.h"

namespace yw::present {
namespace {

using testing::solid;
using testing::world_of;

struct BodyCase {
    Kind kind;
    std::vector<Verb> verbs;
    Rect expected;  // for a body whose feet stand at (200, 600)
};

TEST(BodyRect, EachKindAtRest) {
    // The feet at (200, 600) fix the bottom edge: a box 70 wide and 58 high starts at 200 − 35 =
    // 165 and 600 − 58 = 542. The hopping door's top is 506 − 14 = 492. The moonfin is not centred
    // on its feet: its canvas reaches 68 to the left and 34 to the right.
    const BodyCase cases[] = {
        // Doors keep the picture's 850 : 1110 proportion at their physical height.
        {Kind::door, {}, {200 - 94 * DOOR_ASPECT / 2, 506, 94 * DOOR_ASPECT, 94}},
        // A box on chase legs stands 6 higher; a plain box sits on its physical place.
        {Kind::box, {}, {165, 542, 70, 58}},
        {Kind::box, {Verb::chase}, {165, 536, 70, 58}},
        // A door on a spring, not yet landed: the stretched spring lifts it 12 + 2.
        {Kind::door, {Verb::hop}, {200 - 94 * DOOR_ASPECT / 2, 492, 94 * DOOR_ASPECT, 94}},
        // A standing moonfin: the rig canvas (102 × 48) on its bottom edge, facing right.
        {Kind::mob, {}, {132, 552, 102, 48}},
        // The snail's 66 × 42 body with its bottom edge on the floor.
        {Kind::snail, {}, {167, 558, 66, 42}},
    };
    for (const BodyCase& c : cases) {
        const Actor a = World::make_actor("a", c.kind, {200, 600}, c.verbs);
        ArtGeometry art;
        const Rect r = art.body_rect(a);
        EXPECT_NEAR(r.x, c.expected.x, 1e-9) << kind_name(c.kind);
        EXPECT_NEAR(r.y, c.expected.y, 1e-9) << kind_name(c.kind);
        EXPECT_NEAR(r.w, c.expected.w, 1e-9) << kind_name(c.kind);
        EXPECT_NEAR(r.h, c.expected.h, 1e-9) << kind_name(c.kind);
    }
}

TEST(BodyRect, SnailOnALeftFaceTurnsAQuarter) {
    Actor s = World::make_actor("s", Kind::snail, {200, 600}, {});
    s.snail_normal = {-1.0, 0.0};
    // The normal points left, so the snail clings to a wall on its right. A quarter turn swaps the
    // sides of its 66 × 42 body, giving the 42 × 66 rectangle checked below.
    const Affine t = ArtGeometry::snail_transform(s, rect(s));
    EXPECT_NEAR(t.x_axis.x, 0.0, 1e-12);
    EXPECT_NEAR(t.x_axis.y, -1.0, 1e-12);  // −90°
    // The body's bottom edge (y = 20) lies on the face: the snail's right edge.
    EXPECT_NEAR(t.apply({0.0, 20.0}).x, s.pos.x + s.size.x, 1e-9);
    const Rect r = ArtGeometry().body_rect(s);
    EXPECT_NEAR(r.w, 42.0, 1e-9);
    EXPECT_NEAR(r.h, 66.0, 1e-9);
}

TEST(BodyRect, BoxLiftStopsAtItsHeadroom) {
    const Actor box = World::make_actor("b", Kind::box, {200, 600}, {Verb::hop});
    PoseMap poses;
    poses["b"].hop_compression = -2.0;
    poses["b"].box_headroom = 3.0;
    ArtGeometry art;
    // The geometry keeps a pointer, so later changes to the map take effect without setting it
    // again, and the map has to outlive its use here.
    art.pose_states = &poses;
    // The spring alone would lift the box 8, but only 3 are free above it, so the smaller value
    // wins. An infinite headroom removes the limit.
    EXPECT_DOUBLE_EQ(art.body_lift(box), 3.0);
    poses["b"].box_headroom = INF;
    EXPECT_DOUBLE_EQ(art.body_lift(box), 8.0);  // 7 − 0.5 × (−2)
}

TEST(PartWeight, GrowsInAfterAGiveAndShrinksAfterATake) {
    Actor door = World::make_actor("exit", Kind::door, {200, 600}, {Verb::hop});
    GrowthMap growth;
    ArtGeometry art;
    art.growth = &growth;
    // The order is the verb gained, its time left, the verb lost, its time left. A gain runs over
    // 0.3 s, so 0.15 left means half grown; a loss runs over 0.15 s, so 0.075 left means half
    // gone.
    growth["exit"] = {Verb::hop, 0.3, Verb::none, 0.0};
    EXPECT_DOUBLE_EQ(art.part_weight(door, Verb::hop), 0.0);
    growth["exit"].gain_left = 0.15;
    EXPECT_DOUBLE_EQ(art.part_weight(door, Verb::hop), 0.5);
    growth["exit"].gain_left = 0.0;
    EXPECT_DOUBLE_EQ(art.part_weight(door, Verb::hop), 1.0);

    // The door no longer owns the verb, so from here the weight comes from the removal timer alone
    // and ends at 0 with it.
    door.verbs.clear();
    growth["exit"] = {Verb::none, 0.0, Verb::hop, 0.15};
    EXPECT_DOUBLE_EQ(art.part_weight(door, Verb::hop), 1.0);
    growth["exit"].remove_left = 0.075;
    EXPECT_DOUBLE_EQ(art.part_weight(door, Verb::hop), 0.5);
    growth["exit"].remove_left = 0.0;
    EXPECT_DOUBLE_EQ(art.part_weight(door, Verb::hop), 0.0);
    EXPECT_DOUBLE_EQ(art.part_weight(door, Verb::chase), 0.0);
}

TEST(ActionVisuals, ShrinkingSpringKeepsItsFootOnTheGround) {
    Actor door = World::make_actor("exit", Kind::door, {200, 600}, {});
    door.grounded = true;
    GrowthMap growth{{"exit", {Verb::none, 0.0, Verb::hop, 0.075}}};
    ArtGeometry art;
    art.growth = &growth;
    // The door has no verbs; the spring is still listed because half of its removal time is left.
    // It is then 11 high and 16 × 0.85 = 13.6 wide, with its bottom still at the door's feet.
    const auto parts = art.action_visuals(door, rect(door), 0.0);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].key, "spring");
    EXPECT_DOUBLE_EQ(parts[0].rect.bottom(), 600.0);
    EXPECT_DOUBLE_EQ(parts[0].rect.h, 11.0);
    EXPECT_DOUBLE_EQ(parts[0].rect.w, 16.0 * 0.85);
}

TEST(Mushrooms, FirstLevelGetsItsFixedPair) {
    // Level index 0 selects the fixed pair: the only tile spans x from 40 to 100, and neither
    // mushroom stands on it.
    World w = world_of({solid(40, 660, 60, 40)}, {}, {70, 660}, 0);
    ArtGeometry art;
    art.place_mushrooms(w);
    ASSERT_EQ(art.decorations.size(), 2u);
    EXPECT_EQ(art.decorations[0], (Rect{395, 607, 36, 35}));
    EXPECT_EQ(art.decorations[1], (Rect{1120, 616, 42, 44}));
}

TEST(Mushrooms, Refusals) {
    struct Case {
        const char* name;
        std::vector<Tile> terrain;
        std::vector<ActorSpec> actors;
        std::vector<double> xs;  // x of each mushroom placed
    };
    const double w = 34.0 * MUSHROOM_ASPECT;
    // Mushrooms are tried 22 from the left end (40 + 22 = 62) and 58 before the right end (1040 −
    // 58 = 982). On the tile 250 wide the second would stand at 290 − 58 = 232, only 170 from the
    // first, and is refused.
    const Case cases[] = {
        {"narrow ground", {solid(40, 600, 100, 40)}, {}, {}},
        {"both ends of a long tile", {solid(40, 600, 1000, 40)}, {}, {62, 1040 - 58}},
        {"an actor within 22", {solid(40, 600, 1000, 40)},
         {levels::actor("m", Kind::mob, 62 + w + 22 + 20, 600)}, {1040 - 58}},
        {"a wooden post beside it", {solid(40, 600, 1000, 40), levels::wood("w", 62 + w + 2, 500, 100)},
         {}, {1040 - 58}},
        {"too close to the first", {solid(40, 600, 250, 40)}, {}, {62}},
    };
    for (const Case& c : cases) {
        // The player stands at x = 2000, far past the tiles, so it plays no part in a refusal.
        World world = world_of(c.terrain, c.actors, {2000, 600});
        ArtGeometry art;
        art.place_mushrooms(world);
        ASSERT_EQ(art.decorations.size(), c.xs.size()) << c.name;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_DOUBLE_EQ(art.decorations[i].x, c.xs[i]) << c.name;
            // Each is 34 high and stands on ground at 600, so its top is at 566.
            EXPECT_DOUBLE_EQ(art.decorations[i].y, 566.0) << c.name;
        }
    }
}

TEST(Moonfin, CrawlHeights) {
    struct Case {
        std::optional<double> clearance;
        double height;
    };
    // No clearance value means nothing overhead, hence the full 48. The height fits under the gap
    // in the other cases except the last, where it stays at 8 although only 5 are free.
    const Case cases[] = {{std::nullopt, 48.0}, {60.0, 48.0}, {40.0, 28.0}, {20.0, 18.0}, {5.0, 8.0}};
    for (const Case& c : cases) {
        PoseState s;
        s.clearance = c.clearance;
        EXPECT_DOUBLE_EQ(moonfin::height(&s), c.height) << c.clearance.value_or(-1);
    }
}

}  // namespace
}  // namespace yw::present
