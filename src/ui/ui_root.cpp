/*
 * Routes pointer, touch and key events into a tree of controls and does that tree's work for each
 * frame. input() finds the control under the pointer, deliver() offers the event to it and then to
 * its parents, and a press stays captured by its taker until the release. An open modal narrows
 * hit testing, focus and keys to its own subtree. update() runs processing, tweens, tooltip and
 * layout in that order; draw() paints the tree, then the tooltip over it. Controls queued for
 * freeing are destroyed once dispatch_depth_ is back to zero, so a handler may queue the very
 * control it runs in.
 */
#include "ui/ui_root.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/text_metrics.h"
#include "ui/button.h"
#include "ui/tooltip.h"

namespace yw::ui {

namespace {
// Events put through a control carry positions in that control's own coordinates.
InputEvent localised(const InputEvent& e, const Control& c) {
    InputEvent out = e;
    if (e.is_pointer()) out.position = c.from_global(e.position);
    return out;
}

// A null node counts as outside, so callers can pass an empty focus, capture or hover straight in.
bool in_subtree(const Control* node, const Control& top) {
    return node && (node == &top || top.is_ancestor_of(*node));
}

bool is_press(const InputEvent& e) {
    return e.type == InputType::MouseButtonPressed || e.type == InputType::TouchDown;
}
bool is_release(const InputEvent& e) {
    return e.type == InputType::MouseButtonReleased || e.type == InputType::TouchUp;
}
}  // namespace

UiRoot::UiRoot() : root_(std::make_unique<Control>("UiRoot")), tooltip_(std::make_unique<Tooltip>()) {
    root_->owner_root_ = this;
    // Empty space belongs to the game: a click that hits no widget is not the interface's.
    root_->set_mouse_filter(MouseFilter::Ignore);
    root_->set_size(canvas_size_);
    // The tooltip is not a child of root_, so walks of the tree do not reach it; it needs its
    // owner set by hand, and draw() paints it separately.
    tooltip_->owner_root_ = this;
    tooltip_->hide();
}

UiRoot::~UiRoot() {
    tweens_.kill_all();
    // Reset in the body, while the other members still exist, instead of leaving the moment to the
    // order in which members are declared.
    root_.reset();
}

void UiRoot::set_canvas_size(Vec2 size) {
    canvas_size_ = size;
    root_->set_size(size);
}

void UiRoot::attach(Platform& platform) {
    fonts_ = &platform.fonts();
    // The loader keeps the platform's address, so the platform must outlive any later call to
    // texture().
    Platform* p = &platform;
    textures_ = [p](const std::string& path) { return p->load_texture(path); };
}

const TextMetrics& UiRoot::metrics() const {
    if (fonts_) return fonts_->metrics();
    // Lets text be measured before a platform is attached. It is built on first need and shared by
    // every root.
    static const std::unique_ptr<TextMetrics> approx = approximate_metrics();
    return *approx;
}

const Texture* UiRoot::texture(const std::string& path) const {
    return textures_ && !path.empty() ? textures_(path) : nullptr;
}

Cursor UiRoot::cursor() const {
    // The holder of a press decides the cursor even when the pointer has left it. Otherwise the
    // hover chain is read from the innermost control outwards, and the first cursor that is not
    // the arrow wins.
    if (Control* c = capture_.get()) return c->cursor();
    for (const Ref<Control>& r : hover_chain_)
        if (Control* c = r.get(); c && c->cursor() != Cursor::Arrow) return c->cursor();
    return Cursor::Arrow;
}

// ---------------------------------------------------------------------------------------------
// Input

bool UiRoot::input(const InputEvent& e) {
    // The depth counts nested calls, so when a handler calls back into input() only the outermost
    // call frees controls.
    ++dispatch_depth_;
    bool taken = false;
    if (e.type == InputType::FocusLost || e.type == InputType::AppPaused) {
        focus_lost();
    } else if (e.is_pointer()) {
        if (!e.emulated) taken = route_pointer(e);
    } else if (e.type == InputType::KeyPressed || e.type == InputType::KeyReleased ||
               e.type == InputType::TextEntered) {
        taken = route_key(e);
    }
    --dispatch_depth_;
    if (dispatch_depth_ == 0) flush_frees();
    return taken;
}

void UiRoot::focus_lost() {
    // Nothing stays pressed across a trip to another window.
    if (auto* b = dynamic_cast<BaseButton*>(capture_.get())) b->cancel_press();
    capture_ = nullptr;
    buttons_down_ = 0;
    // The lost finger's TouchUp may not arrive, and without this reset route_pointer() would
    // refuse every later TouchDown.
    touch_finger_ = -1;
    // Goes through every button in the tree, because press effects can still be playing on buttons
    // that no longer hold the capture.
    std::vector<Control*> stack{root_.get()};
    while (!stack.empty()) {
        Control* c = stack.back();
        stack.pop_back();
        if (auto* b = dynamic_cast<BaseButton*>(c)) {
            b->cancel_press();
            b->press_effect().reset();
        }
        for (Control* ch : c->children()) stack.push_back(ch);
    }
}

// Takes p in the parent's coordinates and returns the innermost control there. A later sibling
// wins over an earlier one it overlaps. A child outside its parent's bounds can still be hit
// unless the parent clips, and an Ignore control is passed over while its children are not.
Control* UiRoot::hit(Control& c, Vec2 p) const {
    if (!c.visible_ || c.queued_free_) return nullptr;
    const Vec2 local = c.from_parent(p);
    const bool inside = c.has_point(local);
    if (c.clip_children_ && !inside) return nullptr;
    for (auto it = c.children_.rbegin(); it != c.children_.rend(); ++it)
        if (Control* h = hit(**it, local)) return h;
    if (c.mouse_filter_ != MouseFilter::Ignore && inside) return &c;
    return nullptr;
}

// The most recently pushed modal that is visible wins. A hidden one stays on the list without
// blocking anything, and takes over again if it is shown.
Control* UiRoot::top_modal() const {
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
        if (Control* c = it->control.get(); c && !c->is_dying() && c->is_visible_in_tree()) return c;
    return nullptr;
}

Control* UiRoot::control_at(Vec2 global) const {
    if (Control* m = top_modal()) {
        // hit() converts from the parent's coordinates itself, so the point is brought only as far
        // as the modal's parent.
        const Vec2 p = m->parent() ? m->parent()->from_global(global) : global;
        return hit(*m, p);
    }
    return hit(*root_, global);
}

// Climbs from target towards the root until a control takes the event. Keys pass pointer = false
// and are not subject to mouse filters, so only gui_input() returning true takes them. taker, when
// given, receives the control that took the event, which is what route_pointer() captures on a
// press.
bool UiRoot::deliver(Control* target, const InputEvent& e, bool pointer, Control** taker) {
    Control* modal = top_modal();
    // The wheel goes on past controls that stop the pointer but do not scroll, so a list
    // scrolls with the pointer over one of its buttons; it still counts as the interface's.
    const bool wheel = e.type == InputType::MouseWheel;
    Control* stopped_at = nullptr;
    for (Control* c = target; c; c = c->parent_) {
        if (c->queued_free_) break;
        if (pointer && c->mouse_filter_ == MouseFilter::Ignore) {
            // An Ignore modal must still end the climb here, since continue would skip the check
            // at the bottom of the loop.
            if (c == modal) break;
            continue;
        }
        if (c->gui_input(localised(e, *c))) {
            if (taker) *taker = c;
            return true;
        }
        if (pointer && c->mouse_filter_ == MouseFilter::Stop) {
            if (!wheel) {
                if (taker) *taker = c;
                return true;
            }
            if (!stopped_at) stopped_at = c;
        }
        // Nothing leaks out of a modal to the widgets behind it.
        if (c == modal) break;
    }
    if (stopped_at && taker) *taker = stopped_at;
    return stopped_at != nullptr;
}

// Builds the new chain from the innermost control up to the first one that stops the pointer, then
// notifies only the differences, exits before entries. If the chain changes from A and its panel
// to B and the same panel, A is exited, B is entered and the panel hears nothing.
void UiRoot::set_hover(Control* target) {
    std::vector<Control*> chain;
    for (Control* c = target; c; c = c->parent_) {
        if (c->mouse_filter_ == MouseFilter::Ignore) continue;
        chain.push_back(c);
        if (c->mouse_filter_ == MouseFilter::Stop) break;
    }
    std::vector<Control*> old;
    for (const Ref<Control>& r : hover_chain_)
        if (Control* c = r.get()) old.push_back(c);
    for (Control* c : old)
        if (std::find(chain.begin(), chain.end(), c) == chain.end()) {
            c->hovered_ = false;
            c->mouse_exited();
        }
    for (Control* c : chain)
        if (std::find(old.begin(), old.end(), c) == old.end()) {
            c->hovered_ = true;
            c->mouse_entered();
            if (auto* b = dynamic_cast<BaseButton*>(c); b && on_button_entered) on_button_entered(*b);
        }
    hover_chain_.assign(chain.begin(), chain.end());
    hover_ = target;
}

bool UiRoot::route_pointer(const InputEvent& ev) {
    InputEvent e = ev;
    if (e.is_touch()) {
        // The first finger down is the pointer until it lifts.
        if (e.type == InputType::TouchDown) {
            // Further fingers are reported as not taken, which leaves them to the caller.
            if (touch_finger_ >= 0) return false;
            touch_finger_ = e.finger;
        } else if (e.finger != touch_finger_) {
            return false;
        }
        if (e.type == InputType::TouchUp) touch_finger_ = -1;
        // From here on a touch looks like the left button, so both kinds of input share the same
        // path.
        e.button = MouseButton::Left;
    }
    pointer_ = e.position;
    Control* under = control_at(e.position);
    Control* modal = top_modal();

    if (is_press(e)) {
        tooltip_->hide();
        tooltip_source_ = nullptr;
        tooltip_timer_ = 0.0;
        // The press is eaten even when it closes a popup, so the same click cannot also land on
        // what was behind it.
        if (modal && !in_subtree(under, *modal)) {
            press_outside_modal();
            return true;
        }
        if (capture_) {  // another button while one is held: it goes to the holder
            // Counting keeps the capture through overlapping buttons: left down, right down, left
            // up leaves the count at 1, and only the second release lets go.
            ++buttons_down_;
            deliver(capture_.get(), e, true, nullptr);
            return true;
        }
        Control* taker = nullptr;
        const bool taken = deliver(under, e, true, &taker);
        if (taker) {
            capture_ = taker;
            buttons_down_ = 1;
            if (taker->focus_mode_ != FocusMode::None) {
                set_focus(taker);
            } else if (Control* f = focus_.get(); f && !in_subtree(f, *taker)) {
                set_focus(nullptr);
            }
        } else if (focus_) {
            set_focus(nullptr);
        }
        set_hover(under);
        // With a modal open, a press counts as the interface's even if no control took it.
        return taken || modal;
    }

    if (is_release(e)) {
        if (Control* cap = capture_.get()) {
            buttons_down_ = std::max(0, buttons_down_ - 1);
            // Only one finger acts as the pointer, so its lift ends the hold whatever the count
            // says.
            if (e.is_touch()) buttons_down_ = 0;
            // Let go before the delivery, so a release handler already sees no capture; a modal it
            // pushes, for example, can then refresh the hover at once.
            if (buttons_down_ == 0) capture_ = nullptr;
            deliver(cap, e, true, nullptr);
            set_hover(under);
            return true;
        }
        set_hover(under);
        return deliver(under, e, true, nullptr) || modal;
    }

    if (e.type == InputType::MouseWheel) return deliver(under, e, true, nullptr) || modal;

    // Motion: hover follows the pointer, but while a press is held only the holder (and what
    // lies inside it) can be hovered.
    Control* cap = capture_.get();
    // Dragging off the holder clears the hover, so the holder gets mouse_exited() while it goes on
    // receiving the motion.
    set_hover(cap && !in_subtree(under, *cap) ? nullptr : under);
    if (cap) {
        deliver(cap, e, true, nullptr);
        return true;
    }
    // Under a modal, motion is claimed only over one of its controls, whereas presses and the
    // wheel are claimed everywhere.
    return deliver(under, e, true, nullptr) || (modal && under);
}

bool UiRoot::route_key(const InputEvent& e) {
    Control* modal = top_modal();
    const bool confirm = (e.type == InputType::KeyPressed || e.type == InputType::KeyReleased) &&
                         (e.key == Key::Enter || e.key == Key::Space);
    // While the hold runs, Enter and Space are swallowed, both press and release, if something has
    // the focus. update() counts the hold down.
    if (confirm && confirm_hold_ > 0.0 && focus_) return true;
    Control* target = focus_.get();
    // A focused control behind the modal gets no keys; the modal itself receives them instead.
    if (target && modal && !in_subtree(target, *modal)) target = nullptr;
    if (!target) target = modal;
    if (target && deliver(target, e, false, nullptr)) return true;
    if (e.type == InputType::KeyPressed && e.key == Key::Tab && !e.ctrl && !e.alt) {
        Control* before = focus_.get();
        focus_next(e.shift);
        // Tab is taken only if the focus moved. With a single focusable control that already has
        // it, the key goes on to the checks below.
        if (focus_.get() != before) return true;
    }
    // Arrows walk between the focusable controls of a menu once something has the focus; the
    // first one lands on the screen's default control.
    if (e.type == InputType::KeyPressed && !e.ctrl && !e.alt) {
        Vec2 dir;
        if (e.key == Key::Up) dir = {0, -1};
        if (e.key == Key::Down) dir = {0, 1};
        if (e.key == Key::Left) dir = {-1, 0};
        if (e.key == Key::Right) dir = {1, 0};
        if (dir != Vec2{}) {
            if (focus_ && focus_toward(dir)) return true;
            Control* start = default_focus_.get();
            if (!focus_ && start && focusable(*start)) {
                set_focus(start);
                return true;
            }
        }
    }
    // Keys stay with a modal; otherwise the game may have them.
    return modal != nullptr;
}

void UiRoot::set_focus(Control* c) {
    Control* old = focus_.get();
    if (old == c) return;
    // Changed before the callbacks, so focus_exited() already sees the new holder and may move the
    // focus again; the test below then skips focus_entered() for a control that has lost it.
    focus_ = c;
    if (old) old->focus_exited();
    if (c && focus_.get() == c) c->focus_entered();
}

bool UiRoot::focusable(const Control& c) const {
    // Only FocusMode::All can be reached by keys, while a press in route_pointer() focuses
    // anything whose mode is not None.
    if (c.focus_mode_ != FocusMode::All || c.is_dying() || !c.is_visible_in_tree()) return false;
    if (const auto* b = dynamic_cast<const BaseButton*>(&c); b && b->disabled()) return false;
    Control* modal = top_modal();
    return !modal || in_subtree(&c, *modal);
}

// Lists parents before their children and siblings in order; children are pushed in reverse
// because the stack pops the last one first. A hidden or queued control drops its whole branch,
// but a disabled button is only left out itself and its children are still visited.
std::vector<Control*> UiRoot::focus_order() const {
    Control* scope = top_modal();
    if (!scope) scope = root_.get();
    std::vector<Control*> order;
    std::vector<Control*> stack{scope};
    while (!stack.empty()) {
        Control* c = stack.back();
        stack.pop_back();
        if (!c->visible_ || c->queued_free_) continue;
        const auto* b = dynamic_cast<const BaseButton*>(c);
        if (c->focus_mode_ == FocusMode::All && !(b && b->disabled())) order.push_back(c);
        for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    return order;
}

bool UiRoot::focus_toward(Vec2 dir) {
    Control* from = focus_.get();
    if (!from) return false;
    const Vec2 a = from->global_rect().center();
    Control* best = nullptr;
    double best_score = 1e18;
    for (Control* c : focus_order()) {
        if (c == from) continue;
        const Vec2 d = c->global_rect().center() - a;
        const double along = d.x * dir.x + d.y * dir.y;
        // Drops controls that lie behind or level with the current one along dir.
        if (along <= 1.0) continue;
        // Straight ahead beats off to the side: sideways distance counts double.
        const double across = std::abs(d.x * dir.y - d.y * dir.x);
        // Lower is better. Going right, a control 100 ahead and level scores 100, while one 60
        // ahead and 30 to the side scores 60 + 60 = 120 and loses.
        const double score = along + 2.0 * across;
        if (score < best_score) {
            best_score = score;
            best = c;
        }
    }
    if (!best) return false;
    set_focus(best);
    return true;
}

void UiRoot::focus_next(bool backwards) {
    const std::vector<Control*> order = focus_order();
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), focus_.get());
    size_t i;
    if (it == order.end()) {
        i = backwards ? order.size() - 1 : 0;
    } else {
        const size_t at = static_cast<size_t>(it - order.begin());
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero:
        // from index 0 of 3, backwards gives (0 + 3 - 1) % 3 = 2.
        i = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    }
    set_focus(order[i]);
}

