// Catalogue entry 23, campaign 24. The door waits in an alcove under a stone eave, shut off by
// a wooden gate that hangs from the eave to just above the ground. The snail clings under the
// eave on the frog's side; given teeth and a chase it crawls, upside down and then down the
// gate's face, towards the frog on the boardwalk and bites the gate away. Once the gate falls
// the snail drops to the ground and crawls back under the boardwalk, where its chase can be
// borrowed for the door.
//
// The boardwalk is one-way on purpose: the snail's nearest solid point to the frog must be the
// gate's face, not the frog's own floor. It ends at x 900, short of the gate, so that the snail
// falls past it when the gate goes.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_under_eaves() {
    LevelLayout level;
    level.id = "under_eaves";
    level.title = "屋檐下面的路";
    level.subtitle = "24 · 进阶 / 倒挂的向导";
    level.note = "门在木闸后面的屋檐下。蜗牛能倒挂着沿屋檐爬行，让它带着「啃咬」去咬开悬着的木闸。";
    level.hints = {
        "先把月鳍的「啃咬」交给蜗牛，再把箱子的「追逐」也交给它。",
        "站在木栈道上等：蜗牛会倒挂着爬到木闸边，把它咬开。",
        "木闸一开就把「啃咬」还给月鳍，等蜗牛从栈道下面爬回来，再借走它的「追逐」。",
        "跳到木闸原来的位置下面，把「追逐」交给出口，门会自己走过来。",
    };
    level.spawn = {795.0, 580.0};
    level.bounds = Rect{280.0, 220.0, 1000.0, 620.0};
    level.terrain = {
        platform(280.0, 680.0, 1000.0, 40.0, false),                     // ground
        platform(600.0, 580.0, 300.0, 18.0, true),                // the boardwalk (one-way)
        platform(900.0, 330.0, 380.0, 24.0, false),                            // the eave
        wood("hanging_gate", 1000.0, 354.0, 286.0),  // hangs to 40 px above the ground
        platform(1160.0, 480.0, 120.0, 18.0, true),               // the door's one-way ledge
        platform(1240.0, 498.0, 40.0, 182.0, false),                     // its post
        platform(280.0, 620.0, 160.0, 60.0, false),                      // the left bank
        platform(330.0, 540.0, 110.0, 18.0, true),                // a perch above the bank
        platform(880.0, 306.0, 400.0, 24.0, false),                            // the roof ridge on the eave
        platform(1264.0, 354.0, 16.0, 126.0, false),                     // the alcove's back wall
    };
    level.actors = {
        actor("box", Kind::box, 680.0, 680.0, {Verb::chase}),
        actor("biter", Kind::mob, 560.0, 680.0, {Verb::bite}),
        actor("snail", Kind::snail, 940.0, 386.0),  // clinging under the eave
        actor("exit", Kind::door, 1220.0, 480.0),
    };
    return level;
}

}  // namespace yw::levels
