// Catalogue entry 17, campaign 18: the model room of the wall-crawling snail.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_snail_wall() {
    LevelLayout level;
    level.id = "snail_wall";
    level.title = "沿墙送一口";
    level.subtitle = "18 · 壁行蜗牛 / 沿墙送动作";
    level.note = "门关在石柱后的小屋里。蜗牛能贴着石柱爬上去，让它把「啃咬」送到高处的木门。";
    level.hints = {
        "先取下台阶上月鳍的「啃咬」，交给石柱脚下的蜗牛。",
        "借走另一只月鳍的「追逐」，登上最高的平台，再交给蜗牛。",
        "蜗牛咬开木门后收回「啃咬」，从缺口跳进小屋。",
    };
    level.spawn = {320.0, 640.0};
    level.terrain = {
        platform(40.0, 640.0, 1200.0, 40.0, false),
        platform(160.0, 580.0, 80.0, 24.0, false),  // the biter's low step
        platform(280.0, 580.0, 110.0, 18.0),        // a stair of three one-way ledges
        platform(370.0, 505.0, 100.0, 18.0),
        platform(450.0, 430.0, 130.0, 18.0),
        platform(640.0, 260.0, 40.0, 70.0, false),                 // the stone column ...
        Tile{{640.0, 330.0, 40.0, 170.0}, false, 3, "high_gate"},  // ... with its wooden middle
        platform(640.0, 500.0, 40.0, 140.0, false),
        platform(680.0, 490.0, 210.0, 20.0, false),  // the little room: floor, wall, roof
        platform(890.0, 260.0, 30.0, 380.0, false),
        platform(680.0, 260.0, 210.0, 24.0, false),
    };
    level.actors = {
        actor("snail", Kind::snail, 605.0, 640.0),
        actor("runner", Kind::mob, 430.0, 640.0, {Verb::chase}),
        actor("biter", Kind::mob, 200.0, 580.0, {Verb::bite}),
        actor("exit", Kind::door, 795.0, 490.0),
    };
    return level;
}

}  // namespace yw::levels