// ---------------------------------------------------------------------------------------------
// Modals

void UiRoot::push_modal(Control& c, bool popup, std::function<void()> on_close) {
    // Pushing a control that is already a modal moves it to the top with its new settings instead
    // of listing it twice.
    pop_modal(c);
    modals_.push_back({Ref<Control>(&c), popup, std::move(on_close)});
    if (Control* f = focus_.get(); f && !in_subtree(f, c)) set_focus(nullptr);
    // What the pointer rested on behind the modal is no longer hovered.
    tooltip_->hide();
    tooltip_source_ = nullptr;
    tooltip_timer_ = 0.0;
    if (!capture_) set_hover(control_at(pointer_));
}

void UiRoot::press_outside_modal() {
    Control* modal = top_modal();
    if (!modal) return;
    // A click outside a popup closes it; outside a dialog it is simply eaten.
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it) {
        if (it->control.get() != modal) continue;
        if (it->popup) {
            // Copied first, because pop_modal() erases the entry that owns it. The erase also
            // invalidates the iterator, so the loop has to break afterwards.
            auto close = it->on_close;
            pop_modal(*modal);
            if (close) close();
            else modal->hide();
        }
        break;
    }
}

void UiRoot::pop_modal(Control& c) {
    std::erase_if(modals_, [&](const Modal& m) { return m.control.get() == &c; });
}

