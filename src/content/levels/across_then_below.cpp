// Catalogue entry 25, campaign 26.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_across_then_below() {
    LevelLayout level;
    level.id = "across_then_below";
    level.title = "隔岸的一跃";
    level.subtitle = "26 · 高难 / 先过桥，再开路";
    level.note = "（布局未完成）隔岸的一跃。";  // TODO(layout)
    level.hints = unwritten_hints(4);           // TODO(layout)
    level.spawn = {790.0, 300.0};
    level.bounds = Rect{400.0, 180.0, 1060.0, 680.0};
    provisional_room(level, 17,
                     {{"box", Kind::box, {Verb::chase}},
                      {"biter", Kind::mob, {Verb::hop, Verb::bite}},
                      {"snail", Kind::snail, {}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
