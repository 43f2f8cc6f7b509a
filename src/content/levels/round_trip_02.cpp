// Catalogue entry 1, campaign 12.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_round_trip_02() {
    LevelLayout level;
    level.id = "round_trip_02";
    level.title = "绕一圈，带回来";
    level.subtitle = "12 · 综合挑战 / 上下层回路 / 单屏全景";
    level.note = "（布局未完成）绕一圈，带回来。";  // TODO(layout)
    level.hints = unwritten_hints(5);               // TODO(layout)
    level.spawn = {350.0, 1060.0};
    level.bounds = Rect{40.0, 500.0, 1760.0, 600.0};
    provisional_room(level, 11,
                     {{"friend", Kind::mob, {Verb::chase}},
                      {"hopper", Kind::mob, {Verb::hop}},
                      {"box", Kind::box, {}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
