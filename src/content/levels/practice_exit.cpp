// Catalogue entry 7, campaign 07: the door comes to the frog, and needs three verbs in two
// slots to do it. It stands on a one-way slab the frog can see through but never climb, boxed in
// by a wooden sill and a stone lintel that leaves it no room to hop; further along the slab a
// stone step stops anything that only walks. The door takes the moonfin's bite to chew its sill,
// gives it back (a door with teeth opens for nobody), and then takes the chase and the hop:
// following the frog it hops up the step, walks to the slab's end and drops to the floor.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_practice_exit() {
    LevelLayout level;
    level.id = "practice_exit";
    level.title = "请门过来";
    level.subtitle = "07 · 综合练习 / 换动作，换用途";
    level.note = "门也能带动作：先借它啃咬开路，再换成追逐和跳跃，请它自己走过来。";
    level.hints = {
        "门被木门槛和石檐卡住了。把高处月鳍的「啃咬」交给门，让它咬开门槛。",
        "门带着啃咬就进不去：门槛一开，先从门上吸回啃咬，还给高处的月鳍。",
        "再把「追逐」和「跳跃」都交给门，走到木板左端外面：门会跳过石阶，落下来找你。",
    };
    level.spawn = {120.0, 660.0};
    level.terrain = {
        platform(40.0, 660.0, 1200.0, 40.0, false),  // floor
        platform(360.0, 500.0, 880.0, 18.0),          // one-way slab: seen through, out of reach
        wood("door_sill", 1040.0, 460.0, 40.0),       // the wooden sill beside the door
        platform(1000.0, 386.0, 240.0, 20.0, false),  // stone lintel: no room to hop the sill
        platform(640.0, 440.0, 140.0, 60.0, false),   // stone step on the slab
        platform(60.0, 480.0, 140.0, 14.0),           // the biter's perch, out of everyone's way
    };
    level.actors = {
        actor("biter", Kind::mob, 130.0, 480.0, {Verb::bite}),
        actor("friend", Kind::mob, 250.0, 660.0, {Verb::chase}),
        actor("hopper", Kind::mob, 300.0, 660.0, {Verb::hop}),
        actor("exit", Kind::door, 1120.0, 500.0),
    };
    return level;
}

}  // namespace yw::levels
