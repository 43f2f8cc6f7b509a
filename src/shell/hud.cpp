// The play HUD, the result and pause overlays, the fallback level list, the status record, the
// interface layout and the drawing order of a frame.

#include <algorithm>
#include <cmath>
#include <cstdio>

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
        if (game_.screen != "demo" || !game_.official_hint.is_open()) return;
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

// The pause panel: the skin's panel with a heavier border and a soft shadow.
void add_pause_panel(ui::Control& parent, const Rect& r) {
    auto& p = parent.add<ui::Panel>("PausePanel");
    p.set_rect(r);
    p.set_mouse_filter(ui::MouseFilter::Ignore);
    auto style = std::make_shared<ui::FlatStyleBox>(*ui::night::skin("panel"));
    style->corner_radius = 30;
    style->border_width = 3;
    style->border_color = Color::from_hex("a6ac93");
    style->shadow_color = Color(0.01, 0.025, 0.04, 0.35);
    style->shadow_size = 18;
    style->shadow_offset = {0, 8};
    p.set_style(style);
}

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
                                      !(screen == "play" || screen == "editor" || screen == "demo")};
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

void Game::build_hud() {
    clear_ui();
    auto& hud = ui_node().add<HudDrawing>(*this);
    hud.set_position(-ui_center_offset());
    hud.set_size(canvas_size());
    hud_drawing = &hud;
    if (auto outline = presenter->make_target_outline(*this)) ui_node().add_child(std::move(outline));

    if (screen == "demo") {
        if (is_mobile()) {
            button("返回游戏", {1020, 32, 220, 64}, [this] { official_hint.close(); }, true, false);
        }
        return;
    }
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

void Game::show_overlay(std::vector<OverlayChoice> choices) {
    clear_ui();
    hud_drawing = nullptr;
    overlay_choices = choices;
    auto& shade = ui_node().add<ui::ColorRect>(Color(0.015, 0.035, 0.065, 0.72), "OverlayShade");
    shade.set_position(-ui_center_offset());
    shade.set_size(canvas_size());
    if (choices.empty()) return;

    if (screen == "won" || screen == "dead") {
        const bool won = screen == "won";
        ui::night::card(ui_node(), {340, 145, 600, 510}, "ResultPanel");
        ui::night::frog(ui_node(), {583, 180, 114, 98});
        if (won) {
            const int rating = editor_test ? 1 : (catalog.stars ? catalog.stars(world->level.id) : 1);
            ui_node().add<ui::DifficultyMoon>(rating, "ResultMoon").set_rect({714, 187, 56, 56});
        }
        std::string heading = "再试一次";
        if (won && editor_test) {
            heading = "试跑成功";
        } else if (won) {
            heading = next_campaign_level(world->level_index) >= 0 ? "过关啦！" : "全部通关！";
        }
        auto& h = text_label(heading, {396, 290, 488, 60}, 38, ui::night::INK, true);
        h.set_align(TextAlign::Center);
        h.set_name("ResultHeading");
        if (!won) {
            std::string reason = world->death_reason;
            const std::string fell = "掉到纸页外了。";
            if (const auto at = reason.find(fell); at != std::string::npos) {
                reason.replace(at, fell.size(), "掉下去了。");
            }
            auto& r = text_label(reason, {396, 354, 488, 52}, 18, ui::night::FADED, false);
            r.set_align(TextAlign::Center);
            r.set_name("ResultReason");
        }
        auto& primary = button(won ? choices[0].label : "重新开始", {396, 426, 488, 68},
                               choices[0].action, true, false);
        primary.add_font_size_override("font_size", 26);
        primary.set_name("ResultPrimary");
        const int n = static_cast<int>(choices.size()) - 1;
        const double w = n > 0 ? (488.0 - 16.0 * (n - 1)) / n : 0.0;
        for (int i = 0; i < n; ++i) {
            const OverlayChoice& c = choices[static_cast<std::size_t>(i + 1)];
            auto& b = button(c.label, {396 + i * (w + 16.0), 518, w, 56}, c.action, c.primary, false);
            b.add_font_size_override("font_size", 22);
            b.set_name("ResultChoice" + std::to_string(i + 1));
        }
        ui::night::reveal(ui_node());
        return;
    }

    add_pause_panel(ui_node(), {420, 170, 440, 460});
    auto& h = text_label(editor_test ? "暂停试跑" : "暂停", {464, 209, 352, 58}, 36, ui::night::INK, true);
    h.set_align(TextAlign::Center);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::string label = i == 0 ? "继续游戏" : choices[i].label;
        auto& b = button(label, {464, 300 + static_cast<double>(i) * 88, 352, 64}, choices[i].action,
                         choices[i].primary, false);
        b.add_font_size_override("font_size", 24);
        b.set_name("PauseChoice" + std::to_string(i));
    }
}

void Game::build_fallback_levels() {
    // Until the level map exists: every campaign level as one button, in campaign order.
    auto& shade = ui_node().add<ui::ColorRect>(Color(0.015, 0.035, 0.065, 0.86), "OverlayShade");
    shade.set_position(-ui_center_offset());
    shade.set_size(canvas_size());
    ui::night::card(ui_node(), {90, 60, 1100, 680}, "LevelMap");
    auto& title = text_label("选择关卡", {130, 84, 600, 50}, 32, ui::night::INK, true);
    title.set_name("LevelMapTitle");
    const int columns = 4;
    for (std::size_t pos = 0; pos < catalog.campaign.size(); ++pos) {
        const int index = catalog.campaign[pos];
        const std::string state = campaign_level_state(index);
        const int col = static_cast<int>(pos) % columns;
        const int row = static_cast<int>(pos) / columns;
        char head[16];
        std::snprintf(head, sizeof head, "%02d  ", static_cast<int>(pos) + 1);
        const std::string& name = catalog.levels[static_cast<std::size_t>(index)].title;
        auto& b = button(head + (state == "locked" ? std::string("未解锁") : name),
                         {130 + col * 258.0, 150 + row * 72.0, 246, 60},
                         [this, index] { select_campaign_level(index); },
                         static_cast<int>(pos) == map_selected, true);
        b.set_name("Level_" + std::to_string(pos));
        b.set_disabled(state == "locked");
    }
    button("返回 Esc", {980, 84, 170, 48}, [this] { show_menu(); }, false, true);
}

void Game::layout_mobile_ui() {
    const Vec2 c = canvas_size();
    const Rect s = safe_rect();
    ui_root.set_canvas_size(c);
    const std::vector<double> signature = {
        static_cast<double>(std::hash<std::string>{}(screen)), c.x, c.y, s.x, s.y, s.w, s.h,
        static_cast<double>(reinterpret_cast<std::uintptr_t>(&ui_root.root())),
        static_cast<double>(ui_root.root().child_count())};
    if (signature == ui_layout_signature) return;
    ui_layout_signature = signature;
    const Vec2 origin = ui_center_offset();
    ui_root.root().set_position(origin);
    if (Screen* levels = screen == "levels" ? active_screen_ : nullptr) levels->update(*this, 0.0);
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
    if (world && screen != "levels") presenter->draw_scene(*this, canvas);
    if (active_screen_) active_screen_->draw(*this, canvas);
    ui_root.draw(canvas, UI_LAYER);
    if (leaf_transition && leaf_transition->active()) {
        const LayerScope layer(canvas, LEAF_CURTAIN_LAYER);
        leaf_transition->draw(canvas, canvas_size(), platform.load_texture(std::string(LEAF_PICTURE)));
    }
    official_hint.draw_film(canvas);
}

}  // namespace yw
