/*
 * Draws a result text with an optional tag and an optional round mark as one aligned group. draw()
 * measures all the parts first, because the starting x depends on the total width, then paints
 * from left to right with a running x. It also stores where the mark landed, and tooltip_at()
 * answers from that, so the tooltip follows the last drawing.
 */
#include "ui/record_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/rect_rules.h"
#include "ui/night_skin.h"

namespace yw::ui {

namespace {

using night::rgb;

constexpr Color TAG_FILL = rgb(0xffe49a);
constexpr Color TAG_BORDER = rgb(0xd9a66b);
constexpr Color TAG_TEXT = rgb(0x735a22);
constexpr Color MARK_GLOW{1.0, 0.894, 0.604, 0.35};
constexpr Color MARK_FILL = rgb(0xffe49a);
constexpr Color MARK_INK = rgb(0x243849);
constexpr Color MARK_LIGHT = rgb(0x735a22);
constexpr double GAP = 10.0;

}  // namespace

void draw_official_mark(Canvas& canvas, Vec2 c, double r, Color tint) {
    canvas.draw_circle(c, 1.45 * r, MARK_GLOW * tint);
    canvas.draw_circle(c, r + 1.5, MARK_INK * tint);
    canvas.draw_circle(c, r, MARK_FILL * tint);
    // A four-pointed spark: the firefly's light.
    std::array<Vec2, 8> spark;
    // The eight points lie 45 degrees apart, starting straight up. Even ones are the tips and odd
    // ones the notches between them: for r = 10 they reach 6.8 and 2.2.
    for (std::size_t i = 0; i < spark.size(); ++i) {
        const double a = -std::numbers::pi / 2 + std::numbers::pi * static_cast<double>(i) / 4.0;
        const double reach = i % 2 == 0 ? 0.68 * r : 0.22 * r;
        spark[i] = c + Vec2{std::cos(a), std::sin(a)} * reach;
    }
    canvas.draw_colored_polygon(spark, MARK_LIGHT * tint);
}

RecordLine::RecordLine(std::string text, bool new_record, bool official, std::string name)
    : Control(std::move(name)),
      text_(std::move(text)),
      new_record_(new_record),
      official_(official),
      color_(night::TEXT) {
    // Hit, so the mark's tooltip can show; every event goes on to the parent.
    set_mouse_filter(MouseFilter::Pass);
}

void RecordLine::draw(Canvas& canvas) {
    TextStyle style;
    style.size = text_size_;
    style.wrap = TextWrap::None;
    const TextLayout main = canvas.layout_text(text_, style);
    TextStyle tag_style;
    // The tag is about three quarters of the text size but never under 16. At the default 21 this
    // gives 16, a tag 26 high and a mark radius of 10.
    tag_style.size = std::max(16.0, std::round(text_size_ * 0.76));
    tag_style.wrap = TextWrap::None;
    const TextLayout tag = canvas.layout_text(NEW_RECORD_TEXT, tag_style);
    // 9 of padding on each side of the tag text; the 9.0 in the drawing below must match it.
    const double tag_w = tag.size.x + 18.0;
    const double tag_h = tag_style.size + 10.0;
    const double mark_r = std::round(text_size_ * 0.48);

    double width = main.size.x;
    if (new_record_) width += GAP + tag_w;
    // Only the disc counts towards the width; the glow reaches past it by 0.45 of the radius.
    if (official_) width += GAP + 2.0 * mark_r;
    double x = 0.0;
    // A group wider than the line gets a negative x here and spills out equally on both sides.
    if (align_ == TextAlign::Center) x = (size().x - width) / 2.0;
    if (align_ == TextAlign::Right) x = size().x - width;
    const double mid = size().y / 2.0;

    canvas.draw_text_layout({x, mid - main.size.y / 2.0}, main, tint(color_));
    x += main.size.x;
    if (new_record_) {
        x += GAP;
        BoxStyle box;
        box.fill = tint(TAG_FILL);
        box.border = tint(TAG_BORDER);
        box.border_width = 1.5;
        box.corner_radius = tag_h / 2.0;
        canvas.draw_box({x, mid - tag_h / 2.0, tag_w, tag_h}, box);
        canvas.draw_text_layout({x + 9.0, mid - tag.size.y / 2.0}, tag, tint(TAG_TEXT));
        x += tag_w;
    }
    // Emptied on each drawing, so the rectangle is set only when the mark is really drawn.
    mark_ = {};
    if (official_) {
        x += GAP;
        const Vec2 c{x + mark_r, mid};
        // The mark function multiplies its own colours by the tint, so it gets the bare modulation
        // and not an already tinted colour.
        draw_official_mark(canvas, c, mark_r, draw_modulate());
        // The square around the glow, not just the disc: radius 10 gives 29 × 29.
        mark_ = {c.x - 1.45 * mark_r, c.y - 1.45 * mark_r, 2.9 * mark_r, 2.9 * mark_r};
    }
}

std::string RecordLine::tooltip_at(Vec2 local) const {
    if (official_ && point_inside(mark_, local)) return std::string(OFFICIAL_MARK_TOOLTIP);
    return "";
}

}  // namespace yw::ui
