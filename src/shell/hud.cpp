// The play HUD, the overlay shade, the status record, the
// interface layout and the drawing order of a frame.

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "shell/game.h"
#include "ui/button.h"
#include "ui/difficulty_moon.h"
#include "ui/hud_icon_button.h"
#include "ui/label.h"
#include "ui/night_skin.h"
#include "ui/night_widgets.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace yw {

namespace {

constexpr std::string_view HUD_PREFIX = "Hud_";
constexpr std::string_view HUD_SYMBOLS[3] = {"hint", "restart", "pause"};

int hud_slot(std::string_view name) {
    if (name.substr(0, HUD_PREFIX.size()) != HUD_PREFIX) return -1;
    const std::string_view symbol = name.substr(HUD_PREFIX.size());
    for (int k = 0; k < 3; ++k) {
        if (HUD_SYMBOLS[k] == symbol) return k;
    }
    return -1;
}

// The HUD canvas: verb icons, the live coach and the replay's stage line, in canvas pixels.
class HudDrawing : public ui::Control {
public:
    explicit HudDrawing(Game& game) : Control("HudDrawing"), game_(game) {
        set_mouse_filter(ui::MouseFilter::Ignore);
    }
    void draw(Canvas& canvas) override {
        game_.presenter->draw_hud(game_, canvas);
        if (!game_.official_hint.is_open()) return;
        ui::night::panel(canvas, {24, 727, 850, 57});
        TextStyle line;
        line.size = 18;
        line.color = Color::from_hex("183047");
        // The positions name the text's baseline; the canvas places its top-left corner.
        canvas.draw_text({48, 762 - 18}, game_.official_hint.stage_line(), line);
        if (!game_.is_mobile()) {
            TextStyle back;
            back.size = 16;
            back.color = Color::from_hex("5f6b70");
            // The grey key hint sits on a small pill of its own: straight on the night ground
            // it could not be read.
            ui::night::panel(canvas, {1084, 738, 104, 36});
            canvas.draw_text({1100, 762 - 16}, "Esc 返回", back);
        }
    }

private:
    Game& game_;
};

}  // namespace

ui::Control& Game::ui_node() { return ui_root.root(); }

void Game::clear_ui() {
    ui_layout_signature.clear();
    hud_drawing = nullptr;
    ui::night::clear_ui(ui_node(), ui_center_offset());
    ui_root.flush_frees();
}

ui::Button& Game::button(std::string_view text, const Rect& r, std::function<void()> action,
                         bool primary, bool small) {
    const ui::night::BuildContext ctx{&ui_node(), is_mobile(),
                                      !active_ || active_->traits().buttons_take_focus};
    return ui::night::button(ctx, std::string(text), r, std::move(action), primary, small);
}

ui::Label& Game::text_label(std::string_view text, const Rect& r, int size, Color colour,
                            bool strong) {
    const ui::night::BuildContext ctx{&ui_node(), is_mobile(), true};
    return ui::night::text_label(ctx, std::string(text), r, size, colour, strong);
}

void Game::notify(std::string_view message, double seconds) {
    toast = std::string(message);
    toast_left = seconds;
}

void Game::build_hud(bool controls) {
    clear_ui();
    auto& hud = ui_node().add<HudDrawing>(*this);
    hud.set_position(-ui_center_offset());
    hud.set_size(canvas_size());
    hud_drawing = &hud;
    if (auto outline = presenter->make_target_outline(*this)) ui_node().add_child(std::move(outline));
    if (!controls) return;
    if (editor_test) {
        button("返回编辑 F2", {850, 30, 165, 42}, [this] { enter_editor(); }, false, true);
        text_label("自制关卡试跑", {40, 32, 400, 38}, 22, ui::night::INK, true);
    } else {
        const int rating = catalog.stars ? catalog.stars(world->level.id) : 1;
        auto& moon = ui_node().add<ui::DifficultyMoon>(rating, "DifficultyMoon");
        moon.set_on_dark(true);
        moon.set_rect({32, 24, 64, 64});
        hud_icon("hint", "提示 · H\n观看完整解法演示", 1032, [this] { show_hint(); });
    }
    hud_icon("restart", "重来 · R", 1108, [this] { start_level(world->level_index); });
    hud_icon("pause", "暂停 · Esc", 1184, [this] { pause_game(); });
}

void Game::hud_icon(std::string_view symbol, std::string_view tooltip, double x,
                    std::function<void()> action) {
    auto& b = ui_node().add<ui::HudIconButton>(std::string(symbol),
                                               std::string(HUD_PREFIX) + std::string(symbol));
    b.on_pressed = std::move(action);
    if (is_mobile()) {
        b.set_rect({x, 22, 76, 76});
    } else {
        b.set_rect({x, 22, 64, 64});
        b.set_tooltip(std::string(tooltip));
    }
}

void add_overlay_shade(Game& game) {
    auto& shade = game.ui_node().add<ui::ColorRect>(Color(0.015, 0.035, 0.065, 0.72), "OverlayShade");
    shade.set_position(-game.ui_center_offset());
    shade.set_size(game.canvas_size());
}

void Game::layout_mobile_ui() {
    const Vec2 c = canvas_size();
    const Rect s = safe_rect();
    ui_root.set_canvas_size(c);
    const std::vector<double> signature = {
        static_cast<double>(screen_), c.x, c.y, s.x, s.y, s.w, s.h,
        static_cast<double>(reinterpret_cast<std::uintptr_t>(&ui_root.root())),
        static_cast<double>(ui_root.root().child_count())};
    if (signature == ui_layout_signature) return;
    ui_layout_signature = signature;
    const Vec2 origin = ui_center_offset();
    ui_root.root().set_position(origin);
    if (active_) active_->layout(*this);
    for (ui::Control* child : ui_root.root().children()) {
        if (child->name() == "HudDrawing") {
            child->set_position(-origin);
            child->set_size(c);
            continue;
        }
        const int k = hud_slot(child->name());
        if (k >= 0) {
            const Vec2 at{s.right() - 280.0 + k * 82.0, std::max(22.0, s.y + 12.0)};
            child->set_position(at - origin);
        } else if (child->name() == "DifficultyMoon") {
            const Vec2 at{std::max(32.0, s.x + 16.0), std::max(24.0, s.y + 12.0)};
            child->set_position(at - origin);
        } else if (auto* shade = dynamic_cast<ui::ColorRect*>(child);
                   shade && shade->size().x >= 1280.0 && shade->size().y >= 800.0) {
            shade->set_position(-origin);
            shade->set_size(c);
        }
    }
}

bool Game::widgets_input(const InputEvent& event) { return ui_root.input(event); }

void Game::draw(Canvas& canvas) {
    if (world && (!active_ || active_->traits().shows_world)) presenter->draw_scene(*this, canvas);
    if (active_) active_->draw(*this, canvas);
    ui_root.draw(canvas, UI_LAYER);
    if (leaf_transition && leaf_transition->active()) {
        const LayerScope layer(canvas, LEAF_CURTAIN_LAYER);
        leaf_transition->draw(canvas, canvas_size(), platform.load_texture(std::string(LEAF_PICTURE)));
    }
    if (active_) active_->draw_over(*this, canvas);
}

}  // namespace yw
