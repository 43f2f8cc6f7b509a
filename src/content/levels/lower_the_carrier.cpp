// Catalogue entry 24, campaign 25. The door stands on the spare box in a closed attic that
// floats over the pond, out of every reach: it can only come down, with its carrier, once the
// attic's wooden floor is bitten through. The snail has the teeth but sits on a pedestal below,
// and nothing joins the pedestal to the attic, so it must first be sent up: its bite parked on
// the moonfin, the moonfin's hop lent to it for one spring onto the attic's underside, the hop
// taken back before it springs down again, then teeth and the box's chase handed up to it. Led
// by the frog along the underside it stops at the wood's edge, bites it away, and the door
// drops to the frog.
//
// The frog's landing is one-way so that the box penned beneath it can be reached, from the
// pedestal as well; the snail stops beside the wood, never under it, so that it still clings
// when the floor gives way. It keeps its teeth to the end: the attic is an island it cannot
// leave, and its underside hangs 64 px above the head of a frog walking on the pedestal, so a
// frog that climbs onto the pedestal before the snail has the chase, and never jumps beneath it,
// is never in reach of a bite.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_lower_the_carrier() {
    LevelLayout level;
    level.id = "lower_the_carrier";
    level.title = "交叉换乘";
    level.subtitle = "25 · 极难 / 先送伙伴，再接回门";
    level.note = "门站在悬空阁楼里的箱子上。让蜗牛先上到阁楼底下，咬穿木地板，门就会连着箱子落下来。";
    level.hints = {
        "蜗牛爬不上悬空的阁楼，只能跳上去；可它的「啃咬」会占着一格。",
        "先把蜗牛的「啃咬」停在月鳍身上，再把月鳍的「跳跃」借给蜗牛，让它跳到阁楼底下贴住。",
        "趁它还没跳下来就取回「跳跃」，再把「啃咬」交给倒挂的蜗牛。别在它身下起跳。",
        "先跳上石台，再把箱子的「追逐」交给蜗牛，站到木地板左端下面：它爬过来咬穿地板，门连着箱子落到你身边。",
    };
    level.spawn = {740.0, 400.0};
    level.bounds = Rect{300.0, 180.0, 1800.0, 880.0};
    level.terrain = {
        // 0-7 the ground
        platform(300.0, 1020.0, 240.0, 40.0, false), platform(540.0, 1020.0, 220.0, 40.0, false), platform(760.0, 1020.0, 220.0, 40.0, false),
        platform(980.0, 1020.0, 220.0, 40.0, false), platform(1200.0, 1020.0, 220.0, 40.0, false),
        platform(1420.0, 1020.0, 220.0, 40.0, false), platform(1640.0, 1020.0, 220.0, 40.0, false),
        platform(1860.0, 1020.0, 240.0, 40.0, false),
        // 8-12 the cliff the frog starts on
        platform(300.0, 400.0, 600.0, 24.0, false), platform(300.0, 424.0, 120.0, 596.0, false), platform(420.0, 424.0, 120.0, 596.0, false),
        platform(540.0, 424.0, 180.0, 596.0, false), platform(720.0, 424.0, 180.0, 596.0, false),
        // 13-15 one-way steps down, 16 the landing
        platform(910.0, 500.0, 120.0, 18.0, true), platform(1010.0, 600.0, 120.0, 18.0, true),
        platform(1110.0, 700.0, 120.0, 18.0, true), platform(1210.0, 800.0, 230.0, 18.0, true),
        // 17 the moonfin's pillar
        platform(1000.0, 880.0, 60.0, 140.0, false),
        // 18-20 the snail's pedestal, 21-22 steps back up it
        platform(1560.0, 840.0, 160.0, 24.0, false), platform(1560.0, 864.0, 160.0, 80.0, false), platform(1560.0, 944.0, 160.0, 76.0, false),
        platform(1720.0, 960.0, 60.0, 60.0, false), platform(1720.0, 900.0, 30.0, 60.0, false),
        // 23-25 the attic floor, its middle wooden
        platform(1560.0, 640.0, 200.0, 24.0, false), Tile{{1760.0, 640.0, 160.0, 24.0}, false, 3, "attic_floor"},
        platform(1920.0, 640.0, 120.0, 24.0, false),
        // 26-28 attic walls and ceiling, 29-33 the roof
        platform(1560.0, 484.0, 24.0, 156.0, false), platform(2016.0, 484.0, 24.0, 156.0, false), platform(1560.0, 460.0, 480.0, 24.0, false),
        platform(1600.0, 436.0, 400.0, 24.0, false), platform(1660.0, 412.0, 280.0, 24.0, false), platform(1720.0, 388.0, 160.0, 24.0, false),
        platform(1780.0, 364.0, 40.0, 24.0, false), platform(1940.0, 380.0, 30.0, 56.0, false),
        // 34-36 a tree on the cliff
        platform(400.0, 300.0, 30.0, 100.0, false), platform(340.0, 300.0, 160.0, 16.0, true),
        platform(360.0, 240.0, 120.0, 16.0, true),
        // 37 a perch over the steps, 38 a ledge on the cliff face
        platform(1080.0, 420.0, 80.0, 16.0, true), platform(880.0, 700.0, 20.0, 16.0, true),
        // 39-40 steps up the pedestal's other side
        platform(1500.0, 960.0, 60.0, 60.0, false), platform(1530.0, 900.0, 30.0, 60.0, false),
        // 41-42 more of the tree
        platform(440.0, 340.0, 90.0, 14.0, true), platform(300.0, 250.0, 80.0, 14.0, true),
    };
    level.actors = {
        actor("box", Kind::box, 1150.0, 1020.0, {Verb::chase}),
        actor("biter", Kind::mob, 1030.0, 880.0, {Verb::hop}),
        actor("upper", Kind::box, 1840.0, 640.0),
        actor("snail", Kind::snail, 1640.0, 840.0, {Verb::bite}),
        actor("exit", Kind::door, 1840.0, 582.0),
    };
    return level;
}

}  // namespace yw::levels
