/*
 * Draws a play-screen button as one line symbol whose fill follows the button's state. draw()
 * scales the canvas once, then sends the same strokes through draw_hud_symbol() nine times: eight
 * shifted copies in ink, then one unshifted copy in fill_color(). Strokes and shifts are given in
 * the 48-unit design box, so on a 72-unit button a shift of 1.4 becomes 2.1.
 */
#include "ui/hud_icon_button.h"

#include <numbers>
#include <vector>

#include "ui/night_skin.h"

namespace yw::ui {

HudIconButton::HudIconButton(std::string symbol, std::string name)
    : BaseButton(std::move(name)), symbol_(std::move(symbol)) {
    set_focus_mode(FocusMode::None);
    set_cursor(Cursor::PointingHand);
}

Color HudIconButton::fill_color() const {
    if (is_pressing()) return night::rgb(0xc5dda9);
    if (is_hovered()) return night::rgb(0xf5d583);
    return night::rgb(0xfff5d9);
}

// A name that matches no branch draws nothing.
void draw_hud_symbol(Canvas& canvas, const std::string& symbol, Vec2 d, Color c) {
    auto line = [&](Vec2 a, Vec2 b, double w) { canvas.draw_line(a + d, b + d, c, w); };
    auto poly = [&](std::vector<Vec2> pts, double w) {
        for (Vec2& p : pts) p += d;
        canvas.draw_polyline(pts, c, w);
    };
    if (symbol == "pause") {
        line({18, 13}, {18, 35}, 4);
        line({30, 13}, {30, 35}, 4);
    } else if (symbol == "restart") {
        const double pi = std::numbers::pi;
        // draw_arc is called directly, so the shift is added by hand here. The sweep of 1.63π,
        // about 293°, leaves a gap for the arrow head.
        canvas.draw_arc(Vec2{24, 25} + d, 11, -0.68 * pi, 0.95 * pi, c, 3, 36);
        poly({{18, 9}, {18, 17}, {10, 17}}, 3);
    } else if (symbol == "hint") {
        poly({{20, 31}, {20, 28}, {16, 24}, {15, 20}, {17, 15}, {21, 12}, {27, 12}, {31, 15},
              {33, 20}, {32, 24}, {28, 28}, {28, 31}},
             2.6);
        line({20, 34}, {28, 34}, 2.6);
        line({22, 38}, {26, 38}, 2.6);
        line({24, 4}, {24, 7}, 2.3);
        line({7, 17}, {10, 18}, 2.3);
        line({38, 18}, {41, 17}, 2.3);
    }
}

void HudIconButton::draw(Canvas& canvas) {
    TransformScope scope(canvas, Transform::scaling(size().x / 48.0, size().y / 48.0));
    const Color outline = tint(night::rgb(0x172d40));
    // Eight shifted copies in ink make the outline; the symbol itself goes on top.
    static constexpr Vec2 SHIFTS[] = {{-1.4, 0}, {1.4, 0}, {0, -1.4}, {0, 1.4},
                                      {-1, -1},  {1, -1},  {-1, 1},   {1, 1}};
    // The diagonal shifts are about 1.41 long, close to the straight 1.4, which keeps the outline
    // even all round.
    for (Vec2 s : SHIFTS) draw_hud_symbol(canvas, symbol_, s, outline);
    draw_hud_symbol(canvas, symbol_, {0, 0}, tint(fill_color()));
}

}  // namespace yw::ui
