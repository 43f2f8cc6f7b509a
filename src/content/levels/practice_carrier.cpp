// Catalogue entry 5, campaign 04.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_practice_carrier() {
    LevelLayout level;
    level.id = "practice_carrier";
    level.title = "一起上台";
    level.subtitle = "04 · 组合练习 / 追逐 + 跳跃";
    level.note = "（布局未完成）一起上台。";  // TODO(layout)
    level.hints = unwritten_hints(2);         // TODO(layout)
    level.spawn = {90.0, 660.0};
    provisional_room(level, 2,
                     {{"friend", Kind::mob, {Verb::chase}},
                      {"hopper", Kind::mob, {Verb::hop}},
                      {"box", Kind::box, {}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
