// Catalogue entry 14, campaign 15.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_borrowed_lift() {
    LevelLayout level;
    level.id = "borrowed_lift";
    level.title = "梯子也要借出去";
    level.subtitle = "15 · 四星挑战 / 错层叠放与能力回收";
    level.note = "（布局未完成）梯子也要借出去。";  // TODO(layout)
    level.hints = unwritten_hints(4);               // TODO(layout)
    level.spawn = {718.0, 620.0};
    level.bounds = Rect{400.0, 300.0, 920.0, 540.0};
    provisional_room(level, 14,
                     {{"base", Kind::box, {Verb::chase, Verb::hop}},
                      {"crate", Kind::box, {}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
