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
    progress_file_ = files::UserFile(options_.progress_file.empty() ? files::progress_path()
                                                                     : options_.progress_file);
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
    if (first == FirstScreen::Workshop && !find_screen("editor")) first = FirstScreen::Menu;
    if (first == FirstScreen::Workshop) {
        screen = "editor";
        enter_editor();
    } else if (first == FirstScreen::Level) {
        start_level(first_level(command_line));
    } else {
        world->load_level(0, catalog.levels);
        screen = "menu";
        clear_ui();
    }
    leaf_transition = std::make_unique<LeafCurtain>();
    stage_ready_ = true;
    sync_trial_layers();
    if (screen == "menu") {
        show_menu();
    } else if (screen == "editor") {
        enter_editor();
    }
}

void Game::request_quit() {
    if (Screen* editor = find_screen("editor"); editor && !editor->confirm_quit(*this)) return;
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
    if (active_screen_) {
        active_screen_->exit(*this);
        active_screen_ = nullptr;
    }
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
    screen = "play";
    aim_button = 0;
    clear_flight();
    hover_id.clear();
    hover_token = -1;
    token_choice = 0;
    jump_queued = false;
    accumulator = 0.0;
    play_elapsed = 0.0;
    toast_left = 0.0;
    overlay_choices.clear();
    update_camera();
    build_hud();
    presenter->reset_motion(*this);
    if (stage_ready_) presenter->reset_stage(*this);
    sync_trial_layers();
    sound->screen_changed(screen);
}

void Game::resume_game() {
    screen = "play";
    accumulator = 0.0;
    jump_queued = false;
    overlay_choices.clear();
    build_hud();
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
    if (active_screen_ && active_screen_->runs_itself()) {
        active_screen_->update(*this, delta);
        return;
    }
    if (screen == "pond_moment" || screen == "intro" || screen == "chapter" || screen == "stories") {
        return;
    }

    const double t0 = world->time;
    const bool g0 = world->player.grounded;
    const bool p0 = screen == "play";
    const bool f0 = transfer_flight.has_value();

    clock += delta;
    toast_left = std::max(0.0, toast_left - delta);

    if (screen == "demo") {
        official_hint.process(delta);
    } else if (screen == "play") {
        play_elapsed += delta;
        const int direction = movement_direction();
        accumulator += std::min(delta, FRAME_CAP);
        while (accumulator >= STEP_TIME) {
            world->step(STEP_TIME, direction, jump_queued, key_held(Key::Space));
            jump_queued = false;
            accumulator -= STEP_TIME;
            if (world->state != PlayState::playing) break;
        }
        update_camera();
        update_hover();
        advance_transfer(std::min(delta, FRAME_CAP));
        consume_events();
        if (world->state != PlayState::playing) finish_level();
    } else if (active_screen_) {
        active_screen_->update(*this, delta);
    }

    const double dt = std::max(0.0, world->time - t0);
    if (screen == "play" && p0) {
        presenter->advance_motion(*this, dt, g0, f0);
        for (auto& [id, g] : growth) {
            g.gain_left = std::max(0.0, g.gain_left - dt);
            g.remove_left = std::max(0.0, g.remove_left - dt);
        }
    }
    presenter->advance_effects(*this, (screen == "play" && p0) || screen == "demo" ? dt : 0.0, delta);
    if (screen == "demo") presenter->advance_motion(*this, dt, g0, false);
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

void Game::register_screen(std::string name, std::unique_ptr<Screen> s) {
    screens_[std::move(name)] = std::move(s);
}

Screen* Game::find_screen(std::string_view name) const {
    const auto it = screens_.find(name);
    return it == screens_.end() ? nullptr : it->second.get();
}

void Game::switch_screen(std::string name) {
    if (active_screen_) active_screen_->exit(*this);
    active_screen_ = nullptr;
    screen = std::move(name);
    aim_button = 0;
    clear_flight();
    jump_queued = false;
    overlay_choices.clear();
    clear_ui();
    if (Screen* s = find_screen(screen)) {
        active_screen_ = s;
        s->enter(*this);
    }
    sound->screen_changed(screen);
}

}  // namespace yw
