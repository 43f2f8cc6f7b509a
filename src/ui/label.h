#pragma once
// A text label. Theme type "Label": colour font_color, size font_size. With autowrap the text
// breaks to the label's width (Chinese between characters) and the label grows downward to
// hold every line (its height never falls below the text).

#include <string>

#include "platform/text_layout.h"
#include "ui/control.h"

namespace yw::ui {

enum class VAlign { Top, Center, Bottom };

class Label : public Control {
public:
    explicit Label(std::string text = "", std::string name = "");

    const std::string& text() const { return text_; }
    void set_text(std::string t);
    // 0: the theme's size.
    void set_font_size(int size) { font_size_ = size; }
    int font_size() const;
    void set_align(TextAlign a) { align_ = a; }
    TextAlign align() const { return align_; }
    void set_valign(VAlign v) { valign_ = v; }
    void set_autowrap(bool on) { autowrap_ = on; }
    bool autowrap() const { return autowrap_; }
    void set_line_spacing(double s) { line_spacing_ = s; }
    void set_color(Color c) { add_color_override("font_color", c); }
    Color color() const;
    // A soft dark copy behind the text for labels over pictures.
    void set_shadow(Color c, Vec2 offset = {0, 2}) {
        shadow_ = c;
        shadow_offset_ = offset;
    }

    // The text laid out at the label's width.
    TextLayout text_layout() const;
    std::vector<std::string> lines() const;
    TextStyle style() const;

    std::string_view theme_type() const override { return "Label"; }
    void draw(Canvas& canvas) override;
    void layout() override;

private:
    std::string text_;
    int font_size_ = 0;
    TextAlign align_ = TextAlign::Left;
    VAlign valign_ = VAlign::Top;
    bool autowrap_ = false;
    double line_spacing_ = 0.0;
    Color shadow_ = TRANSPARENT;
    Vec2 shadow_offset_;
};

}  // namespace yw::ui
