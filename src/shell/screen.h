#pragma once
// A screen of the game: the pond menu, the level map, a level in play, the pause panel, the
// result cards, the replay, and every screen still to come. The game node keeps one object per
// screen id and routes the frame and the input to the one that is up.
//
// How to add a screen
//   1. Its id is already in ScreenId (ui/screen_id.h); the id is its name everywhere, and code
//      compares ids, never names.
//   2. Write one file under src/screens/ (the shell's own live in src/shell/) with a class
//      derived from Screen; pass the traits that differ from the defaults to the constructor.
//   3. Register it: one `case` line in screens::make_screen (src/screens/register.cpp).
//   4. Enter it with game.switch_screen(ScreenId::...), or through the campaign flow's
//      show_... operation that already names it (show_settings, show_story_library, …).
//
// What a screen is given: the game node, whose parts are the narrow interfaces to use.
//   game.widgets     the interface root: node(), button(), label(), clear(), layout()
//   game.camera      the view: world_to_screen, ui_center_offset, canvas_size, safe_rect,
//                    play_view_rect, waterline, the pointer
//   game.flow        the campaign: show_menu, show_levels, show_settings, show_story_library,
//                    play_story_chapter, finish_story_chapter, the progress, the leaf curtain
//                    (change_with_leaves), the workshop test run (editor_test, editor_draft)
//   game.start_level, resume_game, pause_game, request_quit   the node's own changes
//   game.tongue      the frog's tongue (fire, fire_at_pond, clear)
//   game.sound       interface cues (play("ui_select")); the node tells it every screen change
//   game.presenter   the night presentation: scene resets and effects after a world change
//   game.controls, game.fixed_step   the player's input and the one simulation loop, for a
//                    screen that steps a world of its own (the menu's pond)
//   game.world, game.catalog, game.status (the status line), game.is_mobile()
//
// What the game node does around a screen change (switch_screen): the old screen's exit, then
// the tongue is dropped, a queued jump forgotten and `ui` cleared; then the new screen's enter,
// then the sound is told. So enter builds every widget the screen shows, from nothing; exit
// only undoes what the screen did outside `ui` (the replay gives the player's world back).
// Screen objects live for the whole run: enter must reset whatever the last visit left.
// While the leaf curtain runs, the screen gets no input and no update.

#include <string_view>

namespace yw {

class Canvas;
class Game;
struct InputEvent;

// How the game node treats a screen; everything else the screen does itself.
struct ScreenTraits {
    // The frame ends after the screen's update: no play loop, no effects, no status countdown
    // (the menu's pond, the story player).
    bool runs_itself = false;
    // Every key and unused pointer event comes here before the F2 workshop shortcut, and
    // nothing else acts on it (story pages, lessons, the workshop, a pond moment).
    bool keys_first = false;
    // F2 opens the workshop from here (not from the replay).
    bool workshop_key = true;
    // The world is drawn under the interface.
    bool shows_world = true;
    // Buttons may take the keyboard focus (not while a level or the workshop has the keys).
    bool buttons_take_focus = true;
    // Laid out on the bare canvas with a view of its own: the interface is not centred in the
    // window and the camera does not frame the level (the workshop).
    bool canvas_layout = false;
    // The pad reaches this screen. Everywhere but in play it works the interface as the keys
    // it stands for (gamepad_as_key: the d-pad as arrows, A as Enter, B and Start as Escape), and
    // what the interface leaves goes to the screen first as that key, then as the pad's own
    // button. False for screens made for the mouse and keyboard (the workshop).
    bool gamepad_navigation = true;
    // The screen reads the pad's buttons by their play roles before anything else (a level in
    // play: A jumps, X fires, the shoulders aim).
    bool gamepad_first = false;
};

class Screen {
public:
    explicit Screen(ScreenTraits traits = {}) : traits_(traits) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const ScreenTraits& traits() const { return traits_; }

    // Once at start-up, when the stage is made and before the first screen opens: a screen
    // that keeps a per-user file reads it here (the settings page applies its volumes).
    virtual void start(Game& /*game*/) {}
    // Becomes the active screen: set up state and build widgets (`ui` is already cleared).
    virtual void enter(Game& game) = 0;
    // Another screen takes over; widgets need no tearing down (the next screen clears `ui`).
    virtual void exit(Game& /*game*/) {}
    // Once a frame while active, with the uncapped frame time, at the point of the frame where
    // a level steps its world.
    virtual void update(Game& /*game*/, double /*delta*/) {}
    // Keys, and pointer events neither the widgets nor the pointer handler used; true when used.
    virtual bool input(Game& /*game*/, const InputEvent& /*event*/) { return false; }
    // Pointer events before the touch controls and the widgets see them (the level map's
    // drags); true when used.
    virtual bool pointer_first(Game& /*game*/, const InputEvent& /*event*/) { return false; }
    // Pointer events after the touch controls; true when used, and then nothing else sees it
    // (the workshop takes every one).
    virtual bool pointer_input(Game& /*game*/, const InputEvent& /*event*/) { return false; }
    // The window lost or regained the focus.
    virtual void focus_changed(Game& /*game*/, bool /*focused*/) {}
    // The phone's back request, after the touch controls were reset. Unless the screen says
    // otherwise it leads to the menu; play pauses, pause resumes, the replay and a lesson
    // close, a chapter ends, the story library goes to the settings, the menu asks to quit and
    // the opening story ignores it.
    virtual void back(Game& game);
    // The interface layout pass ran (the window, the safe area or the widgets changed).
    virtual void layout(Game& /*game*/) {}
    // Drawing of its own between the world pass and the interface layer.
    virtual void draw(Game& /*game*/, Canvas& /*canvas*/) {}
    // Drawing over everything else, the interface and the curtain included (the replay film).
    virtual void draw_over(Game& /*game*/, Canvas& /*canvas*/) {}
    // Asked before the program quits (the workshop's unsaved draft). False: the screen has
    // taken over (a confirmation dialog) and will call Game::quit itself when confirmed.
    virtual bool confirm_quit(Game& /*game*/) { return true; }

private:
    ScreenTraits traits_;
};

}  // namespace yw
