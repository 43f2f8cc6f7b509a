// Catalogue entry 20, campaign 21.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_underpass_relay() {
    LevelLayout level;
    level.id = "underpass_relay";
    level.title = "楼上借，楼下还";
    level.subtitle = "21 · 极难 / 上下分路与交叉回借";
    level.note = "（布局未完成）楼上借，楼下还。";  // TODO(layout)
    level.hints = unwritten_hints(4);               // TODO(layout)
    level.spawn = {300.0, 400.0};
    level.bounds = Rect{40.0, 40.0, 1400.0, 840.0};
    provisional_room(level, 29,
                     {{"snail", Kind::snail, {}},
                      {"box", Kind::box, {Verb::hop, Verb::chase}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
