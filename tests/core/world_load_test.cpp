/*
 * Checks the state a world has right after loading a layout, and the small helpers that loading
 * and play rest on. Loading copies the layout into the world and builds live terrain and actors
 * from it, so play alters only the live part and a reload restores it. The remaining tests pin
 * down lookups by id, name parsing, tile builders and the edge rules for rectangles.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

namespace yw::test {
namespace {

// The layout sets no bounds at first, so the default area applies. The spawn names the player's
// feet: x 640 - 46 / 2 = 617 and y 660 - 64 = 596.
TEST(WorldLoad, TitlePondPlaysInTheDefaultArea) {
    LevelLayout pond;
    pond.id = "title_pond";
    pond.spawn = {640.0, 660.0};
    pond.terrain.push_back(levels::platform(40.0, 660.0, 1200.0, 40.0, false));
    World w = loaded(pond);
    EXPECT_EQ(w.bounds, Rect(40.0, 180.0, 1200.0, 530.0));
    EXPECT_EQ(w.player.pos, Vec2(617.0, 596.0));
    EXPECT_EQ(w.player.size, Vec2(46.0, 64.0));
    EXPECT_EQ(w.state, PlayState::playing);
    EXPECT_DOUBLE_EQ(w.invincible, 0.65);
    EXPECT_EQ(w.facing, 1.0);
    EXPECT_EQ(w.held, Verb::none);
    EXPECT_TRUE(w.actors.empty());
    ASSERT_EQ(w.terrain.size(), 1u);

    pond.bounds = Rect(0.0, 0.0, 800.0, 600.0);
    // Loading into the same world again must replace the default area with the layout's own
    // bounds.
    w.load_layout(pond);
    EXPECT_EQ(w.bounds, Rect(0.0, 0.0, 800.0, 600.0));
}

// The given position is the middle of the bottom edge, so bodies of different heights stand on the
// same floor. A box at (100, 640) starts at x 100 - 35 = 65 and y 640 - 58 = 582. Kind::other
// shares the mob's size.
TEST(WorldLoad, BodiesAreSizedByKindAndStandOnTheirFeet) {
    struct Case {
        Kind kind;
        Vec2 size;
    };
    const Case cases[] = {{Kind::box, {70, 58}},   {Kind::mob, {54, 28}},
                          {Kind::snail, {32, 32}}, {Kind::door, {76, 94}},
                          {Kind::player, {46, 64}}, {Kind::other, {54, 28}}};
    for (const Case& c : cases) {
        const Actor a = World::make_actor("a", c.kind, {100.0, 640.0}, {Verb::hop});
        EXPECT_EQ(a.size, c.size) << kind_name(c.kind);
        EXPECT_EQ(a.pos, Vec2(100.0 - c.size.x / 2.0, 640.0 - c.size.y)) << kind_name(c.kind);
        EXPECT_DOUBLE_EQ(a.hop_timer, 0.8);
        EXPECT_DOUBLE_EQ(a.bite_timer, 0.6);
        EXPECT_EQ(a.hp, 3);
    }
    EXPECT_EQ(World::make_actor("box", Kind::box, {100, 640}, {}).pos, Vec2(65.0, 582.0));
}

TEST(WorldLoad, LoadLevelClampsTheIndex) {
    std::vector<LevelLayout> catalogue(3, floor_layout());
    // Distinct ids show which layout was really loaded, not just which index was stored.
    for (int i = 0; i < 3; ++i) catalogue[static_cast<std::size_t>(i)].id = "level" + std::to_string(i);
    World w;
    w.load_level(-4, catalogue);
    EXPECT_EQ(w.level_index, 0);
    EXPECT_EQ(w.level.id, "level0");
    w.load_level(99, catalogue);
    EXPECT_EQ(w.level_index, 2);
    EXPECT_EQ(w.level.id, "level2");
    w.load_level(1, catalogue);
    EXPECT_EQ(w.level.id, "level1");
}

// Lookup goes in list order and passes over dead actors. The dead twin stays in the list, so the
// second keeps index 1.
TEST(WorldLoad, EntitySkipsTheDeadAndFindsTheFirstLiveDuplicate) {
    LevelLayout l = floor_layout();
    with_actor(l, "twin", Kind::mob, 300, 640, {Verb::hop});
    with_actor(l, "twin", Kind::box, 500, 640);
    with_actor(l, "exit", Kind::door, 900, 640);
    World w = loaded(l);
    EXPECT_EQ(w.entity("player"), &w.player);
    EXPECT_EQ(w.entity("twin"), &w.actors[0]);
    w.actors[0].alive = false;
    EXPECT_EQ(w.entity("twin"), &w.actors[1]);
    w.destroy_actor(w.actors[2], DestroyReason::fall);
    EXPECT_EQ(w.entity("exit"), nullptr);
    EXPECT_EQ(w.entity("nobody"), nullptr);
}

// The biter's left side is at 360 - 27 = 333, inside the gate's span of 300 to 340, so it starts
// biting at once. Damage goes to the live terrain, where the floor is tile 0 and the gate tile 1.
TEST(WorldLoad, ReloadRestoresTilesAndNeverTouchesTheLayout) {
    LevelLayout l = floor_layout();
    with_tile(l, {300, 560, 40, 80}, false, 3, "gate");
    with_actor(l, "biter", Kind::mob, 360, 640, {Verb::bite});
    const LevelLayout original = l;
    World w = loaded(l);
    run(w, 200);
    EXPECT_LT(w.terrain[1].hp, 3);
    EXPECT_EQ(l, original);
    EXPECT_EQ(w.level, original);  // a restart from the world's own copy brings the gate back
    w.load_layout(l);
    EXPECT_EQ(w.terrain[1].hp, 3);
    EXPECT_EQ(w.actors[0].pos, Vec2(333.0, 612.0));
    EXPECT_TRUE(w.events.empty());
    EXPECT_EQ(w.time, 0.0);
}

// An unknown word is handled differently by the two parsers: a verb gives no value, while a kind
// falls back to Kind::other. That is why Kind::other is left out of the round trip and tested with
// an unknown word instead.
TEST(WorldLoad, NamesOfVerbsAndKinds) {
    EXPECT_EQ(verb_display_name(Verb::chase), "追逐");
    EXPECT_EQ(verb_display_name(Verb::hop), "跳跃");
    EXPECT_EQ(verb_display_name(Verb::bite), "啃咬");
    for (Verb v : {Verb::chase, Verb::hop, Verb::bite}) EXPECT_EQ(parse_verb(verb_name(v)), v);
    EXPECT_FALSE(parse_verb("jump"));
    const std::pair<Kind, std::string_view> names[] = {
        {Kind::player, "玩家"},  {Kind::box, "箱子"}, {Kind::mob, "动作源"},
        {Kind::snail, "壁行蜗牛"}, {Kind::door, "出口"}, {Kind::other, "物体"}};
    for (auto [kind, name] : names) {
        EXPECT_EQ(World::actor_name(kind), name);
        if (kind != Kind::other) {
            EXPECT_EQ(parse_kind(kind_name(kind)), kind);
        }
    }
    EXPECT_EQ(parse_kind("crab"), Kind::other);
}

// Leaving out the flag gives a thin tile for platforms and planks, while wood is solid. A plank's
// height follows the flag: 18 when thin, 28 when solid. Platforms get hp -1 and no id; wood and
// planks get 3 and the given id.
TEST(WorldLoad, Builders) {
    EXPECT_EQ(levels::platform(1, 2, 3), (Tile{{1, 2, 3, 32}, true, -1, ""}));
    EXPECT_EQ(levels::platform(1, 2, 3, 40, false), (Tile{{1, 2, 3, 40}, false, -1, ""}));
    EXPECT_EQ(levels::wood("w", 1, 2, 90), (Tile{{1, 2, 40, 90}, false, 3, "w"}));
    EXPECT_EQ(levels::plank("p", 1, 2, 100), (Tile{{1, 2, 100, 18}, true, 3, "p"}));
    EXPECT_EQ(levels::plank("p", 1, 2, 100, false), (Tile{{1, 2, 100, 28}, false, 3, "p"}));
}

// Three different edge rules apply. Overlap needs shared area, so touching does not count;
// point_inside includes the left and top edges but not the right and bottom; encloses includes all
// four. Growing by n moves each side, so the width changes by 2n: 10 grown by 5 is 20.
TEST(RectRules, EdgesFollowTheGameRules) {
    const Rect r{0, 0, 10, 10};
    EXPECT_FALSE(overlaps(r, {10, 0, 5, 5}));  // edge contact only
    EXPECT_FALSE(overlaps(r, {10, 10, 5, 5}));  // corner contact only
    EXPECT_TRUE(overlaps(r, {9.99, 9.99, 5, 5}));
    EXPECT_TRUE(point_inside(r, {0, 0}));
    EXPECT_FALSE(point_inside(r, {10, 5}));
    EXPECT_FALSE(point_inside(r, {5, 10}));
    EXPECT_TRUE(encloses(r, Vec2{10, 10}));
    EXPECT_TRUE(encloses(r, Rect{0, 0, 10, 10}));
    EXPECT_FALSE(encloses(r, Rect{0, 0, 10.5, 10}));
    EXPECT_EQ(grow(r, 5), Rect(-5, -5, 20, 20));
    EXPECT_EQ(grow(r, -1), Rect(1, 1, 8, 8));
}

}  // namespace
}  // namespace yw::test
