#include "shell/game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "files/progress.h"
#include "platform/platform.h"
#include "ui/night_skin.h"

namespace yw {

Rect ScenePresenter::body_rect(const Game& /*game*/, const Actor& actor) const { return rect(actor); }

FrogVisual ScenePresenter::frog_visual(const Game& game) const {
    // Without the frog rig the mouth sits at the front of the body, a little above centre.
    const Actor& frog = game.world->player;
    return {center(frog) + Vec2{game.visual_facing * frog.size.x * 0.3, -frog.size.y * 0.1}};
}

Game::Game(Platform& platform_, GameOptions options)
    : platform(platform_), catalog(std::move(options.catalog)), official_hint(*this),
      options_(std::move(options)) {
    sound = options_.sound ? std::move(options_.sound) : std::make_unique<SoundDirector>();
    presenter = options_.presenter ? std::move(options_.presenter) : std::make_unique<ScenePresenter>();
    own_world_ = std::make_unique<World>();
    world = own_world_.get();
    const auto& args = options_.args;
    mobile_runtime = options_.android ||
                     std::find(args.begin(), args.end(), "--mobile-preview") != args.end();
    ui_root.attach(platform);
    progress_file_ = options_.progress_file.empty() ? files::progress_path() : options_.progress_file;
    // The screens of the shell itself; screens::register_all adds the others.
    register_screen(ScreenId::play, std::make_unique<PlayScreen>());
    register_screen(ScreenId::pause, std::make_unique<PauseScreen>());
    register_screen(ScreenId::won, std::make_unique<ResultScreen>(true));
    register_screen(ScreenId::dead, std::make_unique<ResultScreen>(false));
    // Until the level map replaces it: the campaign as a plain list.
    register_screen(ScreenId::levels, std::make_unique<LevelListScreen>());
    screens_[static_cast<std::size_t>(ScreenId::demo)] = &official_hint;
}

Game::~Game() = default;

void Game::read_command_line() {
    std::vector<std::string_view> views(options_.args.begin(), options_.args.end());
    command_line = parse_command_line(views);
    qa = command_line.qa;
    render_all = command_line.render_all;
    capture_path = command_line.capture_path;
}

void Game::enter() {
    read_command_line();
    if (!qa) read_progress();
    FirstScreen first = first_screen(command_line);
    // A build without the workshop opens on the menu instead of an empty screen.
    if (first == FirstScreen::Workshop && !find_screen(ScreenId::editor)) first = FirstScreen::Menu;
    if (first == FirstScreen::Workshop) {
        enter_editor();
    } else if (first == FirstScreen::Level) {
        start_level(first_level(command_line));
    } else {
        world->load_level(0, catalog.levels);
        // Without a stage the menu cannot open yet: it is only named, and opened below.
        leave_screen();
        screen_ = ScreenId::menu;
        clear_ui();
    }
    leaf_transition = std::make_unique<LeafCurtain>();
    stage_ready_ = true;
    sync_trial_layers();
    if (screen_ == ScreenId::menu) {
        show_menu();
    } else if (screen_ == ScreenId::editor) {
        enter_editor();
    }
}

void Game::request_quit() {
    if (Screen* editor = find_screen(ScreenId::editor); editor && !editor->confirm_quit(*this)) {
        return;
    }
    quit(0);
}

void Game::quit(int code) {
    quitting_ = true;
    platform.request_exit(code);
}

void Game::start_level(int index) {
    cancel_external_transition();
    story_next_level = -1;
    presenter->reset_feedback(*this);
    story_queue.clear();
    mobile_frame = {};
    mobile_frame_id.clear();
    use_night_art();
    // The screen before goes first: the replay must give the player's world back before the
    // level is loaded into it.
    leave_screen();
    if (editor_test && editor_draft) {
        world->load_layout(*editor_draft);
        world->level_index = -1;
    } else {
        world->load_level(index, catalog.levels);
    }
    presenter->configure_scene(*this);
    growth.clear();
    gait = idle_time = landing_left = launch_left = mouth_recovery = 0.0;
    visual_facing = 1.0;
    frog_pose = "motion_1";
    aim_button = 0;
    hover_id.clear();
    hover_token = -1;
    token_choice = 0;
    accumulator = 0.0;
    play_elapsed = 0.0;
    toast_left = 0.0;
    // The camera frames the new level before the HUD is laid over it.
    screen_ = ScreenId::play;
    update_camera();
    switch_screen(ScreenId::play);
    presenter->reset_motion(*this);
    if (stage_ready_) presenter->reset_stage(*this);
    sync_trial_layers();
}

void Game::resume_game() {
    accumulator = 0.0;
    switch_screen(ScreenId::play);
}

void Game::use_night_art() {
    night_mode = true;
    ui_root.set_theme(ui::night::make_theme());
}

bool Game::key_held(Key key) const { return held_keys_.count(key) > 0; }

int Game::movement_direction() const {
    const int right = (key_held(Key::D) || key_held(Key::Right)) ? 1 : 0;
    const int left = (key_held(Key::A) || key_held(Key::Left)) ? 1 : 0;
    return right - left;
}

void Game::consume_events() {
    for (WorldEvent& e : world->events) {
        if (!e.sound_played) sound->play_event(e, *world);
    }
    world->events.clear();
}

void Game::play_transfer_audio_now() {
    for (WorldEvent& e : world->events) {
        if ((e.type == "take" || e.type == "give") && !e.sound_played) {
            sound->play_event(e, *world);
            e.sound_played = true;
        }
    }
}

void Game::update(double delta) {
    layout_mobile_ui();
    // Widgets keep their own time (tweens, press effects, tooltips), also under panels.
    ui_root.update(delta);
    if (leaf_transition && leaf_transition->active()) {
        leaf_transition->advance(std::min(delta, CURTAIN_FRAME_CAP));
        return;
    }
    // The menu's pond, the story player: they run their own frame.
    if (active_ && active_->traits().runs_itself) {
        active_->update(*this, delta);
        return;
    }

    const double t0 = world->time;
    const bool g0 = world->player.grounded;
    const bool p0 = screen_ == ScreenId::play;
    const bool f0 = transfer_flight.has_value();

    clock += delta;
    toast_left = std::max(0.0, toast_left - delta);

    // A level's fixed steps, the replay's film, or whatever the screen runs.
    if (active_) active_->update(*this, delta);

    // Animation follows simulated time, so it freezes under the panels.
    const double dt = std::max(0.0, world->time - t0);
    const bool on_play = screen_ == ScreenId::play;
    const bool on_demo = screen_ == ScreenId::demo;
    if (on_play && p0) {
        presenter->advance_motion(*this, dt, g0, f0);
        for (auto& [id, g] : growth) {
            g.gain_left = std::max(0.0, g.gain_left - dt);
            g.remove_left = std::max(0.0, g.remove_left - dt);
        }
    }
    presenter->advance_effects(*this, (on_play && p0) || on_demo ? dt : 0.0, delta);
    if (on_demo) presenter->advance_motion(*this, dt, g0, false);
}

void Game::run_frame(double delta) {
    InputEvent event;
    while (platform.poll_event(event)) input(event);
    update(delta);
    platform.begin_frame();
    draw(platform.canvas());
    platform.present();
}

void Game::read_progress() { progress = files::read_progress(progress_file_); }

void Game::save_progress() {
    if (qa || editor_test) return;
    files::save_progress(progress, world->level.id, progress_file_);
}

void Game::register_screen(ScreenId id, std::unique_ptr<Screen> s) {
    Screen*& slot = screens_[static_cast<std::size_t>(id)];
    if (slot == active_) active_ = nullptr;
    std::erase_if(owned_screens_, [&](const std::unique_ptr<Screen>& p) { return p.get() == slot; });
    slot = s.get();
    if (s) owned_screens_.push_back(std::move(s));
}

Screen* Game::find_screen(ScreenId id) const { return screens_[static_cast<std::size_t>(id)]; }

void Game::leave_screen() {
    Screen* old = active_;
    active_ = nullptr;
    if (old) old->exit(*this);
}

void Game::switch_screen(ScreenId id) {
    leave_screen();
    screen_ = id;
    aim_button = 0;
    clear_flight();
    jump_queued = false;
    overlay_choices.clear();
    active_ = find_screen(id);
    clear_ui();
    if (active_) active_->enter(*this);
    sound->screen_changed(screen_);
}

}  // namespace yw
