#pragma once
// The interface root: owns the top control of the widget tree, routes input into it, runs the
// per-frame upkeep (process hooks, tweens, tooltips, layout, frees) and draws it.
//
// Pointer routing: the topmost visible control under the pointer whose filter is not Ignore
// gets the event in its own coordinates; what it leaves unhandled goes to its parent while the
// filter says Pass. A press captures the pointer for the control that took it until the last
// button is up, so it sees the release even outside its rectangle. Touch is the pointer: the
// first finger down drives it, others are left to whoever listens after the interface.
//
// Keys go to the focus owner and up its parents; what they leave, Tab / Shift+Tab and the
// arrows use to walk the focusable controls.
// While a modal (dialog, popup) is open, input reaches only its subtree; a click outside a
// popup closes it.
//
// Touch and mouse: every pointer event that the platform made from another one (`emulated`) is
// skipped, and real touches drive the pointer, so each physical press is routed exactly once.

#include <functional>
#include <memory>
#include <vector>

#include "ui/control.h"
#include "ui/tween.h"

namespace yw {
class Platform;
class TextMetrics;
}  // namespace yw

namespace yw::ui {

class BaseButton;
class Tooltip;

class UiRoot {
public:
    UiRoot();
    ~UiRoot();

    // The tree's top control. Screens add their widgets to it; the shell moves it to keep the
    // design frame centred.
    Control& root() { return *root_; }
    const Control& root() const { return *root_; }
    void set_canvas_size(Vec2 size);
    Vec2 canvas_size() const { return canvas_size_; }

    void set_theme(std::shared_ptr<const Theme> t) { theme_ = std::move(t); }
    const std::shared_ptr<const Theme>& theme() const { return theme_; }

    // ---- resources
    // Fonts for measuring text and textures looked up by asset path. Without them, text is
    // measured with approximate metrics and every picture is missing (widgets draw their
    // vector stand-ins).
    void attach(Platform& platform);
    void set_fonts(FontSystem* fonts) { fonts_ = fonts; }
    void set_texture_source(std::function<const Texture*(const std::string&)> f) {
        textures_ = std::move(f);
    }
    const TextMetrics& metrics() const;
    const Texture* texture(const std::string& path) const;
    // The cursor the hovered (or pressed) control asks for.
    Cursor cursor() const;

    // Returns true when the interface took the event (the game should not act on it).
    bool input(const InputEvent& e);
    void update(double dt);
    void draw(Canvas& canvas, int layer = 20);

    TweenHandle create_tween() { return tweens_.create(); }
    TweenRunner& tweens() { return tweens_; }

    // ---- every button of the tree
    // A button was activated (after its own action ran), and the pointer entered a button.
    // The interface sounds hang here, so no screen has to wire them to its buttons.
    std::function<void(BaseButton&)> on_button_pressed;
    std::function<void(BaseButton&)> on_button_entered;

    // ---- state
    Control* focus_owner() const { return focus_.get(); }
    void set_focus(Control* c);
    Control* hovered() const { return hover_.get(); }
    Control* pointer_capture() const { return capture_.get(); }
    Vec2 pointer_position() const { return pointer_; }
    // The topmost control that pointer events at `global` would go to, modal rules included.
    Control* control_at(Vec2 global) const;
    // Tab order: focusable (All), visible, in tree order.
    void focus_next(bool backwards);
    // The nearest focusable control from the focus owner in a direction (arrow keys).
    bool focus_toward(Vec2 dir);
    // Where the arrows start on a screen where nothing has the focus yet: the first arrow
    // press focuses it instead of leaving the arrow to the game. Unset: the arrows go on to
    // the game until something is focused (the level map reads them itself).
    void set_default_focus(Control* c) { default_focus_ = c; }
    Control* default_focus() const { return default_focus_.get(); }
    // For `seconds` Enter and Space do not reach the focus: a card that opens focused under a
    // player still pressing jump is not confirmed by that press.
    void hold_confirm(double seconds) { confirm_hold_ = seconds; }

    // ---- modals
    // `popup`: a click outside closes it (through `on_close`) and is eaten.
    void push_modal(Control& c, bool popup, std::function<void()> on_close = {});
    void pop_modal(Control& c);
    Control* top_modal() const;
    // A press that missed the top modal: a popup closes, a dialog simply eats it.
    void press_outside_modal();

    // ---- tooltips
    void set_tooltip_delay(double s) { tooltip_delay_ = s; }
    const Tooltip* tooltip() const { return tooltip_.get(); }
    bool tooltip_showing() const;

    // Frees everything queued. Runs after each event and at the end of update.
    void flush_frees();
    // Holds every free until the scope ends, as an event's dispatch does: for work that acts on
    // widgets from outside an event (a button pressed by the touch controls or the keys), where
    // an action that rebuilds the screen must not free the widget still being worked on.
    class HoldFrees {
    public:
        explicit HoldFrees(UiRoot* root) : root_(root) {
            if (root_) ++root_->dispatch_depth_;
        }
        ~HoldFrees() {
            if (root_ && --root_->dispatch_depth_ == 0) root_->flush_frees();
        }
        HoldFrees(const HoldFrees&) = delete;
        HoldFrees& operator=(const HoldFrees&) = delete;

    private:
        UiRoot* root_;
    };
    // Drops every reference the root holds into a subtree that leaves the tree or hides.
    void forget_subtree(Control& c);

private:
    struct Modal {
        Ref<Control> control;
        bool popup = false;
        std::function<void()> on_close;
    };
    bool route_pointer(const InputEvent& e);
    void focus_lost();
    bool route_key(const InputEvent& e);
    std::vector<Control*> focus_order() const;
    // Can take the focus now: Tab-focusable, shown, enabled, inside the top modal if any.
    bool focusable(const Control& c) const;
    bool deliver(Control* target, const InputEvent& e, bool pointer, Control** taker);
    Control* hit(Control& c, Vec2 parent_point) const;
    void set_hover(Control* c);
    void update_tooltip(double dt);
    void run_process(Control& c, double dt);
    void run_layout(Control& c);
    void draw_control(Canvas& canvas, Control& c, Color parent_mod);
    void modals_cleanup();

    std::unique_ptr<Control> root_;
    std::shared_ptr<const Theme> theme_;
    Vec2 canvas_size_{1280, 800};
    TweenRunner tweens_;
    Ref<Control> focus_;
    Ref<Control> default_focus_;
    double confirm_hold_ = 0.0;
    Ref<Control> hover_;
    Ref<Control> capture_;
    std::vector<Ref<Control>> hover_chain_;
    int buttons_down_ = 0;
    int touch_finger_ = -1;
    Vec2 pointer_;
    std::vector<Modal> modals_;
    std::unique_ptr<Tooltip> tooltip_;
    Ref<Control> tooltip_source_;
    double tooltip_timer_ = 0.0;
    double tooltip_delay_ = 0.5;
    int dispatch_depth_ = 0;
    FontSystem* fonts_ = nullptr;
    std::function<const Texture*(const std::string&)> textures_;
};

}  // namespace yw::ui
