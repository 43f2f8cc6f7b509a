// Catalogue entry 4, campaign 03.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_learn_chase() {
    LevelLayout level;
    level.id = "learn_chase";
    level.title = "跟我到这里";
    level.subtitle = "03 · 新动作 / 追逐";
    level.note = "（布局未完成）跟我到这里。";  // TODO(layout)
    level.hints = unwritten_hints(2);           // TODO(layout)
    level.spawn = {140.0, 660.0};
    provisional_room(
        level, 5,
        {{"friend", Kind::mob, {Verb::chase}}, {"box", Kind::box, {}}, {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