void UiRoot::modals_cleanup() {
    // Drops entries whose control no longer exists; top_modal() passes over them until then.
    std::erase_if(modals_, [](const Modal& m) { return m.control.get() == nullptr; });
}

// ---------------------------------------------------------------------------------------------
// Frame

void UiRoot::run_process(Control& c, double dt) {
    if (c.queued_free_) return;
    c.process(dt);
    for (Control* ch : c.children()) run_process(*ch, dt);
}

// A parent finishes its anchors and layout before its children start, so they work from the
// parent's geometry for this frame.
void UiRoot::run_layout(Control& c) {
    if (c.queued_free_) return;
    c.apply_anchors();
    c.layout();
    for (Control* ch : c.children()) run_layout(*ch);
}

bool UiRoot::tooltip_showing() const { return tooltip_->visible(); }

void UiRoot::update_tooltip(double dt) {
    Control* src = nullptr;
    std::string text;
    // No tooltip is sought while a press is held, so starting a drag also hides one that is
    // showing.
    if (!capture_) {
        for (const Ref<Control>& r : hover_chain_) {
            Control* c = r.get();
            if (!c) continue;
            // Asked with a local position, so one control can give different texts for different
            // areas. The innermost control with text wins.
            text = c->tooltip_at(c->from_global(pointer_));
            if (!text.empty()) {
                src = c;
                break;
            }
        }
    }
    // Moving to another source restarts the delay. Within the same source the timer keeps growing
    // past the delay, so the box is measured and placed again each frame and follows the pointer.
    if (src != tooltip_source_.get() || text.empty()) {
        tooltip_source_ = src;
        tooltip_timer_ = 0.0;
        tooltip_->hide();
    }
    if (!src) return;
    tooltip_timer_ += dt;
    if (tooltip_timer_ >= tooltip_delay_) {
        tooltip_->set_text(text);
        tooltip_->fit(metrics());
        tooltip_->place(pointer_, canvas_size_);
        tooltip_->show();
    }
}

