// "won" and "dead": the result card over the finished level. A win leads on (the next level,
// or home after the last), a loss offers the restart; a workshop test run leads back to the
// workshop instead, a level file's test run home. The campaign's bookkeeping (progress, records,
// chapters) is done before the card; a win's card tells its transfers and time.

#include "files/personal_records.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/level_screens.h"
#include "ui/button.h"
#include "ui/difficulty_moon.h"
#include "ui/label.h"
#include "ui/night_widgets.h"
#include "ui/record_line.h"

namespace yw {

namespace {

std::vector<OverlayChoice> result_choices(Game& game, bool won) {
    const auto restart = [&game] { game.start_level(game.world->level_index); };
    if (game.flow.playing_level_file()) {
        return {{"重新试跑 R", restart, true},
                {"回到首页 Esc", [&game] { game.flow.show_menu(); }, false}};
    }
    if (game.flow.editor_test) {
        return {{"重新试跑 R", restart, true}, {"返回编辑 F2", [&game] { game.flow.enter_editor(); }, false}};
    }
    const auto levels = [&game] { game.flow.show_levels(); };
    if (!won) return {{"重来 R", restart, true}, {"选择关卡", levels, false}};
    const bool has_next = game.flow.next_campaign_level(game.world->level_index) >= 0;
    return {{has_next ? "下一关" : "回到首页", [&game] { game.flow.continue_after_win(); }, true},
            {"再玩一次", restart, false},
            {"选择关卡", levels, false}};
}

std::string heading(Game& game, bool won) {
    if (!won) return "再试一次";
    if (game.flow.editor_test) return "试跑成功";
    return game.flow.next_campaign_level(game.world->level_index) >= 0 ? "过关啦！" : "全部通关！";
}

// The world's death reason, where falling reads as just that.
std::string loss_reason(std::string reason) {
    const std::string fell = "掉到纸页外了。";
    if (const auto at = reason.find(fell); at != std::string::npos) {
        reason.replace(at, fell.size(), "掉下去了。");
    }
    return reason;
}

// The win card's line: "转交 N 次 · 用时 M:SS".
std::string win_line_text(const WinSummary& win) {
    return "转交 " + std::to_string(win.transfers) + " 次 · 用时 " + files::clock_text(win.seconds);
}

}  // namespace

void ResultScreen::enter(Game& game) {
    const std::vector<OverlayChoice> choices = result_choices(game, won_);
    choices_ = choices;
    add_overlay_shade(game);
    ui::Control& ui = game.widgets.node();
    ui::night::card(ui, {340, 145, 600, 510}, "ResultPanel");
    ui::night::frog(ui, {583, 180, 114, 98});
    if (won_) {
        const int rating =
            game.flow.editor_test ? 1 : game.catalog.rating(game.world->level.id);
        ui.add<ui::DifficultyMoon>(rating, "ResultMoon").set_rect({714, 187, 56, 56});
    }
    auto& h = game.widgets.label(heading(game, won_), {396, 290, 488, 60}, 38, ui::night::INK, true);
    h.set_align(TextAlign::Center);
    h.set_name("ResultHeading");
    if (won_) {
        // A test run's win has no records to beat and no official route: the line alone.
        const WinSummary& win = game.flow.last_win;
        auto& line = ui.add<ui::RecordLine>(win_line_text(win), win.record_fell, win.official,
                                            "ResultRecord");
        line.set_rect({396, 356, 488, 44});
        line.set_text_size(22);
    } else {
        auto& r = game.widgets.label(loss_reason(game.world->death_reason), {396, 354, 488, 52}, 18,
                                  ui::night::FADED, false);
        r.set_align(TextAlign::Center);
        r.set_name("ResultReason");
    }
    auto& primary = game.widgets.button(won_ ? choices[0].label : "重新开始", {396, 426, 488, 68},
                                choices[0].action, true, false);
    primary.add_font_size_override("font_size", 26);
    primary.set_name("ResultPrimary");
    game.widgets.focus_on_open(primary);
    const int n = static_cast<int>(choices.size()) - 1;
    const double w = n > 0 ? (488.0 - 16.0 * (n - 1)) / n : 0.0;
    for (int i = 0; i < n; ++i) {
        const OverlayChoice& c = choices[static_cast<std::size_t>(i + 1)];
        auto& b = game.widgets.button(c.label, {396 + i * (w + 16.0), 518, w, 56}, c.action, c.primary, false);
        b.add_font_size_override("font_size", 22);
        b.set_name("ResultChoice" + std::to_string(i + 1));
    }
    ui::night::reveal(ui);
}

bool ResultScreen::input(Game& game, const InputEvent& e) {
    return level_keys(game, e, [&game] { game.flow.show_menu(); });
}

}  // namespace yw
