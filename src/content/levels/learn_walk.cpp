// Catalogue entry 2, campaign 01: the first room. Three 56 px steps up to the door. The live
// coaching marks the front corners of the steps, (425, 604), (580, 548) and (780, 492), the floor
// just before the first step, and calls the frog "arrived" on the top step right of x 750, so
// those corners stay where they are.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_learn_walk() {
    LevelLayout level;
    level.id = "learn_walk";
    level.title = "先迈出一步";
    level.subtitle = "01 · 基础操作 / 移动与跳跃";
    level.note = "向右走，跳上三级台阶，走进亮着灯的门。";
    level.hints = {"按住右移，在台阶前按跳跃，一级一级走上去。"};
    level.spawn = {140.0, 660.0};
    level.terrain = {
        platform(40.0, 660.0, 1200.0, 40.0, false),
        platform(425.0, 604.0, 815.0, 56.0, false),
        platform(580.0, 548.0, 660.0, 56.0, false),
        platform(780.0, 492.0, 460.0, 56.0, false),
    };
    level.actors = {actor("exit", Kind::door, 1110.0, 492.0)};
    return level;
}

}  // namespace yw::levels
