/*
 * Keeps the tree of interface controls: each control owns its children and points back to its
 * parent, and the top one leads to the `UiRoot` that holds the focus. Position, scale, visibility,
 * colour and theme values are worked out by walking up the parents at each call, with no cached
 * result to refresh. Freeing has two steps: `queue_free` marks a control, which lookups then skip,
 * and the object itself goes later. Whatever leaves the tree, is hidden or is queued is first
 * reported to the root, so that it can forget the subtree.
 */
#include "ui/control.h"

#include <algorithm>

#include "ui/theme.h"
#include "ui/ui_root.h"

namespace yw::ui {

Control::Control(std::string name) : name_(std::move(name)) {}

Control::~Control() {
    // Children go first so that their ends are seen while this control is still whole.
    children_.clear();
}

// Just the topmost control's `owner_root_` is read, so moving a subtree needs no update of the
// controls inside it.
UiRoot* Control::ui_root() const {
    const Control* c = this;
    while (c->parent_) c = c->parent_;
    return c->owner_root_;
}

// Takes ownership, and `child` must not be null. It goes to the end of the list, and the reference
// stays valid because the control itself does not move.
Control& Control::add_child(std::unique_ptr<Control> child) {
    Control& ref = *child;
    ref.parent_ = this;
    children_.push_back(std::move(child));
    return ref;
}

std::unique_ptr<Control> Control::remove_child(Control& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Control> out = std::move(*it);
    children_.erase(it);
    // The root forgets the subtree while `out` still has its parent. The caller then owns the
    // control, and dropping the result destroys it; a control that is not a child gives null and
    // changes nothing.
    if (UiRoot* r = ui_root()) r->forget_subtree(*out);
    out->parent_ = nullptr;
    return out;
}

void Control::move_child(Control& child, size_t index) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    std::unique_ptr<Control> c = std::move(*it);
    children_.erase(it);
    // The index counts places after the removal and includes children queued for freeing, unlike
    // `child`. With A, B, C, moving A to 1 gives B, A, C; an index past the end puts it last.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(c));
}

// Returns a separate list, so a caller may add children or queue them for freeing while walking
// it.
std::vector<Control*> Control::children() const {
    std::vector<Control*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        if (!c->queued_free_) out.push_back(c.get());
    return out;
}

Control* Control::child(size_t i) const {
    size_t k = 0;
    for (const auto& c : children_) {
        if (c->queued_free_) continue;
        if (k++ == i) return c.get();
    }
    return nullptr;
}

Control* Control::find(std::string_view name) const {
    // All direct children are tried before any is searched deeper, so a child wins over a
    // grandchild of the same name even if it comes later.
    for (const auto& c : children_) {
        if (c->queued_free_) continue;
        if (c->name_ == name) return c.get();
    }
    for (const auto& c : children_) {
        if (c->queued_free_) continue;
        if (Control* f = c->find(name)) return f;
    }
    return nullptr;
}

// Walks one step at a time: "../card/title" goes to the parent, then its child card, then that
// one's child title. Empty steps and "." stay put, an empty path gives this control, and a missing
// name or ".." above the top gives null.
Control* Control::find_path(std::string_view path) const {
    const Control* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            at = at->parent_;
            continue;
        }
        const Control* next = nullptr;
        for (const auto& c : at->children_)
            if (!c->queued_free_ && c->name_ == step) {
                next = c.get();
                break;
            }
        at = next;
    }
    return const_cast<Control*>(at);
}

bool Control::is_ancestor_of(const Control& other) const {
    for (const Control* c = other.parent_; c; c = c->parent_)
        if (c == this) return true;
    return false;
}

// Marks the control and leaves it in the parent's list, so pointers to it stay good until the
// actual freeing. A second call does nothing.
void Control::queue_free() {
    if (queued_free_) return;
    queued_free_ = true;
    if (UiRoot* r = ui_root()) r->forget_subtree(*this);
}

void Control::clear_children() {
    for (const auto& c : children_) c->queue_free();
}

