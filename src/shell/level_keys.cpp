// The keys of the screens over a level. On every one of them the restart key (R) restarts and
// the mute key (M) mutes; Esc, the pause key and the pad's B and Start step back (play pauses,
// pause resumes, a result card goes home); pointer buttons, F2 (its shortcut already had its
// turn), F and G do nothing.

#include "shell/game.h"
#include "shell/level_screens.h"

namespace yw {

bool level_keys(Game& game, const InputEvent& e, const std::function<void()>& escape) {
    if (e.type == InputType::MouseButtonPressed || e.type == InputType::MouseButtonReleased) {
        return true;
    }
    if (e.type == InputType::KeyPressed &&
        (e.key == Key::F2 || e.key == Key::F || e.key == Key::G)) {
        return true;
    }
    // The pad's right button steps back where Escape would.
    if (e.pressed(GamepadButton::East)) {
        escape();
        return true;
    }
    const std::optional<Action> action = game.controls.action_of(e);
    if (!action) return false;
    switch (*action) {
        case Action::mute:
            game.sound->set_muted(!game.sound->muted());
            game.status.notify(game.sound->muted() ? "音效已关闭" : "音效已开启");
            return true;
        case Action::pause:
            escape();
            return true;
        case Action::restart:
            game.sound->play("ui_back");
            game.start_level(game.world->level_index);
            return true;
        default:
            return false;
    }
}

}  // namespace yw
