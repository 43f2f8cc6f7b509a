#include "screens/register.h"

#include <memory>

#include "screens/level_map.h"
#include "screens/night_menu.h"
#include "shell/game.h"

namespace yw::screens {

void register_all(Game& game) {
    game.register_screen("menu", std::make_unique<NightMenu>());
    game.register_screen("levels", std::make_unique<LevelMapScreen>());
}

}  // namespace yw::screens
