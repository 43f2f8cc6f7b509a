/*
 * Shows text in one style shared by measuring and drawing: style() builds it from the label's
 * settings and the theme, and text_layout(), layout() and draw() all measure with it. layout()
 * fits the height to wrapped text; draw() then places the block by its vertical alignment.
 */
#include "ui/label.h"

#include "ui/text.h"

namespace yw::ui {

Label::Label(std::string text, std::string name) : Control(std::move(name)), text_(std::move(text)) {
    set_mouse_filter(MouseFilter::Ignore);
}

void Label::set_text(std::string t) { text_ = std::move(t); }

int Label::font_size() const { return font_size_ > 0 ? font_size_ : get_font_size("font_size"); }

Color Label::color() const { return get_color("font_color", Color::from_hex("183047")); }

TextStyle Label::style() const {
    // Left-aligned text without wrapping gets width 0, as it needs no box to break or align in.
    TextStyle s = text_style(font_size(), color(), align_, autowrap_ || align_ != TextAlign::Left ? size().x : 0.0,
                             autowrap_ ? TextWrap::Word : TextWrap::None);
    s.line_spacing = line_spacing_;
    return s;
}

TextLayout Label::text_layout() const { return measure_text(*this, text_, style()); }

std::vector<std::string> Label::lines() const { return layout_lines(text_layout()); }

void Label::layout() {
    if (!autowrap_ || size().x <= 0.0) return;
    const TextLayout l = text_layout();
    // Grows but never shrinks: a height of 40 with 66 of text becomes 66 and stays so when the
    // text gets shorter.
    if (l.size.y > size().y) set_size({size().x, l.size.y});
}

void Label::draw(Canvas& canvas) {
    if (text_.empty()) return;
    TextStyle s = style();
    const TextLayout l = measure_text(*this, text_, s);
    double y = 0.0;
    // Text taller than the label spills evenly over both edges: height 20 with 30 of text gives y
    // = -5.
    if (valign_ == VAlign::Center) y = (size().y - l.size.y) / 2.0;
    if (valign_ == VAlign::Bottom) y = size().y - l.size.y;
    if (shadow_.a > 0.0) {
        TextStyle sh = s;
        sh.color = tint(shadow_);
        canvas.draw_text(Vec2{0, y} + shadow_offset_, text_, sh);
    }
    s.color = tint(s.color);
    canvas.draw_text({0, y}, text_, s);
}

}  // namespace yw::ui
