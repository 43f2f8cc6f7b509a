// "pause": the panel over the frozen level. Its choices resume, restart or leave; in a workshop
// test run the way out leads back to the workshop, in a level file's test run home.

#include "shell/game.h"
#include "shell/hud.h"
#include "shell/level_screens.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/night_widgets.h"

namespace yw {

namespace {

// The skin's panel with a heavier border and a soft shadow.
void add_pause_panel(ui::Control& parent, const Rect& r) {
    auto& p = parent.add<ui::Panel>("PausePanel");
    p.set_rect(r);
    p.set_mouse_filter(ui::MouseFilter::Ignore);
    // A copy of the shared skin box, so the heavier border and the shadow set below stay on this
    // panel and leave the skin's own box as it was.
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

// Picks three choices by the kind of run, then builds the widgets from them. The actions hold
// `game` by reference, so it must outlive them.
void PauseScreen::enter(Game& game) {
    std::vector<OverlayChoice> choices;
    // Asked before `editor_test`, as on the result card: should both hold, the way out is home and
    // not the workshop.
    if (game.flow.playing_level_file()) {
        choices = {{"继续游戏", [&game] { game.resume_game(); }, true},
                   {"重新试跑 R", [&game] { game.start_level(game.world->level_index); }, false},
                   {"回到首页", [&game] { game.flow.show_menu(); }, false}};
    } else if (game.flow.editor_test) {
        choices = {{"继续游戏", [&game] { game.resume_game(); }, true},
                   {"重新试跑 R", [&game] { game.start_level(game.world->level_index); }, false},
                   {"返回编辑 F2", [&game] { game.flow.enter_editor(); }, false}};
    } else {
        choices = {{"继续游戏", [&game] { game.resume_game(); }, true},
                   {"重新开始", [&game] { game.start_level(game.world->level_index); }, false},
                   {"选择关卡", [&game] { game.flow.show_levels(); }, false}};
    }
    // Replaces the list of the last visit, since the screen object outlives it.
    choices_ = choices;
    add_overlay_shade(game);
    add_pause_panel(game.widgets.node(), {420, 170, 440, 460});
    auto& h = game.widgets.label(game.flow.editor_test ? "暂停试跑" : "暂停", {464, 209, 352, 58}, 36,
                              ui::night::INK, true);
    h.set_align(TextAlign::Center);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::string label = i == 0 ? "继续游戏" : choices[i].label;
        // Rows are 88 apart, 64 of button and 24 of gap: tops at 300, 388 and 476, the last ending
        // at 540 inside a panel that ends at 630. A fourth would end at 628, almost on the border.
        auto& b = game.widgets.button(label, {464, 300 + static_cast<double>(i) * 88, 352, 64},
                              choices[i].action, choices[i].primary, false);
        b.add_font_size_override("font_size", 24);
        b.set_name("PauseChoice" + std::to_string(i));
        // Row 0 resumes in all three lists, so the opening focus never rests on a restart or a way
        // out.
        if (i == 0) game.widgets.focus_on_open(b);
    }
}

// Overrides the default step back, which would leave for the menu.
void PauseScreen::back(Game& game) { game.resume_game(); }

bool PauseScreen::input(Game& game, const InputEvent& e) {
    // The key handling is shared with play and the result card; only this callback differs,
    // pausing there in play and resuming here.
    return level_keys(game, e, [&game] { game.resume_game(); });
}

}  // namespace yw
