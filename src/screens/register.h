#pragma once
// The one list of the game's screens: which object shows each screen id.

#include <memory>

#include "ui/screen_id.h"

namespace yw {
class Game;
class Screen;
}  // namespace yw

namespace yw::screens {

// The screen object for `id`; null for the game node's own screens (it makes those itself)
// and for screens not built yet, which the game node then never enters.
std::unique_ptr<Screen> make_screen(ScreenId id);

// Hands every screen make_screen builds to the game node, once, before it starts, and the
// touch controls the phone build works by.
void register_all(Game& game);

}  // namespace yw::screens
