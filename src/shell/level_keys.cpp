// The keys of the screens over a level. On every one of them R restarts and M mutes; Esc steps
// back (play pauses, pause resumes, a result card goes home); pointer buttons, F2 (its shortcut
// already had its turn), F and G do nothing.

#include "shell/game.h"
#include "shell/level_screens.h"

namespace yw {

bool level_keys(Game& game, const InputEvent& e, const std::function<void()>& escape) {
    if (e.type == InputType::MouseButtonPressed || e.type == InputType::MouseButtonReleased) {
        return true;
    }
    if (e.type != InputType::KeyPressed) return false;
    if (e.key == Key::F2 || e.key == Key::F || e.key == Key::G) return true;
    if (e.repeat) return false;
    switch (e.key) {
        case Key::M:
            game.sound->set_muted(!game.sound->muted());
            game.status.notify(game.sound->muted() ? "音效已关闭" : "音效已开启");
            return true;
        case Key::Escape:
            escape();
            return true;
        case Key::R:
            game.sound->play("ui_back");
            game.start_level(game.world->level_index);
            return true;
        default:
            return false;
    }
}

}  // namespace yw
