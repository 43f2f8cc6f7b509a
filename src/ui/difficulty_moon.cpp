/*
 * Draws the moon in one free function, which the widget calls with its own size and inherited
 * modulate.
 */
#include "ui/difficulty_moon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ui/night_skin.h"

namespace yw::ui {

DifficultyMoon::DifficultyMoon(int rating, std::string name) : Control(std::move(name)), rating_(rating) {
    set_mouse_filter(MouseFilter::Ignore);
}

void draw_difficulty_moon(Canvas& canvas, const Rect& box, int rating, Color tint) {
    using night::rgb;
    const double pi = std::numbers::pi;
    const Vec2 c = box.center();
    // Taken from the shorter side, so the moon stays round: a 100x60 box gives a radius of 22.2.
    const double r = 0.37 * std::min(box.w, box.h);
    const Color outline = rgb(0x243849) * tint;
    const Color fill = (rating >= 5 ? rgb(0xee8374) : rgb(0xffe9ac)) * tint;
    if (rating <= 2) {
        // The outer edge runs from the top through the left to the bottom. The inner edge returns
        // through -0.25 r and skips both ends, which would repeat the tips.
        std::vector<Vec2> pts;
        for (int i = 0; i <= 40; ++i) {
            const double a = -pi / 2 - pi * i / 40.0;
            pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
        }
        for (int i = 1; i <= 39; ++i) {
            const double a = pi * i / 40.0;
            pts.push_back(c + Vec2{-0.25 * std::sin(a), std::cos(a)} * r);
        }
        canvas.draw_colored_polygon(pts, fill);
        canvas.draw_polyline(pts, outline, 2.0, true);
        return;
    }
    // Painted first and 2 larger, so a rim remains around the fill.
    canvas.draw_circle(c, r + 2, outline);
    canvas.draw_circle(c, r, fill);
    const Color spot = (rating >= 5 ? rgb(0xc95f5e) : rgb(0xe6ca88)) * tint;
    canvas.draw_circle(c + Vec2{-0.32, -0.22} * r, 0.19 * r, spot);
    canvas.draw_circle(c + Vec2{0.3, 0.34} * r, 0.12 * r, spot);
}

void DifficultyMoon::draw(Canvas& canvas) { draw_difficulty_moon(canvas, {{0, 0}, size()}, rating_, draw_modulate()); }

}  // namespace yw::ui
