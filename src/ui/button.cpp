/*
 * Turns pointer, touch and key events into presses, and draws the button for the state that
 * results. An event starts a press in `begin_press`, and the matching release goes through
 * `end_press`, which activates through `press` if the release counts; `cancel_press` is the way
 * out without activation. The flags for disabled, toggled, pressing and pointer inside feed
 * `draw_mode`, from which `Button` picks its style and colours. `CheckButton` reuses that face and
 * adds a switch showing the toggled state.
 */
#include "ui/button.h"

#include <algorithm>

#include "ui/pointer_press.h"
#include "ui/text.h"
#include "ui/theme.h"
#include "ui/ui_root.h"

namespace yw::ui {

namespace {
bool is_activate_key(Key k) { return k == Key::Enter || k == Key::Space; }
}  // namespace

BaseButton::BaseButton(std::string name) : Control(std::move(name)), effect_(*this) {
    set_focus_mode(FocusMode::All);
    set_cursor(Cursor::PointingHand);
}

// Disabling in mid-press cancels the press, so the later release finds nothing to end. The effect
// is tested separately because it may still be moving after a press that has already ended.
void BaseButton::set_disabled(bool d) {
    if (d == disabled_) return;
    disabled_ = d;
    if (d) {
        if (pressing_) cancel_press();
        if (!effect_.at_rest()) effect_.reset();
        release_focus();
    }
}

// The new state is stored before the hooks run, so they read the new value. Setting the state it
// already has returns at once, which keeps two buttons that set each other to the same value from
// calling back forever.
void BaseButton::set_button_pressed(bool p, bool notify) {
    if (!toggle_mode_ || p == toggled_) return;
    toggled_ = p;
    if (notify) {
        toggled(p);
        if (on_toggled) on_toggled(p);
    }
}

// Disabled wins over everything else. A press dragged off the button no longer counts as down,
// while a toggled button stays down without being touched: with the pointer over it, it is
// HoverPressed.
DrawMode BaseButton::draw_mode() const {
    if (disabled_) return DrawMode::Disabled;
    const bool down = (pressing_ && pointer_inside_) || (toggle_mode_ && toggled_);
    if (down) return is_hovered() ? DrawMode::HoverPressed : DrawMode::Pressed;
    return is_hovered() ? DrawMode::Hover : DrawMode::Normal;
}

void BaseButton::press() {
    if (disabled_) return;
    // Taken first: the action may take this button out of the tree (a screen rebuilt), and
    // the tree keeps it alive until the press, its hook included, is over.
    UiRoot* root = ui_root();
    UiRoot::HoldFrees hold(root);
    // The toggle comes first, so `pressed`, `on_pressed` and the root's hook all find the new
    // state already set.
    if (toggle_mode_) {
        toggled_ = !toggled_;
        toggled(toggled_);
        if (on_toggled) on_toggled(toggled_);
    }
    pressed();
    if (on_pressed) on_pressed();
    if (root && root->on_button_pressed) root->on_button_pressed(*this);
}

void BaseButton::hold_down() {
    if (!disabled_ && !pressing_) begin_press();
}

// Does nothing if the press was cancelled in the meantime, so the holder need not check before
// calling.
void BaseButton::let_go() {
    if (pressing_) end_press(false);
}

void BaseButton::begin_press() {
    pressing_ = true;
    pointer_inside_ = true;
    effect_.button_down();
    if (on_button_down) on_button_down();
}

void BaseButton::end_press(bool activate) {
    // The flags are cleared before any callback, so code run from `on_button_up` sees the press as
    // over. If that callback disables the button, `press` checks again and does not activate.
    pressing_ = false;
    key_pressing_ = false;
    effect_.button_up();
    if (on_button_up) on_button_up();
    if (activate) press();
}

// Unlike `end_press`, this runs neither `on_button_up` nor the action; the effect is reset instead
// of playing its release.
void BaseButton::cancel_press() {
    if (!pressing_) return;
    pressing_ = false;
    key_pressing_ = false;
    effect_.reset();
}

bool BaseButton::gui_input(const InputEvent& e) {
    if (disabled_) return false;
    if (is_left_press(e)) {
        if (!has_point(e.position)) return false;
        begin_press();
        return true;
    }
    if (e.type == InputType::MouseMoved || e.type == InputType::TouchMoved) {
        // A press begun with a key ignores the pointer here and at release, so moving or clicking
        // the mouse cannot end it.
        if (!pressing_ || key_pressing_) return false;
        // Kept up to date during a drag: sliding off shows the button as up, and sliding back on
        // shows it down again.
        pointer_inside_ = has_point(e.position);
        return true;
    }
    if (is_left_release(e)) {
        if (!pressing_ || key_pressing_) return false;
        // A release outside the button lets go without activating it.
        end_press(pointer_inside_ && has_point(e.position));
        return true;
    }
    if (e.type == InputType::KeyPressed && is_activate_key(e.key) && has_focus() && !e.ctrl &&
        !e.alt) {
        // A repeat starts no press, so holding Enter activates once, and a button that gains focus
        // while the key is already down does not react to it. The event is still answered with
        // true.
        if (!e.repeat && !pressing_) {
            key_pressing_ = true;
            begin_press();
        }
        return true;
    }
    // `key_pressing_` ties the release to a press that began on this button, so a release whose
    // press went elsewhere is left alone.
    if (e.type == InputType::KeyReleased && is_activate_key(e.key) && key_pressing_) {
        end_press(true);
        return true;
    }
    return false;
}

void BaseButton::process(double) { effect_.attach(); }

void BaseButton::size_changed(Vec2) { effect_.size_changed(); }

void BaseButton::visibility_changed() {
    cancel_press();
    // `cancel_press` returns early when nothing is pressed, so an effect still running after an
    // earlier press needs its own reset.
    effect_.reset();
}

// ---------------------------------------------------------------------------------------------

Button::Button(std::string text, std::string name) : BaseButton(std::move(name)), text_(std::move(text)) {}

// An empty region stands for the whole texture when the icon is drawn.
void Button::set_icon(std::string texture, Rect region) {
    icon_texture_ = std::move(texture);
    icon_region_ = region;
}

std::shared_ptr<const StyleBox> Button::state_style() const {
    if (flat_) return nullptr;
    switch (draw_mode()) {
        case DrawMode::Normal: return get_style("normal");
        case DrawMode::Hover: return get_style("hover");
        case DrawMode::Pressed: return get_style("pressed");
        case DrawMode::HoverPressed: {
            // A theme without a hover_pressed style falls back to pressed, so a held button still
            // looks held under the pointer.
            auto s = get_style("hover_pressed");
            return s ? s : get_style("pressed");
        }
        case DrawMode::Disabled: return get_style("disabled");
    }
    return nullptr;
}

Color Button::state_text_color() const {
    // Each state falls back to this base, and HoverPressed tries the pressed colour first. The
    // focus colour applies in the Normal state alone, so hover and press show over it.
    const Color base = get_color("font_color", Color::from_hex("183047"));
    switch (draw_mode()) {
        case DrawMode::Normal: return has_focus() ? get_color("font_focus_color", base) : base;
        case DrawMode::Hover: return get_color("font_hover_color", base);
        case DrawMode::Pressed: return get_color("font_pressed_color", base);
        case DrawMode::HoverPressed:
            return get_color("font_hover_pressed_color", get_color("font_pressed_color", base));
        case DrawMode::Disabled: return get_color("font_disabled_color", base);
    }
    return base;
}

void Button::draw(Canvas& canvas) {
    const Rect box{{0, 0}, size()};
    auto style = state_style();
    if (style) style->draw(canvas, box, draw_modulate());
    draw_face(canvas, style ? style->content_rect(box) : box);
}

void Button::draw_face(Canvas& canvas, const Rect& content) {
    const int fs = get_font_size("font_size");
    const Color text_color = tint(state_text_color());
    const Color icon_color = tint(draw_mode() == DrawMode::Disabled
                                      ? get_color("icon_disabled_color", state_text_color())
                                      : get_color("icon_normal_color", WHITE));
    const bool has_icon = !icon_texture_.empty() || icon_draw;
    // The icon follows the font but is at least 22 and at most the content height: font size 20
    // gives 28, while 14 would give 19.6 and so becomes 22.
    const double icon_size = has_icon ? std::min(content.h, std::max(22.0, fs * 1.4)) : 0.0;
    const double gap = has_icon && !text_.empty() ? 8.0 : 0.0;
    const TextLayout l = text_.empty() ? TextLayout{} : measure_text(*this, text_, text_style(fs, text_color));
    // Icon, gap and text are aligned as one block. An icon of 28, a gap of 8 and text 64 wide make
    // 100, which starts 50 in when centred in a width of 200.
    const double total = icon_size + gap + l.size.x;
    double x = content.x;
    if (align_ == Align::Center) x = content.x + (content.w - total) / 2.0;
    if (align_ == Align::Right) x = content.right() - total;
    if (has_icon) {
        const Rect ir{x, content.y + (content.h - icon_size) / 2.0, icon_size, icon_size};
        const UiRoot* r = ui_root();
        // The texture comes first and `icon_draw` is used if there is none. The icon's space was
        // already counted, so the text keeps its place either way.
        const Texture* t = r ? r->texture(icon_texture_) : nullptr;
        if (t) {
            const Rect src = icon_region_.empty() ? Rect{{0, 0}, t->size()} : icon_region_;
            canvas.draw_texture_region(t, ir, src, icon_color);
        } else if (icon_draw) {
            icon_draw(canvas, ir, icon_color);
        }
    }
    if (!text_.empty()) {
        // Optical centring: the line box carries the descent, so sit the glyphs a touch lower.
        const double y = content.y + (content.h - l.size.y) / 2.0 + 1.0;
        canvas.draw_text({x + icon_size + gap, y}, text_, text_style(fs, text_color));
    }
}

void Button::draw_over(Canvas& canvas) {
    if (!has_focus() || disabled()) return;
    auto f = get_style("focus");
    if (!f) return;
    // A ring hugs the box it surrounds: on a rounded button a square-cornered ring looks like
    // a mistake, so it takes the box's roundness and sits just outside it.
    auto ring = std::dynamic_pointer_cast<const FlatStyleBox>(f);
    auto face = std::dynamic_pointer_cast<const FlatStyleBox>(state_style());
    if (ring && face) {
        FlatStyleBox hug = *ring;
        hug.expand = Margins::all(FOCUS_GAP);
        // A face radius of 10 with the gap of 3 needs at least 13 for the ring to run parallel to
        // the corner; a rounder ring style is kept.
        hug.corner_radius = std::max(ring->corner_radius, face->corner_radius + FOCUS_GAP);
        hug.draw(canvas, {{0, 0}, size()}, draw_modulate());
        return;
    }
    f->draw(canvas, {{0, 0}, size()}, draw_modulate());
}

// ---------------------------------------------------------------------------------------------

CheckButton::CheckButton(std::string text, std::string name) : Button(std::move(text), std::move(name)) {
    set_toggle_mode(true);
    set_align(Align::Left);
}

void CheckButton::draw(Canvas& canvas) {
    const Rect box{{0, 0}, size()};
    auto style = state_style();
    // A check button reads as a row with a switch, so its box is drawn only when asked for.
    if (style && get_constant("draw_box", 0.0) > 0.0) style->draw(canvas, box, draw_modulate());
    // The style's margins apply even when its box is not drawn, so the text and switch do not
    // shift between the two looks.
    const Rect content = style ? style->content_rect(box) : box;
    const double tw = 46.0, th = 26.0;
    const Rect track{content.right() - tw, (size().y - th) / 2.0, tw, th};
    Rect text_box = content;
    // The label gives up the track's 46 and a gap of 10 at the right end, where the switch sits.
    text_box.w -= tw + 10.0;
    draw_face(canvas, text_box);

    const bool on = button_pressed();
    const bool off_state = draw_mode() == DrawMode::Disabled;
    BoxStyle ts;
    ts.fill = tint(on ? get_color("switch_on_color", Color::from_hex("4f7a4a"))
                      : get_color("switch_off_color", Color::from_hex("e6e0c8")));
    ts.border = tint(get_color("switch_border_color", Color::from_hex("8c968b")));
    ts.border_width = 1.5;
    ts.corner_radius = th / 2.0;
    // Replaces the on or off fill chosen above, so on a disabled switch the knob's side tells the
    // state.
    if (off_state) ts.fill = tint(Color::from_hex("eee9dd"));
    canvas.draw_box(track, ts);
    const double kr = th / 2.0 - 3.5;
    // The knob's centre stays half the track height, 13, from either end, so it travels 20 between
    // off and on. Its radius of 9.5 leaves 3.5 to the track's edge.
    const Vec2 kc{on ? track.right() - th / 2.0 : track.x + th / 2.0, track.y + th / 2.0};
    canvas.draw_circle(kc + Vec2{0, 1.2}, kr + 0.8, tint(Color(0.05, 0.1, 0.12, 0.25)));
    canvas.draw_circle(kc, kr, tint(Color::from_hex(is_hovered() ? "ffe49a" : "fffdf3")));
    canvas.draw_arc(kc, kr, 0, 6.2832, tint(Color::from_hex("8c7136")), 1.2);
}

}  // namespace yw::ui
