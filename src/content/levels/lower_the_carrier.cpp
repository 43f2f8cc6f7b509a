// Catalogue entry 24, campaign 25.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_lower_the_carrier() {
    LevelLayout level;
    level.id = "lower_the_carrier";
    level.title = "交叉换乘";
    level.subtitle = "25 · 极难 / 先送伙伴，再接回门";
    level.note = "（布局未完成）交叉换乘。";  // TODO(layout)
    level.hints = unwritten_hints(4);         // TODO(layout)
    level.spawn = {740.0, 400.0};
    level.bounds = Rect{300.0, 180.0, 1800.0, 880.0};
    provisional_room(level, 43,
                     {{"box", Kind::box, {Verb::chase}},
                      {"biter", Kind::mob, {Verb::hop}},
                      {"upper", Kind::box, {}},
                      {"snail", Kind::snail, {Verb::bite}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
