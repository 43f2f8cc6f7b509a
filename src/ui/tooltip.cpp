/*
 * Measures, positions and paints a small box of wrapped text beside the pointer. The text has to
 * be set before fit(), which measures it, and fit() has to run before place(), which tests the
 * resulting size against the canvas edges. fit() and draw() share one wrap width, font size and
 * padding, so the painted text matches the box that was measured.
 */
#include "ui/tooltip.h"

#include <algorithm>

#include "platform/utf8.h"
#include "ui/text.h"
#include "ui/theme.h"
#include "ui/ui_root.h"

namespace yw::ui {

namespace {
constexpr double PAD_X = 12.0;
constexpr double PAD_Y = 8.0;
}  // namespace

Tooltip::Tooltip() : Control("Tooltip") { set_mouse_filter(MouseFilter::Ignore); }

int Tooltip::font_size() const {
    const UiRoot* r = ui_root();
    int s = 16;
    if (r && r->theme()) r->theme()->font_size("TooltipLabel", "font_size", s);
    return s;
}

void Tooltip::fit(const TextMetrics& metrics) {
    TextStyle s = text_style(font_size(), WHITE, TextAlign::Left, MAX_WIDTH, TextWrap::Word);
    const TextLayout l = layout_text(metrics, utf8_decode(text_), s, 1.0);
    set_size({l.size.x + 2 * PAD_X, l.size.y + 2 * PAD_Y});
}

void Tooltip::place(Vec2 pointer, Vec2 canvas) {
    Vec2 p = pointer + OFFSET;
    if (p.x + size().x > canvas.x - 4.0) p.x = std::max(4.0, canvas.x - 4.0 - size().x);
    // Flips above the pointer, since sliding up would put the box under it. On a canvas 600 high,
    // with the pointer at y 580 and a box 40 high, 580 + 22 + 40 = 642 passes 596, so the top
    // becomes 580 - 8 - 40 = 532. A box too tall to fit above starts at 4.
    if (p.y + size().y > canvas.y - 4.0) p.y = std::max(4.0, pointer.y - 8.0 - size().y);
    set_position(p);
}

void Tooltip::draw(Canvas& canvas) {
    const UiRoot* r = ui_root();
    std::shared_ptr<const StyleBox> panel;
    Color text = Color::from_hex("183047");
    if (r && r->theme()) {
        panel = r->theme()->style("TooltipPanel", "panel");
        r->theme()->color("TooltipLabel", "font_color", text);
    }
    const Rect box{{0, 0}, size()};
    // A tooltip floats over cards of the same cream: a soft shadow and a hairline keep it apart.
    BoxStyle lift;
    lift.fill = tint(Color(0.015, 0.04, 0.055, 0.18));
    lift.corner_radius = 14.0;
    canvas.draw_box({box.x + 1, box.y + 4, box.w, box.h}, lift);
    if (panel) {
        panel->draw(canvas, box, draw_modulate());
        BoxStyle hair;
        hair.fill = TRANSPARENT;
        hair.border = tint(Color::from_hex("c6bf98"));
        hair.border_width = 1.0;
        hair.corner_radius = 18.0;
        canvas.draw_box(box, hair);
    } else {
        BoxStyle b;
        b.fill = Color::from_hex("fff8df");
        b.border = Color::from_hex("8c968b");
        b.border_width = 1.0;
        b.corner_radius = 10.0;
        canvas.draw_box(box, b);
    }
    canvas.draw_text({PAD_X, PAD_Y}, text_,
                     text_style(font_size(), tint(text), TextAlign::Left, MAX_WIDTH, TextWrap::Word));
}

}  // namespace yw::ui
