// Catalogue entry 18, campaign 19. Grown from the snail_wall room: it keeps that room's spawn.
//
// The door waits in an attic whose only way in is a wooden trapdoor in a long stone ceiling
// that no moonfin can reach. The snail can: with the box's chase it climbs the rock under the
// attic and crawls along the ceiling towards a frog on the lookout ledge, biting the trapdoor
// as it passes. The chase is wanted twice -- by the box as the step up to the ledge, then by the
// snail -- and the box needs it back afterwards to reach the hole, where the hopper that fell
// through lends it the jump into the attic.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_snail_relay() {
    LevelLayout level = build_snail_wall();
    level.id = "snail_relay";
    level.title = "墙上的接力";
    level.subtitle = "19 · 多物种接力 / 动作还给载体";
    level.note = "蜗牛带着「啃咬」沿石壁和天花板爬到阁楼的木活板下；用完的动作要一一还回去。";
    level.hints = {
        "活板只有蜗牛够得着。先把月鳍的「啃咬」交给蜗牛，再让箱子跟到小平台下，踩着它登上平台。",
        "站在平台上，把箱子的「追逐」交给蜗牛：它会爬上石壁、沿天花板过来，途中咬开活板。",
        "活板一开就收回「啃咬」还给月鳍，「追逐」还给箱子，领它到洞口下，再把掉下来的跳跃交给它。",
    };
    level.bounds = Rect{40.0, 140.0, 1200.0, 570.0};
    level.terrain = {
        platform(40.0, 640.0, 1200.0, 40.0, false),  // the floor
        platform(40.0, 460.0, 30.0, 180.0, false),   // west wall
        platform(140.0, 600.0, 100.0, 40.0, false),  // the biter's stone ...
        platform(240.0, 620.0, 50.0, 20.0, false),   // ... and a step beside it
        platform(400.0, 520.0, 120.0, 18.0),         // the lookout ledge, one box high
        platform(380.0, 380.0, 410.0, 24.0, false),  // the long stone ceiling ...
        Tile{{790.0, 380.0, 160.0, 24.0}, false, 3, "trapdoor"},  // ... its wooden trapdoor ...
        platform(950.0, 380.0, 290.0, 24.0, false),  // ... and the attic floor beyond
        platform(960.0, 404.0, 280.0, 236.0, false),  // the rock under the attic: the snail's wall
        platform(700.0, 180.0, 30.0, 200.0, false),   // the attic: west wall ...
        platform(700.0, 160.0, 540.0, 20.0, false),   // ... roof ...
        platform(1210.0, 180.0, 30.0, 200.0, false),  // ... east wall ...
        platform(1090.0, 360.0, 120.0, 20.0, false),  // ... and the door's dais
    };
    level.actors = {
        actor("snail", Kind::snail, 800.0, 640.0),
        actor("box", Kind::box, 470.0, 640.0, {Verb::chase}),
        actor("biter", Kind::mob, 190.0, 600.0, {Verb::bite}),
        actor("hopper", Kind::mob, 870.0, 380.0, {Verb::hop}),
        actor("exit", Kind::door, 1150.0, 360.0),
    };
    return level;
}

}  // namespace yw::levels
