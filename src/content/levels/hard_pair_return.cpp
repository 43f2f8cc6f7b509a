// Catalogue entry 11, campaign 09.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_hard_pair_return() {
    LevelLayout level;
    level.id = "hard_pair_return";
    level.title = "近在脚下";
    level.subtitle = "09 · 高难 / 分路运输与能力回收";
    level.note = "（布局未完成）近在脚下。";  // TODO(layout)
    level.hints = unwritten_hints(4);         // TODO(layout)
    level.spawn = {270.0, 680.0};
    provisional_room(level, 6,
                     {{"box", Kind::box, {Verb::chase, Verb::hop}},
                      {"friend", Kind::box, {}},
                      {"exit", Kind::door, {Verb::hop, Verb::chase}}});
    return level;
}

}  // namespace yw::levels
