// Catalogue entry 8, campaign 05: take a verb back before it does harm. The room is two stone
// terraces with a slatted loft hung between them. The loft's floor is one-way, so anything that
// hops beneath it goes up through the slats and stays caged there: the hopping moonfin already
// lives in it, in plain view. The chase belongs to the moonfin on the left terrace, behind a
// stone lip that keeps it up there, and only a ride on a hopping box reaches it. Once the box
// has both verbs it would follow the frog under the loft hopping and be caged too; the take
// always removes the first verb, which is the hop, so one take leaves the box following and
// the hop in the slot for the ride up the right terrace, where the door stands under a roof,
// hidden from the tongue by the stone.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_medium_return_verb() {
    LevelLayout level;
    level.id = "medium_return_verb";
    level.title = "借完还要还";
    level.subtitle = "05 · 中等谜题 / 追逐与跳跃";
    level.note = "跳跃用完要取回：还在蹦的箱子会从木格底下蹦进阁楼，再也出不来。";
    level.hints = {
        "木格阁楼里的月鳍带着「跳跃」。借来交给左边的箱子，骑它登上左台。",
        "左台上的月鳍带着「追逐」：交给箱子。箱子先有的是跳跃，再吸一次，就把跳跃取回来了。",
        "只带追逐的箱子会跟你从阁楼下走到右台脚下；在那里把跳跃还给它，骑它上右台。",
    };
    level.spawn = {700.0, 660.0};
    level.terrain = {
        platform(40.0, 660.0, 1200.0, 40.0, false),   // floor
        platform(40.0, 460.0, 220.0, 200.0, false),   // left terrace
        platform(150.0, 440.0, 16.0, 20.0, false),    // its lip, which keeps the moonfin up
        platform(40.0, 300.0, 24.0, 160.0, false),    // tree trunk behind the left terrace
        platform(440.0, 530.0, 140.0, 18.0),          // loft slats, one-way
        platform(580.0, 530.0, 140.0, 18.0),
        platform(720.0, 530.0, 140.0, 18.0),
        platform(440.0, 330.0, 420.0, 20.0, false),   // loft roof, out of a riding jump's reach
        platform(440.0, 350.0, 20.0, 180.0, false),   // loft walls
        platform(840.0, 350.0, 20.0, 180.0, false),
        platform(1040.0, 450.0, 200.0, 210.0, false),  // right terrace
        platform(1100.0, 330.0, 140.0, 20.0, false),   // the door's roof
        platform(1216.0, 350.0, 24.0, 100.0, false),   // and its back wall
        platform(64.0, 380.0, 70.0, 14.0),             // a branch of the trunk, one-way
    };
    level.actors = {
        actor("friend", Kind::mob, 100.0, 460.0, {Verb::chase}),
        actor("hopper", Kind::mob, 650.0, 530.0, {Verb::hop}),
        actor("box", Kind::box, 300.0, 660.0),
        actor("exit", Kind::door, 1170.0, 450.0),
    };
    return level;
}

}  // namespace yw::levels
