// Catalogue entry 6, campaign 06: the bite lesson. The frog starts on a high ledge above a pit in
// which the biting moonfin chews the stump that plugs a low crawlway; the crawlway runs under the
// stone walkway to a narrow shaft capped by a wooden hatch, and the shaft drops into a low
// passage that runs back under the crawlway to the door beneath the frog's ledge. Only a moonfin
// fits the crawlway, so the biter has to be called through it with the chase; the crawlway's
// last stretch is a step down it cannot climb back, ending at a stop right beside the shaft.
// The shaft is only just wide enough for the frog and the passage only just high enough, so the
// frog falls past the biter's face and walks out under its belly: far longer than one bite takes.
// So the bite comes off first (the tongue reaches it through the hole from the rock beyond).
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
        "坑里的月鳍带着「啃咬」，别掉下去。借来身边月鳍的「追逐」，再跳过坑到石道上。",
        "把追逐交给啃咬月鳍，再站到木盖右边的石头上：它会钻过低缝，在木盖旁边把它咬开。",
        "木盖一开，先站在洞口右边吸走它的啃咬，再跳下洞，从它底下往左走进出口。",
    };
    level.spawn = {120.0, 540.0};
    Tile hatch{{630.0, 540.0, 48.0, 20.0}, false, 3, "lesson_hatch"};
    level.terrain = {
        platform(40.0, 672.0, 1200.0, 38.0, false),   // floor of the passage and the door's room
        platform(40.0, 540.0, 160.0, 30.0, false),    // the frog's ledge, the door's room beneath
        platform(300.0, 540.0, 330.0, 20.0, false),   // stone walkway; the crawlway runs beneath
        hatch,                                        // caps the shaft, 48 px: the frog's width
        platform(678.0, 540.0, 562.0, 132.0, false),  // the rock right of the shaft
        platform(620.0, 584.0, 10.0, 12.0, false),    // stop at the crawlway's end
        platform(200.0, 590.0, 360.0, 10.0, false),   // floor of the pit and the crawlway
        platform(560.0, 596.0, 70.0, 10.0, false),    // the crawlway's last stretch, a step down
                                                      // the biter cannot climb back; its teeth
                                                      // reach through it into the passage
        platform(140.0, 662.0, 10.0, 10.0, false),    // a curb in the door's room, so that a
                                                      // door lent the chase stops short of the
                                                      // pit and cannot be touched through the
                                                      // slot under the frog's ledge
        wood("lesson_sample", 260.0, 550.0, 40.0),    // stump plugging the crawlway's mouth
    };
    level.actors = {
        actor("friend", Kind::mob, 170.0, 540.0, {Verb::chase}),
        actor("biter", Kind::mob, 230.0, 590.0, {Verb::bite}),
        actor("exit", Kind::door, 100.0, 672.0),
    };
    return level;
}

}  // namespace yw::levels
