#pragma once
// The game node: the one object that owns the run. It holds the current world and the parts
// that have rules of their own, decides which screen is up, runs the frame in its fixed order
// and routes the input to the screen that is up. Screens and parts get a reference to it; none
// of them owns it.
//
// Where each part lives:
//   game.cpp            start-up, level start, the frame, the screen registry, quit
//   game_input.cpp      pointer, key and window event routing
//   camera.*            the view: zoom and offset, play view, waterline, the pointer
//   tongue.*            target choice and the tongue's flights
//   campaign_flow.h, campaign.cpp   progress, what follows a level, the curtain
//   widgets.*, hud.*    the interface root and its builders, the play HUD
//   fixed_step.*, controls.*, status_line.h   the loop, the player's input, the status line
//   play_screen.cpp, pause_screen.cpp, result_screen.cpp, hint_screen.cpp,
//   level_list_screen.cpp   the shell's own screens

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/world.h"
#include "platform/input_event.h"
#include "shell/camera.h"
#include "shell/campaign_flow.h"
#include "shell/command_line.h"
#include "shell/controls.h"
#include "shell/event_sounds.h"
#include "shell/fixed_step.h"
#include "shell/hint_screen.h"
#include "shell/leaf_curtain.h"
#include "shell/level_screens.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "shell/status_line.h"
#include "shell/tongue.h"
#include "shell/widgets.h"
#include "ui/screen_id.h"

namespace yw {

class Platform;
class Canvas;

struct GameOptions {
    std::vector<std::string> args;  // the program's own arguments
    LevelCatalog catalog;
    // Where the progress file and the opening-story marker live; empty: the per-user data
    // directory.
    std::filesystem::path progress_file;
    std::filesystem::path story_marker_file;
    bool android = false;
    // The level file the command line names, already read and accepted (the program reads it
    // before any window opens); without it the game reads the file itself at start-up.
    std::optional<LevelLayout> play_layout;
    std::function<std::unique_ptr<ReplayRunner>()> make_replay;
    std::unique_ptr<SoundDirector> sound;
    std::unique_ptr<ScenePresenter> presenter;
};

class Game {
public:
    Game(Platform& platform, GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- what the node owns -------------------------------------------------------------------
    Platform& platform;
    LevelCatalog catalog;
    CommandLine command_line;
    World* world = nullptr;  // the current world: the player's own, the replay's or the pond's
    std::unique_ptr<SoundDirector> sound;
    std::unique_ptr<ScenePresenter> presenter;
    // The touch controls; quiet (nothing held, nothing taken) until set_touch_controls.
    std::unique_ptr<TouchControls> mobile = std::make_unique<TouchControls>();
    Camera camera;
    Controls controls;
    FixedStep fixed_step;
    StatusLine status;
    Tongue tongue;
    CampaignFlow flow;
    Widgets widgets;
    HintScreen official_hint;
    // The lessons and the live coaching (screens::register_all gives the real one).
    std::unique_ptr<TutorialDriver> tutorial = std::make_unique<TutorialDriver>();

    // ---- state --------------------------------------------------------------------------------
    double clock = 0.0;         // time since start, advanced by every frame that runs the loop
    double play_elapsed = 0.0;  // time on the play screen since the level started
    bool night_mode = false;    // the night art is on (from the first screen on, for good)

    // ---- start and stop -----------------------------------------------------------------------
    // The start-up steps: command line, progress, first screen, curtain, stage, settings.
    void enter();
    // The menu's quit, a window close: asks the workshop first.
    void request_quit();
    // Ends the program now with `code`.
    void quit(int code = 0);
    bool quitting() const { return quitting_; }

    // ---- the frame ----------------------------------------------------------------------------
    // One frame as the program's loop runs it (without its automated capture): the platform's
    // events into `input`, `update`, draw, present.
    void run_frame(double delta);
    void input(const InputEvent& event);
    void update(double delta);
    void draw(Canvas& canvas);

    // ---- levels -------------------------------------------------------------------------------
    // "play" on catalogue level `index` (clamped by the world), or on the workshop draft in a
    // test run.
    void start_level(int index);
    // Back to "play" from the pause panel, the replay or a lesson.
    void resume_game();
    // The pause panel, only from "play" and not under the curtain.
    void pause_game();
    // Hands the world's events to the sound, once each, and empties the list.
    void consume_events();
    // Plays a landed transfer's sound at once instead of at the end of the frame.
    void play_transfer_audio_now();
    bool is_mobile() const { return mobile_runtime_; }
    // Puts in the real touch controls (screens::register_all does); on a phone the frog then
    // walks by the pad.
    void set_touch_controls(std::unique_ptr<TouchControls> controls);
    // Where a per-user file of this name lives: beside the progress file (a test's private
    // folder), which is the per-user data directory in the game.
    std::filesystem::path user_file(std::string_view name) const;
    // Switches to the night art (for good) and its interface theme.
    void use_night_art();
    // The stage is active exactly while the night art is on.
    void sync_trial_layers();
    // Start-up has made the stage and the curtain; before that the menu cannot open.
    bool stage_ready() const { return stage_ready_; }

    // ---- screens ------------------------------------------------------------------------------
    // The screen that is up.
    ScreenId screen() const { return screen_; }
    // Its object; null while a screen without one is named (the menu during start-up).
    Screen* active_screen() const { return active_; }
    // Makes `screen` the one shown under `id`, replacing any before it. The game node
    // registers its own (play, pause, won, dead, demo and a plain level list) when it is
    // made; screens::register_all adds the rest.
    void register_screen(ScreenId id, std::unique_ptr<Screen> screen);
    Screen* find_screen(ScreenId id) const;
    // The old screen's exit; the tongue dropped, a queued jump forgotten, `ui` cleared; the
    // new screen's enter; the sound told. An id without a screen object is not entered (its
    // name still becomes the screen).
    void switch_screen(ScreenId id);

    // Makes the runner the hint screen compiles; null when this build has no solutions.
    const std::function<std::unique_ptr<ReplayRunner>()>& options_replay() const {
        return options_.make_replay;
    }

private:
    friend class CampaignFlow;

    void read_command_line();
    // True when the pointer handler used the event.
    bool pointer_input(const InputEvent& event);
    void key_input(const InputEvent& event);
    void gamepad_input(const InputEvent& event);
    void window_event(const InputEvent& event);
    // Exits the active screen, leaving none active.
    void leave_screen();
    // Makes `id` the screen without entering its object (the menu during start-up).
    void name_screen(ScreenId id);

    GameOptions options_;
    bool mobile_runtime_ = false;
    std::unique_ptr<World> own_world_;
    EventSounds event_sounds_;
    ScreenId screen_ = ScreenId::menu;
    std::array<Screen*, ALL_SCREENS.size()> screens_{};
    std::vector<std::unique_ptr<Screen>> owned_screens_;
    Screen* active_ = nullptr;
    bool quitting_ = false;
    bool stage_ready_ = false;
};

}  // namespace yw
