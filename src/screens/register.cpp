#include "screens/register.h"

#include "screens/level_map.h"
#include "screens/night_menu.h"
#include "screens/story_intro.h"
#include "screens/story_library.h"
#include "shell/game.h"

namespace yw::screens {

std::unique_ptr<Screen> make_screen(ScreenId id) {
    // No default: a screen id without a line here is a compiler warning.
    switch (id) {
        case ScreenId::menu: return std::make_unique<NightMenu>();
        case ScreenId::levels: return std::make_unique<LevelMapScreen>();
        case ScreenId::intro: return std::make_unique<StoryIntro>(true);
        case ScreenId::chapter: return std::make_unique<StoryIntro>(false);
        case ScreenId::stories: return std::make_unique<StoryLibrary>();
        // The game node's own screens (it also lists the levels until the map replaces it).
        case ScreenId::play:
        case ScreenId::pause:
        case ScreenId::won:
        case ScreenId::dead:
        case ScreenId::demo: return nullptr;
        // Not built yet.
        case ScreenId::tutorial:
        case ScreenId::settings:
        case ScreenId::editor:
        case ScreenId::pond_moment: return nullptr;
    }
    return nullptr;
}

void register_all(Game& game) {
    for (ScreenId id : ALL_SCREENS) {
        if (std::unique_ptr<Screen> s = make_screen(id)) game.register_screen(id, std::move(s));
    }
}

}  // namespace yw::screens
