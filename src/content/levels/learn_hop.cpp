// Catalogue entry 3, campaign 02.
// The live coaching expects the door on a ledge whose top is at y <= 451 right of x 720, and
// marks the landing spot (724, 450, 76 x 8) for the jump off the hopping box.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_learn_hop() {
    LevelLayout level;
    level.id = "learn_hop";
    level.title = "借一个跳跃";
    level.subtitle = "02 · 新动作 / 跳跃";
    level.note = "（布局未完成）借一个跳跃。";  // TODO(layout)
    level.hints = unwritten_hints(2);           // TODO(layout)
    level.spawn = {140.0, 660.0};
    provisional_room(
        level, 2,
        {{"hopper", Kind::mob, {Verb::hop}}, {"box", Kind::box, {}}, {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
