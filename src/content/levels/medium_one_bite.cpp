// Catalogue entry 9, campaign 10.

#include "content/levels/level_list.h"

namespace yw::levels {

// The door's room is shut by a wooden gate at the end of a crawlway too low for anything but a
// moonfin. The chase that has to lead the biter through it sits on the box the frog needs to get
// over the pillar, so the box is first given the hop and only then stripped of its chase.
LevelLayout build_medium_one_bite() {
    LevelLayout level;
    level.id = "medium_one_bite";
    level.title = "这一口，留给谁";
    level.subtitle = "10 · 钻缝开路与载体接力";
    level.note = "只有月鳍钻得进矮缝。把「追逐」带过石柱交给它，让这一口咬在木门上，而不是门上。";
    level.hints = {
        "箱子一直跟着你：先把月鳍的「跳跃」交给它。",
        "在石柱脚下取走箱子的「追逐」拿在手里，再踩着跳起来的箱子翻过石柱。",
        "站在矮缝的木板上，把「追逐」交给缝里的月鳍，走到小屋顶上引它钻过去咬开木门。",
        "木门一开就收回「啃咬」，再从缺口跳进小屋。",
    };
    level.spawn = {1100.0, 520.0};
    level.terrain = {
        platform(40.0, 640.0, 1200.0, 70.0, false),    // the floor
        platform(960.0, 520.0, 280.0, 120.0, false),   // the frog's ledge
        platform(960.0, 350.0, 40.0, 170.0, false),    // the pillar
        platform(340.0, 576.0, 620.0, 18.0),           // the plank over the crawlway
        wood("gate", 300.0, 540.0, 100.0),             // the wooden gate of the door's room
        platform(40.0, 522.0, 300.0, 18.0),            // the room's plank roof
        platform(40.0, 180.0, 20.0, 342.0, false),     // left cliff
        platform(1220.0, 180.0, 20.0, 340.0, false),   // right cliff
    };
    level.actors = {
        actor("box", Kind::box, 1040.0, 520.0, {Verb::chase}),
        actor("biter", Kind::mob, 700.0, 640.0, {Verb::bite}),
        actor("hopper", Kind::mob, 1180.0, 520.0, {Verb::hop}),
        actor("exit", Kind::door, 130.0, 640.0),
    };
    return level;
}

}  // namespace yw::levels
