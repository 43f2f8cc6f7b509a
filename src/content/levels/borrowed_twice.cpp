// Catalogue entry 16, campaign 17.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_borrowed_twice() {
    LevelLayout level;
    level.id = "borrowed_twice";
    level.title = "先借出去，再接回来";
    level.subtitle = "17 · 极难 / 一份跳跃的上下接力";
    level.note = "（布局未完成）先借出去，再接回来。";  // TODO(layout)
    level.hints = unwritten_hints(4);                   // TODO(layout)
    level.spawn = {600.0, 580.0};
    level.bounds = Rect{200.0, 220.0, 1320.0, 600.0};
    provisional_room(level, 27,
                     {{"box", Kind::box, {Verb::hop, Verb::chase}},
                      {"reserve", Kind::mob, {}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
