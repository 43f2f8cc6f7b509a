// What the workshop draws over the canvas, clipped to VIEW: the snap grid over the visible part
// of the map, the map's outline, each object's verbs above it, and the selection with the
// resize handle of a tile. The level itself is the game's own world drawing under the
// workshop's view.

#include <algorithm>
#include <cmath>

#include "files/level_file.h"
#include "platform/platform.h"
#include "screens/level_editor.h"
#include "shell/game.h"
#include "ui/action_icons.h"

namespace yw::screens {

namespace {

const Color GRID{0.6, 0.88, 0.87, 0.12};
const Color MAP_OUTLINE = Color::from_hex("7dacae");
const Color SELECTION = Color::from_hex("a0ffe3");
const Color VIEW_FRAME = Color::from_hex("7dacae").with_alpha(0.45);
constexpr int GUIDE_LAYER = 19;  // over the world and the stage's front layers, under the bars

double grid_step(double zoom) {
    if (zoom < 0.4) return 100.0;
    if (zoom < 0.8) return 50.0;
    return 20.0;
}

Rect intersect(const Rect& a, const Rect& b) {
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

}  // namespace

void LevelEditor::draw(Game& game, Canvas& canvas) {
    if (game.screen() != ScreenId::editor || !document_.has_draft()) return;
    // The level as the game draws it, seen through the viewport only.
    canvas.push_clip(VIEW);
    if (game.world) game.presenter->draw_scene(game, canvas);
    canvas.pop_clip();
    const LayerScope layer(canvas, GUIDE_LAYER);
    canvas.push_clip(VIEW);
    draw_guides(canvas);
    canvas.pop_clip();
    BoxStyle frame;
    frame.fill = TRANSPARENT;
    frame.border = VIEW_FRAME;
    frame.border_width = 2.0;
    frame.corner_radius = 6.0;
    canvas.draw_box({VIEW.x - 2, VIEW.y - 2, VIEW.w + 4, VIEW.h + 4}, frame);
}

void LevelEditor::draw_guides(Canvas& canvas) {
    const EditorView& v = tools_.view;
    const Rect map = document_.map_bounds();
    // The grid only where the map meets the viewport.
    if (tools_.snap) {
        const Rect page_view{v.to_page(VIEW.position()), VIEW.size() / v.zoom};
        const Rect shown = intersect(map, page_view);
        const double step = grid_step(v.zoom);
        if (!shown.empty()) {
            for (double x = std::ceil(shown.x / step) * step; x <= shown.right(); x += step)
                canvas.draw_line(v.to_screen(Vec2{x, shown.y}), v.to_screen(Vec2{x, shown.bottom()}), GRID, 1.0);
            for (double y = std::ceil(shown.y / step) * step; y <= shown.bottom(); y += step)
                canvas.draw_line(v.to_screen(Vec2{shown.x, y}), v.to_screen(Vec2{shown.right(), y}), GRID, 1.0);
        }
    }
    canvas.draw_rect_outline(v.to_screen(map), MAP_OUTLINE, 1.0);

    // Each object's verbs, in order, centred over its top.
    for (const ActorSpec& a : document_.layout().actors) {
        if (a.verbs.empty()) continue;
        const Rect box = v.to_screen(files::body_box(a));
        const double n = static_cast<double>(a.verbs.size());
        for (std::size_t i = 0; i < a.verbs.size(); ++i) {
            const std::string_view verb = verb_name(a.verbs[i]);
            const Vec2 c{box.center().x + (static_cast<double>(i) - (n - 1) / 2.0) * 24.0, box.y - 30.0 + 11.0};
            const Texture* pic = game_ ? game_->platform.load_texture(std::string(ui::verb_icon_path(verb))) : nullptr;
            ui::draw_verb_icon(canvas, pic, verb, {c.x - 11, c.y - 11, 22, 22});
        }
    }

    // The selection, 3 px outside its box, and a tile's handle at its bottom-right corner.
    const Rect sel = document_.bounds();
    if (!sel.empty()) {
        const Rect s = v.to_screen(sel);
        canvas.draw_rect_outline({s.x - 3, s.y - 3, s.w + 6, s.h + 6}, SELECTION, 2.0);
        if (document_.selected_tile()) canvas.draw_rect({s.right() - 5, s.bottom() - 5, 10, 10}, SELECTION);
    }
}

}  // namespace yw::screens
