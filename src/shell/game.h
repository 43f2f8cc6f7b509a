#pragma once
// The game node: the one object that owns the run. It holds the current world, decides which
// screen is up, runs the fixed-step loop while a level is played, routes keys, the pointer and
// window events, fires the tongue, frames the camera, drives the campaign between levels and
// keeps the progress file. Other modules get a reference to it and read and write its fields
// directly; none of them owns it.
//
// Where each part lives:
//   game.cpp          start-up, level start, the frame, progress, screens, quit
//   game_input.cpp    pointer, key and window event routing
//   tongue.cpp        target choice and the tongue's flights
//   camera.cpp        camera, play view, waterline, interface layout
//   campaign.cpp      result cards, pause, curtain changes, chapters, level map entry
//   hud.cpp           the play HUD, status messages, widget builders
//   hint_screen.cpp   the solution replay screen

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/world.h"
#include "files/user_files.h"
#include "shell/command_line.h"
#include "shell/hint_screen.h"
#include "shell/leaf_curtain.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "platform/input_event.h"
#include "ui/ui_root.h"

namespace yw {

class Platform;
class Canvas;

namespace ui {
class Button;
class Label;
}  // namespace ui


inline constexpr double STEP_TIME = 1.0 / 120.0;
inline constexpr double FRAME_CAP = 0.08;
inline constexpr double CURTAIN_FRAME_CAP = 0.05;
inline constexpr int CAPTURE_AFTER_FRAMES = 30;
inline constexpr int UI_LAYER = 20;
inline constexpr double TONGUE_RADIUS = 3.0;
inline constexpr double TONGUE_OUT_TIME = 0.12;
inline constexpr double TONGUE_BACK_TIME = 0.16;
inline constexpr double TONGUE_TIME = TONGUE_OUT_TIME + TONGUE_BACK_TIME;
inline constexpr double GAIN_TIME = 0.3;
inline constexpr double REMOVE_TIME = 0.15;
inline constexpr double DEFAULT_TOAST_TIME = 3.0;
inline constexpr double CONFIRM_TOAST_TIME = 1.8;
inline constexpr std::string_view TITLE_POND_ID = "title_pond";
inline constexpr Vec2 DESIGN_FRAME{1280.0, 800.0};


enum class TransferCommand { take, give };
enum class FlightKind { aimed, free_shot, rejected };

// The tongue in flight. The presentation reads it; field meanings are shared with it.
struct TransferFlight {
    FlightKind kind = FlightKind::aimed;
    TransferCommand command = TransferCommand::take;
    std::string id;              // target actor; "" for a token or nothing
    std::optional<Token> token;  // the target token, matched by serial
    Verb verb = Verb::none;
    double elapsed = 0.0;
    std::string error;
    int before = 0;  // the world's transfer count at launch
    Vec2 tip;
    // aimed
    bool campaign_locked = false;
    Vec2 contact_point;
    bool contact_checked = false;
    // free and rejected
    Vec2 direction;
    double distance = 0.0;
    bool returning = false;
    std::string visual_contact;  // "target", "blocked" or "reach"
    bool feedback_only = false;
    Vec2 endpoint;
};

// Written on actors when a transfer lands, read by the art to grow or shrink the verb's body
// parts, counted down by simulated time. Kept by actor id.
struct ActorGrowth {
    Verb gain_verb = Verb::none;
    double gain_left = 0.0;
    Verb removed_verb = Verb::none;
    double remove_left = 0.0;
};

// The built-in levels, their campaign order and ratings.
struct LevelCatalog {
    std::vector<LevelLayout> levels;
    std::vector<int> campaign;  // catalogue indices in play order
    std::function<int(std::string_view id)> stars;
};

// One choice of a result card or the pause panel.
struct OverlayChoice {
    std::string label;
    std::function<void()> action;
    bool primary = false;
};

struct GameOptions {
    std::vector<std::string> args;  // the program's own arguments
    LevelCatalog catalog;
    // Where the progress file lives; empty: the per-user data directory.
    std::filesystem::path progress_file;
    bool android = false;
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

