/*
 * Stores theme entries by type and key, and paints the flat and nine-patch boxes that such entries
 * can hold. Each kind of entry has its own map, so one pair may name both a colour and a style.
 * Setters replace an existing entry; getters report a miss and leave the choice of a default to
 * the caller. The draw methods keep no state between calls and multiply the caller's tint into
 * their own colours.
 */
#include "ui/theme.h"

#include <algorithm>

namespace yw::ui {

void Theme::set_style(const std::string& type, const std::string& key, StylePtr s) {
    styles_[{type, key}] = std::move(s);
}
void Theme::set_color(const std::string& type, const std::string& key, Color c) {
    colors_[{type, key}] = c;
}
void Theme::set_font_size(const std::string& type, const std::string& key, int size) {
    font_sizes_[{type, key}] = size;
}
void Theme::set_constant(const std::string& type, const std::string& key, double v) {
    constants_[{type, key}] = v;
}

Theme::StylePtr Theme::style(const std::string& type, const std::string& key) const {
    auto it = styles_.find({type, key});
    return it == styles_.end() ? nullptr : it->second;
}

namespace {
// On a miss out is left untouched, so a caller can preset its default there.
template <class M, class T>
bool lookup(const M& m, const std::string& type, const std::string& key, T& out) {
    auto it = m.find({type, key});
    if (it == m.end()) return false;
    out = it->second;
    return true;
}
}  // namespace

bool Theme::color(const std::string& type, const std::string& key, Color& out) const {
    return lookup(colors_, type, key, out);
}
bool Theme::font_size(const std::string& type, const std::string& key, int& out) const {
    return lookup(font_sizes_, type, key, out);
}
bool Theme::constant(const std::string& type, const std::string& key, double& out) const {
    return lookup(constants_, type, key, out);
}

}  // namespace yw::ui

namespace yw::ui {

void FlatStyleBox::draw(Canvas& canvas, const Rect& r, Color tint) const {
    const Rect box{r.x - expand.left, r.y - expand.top, r.w + expand.left + expand.right,
                   r.h + expand.top + expand.bottom};
    if (box.empty()) return;
    // Drawn first, so the border lands on the middle of the band. With a border of 2 and an edge
    // of 1 the band is 4 wide and starts 1 outside the box, leaving 1 on each side.
    if (edge_color.a > 0.0 && edge_width > 0.0 && border_width > 0.0) {
        BoxStyle edge;
        edge.fill = TRANSPARENT;
        edge.border = edge_color * tint;
        edge.border_width = border_width + 2.0 * edge_width;
        edge.corner_radius = corner_radius + edge_width;
        canvas.draw_box({box.x - edge_width, box.y - edge_width, box.w + 2.0 * edge_width, box.h + 2.0 * edge_width}, edge);
    }
    BoxStyle s;
    s.fill = draw_center ? bg_color * tint : TRANSPARENT;
    s.border = border_color * tint;
    s.border_width = border_width;
    s.corner_radius = corner_radius;
    // The shadow takes only the tint's alpha: it fades with the widget but keeps its colour.
    s.shadow = shadow_size > 0.0 ? shadow_color * Color(1, 1, 1, tint.a) : TRANSPARENT;
    s.shadow_size = shadow_size;
    s.shadow_offset = shadow_offset;
    canvas.draw_box(box, s);
}

void NinePatchStyleBox::draw(Canvas& canvas, const Rect& r, Color t) const {
    if (r.empty()) return;
    if (!texture || region.empty()) {
        // The fallback gets the caller's tint alone, without this style's own.
        if (fallback) fallback->draw(canvas, r, t);
        return;
    }
    const Color c = tint * t;
    // Corners keep their shape; on a small rectangle they shrink to a third of it so the
    // edges never cross.
    const double dl = std::min(dest.left, r.w / 3.0), dr = std::min(dest.right, r.w / 3.0);
    // At height 30 with margins of 20, each is cut to 10 and the middle row keeps 10.
    const double dt = std::min(dest.top, r.h / 3.0), db = std::min(dest.bottom, r.h / 3.0);
    // Four cut lines per axis bound three cells: cell i runs from entry i to i + 1, in texture
    // pixels for xs and ys, in canvas units for xd and yd.
    const double xs[4] = {region.x, region.x + source.left, region.right() - source.right, region.right()};
    const double ys[4] = {region.y, region.y + source.top, region.bottom() - source.bottom, region.bottom()};
    const double xd[4] = {r.x, r.x + dl, r.right() - dr, r.right()};
    const double yd[4] = {r.y, r.y + dt, r.bottom() - db, r.bottom()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Rect d{xd[i], yd[j], xd[i + 1] - xd[i], yd[j + 1] - yd[j]};
            const Rect s{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // A zero margin gives cells without area, which are skipped.
            if (d.empty() || s.empty()) continue;
            canvas.draw_texture_region(texture, d, s, c);
        }
}

}  // namespace yw::ui
