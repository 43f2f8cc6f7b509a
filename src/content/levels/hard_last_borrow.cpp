// Catalogue entry 12, campaign 13.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_hard_last_borrow() {
    LevelLayout level;
    level.id = "hard_last_borrow";
    level.title = "借路，也借归途";
    level.subtitle = "13 · 高难 / 先上去，再退回来";
    level.note = "（布局未完成）借路，也借归途。";  // TODO(layout)
    level.hints = unwritten_hints(5);               // TODO(layout)
    level.spawn = {150.0, 540.0};
    level.bounds = Rect{40.0, 180.0, 1200.0, 610.0};
    provisional_room(level, 15,
                     {{"biter", Kind::mob, {Verb::chase, Verb::bite}},
                      {"box", Kind::box, {Verb::hop}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
