#pragma once
// The screens of this layer, handed to the game node once at start: the pond menu ("menu")
// and the level map ("levels").

namespace yw {
class Game;
}

namespace yw::screens {

void register_all(Game& game);

}  // namespace yw::screens
