// Catalogue entry 16, campaign 17. One hop has to do two jobs, one after the other. The door
// is penned on a high shelf at the right, behind a wall it can only clear by hopping towards the
// frog; the only hop in the room is in the box, and the only place from which the frog can reach
// the door is a ledge that the box's hop must first lift it to. So the box lends its hop to the
// frog's climb, and then hands the same hop (and its chase) up to the door.
//
// The door lands on the ground beside the biter: its teeth must be parked first, on the reserve
// moonfin that sits alone on a perch, because the frog's slot is needed for the hop and the chase.
// The pen's wall leaves a slit under it, too low for the door, through which the ledge sees it.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_borrowed_twice() {
    LevelLayout level;
    level.id = "borrowed_twice";
    level.title = "先借出去，再接回来";
    level.subtitle = "17 · 极难 / 一份跳跃的上下接力";
    level.note = "门关在右边高台的围栏里，只有跳着追你才能翻出来。屋里唯一的「跳跃」要先送你上去，再送给门。";
    level.hints = {
        "借箱子的「跳跃」登上中间的岩台：从那里才能透过围栏下的缝看见门。",
        "门会落在月鳍旁边。先取下月鳍的「啃咬」，寄放在岩台左上方独自待着的月鳍身上。",
        "站在岩台上，先取箱子的「跳跃」交给门，再取它的「追逐」也交给门。",
        "门会跳出围栏、落到地上。跳下岩台去碰它。",
    };
    level.spawn = {600.0, 580.0};
    level.bounds = Rect{200.0, 220.0, 1320.0, 600.0};
    level.terrain = {
        platform(200.0, 760.0, 1320.0, 60.0, false),   // ground
        platform(480.0, 580.0, 260.0, 24.0, false),    // the frog's shelf
        platform(960.0, 480.0, 180.0, 20.0, false),    // the ledge, one hop-ride above the ground
        platform(1280.0, 410.0, 240.0, 350.0, false),  // the door's high shelf
        platform(1280.0, 330.0, 16.0, 50.0, false),    // the pen's wall, a slit under it
        platform(790.0, 480.0, 50.0, 16.0, false),     // the reserve's perch
        // the cave's jagged roof, kept away from the door's hops
        platform(200.0, 220.0, 45.0, 20.0, false),
        platform(245.0, 220.0, 30.0, 34.0, false),
        platform(275.0, 220.0, 50.0, 18.0, false),
        platform(325.0, 220.0, 35.0, 28.0, false),
        platform(360.0, 220.0, 30.0, 40.0, false),
        platform(390.0, 220.0, 45.0, 22.0, false),
        platform(435.0, 220.0, 35.0, 30.0, false),
        platform(470.0, 220.0, 40.0, 18.0, false),
        platform(510.0, 220.0, 30.0, 36.0, false),
        platform(540.0, 220.0, 45.0, 24.0, false),
        platform(585.0, 220.0, 35.0, 20.0, false),
        platform(620.0, 220.0, 30.0, 32.0, false),
        platform(650.0, 220.0, 50.0, 18.0, false),
        platform(700.0, 220.0, 30.0, 26.0, false),
        platform(730.0, 220.0, 40.0, 38.0, false),
        platform(770.0, 220.0, 35.0, 20.0, false),
        platform(805.0, 220.0, 40.0, 28.0, false),
        platform(845.0, 220.0, 30.0, 22.0, false),
        platform(875.0, 220.0, 50.0, 18.0, false),
        platform(925.0, 220.0, 35.0, 30.0, false),
        platform(200.0, 700.0, 60.0, 60.0, false),     // a boulder in the far corner
    };
    level.actors = {
        actor("box", Kind::box, 880.0, 760.0, {Verb::hop, Verb::chase}),
        actor("reserve", Kind::mob, 815.0, 480.0),
        actor("biter", Kind::mob, 1115.0, 480.0, {Verb::bite}),
        actor("exit", Kind::door, 1380.0, 410.0),
    };
    return level;
}

}  // namespace yw::levels
