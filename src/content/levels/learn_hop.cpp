// Catalogue entry 3, campaign 02: the hop lesson. One stone ledge 210 px above the floor, far out
// of a frog's jump and still out of reach from the bare box; the box waits at the ledge's foot, so
// the only new thing is to move the moonfin's hop onto it and ride it up.
// The live coaching marks the landing spot (724, 450, 76 x 8) and calls the frog "arrived" on the
// ledge (feet <= 451, right of x 720), so the ledge's corner stays at (724, 450).

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_learn_hop() {
    LevelLayout level;
    level.id = "learn_hop";
    level.title = "借一个跳跃";
    level.subtitle = "02 · 新动作 / 跳跃";
    level.note = "石台太高跳不上去：把月鳍的跳跃借给箱子，站在箱子上一起升高。";
    level.hints = {
        "空手点击一直在蹦的月鳍，把它的「跳跃」吸进暂存槽。",
        "走近石台下的箱子，点它交出跳跃；跳上箱子，等它升到最高处时向右跳上石台。",
    };
    level.spawn = {140.0, 660.0};
    level.terrain = {
        platform(40.0, 660.0, 1200.0, 40.0, false),
        platform(724.0, 450.0, 516.0, 210.0, false),
    };
    level.actors = {
        actor("hopper", Kind::mob, 300.0, 660.0, {Verb::hop}),
        actor("box", Kind::box, 680.0, 660.0),
        actor("exit", Kind::door, 1100.0, 450.0),
    };
    return level;
}

}  // namespace yw::levels
