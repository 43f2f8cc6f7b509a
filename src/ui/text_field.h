#pragma once
// Single-line text entry and a number field built on it.
//
// TextField, theme type "TextField": styles normal, read_only, focus; colours font_color,
// font_placeholder_color, font_selected_color, caret_color, selection_color; size font_size.
// Keys: arrows (Shift selects, Ctrl by word), Home/End, Backspace/Delete (Ctrl by word),
// Ctrl+A/C/X/V (an in-game clipboard), Enter submits; Escape is left to whoever holds the field
// (a dialog cancels on it).

#include <functional>
#include <memory>
#include <string>

#include "ui/control.h"
#include "ui/text_edit_model.h"
#include "ui/value_range.h"

namespace yw::ui {

class TextField : public Control {
public:
    explicit TextField(std::string text = "", std::string name = "");

    std::string text() const { return model_.text(); }
    void set_text(std::string_view t);
    void set_placeholder(std::string p) { placeholder_ = std::move(p); }
    void set_editable(bool e) { editable_ = e; }
    bool editable() const { return editable_; }
    void set_max_length(size_t n) { model_.set_max_length(n); }
    TextEditModel& model() { return model_; }
    const TextEditModel& model() const { return model_; }
    // The caret index for a local x (the nearest gap between characters).
    size_t index_at(double local_x) const;

    std::function<void(const std::string&)> on_text_changed;
    std::function<void(const std::string&)> on_submitted;
    std::function<void()> on_focus_exited;

    std::string_view theme_type() const override { return "TextField"; }
    bool gui_input(const InputEvent& e) override;
    void process(double dt) override;
    void draw(Canvas& canvas) override;
    void focus_entered() override;
    void focus_exited() override;

private:
    int font_size() const;
    Rect content_rect() const;
    // Caret x within the text (before scrolling).
    double caret_x(size_t index) const;
    void changed();
    void keep_caret_visible();

    TextEditModel model_;
    std::string placeholder_;
    bool editable_ = true;
    bool selecting_ = false;
    double blink_ = 0.0;
    double scroll_ = 0.0;
    double clock_ = 0.0;
    double last_click_ = -10.0;
};

// A number typed or stepped: the arrows on the right, the wheel and Up/Down step it; what is
// typed is taken on Enter or when the field loses focus (unreadable text is put back).
// Theme type "NumberField": colour icon_color.
class NumberField : public Control {
public:
    static constexpr double ARROWS_WIDTH = 26.0;

    explicit NumberField(std::string name = "");

    double value() const { return value_; }
    // Clamped, snapped to the step, shown; `notify` runs on_value_changed on a change.
    void set_value(double v, bool notify = true);
    void set_range(double min, double max);
    double min() const { return range_.min; }
    double max() const { return range_.max; }
    void set_step(double s) { range_.step = s; }
    // Whole numbers only (the workshop's pixel boxes).
    void set_rounded(bool r) { range_.rounded = r; }
    TextField& field() { return *field_; }
    // Reads what is typed.
    void commit();
    std::string format(double v) const;

    std::function<void(double)> on_value_changed;

    std::string_view theme_type() const override { return "NumberField"; }
    bool gui_input(const InputEvent& e) override;
    void layout() override;
    void draw(Canvas& canvas) override;

private:
    TextField* field_;
    std::shared_ptr<const StyleBox> field_style_;  // the field's own: margins, no box
    std::shared_ptr<const StyleBox> box_style_;    // the box around field and arrows
    double value_ = 0.0;
    ValueRange range_{0.0, 100.0, 1.0, false};
    int arrow_down_ = 0;  // +1 up arrow held, −1 down arrow held
};

}  // namespace yw::ui
