/*
 * Draws a panel, a flat rectangle and a picture, each in its own coordinates from {0, 0} to
 * size(). A picture looks up its texture by path, settles on a source region, and has fit_picture
 * turn region and box into the two rectangles it paints with. This is worked out anew at each
 * draw, so a changed path, region or size shows at the next one.
 */
#include "ui/widgets.h"

#include <algorithm>

#include "ui/ui_root.h"

namespace yw::ui {

Panel::Panel(std::string name) : Control(std::move(name)) {}

void Panel::draw(Canvas& canvas) {
    if (auto s = style()) s->draw(canvas, {{0, 0}, size()}, draw_modulate());
}

ColorRect::ColorRect(Color color, std::string name) : Control(std::move(name)), color_(color) {}

void ColorRect::draw(Canvas& canvas) { canvas.draw_rect({{0, 0}, size()}, tint(color_)); }

Fitted fit_picture(const Rect& region, const Rect& box, FitMode mode) {
    // Leaving early on an empty region keeps the divisions below from dividing by zero.
    if (region.empty() || box.empty() || mode == FitMode::Stretch) return {box, region};
    const double sx = box.w / region.w;
    const double sy = box.h / region.h;
    if (mode == FitMode::Keep) {
        // The smaller scale fits both sides: a 200x100 region in a 100x100 box gets 0.5, so 100x50
        // placed at y 25.
        const double s = std::min(sx, sy);
        const Vec2 size{region.w * s, region.h * s};
        return {{box.x + (box.w - size.x) / 2.0, box.y + (box.h - size.y) / 2.0, size.x, size.y},
                region};
    }
    // Cover: the part of the region with the box's shape, centred.
    const double s = std::max(sx, sy);
    // The box measured in source units; the larger scale keeps it within the region. For 200x100
    // into 100x100 the scale is 1, giving a 100x100 source from x 50.
    const Vec2 src_size{box.w / s, box.h / s};
    return {box, {region.x + (region.w - src_size.x) / 2.0, region.y + (region.h - src_size.y) / 2.0,
                  src_size.x, src_size.y}};
}

Picture::Picture(std::string texture, Rect region, std::string name)
    : Control(std::move(name)), texture_(std::move(texture)), region_(region) {}

void Picture::set_texture(std::string path, Rect region) {
    texture_ = std::move(path);
    region_ = region;
}

Vec2 Picture::source_size() const {
    if (!region_.empty()) return region_.size();
    if (const UiRoot* r = ui_root())
        if (const Texture* t = r->texture(texture_)) return t->size();
    return size();
}

Fitted Picture::fitted() const {
    Rect region = region_;
    // With neither region nor texture this becomes the box's own size, so the fallback is given
    // the whole box.
    if (region.empty()) region = {{0, 0}, source_size()};
    return fit_picture(region, {{0, 0}, size()}, fit_);
}

void Picture::draw(Canvas& canvas) {
    const UiRoot* r = ui_root();
    const Texture* t = r ? r->texture(texture_) : nullptr;
    const Fitted f = fitted();
    if (t) {
        canvas.draw_texture_region(t, f.dest, f.src, tint(color_));
    } else if (fallback) {
        fallback(canvas, f.dest, tint(color_));
    }
}

}  // namespace yw::ui
