/*
 * Runs the title screen as a small playable world with buttons over it. Opening it resets the
 * shared play state, loads a one-bank layout and builds the widgets; after that each focused
 * update steps the world with the same controls and fixed step as a level. Progress is read once
 * per opening, into the choices and the pond marks. The marks are drawn by a widget node that
 * calls back into the menu, and the phone layout finds its widgets again by name.
 */
#include "screens/night_menu.h"

#include <algorithm>
#include <cmath>

#include "core/level_builders.h"
#include "core/rect_rules.h"
#include "files/progress.h"
#include "platform/platform.h"
#include "present/art_regions.h"
#include "shell/campaign_rules.h"
#include "shell/game.h"
#include "ui/button.h"
#include "ui/widgets.h"

namespace yw::screens {

namespace {

// The y equals the bank's top edge, so the frog starts standing on it. layout_mobile also relies
// on this, taking the bank's screen height from this point.
constexpr Vec2 POND_SPAWN{640.0, 660.0};
constexpr Rect POND_BANK{40.0, 660.0, 1200.0, 40.0};
constexpr Rect WORKSHOP_BUTTON{1050.0, 32.0, 192.0, 42.0};
constexpr Vec2 MOBILE_TITLE_SIZE{520.0, 180.0};
constexpr double MOONFIN_SCALE = 1.2;

// Progress that is not an object, such as null, counts as nothing cleared; otherwise the first
// cleared entry settles it.
bool any_cleared(const nlohmann::json& progress) {
    if (!progress.is_object()) return false;
    for (const auto& [key, value] : progress.items()) {
        if (files::counts_as_cleared(progress, key)) return true;
    }
    return false;
}

// The drawing node of the pond marks: it sits at the canvas origin whatever the centring.
class PondMarksNode : public ui::Control {
public:
    // Calls follow() at once so the node is already placed if it is drawn before its first
    // process. It ignores the mouse because it covers the whole canvas, buttons included.
    PondMarksNode(NightMenu& menu, Game& game) : Control("PondMarks"), menu_(menu), game_(game) {
        set_mouse_filter(ui::MouseFilter::Ignore);
        follow();
    }
    void process(double) override { follow(); }
    void draw(Canvas& canvas) override { menu_.draw_marks(game_, canvas); }

private:
    void follow() {
        // Cancels the centring offset of the interface: with an offset of (100, 0) the node goes
        // to (-100, 0). Repeating this each frame keeps up with a resized canvas.
        set_position(-game_.camera.ui_center_offset());
        set_size(game_.camera.canvas_size());
    }
    // Both references are borrowed, so the menu and the game must outlive the node.
    NightMenu& menu_;
    Game& game_;
};

}  // namespace

// The ids matter beyond this list: build_widgets picks the action by id, and the button names that
// layout_mobile looks up are made from it. Only the primary choice gets the default focus.
std::vector<MenuChoice> menu_choices(const nlohmann::json& progress) {
    return {
        {"continue",
         any_cleared(progress) ? "继续游戏" : "开始游戏",
         {510, 476, 260, 82},
         30,
         true},
        {"levels", "选择关卡", {274, 500, 196, 64}, 25, false},
        {"settings", "设置", {810, 506, 164, 60}, 25, false},
        {"quit", "退出", {1020, 510, 140, 56}, 25, false},
    };
}

std::vector<int> pond_marks(const nlohmann::json& progress, const std::vector<std::string>& ids,
                            const std::vector<int>& seen) {
    std::vector<int> out = completed_pond_groups(progress, ids);
    for (int k : seen) {
        // Out-of-range entries in `seen` are dropped here; -1, for instance, never reaches the
        // result.
        if (k >= 0 && k < POND_GROUP_COUNT) out.push_back(k);
    }
    // std::unique removes only neighbouring repeats, so the sort has to come first. Complete {1}
    // with seen {0, 1} gives {1, 0, 1}, then {0, 1, 1}, then {0, 1}.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

LevelLayout title_pond_layout() {
    LevelLayout l;
    l.id = std::string(TITLE_POND_ID);
    l.spawn = POND_SPAWN;
    l.terrain.push_back(
        levels::platform(POND_BANK.x, POND_BANK.y, POND_BANK.w, POND_BANK.h, false));
    return l;
}

NightMenu::NightMenu() : Screen({.runs_itself = true}) {}
NightMenu::~NightMenu() = default;

void NightMenu::enter(Game& game) {
    open(game);
}

void NightMenu::open(Game& game) {
    // The same menu instance is opened many times, so the pictures load only once. The art keeps a
    // pointer to poses_, which stays valid because the map is a member and the menu cannot be
    // copied.
    if (!art_.loaded()) {
        art_.load(game.platform);
        art_.pose_states = &poses_;
    }
    CampaignFlow& flow = game.flow;
    // Fixed for this opening; a group completed later appears the next time the menu opens.
    pond_groups_ = pond_marks(flow.progress, flow.campaign_ids(), flow.pond_seen);

    // The play state starts over as for a level, on the menu's own fresh world.
    flow.editor_test = false;
    game.presenter->reset_feedback(game);
    game.camera.forget_framing();
    game.use_night_art();
    *game.world = World{};
    game.world->load_layout(title_pond_layout());
    // Has to follow the world's replacement, which would wipe it, and precede configure_scene,
    // which sets up the scene for this world.
    game.world->level_index = TITLE_POND_INDEX;
    game.presenter->configure_scene(game);
    game.tongue.reset();
    game.play_elapsed = 0.0;
    game.status.toast_left = 0.0;
    // A jump still queued from the previous screen would otherwise make the frog leap as the menu
    // opens.
    game.controls.jump_queued = false;
    game.fixed_step.accumulator = 0.0;
    elapsed_ = 0.0;
    // A false left over from an earlier opening would make update return before stepping the pond.
    focused_ = true;

    // build_widgets and layout_mobile both read options_, so it is filled before either runs.
    options_ = menu_choices(flow.progress);
    // The camera is brought up to date before the widgets are built, because the marks node and
    // the phone layout take their positions from it.
    game.camera.update();
    game.presenter->reset_motion(game);
    game.presenter->reset_stage(game);
    build_widgets(game);
    game.widgets.layout();
}

void NightMenu::build_widgets(Game& game) {
    ui::Control& ui = game.widgets.node();
    ui.add<PondMarksNode>(*this, game);

    auto& title = ui.add<ui::Picture>(art::TITLE.path, Rect{}, "MenuTitle");
    title.set_rect(art::TITLE_BOX);
    title.set_fit(ui::FitMode::Keep);
    title.set_mouse_filter(ui::MouseFilter::Ignore);

    for (const MenuChoice& choice : options_) {
        std::function<void()> action;
        if (choice.id == "continue") {
            // The level is looked up when the button is clicked, not when it is built.
            action = [&game] { game.start_level(game.flow.next_unfinished()); };
        } else if (choice.id == "levels") {
            action = [&game] { game.flow.show_levels(); };
        } else if (choice.id == "settings") {
            action = [&game] { game.flow.show_settings(); };
        } else {
            // Every id not matched above ends here, so a new choice without its own branch would
            // ask to quit.
            action = [&game] { game.request_quit(); };
        }
        // A choice runs inside its click: the interface frees what it clears only once the
        // click has been handled, so the button may end the menu from its own handler.
        ui::Button& b = game.widgets.button(choice.text, choice.rect, std::move(action), choice.primary);
        b.add_font_size_override("font_size", choice.font_size);
        b.set_name("Menu_" + choice.id);
        // The keys and the pad start on the main choice; Space stays the frog's jump until an
        // arrow has picked a choice.
        if (choice.primary) game.widgets.set_default_focus(b);
    }
    if (game.is_mobile()) game.mobile->mount(game);
    if (!game.is_mobile()) {
        ui::Button& b = game.widgets.button(
            "关卡工坊 F2", WORKSHOP_BUTTON, [&game] { game.flow.enter_editor(); }, false, true);
        b.set_name("Menu_workshop");
    }
    // Forgets the area measured for the previous widgets; on a phone the layout below records the
    // current one.
    last_safe_ = {};
    last_canvas_ = {};
    if (game.is_mobile()) layout_mobile(game, game.camera.safe_rect());
}

// Shifts the choices as one group, so their spacing is kept: design x 640 lands on the safe area's
// centre and design y 746 on the bank's screen height. With the centre at 700 and the bank at 700
// the shift is (60, -46), and "continue" moves from (510, 476) to (570, 430) before the origin is
// subtracted.
void NightMenu::layout_mobile(Game& game, const Rect& safe) {
    last_safe_ = safe;
    last_canvas_ = game.camera.canvas_size();
    const Vec2 origin = game.camera.ui_center_offset();
    const double bank = game.camera.world_to_screen(POND_SPAWN).y;
    const Vec2 shift{safe.center().x - 640.0, bank - 746.0};
    for (const MenuChoice& choice : options_) {
        if (ui::Control* b = game.widgets.node().find("Menu_" + choice.id)) {
            b->set_position(choice.rect.position() + shift - origin);
        }
    }
    if (ui::Control* title = game.widgets.node().find("MenuTitle")) {
        // The title sits 480 above the bank but at least 24 below the safe area's top. With safe.y
        // at 0, a bank at 700 gives 220, while a bank at 460 would give -20 and is held at 24.
        const Vec2 at{safe.center().x - MOBILE_TITLE_SIZE.x / 2.0,
                      std::max(safe.y + 24.0, bank - 480.0)};
        title->set_rect({at - origin, MOBILE_TITLE_SIZE});
    }
}

void NightMenu::update(Game& game, double delta) {
    const Camera& camera = game.camera;
    // Checked before the focus test, so a canvas that changes while the window is unfocused is
    // still laid out again.
    if (game.is_mobile() &&
        (!(camera.safe_rect() == last_safe_) || !(camera.canvas_size() == last_canvas_))) {
        layout_mobile(game, camera.safe_rect());
    }
    if (!focused_) return;
    // After a long stall the pond moves on by at most FRAME_CAP instead of catching up.
    const double dt = std::min(delta, FRAME_CAP);
    elapsed_ += dt;

    World& world = *game.world;
    // Kept to measure how far the fixed steps really move the world, which can differ from dt.
    const double t0 = world.time;
    // The frog walks and jumps on the bank exactly as in play.
    game.fixed_step.run(world, dt, game.controls);
    game.camera.update();
    game.tongue.advance(dt);
    game.consume_events();
    // Handling the events may have switched screens, and the effects are then no longer the menu's
    // to advance.
    if (game.screen() != ScreenId::menu) return;
    // The frog's animation, the foliage and the stage follow the pond's own time.
    game.presenter->advance_effects(game, std::max(0.0, world.time - t0), dt);
}

bool NightMenu::input(Game& game, const InputEvent& e) {
    switch (e.type) {
        case InputType::MouseButtonPressed:
            if (e.button != MouseButton::Left && e.button != MouseButton::Right) return false;
            fire(game, game.camera.screen_to_world(e.position));
            // The click counts as handled even when the shot is refused.
            return true;
        case InputType::KeyPressed:
        case InputType::GamepadPressed:
            // Tested before Escape, so a key bound to jump jumps whatever else it does here. The
            // jump is only queued; the fixed step in update receives it through the controls.
            if (game.controls.action_of(e) == Action::jump) {
                game.controls.jump_queued = true;
                return true;
            }
            if (e.pressed(Key::Escape)) {
                game.tongue.clear();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void NightMenu::focus_changed(Game& game, bool focused) {
    focused_ = focused;
    if (focused) return;
    // Otherwise a jump pressed just before the focus was lost would happen on return.
    game.controls.jump_queued = false;
    game.tongue.clear();
}

void NightMenu::back(Game& game) { game.request_quit(); }

bool NightMenu::fire(Game& game, Vec2 point) {
    // The pond stands still without the focus, the tongue too.
    return focused_ && game.tongue.fire_at_pond(point);
}

// All motion comes from elapsed_, which stops without the focus, so the marks freeze along with
// the pond. Positions hang on the canvas centre and the waterline.
void NightMenu::draw_marks(Game& game, Canvas& canvas) {
    const double c = game.camera.canvas_size().x * 0.5;
    const double w = game.camera.waterline();
    const double t = elapsed_;
    const auto shows = [&](int k) {
        return std::find(pond_groups_.begin(), pond_groups_.end(), k) != pond_groups_.end();
    };
    if (shows(0)) {
        const Color glow = Color::from_hex("e1f3b2");
        // Twelve lights 83 apart run from c - 470 to c + 443 before drifting. Adding i to the
        // phase keeps them from moving in step.
        for (int i = 0; i < 12; ++i) {
            const Vec2 p{c - 470.0 + 83.0 * i + 9.0 * std::sin(0.5 * t + i),
                         w - 150.0 + 38.0 * std::sin(2.1 * i) + 7.0 * std::cos(0.7 * t + i)};
            canvas.draw_circle(p, 6.0, glow.with_alpha(0.05));
            canvas.draw_circle(p, 1.6, glow.with_alpha(0.5));
        }
    }
    if (shows(1)) {
        // The boxes start 65 apart and are 80 wide, so neighbours overlap by 15.
        for (int i = 0; i < 3; ++i) {
            art_.draw(canvas, "lilies",
                      {c + 160.0 + 65.0 * i, w + 12.0 + 2.0 * std::sin(0.8 * t + i), 80.0, 30.0});
        }
    }
    if (shows(2)) {
        const Vec2 at{c + 370.0, w + 5.0 + 3.0 * std::sin(t)};
        Actor fin = World::make_actor("pond_moonfin", Kind::mob, at + Vec2{0.0, 14.0}, {});
        fin.grounded = true;
        // The actor is rebuilt on every draw, while its pose stays in poses_ under its id, the map
        // that open() gave to art_.
        present::PoseState& pose = poses_[fin.id];
        pose.age = t;
        pose.facing = -1.0;
        // Scales about `at` rather than the canvas origin: a point 10 to its right lands 12 to its
        // right.
        const TransformScope scaled(canvas, Transform::translation(at) *
                                                Transform::scaling(MOONFIN_SCALE) *
                                                Transform::translation(-at));
        art_.draw_moonfin(canvas, fin, rect(fin));
    }
}

}  // namespace yw::screens
