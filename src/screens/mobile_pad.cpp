/*
 * Draws the three touch buttons from the controller's rectangles and held state, or a legend
 * explaining the gestures with the same kind of glyphs. The only state that changes here is each
 * button's press scale, which process() moves and draw() applies. Both return early for a legend,
 * which has no controller to ask. The widget ignores the mouse; touches are matched against the
 * controller's rectangles instead.
 */
#include "screens/mobile_pad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "screens/mobile_controls.h"
#include "ui/theme.h"

namespace yw::screens {

namespace {

constexpr double GLYPH_SCALE = 1.25;
// The jump glyph grows with its button: 184 pixels wide gives 1.2105.
constexpr double JUMP_GLYPH_WIDTH = 152.0;
// Indexed by the value of PadButton in draw(), so the order must stay the same as the enum's.
constexpr std::string_view SYMBOLS[3] = {"left", "right", "jump"};

struct LegendEntry {
    std::string_view glyph;
    std::string_view label;
};
constexpr LegendEntry LEGEND[3] = {{"right", "移动"}, {"jump", "跳跃"}, {"tap", "点物体"}};
constexpr double LEGEND_BOX = 58.0;
constexpr double LEGEND_SIZE = 23.0;

// A box style under the widget's modulate (the lesson pages fade their legend in).
BoxStyle tinted(const ui::Control& c, BoxStyle style) {
    style.fill = c.tint(style.fill);
    style.border = c.tint(style.border);
    return style;
}

}  // namespace

BoxStyle pad_normal_style() {
    return ui::rounded_box(Color(0.08, 0.15, 0.2, 0.72), Color(1.0, 0.97, 0.86, 0.82), 3.0, 24.0);
}
BoxStyle pad_pressed_style() {
    return ui::rounded_box(Color(0.18, 0.31, 0.35, 0.88), ui::night::rgb(0xffe49a), 3.0, 24.0);
}
BoxStyle pad_legend_style() {
    return ui::rounded_box(ui::night::rgb(0xe8e8cd), TRANSPARENT, 0.0, 12.0);
}

// The point is the glyph's centre, and "left" is "right" mirrored through the sign s: its tip lies
// 14 to the left and its base 9 to the right. Any name other than left, right or jump draws the
// tap sign.
void draw_pad_glyph(Canvas& canvas, Vec2 p, std::string_view symbol, Color colour) {
    if (symbol == "left" || symbol == "right") {
        const double s = symbol == "left" ? -1.0 : 1.0;
        const Vec2 tri[3] = {p + Vec2{14.0 * s, 0.0}, p + Vec2{-9.0 * s, -15.0},
                             p + Vec2{-9.0 * s, 15.0}};
        canvas.draw_colored_polygon(tri, colour);
    } else if (symbol == "jump") {
        const Vec2 chevron[3] = {p + Vec2{-14.0, -1.0}, p + Vec2{0.0, -15.0}, p + Vec2{14.0, -1.0}};
        canvas.draw_polyline(chevron, colour, 5.0);
        canvas.draw_line(p + Vec2{0.0, -12.0}, p + Vec2{0.0, 15.0}, colour, 5.0);
        canvas.draw_line(p + Vec2{-15.0, 23.0}, p + Vec2{15.0, 23.0}, colour, 4.0);
    } else {
        constexpr double pi = std::numbers::pi;
        canvas.draw_arc(p, 9.0, 0.0, 2.0 * pi, colour, 3.0);
        canvas.draw_arc(p, 19.0, -0.9 * pi, 0.05 * pi, colour, 3.0, 21);
        canvas.draw_line(p + Vec2{5.0, 5.0}, p + Vec2{20.0, 23.0}, colour, 6.0);
    }
}

// Only the controller's address is kept, so the controller must outlive the pad.
MobilePad::MobilePad(const MobileControls& controller)
    : Control(std::string(PAD_NAME)), controller_(&controller) {
    set_mouse_filter(ui::MouseFilter::Ignore);
}

MobilePad::MobilePad() : Control(std::string(LEGEND_NAME)) {
    set_mouse_filter(ui::MouseFilter::Ignore);
}

void MobilePad::process(double dt) {
    if (legend()) return;
    for (PadButton b : PAD_BUTTONS) {
        double& scale = press_scales_[static_cast<std::size_t>(b)];
        const double target = controller_->held(b) ? PRESS_SCALE : 1.0;
        // A negative dt would push the scale away from its target, so it counts as zero.
        const double step = PRESS_RATE * std::max(dt, 0.0);
        // Moves at a constant rate and stops exactly at the target, however long the frame was.
        scale = scale < target ? std::min(target, scale + step) : std::max(target, scale - step);
    }
}

void MobilePad::draw(Canvas& canvas) {
    if (legend()) {
        draw_legend(canvas);
        return;
    }
    for (PadButton b : PAD_BUTTONS) {
        const std::size_t i = static_cast<std::size_t>(b);
        const Rect r = controller_->pad_rect(b);
        const double scale = press_scales_[i];
        const bool held = controller_->held(b);
        const Vec2 c = r.center();
        const Vec2 size = r.size() * scale;
        // Shrinks around the centre for show only; the rectangle used for touches keeps its size.
        canvas.draw_box({c - size * 0.5, size},
                        tinted(*this, held ? pad_pressed_style() : pad_normal_style()));
        double glyph = GLYPH_SCALE * scale;
        // At rest the 184 pixel button draws its glyph at 1.25 x 184 / 152, about 1.51.
        if (b == PadButton::jump) glyph *= r.w / JUMP_GLYPH_WIDTH;
        // Moves the centre to the origin, scales, and moves it back, so the glyph grows in place.
        // The scope ends with each pass of the loop, leaving the next button unaffected.
        const TransformScope scaled(canvas, Transform::translation(c) * Transform::scaling(glyph) *
                                                Transform::translation(-c));
        draw_pad_glyph(canvas, c, SYMBOLS[i], tint(held ? GLYPH_HELD : GLYPH_REST));
    }
}

void MobilePad::draw_legend(Canvas& canvas) {
    TextStyle style;
    style.size = LEGEND_SIZE;
    for (int i = 0; i < 3; ++i) {
        // Entries are centred at x 44, 264 and 484. The first box spans 15 to 73 and its label
        // starts at 84, with the baseline at y 38.
        const Vec2 p{44.0 + i * 220.0, 30.0};
        canvas.draw_box({p - Vec2{LEGEND_BOX, LEGEND_BOX} * 0.5, {LEGEND_BOX, LEGEND_BOX}},
                        tinted(*this, pad_legend_style()));
        draw_pad_glyph(canvas, p, LEGEND[i].glyph, tint(LEGEND_GLYPH));
        // The label's point is its baseline.
        const TextLayout text = canvas.layout_text(LEGEND[i].label, style);
        canvas.draw_text_layout(p + Vec2{40.0, 8.0 - text.ascent}, text, tint(LEGEND_TEXT));
    }
}

}  // namespace yw::screens
