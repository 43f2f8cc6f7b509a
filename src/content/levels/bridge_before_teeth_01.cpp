// Catalogue entry 0, campaign 11.
// The two mushrooms of this room are placed by hand at (395, 607, 36, 35) and
// (1120, 616, 42, 44): keep ground under them (tops at y 642 and y 660).

#include "content/levels/level_list.h"

namespace yw::levels {

// The teeth have to cross a wooden bridge to reach the wooden gate of the door's room, and
// anything that carries them across eats the bridge on the way. So the box crosses bare and
// the frog carries the bite over in its own slot.
LevelLayout build_bridge_before_teeth_01() {
    LevelLayout level;
    level.id = "bridge_before_teeth_01";
    level.title = "先别拆桥";
    level.subtitle = "11 · 综合挑战 / 先安排去路，再改变地形";
    level.note = "木门要咬开，木桥却不能咬。先把箱子领过桥，再把「啃咬」亲手带过去。";
    level.hints = {
        "带着「啃咬」过桥的东西，会把木桥一起咬断。",
        "把月鳍的「追逐」交给箱子，自己拿着「啃咬」过桥，让空箱子跟过来。",
        "跳上木门顶，把「啃咬」交给跟来的箱子，再退到屋顶上，箱子就会顶着木门啃。",
        "木门一破，从屋顶左端跳进缺口，走进亮着灯的门。",
    };
    level.spawn = {90.0, 640.0};
    level.terrain = {
        platform(40.0, 640.0, 340.0, 70.0, false),   // the near bank
        platform(380.0, 642.0, 100.0, 68.0, false),  // its lip by the bridge
        // The bridge: two old planks that give way at the first bite.
        Tile{{480.0, 642.0, 140.0, 18.0}, true, 1, "bridge_west"},
        Tile{{620.0, 642.0, 140.0, 18.0}, true, 1, "bridge_east"},
        platform(760.0, 660.0, 480.0, 50.0, false),  // the far bank
        wood("gate", 1000.0, 542.0, 118.0),          // the wooden gate of the door's room
        platform(1040.0, 542.0, 200.0, 18.0, false),  // the room's stone roof: nothing hops
                                                      // up through it, no tongue reaches down
        platform(880.0, 600.0, 80.0, 18.0),          // a ledge up to the roof
        platform(40.0, 180.0, 20.0, 460.0, false),   // left cliff
        platform(100.0, 560.0, 220.0, 18.0),         // the moonfins' shelf over the start
    };
    level.actors = {
        actor("friend", Kind::mob, 220.0, 560.0, {Verb::chase}),
        actor("hopper", Kind::mob, 1180.0, 542.0, {Verb::hop}),
        actor("biter", Kind::mob, 290.0, 560.0, {Verb::bite}),
        actor("box", Kind::box, 200.0, 640.0),
        actor("exit", Kind::door, 1080.0, 660.0),
    };
    return level;
}

}  // namespace yw::levels
