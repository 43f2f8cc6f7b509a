#pragma once
// The retained widget tree. A Control owns its children (drawn in child order, later ones on
// top), has a rectangle in its parent's coordinates, a scale about a pivot, an inherited
// modulate colour, and the two override points every widget uses: draw() and gui_input().
//
// Controls are freed only through queue_free() (or by their owner dropping them outside the
// interface root): a queued control drops out of drawing, hit testing and find() at once and is
// destroyed when the root next flushes, which never happens while one of its handlers runs.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/platform_types.h"

namespace yw::ui {

class UiRoot;
class Theme;
class StyleBox;

enum class MouseFilter {
    Stop,    // takes pointer events and keeps them from its parents
    Pass,    // takes pointer events; what it leaves unhandled goes on to its parent
    Ignore,  // never hit itself (its children still can be)
};

// The pointer shape a control asks for while hovered; the shell sets the platform's cursor.
enum class Cursor { Arrow, PointingHand, IBeam };

enum class FocusMode {
    None,   // never takes keyboard focus
    Click,  // takes it when clicked
    All,    // takes it when clicked and through Tab
};

// Anchors are fractions of the parent's size; offsets are added to them. A control with
// anchors follows its parent's size at every layout pass.
struct Anchors {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    double offset_left = 0.0, offset_top = 0.0, offset_right = 0.0, offset_bottom = 0.0;

    static Anchors full_rect(double margin = 0.0) {
        return {0, 0, 1, 1, margin, margin, -margin, -margin};
    }
    static Anchors centered(Vec2 size) {
        return {0.5, 0.5, 0.5, 0.5, -size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
    }
};

// A pointer that turns null when its control is freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : p_(p), life_(p ? p->life_token() : std::weak_ptr<const void>{}) {}
    T* get() const { return life_.expired() ? nullptr : p_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* p_ = nullptr;
    std::weak_ptr<const void> life_;
};

class Control {
public:
    explicit Control(std::string name = "");
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // ---- identity and tree
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    Control* parent() const { return parent_; }
    UiRoot* ui_root() const;

    // Adds a child at the end (on top). Returns the child.
    Control& add_child(std::unique_ptr<Control> child);
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        add_child(std::move(c));
        return ref;
    }
    // Takes a child out of the tree and hands it back (nothing is freed).
    std::unique_ptr<Control> remove_child(Control& child);
    void move_child(Control& child, size_t index);
    // Children that are not queued for freeing.
    std::vector<Control*> children() const;
    size_t child_count() const { return children().size(); }
    Control* child(size_t i) const;
    // Depth-first search by name among the descendants (not this control).
    Control* find(std::string_view name) const;
    // "A/B/C": each step a direct child's name; ".." is the parent.
    Control* find_path(std::string_view path) const;
    template <class T>
    T* find_as(std::string_view name) const { return dynamic_cast<T*>(find(name)); }
    bool is_ancestor_of(const Control& other) const;

    void queue_free();
    // Queues every child for freeing.
    void clear_children();
    bool is_queued_for_deletion() const { return queued_free_; }
    // True when this control or an ancestor is queued.
    bool is_dying() const;

    // ---- geometry (parent coordinates, before this control's scale)
    Vec2 position() const { return position_; }
    void set_position(Vec2 p) { position_ = p; }
    Vec2 size() const { return size_; }
    void set_size(Vec2 s);
    Rect rect() const { return {position_, size_}; }
    void set_rect(const Rect& r) {
        set_position(r.position());
        set_size(r.size());
    }
    // The floor under the size; widgets raise it (a button's minimum height, a label's text).
    Vec2 min_size() const { return min_size_; }
    void set_min_size(Vec2 s);
    void set_anchors(const Anchors& a);
    void clear_anchors() { anchored_ = false; }

    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    Vec2 pivot() const { return pivot_; }
    void set_pivot(Vec2 p) { pivot_ = p; }

    // Maps between this control's own coordinates and the parent's / the root's.
    Vec2 to_parent(Vec2 local) const;
    Vec2 from_parent(Vec2 p) const;
    Vec2 to_global(Vec2 local) const;
    Vec2 from_global(Vec2 global) const;
    // The on-screen rectangle (after every scale).
    Rect global_rect() const;
    double global_scale() const;