void UiRoot::update(double dt) {
    confirm_hold_ = std::max(0.0, confirm_hold_ - dt);
    // Held through all four steps, so a control freed by a process step or a tween callback stays
    // in memory until layout is done.
    ++dispatch_depth_;
    run_process(*root_, dt);
    tweens_.update(dt);
    update_tooltip(dt);
    run_layout(*root_);
    --dispatch_depth_;
    if (dispatch_depth_ == 0) flush_frees();
    modals_cleanup();
}

void UiRoot::draw_control(Canvas& canvas, Control& c, Color parent_mod) {
    if (!c.visible_ || c.queued_free_) return;
    const Color mod = parent_mod * c.modulate_;
    // Modulation multiplies down the tree, so an almost transparent control hides its whole
    // subtree and the walk can stop here.
    if (mod.a <= 0.002) return;
    c.draw_modulate_ = mod;
    // Scales about the pivot. At position (100, 50) with pivot (20, 10) and scale 2, the pivot
    // stays at (120, 60) and the control's origin lands at (80, 40).
    const Transform t = Transform::translation(c.position_ + c.pivot_) *
                        Transform::scaling(c.scale_.x, c.scale_.y) *
                        Transform::translation(-c.pivot_);
    TransformScope scope(canvas, t);
    if (c.clip_children_) canvas.push_clip({{0, 0}, c.size_});
    c.draw(canvas);
    for (Control* ch : c.children()) draw_control(canvas, *ch, mod);
    // Runs after the children but before the clip is popped, so it paints over them and is still
    // clipped.
    c.draw_over(canvas);
    if (c.clip_children_) canvas.pop_clip();
}

