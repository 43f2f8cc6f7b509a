// Catalogue entry 10, campaign 08.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_hard_pair_relay() {
    LevelLayout level;
    level.id = "hard_pair_relay";
    level.title = "隔岸相望";
    level.subtitle = "08 · 高难 / 停放与跨岸接力";
    level.note = "（布局未完成）隔岸相望。";  // TODO(layout)
    level.hints = unwritten_hints(4);         // TODO(layout)
    level.spawn = {570.0, 500.0};
    level.bounds = Rect{40.0, 180.0, 1520.0, 530.0};
    provisional_room(level, 7,
                     {{"box", Kind::box, {Verb::hop}},
                      {"relay", Kind::box, {Verb::chase}},
                      {"exit", Kind::door, {Verb::chase}}});
    return level;
}

}  // namespace yw::levels
