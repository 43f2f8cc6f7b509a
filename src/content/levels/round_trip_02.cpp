// Catalogue entry 1, campaign 12.

#include "content/levels/level_list.h"

namespace yw::levels {

// Two floors joined only at the far right, where a hopping box lifts the frog. The door lives
// upstairs behind a wooden gate; the teeth that can open it walk upstairs too, so the frog leads
// them from the floor below, takes them back through the plank floor, and goes round.
LevelLayout build_round_trip_02() {
    LevelLayout level;
    level.id = "round_trip_02";
    level.title = "绕一圈，带回来";
    level.subtitle = "12 · 综合挑战 / 上下层回路 / 单屏全景";
    level.note = "门在楼上的木门后面。在楼下牵着楼上的月鳍走，让它替你咬门，再绕上楼去。";
    level.hints = {
        "楼上右半边是木板，站在楼下也能隔着它够到楼上的月鳍。",
        "把脚边月鳍的「追逐」交给楼上那只会咬的月鳍，它会在楼上跟着你走。",
        "在楼下走到木门下方附近，它就会顶着木门咬；离门太远，它会去咬出口。",
        "木门一开，立刻隔着木板收回「啃咬」。",
        "把「跳跃」交给右边的箱子，踩着它穿过木板上楼，再往左走回出口。",
    };
    level.spawn = {350.0, 1060.0};
    level.bounds = Rect{40.0, 500.0, 1760.0, 600.0};
    level.terrain = {
        platform(40.0, 1060.0, 860.0, 40.0, false),   // the ground floor, west ...
        platform(900.0, 1060.0, 900.0, 40.0, false),  // ... and east
        platform(40.0, 840.0, 700.0, 24.0, false),    // upstairs, stone, on the door's side
        wood("gate", 700.0, 660.0, 180.0),            // the wooden gate upstairs
        platform(740.0, 840.0, 760.0, 18.0),          // upstairs, planks, east of the gate
        platform(40.0, 700.0, 660.0, 24.0, false),    // the roof over the door
        platform(120.0, 864.0, 40.0, 196.0, false),   // a post under the stone floor
        platform(40.0, 500.0, 20.0, 340.0, false),    // west wall
        platform(1780.0, 500.0, 20.0, 560.0, false),  // east wall
        platform(1560.0, 950.0, 120.0, 18.0),         // a shelf by the east wall
        platform(740.0, 500.0, 1040.0, 20.0, false),  // the ceiling
    };
    level.actors = {
        actor("friend", Kind::mob, 470.0, 1060.0, {Verb::chase}),
        actor("hopper", Kind::mob, 1620.0, 950.0, {Verb::hop}),
        actor("box", Kind::box, 1400.0, 1060.0),
        actor("biter", Kind::mob, 1100.0, 840.0, {Verb::bite}),
        actor("exit", Kind::door, 300.0, 840.0),
    };
    return level;
}

}  // namespace yw::levels
