#pragma once
// The on-screen pad a phone player steers the frog with: a left and a right button at the
// bottom left, the large jump button at the bottom right, drawn over the whole canvas where the
// touch controls have laid them out. A held button darkens and sinks a little. In legend mode
// the same widget is the small key legend of the lesson pages ("move", "jump", "tap an
// object"), and its glyphs are shared with the live coach.

#include <array>
#include <string_view>

#include "platform/canvas.h"
#include "shell/services.h"
#include "ui/control.h"
#include "ui/night_skin.h"

namespace yw::screens {

class MobileControls;

inline constexpr std::string_view PAD_NAME = "MobileControls";
inline constexpr std::string_view LEGEND_NAME = "TouchLegend";

// A held button eases toward this scale, and back to 1, by at most PRESS_RATE a second.
inline constexpr double PRESS_SCALE = 0.92;
inline constexpr double PRESS_RATE = 1.2;

// The boxes of a button at rest and held, and of a legend entry.
BoxStyle pad_normal_style();
BoxStyle pad_pressed_style();
BoxStyle pad_legend_style();
inline constexpr Color GLYPH_HELD = ui::night::rgb(0xffe49a);
inline constexpr Color GLYPH_REST = ui::night::rgb(0xfff8df);
inline constexpr Color LEGEND_GLYPH = ui::night::rgb(0x284f62);
inline constexpr Color LEGEND_TEXT = ui::night::rgb(0x183047);

// One of the pad's symbols centred on `at`, at its own size (scale it with the canvas
// transform): "left" and "right" a solid triangle, "jump" a chevron over a stem and a base
// line, anything else the tap sign (a fingertip ring, an arc over it and a slanted stroke).
void draw_pad_glyph(Canvas& canvas, Vec2 at, std::string_view symbol, Color colour);

class MobilePad : public ui::Control {
public:
    // The pad of `controller`; the controls mount it canvas-sized at the canvas origin.
    explicit MobilePad(const MobileControls& controller);
    // The legend of the lesson pages, with no controller; its entries sit at (44 + i × 220,
    // 30) in its own coordinates.
    MobilePad();

    bool legend() const { return controller_ == nullptr; }
    // How far a pad button has sunk (1 at rest, PRESS_SCALE fully held).
    double press_scale(PadButton button) const {
        return press_scales_[static_cast<std::size_t>(button)];
    }

    void process(double dt) override;
    void draw(Canvas& canvas) override;

private:
    void draw_legend(Canvas& canvas);

    const MobileControls* controller_ = nullptr;
    std::array<double, 3> press_scales_{1.0, 1.0, 1.0};
};

}  // namespace yw::screens
