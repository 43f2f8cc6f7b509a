#include "shell/status_pill.h"

#include <algorithm>

#include "platform/canvas.h"
#include "shell/camera.h"
#include "shell/game.h"
#include "shell/status_line.h"
#include "ui/night_skin.h"
#include "ui/text.h"

namespace yw {

namespace {

constexpr double PAD_X = 22.0;
constexpr double PAD_Y = 9.0;
// Between the pill and the lower edge of the play view.
constexpr double ABOVE_EDGE = 16.0;

TextStyle text_style_of(Color color) {
    return ui::text_style(STATUS_TEXT_SIZE, color, TextAlign::Center, STATUS_TEXT_WIDTH,
                          TextWrap::Word);
}

// The skin's plain cream box with its thin border, lifted off the night by a soft shadow.
const ui::FlatStyleBox& pill_style() {
    static const std::shared_ptr<ui::FlatStyleBox> style = [] {
        auto s = ui::night::skin("status")->copy();
        s->corner_radius = 999.0;  // clamped to half the height: a pill
        s->shadow_color = Color(0.015, 0.04, 0.055, 0.35);
        s->shadow_size = 10.0;
        s->shadow_offset = {0.0, 3.0};
        return s;
    }();
    return *style;
}

}  // namespace

double status_alpha(const StatusLine& status) {
    if (status.text().empty()) return 0.0;
    const double in = std::clamp(status.toast_age / STATUS_FADE_IN, 0.0, 1.0);
    const double out = std::clamp(status.toast_left / STATUS_FADE_OUT, 0.0, 1.0);
    return std::min(in, out);
}

Rect status_pill_box(const Camera& camera, Vec2 text_size) {
    // On phones the play view already ends above the touch pad (its lower edge is the water
    // line, just over the jump button's row, and the move buttons sit lower still), so the
    // same rule keeps the pill clear of the pad. This is the one place to move it should the
    // pad ever reach higher.
    const Rect view = camera.play_view_rect();
    const Vec2 size{text_size.x + 2.0 * PAD_X, text_size.y + 2.0 * PAD_Y};
    return {view.center().x - size.x * 0.5, view.bottom() - ABOVE_EDGE - size.y, size.x, size.y};
}

StatusPill::StatusPill(Game& game) : Control(std::string(STATUS_PILL)), game_(game) {
    set_mouse_filter(ui::MouseFilter::Ignore);
}

StatusPillLook StatusPill::look() const {
    StatusPillLook out;
    out.alpha = status_alpha(game_.status);
    if (out.alpha <= 0.0) return out;
    out.text = std::string(game_.status.text());
    const TextLayout layout = ui::measure_text(*this, out.text, text_style_of(ui::night::TEXT));
    out.box = status_pill_box(game_.camera, layout.size);
    return out;
}

void StatusPill::draw(Canvas& canvas) {
    const StatusPillLook l = look();
    if (l.text.empty()) return;
    // Drawn in canvas pixels: the pill itself lies at the canvas origin (the layout keeps it
    // there), like the HUD's drawing.
    const Color fade = tint({1.0, 1.0, 1.0, l.alpha});
    pill_style().draw(canvas, l.box, fade);
    const TextStyle style = text_style_of(ui::night::TEXT * fade);
    const TextLayout text = canvas.layout_text(l.text, style);
    const Vec2 at{l.box.center().x - STATUS_TEXT_WIDTH * 0.5, l.box.center().y - text.size.y * 0.5};
    canvas.draw_text_layout(at, text, style.color);
}

}  // namespace yw
