// Catalogue entry 8, campaign 05.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_medium_return_verb() {
    LevelLayout level;
    level.id = "medium_return_verb";
    level.title = "借完还要还";
    level.subtitle = "05 · 中等谜题 / 追逐与跳跃";
    level.note = "（布局未完成）借完还要还。";  // TODO(layout)
    level.hints = unwritten_hints(3);           // TODO(layout)
    level.spawn = {700.0, 660.0};
    provisional_room(level, 14,
                     {{"friend", Kind::mob, {Verb::chase}},
                      {"hopper", Kind::mob, {Verb::hop}},
                      {"box", Kind::box, {}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
