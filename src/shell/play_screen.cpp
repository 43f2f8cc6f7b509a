// "play": a level being played, or a workshop draft being test-played. The world steps here in
// fixed slices of 1/120 s, the camera follows, the tongue flies, and the level ends the moment
// its state leaves "playing".

#include "core/rect_rules.h"
#include "shell/game.h"
#include "shell/level_screens.h"

namespace yw {

namespace {

bool fresh_press(const InputEvent& e) { return e.type == InputType::KeyPressed && !e.repeat; }

}  // namespace

void PlayScreen::enter(Game& game) { game.build_hud(); }

void PlayScreen::update(Game& game, double delta) {
    World* world = game.world;
    game.play_elapsed += delta;
    const int direction = game.movement_direction();
    game.accumulator += std::min(delta, FRAME_CAP);
    while (game.accumulator >= STEP_TIME) {
        world->step(STEP_TIME, direction, game.jump_queued, game.key_held(Key::Space));
        game.jump_queued = false;
        game.accumulator -= STEP_TIME;
        if (world->state != PlayState::playing) break;
    }
    game.update_camera();
    game.update_hover();
    game.advance_transfer(std::min(delta, FRAME_CAP));
    game.consume_events();
    if (world->state != PlayState::playing) game.finish_level();
}

bool PlayScreen::input(Game& game, const InputEvent& e) {
    // Both buttons fire the tongue at the pointer; the holding slot decides take or give.
    if (e.type == InputType::MouseButtonPressed &&
        (e.button == MouseButton::Left || e.button == MouseButton::Right) &&
        point_inside(game.play_view_rect(), e.position)) {
        game.pointer_screen = e.position;
        game.pointer = game.screen_to_world(game.pointer_screen);
        game.execute_transfer();
        return true;
    }
    if (level_keys(game, e, [&game] { game.pause_game(); })) return true;
    if (fresh_press(e)) {
        switch (e.key) {
            case Key::Space: game.jump_queued = true; return true;
            case Key::H: game.show_hint(); return true;
            case Key::Tab: game.cycle_selection(); return true;
            default: return false;
        }
    }
    if (e.type == InputType::MouseWheel && e.wheel != 0) {
        game.cycle_selection();
        return true;
    }
    return false;
}

void PlayScreen::focus_changed(Game& game, bool focused) {
    if (focused) return;
    game.jump_queued = false;
    game.pause_game();
}

}  // namespace yw
