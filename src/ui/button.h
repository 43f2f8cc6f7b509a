#pragma once
// Buttons. BaseButton holds the behaviour every kind shares: pointer press / release with
// capture (a release outside does not count), keyboard activation of the focused button
// (Enter, keypad Enter, Space), toggle mode, disabling, and the press effect.

#include <functional>
#include <string>

#include "ui/control.h"
#include "ui/press_effect.h"

namespace yw::ui {

enum class DrawMode { Normal, Hover, Pressed, HoverPressed, Disabled };

class BaseButton : public Control {
public:
    explicit BaseButton(std::string name = "");

    // Runs on activation (release inside, or a key) — after `on_toggled` in toggle mode.
    std::function<void()> on_pressed;
    std::function<void(bool)> on_toggled;
    std::function<void()> on_button_down;
    std::function<void()> on_button_up;

    bool disabled() const { return disabled_; }
    void set_disabled(bool d);
    bool toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool t) { toggle_mode_ = t; }
    // The toggled state (toggle mode only).
    bool button_pressed() const { return toggled_; }
    // Sets the toggled state; `notify` runs on_toggled when it changes.
    void set_button_pressed(bool p, bool notify = true);
    // Held down by the pointer or a key right now.
    bool is_pressing() const { return pressing_; }
    DrawMode draw_mode() const;

    // Activates as if clicked (no effect when disabled).
    void press();
    // Held and let go by something other than the pointer (a finger the touch controls
    // follow): the same signals, look and press effect as a pointer press, but letting go never
    // activates; the holder decides that with press().
    void hold_down();
    void let_go();

    PressEffect& press_effect() { return effect_; }
    const PressEffect& press_effect() const { return effect_; }

    bool gui_input(const InputEvent& e) override;
    void process(double dt) override;
    void size_changed(Vec2 old) override;
    void visibility_changed() override;
    void mouse_entered() override {}
    void mouse_exited() override {}
    // Pointer capture or focus lost mid-press: back to rest without activating.
    void cancel_press();

protected:
    // For subclasses that act on the press themselves (a menu button opens its popup).
    virtual void pressed() {}
    virtual void toggled(bool) {}

private:
    void begin_press();
    void end_press(bool activate);

    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool toggled_ = false;
    bool pressing_ = false;
    bool pointer_inside_ = false;
    bool key_pressing_ = false;
    PressEffect effect_;
};

// A push button with text and/or an icon. Theme type "Button": styles normal, hover, pressed,
// disabled, focus; colours font_color, font_hover_color, font_pressed_color,
// font_disabled_color, font_focus_color, icon_color, icon_disabled_color; font size font_size.
class Button : public BaseButton {
public:
    static constexpr double FOCUS_GAP = 3.0;

    explicit Button(std::string text = "", std::string name = "");

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    // An icon from a texture region; with no texture, `icon_draw` may paint one.
    void set_icon(std::string texture, Rect region = {});
    std::function<void(Canvas&, const Rect&, Color)> icon_draw;
    void set_flat(bool f) { flat_ = f; }
    bool flat() const { return flat_; }
    enum class Align { Left, Center, Right };
    void set_align(Align a) { align_ = a; }

    std::string_view theme_type() const override { return "Button"; }
    void draw(Canvas& canvas) override;
    void draw_over(Canvas& canvas) override;

    // The style of the current state, or null.
    std::shared_ptr<const StyleBox> state_style() const;
    Color state_text_color() const;

protected:
    void draw_face(Canvas& canvas, const Rect& content);

    std::string text_;
    std::string icon_texture_;
    Rect icon_region_;
    bool flat_ = false;
    Align align_ = Align::Center;
};

// A toggle with a small switch / check box at the left. Theme type "CheckButton".
class CheckButton : public Button {
public:
    explicit CheckButton(std::string text = "", std::string name = "");
    std::string_view theme_type() const override { return "CheckButton"; }
    void draw(Canvas& canvas) override;
};

}  // namespace yw::ui
