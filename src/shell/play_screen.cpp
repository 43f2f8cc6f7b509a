// "play": a level being played, or a workshop draft being test-played. The world steps here in
// fixed slices of 1/120 s, the camera follows, the tongue flies, and the level ends the moment
// its state leaves "playing".

#include "core/rect_rules.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/level_screens.h"

namespace yw {

void PlayScreen::enter(Game& game) { build_play_hud(game); }

void PlayScreen::update(Game& game, double delta) {
    World& world = *game.world;
    game.play_elapsed += delta;
    game.fixed_step.run(world, delta, game.controls);
    game.camera.update();
    game.tongue.update_hover();
    game.tongue.advance(std::min(delta, FRAME_CAP));
    // The events of the step that ended the level are still heard.
    game.consume_events();
    if (world.state != PlayState::playing) game.flow.finish_level();
}

bool PlayScreen::input(Game& game, const InputEvent& e) {
    // Both buttons fire the tongue at the pointer; the holding slot decides take or give.
    if (e.type == InputType::MouseButtonPressed &&
        (e.button == MouseButton::Left || e.button == MouseButton::Right) &&
        point_inside(game.camera.play_view_rect(), e.position)) {
        game.camera.point_at(e.position);
        game.tongue.fire();
        return true;
    }
    if (level_keys(game, e, [&game] { game.pause_game(); })) return true;
    if (const std::optional<Action> action = game.controls.action_of(e)) {
        switch (*action) {
            case Action::jump: game.controls.jump_queued = true; return true;
            case Action::hint: game.flow.show_hint(); return true;
            case Action::fire: game.tongue.fire_at_cursor(); return true;
            case Action::previous_target: game.tongue.step_cursor(-1); return true;
            case Action::next_target: game.tongue.step_cursor(1); return true;
            // Walking reads the held keys every frame.
            case Action::move_left:
            case Action::move_right: return true;
            default: return false;
        }
    }
    if (e.fresh_press(Key::Tab)) {
        game.tongue.cycle_selection();
        return true;
    }
    if (e.type == InputType::MouseWheel && e.wheel != 0) {
        game.tongue.cycle_selection();
        return true;
    }
    return false;
}

void PlayScreen::back(Game& game) { game.pause_game(); }

void PlayScreen::focus_changed(Game& game, bool focused) {
    if (focused) return;
    game.controls.jump_queued = false;
    game.pause_game();
}

}  // namespace yw
