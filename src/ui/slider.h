#pragma once
// A horizontal slider. Theme type "Slider": styles "slider" (the track), "grabber_area" (the
// filled part), "grabber_area_highlight" (filled, while hovered or dragged); colours
// grabber_color, grabber_border_color.

#include <functional>

#include "ui/control.h"
#include "ui/value_range.h"

namespace yw::ui {

class Slider : public Control {
public:
    static constexpr double KNOB_RADIUS = 11.0;
    static constexpr double TRACK_HEIGHT = 10.0;

    explicit Slider(std::string name = "");

    double value() const { return value_; }
    // Clamped to the range and snapped to the step; `notify` runs on_value_changed on a change.
    void set_value(double v, bool notify = true);
    void set_range(double min, double max);
    double min() const { return range_.min; }
    double max() const { return range_.max; }
    // 0: continuous.
    void set_step(double s) { range_.step = s; }
    double step() const { return range_.step; }
    // Where the value sits, 0 … 1.
    double ratio() const;
    // The value a pointer at local x asks for.
    double value_at(double local_x) const;
    bool dragging() const { return dragging_; }

    std::function<void(double)> on_value_changed;
    std::function<void()> on_drag_ended;

    std::string_view theme_type() const override { return "Slider"; }
    bool gui_input(const InputEvent& e) override;
    void draw(Canvas& canvas) override;
    void draw_over(Canvas& canvas) override;

private:
    double key_step() const;
    double value_ = 0.0;
    ValueRange range_;
    bool dragging_ = false;
};

}  // namespace yw::ui
