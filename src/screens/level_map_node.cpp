/*
 * Paints one station of the map in layers: selection ring, dark plate, coloured fill, hover ring,
 * number, then a badge for the cleared or locked state. The constructor fixes the state, the
 * selection and the child moon; draw() reads them together with the button's live hover, focus and
 * disabled flags. Colours pass through tint() as they are drawn, so the widget's modulate reaches
 * the plate, the number and the badge alike.
 */
#include "screens/level_map_node.h"

#include <array>
#include <cstdio>

#include "ui/difficulty_moon.h"
#include "ui/night_skin.h"

namespace yw::screens {

namespace {

using ui::night::rgb;

constexpr double PI = 3.14159265358979323846;
constexpr Vec2 BADGE{87.0, 85.0};
constexpr Color RING_SELECTED = rgb(0xf7df9b);
constexpr Color RING_HOVER = rgb(0xb7ebce);
constexpr Color PLATE_INK = rgb(0x17384a);
constexpr Color FILL_LOCKED = rgb(0xb5cbd0);
constexpr Color FILL_SELECTED = rgb(0xffe49a);
constexpr Color FILL_CLEARED = rgb(0xe9f4df);
constexpr Color FILL_OPEN = rgb(0xfff8df);
constexpr Color LOCKED_MOON_TINT{0.7, 0.78, 0.8, 1.0};

}  // namespace

// Position 0 gives "01" and 11 gives "12". The format pads but does not cut, so 99 gives "100";
// sixteen characters hold any int.
std::string station_number(int position) {
    char n[16];
    std::snprintf(n, sizeof n, "%02d", position + 1);
    return n;
}

LevelMapNode::LevelMapNode(int position, std::string state, bool selected, int rating)
    : BaseButton("Level_" + station_number(position)),
      position_(position),
      state_(std::move(state)),
      selected_(selected) {
    set_size(STATION_SIZE);
    set_cursor(ui::Cursor::PointingHand);
    // Tests the member, because the parameter was moved from in the initialiser list.
    set_disabled(state_ == "locked");
    auto& moon = add<ui::DifficultyMoon>(rating, "Moon");
    moon.set_rect({32, 54, 36, 36});
    moon.set_mouse_filter(ui::MouseFilter::Ignore);
    if (state_ == "locked") moon.set_modulate(LOCKED_MOON_TINT);
}

void LevelMapNode::draw(Canvas& canvas) {
    const Vec2 c = STATION_CENTRE;
    const bool locked = state_ == "locked";
    if (selected_) canvas.draw_arc(c, 56.0, 0.0, 2.0 * PI, tint(RING_SELECTED), 3.0);
    canvas.draw_circle(c, 49.0, tint(PLATE_INK));
    // Locked wins over selected, and selected over cleared; any other state gets the open fill.
    const Color fill =
        locked ? FILL_LOCKED
               : (selected_ ? FILL_SELECTED : (state_ == "cleared" ? FILL_CLEARED : FILL_OPEN));
    // Radius 46 over the plate's 49 leaves a dark rim of 3, which the hover ring then covers.
    canvas.draw_circle(c, 46.0, tint(fill));
    if (!disabled() && (is_hovered() || has_focus())) {
        canvas.draw_arc(c, 49.0, 0.0, 2.0 * PI, tint(RING_HOVER), 3.0);
    }

    const std::string number = station_number(position_);
    TextStyle style;
    style.size = 30;
    style.align = TextAlign::Center;
    style.max_width = 100.0;
    const TextLayout layout = canvas.layout_text(number, style);
    // Taking off the ascent puts the baseline at y 47, whatever the font's height.
    canvas.draw_text_layout({0.0, 47.0 - layout.ascent}, layout, tint(PLATE_INK));

    if (state_ == "cleared") {
        canvas.draw_circle(BADGE, 17.0, tint(FILL_OPEN));
        canvas.draw_circle(BADGE, 14.0, tint(rgb(0x3c907b)));
        const std::array<Vec2, 3> tick{BADGE + Vec2{-7, 0}, BADGE + Vec2{-2, 5},
                                       BADGE + Vec2{7, -6}};
        canvas.draw_polyline(tick, tint(WHITE), 3.0);
    } else if (locked) {
        canvas.draw_circle(BADGE, 17.0, tint(rgb(0xdce8df)));
        canvas.draw_circle(BADGE, 14.0, tint(rgb(0x31536a)));
        // With y pointing down, PI to 2 PI is the upper half circle: the lock's shackle, ending
        // just above its body.
        canvas.draw_arc(BADGE + Vec2{0, -3}, 5.0, PI, 2.0 * PI, tint(FILL_OPEN), 2.0);
        BoxStyle body;
        body.fill = tint(FILL_OPEN);
        body.corner_radius = 2.0;
        canvas.draw_box({BADGE.x - 7.0, BADGE.y - 2.0, 14.0, 11.0}, body);
    }
}

}  // namespace yw::screens
