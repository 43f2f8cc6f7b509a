// Catalogue entry 27, campaign 28. The door waits in a cellar under the one-way gallery the frog
// starts on, sunk between two stone kerbs so that it can never walk out, and it holds the only
// teeth in the room. A wooden gate closes the cellar. The moonfin that must carry the teeth to
// the gate sits in a trough at the far end: chase alone cannot lift it out, so it first needs the
// box's hop as well, and with two verbs aboard there is no room for the bite until the hop goes
// back to the box. Verbs leave an object in the order they came, so the player who wants the
// bite back first, once the gate is down, has to give it before the chase.
//
// A low stone lintel under the gallery lets only the moonfin through to the gate (the box is too
// tall, and the snail's outline does not pass), and the gallery's gap above the gate is the
// frog's way down once the gate is gone. The gate stands flush with the gallery's boards: a
// ledge on its top, under the boards, would let the frog slip sideways into the cellar without
// ever opening it. The kerbs are thin enough that a moonfin stopped against them still bites the
// door.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_borrow_from_the_destination() {
    LevelLayout level;
    level.id = "borrow_from_the_destination";
    level.title = "借过以后";
    level.subtitle = "28 · 高难 / 回路里的约定";
    level.note = "唯一的「啃咬」在出口身上。借它去咬开木闸，可动作总是先进先出：用完之前，想好怎么还。";
    level.hints = {
        "月鳍困在石槽里：光有「追逐」出不来，还得借箱子的「跳跃」。",
        "两格都占满时装不下牙齿。月鳍走到木闸前，先把「跳跃」还给箱子。",
        "出口的「啃咬」可以隔着木廊取下来。取动作总是先取先给的那个：想先收回牙，就先给牙，再给「追逐」。",
        "木闸一倒就收回「啃咬」，免得月鳍咬坏出口；再从廊道的缺口跳下去，进地窖碰门。",
    };
    level.spawn = {650.0, 520.0};
    level.bounds = Rect{400.0, 200.0, 1000.0, 640.0};
    level.terrain = {
        platform(400.0, 800.0, 420.0, 40.0, false),                      // 0 the cellar floor, a step down
        platform(820.0, 780.0, 300.0, 60.0, false),                      // 1 the middle floor
        platform(1120.0, 810.0, 100.0, 30.0, false),                     // 2 the trough's bottom
        platform(1220.0, 780.0, 180.0, 60.0, false),                     // 3 the far floor
        platform(400.0, 520.0, 420.0, 18.0, true),                // 4 the gallery over the cellar
        platform(920.0, 520.0, 480.0, 18.0, true),                // 5 the gallery's far half
        wood("cellar_gate", 820.0, 520.0, 260.0),    // 6 the cellar's wooden gate
        platform(920.0, 538.0, 40.0, 212.0, false),                      // 7 the lintel: 30 px under it
        platform(552.0, 784.0, 8.0, 16.0, false),                        // 8 the door's left kerb
        platform(640.0, 784.0, 8.0, 16.0, false),                        // 9 the door's right kerb
        platform(960.0, 300.0, 100.0, 40.0, false),                      // 10 the snail's lantern stone
        platform(980.0, 284.0, 60.0, 16.0, false),                       // 11 its cap
        platform(400.0, 538.0, 20.0, 262.0, false),                      // 12 the cellar's back wall
        platform(1380.0, 538.0, 20.0, 242.0, false),                     // 13 the far wall
        platform(400.0, 200.0, 480.0, 20.0, false),                      // 14 the roof beams
        platform(1100.0, 200.0, 300.0, 20.0, false),                     // 15
    };
    level.actors = {
        actor("box", Kind::box, 1320.0, 780.0, {Verb::hop}),
        actor("biter", Kind::mob, 1170.0, 810.0),
        actor("snail", Kind::snail, 1010.0, 372.0, {Verb::chase}),  // under the lantern stone
        actor("exit", Kind::door, 600.0, 800.0, {Verb::bite}),
    };
    return level;
}

}  // namespace yw::levels
