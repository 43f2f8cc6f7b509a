// Catalogue entry 26, campaign 27. The door stands in an attic that floats over the hall, shut
// off from the attic's open end by a wooden partition; the open end's floor is one-way, so
// whatever rises past it from below lands inside. Under the door's end, partition included, the
// floor is stone: a frog jumping from below would otherwise put its head through the boards and
// touch the door (or the door, sent chasing, against the partition). The moonfin hops just under
// the partition, and every hop falls a few pixels short of that floor; so does the frog's jump
// from the box. A hop that starts from the box's top gets in: the box, led under the moonfin while
// it is in the air, catches it and becomes its step up. Sent up first, the moonfin hands its hop
// to the box and is given the snail's teeth to chew through the partition. The door stands right
// behind that thin, old partition, which goes at the first bite: the same bite grazes the door,
// and two more would finish it, so the teeth come away at once; then the box lifts the frog.
// (Left with its teeth, the moonfin wins the race: the box cannot lift the frog in time.)
//
// The snail clings beneath a shelf over the hall's far end, where its bite reaches whoever walks
// under it. A box that hops under the moonfin while the moonfin still bites gets bitten.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_passenger_to_the_attic() {
    LevelLayout level;
    level.id = "passenger_to_the_attic";
    level.title = "阁楼里的乘客";
    level.subtitle = "27 · 高难 / 小乘客先上楼";
    level.note = "门在悬空的阁楼里，隔着一道木墙。先让箱子把月鳍送上楼，替它借来蜗牛的牙咬开木墙，再轮到青蛙。";
    level.hints = {
        "月鳍每一跳都差一点够到阁楼的地板，青蛙从箱顶起跳也不够。",
        "站到月鳍左边，让追来的箱子趁它跳起时钻到它身下：从箱顶再跳，它就进了阁楼。",
        "月鳍进了阁楼，就把它的「跳跃」交给箱子，再取蜗牛的「啃咬」交给它，咬开木墙。",
        "木墙一口就倒，那一口也碰到了门后面：马上收回「啃咬」，再乘箱子上楼去碰门。",
    };
    level.spawn = {1000.0, 500.0};
    level.bounds = Rect{600.0, 180.0, 940.0, 660.0};
    level.terrain = {
        platform(600.0, 500.0, 300.0, 40.0, false),                            // 0 the hall floor
        platform(900.0, 500.0, 320.0, 40.0, false),                            // 1
        platform(1220.0, 500.0, 320.0, 40.0, false),                           // 2
        platform(600.0, 540.0, 470.0, 300.0, false),                           // 3 the rock below
        platform(1070.0, 540.0, 470.0, 300.0, false),                          // 4
        platform(820.0, 340.0, 200.0, 18.0, true),                      // 5 the attic floor (one-way)
        platform(600.0, 180.0, 440.0, 24.0, false),                            // 6 the attic roof
        platform(600.0, 204.0, 40.0, 154.0, false),                            // 7 the attic's back wall
        // 8 shuts the door's end off: thin and old, it goes at the first bite, and the moonfin
        // chewing it reaches the door just behind it
        Tile{{810.0, 204.0, 10.0, 136.0}, false, 1, "attic_partition"},
        platform(1000.0, 204.0, 20.0, 36.0, false),                            // 9 a beam at the attic's mouth
        platform(640.0, 340.0, 180.0, 18.0, false),                            // 10 the stone floor of the door's end
        platform(1420.0, 380.0, 120.0, 20.0, false),                           // 11 the snail's shelf
        platform(1040.0, 180.0, 60.0, 12.0, false),                            // 12 the roof's eave
        platform(1520.0, 360.0, 20.0, 20.0, false),                            // 13 the shelf's bracket
    };
    level.actors = {
        actor("box", Kind::box, 1060.0, 500.0, {Verb::chase}),
        actor("biter", Kind::mob, 850.0, 500.0, {Verb::hop}),  // under the attic, by the partition
        actor("snail", Kind::snail, 1480.0, 432.0, {Verb::bite}),  // under the shelf
        actor("exit", Kind::door, 771.0, 340.0),  // against the partition
    };
    return level;
}

}  // namespace yw::levels
