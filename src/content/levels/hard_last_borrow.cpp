// Catalogue entry 12, campaign 13.

#include "content/levels/level_list.h"

namespace yw::levels {

// The moonfin's chase is the only way to fetch the box under the high shelf, and also the only
// way to make the moonfin bite the gate below. So the chase is lent to the box, won back by
// giving the box's hop back to it (a take always removes the first verb), and returned to the
// moonfin; then the frog goes up to lead it, and comes back down to take its teeth. Following the
// frog home, the moonfin steps down into a shallow pit under the plank's west end that it cannot
// climb out of. The only way down to the door is the shaft beside that pit and the crawl beneath
// it, too low to jump, so a frog that leaves the teeth on falls past the moonfin's face and walks
// under its belly: longer than one bite takes, whatever the timing.
LevelLayout build_hard_last_borrow() {
    LevelLayout level;
    level.id = "hard_last_borrow";
    level.title = "借路，也借归途";
    level.subtitle = "13 · 高难 / 先上去，再退回来";
    level.note = "月鳍的「追逐」要借两次：先借给箱子开路，再还给月鳍，让它在楼下替你咬开木门。";
    level.hints = {
        "站在木板上能看到楼下的月鳍：先借它的「追逐」，让箱子跟你到高架下面。",
        "箱子的第一个动作是「跳跃」：取下来再还给它，下一次取到的就是「追逐」。",
        "把「追逐」还给月鳍，踩着箱子跳上高架，沿石廊走到木门另一边。",
        "木门一开，沿原路退回木板西头，月鳍会跟回来，掉进木板下的浅坑。",
        "隔着木板取下它的「啃咬」，再从西头的窄井跳下，钻过坑底的低道，爬上来穿过木门进门。",
    };
    level.spawn = {150.0, 540.0};
    level.bounds = Rect{40.0, 180.0, 1200.0, 610.0};
    level.terrain = {
        platform(110.0, 704.0, 140.0, 10.0, false),   // the sunk pit under the plank floor
        platform(300.0, 700.0, 560.0, 90.0, false),   // the ground floor, in two stretches
        platform(860.0, 700.0, 380.0, 90.0, false),
        platform(110.0, 540.0, 750.0, 18.0),          // the plank floor the frog starts on
        platform(120.0, 320.0, 150.0, 18.0),          // the high shelf, planks
        platform(270.0, 320.0, 590.0, 24.0, false),   // the stone gallery, in two stretches
        platform(860.0, 320.0, 380.0, 24.0, false),
        wood("gate", 860.0, 580.0, 120.0),            // the wooden gate of the door's cellar
        platform(860.0, 344.0, 40.0, 236.0, false),   // the stone wall above the gate
        platform(40.0, 779.0, 260.0, 11.0, false),    // floor of the crawl under the pit
        platform(40.0, 180.0, 20.0, 599.0, false),    // west wall
        platform(40.0, 180.0, 1200.0, 20.0, false),   // ceiling
        platform(1220.0, 200.0, 20.0, 120.0, false),  // east wall above the gallery
        platform(900.0, 344.0, 100.0, 30.0, false),   // rock under the gallery
        platform(1220.0, 344.0, 20.0, 356.0, false),  // east wall of the cellar
    };
    level.actors = {
        actor("biter", Kind::mob, 700.0, 700.0, {Verb::chase, Verb::bite}),
        actor("box", Kind::box, 480.0, 540.0, {Verb::hop}),
        actor("exit", Kind::door, 1150.0, 700.0),
    };
    return level;
}

}  // namespace yw::levels