    // ---- owned objects --------------------------------------------------------------------
    Platform& platform;
    LevelCatalog catalog;
    World* world = nullptr;  // the current world: the player's own, or the replay's
    std::unique_ptr<SoundDirector> sound;
    std::unique_ptr<ScenePresenter> presenter;
    HintScreen official_hint;
    std::unique_ptr<LeafCurtain> leaf_transition;  // made during start-up
    ui::UiRoot ui_root;  // the interface root, drawn on layer 20; `ui_node()` is its top control

    // ---- state ------------------------------------------------------------------------------
    std::string screen = "menu";
    bool editor_test = false;
    nlohmann::json progress = nlohmann::json::object();
    bool qa = false;
    bool render_all = false;
    std::string capture_path;
    CommandLine command_line;
    double accumulator = 0.0;
    double clock = 0.0;
    double play_elapsed = 0.0;
    bool jump_queued = false;
    Vec2 pointer_screen{-1000.0, -1000.0};
    Vec2 pointer{-1000.0, -1000.0};
    Vec2 camera_offset;
    double camera_zoom = 1.0;
    std::string hover_id;
    int hover_token = -1;
    int token_choice = 0;
    std::optional<TransferFlight> transfer_flight;
    std::map<std::string, ActorGrowth, std::less<>> growth;
    int aim_button = 0;
    std::string toast;
    double toast_left = 0.0;
    // Frog animation, driven by the presentation and reset by start_level.
    double gait = 0.0, idle_time = 0.0, landing_left = 0.0, launch_left = 0.0,
           mouth_recovery = 0.0, visual_facing = 1.0;
    std::string frog_pose = "motion_1";
    bool night_mode = false;
    bool mobile_runtime = false;
    std::vector<std::string> story_seen;
    std::vector<int> story_queue;
    int story_next_level = -1;
    std::vector<int> pond_seen;
    int map_selected = -1;
    // The chapter the "chapter" screen plays, and whether the story library asked for it.
    int chapter_index = -1;
    bool chapter_from_library = false;
    // Choices of the card or panel now shown (result card, pause panel), first = primary.
    std::vector<OverlayChoice> overlay_choices;
    // The phone framing cache.
    Rect mobile_frame;
    std::string mobile_frame_id;
    std::vector<double> ui_layout_signature;
    // The HUD canvas of the current screen, when it has one.
    ui::Control* hud_drawing = nullptr;

    // ---- start and stop ---------------------------------------------------------------------
    // The start-up steps: command line, progress, first screen, curtain, stage, settings.
    void enter();
    // The menu's quit, a window close: asks the workshop first.
    void request_quit();
    // Ends the program now with exit code 0.
    void quit(int code = 0);
    bool quitting() const { return quitting_; }

    // ---- the frame ----------------------------------------------------------------------------
    // One frame as the program's loop runs it (without its automated capture): the platform's
    // events into `input`, `update`, draw, present.
    void run_frame(double delta);
    void input(const InputEvent& event);
    void update(double delta);
    void draw(Canvas& canvas);

    // ---- play ---------------------------------------------------------------------------------
    void start_level(int index);
    void resume_game();
    void pause_game();
    void finish_level();
    void consume_events();
    void play_transfer_audio_now();
    int movement_direction() const;
    bool is_mobile() const { return mobile_runtime; }
    void use_night_art();
    void sync_trial_layers() {}
    void notify(std::string_view message, double seconds = DEFAULT_TOAST_TIME);
    bool key_held(Key key) const;
    // Test runs of a workshop draft: the draft to load instead of a catalogue level.
    std::optional<LevelLayout> editor_draft;

    // ---- tongue ---------------------------------------------------------------------------------
    void update_hover();
    void cycle_selection();
    Rect action_badge(const Actor& actor, int index) const;
    void execute_transfer(TransferCommand ignored = TransferCommand::take);
    void advance_transfer(double dt);
    Vec2 rejected_transfer_point(Vec2 end, const Actor* target) const;
    void finish_token_pickup(const Token& token, std::string_view refusal);
    void clear_flight() { transfer_flight.reset(); }

