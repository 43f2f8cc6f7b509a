#pragma once
// The round-cornered symbols at the top right of the play screen: hint, restart, pause. A
// cream symbol with a dark outline, drawn in a 48 × 48 design box scaled to the button.

#include <string>

#include "ui/button.h"

namespace yw::ui {

class HudIconButton : public BaseButton {
public:
    explicit HudIconButton(std::string symbol = "pause", std::string name = "");

    const std::string& symbol() const { return symbol_; }
    void set_symbol(std::string s) { symbol_ = std::move(s); }
    // "fff5d9", "f5d583" while hovered, "c5dda9" while pressed (pressed wins).
    Color fill_color() const;

    void draw(Canvas& canvas) override;

private:
    std::string symbol_;
};

// The strokes of a symbol in design-box coordinates, drawn in `color` shifted by `shift`.
void draw_hud_symbol(Canvas& canvas, const std::string& symbol, Vec2 shift, Color color);

}  // namespace yw::ui
