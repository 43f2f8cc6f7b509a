// Catalogue entry 11, campaign 09.

#include "content/levels/level_list.h"

namespace yw::levels {

// The door stands just behind a hanging stone wall, close enough to touch but for the wall.
// The slot under the wall lets only a box through, and the wall is a little too tall for the
// door's own hop: the door gets over it from the back of the second box, which is fetched
// through the slot with the chase the frog first rode up on.
LevelLayout build_hard_pair_return() {
    LevelLayout level;
    level.id = "hard_pair_return";
    level.title = "近在脚下";
    level.subtitle = "09 · 高难 / 分路运输与能力回收";
    level.note = "出口就在墙后。你翻不过去，门自己也跳不过去；墙下的缝只容得下一只箱子。";
    level.hints = {
        "跳跃箱会一路跟着你：踩着它跳上石台。",
        "上了石台就用不着它跟了，把它的「追逐」收回来。",
        "蹲在墙边，隔着墙下的缝把「追逐」交给里面的箱子。",
        "箱子钻到门下面，门踩着箱子跳起来，就能翻过墙落到你身边。",
    };
    level.spawn = {270.0, 680.0};
    level.terrain = {
        platform(40.0, 680.0, 1200.0, 30.0, false),   // the floor
        platform(560.0, 520.0, 680.0, 160.0, false),  // the stone plinth
        platform(760.0, 330.0, 30.0, 130.0, false),   // the hanging wall, with a box-high slot
        platform(1210.0, 330.0, 30.0, 190.0, false),  // the back of the pen
        platform(40.0, 180.0, 20.0, 500.0, false),    // the left cliff
        platform(1220.0, 180.0, 20.0, 150.0, false),  // the right cliff
    };
    level.actors = {
        actor("box", Kind::box, 120.0, 680.0, {Verb::chase, Verb::hop}),
        actor("friend", Kind::box, 1040.0, 520.0),
        actor("exit", Kind::door, 900.0, 520.0, {Verb::hop, Verb::chase}),
    };
    return level;
}

}  // namespace yw::levels
