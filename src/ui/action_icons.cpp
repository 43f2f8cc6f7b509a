/*
 * Draws the icon of a verb, looked up by its text in the verb table. A caller passes in a picture
 * or null; with null the icon is built from circles, arcs and polygons laid out in the picture's
 * own 128-unit square, then scaled to the target rectangle. `VerbIcon` is the widget form, which
 * asks its root for the texture at each draw.
 */
#include "ui/action_icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ui/night_skin.h"
#include "ui/ui_root.h"
#include "ui/verb_table.h"

namespace yw::ui {

using night::rgb;

namespace {

// Null for text that is not a verb; the callers turn that into an empty path or draw nothing.
const VerbLook* look(std::string_view verb) {
    const std::optional<Verb> v = parse_verb(verb);
    return v ? verb_look(*v) : nullptr;
}

}  // namespace

std::string_view verb_icon_path(std::string_view verb) {
    const VerbLook* l = look(verb);
    return l ? l->icon : "";
}

namespace {
constexpr double ICON_SIZE = 128.0;  // the pictures' own size

// The largest centred square that fits `r`, times `extra`. A 200 by 100 rectangle with side 128
// and extra 1 gives s = 0.78125 and a square of 100, moved 50 to the right; with extra 0.85 the
// square is 85.
Rect fit_square(const Rect& r, double side, double extra) {
    const double s = std::min(r.w / side, r.h / side) * extra;
    const double w = side * s;
    return {r.x + (r.w - w) / 2, r.y + (r.h - w) / 2, w, w};
}

// The points of an ellipse, turned by `turn` radians about its centre. The loop stops before a
// full circle, so the first point is not repeated at the end.
std::vector<Vec2> oval(Vec2 c, double rx, double ry, double turn = 0.0, int n = 36) {
    std::vector<Vec2> pts;
    const double ct = std::cos(turn), st = std::sin(turn);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        const double x = std::cos(a) * rx, y = std::sin(a) * ry;
        pts.push_back({c.x + x * ct - y * st, c.y + x * st + y * ct});
    }
    return pts;
}
}  // namespace

void draw_verb_icon_shapes(Canvas& canvas, std::string_view verb, const Rect& r, double opacity) {
    const VerbLook* l = look(verb);
    if (!l) return;
    Color disc = rgb(l->colour);
    const Rect box = fit_square(r, ICON_SIZE, verb == "bite" ? 0.85 : 1.0);
    const double k = box.w / ICON_SIZE;
    // Maps picture units to the canvas. Lengths such as radii and line widths do not pass through
    // here and must be multiplied by `k` themselves.
    auto P = [&](double x, double y) { return Vec2{box.x + x * k, box.y + y * k}; };
    const Color ink = rgb(0x172d40, opacity);
    const Color cream = rgb(0xfff8e3, opacity);
    disc = disc.with_alpha(opacity);
    canvas.draw_circle(P(64, 64), 60 * k, ink);
    canvas.draw_circle(P(64, 64), 55 * k, disc);
    // A soft moonlit rim on the upper right.
    canvas.draw_arc(P(64, 64), 49 * k, -1.35, -0.1, rgb(0xffffff, 0.22 * opacity), 5 * k);
    // Takes points in picture units and maps them itself, so the ovals and corner lists below must
    // be given unscaled.
    auto fill = [&](const std::vector<Vec2>& local) {
        std::vector<Vec2> pts;
        for (Vec2 p : local) pts.push_back(P(p.x, p.y));
        canvas.draw_colored_polygon(pts, cream);
    };
    if (verb == "chase") {
        // A running foot: sole, heel and four toes, with speed lines behind.
        fill(oval({70, 74}, 17, 27, 0.35));
        fill(oval({62, 98}, 13, 11, 0.2));
        fill(oval({88, 42}, 7, 8));
        fill(oval({77, 35}, 6, 7));
        fill(oval({66, 33}, 5, 6));
        fill(oval({56, 37}, 4.5, 5));
        // The lines lie at y 56, 72 and 88 and shorten from 18 to 16 to 14 units as both ends
        // shift right.
        for (int i = 0; i < 3; ++i) {
            const double y = 56 + i * 16;
            canvas.draw_line(P(24 + i * 4, y), P(42 + i * 2, y), cream, 5 * k);
        }
    } else if (verb == "hop") {
        // An up-arrow over a coiled spring.
        fill({{64, 18}, {90, 46}, {74, 46}, {74, 62}, {54, 62}, {54, 46}, {38, 46}});
        std::vector<Vec2> zig;
        // Seven points swing between x 44 and 84 while y goes from 72 to 111, ending just above
        // the base line at 112.
        for (int i = 0; i <= 6; ++i) zig.push_back(P(i % 2 ? 84 : 44, 72 + i * 6.5));
        canvas.draw_polyline(zig, cream, 6 * k);
        canvas.draw_line(P(40, 112), P(88, 112), cream, 6 * k);
    } else {
        // A pair of fangs under an upper lip.
        canvas.draw_arc(P(64, 30), 40 * k, 0.55, std::numbers::pi - 0.55, cream, 7 * k);
        fill({{38, 56}, {56, 56}, {48, 96}});
        fill({{72, 56}, {90, 56}, {80, 96}});
    }
}

void draw_verb_icon(Canvas& canvas, const Texture* picture, std::string_view verb, const Rect& r,
                    double opacity) {
    // Tested before the picture, so a verb without an icon path draws nothing even when a texture
    // is given.
    if (verb_icon_path(verb).empty()) return;
    if (!picture) {
        draw_verb_icon_shapes(canvas, verb, r, opacity);
        return;
    }
    const Vec2 size = picture->size();
    const double s = std::min(r.w / size.x, r.h / size.y) * (verb == "bite" ? 0.85 : 1.0);
    const Vec2 d = size * s;
    canvas.draw_texture_rect(picture, {r.x + (r.w - d.x) / 2, r.y + (r.h - d.y) / 2, d.x, d.y},
                             WHITE.with_alpha(opacity));
}

VerbIcon::VerbIcon(std::string verb, std::string name) : Control(std::move(name)), verb_(std::move(verb)) {
    set_mouse_filter(MouseFilter::Ignore);
}

void VerbIcon::draw(Canvas& canvas) {
    const UiRoot* r = ui_root();
    // With no root to ask, the texture is null and the shapes are drawn. Of the modulate colour
    // just the alpha is passed on, so a tint does not recolour the icon.
    const Texture* t = r ? r->texture(std::string(verb_icon_path(verb_))) : nullptr;
    draw_verb_icon(canvas, t, verb_, {{0, 0}, size()}, draw_modulate().a);
}

}  // namespace yw::ui
