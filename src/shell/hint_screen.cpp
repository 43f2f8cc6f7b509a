#include "shell/hint_screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/canvas.h"
#include "platform/material.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "ui/button.h"
#include "ui/night_skin.h"

namespace yw {

HintScreen::~HintScreen() = default;

void HintScreen::open() {
    Game& g = game_;
    if (g.screen() != ScreenId::play) return;
    if (!g.options_replay()) return;
    std::unique_ptr<ReplayRunner> runner = g.options_replay()();
    if (!runner) return;
    runner->prepare(g.world->level_index);
    if (!runner->error().empty()) {
        g.status.notify("演示暂不可用：" + runner->error());
        return;
    }
    demo_ = std::move(runner);
    saved_world_ = g.world;
    saved_status_ = g.status;

    g.world = &demo_->world();
    g.status.toast_left = 0.0;
    g.tongue.clear_target();
    g.switch_screen(ScreenId::demo);
}

void HintScreen::enter(Game& g) {
    paused = false;
    film_time = 0.0;
    finish_time = 0.0;
    g.camera.update();
    build_play_hud(g, false);
    if (g.is_mobile()) {
        g.widgets.button("返回游戏", {1020, 32, 220, 64}, [this] { close(); }, true, false);
    } else {
        // The key hint beside the stage line is also the way back for the mouse: a small
        // button in the muted grey of a hint, with the hover and press of every other one.
        const Rect at{REPLAY_BACK_RECT.position() - g.camera.ui_center_offset(),
                      REPLAY_BACK_RECT.size()};
        ui::Button& back = g.widgets.button("Esc 返回", at, [this] { close(); }, false, true);
        back.set_name(std::string(REPLAY_BACK));
        back.add_font_size_override("font_size", 16);
        back.add_color_override("font_color", ui::night::MUTED);
    }
    film_material_ = make_material(std::string(REPLAY_SHADER));
    film_material_->set("replay_time", 0.0);
    film_material_->set("amount", 0.0);
    film_shown_ = true;
}

double HintScreen::film_amount() const {
    return std::min(std::clamp(film_time / REPLAY_FADE_IN, 0.0, 1.0),
                    std::clamp((REPLAY_LINGER - finish_time) / REPLAY_FADE_OUT, 0.0, 1.0));
}

void HintScreen::process(double delta) {
    if (paused || !demo_) return;
    const double elapsed = std::min(delta, FRAME_CAP);
    film_time += elapsed;
    demo_->advance(elapsed);
    game_.consume_events();
    if (demo_->finished()) finish_time += elapsed;
    if (film_material_) {
        film_material_->set("replay_time", film_time);
        film_material_->set("amount", film_amount());
    }
    if (!demo_->error().empty()) {
        const std::string error = demo_->error();
        close();
        game_.status.notify("演示已停止：" + error);
    } else if (finish_time >= REPLAY_LINGER) {
        close();
    }
}

void HintScreen::close() { game_.resume_game(); }

void HintScreen::exit(Game& g) {
    film_shown_ = false;
    film_material_.reset();
    if (saved_world_) {
        g.world = saved_world_;
        g.status = saved_status_;
        saved_world_ = nullptr;
        saved_status_ = {};
    }
    demo_.reset();
    g.tongue.clear_target();
    g.camera.update();
}

bool HintScreen::input(Game& /*game*/, const InputEvent& event) {
    if (event.fresh_press(Key::Escape)) {
        close();
        return true;
    }
    return false;
}

void HintScreen::back(Game& /*game*/) { close(); }

void HintScreen::layout(Game& game) {
    // The stage line and its button keep their canvas pixels whatever the window's shape.
    if (ui::Control* back = game.widgets.node().find(REPLAY_BACK)) {
        back->set_position(REPLAY_BACK_RECT.position() - game.camera.ui_center_offset());
    }
}

std::string HintScreen::stage_line() const {
    if (!demo_) return "";
    const auto& steps = demo_->steps();
    const int stage = demo_->stage();
    const std::string title = stage >= 0 && stage < static_cast<int>(steps.size())
                                  ? steps[static_cast<std::size_t>(stage)].first
                                  : std::string();
    char head[32];
    std::snprintf(head, sizeof head, "%d/%d  ", stage + 1, static_cast<int>(steps.size()));
    return head + title;
}

double HintScreen::tongue_reach() const {
    if (!demo_) return 0.0;
    const auto effect = demo_->transfer_effect();
    if (!effect) return 0.0;
    // The replay's transfer lasts its own time; the tongue keeps the shape of a real one.
    const double p = std::clamp(1.0 - demo_->remaining() / std::max(effect->duration, 0.001), 0.0, 1.0);
    return tongue_extension(p * TONGUE_TIME);
}

void HintScreen::draw_over(Game& /*game*/, Canvas& canvas) {
    if (!film_shown_ || !film_material_) return;
    const LayerScope layer(canvas, REPLAY_FILM_LAYER);
    // The film grades the picture under it, so it is drawn from a copy of what lies below
    // (the world and the HUD): a plain rectangle gave the shader nothing to sample and the
    // whole replay showed as a black screen.
    if (!screen_copy_) screen_copy_ = game_.platform.create_screen_copy();
    const Vec2 size = canvas.size();
    const Rect whole{0.0, 0.0, size.x, size.y};
    canvas.copy_screen(screen_copy_, whole);
    canvas.set_material(film_material_);
    // The copy holds the window's real pixels.
    canvas.draw_texture_region(screen_copy_, whole, Rect({0.0, 0.0}, game_.platform.window_size()));
    canvas.set_material(nullptr);
}

}  // namespace yw
