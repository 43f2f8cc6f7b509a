/*
 * Turns raw touches into walking, jumping, widget presses and taps on the scene. input() passes
 * each event to press(), drag() or release(); press() gives the finger a role by trying the pad,
 * then the widgets, then an open dialog, then the scene, and fingers_ keeps it until the finger
 * lifts or reset() runs. Only a walking finger changes role while down. held() and direction() are
 * read back from the same map, and the pad is drawn from held(). Hit tests and drawing share
 * rects_, so layout() has to follow a change of canvas size or safe area.
 */
#include "screens/mobile_controls.h"

#include <algorithm>

#include "core/rect_rules.h"
#include "screens/mobile_pad.h"
#include "screens/night_menu.h"
#include "shell/game.h"
#include "ui/button.h"
#include "ui/slider.h"
#include "ui/ui_root.h"

namespace yw::screens {

namespace {

MobileControls::Role role_of(PadButton b) {
    switch (b) {
        case PadButton::left:
            return MobileControls::Role::left;
        case PadButton::right:
            return MobileControls::Role::right;
        case PadButton::jump:
            return MobileControls::Role::jump;
    }
    return MobileControls::Role::scene;
}

// move_out counts as walking, so a finger that slid off can slide back on and start the frog
// again.
bool walking(MobileControls::Role r) {
    return r == MobileControls::Role::left || r == MobileControls::Role::right ||
           r == MobileControls::Role::move_out;
}

bool takes_touch(const ui::Control& c) {
    return dynamic_cast<const ui::BaseButton*>(&c) || dynamic_cast<const ui::Slider*>(&c);
}

// Goes through the children from last to first. A hidden or dying control rules out its whole
// branch, while children reaching outside a parent that does not clip can still be hit.
ui::Control* search(const ui::Control& c, Vec2 p) {
    if (!c.visible() || c.is_queued_for_deletion()) return nullptr;
    // A clipping container (a scrolling list) hides what lies outside it: no touch there.
    if (!c.clip_children() || point_inside(c.global_rect(), p)) {
        const std::vector<ui::Control*> children = c.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (ui::Control* hit = search(**it, p)) return hit;
        }
    }
    if (takes_touch(c) && point_inside(input_rect(c), p)) return const_cast<ui::Control*>(&c);
    return nullptr;
}

bool in_play_or_menu(ScreenId s) {
    return s == ScreenId::play || s == ScreenId::menu;
}

}  // namespace

// The fixed margins apply until the safe area cuts in deeper. A 1280 x 800 canvas that is safe
// throughout gives left 44, bottom 774 and jump_right 1234: the move buttons start at x 44 and 208
// with their top at 630, and the jump button at (1050, 590).
std::array<Rect, 3> pad_layout(Vec2 canvas, const Rect& s) {
    const double left = std::max(44.0, s.x + 16.0);
    const double bottom = std::min(canvas.y - 26.0, s.bottom() - 20.0);
    const double jump_right = std::min(canvas.x - 46.0, s.right() - 16.0);
    return {Rect{left, bottom - MOVE_SIZE, MOVE_SIZE, MOVE_SIZE},
            Rect{left + MOVE_SIZE + 20.0, bottom - MOVE_SIZE, MOVE_SIZE, MOVE_SIZE},
            Rect{jump_right - JUMP_SIZE, bottom - JUMP_SIZE, JUMP_SIZE, JUMP_SIZE}};
}

Rect input_rect(const ui::Control& widget) {
    const Rect r = widget.global_rect();
    const auto* b = dynamic_cast<const ui::BaseButton*>(&widget);
    const double scale = widget.scale().x;
    if (!b || !b->press_effect().attached() || !b->press_effect().enabled() || scale <= 0.0)
        return r;
    // Undoes the press animation: a button 90 wide at scale 0.9 with a base scale of 1 counts as
    // 100 wide around the same centre. The early return above keeps a scale of zero out of this
    // division.
    const Vec2 size = r.size() * (b->press_effect().base_scale() / scale);
    return {r.center() - size * 0.5, size};
}

