#include "screens/register.h"

#include "screens/level_editor.h"
#include "screens/level_map.h"
#include "screens/mobile_controls.h"
#include "screens/night_menu.h"
#include "screens/night_settings.h"
#include "screens/story_intro.h"
#include "screens/story_library.h"
#include "screens/tutorial_ui.h"
#include "shell/game.h"

namespace yw::screens {

std::unique_ptr<Screen> make_screen(ScreenId id) {
    // No default: a screen id without a line here is a compiler warning.
    switch (id) {
        case ScreenId::menu: return std::make_unique<NightMenu>();
        case ScreenId::levels: return std::make_unique<LevelMapScreen>();
        case ScreenId::settings: return std::make_unique<NightSettings>();
        case ScreenId::editor: return std::make_unique<LevelEditor>();
        case ScreenId::intro: return std::make_unique<StoryIntro>(true);
        case ScreenId::chapter: return std::make_unique<StoryIntro>(false);
        case ScreenId::stories: return std::make_unique<StoryLibrary>();
        case ScreenId::tutorial: return std::make_unique<TutorialScreen>();
        // The game node's own screens (it also lists the levels until the map replaces it).
        case ScreenId::play:
        case ScreenId::pause:
        case ScreenId::won:
        case ScreenId::dead:
        case ScreenId::demo: return nullptr;
        // Not built yet.
        case ScreenId::pond_moment: return nullptr;
    }
    return nullptr;
}

void register_all(Game& game) {
    for (ScreenId id : ALL_SCREENS) {
        if (std::unique_ptr<Screen> s = make_screen(id)) game.register_screen(id, std::move(s));
    }
    // The lesson panel and the live coaching, which the "tutorial" screen shows.
    game.tutorial = std::make_unique<TutorialUi>();
    game.set_touch_controls(std::make_unique<MobileControls>());
}

}  // namespace yw::screens
