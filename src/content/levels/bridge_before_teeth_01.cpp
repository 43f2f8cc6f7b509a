// Catalogue entry 0, campaign 11.
// The two mushrooms of this room are placed by hand at (395, 607, 36, 35) and
// (1120, 616, 42, 44): keep ground under them.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_bridge_before_teeth_01() {
    LevelLayout level;
    level.id = "bridge_before_teeth_01";
    level.title = "先别拆桥";
    level.subtitle = "11 · 综合挑战 / 先安排去路，再改变地形";
    level.note = "（布局未完成）先别拆桥。";  // TODO(layout)
    level.hints = unwritten_hints(4);         // TODO(layout)
    level.spawn = {90.0, 640.0};
    provisional_room(level, 10,
                     {{"friend", Kind::mob, {Verb::chase}},
                      {"hopper", Kind::mob, {Verb::hop}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"box", Kind::box, {}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
