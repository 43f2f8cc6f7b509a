// Catalogue entry 1, campaign 12.

#include "content/levels/level_list.h"

namespace yw::levels {

// Two floors joined only by a hopping box under the plank floor. The door lives upstairs behind
// a wooden gate, and the only hop in the room is locked in a cupboard under the stone floor, its
// wooden front standing beside a moonfin sunk in a notch it can never leave. There is one bite,
// on the moonfin upstairs: led along the planks from below it eats the gate, and it has to be
// taken back and carried downstairs to the moonfin by the cupboard before the hop can be had.
// So the bite goes round the loop, and no line of play keeps it upstairs.
//
// The cupboard's front overlaps the stone floor above it, so no line of sight slips through a
// seam to the hopper inside.
LevelLayout build_round_trip_02() {
    LevelLayout level;
    level.id = "round_trip_02";
    level.title = "绕一圈，带回来";
    level.subtitle = "12 · 综合挑战 / 上下层回路 / 单屏全景";
    level.note = "门在楼上的木门后面，跳跃锁在楼下的木柜里。只有一份「啃咬」：先上楼咬门，再带回楼下咬柜。";
    level.hints = {
        "楼上右半边是木板，站在楼下也能隔着它够到楼上的月鳍。",
        "把脚边月鳍的「追逐」交给楼上会咬的月鳍，在楼下走到木门下方，它会顶着木门咬。",
        "木门一开，立刻隔着木板收回「啃咬」：再往左走，它会进屋去咬出口。",
        "「跳跃」锁在左下角的木柜里。把「啃咬」带回楼下，交给柜门边的月鳍，让它咬开柜门。",
        "取出「跳跃」交给箱子，踩着它穿过木板上楼，再往左走回出口。",
    };
    level.spawn = {350.0, 1060.0};
    level.bounds = Rect{40.0, 500.0, 1760.0, 600.0};
    level.terrain = {
        platform(40.0, 1060.0, 120.0, 40.0, false),    // the cupboard's floor
        platform(160.0, 1064.0, 56.0, 36.0, false),    // the notch the moonfin sits in
        platform(216.0, 1060.0, 1584.0, 40.0, false),  // the ground floor
        platform(40.0, 840.0, 700.0, 24.0, false),     // upstairs, stone, on the door's side
        wood("gate", 700.0, 660.0, 180.0),             // the wooden gate upstairs
        platform(740.0, 840.0, 760.0, 18.0),           // upstairs, planks, east of the gate
        platform(40.0, 700.0, 660.0, 24.0, false),     // the roof over the door
        Tile{{120.0, 860.0, 40.0, 200.0}, false, 3, "cupboard"},  // the cupboard's front
        platform(40.0, 500.0, 20.0, 340.0, false),     // west wall
        platform(1780.0, 500.0, 20.0, 560.0, false),   // east wall
        platform(740.0, 500.0, 1040.0, 20.0, false),   // the ceiling
    };
    level.actors = {
        actor("friend", Kind::mob, 188.0, 1064.0, {Verb::chase}),
        actor("hopper", Kind::mob, 80.0, 1060.0, {Verb::hop}),
        actor("box", Kind::box, 1000.0, 1060.0),
        actor("biter", Kind::mob, 1100.0, 840.0, {Verb::bite}),
        actor("exit", Kind::door, 300.0, 840.0),
    };
    return level;
}

}  // namespace yw::levels