ui::Control* touch_target(const ui::UiRoot& ui, Vec2 point) {
    const ui::Control* scope = ui.top_modal();
    return search(scope ? *scope : ui.root(), point);
}

// Clamped at both ends, so a finger past the slider gives its minimum or maximum. With a range of
// 0 to 100 on a slider at x 200, 400 wide, a finger at 300 gives 25; a slider without width gives
// its minimum.
double slider_value_at(const ui::Slider& slider, double x) {
    const Rect r = input_rect(slider);
    const double t = r.w > 0.0 ? std::clamp((x - r.x) / r.w, 0.0, 1.0) : 0.0;
    return slider.min() + (slider.max() - slider.min()) * t;
}

// ---------------------------------------------------------------------------------------------

bool MobileControls::held(PadButton button) const {
    const Role want = role_of(button);
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [want](const auto& f) { return f.second.role == want; });
}

// Left and right held together cancel to 0, and a finger in move_out counts for neither.
int MobileControls::direction() const {
    return (held(PadButton::right) ? 1 : 0) - (held(PadButton::left) ? 1 : 0);
}

MobilePad* MobileControls::pad() const {
    return pad_.get();
}

bool MobileControls::holds(const ui::Control* widget) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [widget](const auto& f) {
        return f.second.role == Role::widget && f.second.widget.get() == widget;
    });
}

void MobileControls::reset() {
    // Taken out first: a button's let-go signal may clear the interface, which resets again.
    const std::map<int, Finger> fingers = std::move(fingers_);
    // A moved-from map is valid but not certain to be empty, so it is cleared before any signal
    // can run.
    fingers_.clear();
    for (const auto& [index, finger] : fingers) {
        // Fingers without a widget pass through here, as a dynamic_cast of null gives null.
        if (auto* b = dynamic_cast<ui::BaseButton*>(finger.widget.get())) b->let_go();
    }
}

void MobileControls::layout(Game& game) {
    rects_ = pad_layout(game.camera.canvas_size(), game.camera.safe_rect());
    if (MobilePad* pad = pad_.get()) {
        // Cancels the interface's centring offset, so the pad's own coordinates agree with the
        // canvas pixels in rects_.
        pad->set_position(-game.camera.ui_center_offset());
        pad->set_size(game.camera.canvas_size());
    }
}

void MobileControls::mount(Game& game) {
    layout(game);
    // Fingers from before the mount are let go, so none keeps holding a widget of the earlier
    // interface.
    reset();
    auto& pad = game.widgets.node().add<MobilePad>(*this);
    // layout() ran before this pad existed, so its place and size are set here as well.
    pad.set_position(-game.camera.ui_center_offset());
    pad.set_size(game.camera.canvas_size());
    pad_ = &pad;
}

std::optional<PadButton> MobileControls::pad_button_at(Vec2 point, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
        if (point_inside(rects_[i], point)) return PAD_BUTTONS[i];
    }
    return std::nullopt;
}

// Touch events are reported as handled even when they have no effect, such as the move of a finger
// that is not tracked.
bool MobileControls::input(Game& game, const InputEvent& e) {
    switch (e.type) {
        case InputType::TouchMoved:
            drag(e);
            return true;
        case InputType::TouchUp:
            release(e);
            return true;
        case InputType::TouchDown:
            press(game, e);
            return true;
        default:
            return false;
    }
}

void MobileControls::drag(const InputEvent& e) {
    auto it = fingers_.find(e.finger);
    if (it == fingers_.end()) return;
    Finger& f = it->second;
    if (f.role == Role::widget) {
        if (auto* slider = dynamic_cast<ui::Slider*>(f.widget.get())) {
            slider->set_value(slider_value_at(*slider, e.position.x));
        }
    } else if (walking(f.role)) {
        // Only the move buttons: sliding onto the jump button does not jump.
        const std::optional<PadButton> under = pad_button_at(e.position, 2);
        // With the 1280 x 800 layout, a finger sliding from x 100 to 198 falls in the gap and
        // stops the frog; at 250 it walks right. A jump finger never comes here, so it keeps its
        // role wherever it slides.
        f.role = under ? role_of(*under) : Role::move_out;
    }
}