// Queuing marks just the control itself, so its descendants learn of it by looking up the parents.
bool Control::is_dying() const {
    for (const Control* c = this; c; c = c->parent_)
        if (c->queued_free_) return true;
    return false;
}

// The minimum wins on each axis: with a minimum of 100 by 40, asking for 80 by 60 gives 100 by 60.
// `size_changed` runs after the new size is stored, and not at all when the result is the same.
void Control::set_size(Vec2 s) {
    s.x = std::max(s.x, min_size_.x);
    s.y = std::max(s.y, min_size_.y);
    if (s == size_) return;
    const Vec2 old = size_;
    size_ = s;
    size_changed(old);
}

void Control::set_min_size(Vec2 s) {
    min_size_ = s;
    // Grows the control if it is now too small; lowering the minimum does not shrink it.
    set_size(size_);
}

void Control::set_anchors(const Anchors& a) {
    anchored_ = true;
    anchors_ = a;
    apply_anchors();
}

// Edges are a fraction of the parent's size plus an offset. In a parent 800 wide, left 0.5 - 100
// and right 0.5 + 100 give 300 and 500, so a width of 200. If the minimum size is larger, the left
// and top edges hold and the control grows past the others. Without a parent nothing happens.
void Control::apply_anchors() {
    if (!anchored_ || !parent_) return;
    const Vec2 ps = parent_->size_;
    const double l = anchors_.left * ps.x + anchors_.offset_left;
    const double t = anchors_.top * ps.y + anchors_.offset_top;
    const double r = anchors_.right * ps.x + anchors_.offset_right;
    const double b = anchors_.bottom * ps.y + anchors_.offset_bottom;
    position_ = {l, t};
    set_size({r - l, b - t});
}

// Scales about the pivot, which stays fixed. With position 10, pivot 50 and scale 2, point 50 maps
// to 60 and point 0 to -40.
Vec2 Control::to_parent(Vec2 p) const {
    return {position_.x + pivot_.x + (p.x - pivot_.x) * scale_.x,
            position_.y + pivot_.y + (p.y - pivot_.y) * scale_.y};
}

Vec2 Control::from_parent(Vec2 p) const {
    const double sx = scale_.x == 0.0 ? 1e-9 : scale_.x;
    const double sy = scale_.y == 0.0 ? 1e-9 : scale_.y;
    return {pivot_.x + (p.x - position_.x - pivot_.x) / sx,
            pivot_.y + (p.y - position_.y - pivot_.y) / sy};
}

Vec2 Control::to_global(Vec2 local) const {
    for (const Control* c = this; c; c = c->parent_) local = c->to_parent(local);
    return local;
}

Vec2 Control::from_global(Vec2 g) const {
    std::vector<const Control*> chain;
    for (const Control* c = this; c; c = c->parent_) chain.push_back(c);
    // The inverse of `to_global` must undo the outermost transform first, so the chain gathered
    // from here upwards is walked backwards.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) g = (*it)->from_parent(g);
    return g;
}

Rect Control::global_rect() const {
    const Vec2 a = to_global({0, 0});
    const Vec2 b = to_global(size_);
    // A negative scale swaps the corners, so the smaller coordinate and the absolute size are
    // taken.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Multiplies the x scales alone, so it describes the control fully when x and y are scaled alike.
double Control::global_scale() const {
    double s = 1.0;
    for (const Control* c = this; c; c = c->parent_) s *= c->scale_.x;
    return s;
}

void Control::set_visible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // The root is told when the control is hidden, not when it is shown. The hook then runs on
    // this control; its descendants get no call from here.
    if (!v)
        if (UiRoot* r = ui_root()) r->forget_subtree(*this);
    visibility_changed();
}

bool Control::is_visible_in_tree() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

Color Control::global_modulate() const {
    Color m{1, 1, 1, 1};
    for (const Control* c = this; c; c = c->parent_) m = m * c->modulate_;
    return m;
}

void Control::set_focus_mode(FocusMode f) {
    focus_mode_ = f;
    if (f == FocusMode::None) release_focus();
}

bool Control::has_focus() const {
    const UiRoot* r = ui_root();
    return r && r->focus_owner() == this;
}

