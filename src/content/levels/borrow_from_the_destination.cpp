// Catalogue entry 27, campaign 28. The last room: the door itself carries teeth, so it can be
// neither touched nor entered until it lends them out -- and they are exactly what is needed,
// since the box that could lift the frog onto the door's ledge is shut in a pen under the near
// cliff, seen only through a slit in the rock. Given the door's bite through the slit, the box
// bites away the pen's wooden side; its two verbs then have to be reordered to take the teeth
// back (parked on the moonfin), the snail under the far ledge lends its chase, and the box
// follows the frog down through the hollow and back up, round the loop, to the door.
//
// The pen is roofed by the cliff so that its box can never serve as a lift on its own; the far
// ledge floats, so that the snail keeps to it and never crawls past the biting box, and the
// door stands far enough along it that its own bite never reaches the snail.

#include "content/levels/level_list.h"
#include "content/levels_24_28.h"

namespace yw::levels {

LevelLayout build_borrow_from_the_destination() {
    using levels_24_28::a;
    using levels_24_28::p;
    using levels_24_28::wood;
    LevelLayout level;
    level.id = "borrow_from_the_destination";
    level.title = "借过以后";
    level.subtitle = "28 · 高难 / 回路里的约定";
    level.note = "出口自己带着「啃咬」，碰不得。先向它借来这口牙，去咬开关着箱子的木栏。";
    level.hints = {
        "出口带着「啃咬」时碰不得，也进不了门：先从它身上取走「啃咬」。",
        "箱子关在崖下的围栏里，只能从岩缝往下看见它：隔着岩缝把「啃咬」交给它，让它咬开木栏。",
        "箱子现在是「跳跃」在前：取下「跳跃」再还给它，就能收回「啃咬」，交给月鳍保管。",
        "把蜗牛的「追逐」交给箱子，跳进洼地，骑着跟来的箱子登上对岸，走进出口。",
    };
    level.spawn = {650.0, 520.0};
    level.bounds = Rect{400.0, 200.0, 1000.0, 640.0};
    level.terrain = {
        p(400.0, 520.0, 328.0),                       // 0-1 the near cliff, a slit over the pen
        p(752.0, 520.0, 68.0),
        p(400.0, 544.0, 300.0, 216.0),                // 2 the rock under it
        wood("cage_gate", 780.0, 544.0, 40.0, 216.0), // 3 the pen's wooden side
        p(400.0, 760.0, 500.0, 80.0),                 // 4-5 the floor of the hollow
        p(900.0, 760.0, 500.0, 80.0),
        p(1080.0, 520.0, 320.0),                      // 6 the far ledge, floating
        p(1300.0, 400.0, 16.0, 120.0),                // 7-8 a lamp post on it
        p(1270.0, 390.0, 76.0, 14.0, true),
        p(440.0, 420.0, 20.0, 100.0),                 // 9-10 a signpost on the cliff
        p(420.0, 410.0, 70.0, 14.0, true),
        p(1080.0, 500.0, 16.0, 20.0),                 // 11 a curb: the door cannot walk off
        p(1000.0, 300.0, 90.0, 14.0, true),           // 12-15 branches overhead
        p(760.0, 330.0, 90.0, 14.0, true),
        p(1180.0, 280.0, 90.0, 14.0, true),
        p(560.0, 300.0, 90.0, 14.0, true),
    };
    level.actors = {
        a("box", Kind::box, 740.0, 760.0, {Verb::hop}),  // in its pen under the slit
        a("biter", Kind::mob, 520.0, 520.0),
        a("snail", Kind::snail, 1250.0, 576.0, {Verb::chase}),  // under the far ledge
        a("exit", Kind::door, 1170.0, 520.0, {Verb::bite}),
    };
    return level;
}

}  // namespace yw::levels