void MobileControls::release(const InputEvent& e) {
    auto it = fingers_.find(e.finger);
    if (it == fingers_.end()) return;
    // Copied and erased before any callback runs, because a callback may reset the controls and
    // empty the map.
    const Finger f = it->second;
    fingers_.erase(it);
    if (f.role != Role::widget) return;
    if (auto* b = dynamic_cast<ui::BaseButton*>(f.widget.get())) {
        // Let go before the checks below, so a button that its own let-go handler hides or
        // disables is not pressed.
        b->let_go();
        // It acts only when the finger lifts over it: sliding off first is the way to change
        // one's mind.
        if (!e.cancelled && !b->disabled() && b->is_visible_in_tree() && !b->is_dying() &&
            point_inside(input_rect(*b), e.position)) {
            b->press();
        }
    } else if (auto* slider = dynamic_cast<ui::Slider*>(f.widget.get())) {
        // Also sent when the touch was cancelled: the value was already changed during the drag.
        if (slider->on_drag_ended) slider->on_drag_ended();
    }
}

void MobileControls::press(Game& game, const InputEvent& e) {
    // A finger index comes back only after its release; whatever it still held is let go.
    if (auto old = fingers_.find(e.finger); old != fingers_.end()) {
        if (auto* b = dynamic_cast<ui::BaseButton*>(old->second.widget.get())) b->let_go();
        fingers_.erase(old);
    }
    const Vec2 p = e.position;
    // On these two screens the pad's rectangles come before any widget that overlaps them.
    if (in_play_or_menu(game.screen())) {
        if (const std::optional<PadButton> b = pad_button_at(p, 3)) {
            fingers_[e.finger] = {role_of(*b), {}};
            // Queued at the touch itself, apart from the held role, so even a very short tap asks
            // for a jump.
            if (*b == PadButton::jump) game.controls.jump_queued = true;
            return;
        }
    }
    ui::UiRoot& ui = game.widgets.root();
    if (ui::Control* target = touch_target(ui, p)) {
        // A swallowed press stores no finger, so its later move and release find no entry and do
        // nothing.
        if (auto* b = dynamic_cast<ui::BaseButton*>(target)) {
            // A disabled button, or one another finger holds, swallows the press.
            if (b->disabled() || holds(b)) return;
            fingers_[e.finger] = {Role::widget, b};
            b->hold_down();
        } else if (auto* slider = dynamic_cast<ui::Slider*>(target)) {
            fingers_[e.finger] = {Role::widget, slider};
            // The value jumps to the finger at once, without waiting for a drag.
            slider->set_value(slider_value_at(*slider, p.x));
        }
        return;
    }
    if (ui.top_modal()) {
        // Nothing behind a dialog takes a touch; a popup closes.
        ui.press_outside_modal();
        return;
    }
    // Stored before the tap acts, so if the tap leads to a reset(), this entry is cleared with the
    // rest.
    fingers_[e.finger] = {Role::scene, {}};
    tap_scene(game, e);
}

void MobileControls::tap_scene(Game& game, const InputEvent& e) {
    const ScreenId screen = game.screen();
    if (screen == ScreenId::intro || screen == ScreenId::chapter) {
        // A tap turns the page as a click does.
        InputEvent click;
        click.type = InputType::MouseButtonPressed;
        click.button = MouseButton::Left;
        click.position = e.position;
        if (Screen* story = game.active_screen()) story->input(game, click);
        return;
    }
    if (!in_play_or_menu(screen)) return;
    // Has to be read before point_at() moves the pointer, or the positions would compare as equal.
    const bool moved = !(e.position == game.camera.pointer_screen);
    game.camera.point_at(e.position);
    if (screen == ScreenId::menu) {
        if (auto* menu = dynamic_cast<NightMenu*>(game.active_screen()))
            menu->fire(game, game.camera.pointer);
        return;
    }
    // A token chosen among several belonged to where the last tap was.
    if (moved) game.tongue.pointer_moved();
    // A tap outside the play view still moves the pointer and drops the chosen token, but fires
    // nothing.
    if (point_inside(game.camera.play_view_rect(), e.position)) game.tongue.fire();
}

}  // namespace yw::screens
