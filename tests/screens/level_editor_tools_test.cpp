// The workshop's tools on a level document, without a window: the view, placing and selecting
// with the pointer rules, dragging with and without snap, the resize handle, panning and
// zooming, and the keys (also while the title field has focus).

#include <gtest/gtest.h>

#include <cmath>

#include "files/level_document.h"
#include "screens/level_editor_tools.h"

namespace yw::screens {
namespace {

using files::SelectionKind;

InputEvent mouse(InputType type, Vec2 screen, MouseButton b = MouseButton::Left, bool shift = false) {
    InputEvent e;
    e.type = type;
    e.position = screen;
    e.button = b;
    e.shift = shift;
    return e;
}

InputEvent key(Key k, bool ctrl = false) {
    InputEvent e;
    e.type = InputType::KeyPressed;
    e.key = k;
    e.ctrl = ctrl;
    return e;
}

struct Tools : ::testing::Test {
    files::LevelDocument doc;
    EditorTools tools{doc};
    bool space = false, title_focus = false;
    int refreshes = 0, rebuilds = 0, test_runs = 0, saves = 0, focus_releases = 0;

    void SetUp() override {
        doc.new_layout();  // floor (40, 640, 1200, 40), door feet (1130, 640), spawn (100, 640)
        tools.hooks.refresh_world = [this] { ++refreshes; };
        tools.hooks.rebuild = [this] { ++rebuilds; };
        tools.hooks.test_run = [this] { ++test_runs; };
        tools.hooks.save = [this] { ++saves; };
        tools.hooks.release_focus = [this] { ++focus_releases; };
        tools.hooks.title_focused = [this] { return title_focus; };
        tools.hooks.space_held = [this] { return space; };
        tools.fit();
    }
    Vec2 at(Vec2 page) const { return tools.view.to_screen(page); }
    bool press(Vec2 page, bool shift = false, MouseButton b = MouseButton::Left) {
        return tools.pointer_event(mouse(InputType::MouseButtonPressed, at(page), b, shift));
    }
    bool move(Vec2 page) { return tools.pointer_event(mouse(InputType::MouseMoved, at(page))); }
    bool release(Vec2 page, MouseButton b = MouseButton::Left) {
        return tools.pointer_event(mouse(InputType::MouseButtonReleased, at(page), b));
    }
    void click(Vec2 page, bool shift = false) {
        press(page, shift);
        release(page);
    }
    const Tile& floor() const { return doc.layout().terrain.front(); }
};

TEST(EditorView, FitZoomAndPan) {
    EditorView v;
    v.fit({40, 180, 1200, 530});
    EXPECT_DOUBLE_EQ(v.zoom, (930.0 - 48.0) / 1200.0);
    const Vec2 c = v.to_screen(Vec2{640, 445});
    EXPECT_NEAR(c.x, VIEW.center().x, 1e-9);
    EXPECT_NEAR(c.y, VIEW.center().y, 1e-9);
    // A tall map is fitted by its height.
    v.fit({0, 0, 400, 4000});
    EXPECT_DOUBLE_EQ(v.zoom, (590.0 - 48.0) / 4000.0);

    // Zooming keeps the page point under the pointer, within 0.12 … 3.
    struct Case {
        double start, factor, zoom;
    };
    for (const Case k : {Case{1.0, 1.15, 1.15}, {1.0, 1 / 1.2, 1 / 1.2}, {2.9, 1.2, 3.0}, {0.13, 1 / 1.15, 0.12}}) {
        v.zoom = k.start;
        v.offset = {100, 50};
        const Vec2 s{300, 400};
        const Vec2 before = v.to_page(s);
        v.zoom_at(s, k.factor);
        EXPECT_NEAR(v.zoom, k.zoom, 1e-12);
        EXPECT_NEAR(v.to_page(s).x, before.x, 1e-9);
        EXPECT_NEAR(v.to_page(s).y, before.y, 1e-9);
    }
    v.zoom = 2.0;
    v.offset = {0, 0};
    v.pan({40, -20});
    EXPECT_EQ(v.offset, Vec2(-20, 10));
    EXPECT_EQ(snap_point({14.9, 15.0}, true), Vec2(10, 20));
    EXPECT_EQ(snap_point({14.9, 15.0}, false), Vec2(14.9, 15.0));
}

TEST_F(Tools, PlacingToolSelectsAnItemUnlessShiftForcesPlacing) {
    tools.set_tool("box");
    EXPECT_EQ(tools.status, STATUS_TOOL);
    // A plain click on the floor selects the floor and ends placing.
    press({600, 660});
    EXPECT_EQ(doc.selection(), (files::Selection{SelectionKind::terrain, 0}));
    EXPECT_EQ(tools.tool, "select");
    EXPECT_EQ(tools.status, STATUS_SELECTED);
    EXPECT_TRUE(tools.dragging);
    release({600, 660});
    EXPECT_EQ(doc.layout().actors.size(), 1u);

    // Shift + click places a box on the floor and keeps the tool.
    tools.set_tool("box");
    click({600, 660}, true);
    ASSERT_EQ(doc.layout().actors.size(), 2u);
    const ActorSpec& box = doc.layout().actors.back();
    EXPECT_EQ(box.kind, Kind::box);
    EXPECT_EQ(box.id, "object_1");
    EXPECT_EQ(Vec2(box.x, box.feet), Vec2(600, 660));
    EXPECT_EQ(tools.tool, "box");
    EXPECT_EQ(tools.status, STATUS_PLACING);
    // Empty space, no Shift: placed, back to select.
    click({300, 400});
    EXPECT_EQ(doc.layout().actors.size(), 3u);
    EXPECT_EQ(tools.tool, "select");
    EXPECT_EQ(tools.status, STATUS_PLACED);
    EXPECT_GT(refreshes, 0);
}

TEST_F(Tools, DoorToolMovesTheDoorThereIsAndPlacingStopsWhenTheListIsFull) {
    tools.set_tool("door");
    click({500, 400});
    ASSERT_EQ(doc.layout().actors.size(), 1u);
    EXPECT_EQ(Vec2(doc.layout().actors[0].x, doc.layout().actors[0].feet), Vec2(500, 400));
    EXPECT_EQ(tools.tool, "select");
    EXPECT_EQ(tools.status, STATUS_PLACED);

    tools.set_tool("mob");
    for (int i = 0; i < 70; ++i) click({60.0 + (i % 20) * 55, 220.0 + (i / 20) * 40}, true);
    EXPECT_EQ(doc.layout().actors.size(), 64u);
    EXPECT_EQ(tools.status, STATUS_FULL);
    EXPECT_EQ(tools.tool, "mob");
}

TEST_F(Tools, DraggingSnapsByTenOrMovesFreelyAsOneStep) {
    // A tile at an odd place, so snapping shows.
    doc.add_item("solid", {333, 333});
    doc.select({});
    const std::size_t steps = doc.undo_steps();
    struct Case {
        bool snap;
        Vec2 to;      // where the pointer goes, page
        Vec2 corner;  // where the tile's corner ends
    };
    // Grabbed 7 px right of and 5 px below the corner.
    for (const Case k : {Case{true, {407, 414}, {400, 410}}, {true, {411.9, 416}, {400, 410}},
                         {false, {411.9, 416}, {404.9, 411}}}) {
        tools.snap = k.snap;
        doc.resize_to({120, 40});
        const Tile before = doc.layout().terrain.back();
        press(before.rect.position() + Vec2{7, 5});
        ASSERT_EQ(doc.selection().index, 1);
        move(k.to);
        release(k.to);
        const Tile& t = doc.layout().terrain.back();
        EXPECT_NEAR(t.rect.x, k.corner.x, 1e-9);
        EXPECT_NEAR(t.rect.y, k.corner.y, 1e-9);
        EXPECT_FALSE(tools.dragging);
    }
    // Each drag that moved the tile is one step; the one that snapped back to where it began
    // leaves none.
    EXPECT_EQ(doc.undo_steps(), steps + 2);
}

TEST_F(Tools, ResizeHandleStaysWithinTenAndTheMapEdges) {
    doc.select({SelectionKind::terrain, 0});
    doc.resize_to({300, 40});  // floor: (40, 640) 300 × 40
    struct Case {
        Vec2 to;
        Vec2 size;
    };
    for (const Case k : {Case{{500, 700}, {460, 60}}, {{20, 600}, {10, 10}}, {{5000, 5000}, {1200, 70}}}) {
        doc.select({SelectionKind::terrain, 0});
        // The handle is 18 screen px wide whatever the zoom: a press 8 px off the corner hits it.
        const Vec2 grab = doc.bounds().position() + doc.bounds().size();
        tools.pointer_event(mouse(InputType::MouseButtonPressed, at(grab) + Vec2{8, -8}));
        ASSERT_TRUE(tools.resizing);
        move(k.to);
        release(k.to);
        EXPECT_EQ(floor().rect.size(), k.size) << k.to.x;
        EXPECT_EQ(floor().rect.position(), Vec2(40, 640));
    }
    // Just outside the handle: a plain selection drag.
    doc.select({SelectionKind::terrain, 0});
    const Vec2 grab = at(doc.bounds().position() + doc.bounds().size());
    tools.pointer_event(mouse(InputType::MouseButtonPressed, grab + Vec2{-10, -10}));
    EXPECT_FALSE(tools.resizing);
    EXPECT_TRUE(tools.dragging);
}

TEST_F(Tools, ClicksOutsideTheMapOrTheViewAndOtherButtons) {
    doc.select({SelectionKind::spawn, -1});
    press({20, 300});  // left of the map, inside VIEW
    EXPECT_EQ(doc.selection().kind, SelectionKind::none);
    EXPECT_GT(focus_releases, 0);
    // Outside VIEW nothing is taken, not even the wheel.
    EXPECT_FALSE(tools.pointer_event(mouse(InputType::MouseButtonPressed, {1000, 300})));
    InputEvent wheel = mouse(InputType::MouseWheel, {400, 400});
    wheel.wheel = 1;
    const double zoom = tools.view.zoom;
    const Vec2 page = tools.view.to_page(wheel.position);
    EXPECT_TRUE(tools.pointer_event(wheel));
    EXPECT_NEAR(tools.view.zoom, zoom * 1.15, 1e-12);
    EXPECT_NEAR(tools.view.to_page(wheel.position).x, page.x, 1e-9);
    // The right button returns to select.
    tools.set_tool("wood");
    EXPECT_TRUE(press({600, 300}, false, MouseButton::Right));
    EXPECT_EQ(tools.tool, "select");
    // Plain motion is not taken.
    EXPECT_FALSE(move({500, 500}));
}

TEST_F(Tools, MiddleButtonOrSpaceWithLeftPans) {
    for (bool with_space : {false, true}) {
        space = with_space;
        const MouseButton b = with_space ? MouseButton::Left : MouseButton::Middle;
        const Vec2 offset = tools.view.offset;
        const Vec2 s{400, 400};
        tools.pointer_event(mouse(InputType::MouseButtonPressed, s, b));
        ASSERT_TRUE(tools.panning);
        tools.pointer_event(mouse(InputType::MouseMoved, s + Vec2{30, -12}));
        EXPECT_TRUE(tools.pointer_event(mouse(InputType::MouseButtonReleased, s + Vec2{30, -12}, b)));
        EXPECT_FALSE(tools.panning);
        const Vec2 moved = (tools.view.offset - offset) * tools.view.zoom;
        EXPECT_NEAR(moved.x, -30, 1e-9);
        EXPECT_NEAR(moved.y, 12, 1e-9);
        EXPECT_EQ(doc.selection().kind, SelectionKind::none) << "a pan selects nothing";
    }
}

TEST_F(Tools, KeysAndTheTitleField) {
    doc.select({SelectionKind::actor, 0});  // the door
    title_focus = true;
    tools.key_event(key(Key::Delete));
    tools.key_event(key(Key::Num2));
    tools.key_event(key(Key::Z, true));
    EXPECT_EQ(doc.layout().actors.size(), 1u);
    EXPECT_TRUE(doc.layout().actors[0].verbs.empty());
    tools.key_event(key(Key::F5));
    tools.key_event(key(Key::S, true));
    EXPECT_EQ(test_runs, 1);
    EXPECT_EQ(saves, 1);

    title_focus = false;
    tools.key_event(key(Key::Num2));
    tools.key_event(key(Key::Num1));
    EXPECT_EQ(doc.layout().actors[0].verbs, (std::vector<Verb>{Verb::hop, Verb::chase}));
    EXPECT_EQ(tools.status, STATUS_VERBS);
    tools.key_event(key(Key::Num3));
    EXPECT_EQ(tools.status, files::MSG_TWO_VERBS);
    tools.key_event(key(Key::D, true));  // the door cannot be copied
    EXPECT_EQ(tools.status, STATUS_NOT_COPIED);
    tools.key_event(key(Key::Delete));
    EXPECT_TRUE(doc.layout().actors.empty());
    tools.key_event(key(Key::Z, true));
    ASSERT_EQ(doc.layout().actors.size(), 1u);
    tools.key_event(key(Key::Y, true));
    EXPECT_TRUE(doc.layout().actors.empty());

    InputEvent repeat = key(Key::F5);
    repeat.repeat = true;
    tools.key_event(repeat);
    EXPECT_EQ(test_runs, 1);
    tools.set_tool("thin");
    tools.key_event(key(Key::Escape));
    EXPECT_EQ(tools.tool, "select");
    tools.view.zoom = 2.5;
    tools.key_event(key(Key::Home));
    EXPECT_DOUBLE_EQ(tools.view.zoom, (930.0 - 48.0) / 1200.0);
}

}  // namespace
}  // namespace yw::screens
