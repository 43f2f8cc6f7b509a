// Catalogue entry 21, campaign 22.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_last_borrow() {
    LevelLayout level;
    level.id = "last_borrow";
    level.title = "把路借给另一只";
    level.subtitle = "22 · 组合练习 / 双箱换位";
    level.note = "（布局未完成）把路借给另一只。";  // TODO(layout)
    level.hints = unwritten_hints(5);               // TODO(layout)
    level.spawn = {950.0, 670.0};
    level.bounds = Rect{400.0, 120.0, 1080.0, 780.0};
    provisional_room(level, 8,
                     {{"box", Kind::box, {Verb::hop}},
                      {"upper", Kind::box, {Verb::chase}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
