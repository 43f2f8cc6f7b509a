// Catalogue entry 27, campaign 28. The door waits in a cellar under the one-way gallery the frog
// starts on, sunk between two stone kerbs so that it can never walk out, and it holds the only
// teeth in the room. A wooden gate closes the cellar. The moonfin that must carry the teeth to
// the gate sits in a trough at the far end: chase alone cannot lift it out, so it first needs the
// box's hop as well, and with two verbs aboard there is no room for the bite until the hop, which
// came first and so goes first, is taken off and parked. Parked on the door it waits behind the
// door's own teeth, which still come out first.
//
// A low stone lintel under the gallery lets only the moonfin through to the gate (the box is too
// tall, and the snail's outline does not pass), and the gate's top, flush with the gallery's
// boards, is where the frog waits: when the gate goes the frog drops into the cellar with it,
// west of the moonfin, and the moonfin, slower than the frog, never catches up with it on the
// way to the door. A ledge on the gate's top, under the boards, would let the frog slip
// sideways into the cellar without ever opening it.

#include "content/levels/level_list.h"

namespace yw::levels {

LevelLayout build_borrow_from_the_destination() {
    LevelLayout level;
    level.id = "borrow_from_the_destination";
    level.title = "借过以后";
    level.subtitle = "28 · 高难 / 回路里的约定";
    level.note = "唯一的「啃咬」在出口身上。借它去咬开木闸，可月鳍的两格都占着：动作总是先进先出，先给牙腾出位置。";
    level.hints = {
        "月鳍困在石槽里：光有「追逐」出不来，还得借箱子的「跳跃」。",
        "领它从石楣下钻到木闸前。两格都占满时装不下牙齿：先取下排在前面的「跳跃」，寄放在出口身上。",
        "出口的「啃咬」排在寄放的「跳跃」前面，隔着木廊取下来，交给木闸前的月鳍。",
        "站到木闸顶上等它咬：木闸一倒，你就跟着落进地窖，马上往左走，赶在慢吞吞的月鳍前面碰门。",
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
        platform(550.0, 784.0, 10.0, 16.0, false),                       // 8 the door's left kerb
        platform(640.0, 784.0, 10.0, 16.0, false),                       // 9 the door's right kerb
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
