// Catalogue entry 22, campaign 23. The door stands in a cellar shut by a wooden gate; the only
// thing that can bite the gate is the box in the well beside it, and both of its slots are full.
// Its chase has to come out first -- but only once the frog, up on the cellar roof, has drawn it
// against the gate, because from the left of the well its bite falls short. The teeth come from
// the moonfin on the shelf upstairs; getting them back out means reordering the box's two verbs.
// The spare box upstairs keeps the chase, follows the frog down the well and is the step up to
// the door's ledge.
//
// The well is wider than a box so that a box chasing across it falls in instead of bridging it;
// its floor is deep enough that the biting box's hops never reach a frog on the bank above.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_split_level_exchange() {
    LevelLayout level;
    level.id = "split_level_exchange";
    level.title = "上下都要借一遍";
    level.subtitle = "23 · 高难 / 双层分工与回收";
    level.note = "门在木闸后的地窖里。只有井里的箱子够得着木闸，可它的两格动作都满了。";
    level.hints = {
        "井里的箱子贴着木闸就能咬开它，可它已经带着「追逐」和「跳跃」。",
        "先站上地窖屋顶，箱子会追到井的右边贴住木闸；退回井边，取走它的「追逐」交给楼上的箱子。",
        "从架子上的月鳍取来「啃咬」，回到井边交给井里的箱子。",
        "木闸倒下后，取下箱子的「跳跃」再还给它，「啃咬」就排到了前面，可以收回。",
        "跳进井里走进地窖：楼上的箱子会跟着下来，踩着它登上门前的石台。",
    };
    level.spawn = {875.0, 642.0};
    level.bounds = Rect{400.0, 160.0, 1264.0, 740.0};
    level.terrain = {
        platform(400.0, 880.0, 800.0, 20.0, false),    // 0 cellar floor under the bank
        platform(1200.0, 880.0, 100.0, 20.0, false),   // 1 the well the box stands in
        platform(1300.0, 880.0, 364.0, 20.0, false),   // 2 cellar floor
        platform(400.0, 642.0, 400.0, 24.0, false),    // 3-4 the upper floor
        platform(800.0, 642.0, 400.0, 24.0, false),
        platform(400.0, 666.0, 200.0, 214.0, false),   // 5-8 the stone bank under it
        platform(600.0, 666.0, 200.0, 214.0, false),
        platform(800.0, 666.0, 200.0, 214.0, false),
        platform(1000.0, 666.0, 200.0, 214.0, false),
        Tile{{1300.0, 666.0, 40.0, 214.0}, false, 3, "low_gate"},  // 9
        platform(1300.0, 642.0, 170.0, 24.0, false),   // 10-11 the cellar roof
        platform(1470.0, 642.0, 194.0, 24.0, false),
        platform(1500.0, 780.0, 164.0, 100.0, false),  // 12 the door's step
        platform(760.0, 470.0, 140.0, 18.0),           // 13 the biter's shelf
        platform(400.0, 360.0, 480.0, 24.0, false),    // 14 attic beam
        platform(400.0, 384.0, 24.0, 258.0, false),    // 15 west wall
        platform(560.0, 300.0, 40.0, 60.0, false),     // 16 chimney
        platform(1640.0, 610.0, 24.0, 32.0, false),    // 17 parapet
        platform(1380.0, 470.0, 100.0, 18.0),          // 18 lamp perch
        platform(1420.0, 488.0, 20.0, 154.0, false),   // 19 lamp post
    };
    level.actors = {
        actor("box", Kind::box, 1250.0, 880.0, {Verb::chase, Verb::hop}),
        actor("upper", Kind::box, 620.0, 642.0),
        actor("biter", Kind::mob, 830.0, 470.0, {Verb::bite}),
        actor("exit", Kind::door, 1590.0, 780.0),
    };
    return level;
}

}  // namespace yw::levels
