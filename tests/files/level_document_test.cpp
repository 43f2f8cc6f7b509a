// The level document: the blank level, changes and undo, every editing operation with its
// refusals and clamping, the map area, and the inspection.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "files/level_document.h"

namespace yw::files {
namespace {

// The result counts as unsaved but has no undo steps, so tests can count steps from zero.
LevelDocument blank() {
    LevelDocument doc;
    doc.new_layout();
    return doc;
}

// The blank level without its door, so objects can be counted from zero.
LevelDocument empty_room() {
    // Uses open_layout rather than new_layout, so the document starts out clean with a fixed id.
    // The floor stays as terrain 0.
    LevelLayout l = LevelDocument::blank_level("custom_1");
    l.actors.clear();
    LevelDocument doc;
    doc.open_layout(l);
    return doc;
}

TEST(LevelDocument, BlankLevelIsUnsavedPlayableAndClean) {
    LevelDocument doc;
    EXPECT_FALSE(doc.has_draft());
    doc.new_layout();
    const LevelLayout& l = doc.layout();
    // The digits after the prefix differ from run to run, so the pattern is checked instead of a
    // fixed id.
    EXPECT_TRUE(std::regex_match(l.id, std::regex("custom_[0-9]{13,}")));
    EXPECT_EQ(l.title, "新关卡");
    EXPECT_EQ(l.subtitle, "自制关卡");
    EXPECT_EQ(l.note, "F2 返回编辑，R 从当前草稿重新试跑。");
    EXPECT_EQ(l.hints, std::vector<std::string>{"返回编辑器调整地形和动作。"});
    EXPECT_EQ(l.spawn, Vec2(100, 640));
    EXPECT_EQ(l.bounds, AREA);
    EXPECT_EQ(l.terrain, std::vector<Tile>{(Tile{{40, 640, 1200, 40}, false, -1, ""})});
    EXPECT_EQ(l.actors, std::vector<ActorSpec>{(ActorSpec{"exit", Kind::door, 1130, 640, {}})});
    // A new level has never been saved, so it is dirty even before the first edit, and its saved
    // text is empty.
    EXPECT_TRUE(doc.dirty());
    EXPECT_EQ(doc.saved_text(), "");
    const Inspection inspection = doc.inspect_layout();
    EXPECT_TRUE(inspection.errors.empty());
    EXPECT_TRUE(inspection.warnings.empty());
    EXPECT_EQ(doc.play_error(), "");
}

TEST(LevelDocument, OpeningCopiesTheLayoutWithItsAreaAndIsNotDirty) {
    LevelLayout l = LevelDocument::blank_level("custom_2");
    l.bounds.reset();
    LevelDocument doc;
    doc.open_layout(l);
    EXPECT_EQ(doc.map_bounds(), AREA);
    // The missing area is filled in before the saved text is taken. Otherwise the default itself
    // would make a freshly opened level look changed.
    EXPECT_EQ(doc.layout().bounds, AREA);
    EXPECT_FALSE(doc.dirty());
    EXPECT_EQ(doc.saved_text(), encode(doc.draft()));
    EXPECT_EQ(doc.selection(), Selection{});
    EXPECT_EQ(doc.undo_steps(), 0u);
}

TEST(LevelDocument, AChangeIsOneStepOnlyWhenTheTextChanged) {
    LevelDocument doc = blank();
    // A drag: many moves, one step.
    ASSERT_TRUE(doc.select_at({100, 600}));
    doc.begin_change();
    doc.move_to({200, 500});
    doc.begin_change();  // opening again keeps the first snapshot
    doc.move_to({300, 400});
    doc.commit_change();
    EXPECT_EQ(doc.undo_steps(), 1u);
    // move_to places the top-left corner of the body, so the spawn is (300 + 23, 400 + 64) = (323,
    // 464).
    EXPECT_EQ(doc.layout().spawn, Vec2(323, 464));
    // A drag that ends where it began leaves nothing to undo.
    doc.begin_change();
    doc.move_to({500, 400});
    // The text is now the same as at begin_change, and commit_change compares the two and drops
    // the snapshot.
    doc.move_to({300, 400});
    doc.commit_change();
    EXPECT_EQ(doc.undo_steps(), 1u);
    // Undo restores the snapshot and clears the selection; a new change clears redo.
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(doc.layout().spawn, Vec2(100, 640));
    EXPECT_EQ(doc.selection(), Selection{});
    // There was one step in all: the drag that returned to its start left none.
    EXPECT_FALSE(doc.undo());
    EXPECT_TRUE(doc.redo());
    EXPECT_EQ(doc.layout().spawn, Vec2(323, 464));
    EXPECT_TRUE(doc.undo());
    EXPECT_TRUE(doc.add_item("solid", {400, 400}));
    // The new item starts another branch of history, so the step undone before it can no longer be
    // redone.
    EXPECT_FALSE(doc.redo());
}

TEST(LevelDocument, UndoCommitsAnOpenChangeFirst) {
    LevelDocument doc = blank();
    doc.select_at({100, 600});
    doc.begin_change();
    doc.move_to({600, 300});
    // Without that commit the open snapshot would outlive the undo, and the move could not be
    // redone below.
    EXPECT_TRUE(doc.undo());  // the open move became a step and was undone
    EXPECT_EQ(doc.layout().spawn, Vec2(100, 640));
    EXPECT_FALSE(doc.change_open());
    EXPECT_TRUE(doc.redo());
    EXPECT_EQ(doc.layout().spawn, Vec2(623, 364));
}

TEST(LevelDocument, KeepsOnlyTheLastSixtySteps) {
    LevelDocument doc = blank();
    for (int i = 1; i <= 61; ++i) {
        // Change i sets the spawn to x 100 + i, so the position tells how far the history has
        // gone.
        ASSERT_TRUE(doc.add_item("spawn", {100.0 + i, 640}));
    }
    EXPECT_EQ(doc.undo_steps(), 60u);
    int undone = 0;
    while (doc.undo()) ++undone;
    EXPECT_EQ(undone, 60);
    // The first change is beyond reach: its spawn stays.
    EXPECT_EQ(doc.layout().spawn, Vec2(101, 640));
    int redone = 0;
    while (doc.redo()) ++redone;
    EXPECT_EQ(redone, 60);
    // Redo reaches the newest change again, x 100 + 61 = 161, so going back through the whole
    // history loses nothing.
    EXPECT_EQ(doc.layout().spawn, Vec2(161, 640));
}

TEST(LevelDocument, AddsTilesOfEachToolSelectedAndClampedIntoTheMap) {
    struct Case {
        const char* kind;
        Vec2 point;
        Tile tile;
    };
    // The point becomes the tile's top-left corner. The map spans x 40 to 1240 and y 180 to 710,
    // so a 120 by 40 tile can start no further than (1120, 670), and one asked for at (0, 0) moves
    // to (40, 180).
    const Case cases[] = {
        {"solid", {300, 400}, {{300, 400, 120, 40}, false, -1, ""}},
        {"thin", {300, 400}, {{300, 400, 120, 20}, true, -1, ""}},
        {"wood", {300, 400}, {{300, 400, 120, 40}, false, 3, ""}},
        {"bridge", {300, 400}, {{300, 400, 120, 20}, true, 3, ""}},
        // Past the bottom-right corner, and before the top-left one.
        {"solid", {1200, 700}, {{1120, 670, 120, 40}, false, -1, ""}},
        {"thin", {0, 0}, {{40, 180, 120, 20}, true, -1, ""}},
    };
    for (const Case& c : cases) {
        LevelDocument doc = blank();
        ASSERT_TRUE(doc.add_item(c.kind, c.point)) << c.kind;
        EXPECT_EQ(doc.layout().terrain.back(), c.tile) << c.kind;
        // The floor is tile 0, so the new tile has index 1.
        EXPECT_EQ(doc.selection(), (Selection{SelectionKind::terrain, 1})) << c.kind;
        EXPECT_EQ(doc.undo_steps(), 1u);
    }
    LevelDocument doc = blank();
    EXPECT_FALSE(doc.add_item("lava", {300, 400}));
    // An unknown tool is refused before anything is recorded.
    EXPECT_EQ(doc.undo_steps(), 0u);
    for (std::size_t i = doc.layout().terrain.size(); i < MAX_LEVEL_TILES; ++i) {
        ASSERT_TRUE(doc.add_item("thin", {300, 400}));
    }
    EXPECT_FALSE(doc.add_item("solid", {300, 400}));
    EXPECT_EQ(doc.layout().terrain.size(), MAX_LEVEL_TILES);
}

TEST(LevelDocument, AddsObjectsStandingOnThePointWithTheSmallestFreeId) {
    LevelDocument doc = empty_room();
    for (const char* id : {"object_1", "exit", "object_3"}) {
        // mutable_layout writes past undo, clamping and the item rules, which lets a test set up
        // any list it likes.
        doc.mutable_layout().actors.push_back(ActorSpec{id, Kind::mob, 300, 640, {}});
    }
    doc.mutable_layout().actors[1].kind = Kind::door;
    ASSERT_TRUE(doc.add_item("box", {500, 640}));
    const ActorSpec& box = doc.layout().actors.back();
    // Ids 1 and 3 are taken, so the gap at 2 is filled before the count goes on to 4.
    EXPECT_EQ(box, (ActorSpec{"object_2", Kind::box, 500, 640, {}}));
    EXPECT_EQ(doc.selection(), (Selection{SelectionKind::actor, 3}));
    // A box is 70 by 58 and stands on the point: left 500 - 35 = 465, top 640 - 58 = 582.
    EXPECT_EQ(doc.bounds(), Rect(465, 582, 70, 58));
    // Feet below the map: the body is lifted inside. Next to the left edge: pushed right.
    ASSERT_TRUE(doc.add_item("snail", {45, 900}));
    // A snail is 32 wide, so its centre can come no nearer to the left edge than 40 + 16 = 56. The
    // map's bottom, 710, limits the feet.
    EXPECT_EQ(doc.layout().actors.back(), (ActorSpec{"object_4", Kind::snail, 56, 710, {}}));
}

TEST(LevelDocument, TheDoorToolMovesTheDoorThatIsThere) {
    LevelDocument doc = empty_room();
    ASSERT_TRUE(doc.add_item("door", {600, 640}));
    EXPECT_EQ(doc.layout().actors, std::vector<ActorSpec>{(ActorSpec{"exit", Kind::door, 600, 640, {}})});
    ASSERT_TRUE(doc.add_item("mob", {300, 640}));
    // Clearing the selection makes sure that the door tool finds the door by itself and selects
    // it.
    doc.select({});
    ASSERT_TRUE(doc.add_item("door", {900, 500}));
    ASSERT_EQ(doc.layout().actors.size(), 2u);
    // The door keeps its id and place in the list, and the count stays at two.
    EXPECT_EQ(doc.layout().actors[0], (ActorSpec{"exit", Kind::door, 900, 500, {}}));
    EXPECT_EQ(doc.selection(), (Selection{SelectionKind::actor, 0}));
    // Even with a full list the door still moves.
    while (doc.add_item("mob", {300, 640})) {}
    EXPECT_EQ(doc.layout().actors.size(), MAX_LEVEL_OBJECTS);
    // Moving adds no object, so the limit does not apply to it.
    EXPECT_TRUE(doc.add_item("door", {1000, 640}));
    EXPECT_EQ(doc.layout().actors[0].x, 1000);
}

TEST(LevelDocument, SelectsTheTopmostItemUnderThePoint) {
    LevelDocument doc = blank();
    doc.mutable_layout().actors.push_back(ActorSpec{"a", Kind::box, 110, 640, {}});  // 75..145
    doc.mutable_layout().actors.push_back(ActorSpec{"b", Kind::box, 160, 640, {}});  // 125..195
    doc.mutable_layout().terrain.push_back(Tile{{40, 600, 400, 40}, true, -1, ""});
    struct Case {
        Vec2 point;
        Selection selection;
    };
    // The frog comes first, then objects from the last to the first, then tiles in the same way.
    // Left and top edges belong to an item, right and bottom edges do not. At (130, 600) boxes "a"
    // and "b" overlap, and "b" wins with index 2 because the exit holds 0.
    const Case cases[] = {
        {{100, 600}, {SelectionKind::spawn, -1}},     // the frog over the box "a"
        {{130, 600}, {SelectionKind::actor, 2}},      // "b" was added last
        {{80, 630}, {SelectionKind::spawn, -1}},
        {{140, 639.9}, {SelectionKind::actor, 2}},
        {{300, 620}, {SelectionKind::terrain, 1}},    // the later of two tiles
        {{300, 660}, {SelectionKind::terrain, 0}},
        {{440, 620}, {}},                              // the platform's right edge is outside
        {{300, 640}, {SelectionKind::terrain, 0}},    // so is its bottom edge: the floor's top
        {{1240, 660}, {}},
    };
    for (const Case& c : cases) {
        doc.select_at(c.point);
        EXPECT_EQ(doc.selection(), c.selection) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(doc.undo_steps(), 0u);  // selecting is no change
}

TEST(LevelDocument, MovesAndResizesInsideTheMap) {
    LevelDocument doc = blank();
    doc.select({SelectionKind::terrain, 0});
    doc.move_to({-500, 9999});
    // The floor is as wide as the map, so x stays at 40 for any target, while y stops at 710 - 40
    // = 670.
    EXPECT_EQ(doc.layout().terrain[0].rect, Rect(40, 670, 1200, 40));
    doc.move_to({100, 300});
    EXPECT_EQ(doc.layout().terrain[0].rect, Rect(40, 300, 1200, 40));
    doc.resize_to({5, 5000});
    // Width cannot fall below 10, and height ends at the map's bottom: 300 + 410 = 710.
    EXPECT_EQ(doc.layout().terrain[0].rect, Rect(40, 300, 10, 410));
    doc.resize_to({5000, 20});
    EXPECT_EQ(doc.layout().terrain[0].rect, Rect(40, 300, 1200, 20));
    // An object keeps its box: x is its centre, feet its bottom.
    doc.select({SelectionKind::actor, 0});
    doc.move_to({2000, 0});
    // The door measures 76 by 94. Its left edge stops at 1240 - 76 = 1164, so x is 1164 + 38 =
    // 1202; its top stops at 180, so feet is 274.
    EXPECT_EQ(doc.layout().actors[0], (ActorSpec{"exit", Kind::door, 1202, 274, {}}));
    doc.resize_to({50, 50});  // tiles only
    EXPECT_EQ(doc.bounds(), Rect(1164, 180, 76, 94));
    // None of these opened a change of its own.
    EXPECT_EQ(doc.undo_steps(), 0u);
}

TEST(LevelDocument, DeletesTilesAndObjectsButNeverTheSpawn) {
    LevelDocument doc = blank();
    doc.select({SelectionKind::spawn, -1});
    // A level cannot do without a spawn, so the request is refused and leaves no step.
    EXPECT_FALSE(doc.delete_selected());
    EXPECT_EQ(doc.undo_steps(), 0u);
    doc.select({SelectionKind::actor, 0});
    EXPECT_TRUE(doc.delete_selected());
    EXPECT_TRUE(doc.layout().actors.empty());
    // Deleting clears the selection, since the old index could now point at the next item.
    EXPECT_EQ(doc.selection(), Selection{});
    doc.select({SelectionKind::terrain, 0});
    EXPECT_TRUE(doc.delete_selected());
    EXPECT_TRUE(doc.layout().terrain.empty());
    EXPECT_EQ(doc.undo_steps(), 2u);
    // A selection whose item went away by a direct edit selects nothing.
    doc.undo();
    doc.select({SelectionKind::terrain, 0});
    doc.mutable_layout().terrain.clear();
    // The selection is an index that is checked against the list on use, so the stale index 0
    // gives a null tile, an empty rect and edits without effect.
    EXPECT_EQ(doc.selected_tile(), nullptr);
    EXPECT_EQ(doc.bounds(), Rect{});
    doc.move_to({100, 100});
    doc.resize_to({100, 100});
    EXPECT_FALSE(doc.delete_selected());
}

TEST(LevelDocument, TogglesAndSwapsVerbs) {
    LevelDocument doc = blank();
    // Toggling returns a message for the user, or an empty string when it worked. Neither an empty
    // selection nor the spawn can carry verbs.
    EXPECT_EQ(doc.toggle_verb(Verb::hop), MSG_SELECT_OBJECT);
    doc.select({SelectionKind::spawn, -1});
    EXPECT_EQ(doc.toggle_verb(Verb::hop), MSG_SELECT_OBJECT);
    doc.select({SelectionKind::actor, 0});
    EXPECT_EQ(doc.toggle_verb(Verb::hop), "");
    EXPECT_EQ(doc.toggle_verb(Verb::bite), "");
    // The third verb is refused and the two present stay in the order in which they were added.
    EXPECT_EQ(doc.toggle_verb(Verb::chase), MSG_TWO_VERBS);
    EXPECT_EQ(doc.selected_actor()->verbs, (std::vector<Verb>{Verb::hop, Verb::bite}));
    doc.swap_verbs();
    EXPECT_EQ(doc.selected_actor()->verbs, (std::vector<Verb>{Verb::bite, Verb::hop}));
    EXPECT_EQ(doc.toggle_verb(Verb::bite), "");
    EXPECT_EQ(doc.selected_actor()->verbs, std::vector<Verb>{Verb::hop});
    doc.swap_verbs();  // one verb: nothing to swap, no step
    // The four steps are two verbs added, one swap and one verb removed. The refused calls and the
    // swap of a single verb record none.
    EXPECT_EQ(doc.undo_steps(), 4u);
}

TEST(LevelDocument, DuplicatesTilesAndObjectsBesideTheirSource) {
    LevelDocument doc = blank();
    doc.mutable_layout().terrain.push_back(Tile{{300, 400, 120, 20}, true, 2, "bridge"});
    doc.select({SelectionKind::terrain, 1});
    ASSERT_TRUE(doc.duplicate_selected());
    // A tile's copy lies 20 px right and 20 px up. It keeps thin and hp but drops the id, so two
    // tiles do not share one.
    EXPECT_EQ(doc.layout().terrain[2], (Tile{{320, 380, 120, 20}, true, 2, ""}));
    EXPECT_EQ(doc.selection(), (Selection{SelectionKind::terrain, 2}));
    // The floor's copy cannot go 20 px right: clamped back onto the map.
    doc.select({SelectionKind::terrain, 0});
    ASSERT_TRUE(doc.duplicate_selected());
    EXPECT_EQ(doc.layout().terrain[3].rect, Rect(40, 620, 1200, 40));

    ASSERT_TRUE(doc.add_item("mob", {1200, 640}));
    doc.toggle_verb(Verb::chase);
    doc.toggle_verb(Verb::hop);
    ASSERT_TRUE(doc.duplicate_selected());
    // An object's copy moves right only, so its feet stay on the floor. The mob is 54 wide, which
    // limits its centre to 1240 - 27 = 1213 instead of 1220. It gets a fresh id and keeps the
    // verbs in order.
    EXPECT_EQ(doc.layout().actors.back(),
              (ActorSpec{"object_2", Kind::mob, 1213, 640, {Verb::chase, Verb::hop}}));

    // Actor 0 is the exit. A level takes a single door, so it cannot be copied, and the spawn is
    // unique as well.
    for (Selection s : {Selection{}, Selection{SelectionKind::spawn, -1},
                        Selection{SelectionKind::actor, 0}}) {
        doc.select(s);
        EXPECT_FALSE(doc.duplicate_selected());
    }
    doc.select({SelectionKind::actor, 1});
    while (doc.layout().actors.size() < MAX_LEVEL_OBJECTS) ASSERT_TRUE(doc.duplicate_selected());
    EXPECT_FALSE(doc.duplicate_selected());
}

TEST(LevelDocument, MapBoundsRefuseBadSizesAndCuttingItems) {
    LevelDocument doc = blank();
    // The size is checked by itself first: a width of 399 is too small and a height of 4001 too
    // large.
    EXPECT_EQ(doc.set_map_bounds({40, 180, 399, 530}), MSG_BAD_BOUNDS);
    EXPECT_EQ(doc.set_map_bounds({40, 180, 1200, 4001}), MSG_BAD_BOUNDS);
    // The floor reaches x 1240: a map ending at 1200 would cut it off.
    EXPECT_EQ(doc.set_map_bounds({40, 180, 1160, 530}), MSG_BOUNDS_CUT);
    EXPECT_EQ(doc.map_bounds(), AREA);
    EXPECT_EQ(doc.undo_steps(), 0u);
    // Growing the map cuts nothing off, and the change is one undo step like any other edit.
    EXPECT_EQ(doc.set_map_bounds({0, 0, 2000, 800}), "");
    EXPECT_EQ(doc.map_bounds(), Rect(0, 0, 2000, 800));
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(doc.map_bounds(), AREA);
}

TEST(LevelDocument, InspectionWarnsOfOverlapsAndFloatingBodies) {
    LevelDocument doc = blank();
    // A floor with a gap at x 540 .. 800, over which the box stands on nothing.
    doc.mutable_layout().terrain = {Tile{{40, 640, 500, 40}, false, -1, ""},
                                    Tile{{800, 640, 440, 40}, false, -1, ""},
                                    Tile{{300, 500, 120, 40}, false, -1, ""},
                                    Tile{{380, 520, 120, 40}, false, -1, ""}};
    // The box is 70 wide and covers x 665 to 735, entirely inside the gap.
    doc.mutable_layout().actors.push_back(ActorSpec{"box", Kind::box, 700, 300, {}});
    const Inspection inspection = doc.inspect_layout();
    EXPECT_TRUE(inspection.errors.empty());
    // Bodies are reported before tiles. Tiles are numbered from 1, so indices 2 and 3 appear as 3
    // and 4; they share x 380 to 420 and y 520 to 540.
    EXPECT_EQ(inspection.warnings, (std::vector<std::string>{
                                       "box 下方没有地形，开始后可能落出地图。",
                                       "地形 3 与 4 重叠，确认是否为有意叠放。",
                                   }));
}

TEST(LevelDocument, InspectionErrorsBlockThePlay) {
    struct Case {
        const char* what;
        std::function<void(LevelLayout&)> change;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    // Each change goes in through mutable_layout, because the editing operations would refuse or
    // clamp most of these states. With the spawn at (1080, 660) the frog sinks 20 px into the
    // floor and its right edge, 1103, passes the door's left edge at 1092. The floor then begins
    // above its feet, so it no longer counts as ground below.
    const Case cases[] = {
        {"no door", [](LevelLayout& l) { l.actors.clear(); },
         {"需要一个出口：选择“出口”工具放置。"}, {}},
        {"two doors",
         [](LevelLayout& l) { l.actors.push_back(ActorSpec{"exit2", Kind::door, 800, 640, {}}); },
         {"数据或边界不合法：检查物体尺寸、位置及动作。", "需要一个出口：选择“出口”工具放置。"},
         {}},
        {"the frog in the floor, touching the door",
         [](LevelLayout& l) { l.spawn = {1080, 660}; },
         {"玩家出生点 嵌入实体地形，请调整位置。"},
         {"玩家出生点 下方没有地形，开始后可能落出地图。", "玩家出生点 与 exit 初始位置重叠。"}},
        {"a box above the one-way platform only",
         [](LevelLayout& l) {
             // A thin floor does not embed a body, so the box is free of errors, yet its top lies
             // above the box's feet and does not count as support.
             l.terrain = {Tile{{40, 640, 1200, 40}, true, -1, ""}};
             l.actors.push_back(ActorSpec{"box", Kind::box, 1100, 642, {}});  // 2 px into it
         },
         {},
         {"box 下方没有地形，开始后可能落出地图。", "exit 与 box 初始位置重叠。"}},
    };
    for (const Case& c : cases) {
        LevelDocument doc = blank();
        c.change(doc.mutable_layout());
        const Inspection inspection = doc.inspect_layout();
        EXPECT_EQ(inspection.errors, c.errors) << c.what;
        EXPECT_EQ(inspection.warnings, c.warnings) << c.what;
        // play_error gives the first error, and warnings alone do not stop a level from being
        // played.
        EXPECT_EQ(doc.play_error(), c.errors.empty() ? "" : c.errors.front()) << c.what;
    }
}

TEST(LevelDocument, TileOverlapWarningsStopAtThirty) {
    LevelDocument doc = blank();
    doc.mutable_layout().terrain[0].rect.w = 400;  // the door and both moonfins float
    doc.mutable_layout().actors.push_back(ActorSpec{"fin", Kind::mob, 600, 300, {}});
    for (int i = 0; i < 10; ++i) {
        // Ten identical tiles overlap in 10 * 9 / 2 = 45 pairs. They are tiles 2 to 11 in the
        // messages, since the floor is tile 1.
        doc.mutable_layout().terrain.push_back(Tile{{300, 400, 120, 20}, true, -1, ""});
    }
    doc.mutable_layout().actors.push_back(ActorSpec{"fin2", Kind::mob, 600, 300, {}});
    const Inspection inspection = doc.inspect_layout();
    ASSERT_EQ(inspection.warnings.size(), 31u);
    EXPECT_EQ(inspection.warnings[0], "exit 下方没有地形，开始后可能落出地图。");
    EXPECT_EQ(inspection.warnings[2], "fin2 下方没有地形，开始后可能落出地图。");
    EXPECT_EQ(inspection.warnings[3], tiles_overlap_warning(2, 3));
    // Three body warnings and 27 of the 45 overlapping pairs make thirty.
    EXPECT_EQ(inspection.warnings[29], tiles_overlap_warning(5, 8));
    // The pairs of bodies are never cut short.
    EXPECT_EQ(inspection.warnings[30], "fin 与 fin2 初始位置重叠。");
}

TEST(LevelDocument, UnknownObjectKeysFollowTheirObject) {
    LevelFile level(LevelDocument::blank_level("custom_3"));
    level.layout.actors.insert(level.layout.actors.begin(), ActorSpec{"fin", Kind::mob, 300, 640, {}});
    // The extra keys are kept in a list parallel to the actors, so the second entry belongs to the
    // exit.
    level.actor_extra = {nlohmann::json::object(), {{"glow", 1}}};
    LevelDocument doc;
    doc.open_layout(level);
    doc.select({SelectionKind::actor, 0});
    // Removing the first object must also remove its extra entry; otherwise "glow" would stay at
    // index 1 and pass to the new box.
    ASSERT_TRUE(doc.delete_selected());
    ASSERT_TRUE(doc.add_item("box", {500, 640}));
    const nlohmann::json written = nlohmann::json::parse(doc.text());
    EXPECT_EQ(written["actors"][0]["id"], "exit");
    EXPECT_EQ(written["actors"][0]["glow"], 1);
    EXPECT_FALSE(written["actors"][1].contains("glow"));
}

}  // namespace
}  // namespace yw::files
