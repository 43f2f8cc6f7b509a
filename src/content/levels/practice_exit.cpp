// Catalogue entry 7, campaign 07.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_practice_exit() {
    LevelLayout level;
    level.id = "practice_exit";
    level.title = "请门过来";
    level.subtitle = "07 · 综合练习 / 换动作，换用途";
    level.note = "（布局未完成）请门过来。";  // TODO(layout)
    level.hints = unwritten_hints(3);         // TODO(layout)
    level.spawn = {120.0, 660.0};
    provisional_room(level, 6,
                     {{"biter", Kind::mob, {Verb::bite}},
                      {"friend", Kind::mob, {Verb::chase}},
                      {"hopper", Kind::mob, {Verb::hop}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
