// Catalogue entry 26, campaign 27. The door is upstairs, and the only way up is a wooden hatch
// in the attic floor. A hopping box never comes within a bite's reach of that floor -- the
// downstairs is built exactly that tall -- but a small passenger riding on it is pushed right up
// against it: the box rises through the snail's one-way shelf, lifts the snail and presses it
// into the ceiling, where it clings beside the hatch and bites it away. Then the box, led under
// the opening, carries the frog up as well.
//
// The shelf holds the snail low enough that its bite does not reach the hatch from there, and
// to the left of the hatch, so that it clings to stone and stays put when the hatch falls.

#include "content/levels/level_list.h"
#include "content/levels_24_28.h"

namespace yw::levels {

LevelLayout build_passenger_to_the_attic() {
    using levels_24_28::a;
    using levels_24_28::p;
    using levels_24_28::wood;
    LevelLayout level;
    level.id = "passenger_to_the_attic";
    level.title = "阁楼里的乘客";
    level.subtitle = "27 · 高难 / 小乘客先上楼";
    level.note = "门在阁楼上，楼板中间是木活门。跳起的箱子碰不到楼板，站在箱子上的小乘客却够得着。";
    level.hints = {
        "箱子跳得再高也碰不到楼板；站在它上面的小个子，却会被一直顶到楼板底下。",
        "把月鳍的「跳跃」借给箱子，站到蜗牛的小架子右边，让箱子停在架子下面。",
        "箱子一跳就把蜗牛顶上楼板，它倒挂着咬开木活门；咬开以后取回它的「啃咬」。",
        "再把箱子引到活门正下方，骑着它跳进阁楼。",
    };
    level.spawn = {1000.0, 500.0};
    level.bounds = Rect{600.0, 180.0, 940.0, 660.0};
    level.terrain = {
        p(600.0, 596.0, 940.0),                       // 0-1 the downstairs floor
        p(600.0, 620.0, 940.0, 220.0),
        p(600.0, 340.0, 700.0),                       // 2-4 the attic floor, with a hatch
        wood("attic_hatch", 1300.0, 340.0, 120.0, 24.0),
        p(1420.0, 340.0, 120.0),
        p(1270.0, 420.0, 40.0, 18.0, true),           // 5 the snail's shelf under the hatch
        p(940.0, 500.0, 120.0, 18.0, true),           // 6 the stair landing
        p(600.0, 180.0, 940.0, 16.0),                 // 7 the roof beam
        p(700.0, 260.0, 120.0, 14.0, true),           // 8-9 rafters
        p(1000.0, 250.0, 120.0, 14.0, true),
        p(1460.0, 310.0, 60.0, 30.0),                 // 10 a chest in the attic
        p(660.0, 566.0, 50.0, 30.0),                  // 11 a stool downstairs
        p(1450.0, 480.0, 60.0, 14.0, true),           // 12-13 lamp shelves downstairs
        p(1140.0, 440.0, 50.0, 14.0, true),
    };
    level.actors = {
        a("box", Kind::box, 1000.0, 596.0, {Verb::chase}),
        a("biter", Kind::mob, 800.0, 596.0, {Verb::hop}),
        a("snail", Kind::snail, 1290.0, 420.0, {Verb::bite}),
        a("exit", Kind::door, 1000.0, 340.0),
    };
    return level;
}

}  // namespace yw::levels