void UiRoot::draw(Canvas& canvas, int layer) {
    LayerScope ls(canvas, layer);
    draw_control(canvas, *root_, WHITE);
    if (tooltip_->visible()) draw_control(canvas, *tooltip_, WHITE);
}

// ---------------------------------------------------------------------------------------------
// Freeing

void UiRoot::forget_subtree(Control& top) {
    if (in_subtree(focus_.get(), top)) set_focus(nullptr);
    if (Control* cap = capture_.get(); in_subtree(cap, top)) {
        if (auto* b = dynamic_cast<BaseButton*>(cap)) b->cancel_press();
        capture_ = nullptr;
        buttons_down_ = 0;
    }
    bool hover_changed = false;
    for (const Ref<Control>& r : hover_chain_)
        if (Control* c = r.get(); in_subtree(c, top)) {
            c->hovered_ = false;
            c->mouse_exited();
            hover_changed = true;
        }
    if (hover_changed) {
        std::erase_if(hover_chain_, [&](const Ref<Control>& r) { return in_subtree(r.get(), top); });
        if (in_subtree(hover_.get(), top)) hover_ = nullptr;
    }
    if (in_subtree(tooltip_source_.get(), top)) {
        tooltip_source_ = nullptr;
        tooltip_->hide();
    }
}

namespace {
void free_queued(std::vector<std::unique_ptr<Control>>& children) {
    // Take the queued ones out first: a destructor may look at its siblings.
    std::vector<std::unique_ptr<Control>> doomed;
    // Moving a control out leaves a null slot, which the erase below removes while keeping the
    // order of the others.
    for (auto& c : children)
        if (c->is_queued_for_deletion()) doomed.push_back(std::move(c));
    std::erase_if(children, [](const std::unique_ptr<Control>& c) { return c == nullptr; });
    doomed.clear();
}
}  // namespace

void UiRoot::flush_frees() {
    // A button's own action may clear the interface it sits in; the controls are freed when the
    // event that runs it has finished with them.
    if (dispatch_depth_ > 0) return;
    // Starts at the children of root_, so the root itself is never freed here. A freed control
    // takes its subtree with it, and only the survivors are searched further.
    std::vector<Control*> stack{root_.get()};
    while (!stack.empty()) {
        Control* c = stack.back();
        stack.pop_back();
        free_queued(c->children_);
        for (auto& ch : c->children_) stack.push_back(ch.get());
    }
    modals_cleanup();
}

}  // namespace yw::ui
