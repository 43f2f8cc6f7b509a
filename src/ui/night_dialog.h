#pragma once
// The dialog look of the night interface, shared by every card that sits over the game: the
// result cards, the lesson pages, the settings page and its privacy text. A veil darkens the
// whole window, cream cards (plain or inset) hold the content, the frog seen from the front
// keeps the player company, and everything but the veil fades in when a dialog opens.

#include <memory>
#include <string>

#include "ui/theme.h"
#include "ui/widgets.h"

namespace yw::ui::night {

inline constexpr const char* FROG_FRONT_PATH = "assets/ui/level_map/frog_front_v3.png";
inline constexpr Rect FROG_FRONT_REGION{350, 440, 550, 470};
inline constexpr double REVEAL_TIME = 0.18;

// Plain cards: fill fff8e3, radius 32, a 2-wide c6bf98 border and a soft shadow; inset cards:
// f2edda, radius 22, a 1-wide d8d6bd border, no shadow.
std::shared_ptr<FlatStyleBox> card_style(bool inset);
// A card at `r` that lets the pointer through to what lies on it.
Panel& card(Control& ui, const Rect& r, std::string name = "DialogPanel", bool inset = false);
// "DialogShade": a dark veil over the whole window, whatever offset `ui` has; it follows the
// window when it is resized.
ColorRect& shade(Control& ui);
// "DialogFrog": the frog seen from the front, fitted into `r`.
Picture& frog(Control& ui, const Rect& r);
// Every child of `ui` but "DialogShade" fades in from transparent over REVEAL_TIME.
void reveal(Control& ui);
// The stand-in frog painted while the picture is missing.
void draw_frog_fallback(Canvas& canvas, const Rect& r, Color tint);

}  // namespace yw::ui::night