    // ---- look
    bool visible() const { return visible_; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool is_visible_in_tree() const;
    Color modulate() const { return modulate_; }
    void set_modulate(Color c) { modulate_ = c; }
    // The colour this control is drawn with: its own modulate times every ancestor's.
    Color global_modulate() const;
    // Children outside this control's rectangle are neither drawn nor hit.
    bool clip_children() const { return clip_children_; }
    void set_clip_children(bool c) { clip_children_ = c; }

    // ---- input
    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }
    FocusMode focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode f);
    bool has_focus() const;
    void grab_focus();
    void release_focus();
    bool is_hovered() const { return hovered_; }
    Cursor cursor() const { return cursor_; }
    void set_cursor(Cursor c) { cursor_ = c; }
    const std::string& tooltip() const { return tooltip_; }
    void set_tooltip(std::string t) { tooltip_ = std::move(t); }
    // Pointer inside the rectangle, in this control's own coordinates. Widgets with a
    // non-rectangular face override it.
    virtual bool has_point(Vec2 local) const;

    // ---- theme
    void set_theme(std::shared_ptr<const Theme> t) { theme_ = std::move(t); }
    const std::shared_ptr<const Theme>& theme() const { return theme_; }
    // The theme entry name this control reads ("Button", "Label", …).
    virtual std::string_view theme_type() const { return "Control"; }
    void set_theme_type_variation(std::string v) { type_variation_ = std::move(v); }
    void add_style_override(const std::string& key, std::shared_ptr<const StyleBox> s);
    void add_color_override(const std::string& key, Color c);
    void add_font_size_override(const std::string& key, int size);
    void add_constant_override(const std::string& key, double v);
    void remove_overrides();
    // Lookups: the control's own override, then the nearest theme up the tree, then the
    // root's theme; a missing entry gives null / the fallback.
    std::shared_ptr<const StyleBox> get_style(const std::string& key) const;
    Color get_color(const std::string& key, Color fallback = {}) const;
    // A missing size is `fallback`, or with none given the nearest theme's default size.
    int get_font_size(const std::string& key, int fallback = 0) const;
    double get_constant(const std::string& key, double fallback = 0.0) const;

    // ---- drawing helpers
    // A colour as this control draws it: times the modulate of the control and its ancestors
    // (valid during draw()).
    Color tint(Color c) const { return c * draw_modulate_; }
    Color draw_modulate() const { return draw_modulate_; }

    // ---- override points
    // Draws in own coordinates; children are drawn after (on top).
    virtual void draw(Canvas&) {}
    // Drawn after the children (focus rings, overlays).
    virtual void draw_over(Canvas&) {}
    // Event positions are in own coordinates. Return true to take the event.
    virtual bool gui_input(const InputEvent&) { return false; }
    // Every frame while in the tree, before layout.
    virtual void process(double) {}
    // After this control's size is settled at the layout pass, before its children's.
    virtual void layout() {}
    virtual void size_changed(Vec2 /*old_size*/) {}
    virtual void visibility_changed() {}
    virtual void mouse_entered() {}
    virtual void mouse_exited() {}
    virtual void focus_entered() {}
    virtual void focus_exited() {}
    // A tooltip to show at `local` (the default is tooltip()).
    virtual std::string tooltip_at(Vec2) const { return tooltip_; }

    // Lets Ref<> and tweens notice this control's end.
    std::weak_ptr<const void> life_token() const { return life_; }

private:
    friend class UiRoot;
    void apply_anchors();

    std::string name_;
    Control* parent_ = nullptr;
    UiRoot* owner_root_ = nullptr;  // set only on the tree's top control
    std::vector<std::unique_ptr<Control>> children_;
    Vec2 position_;
    Vec2 size_;
    Vec2 min_size_;
    Vec2 scale_{1.0, 1.0};
    Vec2 pivot_;
    bool anchored_ = false;
    Anchors anchors_;
    bool visible_ = true;
    Color modulate_{1, 1, 1, 1};
    bool clip_children_ = false;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    FocusMode focus_mode_ = FocusMode::None;
    bool hovered_ = false;
    Cursor cursor_ = Cursor::Arrow;
    Color draw_modulate_{1, 1, 1, 1};
    bool queued_free_ = false;
    std::string tooltip_;
    std::shared_ptr<const Theme> theme_;
    std::string type_variation_;
    std::map<std::string, std::shared_ptr<const StyleBox>> style_overrides_;
    std::map<std::string, Color> color_overrides_;
    std::map<std::string, int> font_size_overrides_;
    std::map<std::string, double> constant_overrides_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace yw::ui
