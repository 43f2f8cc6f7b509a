// Input routing. Pointer events reach the pointer handler first, then the widgets, then (unless
// one of them used them) the key handler; keys reach the widgets and then the key handler.
// Window events pause, freeze and quit. What a key does on a screen is the screen's own
// business; the handlers here only decide who is asked, and in which order.

#include "shell/game.h"

namespace yw {

namespace {

bool window_event_type(InputType t) {
    return t == InputType::FocusGained || t == InputType::FocusLost ||
           t == InputType::CloseRequested || t == InputType::BackRequested ||
           t == InputType::Resized || t == InputType::AppPaused || t == InputType::AppResumed ||
           t == InputType::SafeAreaChanged;
}

}  // namespace

void Game::input(const InputEvent& event) {
    controls.track(event);

    if (window_event_type(event.type)) {
        window_event(event);
        return;
    }
    if (event.is_gamepad()) {
        gamepad_input(event);
        return;
    }
    if (event.is_pointer() && pointer_input(event)) return;
    if (widgets.root().input(event)) return;
    key_input(event);
}

void Game::gamepad_input(const InputEvent& e) {
    if (flow.transition_active()) return;
    // The pad in use went away mid-level: the game waits on the pause panel, as when the
    // window loses the focus.
    if (e.type == InputType::GamepadDisconnected) {
        pause_game();
        return;
    }
    if (e.type == InputType::GamepadConnected || !active_) return;
    const ScreenTraits traits = active_->traits();
    if (traits.gamepad_first) {
        active_->input(*this, e);
        return;
    }
    if (!traits.gamepad_navigation) return;
    if (const std::optional<InputEvent> as_key = gamepad_as_key(e)) {
        if (widgets.root().input(*as_key)) return;
        if (active_->input(*this, *as_key)) return;
    }
    active_->input(*this, e);
}

bool Game::pointer_input(const InputEvent& e) {
    if (flow.transition_active()) return true;
    if (active_ && active_->pointer_first(*this, e)) return true;
    // On a phone the touch controls take every touch (the pad, the widgets, the scene); a
    // mouse event made from a touch is the same press and goes nowhere.
    if (is_mobile()) {
        if (mobile->input(*this, e)) return true;
        if (e.is_mouse() && e.emulated) return true;
    }
    if (active_ && active_->pointer_input(*this, e)) return true;
    if (e.is_mouse()) {
        const bool moved = !(e.position == camera.pointer_screen);
        camera.point_at(e.position);
        if (moved && screen_ == ScreenId::play) tongue.pointer_moved();
    }
    return false;
}

void Game::key_input(const InputEvent& e) {
    if (flow.transition_active()) return;
    const ScreenTraits traits = active_ ? active_->traits() : ScreenTraits{};
    if (traits.keys_first) {
        if (active_) active_->input(*this, e);
        return;
    }
    if (e.fresh_press(Key::F2)) {
        if (traits.workshop_key) flow.enter_editor();
        return;
    }
    if (active_) active_->input(*this, e);
}

void Game::window_event(const InputEvent& e) {
    // An unattended run never has a player at the window: whatever focus the display gives it
    // must not change what it captures.
    const bool lost =
        (e.type == InputType::FocusLost || e.type == InputType::AppPaused) && !command_line.qa;
    const bool gained =
        (e.type == InputType::FocusGained || e.type == InputType::AppResumed) && !command_line.qa;
    const bool back = e.type == InputType::BackRequested;
    // Away from the window the game is silent, whatever screen or curtain is up.
    if (lost || gained) sound->set_suspended(lost);
    if (LeafCurtain* curtain = flow.curtain.get()) {
        if (lost) curtain->set_focused(false);
        if (gained) curtain->set_focused(true);
        if (curtain->active() && (lost || gained || back)) {
            mobile->reset();
            controls.jump_queued = false;
            return;
        }
    }
    if (is_mobile() && (lost || back)) {
        // A finger cannot stay on the pad across a trip to another app.
        mobile->reset();
        controls.jump_queued = false;
        if (back) {
            mobile->back(*this);
            return;
        }
    }
    switch (e.type) {
        case InputType::CloseRequested:
            request_quit();
            return;
        case InputType::Resized:
            mobile->reset();
            camera.update();
            widgets.layout();
            return;
        case InputType::SafeAreaChanged:
            camera.safe_area_changed();
            camera.update();
            widgets.layout();
            return;
        default:
            break;
    }
    if (active_ && (lost || gained)) active_->focus_changed(*this, gained);
}

}  // namespace yw
