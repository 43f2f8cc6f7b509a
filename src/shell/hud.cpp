#include "shell/hud.h"

#include <algorithm>
#include <string>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/status_pill.h"
#include "ui/button.h"
#include "ui/difficulty_moon.h"
#include "ui/hud_icon_button.h"
#include "ui/label.h"
#include "ui/night_skin.h"
#include "ui/night_widgets.h"
#include "ui/widgets.h"

namespace yw {

namespace {

constexpr std::string_view HUD_PREFIX = "Hud_";
constexpr std::string_view HUD_SYMBOLS[3] = {"hint", "restart", "pause"};
constexpr std::string_view HUD_DRAWING = "HudDrawing";
constexpr std::string_view MOON = "DifficultyMoon";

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
    explicit HudDrawing(Game& game) : Control(std::string(HUD_DRAWING)), game_(game) {
        set_mouse_filter(ui::MouseFilter::Ignore);
    }
    void draw(Canvas& canvas) override {
        game_.presenter->draw_hud(game_, canvas);
        game_.tutorial->draw_live(game_, canvas);
        if (!game_.official_hint.is_open()) return;
        ui::night::panel(canvas, {24, 727, 850, 57});
        TextStyle line;
        line.size = 18;
        line.color = Color::from_hex("183047");
        // The positions name the text's baseline; the canvas places its top-left corner.
        canvas.draw_text({48, 762 - 18}, game_.official_hint.stage_line(), line);
        // "Esc 返回" beside it is a button of the replay screen's own.
    }

private:
    Game& game_;
};

// The icons' tooltips name the keyboard's keys: they only show under the mouse.
std::string key_of(const Game& game, Action action) {
    return game.controls.bindings().first_label(action);
}

void hud_icon(Game& game, std::string_view symbol, std::string_view tooltip, double x,
              std::function<void()> action) {
    auto& b = game.widgets.node().add<ui::HudIconButton>(
        std::string(symbol), std::string(HUD_PREFIX) + std::string(symbol));
    b.on_pressed = std::move(action);
    if (game.is_mobile()) {
        b.set_rect({x, 22, 76, 76});
    } else {
        b.set_rect({x, 22, 64, 64});
        b.set_tooltip(std::string(tooltip));
    }
}

}  // namespace

void build_play_hud(Game& game, bool controls) {
    Widgets& w = game.widgets;
    w.clear();
    auto& hud = w.node().add<HudDrawing>(game);
    hud.set_position(-game.camera.ui_center_offset());
    hud.set_size(game.camera.canvas_size());
    if (auto outline = game.presenter->make_target_outline(game)) w.node().add_child(std::move(outline));
    if (!controls) return;
    // The status line, over the level and under the icons; the replay shows none.
    auto& pill = w.node().add<StatusPill>(game);
    pill.set_position(-game.camera.ui_center_offset());
    pill.set_size(game.camera.canvas_size());
    if (game.is_mobile()) game.mobile->mount(game);
    if (game.flow.editor_test) {
        // A level file played from the command line has no draft to go back to.
        if (!game.flow.playing_level_file()) {
            w.button("返回编辑 F2", {850, 30, 165, 42}, [&game] { game.flow.enter_editor(); }, false, true);
        }
        // Straight on the night sky: moonlight cream, where ink could not be read.
        w.label("自制关卡试跑", {40, 32, 400, 38}, 22, ui::night::CREAM, true);
    } else {
        auto& moon = w.node().add<ui::DifficultyMoon>(game.catalog.rating(game.world->level.id),
                                                      std::string(MOON));
        moon.set_on_dark(true);
        moon.set_rect({32, 24, 64, 64});
        hud_icon(game, "hint", "提示 · " + key_of(game, Action::hint) + "\n观看完整解法演示", 1032,
                 [&game] { game.flow.show_hint(); });
    }
    hud_icon(game, "restart", "重来 · " + key_of(game, Action::restart), 1108,
             [&game] { game.start_level(game.world->level_index); });
    hud_icon(game, "pause", "暂停 · " + key_of(game, Action::pause), 1184, [&game] { game.pause_game(); });
    if (game.is_mobile()) {
        // A phone's icons and moon start inside the safe area, not only from the next layout.
        const Camera& camera = game.camera;
        for (ui::Control* child : w.node().children()) {
            place_hud_widget(*child, camera.canvas_size(), camera.safe_rect(),
                             camera.ui_center_offset());
        }
    }
}

void add_overlay_shade(Game& game) {
    auto& shade =
        game.widgets.node().add<ui::ColorRect>(Color(0.015, 0.035, 0.065, 0.72), "OverlayShade");
    shade.set_position(-game.camera.ui_center_offset());
    shade.set_size(game.camera.canvas_size());
}

bool place_hud_widget(ui::Control& child, Vec2 canvas, const Rect& s, Vec2 origin) {
    if (child.name() == HUD_DRAWING || child.name() == STATUS_PILL) {
        child.set_position(-origin);
        child.set_size(canvas);
        return true;
    }
    if (const int k = hud_slot(child.name()); k >= 0) {
        const Vec2 at{s.right() - 280.0 + k * 82.0, std::max(22.0, s.y + 12.0)};
        child.set_position(at - origin);
        return true;
    }
    if (child.name() == MOON) {
        const Vec2 at{std::max(32.0, s.x + 16.0), std::max(24.0, s.y + 12.0)};
        child.set_position(at - origin);
        return true;
    }
    return false;
}

}  // namespace yw
