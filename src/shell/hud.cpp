// The play HUD, the result and pause overlays, the status record and the drawing order of a
// frame. The widgets themselves come from the interface tree.

#include <algorithm>

#include "platform/platform.h"
#include "shell/game.h"

namespace yw {

void Game::clear_ui() {
    ui_layout_signature.clear();
}

void Game::build_hud() {
    clear_ui();
}

void Game::show_overlay(std::vector<OverlayChoice> choices) {
    clear_ui();
    overlay_choices = std::move(choices);
}

void Game::build_fallback_levels() {}

void Game::layout_mobile_ui() {}

bool Game::widgets_input(const InputEvent& /*event*/) { return false; }

void Game::draw(Canvas& canvas) {
    if (world && screen != "levels") presenter->draw_scene(*this, canvas);
    if (active_screen_) active_screen_->draw(*this, canvas);
    {
        const LayerScope layer(canvas, UI_LAYER);
        presenter->draw_hud(*this, canvas);
    }
    if (leaf_transition && leaf_transition->active()) {
        const LayerScope layer(canvas, LEAF_CURTAIN_LAYER);
        leaf_transition->draw(canvas, canvas_size(),
                              platform.load_texture(std::string(LEAF_PICTURE)));
    }
    official_hint.draw_film(canvas);
}

}  // namespace yw
