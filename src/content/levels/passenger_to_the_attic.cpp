// Catalogue entry 26, campaign 27.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_passenger_to_the_attic() {
    LevelLayout level;
    level.id = "passenger_to_the_attic";
    level.title = "阁楼里的乘客";
    level.subtitle = "27 · 高难 / 小乘客先上楼";
    level.note = "（布局未完成）阁楼里的乘客。";  // TODO(layout)
    level.hints = unwritten_hints(4);             // TODO(layout)
    level.spawn = {1000.0, 500.0};
    level.bounds = Rect{600.0, 180.0, 940.0, 660.0};
    provisional_room(level, 14,
                     {{"box", Kind::box, {Verb::chase}},
                      {"biter", Kind::mob, {Verb::hop}},
                      {"snail", Kind::snail, {Verb::bite}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
