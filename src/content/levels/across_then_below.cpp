// Catalogue entry 25, campaign 26. The door waits in a stone hall under the far bank, behind a
// wooden trapdoor in the hall's roof. The gulf between the banks is too wide to jump, even from
// the box as a step; with the moonfin's hop lent to it, the box follows the frog down into the
// gulf and lifts it onto the far bank. The teeth have to be taken along on the way over, since
// the moonfin is out of reach from there. The snail hangs inside the hall, seen only through a
// slit in the roof: given the teeth and the box's chase (the box shows above the gulf's edge at
// the top of each hop) it follows the frog along the ceiling and bites the trapdoor from below.
//
// The hall is a closed room, so the snail only ever heads for its own ceiling; the frog waits
// left of the trapdoor so that the snail, still clinging when the wood goes, does not fall.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_across_then_below() {
    LevelLayout level;
    level.id = "across_then_below";
    level.title = "隔岸的一跃";
    level.subtitle = "26 · 高难 / 先过桥，再开路";
    level.note = "门在对岸的石厅里。先借「跳跃」越过深沟，再让厅里倒挂的蜗牛从下面咬开木活门。";
    level.hints = {
        "对岸太远，直接跳不过去：把月鳍的「跳跃」借给追着你的箱子。",
        "过去之前先取下月鳍剩下的「啃咬」带在身上；然后跳进深沟，骑着跳起的箱子登上对岸。",
        "站在对岸的细缝上，把「啃咬」交给缝下倒挂的蜗牛；趁箱子跳起露头时取走它的「追逐」，也交给蜗牛。",
        "走到木活门左边，蜗牛会在下面跟过来把它咬开。跳进石厅，走进出口。",
    };
    level.spawn = {790.0, 300.0};
    level.bounds = Rect{400.0, 180.0, 1060.0, 680.0};
    level.terrain = {
        platform(400.0, 300.0, 460.0, 24.0, false),                 // 0 the near bank
        platform(400.0, 324.0, 230.0, 536.0, false),          // 1-2 its cliff
        platform(630.0, 324.0, 230.0, 536.0, false),
        platform(860.0, 640.0, 300.0, 24.0, false),                 // 3 the floor of the gulf between the banks
        platform(1160.0, 380.0, 30.0, 24.0, false),                 // 4-7 the far bank, a roof over the hall:
        platform(1214.0, 380.0, 106.0, 24.0, false),                //     a slit at 1190, a wooden trapdoor
        Tile{{1320.0, 380.0, 80.0, 24.0}, false, 3, "trapdoor"},
        platform(1400.0, 380.0, 60.0, 24.0, false),
        platform(1160.0, 404.0, 24.0, 456.0, false),          // 8-10 the hall's walls and floor
        platform(1436.0, 404.0, 24.0, 316.0, false),
        platform(1184.0, 720.0, 252.0, 140.0, false),
        platform(1184.0, 700.0, 110.0, 20.0, false),          // 11 the door's dais
        platform(440.0, 270.0, 40.0, 30.0, false),            // 12 a rock
        platform(408.0, 200.0, 20.0, 100.0, false),           // 13 a dead tree
        platform(1390.0, 560.0, 46.0, 16.0, true),     // 14 a lamp shelf in the hall
        platform(1400.0, 330.0, 60.0, 14.0, true),     // 15-16 a little shrine on the far bank
        platform(1440.0, 344.0, 16.0, 36.0, false),
    };
    level.actors = {
        actor("box", Kind::box, 650.0, 300.0, {Verb::chase}),
        actor("biter", Kind::mob, 520.0, 300.0, {Verb::hop, Verb::bite}),
        actor("snail", Kind::snail, 1202.0, 436.0),  // clinging under the slit
        actor("exit", Kind::door, 1235.0, 700.0),
    };
    return level;
}

}  // namespace yw::levels
