// Hit testing, pointer routing through the mouse filters, capture, hover, focus and keyboard
// activation, modals, and freeing controls in the middle of a dispatch.

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/menu_button.h"
#include "ui/scroll_list.h"
#include "ui/ui_root.h"
#include "ui_test_util.h"

namespace yw::ui {
namespace {

using test::down;
using test::key;
using test::key_up;
using test::move;
using test::Probe;
using test::up;

// Moves first, so the target is hovered before it is pressed, as with a real mouse. No update runs
// in between, so what a test sees after a click was done by the events alone.
void click(UiRoot& ui, Vec2 p) {
    ui.input(move(p));
    ui.input(down(p));
    ui.input(up(p));
}

// The parent scales by 2 about its top left corner, so it covers 100 to 200, and the child starts
// at 100 + 2 × 10 = 120 and ends at 160. The shrunk control keeps its centre at 450 and halves its
// width to 50.
TEST(HitTest, FollowsPositionScaleAndPivot) {
    UiRoot ui;
    std::vector<std::string> log;
    auto& parent = ui.root().add<Probe>("parent", log);
    parent.set_rect({100, 100, 50, 50});
    parent.set_scale({2, 2});
    auto& child = parent.add<Probe>("child", log);
    child.set_rect({10, 10, 20, 20});
    // A button-like control shrunk to half about its centre.
    auto& shrunk = ui.root().add<Probe>("shrunk", log);
    shrunk.set_rect({400, 400, 100, 100});
    shrunk.set_pivot({50, 50});
    shrunk.set_scale({0.5, 0.5});

    struct Case {
        Vec2 point;
        const char* expect;  // nullptr: nothing
    };
    // The points lie in pairs on either side of an edge, so an error of a pixel or two in the
    // transform changes the answer.
    const Case cases[] = {
        {{125, 125}, "child"},    // 120 + 2 × 2.5
        {{119, 119}, "parent"},   // just left of the child's scaled corner
        {{159, 159}, "child"},    // near the child's far corner: 120 + 2 × 19.5
        {{161, 161}, "parent"},   // past the child, still in the parent (100 … 200)
        {{201, 150}, nullptr},    // the right edge belongs outside
        {{426, 426}, "shrunk"},   // shrunk box covers 425 … 475
        {{424, 450}, nullptr},
        {{474, 474}, "shrunk"},
        {{476, 450}, nullptr},
    };
    for (const Case& c : cases) {
        Control* hit = ui.control_at(c.point);
        if (!c.expect) {
            EXPECT_EQ(hit, nullptr) << c.point.x << "," << c.point.y;
        } else {
            ASSERT_NE(hit, nullptr) << c.point.x << "," << c.point.y;
            EXPECT_EQ(hit->name(), c.expect) << c.point.x << "," << c.point.y;
        }
    }
    // Events arrive in the control's own coordinates.
    ui.input(down({125, 125}));
    EXPECT_DOUBLE_EQ(child.last_local.x, 2.5);
    EXPECT_DOUBLE_EQ(child.last_local.y, 2.5);
}

// Two controls cover the same area, and the one added later lies on top. Hiding it uncovers the
// other at once.
TEST(HitTest, HiddenAndQueuedControlsAreNotHit) {
    UiRoot ui;
    auto& a = ui.root().add<Control>("a");
    a.set_rect({0, 0, 100, 100});
    auto& b = ui.root().add<Control>("b");
    b.set_rect({0, 0, 100, 100});
    EXPECT_EQ(ui.control_at({10, 10}), &b);
    b.hide();
    EXPECT_EQ(ui.control_at({10, 10}), &a);
    b.show();
    // The control still exists at this point, since freeing is deferred. Hit testing has to skip
    // it already, or a press could reach a control that is about to go.
    b.queue_free();
    EXPECT_EQ(ui.control_at({10, 10}), &a);
}

// Stop takes the press and ends the walk, Pass takes it and hands it on to the parent, and Ignore
// drops out of hit testing. In the third row both inner controls pass, so the press climbs to
// `base`, whose default filter ends it.
TEST(Routing, MouseFiltersDecideWhoSeesThePress) {
    struct Case {
        MouseFilter top, mid;
        std::vector<std::string> expect;
        bool taken;
    };
    const Case cases[] = {
        {MouseFilter::Stop, MouseFilter::Stop, {"top:down"}, true},
        {MouseFilter::Pass, MouseFilter::Stop, {"top:down", "mid:down"}, true},
        {MouseFilter::Pass, MouseFilter::Pass, {"top:down", "mid:down", "base:down"}, true},
        {MouseFilter::Ignore, MouseFilter::Stop, {"mid:down"}, true},
        // Ignored controls are see-through: what lies under them is hit.
        {MouseFilter::Ignore, MouseFilter::Ignore, {"behind:down"}, true},
    };
    for (const Case& c : cases) {
        UiRoot ui;
        std::vector<std::string> log;
        auto& base = ui.root().add<Probe>("base", log);
        base.set_rect({0, 0, 200, 200});
        // A sibling under `mid`: passing goes to the parent, never to what lies behind.
        auto& behind = base.add<Probe>("behind", log);
        behind.set_rect({0, 0, 100, 100});
        auto& mid = base.add<Probe>("mid", log);
        mid.set_rect({0, 0, 100, 100});
        mid.set_mouse_filter(c.mid);
        auto& top = mid.add<Probe>("top", log);
        top.set_rect({0, 0, 50, 50});
        top.set_mouse_filter(c.top);
        EXPECT_EQ(ui.input(down({10, 10})), c.taken);
        // Hover lines land in the same log. Dropping everything but the presses leaves just the
        // order in which the controls saw the press.
        std::erase_if(log, [](const std::string& l) { return !l.ends_with(":down"); });
        EXPECT_EQ(log, c.expect);
    }
}

// The return value tells the caller whether the interface used the event. False leaves it to the
// game, so a press on empty space or a key with no focus owner must not be reported as used.
TEST(Routing, EmptySpaceIsLeftToTheGame) {
    UiRoot ui;
    auto& b = ui.root().add<Button>("b");
    b.set_rect({0, 0, 50, 50});
    EXPECT_FALSE(ui.input(down({300, 300})));
    EXPECT_FALSE(ui.input(key(Key::A)));
    EXPECT_TRUE(ui.input(down({10, 10})));
}

// The control that takes a press keeps receiving the pointer until release, wherever it moves.
// That is why the move and the release at x = 120, which is inside `b`, are both logged by `a`,
// and `b` is entered only afterwards.
TEST(Routing, PressCapturesThePointerUntilRelease) {
    UiRoot ui;
    std::vector<std::string> log;
    auto& a = ui.root().add<Probe>("a", log, true);
    a.set_rect({0, 0, 50, 50});
    auto& b = ui.root().add<Probe>("b", log, true);
    b.set_rect({100, 0, 50, 50});
    ui.input(down({10, 10}));
    EXPECT_EQ(ui.pointer_capture(), &a);
    ui.input(move({120, 10}));  // over b, but a holds the pointer
    ui.input(up({120, 10}));
    ui.input(move({121, 10}));  // released: b again
    EXPECT_EQ(ui.pointer_capture(), nullptr);
    const std::vector<std::string> expect = {"a:down", "a:move", "a:up", "b:enter", "b:move"};
    // Hover enter lines come from the press position too.
    std::vector<std::string> no_first_enter(log.begin(), log.end());
    // When `a` is entered and left is not what this test fixes, so only those lines are removed.
    // The enter line of `b` stays, because its place after "a:up" is the point.
    std::erase(no_first_enter, "a:enter");
    std::erase(no_first_enter, "a:exit");
    EXPECT_EQ(no_first_enter, expect);
}

// A button fires on release, and only if the pointer is over it then. The count stays 0 for the
// release at x = 300, becomes 1 for the plain click and 2 for the press that leaves and comes
// back.
TEST(Routing, ButtonReleasedOutsideDoesNotFire) {
    UiRoot ui;
    int pressed = 0;
    auto& b = ui.root().add<Button>("OK", "ok");
    b.set_rect({0, 0, 100, 40});
    b.on_pressed = [&] { ++pressed; };
    ui.input(down({10, 10}));
    ui.input(move({300, 10}));
    EXPECT_EQ(b.draw_mode(), DrawMode::Normal);  // dragged off: shown as let go
    ui.input(up({300, 10}));
    EXPECT_EQ(pressed, 0);
    click(ui, {10, 10});
    EXPECT_EQ(pressed, 1);
    // Dragged off and back on counts.
    ui.input(down({10, 10}));
    ui.input(move({300, 10}));
    ui.input(move({20, 10}));
    ui.input(up({20, 10}));
    EXPECT_EQ(pressed, 2);
}

// The old control's exit comes before the new one's enter, and an enter comes before the first
// move. Moving to empty space has to send an exit as well, or `b` would stay lit.
TEST(Routing, HoverEntersAndExits) {
    UiRoot ui;
    std::vector<std::string> log;
    auto& a = ui.root().add<Probe>("a", log);
    a.set_rect({0, 0, 50, 50});
    auto& b = ui.root().add<Probe>("b", log);
    b.set_rect({100, 0, 50, 50});
    ui.input(move({10, 10}));
    EXPECT_TRUE(a.is_hovered());
    ui.input(move({110, 10}));
    ui.input(move({300, 300}));
    EXPECT_FALSE(b.is_hovered());
    const std::vector<std::string> expect = {"a:enter", "a:move", "a:exit", "b:enter", "b:move", "b:exit"};
    EXPECT_EQ(log, expect);
}

// The icon lies on top and is hit first, but since it passes, the hover extends to its parent.
// Without that the button would lose its hover look whenever the pointer crossed its own icon.
TEST(Routing, HoverCoversThePassChain) {
    UiRoot ui;
    auto& button = ui.root().add<Button>("b");
    button.set_rect({0, 0, 100, 100});
    auto& icon = button.add<Control>("icon");
    icon.set_rect({10, 10, 30, 30});
    icon.set_mouse_filter(MouseFilter::Pass);
    ui.input(move({20, 20}));
    EXPECT_TRUE(icon.is_hovered());
    EXPECT_TRUE(button.is_hovered());
    EXPECT_EQ(button.draw_mode(), DrawMode::Hover);
}

TEST(Routing, HidingAHoveredControlExitsIt) {
    UiRoot ui;
    std::vector<std::string> log;
    auto& a = ui.root().add<Probe>("a", log);
    a.set_rect({0, 0, 50, 50});
    ui.input(move({10, 10}));
    // No pointer event follows, so the exit has to come from hiding itself. Otherwise the control
    // would come back later still looking hovered.
    a.hide();
    EXPECT_FALSE(a.is_hovered());
    EXPECT_EQ(log.back(), "a:exit");
}

// One finger acts as the pointer, and the platform also sends a mouse copy of the same touch. If
// the copies were handled too, a single tap could press the button twice.
TEST(Routing, TouchIsThePointerAndEmulatedCopiesAreSkipped) {
    UiRoot ui;
    int pressed = 0;
    auto& b = ui.root().add<Button>("b");
    b.set_rect({0, 0, 100, 40});
    b.on_pressed = [&] { ++pressed; };
    InputEvent t;
    t.type = InputType::TouchDown;
    t.position = {10, 10};
    ui.input(t);
    InputEvent copy = down({10, 10});
    copy.emulated = true;  // the platform's mouse copy of the same touch
    ui.input(copy);
    // A second finger does not steal the pointer.
    InputEvent other = t;
    // The second finger lands on empty space while the first still holds the button. It must not
    // move the pointer there, or the first finger's release would no longer count as a press.
    other.finger = 1;
    other.position = {500, 500};
    ui.input(other);
    // Still the first finger, since only the copy in `other` had its number changed.
    t.type = InputType::TouchUp;
    ui.input(t);
    copy.type = InputType::MouseButtonReleased;
    ui.input(copy);
    EXPECT_EQ(pressed, 1);
}

// With no focus owner, Tab goes to the first control that can take focus, and after the last it
// starts again. The second argument of key() reverses the walk, which wraps from `a` back to `c`.
TEST(Focus, TabWalksFocusableControlsAndKeysActivate) {
    UiRoot ui;
    std::vector<std::string> pressed;
    auto make = [&](const char* n, double x) -> Button& {
        auto& b = ui.root().add<Button>(n, n);
        b.set_rect({x, 0, 80, 40});
        // `n` is captured by value because it is a parameter that ends with the helper, while the
        // literal it points to lives on.
        b.on_pressed = [&pressed, n] { pressed.push_back(n); };
        return b;
    };
    Button& a = make("a", 0);
    Button& off = make("off", 100);
    off.set_disabled(true);
    Button& nofocus = make("nofocus", 200);
    nofocus.set_focus_mode(FocusMode::None);
    Button& c = make("c", 300);

    EXPECT_TRUE(ui.input(key(Key::Tab)));
    EXPECT_EQ(ui.focus_owner(), &a);
    ui.input(key(Key::Enter));
    ui.input(key_up(Key::Enter));
    EXPECT_TRUE(ui.input(key(Key::Tab)));  // skips the disabled one and the unfocusable one
    EXPECT_EQ(ui.focus_owner(), &c);
    ui.input(key(Key::Space));
    ui.input(key_up(Key::Space));
    ui.input(key(Key::Tab));  // wraps around
    EXPECT_EQ(ui.focus_owner(), &a);
    ui.input(key(Key::Tab, true));
    EXPECT_EQ(ui.focus_owner(), &c);
    // One entry for each key used: the key-down and key-up pair together count as a single press.
    const std::vector<std::string> expect = {"a", "c"};
    EXPECT_EQ(pressed, expect);
}

// Pressing Up on the top control keeps the focus where it is, so arrows don't wrap as Tab does.
TEST(Focus, ArrowsWalkToTheNearestControlInThatDirection) {
    UiRoot ui;
    // A menu column with a pair of small buttons under it.
    auto place = [&](const char* n, Rect r) -> Button& {
        auto& b = ui.root().add<Button>(n, n);
        b.set_rect(r);
        return b;
    };
    Button& play = place("play", {100, 100, 200, 44});
    Button& map = place("map", {100, 160, 200, 44});
    Button& back = place("back", {100, 220, 95, 44});
    Button& ok = place("ok", {205, 220, 95, 44});
    map.grab_focus();
    struct Step {
        Key key;
        Button* expect;
    };
    // Going down from `map` is a tie: its centre is at x = 200, and those of `back` and `ok` are
    // at 147.5 and 252.5, both 52.5 away in the same row. The left one, which was also added
    // first, has to win.
    const Step steps[] = {{Key::Up, &play}, {Key::Up, &play}, {Key::Down, &map},
                          {Key::Down, &back}, {Key::Right, &ok}, {Key::Up, &map}};
    for (const Step& s : steps) {
        ui.input(key(s.key));
        EXPECT_EQ(ui.focus_owner(), s.expect) << s.expect->text();
    }
}

// A press changes the focus even when it lands on something that can't take it. Both a button
// without focus and empty space leave no owner, after which Enter goes unused.
TEST(Focus, ClickFocusesAndEmptyClickClears) {
    UiRoot ui;
    auto& a = ui.root().add<Button>("a", "a");
    a.set_rect({0, 0, 80, 40});
    auto& plain = ui.root().add<Button>("p", "p");
    plain.set_rect({100, 0, 80, 40});
    plain.set_focus_mode(FocusMode::None);
    click(ui, {10, 10});
    EXPECT_TRUE(a.has_focus());
    click(ui, {110, 10});  // a button that never takes focus takes it away
    EXPECT_EQ(ui.focus_owner(), nullptr);
    click(ui, {10, 10});
    click(ui, {600, 600});
    EXPECT_EQ(ui.focus_owner(), nullptr);
    // Keys without a focus owner are the game's.
    EXPECT_FALSE(ui.input(key(Key::Enter)));
}

TEST(QueueFree, ClearingTheScreenFromAButtonHandler) {
    UiRoot ui;
    int old_presses = 0;
    auto& b = ui.root().add<Button>("go", "Go");
    b.set_rect({0, 0, 100, 40});
    // This handle does not keep the button alive. It turns false once the control is freed, so the
    // test can check that without touching freed memory.
    Ref<Control> old(&b);
    b.on_pressed = [&] {
        ++old_presses;
        // The button whose handler is running is one of the children being cleared, so it can only
        // be queued here and must live until its event is over.
        ui.root().clear_children();
        // The next screen is built at once, under the same names.
        auto& n = ui.root().add<Button>("next", "Go");
        n.set_rect({0, 0, 100, 40});
    };
    click(ui, {10, 10});
    EXPECT_EQ(old_presses, 1);
    EXPECT_FALSE(old) << "freed after the event";
    // The old and the new button share a name for a while. The lookup must find the new one, or
    // the next screen would be wired to a control that is going away.
    Control* found = ui.root().find("Go");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(static_cast<Button*>(found)->text(), "next");
    EXPECT_EQ(ui.root().child_count(), 1u);
    // Lands on the new button, which has no handler. The count stays at 1, so the old handler is
    // not reached again.
    click(ui, {10, 10});
    EXPECT_EQ(old_presses, 1);
}

TEST(QueueFree, SelfFreeWhilePassingToParent) {
    UiRoot ui;
    std::vector<std::string> log;
    auto& parent = ui.root().add<Probe>("parent", log);
    parent.set_rect({0, 0, 100, 100});
    // Queues itself while handling the press and then returns false, so with its Pass filter the
    // same event still has to travel on to the parent.
    struct Suicidal : Control {
        bool gui_input(const InputEvent&) override {
            queue_free();
            return false;
        }
    };
    auto& s = parent.add<Suicidal>();
    s.set_rect({0, 0, 50, 50});
    s.set_mouse_filter(MouseFilter::Pass);
    ui.input(down({10, 10}));
    // The child is gone once input() returns, with no update needed.
    EXPECT_EQ(parent.child_count(), 0u);
    EXPECT_NE(std::find(log.begin(), log.end(), "parent:down"), log.end());
    // The parent is the one that took the press, so it holds the pointer, and not the child that
    // was hit first.
    EXPECT_EQ(ui.pointer_capture(), &parent);
    ui.input(up({10, 10}));
}

TEST(QueueFree, FreeingTheFocusedOrCapturedControlForgetsIt) {
    UiRoot ui;
    auto& b = ui.root().add<Button>("b");
    b.set_rect({0, 0, 80, 40});
    ui.input(down({10, 10}));
    EXPECT_EQ(ui.pointer_capture(), &b);
    EXPECT_EQ(ui.focus_owner(), &b);
    // Capture and focus are dropped as soon as the control is queued, not when it is freed.
    // Waiting would leave the root with pointers to a dead control.
    b.queue_free();
    EXPECT_EQ(ui.pointer_capture(), nullptr);
    EXPECT_EQ(ui.focus_owner(), nullptr);
    ui.update(0.016);
    // The release arrives after its button is gone and finds no capture, which must be harmless.
    ui.input(up({10, 10}));
    EXPECT_EQ(ui.root().child_count(), 0u);
}

// A screen change from a button's own action clears and frees the whole interface at once.
TEST(QueueFree, ButtonThatClearsTheInterfaceAndFlushesSurvivesItsClick) {
    UiRoot ui;
    int presses = 0;
    Control* next = nullptr;
    auto& b = ui.root().add<Button>("start");
    b.set_rect({0, 0, 80, 40});
    b.on_pressed = [&] {
        ++presses;
        ui.root().clear_children();
        // Asks for the queued controls to be freed at once, although this handler belongs to one
        // of them and is still running. The click has to get through to its end, with the new
        // button as the only child left.
        ui.flush_frees();
        next = &ui.root().add<Button>("next");
        next->set_rect({0, 0, 80, 40});
    };
    click(ui, {10, 10});
    EXPECT_EQ(presses, 1);
    ASSERT_EQ(ui.root().child_count(), 1u);
    EXPECT_EQ(ui.root().children()[0], next);
}

// The same screen change from a press that comes from outside any event (the touch controls,
// keyboard navigation): the root's press hook still sees a live button, freed only afterwards.
TEST(QueueFree, ButtonPressedDirectlyOutlivesItsHook) {
    UiRoot ui;
    std::string heard;
    // Copies the name while the hook runs, because the button may be freed as soon as the press is
    // over and the reference would then be dead.
    ui.on_button_pressed = [&](BaseButton& pressed) { heard = pressed.name(); };
    auto& b = ui.root().add<Button>("start", "Start");
    b.set_rect({0, 0, 80, 40});
    Ref<Control> old(&b);
    b.on_pressed = [&] {
        ui.root().clear_children();
        ui.flush_frees();
        ui.root().add<Button>("next", "Next");
    };
    // No input event surrounds this call, so the end of an event can't do the freeing. The press
    // itself has to keep the button alive and let it go afterwards, without an update.
    b.press();
    EXPECT_EQ(heard, "Start");
    EXPECT_FALSE(old) << "freed once the press is over";
    ASSERT_EQ(ui.root().child_count(), 1u);
}

// find() looks through all depths for a name, while find_path() follows the given steps and
// understands "..".
TEST(Tree, FindByNameAndPath) {
    UiRoot ui;
    auto& menu = ui.root().add<Control>("Menu");
    auto& row = menu.add<Control>("Row");
    auto& play = row.add<Button>("开始", "Play");
    EXPECT_EQ(ui.root().find("Play"), &play);
    EXPECT_EQ(ui.root().find_path("Menu/Row/Play"), &play);
    EXPECT_EQ(play.find_path("../.."), &menu);
    EXPECT_EQ(ui.root().find_path("Menu/Nope"), nullptr);
    // Removing a child hands its ownership to the caller, so the button survives outside the tree
    // and the `play` reference stays valid. Adding it to `menu` passes the ownership on.
    auto owned = row.remove_child(play);
    EXPECT_EQ(ui.root().find("Play"), nullptr);
    menu.add_child(std::move(owned));
    EXPECT_EQ(ui.root().find_path("Menu/Play"), &play);
}

TEST(Modal, DialogBlocksWhatIsBehindAndEscapeCancels) {
    UiRoot ui;
    int behind = 0, canceled = 0, ok = 0;
    auto& b = ui.root().add<Button>("behind");
    b.set_rect({0, 0, 100, 40});
    b.on_pressed = [&] { ++behind; };
    auto& d = ui.root().add<Dialog>("标题", "正文");
    d.add_button("好", [&] { ++ok; }, true);
    d.on_canceled = [&] { ++canceled; };
    d.popup();
    ui.update(0.016);
    // Would press the button behind if no dialog were open. The same click is repeated after the
    // dialog has closed and then counts, which proves that the dialog was what stopped it.
    click(ui, {10, 10});
    EXPECT_EQ(behind, 0);
    // An unused key returns false when nothing is open. Here it is reported as used, so the game
    // does not react behind the dialog.
    EXPECT_TRUE(ui.input(key(Key::A)));  // keys stay with the dialog
    ui.input(key(Key::Escape));
    EXPECT_EQ(canceled, 1);
    ui.update(0.016);
    EXPECT_EQ(ui.root().find("Dialog"), nullptr);
    click(ui, {10, 10});
    EXPECT_EQ(behind, 1);
    // Escape must run the cancel path alone and not the default button.
    EXPECT_EQ(ok, 0);
}

TEST(Modal, EnterPressesTheDefaultButton) {
    UiRoot ui;
    int ok = 0;
    auto& d = ui.root().add<Dialog>("标题", "正文");
    d.add_cancel_button();
    d.add_button("确定", [&] { ++ok; }, true);
    d.popup();
    ui.update(0.016);
    // The default button takes the focus although the cancel button was added first, so Enter
    // confirms without any Tab.
    EXPECT_EQ(ui.focus_owner(), d.buttons()[1]);
    ui.input(key(Key::Enter));
    ui.input(key_up(Key::Enter));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(ui.root().find("Dialog"), nullptr);  // closed and freed
}

TEST(Modal, PopupClosesOnOutsideClickWhichIsEaten) {
    UiRoot ui;
    int behind = 0, chosen = -1;
    auto& other = ui.root().add<Button>("other");
    other.set_rect({600, 0, 100, 40});
    other.on_pressed = [&] { ++behind; };
    auto& m = ui.root().add<MenuButton>("窗口", "Mode");
    m.set_rect({0, 0, 160, 40});
    m.set_items({{"窗口"}, {"全屏"}, {"", false, true}, {"无边框", true}});
    m.on_item_selected = [&](int i) { chosen = i; };
    click(ui, {10, 10});
    ASSERT_TRUE(m.popup_open());
    // Lies over the other button. The click only closes the menu, so the user has to click again
    // to press what is there.
    click(ui, {650, 10});
    EXPECT_EQ(behind, 0);
    ui.update(0.016);
    EXPECT_FALSE(m.popup_open());
    // Open again and choose the second item (rows start 8 below the popup's top at 44).
    click(ui, {10, 10});
    ASSERT_TRUE(m.popup_open());
    // The middle of the second row, one and a half rows below the first row's top. Its index is 1,
    // as checked below.
    const double row2 = 44 + PopupList::PADDING + PopupList::ROW_HEIGHT * 1.5;
    click(ui, {20, row2});
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(m.selected(), 1);
    ui.update(0.016);
    EXPECT_FALSE(m.popup_open());
}

TEST(Scroll, WheelOverAButtonScrollsTheList) {
    UiRoot ui;
    auto& list = ui.root().add<ScrollList>("list");
    list.set_rect({0, 0, 200, 200});
    // Ten buttons of height 40 take at least 400 in a list 200 high, so there is something to
    // scroll.
    for (int i = 0; i < 10; ++i) {
        auto& b = list.content().add<Button>("item " + std::to_string(i));
        b.set_size({100, 40});
    }
    ui.update(0.016);
    EXPECT_GT(list.max_scroll(), 0.0);
    // The wheel event hits a button but has to reach the list around it. Two notches down move the
    // content by two wheel steps.
    EXPECT_TRUE(ui.input(test::wheel({50, 50}, -2)));
    EXPECT_DOUBLE_EQ(list.scroll(), 2 * ScrollList::WHEEL_STEP);
    // Clipped: a button scrolled out above the list is not hit.
    Control* first = list.content().child(0);
    EXPECT_NE(ui.control_at({50, 15}), first);
    // Scrolls back just until the first item shows, which for the topmost one is the very start.
    list.ensure_visible(*first);
    EXPECT_DOUBLE_EQ(list.scroll(), 0.0);
}

}  // namespace
}  // namespace yw::ui
