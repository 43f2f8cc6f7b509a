// Catalogue entry 6, campaign 06: the bite lesson. The frog starts on a high ledge above a pit in
// which the biting moonfin chews the stump that plugs a low crawlway; the crawlway runs under
// the stone walkway to a wooden hatch hanging from it, and past the hatch lies a low stone room
// with the door. Only a moonfin fits the crawlway, so the biter has to be called through it with
// the chase. The crawlway's floor is a step above the room's and a low curb stands on the room's
// floor, so once in the room the biter stays right under the wood wherever the frog waits. Once
// the hatch is gone the hole is the only way in: the frog lands on the biter and has to walk out
// of it and over the curb in a room too low to jump clear of a bite, so the bite comes off first
// (the tongue reaches it from the hole's edge).
// Fixed by the lesson cues: terrain[3] is the wood "lesson_hatch" and the last tile is the wood
// "lesson_sample"; the crawl page opens once the sample is gone and the frog stands at x >= 220
// (on the walkway, right after the jump over the pit), the disarm page once the hatch is gone.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_learn_bite() {
    LevelLayout level;
    level.id = "learn_bite";
    level.title = "开路后，先收牙";
    level.subtitle = "06 · 啃咬与钻缝";
    level.note = "啃咬能咬开木头，也会咬你：让它钻缝去开门，门一开就先把牙收回来。";
    level.hints = {
        "坑里的月鳍带着「啃咬」，别掉下去。借来左边月鳍的「追逐」，跳过坑到石道上。",
        "把追逐交给啃咬月鳍，再站到木盖右边的石顶上：它会钻过低缝，到木盖底下把它咬开。",
        "木盖一开，先站到洞口边吸走它的啃咬，再跳下洞，从它身边走过，跨过石坎走进出口。",
    };
    level.spawn = {120.0, 540.0};
    Tile hatch{{640.0, 540.0, 80.0, 80.0}, false, 3, "lesson_hatch"};
    level.terrain = {
        platform(40.0, 660.0, 1200.0, 40.0, false),   // floor
        platform(40.0, 540.0, 160.0, 120.0, false),   // the frog's ledge
        platform(300.0, 540.0, 340.0, 80.0, false),   // stone walkway; the crawlway runs beneath
        hatch,
        platform(720.0, 540.0, 520.0, 20.0, false),   // roof of the door's room, 100 px high
        platform(184.0, 528.0, 16.0, 12.0, false),    // lip that keeps the chasing moonfin up
        platform(200.0, 650.0, 440.0, 10.0, false),   // floor of the pit and the crawlway, a step
                                                      // above the room's, so the biter cannot go back
        platform(770.0, 650.0, 16.0, 10.0, false),    // curb that holds the biter under the hatch
        wood("lesson_sample", 260.0, 610.0, 40.0),    // stump plugging the crawlway's mouth
    };
    level.actors = {
        actor("friend", Kind::mob, 60.0, 540.0, {Verb::chase}),
        actor("biter", Kind::mob, 230.0, 650.0, {Verb::bite}),
        actor("exit", Kind::door, 1100.0, 660.0),
    };
    return level;
}

}  // namespace yw::levels
