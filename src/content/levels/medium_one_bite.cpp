// Catalogue entry 9, campaign 10.

#include "content/levels/level_list.h"

namespace yw::levels {

// The door's room lies under the frog's ledge, and the only way in is a shaft capped by a wooden
// hatch at the far end of a crawlway too low for anything but a moonfin. The chase that has to
// lead the biter down the crawlway sits on the box the frog needs to get over the pillar, so the
// box is first given the hop and only then stripped of its chase. A stop pins the biter right
// beside the shaft, and the passage back to the door runs under the crawlway only just high
// enough for the frog: dropping in means falling past the biter's face and walking out under its
// belly, longer than the gap between two bites. So the bite comes off first, taken from the plank
// beyond the shaft (the stop hides the biter from the rock the frog lures it from).
LevelLayout build_medium_one_bite() {
    LevelLayout level;
    level.id = "medium_one_bite";
    level.title = "这一口，留给谁";
    level.subtitle = "10 · 钻缝开路与载体接力";
    level.note = "只有月鳍钻得进矮缝。把「追逐」带过石柱交给它，让这一口咬在木盖上，而不是你身上。";
    level.hints = {
        "箱子一直跟着你：先把月鳍的「跳跃」交给它。",
        "在石柱脚下取走箱子的「追逐」拿在手里，再踩着跳起来的箱子翻过石柱。",
        "把「追逐」交给缝里的月鳍，走到木盖左边的石台上，引它钻到缝的尽头咬开木盖。",
        "木盖一开，先跳到洞口右边的木板上收回「啃咬」，再跳下洞，从它肚子底下往右走到门前。",
    };
    level.spawn = {1100.0, 520.0};
    level.terrain = {
        platform(248.0, 700.0, 992.0, 10.0, false),   // floor of the passage and the door's room
        platform(960.0, 520.0, 280.0, 20.0, false),   // the frog's ledge, the door's room beneath
        platform(960.0, 350.0, 40.0, 170.0, false),   // the pillar
        platform(310.0, 560.0, 650.0, 18.0),          // plank over the crawlway
        Tile{{248.0, 560.0, 52.0, 28.0}, false, 3, "gate"},  // hatch over the shaft
        platform(40.0, 560.0, 208.0, 150.0, false),   // the rock left of the shaft
        platform(300.0, 624.0, 660.0, 10.0, false),   // crawlway floor; the teeth reach through it
        platform(300.0, 560.0, 10.0, 64.0, false),    // crawlway's stop, the shaft's wall
    };
    level.actors = {
        actor("box", Kind::box, 1040.0, 520.0, {Verb::chase}),
        actor("biter", Kind::mob, 700.0, 624.0, {Verb::bite}),
        actor("hopper", Kind::mob, 1180.0, 520.0, {Verb::hop}),
        actor("exit", Kind::door, 1100.0, 700.0),
    };
    return level;
}

}  // namespace yw::levels
