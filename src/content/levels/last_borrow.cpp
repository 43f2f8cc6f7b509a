// Catalogue entry 21, campaign 22. Two boxes, two floors, one hop and one chase. The hopping box
// is stranded far out on the floor and the chasing box is stuck behind a lip on the middle
// shelf, so each has the verb the other one needs: the chase goes down first to fetch the
// hopping box under the shelf, and once the frog rides it up, both verbs go up to the shelf box,
// which then carries the frog beside the door's stone ledge.
//
// The ledge is solid on purpose: from anywhere on the middle shelf within reach of the door, the
// line to it runs through the ledge, so the door cannot be called down with the chase.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_last_borrow() {
    LevelLayout level;
    level.id = "last_borrow";
    level.title = "把路借给另一只";
    level.subtitle = "22 · 组合练习 / 双箱换位";
    level.note = "两只箱子各缺对方的动作：先借追逐叫来跳跃箱登上中层，再把两个动作都交给中层的箱子。";
    level.hints = {
        "跳跃箱离中层太远，单靠它跳不上去；上层箱子的「追逐」够得着。",
        "取下上层箱子的「追逐」，走近跳跃箱交给它，让它跟你到中层下面。",
        "跳上箱子，借它的跳跃穿过中层木台，落在上面。",
        "中层的箱子要跳也要走：把下面箱子的「跳跃」和「追逐」都借上来交给它。",
        "站到门台右边，等箱子跟来，跳上它，升到最高处时向左跳上门台。",
    };
    level.spawn = {950.0, 670.0};
    level.bounds = Rect{400.0, 120.0, 1080.0, 780.0};
    level.terrain = {
        platform(400.0, 670.0, 360.0, 230.0, false),   // the bank, in three stones
        platform(760.0, 670.0, 360.0, 230.0, false),
        platform(1120.0, 670.0, 360.0, 230.0, false),
        platform(400.0, 470.0, 600.0, 18.0),           // the middle shelf (one-way)
        platform(1000.0, 440.0, 24.0, 48.0, false),    // its lip keeps the shelf box up there
        platform(400.0, 300.0, 220.0, 24.0, false),    // the door's stone ledge
        platform(400.0, 120.0, 24.0, 180.0, false),    // the cliff behind the door
        platform(1410.0, 612.0, 70.0, 18.0),           // a reed step behind the far box
    };
    level.actors = {
        actor("box", Kind::box, 1350.0, 670.0, {Verb::hop}),
        actor("upper", Kind::box, 960.0, 470.0, {Verb::chase}),
        actor("exit", Kind::door, 480.0, 300.0),
    };
    return level;
}

}  // namespace yw::levels
