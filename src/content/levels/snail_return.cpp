// Catalogue entry 19, campaign 20.
//
// The frog starts on a hanging stone gallery. The door waits on a shelf high on the tower to the
// east, shut in by a wooden gate that only the snail can reach, and too far for the frog to
// jump to: the door itself has to come out. The teeth and the chase go up the tower with the
// snail, and both have to be borrowed out of it again -- the teeth before the snail falls on
// anything, the chase for the door.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_snail_return() {
    LevelLayout level;
    level.id = "snail_return";
    level.title = "借上去，再借出来";
    level.subtitle = "20 · 极难 / 石廊上下的回借";
    level.note = "蜗牛把「啃咬」和「追逐」带上高塔咬开木门；两样都要再借出来，门才会自己走下来。";
    level.hints = {
        "石廊悬空，蜗牛爬不过来。先把月鳍的「啃咬」交给塔壁上的蜗牛。",
        "把下层月鳍的「跳跃」交给箱子，站上箱子跳到高处的小平台。",
        "在小平台上借走箱子的「追逐」交给蜗牛：它会爬到与你齐高的地方，咬开木门。",
        "木门一开，先收回「啃咬」存到石廊顶上的月鳍身上，再取回「追逐」交给门，门就会走出来。",
    };
    level.spawn = {300.0, 400.0};
    level.bounds = Rect{40.0, 0.0, 1200.0, 750.0};
    level.terrain = {
        platform(40.0, 700.0, 1200.0, 40.0, false),   // the lower hall: floor ...
        platform(40.0, 560.0, 30.0, 140.0, false),    // ... west wall ...
        platform(1210.0, 480.0, 30.0, 220.0, false),  // ... east wall ...
        platform(600.0, 680.0, 90.0, 20.0, false),    // ... the hopper's stone ...
        platform(160.0, 680.0, 80.0, 20.0, false),    // ... and two rocks
        platform(1060.0, 670.0, 100.0, 30.0, false),
        platform(40.0, 400.0, 520.0, 30.0, false),  // the hanging gallery: floor ...
        platform(545.0, 388.0, 15.0, 12.0, false),  // ... a lip that keeps the box aboard ...
        platform(40.0, 250.0, 340.0, 20.0, false),  // ... roof ...
        platform(40.0, 270.0, 30.0, 130.0, false),  // ... its post ...
        platform(70.0, 380.0, 100.0, 20.0, false),  // ... and the biter's plinth
        platform(520.0, 180.0, 100.0, 18.0),           // the lookout, one hop above the gallery
        platform(880.0, 224.0, 40.0, 476.0, false),    // the tower ...
        platform(880.0, 200.0, 360.0, 24.0, false),    // ... the door's shelf ...
        Tile{{880.0, 100.0, 30.0, 100.0}, false, 3, "shelf_gate"},  // ... its wooden gate ...
        platform(880.0, 80.0, 360.0, 20.0, false),     // ... roof ...
        platform(1210.0, 100.0, 30.0, 100.0, false),   // ... east wall ...
        platform(1160.0, 224.0, 50.0, 256.0, false),   // ... and the buttress under it
        platform(400.0, 685.0, 60.0, 15.0, false),     // last rocks below the gallery
        platform(760.0, 685.0, 50.0, 15.0, false),
    };
    level.actors = {
        actor("snail", Kind::snail, 864.0, 316.0),
        actor("box", Kind::box, 450.0, 400.0, {Verb::chase}),
        actor("biter", Kind::mob, 120.0, 380.0, {Verb::bite}),
        actor("hopper", Kind::mob, 645.0, 680.0, {Verb::hop}),
        actor("reserve", Kind::mob, 300.0, 250.0),
        actor("exit", Kind::door, 950.0, 200.0),
    };
    return level;
}

}  // namespace yw::levels
