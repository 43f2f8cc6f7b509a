// Catalogue entry 22, campaign 23.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_split_level_exchange() {
    LevelLayout level;
    level.id = "split_level_exchange";
    level.title = "上下都要借一遍";
    level.subtitle = "23 · 高难 / 双层分工与回收";
    level.note = "（布局未完成）上下都要借一遍。";  // TODO(layout)
    level.hints = unwritten_hints(5);               // TODO(layout)
    level.spawn = {875.0, 642.0};
    level.bounds = Rect{400.0, 160.0, 1264.0, 740.0};
    provisional_room(level, 20,
                     {{"box", Kind::box, {Verb::chase, Verb::hop}},
                      {"upper", Kind::box, {}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
