// Catalogue entry 14, campaign 15. The door stands on a stone ridge too high for one hopping box
// (a box lifts the frog about 290 px; the ridge is 325 px above the floor). Two boxes stacked,
// with the hop in the lower one, are just enough. The base box is shut in a low pen under a
// wooden shelf, and the crate sits on that shelf, a little to the left of the pen: biting the
// shelf drops the crate onto the base, offset so that the base's right edge stays free as a
// step. The crate must give its teeth back at once, or it chews up the lift beneath it.
//
// The pen's posts are lower than a hop, so the loaded base can leave once the shelf is gone.
// Nothing may hang over the pen: a floating lip there would cap the base's hop.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_borrowed_lift() {
    LevelLayout level;
    level.id = "borrowed_lift";
    level.title = "梯子也要借出去";
    level.subtitle = "15 · 四星挑战 / 错层叠放与能力回收";
    level.note = "一只箱子托不上山脊。咬断木架，让上面的箱子落到底座上，叠成一架会跳的梯子。";
    level.hints = {
        "底座关在木架下面的矮栏里，木架上还有一只箱子。一只跳跃的箱子够不到山脊。",
        "把坑里月鳍的「啃咬」交给木架上的箱子，让它咬断自己脚下的木架。",
        "箱子一落到底座上就收回「啃咬」，不然它会把底座咬坏。",
        "叠好的箱子会跟着你跳出矮栏。在山脊下踩着底座露出的边缘爬上去，跳到最高处再跳上山脊。",
    };
    level.spawn = {718.0, 620.0};
    level.bounds = Rect{400.0, 300.0, 920.0, 540.0};
    level.terrain = {
        platform(400.0, 780.0, 160.0, 60.0, false),   // the biter's pit
        platform(560.0, 780.0, 600.0, 60.0, false),   // the floor
        platform(1160.0, 780.0, 160.0, 60.0, false),  // under the ridge
        platform(560.0, 620.0, 240.0, 160.0, false),  // the frog's bank
        platform(880.0, 718.0, 12.0, 62.0, false),    // the pen's posts, lower than a hop
        platform(964.0, 718.0, 12.0, 62.0, false),
        Tile{{854.0, 690.0, 122.0, 28.0}, false, 3, "crate_shelf"},  // the pen's wooden lid
        platform(854.0, 674.0, 12.0, 16.0, false),  // a lip on the shelf's bank side
        platform(1160.0, 455.0, 160.0, 325.0, false),  // the ridge
        platform(1212.0, 447.0, 100.0, 10.0, false),   // the door's step, sunk 2 px into the ridge
        platform(1220.0, 330.0, 100.0, 16.0, false),   // an eave too low for the door to hop
        platform(400.0, 720.0, 110.0, 60.0, false),    // the biter's bed in the pit
        platform(1200.0, 435.0, 12.0, 20.0, false),    // a kerb that keeps a chasing door home
        platform(400.0, 300.0, 140.0, 16.0, false),    // a branch across the top corner
    };
    level.actors = {
        actor("base", Kind::box, 928.0, 780.0, {Verb::chase, Verb::hop}),
        actor("crate", Kind::box, 902.0, 690.0),
        actor("biter", Kind::mob, 455.0, 720.0, {Verb::bite}),
        actor("exit", Kind::door, 1262.0, 447.0),
    };
    return level;
}

}  // namespace yw::levels
