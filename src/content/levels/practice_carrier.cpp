// Catalogue entry 5, campaign 04: both verbs on one box. The stage is 200 px of stone: a box
// that only hops stays too far out in the room to jump from, and a box that only follows is too
// low to climb from. With the moonfin's chase and the other moonfin's hop together it comes to
// the stage's foot hopping, and the frog rides it up. The door stands at the back of the stage,
// hidden from the tongue by the stone, so it cannot be called down instead.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_practice_carrier() {
    LevelLayout level;
    level.id = "practice_carrier";
    level.title = "一起上台";
    level.subtitle = "04 · 组合练习 / 追逐 + 跳跃";
    level.note = "一个箱子可以同时带两个动作：让它跟着你，也让它蹦起来。";
    level.hints = {
        "把月鳍的「追逐」和另一只月鳍的「跳跃」都交给箱子，顺序随你。",
        "带着一边蹦一边跟来的箱子走到高台脚下，跳上它，升到最高时向右跳上高台。",
    };
    level.spawn = {90.0, 660.0};
    level.terrain = {
        platform(40.0, 660.0, 1200.0, 40.0, false),
        platform(800.0, 460.0, 440.0, 200.0, false),
    };
    level.actors = {
        actor("friend", Kind::mob, 190.0, 660.0, {Verb::chase}),
        actor("hopper", Kind::mob, 300.0, 660.0, {Verb::hop}),
        actor("box", Kind::box, 480.0, 660.0),
        actor("exit", Kind::door, 1120.0, 460.0),
    };
    return level;
}

}  // namespace yw::levels
