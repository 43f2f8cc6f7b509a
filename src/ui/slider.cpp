/*
 * Lets a value be set by pointer, wheel or keys and draws it as a knob on a track. Input goes
 * through set_value(), which cleans the number with range_ and reports only real changes.
 * value_at() turns a pointer position into a value and ratio() turns the value into a knob
 * position, so both must use the same travel, one knob radius in from each end.
 */
#include "ui/slider.h"

#include <algorithm>
#include <cmath>

#include "ui/pointer_press.h"
#include "ui/theme.h"

namespace yw::ui {

Slider::Slider(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::All);
    set_cursor(Cursor::PointingHand);
}

void Slider::set_range(double mn, double mx) {
    range_.set(mn, mx);
    // Fits the current value to the new range without notifying, since the user did not change it.
    set_value(value_, false);
}

void Slider::set_value(double v, bool notify) {
    v = range_.clean(v);
    // Stops here when cleaning gives the value already held, so dragging within one step sends no
    // repeated callbacks.
    if (v == value_) return;
    value_ = v;
    if (notify && on_value_changed) on_value_changed(value_);
}

// An empty range gives 0 instead of dividing by zero.
double Slider::ratio() const { return range_.max > range_.min ? (value_ - range_.min) / (range_.max - range_.min) : 0.0; }

double Slider::value_at(double x) const {
    // At least 1, so a slider narrower than its knob does not divide by zero or a negative span.
    // The middle of the width maps to the middle of the range: 50 for 0 to 100.
    const double span = std::max(1.0, size().x - 2 * KNOB_RADIUS);
    return range_.min + std::clamp((x - KNOB_RADIUS) / span, 0.0, 1.0) * (range_.max - range_.min);
}

// Without a step, twenty presses cross the range: 5 each for 0 to 100.
double Slider::key_step() const { return range_.step > 0.0 ? range_.step : (range_.max - range_.min) / 20.0; }

bool Slider::gui_input(const InputEvent& e) {
    const bool press = is_left_press(e);
    const bool release = is_left_release(e);
    if (press) {
        dragging_ = true;
        // The knob jumps to the pointer at once, wherever the slider is pressed.
        set_value(value_at(e.position.x));
        return true;
    }
    if ((e.type == InputType::MouseMoved || e.type == InputType::TouchMoved) && dragging_) {
        set_value(value_at(e.position.x));
        return true;
    }
    if (release && dragging_) {
        // Cleared before the callback, so the drag is already over when it runs. Wheel and keys do
        // not call on_drag_ended.
        dragging_ = false;
        if (on_drag_ended) on_drag_ended();
        return true;
    }
    if (e.type == InputType::MouseWheel) {
        set_value(value_ + e.wheel * key_step());
        return true;
    }
    if (e.type == InputType::KeyPressed && has_focus()) {
        switch (e.key) {
            // Up and Down are left to walking between the page's controls.
            case Key::Left: set_value(value_ - key_step()); return true;
            case Key::Right: set_value(value_ + key_step()); return true;
            case Key::Home: set_value(range_.min); return true;
            case Key::End: set_value(range_.max); return true;
            default: break;
        }
    }
    return false;
}

void Slider::draw(Canvas& canvas) {
    const double cy = size().y / 2.0;
    // The track runs 4 past the knob centre's travel at both ends.
    const Rect track{KNOB_RADIUS - 4, cy - TRACK_HEIGHT / 2, size().x - 2 * KNOB_RADIUS + 8, TRACK_HEIGHT};
    const Color mod = draw_modulate();
    if (auto s = get_style("slider")) s->draw(canvas, track, mod);
    else canvas.draw_box(track, rounded_box(tint(Color::from_hex("ead9ad")), TRANSPARENT, 0, TRACK_HEIGHT / 2));
    const double kx = KNOB_RADIUS + ratio() * (size().x - 2 * KNOB_RADIUS);
    const Rect filled{track.x, track.y, kx - track.x, track.h};
    auto fill = (is_hovered() || dragging_) ? get_style("grabber_area_highlight") : get_style("grabber_area");
    if (!fill) fill = get_style("grabber_area");
    // The fill is 4 wide even at ratio 0, so this skips it only when the slider is narrower than
    // the knob and the travel turns negative.
    if (filled.w > 1.0) {
        if (fill) fill->draw(canvas, filled, mod);
        else canvas.draw_box(filled, rounded_box(tint(Color::from_hex("ffe49a")), TRANSPARENT, 0, TRACK_HEIGHT / 2));
    }
    const Vec2 c{kx, cy};
    canvas.draw_circle(c + Vec2{0, 2}, KNOB_RADIUS + 1, tint(Color(0.02, 0.06, 0.08, 0.22)));
    canvas.draw_circle(c, KNOB_RADIUS, tint(get_color("grabber_border_color", Color::from_hex("8c7136"))));
    canvas.draw_circle(c, KNOB_RADIUS - 2,
                       tint(dragging_ || is_hovered() ? Color::from_hex("ffe49a")
                                                      : get_color("grabber_color", Color::from_hex("fffdf3"))));
}

void Slider::draw_over(Canvas& canvas) {
    if (!has_focus()) return;
    if (auto f = get_style("focus")) f->draw(canvas, {{0, 0}, size()}, draw_modulate());
}

}  // namespace yw::ui
