#pragma once
// The tooltip the interface root shows after the pointer rests on a control with tooltip text.
// Theme: type "TooltipPanel" style "panel"; type "TooltipLabel" colour font_color, size
// font_size. It follows the pointer and stays inside the canvas.

#include <string>

#include "ui/control.h"

namespace yw {
class TextMetrics;
}

namespace yw::ui {

class Tooltip : public Control {
public:
    static constexpr double MAX_WIDTH = 360.0;
    static constexpr Vec2 OFFSET{14.0, 22.0};

    Tooltip();
    void set_text(std::string t) { text_ = std::move(t); }
    const std::string& text() const { return text_; }
    // Sizes the box to the text.
    void fit(const TextMetrics& metrics);
    // Below right of the pointer; flipped or pushed back when it would leave the canvas.
    void place(Vec2 pointer, Vec2 canvas_size);

    std::string_view theme_type() const override { return "TooltipPanel"; }
    void draw(Canvas& canvas) override;

private:
    int font_size() const;
    std::string text_;
};

}  // namespace yw::ui
