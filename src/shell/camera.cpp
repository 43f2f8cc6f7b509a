// The one camera: a uniform zoom and an offset that frame the level inside the play view, the
// water under it, and the centring of the 1280 x 800 interface frame in a canvas of any shape.

#include <algorithm>

#include "platform/platform.h"
#include "shell/game.h"

namespace yw {

namespace {

constexpr Rect TITLE_VIEW{40.0, 180.0, 1200.0, 530.0};

}  // namespace

Vec2 Game::canvas_size() const { return platform.canvas_size(); }

Vec2 Game::ui_center_offset() const {
    if (active_ && active_->traits().canvas_layout) return {0.0, 0.0};
    return (canvas_size() - DESIGN_FRAME) * 0.5;
}

Rect Game::safe_rect() const {
    // Phones report their display's safe area through the touch controls; until those exist
    // the whole canvas is safe.
    const Vec2 c = canvas_size();
    return {0.0, 0.0, c.x, c.y};
}

bool Game::on_title_pond() const { return world && world->level.id == TITLE_POND_ID; }

Rect Game::play_view_rect() const {
    const Rect s = safe_rect();
    if (on_title_pond() && !is_mobile()) {
        const Vec2 o = ui_center_offset();
        return {TITLE_VIEW.x + o.x, TITLE_VIEW.y + o.y, TITLE_VIEW.w, TITLE_VIEW.h};
    }
    const double m = on_title_pond() ? 40.0 : 24.0;
    const double top = std::max(is_mobile() ? 80.0 : 96.0, s.y + 76.0);
    return {s.x + m, top, s.w - 2.0 * m, waterline() - top};
}

double Game::waterline() const {
    const Vec2 c = canvas_size();
    if (on_title_pond()) return is_mobile() ? c.y - 190.0 : 700.0 + ui_center_offset().y;
    if (is_mobile()) {
        const Rect s = safe_rect();
        // Just above the row of the jump button (184 px tall).
        return std::min(c.y - 26.0, s.bottom() - 20.0) - 184.0 - 4.0;
    }
    return c.y - 54.0;
}

Rect Game::mobile_framing_bounds() {
    if (!mobile_frame.empty() && mobile_frame_id == world->level.id) return mobile_frame;
    const Rect b = world->bounds;
    Rect frame = b;
    if (!on_title_pond()) {
        double top = b.bottom();
        for (const Tile& t : world->terrain) top = std::min(top, t.rect.y - 64.0);
        top = std::min(top, world->player.pos.y - 48.0);
        for (const Actor& a : world->actors) top = std::min(top, a.pos.y - 48.0);
        top = std::max(top, b.y);
        frame = {b.x, top, b.w, b.bottom() - top};
    }
    mobile_frame = frame;
    mobile_frame_id = world->level.id;
    return frame;
}

void Game::update_camera() {
    if (active_ && active_->traits().canvas_layout) {
        // The workshop sets the view itself.
        pointer = screen_to_world(pointer_screen);
        return;
    }
    if (on_title_pond() && !is_mobile()) {
        const Rect b = world->bounds;
        camera_zoom = std::min({1.0, TITLE_VIEW.w / b.w, TITLE_VIEW.h / b.h});
        const Vec2 origin =
            TITLE_VIEW.position() + (TITLE_VIEW.size() - b.size() * camera_zoom) * 0.5;
        camera_offset = b.position() - origin / camera_zoom - ui_center_offset() / camera_zoom;
    } else {
        const Rect a = play_view_rect();
        const Rect f = mobile_framing_bounds();
        const double limit = mobile_frame_id == TITLE_POND_ID ? 1.0 : 1.6;
        camera_zoom = std::min({limit, a.w / f.w, a.h / f.h});
        const Vec2 origin = a.position() + (a.size() - f.size() * camera_zoom) * 0.5;
        camera_offset = f.position() - origin / camera_zoom;
    }
    pointer = screen_to_world(pointer_screen);
}

}  // namespace yw
