// Catalogue entry 0, campaign 11.
// The two mushrooms of this room are placed by hand at (395, 607, 36, 35) and
// (1120, 616, 42, 44): keep ground under them (tops at y 642 and y 660, the shed's floor).

#include "content/levels/level_list.h"

namespace yw::levels {

// The door stands in a walled nook high above the start, out of every jump: only a hopping box
// lifts the frog over its wall. The one hop is shut in a shed across a wooden bridge, behind a
// wooden gate, and the box has to fetch it and come home. Teeth eat the bridge under whatever
// carries them across, so the box goes over bare and the frog carries the bite in its own slot.
// In front of the gate the box drops into a shallow trough it cannot walk out of; lent the bite
// from the gate's top it chews the gate open. To come home it needs the chase and the hop, and
// a box holds two verbs: the bite has to make way, and since it came second it can only be taken
// once the chase has been taken and handed back behind it. It is parked in the shed on the
// moonfin with the hop, whose hop then comes out first.
//
// The nook's wall is higher than a door can hop, so a door lent chase and hop stays home; a
// frog on the box's own top, or on the start, cannot reach over it.
LevelLayout build_bridge_before_teeth_01() {
    LevelLayout level;
    level.id = "bridge_before_teeth_01";
    level.title = "先别拆桥";
    level.subtitle = "11 · 综合挑战 / 先安排去路，再改变地形";
    level.note = "门在高处的石龛里，只有跳起来的箱子能送你上去。唯一的「跳跃」锁在木桥对岸的小屋里，木桥却经不起啃咬。";
    level.hints = {
        "带着「啃咬」过桥的东西，会把木桥一起咬断：把月鳍的「追逐」交给箱子，自己拿着「啃咬」过桥。",
        "踩着箱子跳上木门顶，箱子会掉进门前的浅槽。在门顶把「啃咬」交给它，再退到屋顶上。",
        "箱子要带着「追逐」和「跳跃」回家，可它只有两格：取下「追逐」再还给它，「啃咬」就排到了前面。",
        "把收回的「啃咬」停在屋里的月鳍身上，取它的「跳跃」交给箱子，领箱子过桥回家，踩着它跳进石龛。",
    };
    level.spawn = {90.0, 640.0};
    level.terrain = {
        platform(40.0, 642.0, 440.0, 68.0, false),   // the near bank
        // The bridge: an old plank that gives way at the first bite.
        Tile{{480.0, 642.0, 280.0, 18.0}, true, 1, "bridge"},
        platform(760.0, 642.0, 170.0, 68.0, false),  // the far bank, level with the bridge
        platform(930.0, 662.0, 70.0, 48.0, false),   // the trough in front of the gate
        platform(1000.0, 660.0, 240.0, 50.0, false), // the shed's floor
        wood("gate", 1000.0, 542.0, 118.0),          // the shed's wooden gate
        platform(1040.0, 542.0, 200.0, 18.0, false),  // the shed's stone roof: no tongue reaches in
        platform(40.0, 550.0, 120.0, 20.0, false),   // the floor of the door's nook
        platform(160.0, 380.0, 20.0, 190.0, false),  // the nook's wall
        platform(260.0, 440.0, 140.0, 18.0),         // the moonfin's shelf, above a hopping box
    };
    level.actors = {
        actor("friend", Kind::mob, 130.0, 642.0, {Verb::chase}),
        actor("hopper", Kind::mob, 1200.0, 660.0, {Verb::hop}),
        actor("biter", Kind::mob, 330.0, 440.0, {Verb::bite}),
        actor("box", Kind::box, 320.0, 642.0),
        actor("exit", Kind::door, 100.0, 550.0),
    };
    return level;
}

}  // namespace yw::levels
