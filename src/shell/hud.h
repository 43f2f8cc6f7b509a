#pragma once
// The HUD over a level: the canvas of verb icons (and the replay's stage line), the target
// outline, the difficulty moon and the three icons (hint, restart, pause), or in a workshop
// test run the way back to the workshop. It carries no text about the objects: they speak
// through their icons and shapes.

#include "core/geometry.h"

namespace yw {

class Game;

namespace ui {
class Control;
}

// Clears `ui` and builds the HUD; `controls` false leaves out the status pill, the moon and
// the icons (the replay has none of them).
void build_play_hud(Game& game, bool controls = true);

// The dark veil the pause panel and the result cards lie on, over the whole canvas.
void add_overlay_shade(Game& game);

// The layout pass's rule for the HUD's own widgets: the icons in a row at the top right of the
// safe area, the moon at its top left, the icon canvas and the status pill over the whole
// canvas. False for any other widget.
bool place_hud_widget(ui::Control& widget, Vec2 canvas, const Rect& safe, Vec2 origin);

}  // namespace yw
