// The plain level list that stands in for the level map in a game node without it (the shell
// on its own, as its tests run it).

#include <cstdio>

#include "shell/game.h"
#include "shell/hud.h"
#include "shell/level_screens.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/night_widgets.h"

namespace yw {

void LevelListScreen::enter(Game& game) {
    auto& shade = game.widgets.node().add<ui::ColorRect>(Color(0.015, 0.035, 0.065, 0.86), "OverlayShade");
    // Undoes the offset of the centred interface, so the shade starts at the canvas corner and
    // covers all of it.
    shade.set_position(-game.camera.ui_center_offset());
    shade.set_size(game.camera.canvas_size());
    ui::night::card(game.widgets.node(), {90, 60, 1100, 680}, "LevelMap");
    auto& title = game.widgets.label("选择关卡", {130, 84, 600, 50}, 32, ui::night::INK, true);
    title.set_name("LevelMapTitle");
    const int columns = 4;
    const std::vector<int>& campaign = game.catalog.campaign;
    for (std::size_t pos = 0; pos < campaign.size(); ++pos) {
        // `pos` is the place in the campaign, `index` the level's place in the catalog. Number,
        // grid place and selection use `pos`; state, title and the click use `index`.
        const int index = campaign[pos];
        const bool locked = game.flow.campaign_level_state(index) == "locked";
        // Fills row by row: position 5 is column 1, row 1, so its button stands at x 388, y 222.
        // Steps of 258 and 72 leave gaps of 12, and eight rows, 32 levels, fit on the card.
        const int col = static_cast<int>(pos) % columns;
        const int row = static_cast<int>(pos) / columns;
        char head[16];
        std::snprintf(head, sizeof head, "%02d  ", static_cast<int>(pos) + 1);
        const std::string& name = game.catalog.levels[static_cast<std::size_t>(index)].title;
        auto& b = game.widgets.button(head + (locked ? std::string("未解锁") : name),
                              {130 + col * 258.0, 150 + row * 72.0, 246, 60},
                              [&game, index] { game.flow.select_campaign_level(index); },
                              static_cast<int>(pos) == game.flow.map_selected, true);
        b.set_name("Level_" + std::to_string(pos));
        b.set_disabled(locked);
        // Focus starts on the selected level; if no position matches, no default is set here.
        if (static_cast<int>(pos) == game.flow.map_selected) game.widgets.set_default_focus(b);
    }
    game.widgets.button("返回 Esc", {980, 84, 170, 48}, [&game] { game.flow.show_menu(); }, false, true);
}

}  // namespace yw
