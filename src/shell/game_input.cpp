// Input routing. Pointer events reach the pointer handler first, then (unless it used them) the
// key handler; keys reach the key handler only. Window events pause, freeze and quit.

#include "shell/game.h"

#include "core/rect_rules.h"

namespace yw {

namespace {

bool key_press(const InputEvent& e, Key k) { return e.type == InputType::KeyPressed && e.key == k; }
bool fresh_press(const InputEvent& e, Key k) { return key_press(e, k) && !e.repeat; }

bool window_event_type(InputType t) {
    return t == InputType::FocusGained || t == InputType::FocusLost ||
           t == InputType::CloseRequested || t == InputType::BackRequested ||
           t == InputType::Resized;
}

}  // namespace

void Game::input(const InputEvent& event) {
    // Held keys are tracked from the events themselves, so walking reads the same in a window
    // and in a test that feeds events.
    if (event.type == InputType::KeyPressed) held_keys_.insert(event.key);
    if (event.type == InputType::KeyReleased) held_keys_.erase(event.key);
    if (event.type == InputType::FocusLost) held_keys_.clear();

    if (window_event_type(event.type)) {
        window_event(event);
        return;
    }
    bool handled = false;
    if (event.is_pointer()) {
        pointer_input(event, handled);
        if (handled) return;
        if (widgets_input(event)) return;
    } else if (widgets_input(event)) {
        return;
    }
    key_input(event, handled);
}

void Game::pointer_input(const InputEvent& e, bool& handled) {
    if (transition_active()) {
        handled = true;
        return;
    }
    if (screen == "levels" || screen == "editor") {
        if (Screen* s = active_screen_; s && s->input(*this, e)) {
            handled = true;
            return;
        }
        if (screen == "editor") {
            handled = true;
            return;
        }
    }
    if (is_mobile() && e.is_mouse() && e.emulated) {
        handled = true;
        return;
    }
    if (e.is_mouse()) {
        const bool moved = !(e.position == pointer_screen);
        pointer_screen = e.position;
        pointer = screen_to_world(pointer_screen);
        if (moved && screen == "play") {
            token_choice = 0;
            update_hover();
        }
    }
}

void Game::key_input(const InputEvent& e, bool& handled) {
    if (transition_active()) {
        handled = true;
        return;
    }
    const bool is_key = e.type == InputType::KeyPressed || e.type == InputType::KeyReleased;
    if (screen == "pond_moment") {
        if (fresh_press(e, Key::Escape) || fresh_press(e, Key::Enter) || fresh_press(e, Key::Space)) {
            screen = "won";
            show_win_result();
        }
        return;
    }
    if (screen == "intro" || screen == "chapter" || screen == "tutorial" || screen == "editor") {
        if (active_screen_) active_screen_->input(*this, e);
        return;
    }
    if (screen == "stories") {
        if (fresh_press(e, Key::Escape)) show_settings();
        return;
    }
    if (fresh_press(e, Key::F2)) {
        if (screen != "demo") enter_editor();
        return;
    }
    if (screen == "menu") {
        if (active_screen_) active_screen_->input(*this, e);
        return;
    }
    if (screen == "levels") {
        if (is_key && active_screen_) active_screen_->input(*this, e);
        return;
    }
    if (screen == "settings") {
        if (fresh_press(e, Key::Escape)) {
            show_menu();
        } else if (active_screen_) {
            active_screen_->input(*this, e);
        }
        return;
    }
    if (screen == "demo") {
        official_hint.key_event(e);
        return;
    }
    if (e.type == InputType::MouseButtonPressed || e.type == InputType::MouseButtonReleased) {
        if (e.button != MouseButton::Left && e.button != MouseButton::Right) return;
        if (screen == "play" && e.type == InputType::MouseButtonPressed &&
            point_inside(play_view_rect(), e.position)) {
            pointer_screen = e.position;
            pointer = screen_to_world(pointer_screen);
            execute_transfer();
            handled = true;
        }
        return;
    }
    if (key_press(e, Key::F2) || key_press(e, Key::F) || key_press(e, Key::G)) return;
    if (fresh_press(e, Key::R)) sound->play("ui_back");
    if (e.type == InputType::KeyPressed && !e.repeat) {
        switch (e.key) {
            case Key::M:
                sound->set_muted(!sound->muted());
                notify(sound->muted() ? "音效已关闭" : "音效已开启");
                return;
            case Key::Escape:
                if (screen == "play") {
                    pause_game();
                } else if (screen == "pause") {
                    resume_game();
                } else {
                    show_menu();
                }
                return;
            case Key::R:
                if (screen == "play" || screen == "dead" || screen == "won" || screen == "pause") {
                    start_level(world->level_index);
                }
                return;
            default:
                break;
        }
        if (screen != "play") return;
        if (e.key == Key::Space) {
            jump_queued = true;
        } else if (e.key == Key::H) {
            show_hint();
        } else if (e.key == Key::Tab) {
            cycle_selection();
        }
        return;
    }
    if (screen == "play" && e.type == InputType::MouseWheel && e.wheel != 0) cycle_selection();
}

void Game::window_event(const InputEvent& e) {
    // An unattended run never has a player at the window: whatever focus the display gives it
    // must not change what it captures.
    const bool lost = e.type == InputType::FocusLost && !qa;
    const bool gained = e.type == InputType::FocusGained && !qa;
    if (leaf_transition) {
        if (lost) leaf_transition->set_focused(false);
        if (gained) leaf_transition->set_focused(true);
        if (leaf_transition->active() && (lost || gained || e.type == InputType::BackRequested)) {
            jump_queued = false;
            return;
        }
    }
    if (is_mobile() && (lost || e.type == InputType::BackRequested)) {
        jump_queued = false;
        if (e.type == InputType::BackRequested) {
            if (screen == "demo") official_hint.close();
            return;
        }
    }
    switch (e.type) {
        case InputType::CloseRequested:
            request_quit();
            return;
        case InputType::Resized:
            update_camera();
            layout_mobile_ui();
            return;
        default:
            break;
    }
    if (screen == "demo") {
        if (lost) official_hint.paused = true;
        if (gained) official_hint.paused = false;
    } else if (screen == "play") {
        if (lost) {
            jump_queued = false;
            pause_game();
        }
    } else if (screen == "menu" && lost) {
        jump_queued = false;
        clear_flight();
    }
    if (active_screen_ && (lost || gained)) active_screen_->input(*this, e);
}

}  // namespace yw
