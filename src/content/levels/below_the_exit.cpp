// Catalogue entry 15, campaign 16. The door waits on a high ledge at the end of a low stone
// corridor over a sealed room; the frog can only see it through a slit window, from a perch
// that the hopping box reaches. Given teeth and a chase, the door steps down from its ledge onto
// the room's wooden roof, chews through it and drops into the room, which the frog enters by a
// low tunnel under the wall. The tunnel is too low for the door, so the frog can take the teeth
// back from outside before walking in.
//
// The ledge stands 42 px clear of the wooden roof, beyond a bite's reach: teeth alone do nothing
// until the chase has brought the door down. The corridor's ceiling is too low for a hop, and
// the window is too low for the frog or the door.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_below_the_exit() {
    LevelLayout level;
    level.id = "below_the_exit";
    level.title = "先借一条下路";
    level.subtitle = "16 · 四星挑战 / 先落门，再开顶";
    level.note = "门在石廊尽头的高台上，下面是只有矮洞能进的石屋。让门走下高台，咬穿屋顶，落进屋里。";
    level.hints = {
        "门够不着，但从石廊左边的高台上能透过窄窗看见它。跳跃的箱子能把你送上高台。",
        "先取下月鳍的「啃咬」，再乘箱子上高台，把「啃咬」交给门。",
        "再借走箱子的「追逐」交给门：它会走下高台，踩在木屋顶上把屋顶咬穿，落进石屋。",
        "下到地面，在矮洞口收回门的「啃咬」，再钻进石屋。",
    };
    level.spawn = {780.0, 530.0};
    level.bounds = Rect{480.0, 240.0, 1000.0, 500.0};
    level.terrain = {
        platform(480.0, 700.0, 1000.0, 40.0, false),   // ground
        platform(600.0, 530.0, 220.0, 24.0, false),    // the frog's ledge
        platform(960.0, 440.0, 120.0, 20.0, false),    // the perch by the window
        platform(1080.0, 436.0, 24.0, 194.0, false),   // the wall: a slit above, a tunnel below
        Tile{{1104.0, 500.0, 196.0, 24.0}, false, 3, "room_roof"},
        platform(1300.0, 480.0, 180.0, 220.0, false),  // the door's ledge
        platform(1080.0, 364.0, 400.0, 16.0, false),   // the corridor's ceiling
        platform(1080.0, 240.0, 400.0, 124.0, false),  // rock above it
        platform(480.0, 640.0, 80.0, 60.0, false),     // a step at the far bank
        platform(480.0, 240.0, 120.0, 20.0, false),    // the cave's jagged top
        platform(600.0, 240.0, 60.0, 34.0, false),
        platform(660.0, 240.0, 120.0, 20.0, false),
        platform(780.0, 240.0, 50.0, 28.0, false),
        platform(830.0, 240.0, 150.0, 20.0, false),
        platform(980.0, 240.0, 60.0, 40.0, false),
        platform(1040.0, 240.0, 64.0, 22.0, false),
        platform(700.0, 260.0, 24.0, 30.0, false),
        platform(900.0, 260.0, 20.0, 24.0, false),
    };
    level.actors = {
        actor("box", Kind::box, 700.0, 700.0, {Verb::chase, Verb::hop}),
        actor("biter", Kind::mob, 630.0, 530.0, {Verb::bite}),
        actor("exit", Kind::door, 1380.0, 480.0),
    };
    return level;
}

}  // namespace yw::levels
