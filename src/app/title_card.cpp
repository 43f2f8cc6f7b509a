/*
 * Draws a scene from just a clock and a level number. Frame updates advance the clock, which moves
 * only the fireflies' bobbing, and the level number changes only the small label under the title.
 * Positions are shifted by the platform's UI centre offset, read afresh on each draw.
 */
#include "app/title_card.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace yw {

namespace {

const Color BACKGROUND = Color::from_hex("0b1d2a");
const Color CREAM = Color::from_hex("ffffff");
const Color GLOW = Color::from_hex("f4e7a1");

}  // namespace

TitleCard::TitleCard(Platform& platform, int first_level) : platform_(platform), level_(first_level) {
    platform_.set_clear_color(BACKGROUND);
}

void TitleCard::input(const InputEvent& event) {
    if (event.type == InputType::CloseRequested) platform_.request_exit(0);
}

// A long frame counts as at most 0.08, so the fireflies don't leap after a stall.
void TitleCard::update(double delta) { time_ += std::min(delta, 0.08); }

// Out-of-range indices go to the nearest end: 40 becomes 27, -1 becomes 0.
void TitleCard::start_level(int index) { level_ = std::clamp(index, 0, BUILT_IN_LEVELS - 1); }

void TitleCard::draw(Canvas& canvas) {
    const Vec2 frame = platform_.ui_center_offset();
    canvas.set_layer(LAYER_WORLD);
    // Fireflies: fixed places, slow bobbing, so every capture of a level looks the same.
    for (int i = 0; i < 14; ++i) {
        // Remainders scatter the points without a random source: i = 3 gives x = 351 + 50 = 401
        // and a resting y = 430 + 177 = 607.
        double x = std::fmod(97.0 * i + 60.0, 1180.0) + 50.0;
        double y = 430.0 + std::fmod(53.0 * i * i, 300.0) + 8.0 * std::sin(time_ * 1.3 + i);
        Vec2 p = frame + Vec2{x, y};
        canvas.draw_circle(p, 9.0, GLOW.with_alpha(0.12));
        canvas.draw_circle(p, 2.5, GLOW.with_alpha(0.85));
    }
    canvas.set_layer(LAYER_UI);
    TextStyle title;
    title.size = 120.0;
    title.color = CREAM;
    title.align = TextAlign::Center;
    title.max_width = 1280.0;
    canvas.draw_text(frame + Vec2{0.0, 250.0}, "萤苇", title);

    char label[16];
    std::snprintf(label, sizeof label, "%02d", level_);
    TextStyle small;
    small.size = 24.0;
    small.color = CREAM.with_alpha(0.55);
    small.align = TextAlign::Center;
    small.max_width = 1280.0;
    canvas.draw_text(frame + Vec2{0.0, 410.0}, label, small);
}

}  // namespace yw
