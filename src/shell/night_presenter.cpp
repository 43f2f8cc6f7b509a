#include "shell/night_presenter.h"

#include <cmath>

#include "core/rect_rules.h"
#include "platform/platform.h"
#include "present/target_outline.h"
#include "shell/game.h"

namespace yw {

namespace {

// The flight is its own view: the presentation reads its TongueView part.
std::optional<present::TongueView> view_of(const std::optional<TransferFlight>& f) {
    if (!f) return std::nullopt;
    return static_cast<const present::TongueView&>(*f);
}

}  // namespace

NightPresenter::NightPresenter(Platform& platform) : platform_(platform), scene_(art_, &platform) {
    art_.load(platform);
}

namespace {

// Keeps the outline at the canvas origin and follows the target every frame.
class TargetOutlineWidget : public ui::Control {
public:
    TargetOutlineWidget(Game& game, const NightPresenter& presenter, const present::PlayScene& scene,
                        Platform& platform)
        : Control(present::TargetOutline::NAME), game_(game), presenter_(presenter), scene_(scene),
          outline_(&platform) {
        set_mouse_filter(ui::MouseFilter::Ignore);
    }
    void process(double) override {
        set_position(-game_.camera.ui_center_offset());
        outline_.update(scene_, *game_.world, presenter_.inputs(game_));
    }
    void draw(Canvas& canvas) override {
        if (outline_.visible()) outline_.draw(canvas);
    }

private:
    Game& game_;
    const NightPresenter& presenter_;
    const present::PlayScene& scene_;
    present::TargetOutline outline_;
};

}  // namespace

std::unique_ptr<ui::Control> NightPresenter::make_target_outline(Game& g) {
    return std::make_unique<TargetOutlineWidget>(g, *this, scene_, platform_);
}

present::SceneInputs NightPresenter::inputs(const Game& g) const {
    present::SceneInputs in;
    in.screen = g.screen();
    in.camera = {g.camera.zoom, g.camera.offset, g.camera.canvas_size()};
    in.night_mode = g.night_mode;
    in.tongue = view_of(g.tongue.flight());
    in.hover_id = g.tongue.hover_id();
    in.hover_token = g.tongue.hover_token();
    // The target cursor names its target as the pointer's hover would, wherever the pointer is.
    in.pointer_in_view = g.camera.pointer_in_view() || g.tongue.aiming_with_cursor();
    if (g.official_hint.is_open()) {
        if (const auto effect = g.official_hint.demo()->transfer_effect()) {
            const Vec2 mouth = scene_.frog_visual(*g.world, in).mouth;
            in.replay_tongue_end = mouth + (effect->b - mouth) * g.official_hint.tongue_reach();
        }
    }
    return in;
}

void NightPresenter::configure_scene(Game& g) { scene_.reset(*g.world, g.world->level_index); }

present::StageFrame NightPresenter::stage_frame(const Game& g) const {
    present::StageFrame f;
    f.screen = g.screen();
    f.editor_test = g.flow.editor_test;
    f.night_mode = g.night_mode;
    f.replay_paused = g.screen() == ScreenId::demo && g.official_hint.paused;
    f.mobile = g.is_mobile();
    f.camera = {g.camera.zoom, g.camera.offset, g.camera.canvas_size()};
    f.waterline = g.camera.waterline();
    f.ui_offset = g.camera.ui_center_offset();
    f.window_scale = platform_.canvas_scale();
    f.tongue_out = g.tongue.flight().has_value();
    return f;
}

void NightPresenter::set_stage_active(Game& g, bool active) {
    if (!stage_) {
        stage_ = std::make_unique<present::NightStage>();
        stage_->setup(&platform_, art_, scene_.motion, scene_.ground_cache);
        scene_.stage = stage_.get();
    }
    stage_->set_active(active, *g.world, stage_frame(g));
}

void NightPresenter::reset_stage(Game& g) {
    if (stage_) stage_->reset(*g.world, stage_frame(g));
}

Rect NightPresenter::body_rect(const Game& /*g*/, const Actor& actor) const {
    return art_.body_rect(actor);
}

FrogVisual NightPresenter::frog_visual(const Game& g) const {
    return {scene_.frog_visual(*g.world, inputs(g)).mouth};
}

void NightPresenter::face(Game& /*g*/, double direction) { scene_.face(direction); }

double NightPresenter::facing(const Game& /*g*/) const { return scene_.motion.visual_facing; }

void NightPresenter::reset_feedback(Game& /*g*/) { scene_.feedback.reset(); }

void NightPresenter::begin_transfer(Game& /*g*/) { scene_.begin_shot(); }

void NightPresenter::transfer_failed(Game& g) {
    scene_.fail(g.tongue.flight() ? g.tongue.flight()->error : g.status.toast);
}

void NightPresenter::observe_transfer(Game& g, const std::optional<TransferFlight>& before,
                                      int transfers_before, Verb held_before, double dt) {
    // A landed transfer clears the status line: the body's change says it better.
    if (scene_.observe_tongue(*g.world, view_of(before), view_of(g.tongue.flight()),
                              transfers_before, held_before, dt)) {
        g.status.toast_left = 0.0;
    }
}

void NightPresenter::transfer_landed(Game& /*g*/, const std::string& id, bool giving, Verb verb) {
    if (giving) {
        scene_.note_give(id, verb);
    } else {
        scene_.note_take(id, verb);
    }
}

void NightPresenter::advance_effects(Game& g, double sim_dt, double delta) {
    // While the replay shows a transfer the frog faces the end of the replay's tongue.
    if (g.official_hint.is_open()) {
        if (const auto effect = g.official_hint.demo()->transfer_effect()) {
            scene_.face(effect->b.x - center(g.world->player).x);
        }
    }
    scene_.update(*g.world, sim_dt, inputs(g));
    if (!stage_) return;
    // The stage is on exactly while the night art is: the menu switches the art on after
    // start-up has made the stage, so the stage follows it here too.
    if (stage_->active() != g.night_mode) stage_->set_active(g.night_mode, *g.world, stage_frame(g));
    stage_->advance(delta, *g.world, stage_frame(g));
}

void NightPresenter::reset_effects(Game& g) {
    scene_.wood_fx.reset();
    art_.foliage_fx.reset(*g.world);
}

void NightPresenter::draw_scene(Game& g, Canvas& canvas) {
    scene_.draw(canvas, *g.world, inputs(g));
    if (stage_) stage_->draw(canvas, *g.world, stage_frame(g));
}

void NightPresenter::draw_hud(Game& g, Canvas& canvas) {
    // The HUD canvas sits at the canvas origin; the badges are drawn in canvas pixels.
    scene_.draw_badges(canvas, *g.world, inputs(g));
}

}  // namespace yw
