// Catalogue entry 6, campaign 06: the bite lesson. The frog starts on a high ledge above a pit in
// which the biting moonfin chews the stump that plugs a low crawlway; the crawlway runs under
// the stone walkway to a wooden hatch, and past the hatch a one-way floor roofs the room with
// the door. Only a moonfin fits the crawlway, so the biter has to be called through it with the
// chase; standing beyond the hatch brings it right beneath the wood. Once the hatch is gone the
// biter must lose its bite before the frog drops in beside it, or it follows the frog on to the
// door and chews that.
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
        "把追逐交给啃咬月鳍，再站到木盖右边的木格上：它会钻过低缝，到木盖底下把它咬开。",
        "木盖一开，马上吸走它的啃咬（先出来的就是啃咬），再从洞口下去，走进出口。",
    };
    level.spawn = {120.0, 540.0};
    Tile hatch{{740.0, 540.0, 80.0, 80.0}, false, 3, "lesson_hatch"};
    level.terrain = {
        platform(40.0, 660.0, 1200.0, 40.0, false),   // floor
        platform(40.0, 540.0, 160.0, 120.0, false),   // the frog's ledge
        platform(300.0, 540.0, 440.0, 80.0, false),   // stone walkway; the crawlway runs beneath
        hatch,
        platform(820.0, 540.0, 420.0, 18.0),          // one-way floor over the door's room
        platform(184.0, 528.0, 16.0, 12.0, false),    // lip that keeps the chasing moonfin up
        platform(40.0, 380.0, 24.0, 160.0, false),    // tree trunk behind the ledge
        platform(1200.0, 400.0, 40.0, 140.0, false),  // rock at the far end of the one-way floor
        wood("lesson_sample", 260.0, 620.0, 40.0),    // stump plugging the crawlway's mouth
    };
    level.actors = {
        actor("friend", Kind::mob, 60.0, 540.0, {Verb::chase}),
        actor("biter", Kind::mob, 230.0, 660.0, {Verb::bite}),
        actor("exit", Kind::door, 1120.0, 660.0),
    };
    return level;
}

}  // namespace yw::levels
