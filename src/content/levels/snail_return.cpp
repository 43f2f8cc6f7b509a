// Catalogue entry 19, campaign 20.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_snail_return() {
    LevelLayout level;
    level.id = "snail_return";
    level.title = "借上去，再借出来";
    level.subtitle = "20 · 极难 / 石廊上下的回借";
    level.note = "（布局未完成）借上去，再借出来。";  // TODO(layout)
    level.hints = unwritten_hints(4);                 // TODO(layout)
    level.spawn = {300.0, 400.0};
    level.bounds = Rect{40.0, 0.0, 1200.0, 750.0};
    provisional_room(level, 20,
                     {{"snail", Kind::snail, {}},
                      {"box", Kind::box, {Verb::chase}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"hopper", Kind::mob, {Verb::hop}},
                      {"reserve", Kind::mob, {}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
