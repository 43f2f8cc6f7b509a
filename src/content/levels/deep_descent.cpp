// Catalogue entry 13, campaign 14.

#include "content/levels/level_list.h"

namespace yw::levels {

// A tower of wooden hatches. One pair of teeth has to open both floors, and it only bites where
// the frog draws it with the chase borrowed from the hopping relay box; the frog keeps out of its
// reach by standing high (on the relay, on the perches) and takes the teeth back after each
// floor gives way. At the bottom the chase is borrowed once more, for the last box.
LevelLayout build_deep_descent() {
    LevelLayout level;
    level.id = "deep_descent";
    level.title = "借到最后一层";
    level.subtitle = "14 · 极难 / 双跳与回借";
    level.note = "两层木盖板，一口牙。每咬穿一层就把牙收回来，带着它往下走，最后再借一次「追逐」。";
    level.hints = {
        "先取下中继箱的「追逐」，站到它顶上，再把「追逐」交给会咬的月鳍。",
        "借中继箱的跳跃登上盖板上方的架子，月鳍会站到盖板上啃。",
        "顶层一破就收回「啃咬」，跳到中层，跳上盖板上方的矮架，再把「啃咬」还给月鳍。",
        "中层一破，先取它的「追逐」交给中层的箱子，再取走它的「啃咬」。",
        "跳到最底层，箱子会跟着落下来。",
        "领箱子到塔外的高台下，踩着它跳上去进门。",
    };
    level.spawn = {550.0, 515.0};
    level.bounds = Rect{40.0, 180.0, 1500.0, 720.0};
    level.terrain = {
        // the tower
        platform(280.0, 180.0, 740.0, 20.0, false),   // roof
        platform(280.0, 200.0, 20.0, 700.0, false),   // west wall, down to the bottom
        platform(1000.0, 200.0, 20.0, 524.0, false),  // east wall, open below the middle floor
        platform(300.0, 515.0, 300.0, 24.0, false),   // top floor ...
        Tile{{600.0, 515.0, 100.0, 24.0}, false, 3, "hatch_top"},  // ... its wooden hatch ...
        platform(700.0, 515.0, 300.0, 24.0, false),   // ... and the rest
        platform(480.0, 300.0, 140.0, 18.0),          // the perch over the top hatch
        platform(300.0, 700.0, 500.0, 24.0, false),   // middle floor ...
        Tile{{800.0, 700.0, 100.0, 24.0}, false, 3, "hatch_mid"},  // ... its wooden hatch ...
        platform(900.0, 700.0, 100.0, 24.0, false),   // ... and the rest
        platform(860.0, 622.0, 80.0, 18.0),           // the low perch over the middle hatch
        platform(300.0, 880.0, 1240.0, 20.0, false),  // the bottom, running out of the tower
        platform(1300.0, 700.0, 240.0, 180.0, false), // the door's terrace outside
        // the cliff around it
        platform(40.0, 180.0, 240.0, 20.0, false),
        platform(40.0, 200.0, 20.0, 700.0, false),
        platform(60.0, 420.0, 120.0, 24.0, false),
        platform(60.0, 600.0, 160.0, 24.0, false),
        platform(60.0, 780.0, 200.0, 120.0, false),
        platform(180.0, 300.0, 100.0, 24.0, false),
        platform(220.0, 500.0, 60.0, 24.0, false),
        platform(1020.0, 180.0, 520.0, 20.0, false),
        platform(1520.0, 200.0, 20.0, 500.0, false),
        platform(1400.0, 320.0, 120.0, 24.0, false),
        platform(1440.0, 480.0, 80.0, 24.0, false),
        platform(1120.0, 240.0, 60.0, 40.0, false),
        platform(1240.0, 220.0, 40.0, 60.0, false),
        platform(60.0, 300.0, 60.0, 24.0, false),
        platform(120.0, 700.0, 60.0, 24.0, false),
        platform(200.0, 380.0, 80.0, 24.0, false),
        platform(1100.0, 400.0, 80.0, 24.0, false),
        platform(1200.0, 520.0, 60.0, 24.0, false),
    };
    level.actors = {
        actor("relay", Kind::box, 400.0, 515.0, {Verb::chase, Verb::hop}),
        actor("box", Kind::box, 360.0, 700.0, {Verb::hop}),
        actor("biter", Kind::mob, 860.0, 515.0, {Verb::bite}),
        actor("exit", Kind::door, 1440.0, 700.0),
    };
    return level;
}

}  // namespace yw::levels