    // ---- camera -------------------------------------------------------------------------------
    Vec2 world_to_screen(Vec2 p) const { return (p - camera_offset) * camera_zoom; }
    Vec2 screen_to_world(Vec2 s) const { return s / camera_zoom + camera_offset; }
    Vec2 canvas_size() const;
    Vec2 ui_center_offset() const;
    Rect safe_rect() const;
    Rect play_view_rect() const;
    double waterline() const;
    Rect mobile_framing_bounds();
    void update_camera();
    void layout_mobile_ui();
    bool on_title_pond() const;

    // ---- campaign -----------------------------------------------------------------------------
    void show_win_result();
    void continue_after_win();
    int next_unfinished() const;  // a catalogue index
    std::string campaign_level_state(int catalogue_index) const;
    void select_campaign_level(int catalogue_index);
    int campaign_position(int catalogue_index) const;  // -1 when not in the campaign
    int next_campaign_level(int catalogue_index) const;  // -1 after the last
    std::vector<std::string> campaign_ids() const;
    void show_levels();
    void show_menu();
    void show_settings();
    void show_story_library();
    void play_story_chapter(int index, bool from_library);
    void finish_story_chapter();
    void show_hint();
    void enter_editor();
    bool change_with_leaves(std::function<void()> action);
    bool transition_active() const;
    void cancel_external_transition();
    void show_overlay(std::vector<OverlayChoice> choices);
    void read_progress();
    void save_progress();

    // ---- screens ------------------------------------------------------------------------------
    // Registers the screen shown under `name` ("menu", "levels", "settings", "editor", …).
    void register_screen(std::string name, std::unique_ptr<Screen> screen);
    Screen* find_screen(std::string_view name) const;
    // Clears `ui`, makes `name` the screen and enters its registered screen, if any.
    void switch_screen(std::string name);

    // ---- interface ----------------------------------------------------------------------------
    void build_hud();
    void clear_ui();
    ui::Control& ui_node();
    // A button in `ui` styled by the interface skin (phones drop the key hints from the text).
    ui::Button& button(std::string_view text, const Rect& rect, std::function<void()> action,
                       bool primary = false, bool small = false);
    // A wrapped label in `ui`, at least 16 px, its colour moved to the night palette.
    ui::Label& text_label(std::string_view text, const Rect& rect, int size = 20,
                          Color colour = Color(0x30 / 255.0, 0x45 / 255.0, 0x2f / 255.0),
                          bool strong = false);
    void hud_icon(std::string_view symbol, std::string_view tooltip, double x,
                  std::function<void()> action);
    // The status message as the player would read it ("" when it has run out).
    std::string_view status_text() const { return toast_left > 0.0 ? std::string_view(toast) : ""; }

    // Makes the runner the hint screen compiles; null when this build has no solutions.
    const std::function<std::unique_ptr<ReplayRunner>()>& options_replay() const {
        return options_.make_replay;
    }

private:
    void read_command_line();
    void pointer_input(const InputEvent& event, bool& handled);
    void key_input(const InputEvent& event, bool& handled);
    void window_event(const InputEvent& event);
    // The interface root's turn at an event; true when a widget used it.
    bool widgets_input(const InputEvent& event);
    void build_fallback_levels();
    void after_chapter();
    void start_shot(TransferCommand command, Verb verb, std::string_view error,
                    bool feedback_only, const Actor* target);
    void land_aimed(const TransferFlight& flight);
    void land_free(const TransferFlight& flight);
    void advance_free(TransferFlight& flight, double dt);
    void set_growth(const TransferFlight& flight);
    bool usable(const Actor& actor) const;
    Vec2 mouth() const;

    GameOptions options_;
    std::unique_ptr<World> own_world_;
    std::map<std::string, std::unique_ptr<Screen>, std::less<>> screens_;
    Screen* active_screen_ = nullptr;
    std::set<Key> held_keys_;
    bool quitting_ = false;
    bool stage_ready_ = false;
    files::UserFile progress_file_;  // remembers whether the file may be replaced
};

}  // namespace yw