void Control::grab_focus() {
    if (focus_mode_ == FocusMode::None) return;
    if (UiRoot* r = ui_root()) r->set_focus(this);
}

void Control::release_focus() {
    // Checks the owner first, so a control cannot take the focus away from another one.
    if (UiRoot* r = ui_root(); r && r->focus_owner() == this) r->set_focus(nullptr);
}

bool Control::has_point(Vec2 p) const {
    // The right and bottom edges are outside, so two controls placed side by side do not both
    // claim the border between them.
    return p.x >= 0.0 && p.y >= 0.0 && p.x < size_.x && p.y < size_.y;
}

void Control::add_style_override(const std::string& key, std::shared_ptr<const StyleBox> s) {
    style_overrides_[key] = std::move(s);
}
void Control::add_color_override(const std::string& key, Color c) { color_overrides_[key] = c; }
void Control::add_font_size_override(const std::string& key, int size) {
    font_size_overrides_[key] = size;
}
void Control::add_constant_override(const std::string& key, double v) {
    constant_overrides_[key] = v;
}
void Control::remove_overrides() {
    style_overrides_.clear();
    color_overrides_.clear();
    font_size_overrides_.clear();
    constant_overrides_.clear();
}

namespace {
// Visits the themes that apply to c, nearest first, and the types it reads, variation first.
template <class F>
bool search_themes(const Control& c, const std::string& variation, std::string_view type, F&& f) {
    std::string types[2] = {variation, std::string(type)};
    // Both types are tried in one theme before moving to a farther one, so a plain type in a near
    // theme beats the variation in a distant one. The root's theme stands in when the top control
    // has none of its own. The search ends as soon as `f` returns true.
    for (const Control* at = &c; at; at = at->parent()) {
        const Theme* th = at->theme().get();
        if (!th && !at->parent())
            if (const UiRoot* r = at->ui_root()) th = r->theme().get();
        if (!th) continue;
        for (const std::string& t : types)
            if (!t.empty() && f(*th, t)) return true;
    }
    return false;
}
}  // namespace

std::shared_ptr<const StyleBox> Control::get_style(const std::string& key) const {
    // An override wins even when it holds null, which makes it a way to switch off a style the
    // theme would supply.
    if (auto it = style_overrides_.find(key); it != style_overrides_.end()) return it->second;
    std::shared_ptr<const StyleBox> out;
    search_themes(*this, type_variation_, theme_type(), [&](const Theme& th, const std::string& t) {
        out = th.style(t, key);
        return out != nullptr;
    });
    return out;
}

Color Control::get_color(const std::string& key, Color fallback) const {
    if (auto it = color_overrides_.find(key); it != color_overrides_.end()) return it->second;
    // Starts as the fallback and keeps that value when no theme has the key.
    Color out = fallback;
    search_themes(*this, type_variation_, theme_type(),
                  [&](const Theme& th, const std::string& t) { return th.color(t, key, out); });
    return out;
}

int Control::get_font_size(const std::string& key, int fallback) const {
    if (auto it = font_size_overrides_.find(key); it != font_size_overrides_.end()) return it->second;
    int out = 0;
    if (search_themes(*this, type_variation_, theme_type(),
                      [&](const Theme& th, const std::string& t) { return th.font_size(t, key, out); }))
        return out;
    // With no override and no theme entry for the key, a positive fallback is used, then the
    // default size of the nearest theme up the parents, then that of the root's theme, and 18
    // last.
    if (fallback > 0) return fallback;
    for (const Control* at = this; at; at = at->parent())
        if (at->theme()) return at->theme()->default_font_size;
    if (const UiRoot* r = ui_root(); r && r->theme()) return r->theme()->default_font_size;
    return 18;
}

double Control::get_constant(const std::string& key, double fallback) const {
    if (auto it = constant_overrides_.find(key); it != constant_overrides_.end()) return it->second;
    double out = fallback;
    search_themes(*this, type_variation_, theme_type(),
                  [&](const Theme& th, const std::string& t) { return th.constant(t, key, out); });
    return out;
}

}  // namespace yw::ui
