#pragma once
// The interface pieces the game node's screens are built from: the night text colours, the
// skinned button, the dialog card, the frog picture, the pause panel, the HUD icon button, the
// difficulty moon and the reveal. Each adds its widget to `parent` and returns it.

#include <string>
#include <string_view>

#include "core/geometry.h"
#include "ui/button.h"
#include "ui/control.h"
#include "ui/ui_root.h"

namespace yw {

// "30452f" → "183047" and the rest of the night palette; other colours are kept.
std::string night_text_colour(std::string_view hex);

void style_button(ui::Button& button, bool primary, bool small);

ui::Control& add_dialog_card(ui::Control& parent, const Rect& rect, std::string name = "DialogPanel",
                             bool inset = false);
ui::Control& add_dialog_frog(ui::Control& parent, const Rect& rect);
ui::Control& add_pause_panel(ui::Control& parent, const Rect& rect);
ui::Button& add_hud_icon_button(ui::Control& parent, std::string_view symbol);
ui::Control& add_difficulty_moon(ui::Control& parent, int rating, bool on_dark);

// Every child of `parent` (but a "DialogShade") fades in from transparent over 0.18 s.
void reveal_dialog(ui::Control& parent, ui::UiRoot& root, bool skip_shade = true);

}  // namespace yw
