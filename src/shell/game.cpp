#include "shell/game.h"

#include <algorithm>

#include "files/level_storage.h"
#include "files/opening_story.h"
#include "files/progress.h"
#include "platform/platform.h"
#include "shell/hud.h"
#include "ui/night_skin.h"

namespace yw {

namespace {

bool mobile_run(const GameOptions& o) {
    return o.android || std::find(o.args.begin(), o.args.end(), "--mobile-preview") != o.args.end();
}

std::filesystem::path progress_file(const GameOptions& o) {
    return o.progress_file.empty() ? files::progress_path() : o.progress_file;
}

std::filesystem::path story_marker_file(const GameOptions& o) {
    return o.story_marker_file.empty() ? files::opening_story_path() : o.story_marker_file;
}

}  // namespace

Rect ScenePresenter::body_rect(const Game& /*game*/, const Actor& actor) const { return rect(actor); }

Rect TouchControls::pad_rect(PadButton button) const {
    return PAD_START_RECTS[static_cast<std::size_t>(button)];
}

void TouchControls::back(Game& game) {
    reset();
    if (Screen* screen = game.active_screen()) screen->back(game);
}

void Screen::back(Game& game) { game.flow.show_menu(); }

FrogVisual ScenePresenter::frog_visual(const Game& game) const {
    // Without the frog rig the mouth sits at the front of the body, a little above centre.
    const Actor& frog = game.world->player;
    return {center(frog) + Vec2{facing_ * frog.size.x * 0.3, -frog.size.y * 0.1}};
}

Game::Game(Platform& platform_, GameOptions options)
    : platform(platform_),
      catalog(std::move(options.catalog)),
      camera(platform_, world, mobile_run(options)),
      tongue(*this),
      flow(*this, progress_file(options), story_marker_file(options)),
      widgets(*this),
      official_hint(*this),
      options_(std::move(options)),
      mobile_runtime_(mobile_run(options_)) {
    sound = options_.sound ? std::move(options_.sound) : std::make_unique<SoundDirector>();
    // Every button of every screen clicks and ticks, wired once here.
    widgets.root().on_button_pressed = [this](ui::BaseButton& b) { sound->button_pressed(b); };
    widgets.root().on_button_entered = [this](ui::BaseButton& b) { sound->button_entered(b); };
    presenter = options_.presenter ? std::move(options_.presenter) : std::make_unique<ScenePresenter>();
    own_world_ = std::make_unique<World>();
    world = own_world_.get();
    if (mobile_runtime_) controls.pad = mobile.get();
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

void Game::set_touch_controls(std::unique_ptr<TouchControls> touch) {
    mobile = touch ? std::move(touch) : std::make_unique<TouchControls>();
    controls.pad = is_mobile() ? mobile.get() : nullptr;
}

void Game::read_command_line() {
    std::vector<std::string_view> views(options_.args.begin(), options_.args.end());
    command_line = parse_command_line(views);
}

void Game::enter() {
    // A phone's touch controls read the touches themselves; a mouse copy of each would be a
    // second press.
    if (is_mobile()) platform.input().set_touch_emulates_mouse(false);
    sound->start();
    read_command_line();
    if (!command_line.qa) {
        flow.read_progress();
        flow.read_records();
    }
    FirstScreen first = first_screen(command_line);
    // A build without the workshop opens on the menu instead of an empty screen.
    if (first == FirstScreen::Workshop && !find_screen(ScreenId::editor)) first = FirstScreen::Menu;
    std::optional<LevelLayout> file_level = std::move(options_.play_layout);
    if (first == FirstScreen::LevelFile && !file_level) {
        // Exactly the path the player gave, read as the workshop reads a file.
        files::LevelFileRead read = files::read_level_file(command_line.play_file);
        if (read.level) {
            file_level = std::move(read.level->layout);
        } else {
            status.notify(read.error);
            first = FirstScreen::Menu;
        }
    }
    if (first == FirstScreen::Workshop) {
        flow.enter_editor();
    } else if (first == FirstScreen::LevelFile) {
        flow.play_level_file(std::move(*file_level));
    } else if (first == FirstScreen::Level) {
        start_level(first_level(command_line));
    } else {
        world->load_level(0, catalog.levels);
        // Without a stage the menu cannot open yet: it is only named, and opened below.
        name_screen(ScreenId::menu);
    }
    flow.curtain = std::make_unique<LeafCurtain>();
    stage_ready_ = true;
    sync_trial_layers();
    for (Screen* s : screens_)
        if (s) s->start(*this);
    if (screen_ == ScreenId::menu) {
        flow.show_menu();
        // The opening story over the fresh menu, on a first start.
        if (flow.should_show_intro()) flow.show_intro(false);
    } else if (screen_ == ScreenId::editor) {
        flow.enter_editor();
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
    flow.cancel_external_transition();
    flow.story_next_level = -1;
    presenter->reset_feedback(*this);
    flow.story_queue.clear();
    camera.forget_framing();
    use_night_art();
    // The screen before goes first: the replay must give the player's world back before the
    // level is loaded into it.
    leave_screen();
    if (flow.editor_test && flow.editor_draft) {
        world->load_layout(*flow.editor_draft);
        world->level_index = -1;
    } else {
        world->load_level(index, catalog.levels);
    }
    presenter->configure_scene(*this);
    tongue.reset();
    fixed_step.accumulator = 0.0;
    play_elapsed = 0.0;
    status.toast_left = 0.0;
    // The camera frames the new level before the HUD is laid over it.
    screen_ = ScreenId::play;
    camera.update();
    switch_screen(ScreenId::play);
    presenter->reset_motion(*this);
    if (stage_ready_) presenter->reset_stage(*this);
    sync_trial_layers();
    // A lesson may open over the fresh level, or the live coaching begin.
    tutorial->consider_start(*this);
}

void Game::resume_game() {
    fixed_step.accumulator = 0.0;
    switch_screen(ScreenId::play);
}

void Game::pause_game() {
    if (flow.transition_active() || screen_ != ScreenId::play) return;
    switch_screen(ScreenId::pause);
}

void Game::use_night_art() {
    night_mode = true;
    widgets.root().set_theme(ui::night::make_theme());
}

void Game::sync_trial_layers() {
    if (stage_ready_) presenter->set_stage_active(*this, night_mode);
}

std::filesystem::path Game::user_file(std::string_view name) const {
    return progress_file(options_).parent_path() / std::string(name);
}

void Game::consume_events() { event_sounds_.drain(*sound, *world); }

void Game::play_transfer_audio_now() { event_sounds_.play_transfers(*sound, *world); }

void Game::update(double delta) {
    // The director follows the screen every frame, under panels and the curtain too; it hears
    // this frame's events on the screen they happen on.
    sound->update(delta, screen_, world);
    widgets.layout();
    // Widgets keep their own time (tweens, press effects, tooltips), also under panels.
    widgets.root().update(delta);
    if (flow.transition_active()) {
        flow.curtain->advance(std::min(delta, CURTAIN_FRAME_CAP));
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
    const bool f0 = tongue.flight().has_value();

    clock += delta;
    status.count_down(delta);

    // A level's fixed steps, the replay's film, or whatever the screen runs.
    if (active_) active_->update(*this, delta);

    // Animation follows simulated time, so it freezes under the panels.
    const double dt = std::max(0.0, world->time - t0);
    const bool on_play = screen_ == ScreenId::play;
    const bool on_demo = screen_ == ScreenId::demo;
    if (on_play && p0) presenter->advance_motion(*this, dt, g0, f0);
    tutorial->consider_context(*this);
    presenter->advance_effects(*this, (on_play && p0) || on_demo ? dt : 0.0, delta);
    if (on_demo) presenter->advance_motion(*this, dt, g0, false);
}

void Game::draw(Canvas& canvas) {
    if (world && (!active_ || active_->traits().shows_world)) presenter->draw_scene(*this, canvas);
    if (active_) active_->draw(*this, canvas);
    widgets.root().draw(canvas, UI_LAYER);
    if (flow.transition_active()) {
        const LayerScope layer(canvas, LEAF_CURTAIN_LAYER);
        flow.curtain->draw(canvas, camera.canvas_size(),
                           platform.load_texture(std::string(LEAF_PICTURE)));
    }
    if (active_) active_->draw_over(*this, canvas);
}

void Game::run_frame(double delta) {
    InputEvent event;
    while (platform.poll_event(event)) input(event);
    update(delta);
    platform.begin_frame();
    draw(platform.canvas());
    platform.present();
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
    camera.canvas_layout = false;
    if (old) old->exit(*this);
}

void Game::name_screen(ScreenId id) {
    leave_screen();
    screen_ = id;
    widgets.clear();
}

void Game::switch_screen(ScreenId id) {
    leave_screen();
    screen_ = id;
    tongue.clear();
    controls.jump_queued = false;
    active_ = find_screen(id);
    camera.canvas_layout = active_ && active_->traits().canvas_layout;
    widgets.clear();
    if (active_) active_->enter(*this);
    sound->screen_changed(screen_);
}

}  // namespace yw
