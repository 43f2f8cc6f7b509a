// Catalogue entry 10, campaign 08.

#include "content/levels/level_list.h"

namespace yw::levels {

// Two banks and one hop. The hopping box has to carry the frog up to the lintel on this side,
// and then the same hop has to be handed across the gap to the second box, which is the only
// way onto the door's shelf. The second box's chase is the only verb in reach at the start.
LevelLayout build_hard_pair_relay() {
    LevelLayout level;
    level.id = "hard_pair_relay";
    level.title = "隔岸相望";
    level.subtitle = "08 · 高难 / 停放与跨岸接力";
    level.note = "一份「跳跃」要用两次：先在这岸送你上横梁，再隔着水交给对岸的箱子。";
    level.hints = {
        "对岸箱子的「追逐」够得着：借来交给这岸的跳跃箱，让它跟到横梁下。",
        "踩上跳跃箱，借它的跳跃穿过横梁，站到上面去。",
        "取下箱子的「跳跃」先停放在对岸箱子上；这时只剩「追逐」，箱子就不会乱跳了。",
        "再取回「追逐」，走到对岸交给那只箱子，让它跟你到高台下，踩着它跳上去。",
    };
    level.spawn = {570.0, 500.0};
    level.bounds = Rect{40.0, 180.0, 1520.0, 530.0};
    level.terrain = {
        platform(40.0, 500.0, 740.0, 210.0, false),    // this bank
        platform(1040.0, 500.0, 520.0, 210.0, false),  // the far bank
        platform(1040.0, 480.0, 20.0, 20.0, false),    // a kerb that keeps the far box dry
        platform(620.0, 340.0, 460.0, 18.0),           // the lintel over the water
        platform(1380.0, 300.0, 180.0, 200.0, false),  // the door's shelf ...
        platform(1380.0, 260.0, 24.0, 40.0, false),    // ... and its lip
        platform(1540.0, 180.0, 20.0, 120.0, false),   // back wall of the shelf
    };
    level.actors = {
        actor("box", Kind::box, 200.0, 500.0, {Verb::hop}),
        actor("relay", Kind::box, 1150.0, 500.0, {Verb::chase}),
        actor("exit", Kind::door, 1470.0, 300.0, {Verb::chase}),
    };
    return level;
}

}  // namespace yw::levels
