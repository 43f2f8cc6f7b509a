// Catalogue entry 4, campaign 03: the chase lesson. A stone ledge 112 px high is one box too high
// for a jump, and the only box stands in the middle of the room; the moonfin that keeps trailing
// the frog (it starts just ahead of it, well inside the view) shows what "chase" does, and moving
// its chase onto the box makes the box a step that walks to the ledge by itself. The door sits in a hut on a second step at the back, too far for
// the tongue from anywhere below the ledge, so it cannot be called down instead.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_learn_chase() {
    LevelLayout level;
    level.id = "learn_chase";
    level.title = "跟我到这里";
    level.subtitle = "03 · 新动作 / 追逐";
    level.note = "箱子搬不动，但会跟人走：把月鳍的追逐交给箱子，带它到石台下当台阶。";
    level.hints = {
        "一直跟着你的月鳍带着「追逐」：空手点它，把追逐吸进暂存槽。",
        "走到石台脚下再把追逐交给箱子；等它跟到身边，跳上箱子，再跳上石台。",
    };
    level.spawn = {140.0, 660.0};
    level.terrain = {
        platform(40.0, 660.0, 1200.0, 40.0, false),
        platform(800.0, 548.0, 440.0, 112.0, false),
        platform(1000.0, 492.0, 240.0, 56.0, false),
        platform(1020.0, 360.0, 220.0, 20.0, false),
        platform(1216.0, 380.0, 24.0, 112.0, false),
    };
    level.actors = {
        actor("friend", Kind::mob, 230.0, 660.0, {Verb::chase}),
        actor("box", Kind::box, 500.0, 660.0),
        actor("exit", Kind::door, 1120.0, 492.0),
    };
    return level;
}

}  // namespace yw::levels
