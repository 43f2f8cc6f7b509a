/*
 * Fits the current level into the part of the canvas left for play and keeps the pointer's world
 * point in step with that view. update() takes the play view and the level's framing, derives zoom
 * and offset from the two, and converts the pointer last. Both the framing and the safe area are
 * cached, so measuring the same level again takes forget_framing(), and a moved safe area takes
 * safe_area_changed().
 */
#include "shell/camera.h"

#include <algorithm>

#include "core/rect_rules.h"
#include "core/world.h"
#include "platform/platform.h"

namespace yw {

namespace {

constexpr Rect TITLE_VIEW{40.0, 180.0, 1200.0, 530.0};

}  // namespace

void Camera::point_at(Vec2 canvas_point) {
    pointer_screen = canvas_point;
    pointer = screen_to_world(pointer_screen);
}

Vec2 Camera::canvas_size() const { return platform_.canvas_size(); }

Vec2 Camera::ui_center_offset() const {
    if (canvas_layout) return {0.0, 0.0};
    return (canvas_size() - DESIGN_FRAME) * 0.5;
}

Rect Camera::safe_rect() const {
    const Vec2 c = canvas_size();
    const Rect whole{0.0, 0.0, c.x, c.y};
    if (!mobile_) return whole;
    const std::uint64_t frame = platform_.frame_number();
    const double scale = platform_.canvas_scale();
    SafeCache& k = safe_cache_;
    if (k.valid && k.frame == frame && k.canvas == c && k.scale == scale) return k.rect;
    // The whole canvas is stored first, so a missing or empty safe area is cached too and not
    // asked for again this frame.
    k = {true, frame, c, scale, whole};
    if (const std::optional<Rect> area = platform_.display_safe_area()) {
        const Rect mapped =
            intersection(whole, window_rect_to_canvas(*area, platform_.window_size()));
        // A display that reports a safe area of no size has told us nothing.
        if (!mapped.empty()) k.rect = mapped;
    }
    return k.rect;
}

bool Camera::on_title_pond() const { return world_ && world_->level.id == TITLE_POND_ID; }

Rect Camera::play_view_rect() const {
    const Rect s = safe_rect();
    if (on_title_pond() && !mobile_) {
        const Vec2 o = ui_center_offset();
        return {TITLE_VIEW.x + o.x, TITLE_VIEW.y + o.y, TITLE_VIEW.w, TITLE_VIEW.h};
    }
    const double m = on_title_pond() ? 40.0 : 24.0;
    const double top = std::max(mobile_ ? 80.0 : 96.0, s.y + 76.0);
    return {s.x + m, top, s.w - 2.0 * m, waterline() - top};
}

bool Camera::pointer_in_view() const { return point_inside(play_view_rect(), pointer_screen); }

double Camera::waterline() const {
    const Vec2 c = canvas_size();
    if (on_title_pond()) return mobile_ ? c.y - 190.0 : 700.0 + ui_center_offset().y;
    if (mobile_) {
        // On a canvas 800 high that is safe throughout, this is min(774, 780) - 188 = 586.
        const Rect s = safe_rect();
        // Just above the row of the jump button (184 px tall).
        return std::min(c.y - 26.0, s.bottom() - 20.0) - 184.0 - 4.0;
    }
    return c.y - 54.0;
}

void Camera::forget_framing() {
    frame_ = {};
    frame_id_.clear();
}

Rect Camera::framing_bounds() {
    const World& world = *world_;
    if (!frame_.empty() && frame_id_ == world.level.id) return frame_;
    const Rect b = world.bounds;
    Rect frame = b;
    if (!on_title_pond()) {
        // Starts at the bottom edge and rises to the highest tile, player or actor plus headroom,
        // but not above the level's own bounds, so empty sky does not shrink the zoom.
        double top = b.bottom();
        for (const Tile& t : world.terrain) top = std::min(top, t.rect.y - 64.0);
        top = std::min(top, world.player.pos.y - 48.0);
        for (const Actor& a : world.actors) top = std::min(top, a.pos.y - 48.0);
        top = std::max(top, b.y);
        frame = {b.x, top, b.w, b.bottom() - top};
    }
    frame_ = frame;
    frame_id_ = world.level.id;
    return frame;
}

void Camera::update() {
    if (canvas_layout) {
        // The workshop sets the view itself.
        pointer = screen_to_world(pointer_screen);
        return;
    }
    if (on_title_pond() && !mobile_) {
        const Rect b = world_->bounds;
        zoom = std::min({1.0, TITLE_VIEW.w / b.w, TITLE_VIEW.h / b.h});
        const Vec2 origin = TITLE_VIEW.position() + (TITLE_VIEW.size() - b.size() * zoom) * 0.5;
        offset = b.position() - origin / zoom - ui_center_offset() / zoom;
    } else {
        const Rect a = play_view_rect();
        const Rect f = framing_bounds();
        // Reads frame_id_, which the framing_bounds() call above has just brought up to date.
        const double limit = frame_id_ == TITLE_POND_ID ? 1.0 : 1.6;
        // The tighter axis decides: a 2000 x 800 framing in a 1232 x 650 view gets min(1.6, 0.616,
        // 0.8125) = 0.616.
        zoom = std::min({limit, a.w / f.w, a.h / f.h});
        const Vec2 origin = a.position() + (a.size() - f.size() * zoom) * 0.5;
        // Solves world_to_screen(f.position()) == origin for the offset.
        offset = f.position() - origin / zoom;
    }
    pointer = screen_to_world(pointer_screen);
}

}  // namespace yw
