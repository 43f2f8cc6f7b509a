// Catalogue entry 23, campaign 24.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_under_eaves() {
    LevelLayout level;
    level.id = "under_eaves";
    level.title = "屋檐下面的路";
    level.subtitle = "24 · 进阶 / 倒挂的向导";
    level.note = "（布局未完成）屋檐下面的路。";  // TODO(layout)
    level.hints = {
        "（提示 1 待写）",  // TODO(layout)
        "（提示 2 待写）",  // TODO(layout)
        "（提示 3 待写）",  // TODO(layout)
        "（提示 4 待写）",  // TODO(layout)
    };
    level.spawn = {795.0, 580.0};
    level.bounds = Rect{280.0, 220.0, 1000.0, 620.0};
    provisional_room(level, 10,
                     {{"box", Kind::box, {Verb::chase}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"snail", Kind::snail, {}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
