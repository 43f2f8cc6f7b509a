// Catalogue entry 13, campaign 14.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_deep_descent() {
    LevelLayout level;
    level.id = "deep_descent";
    level.title = "借到最后一层";
    level.subtitle = "14 · 极难 / 双跳与回借";
    level.note = "（布局未完成）借到最后一层。";  // TODO(layout)
    level.hints = unwritten_hints(6);             // TODO(layout)
    level.spawn = {550.0, 515.0};
    level.bounds = Rect{40.0, 180.0, 1500.0, 720.0};
    provisional_room(level, 31,
                     {{"relay", Kind::box, {Verb::chase, Verb::hop}},
                      {"box", Kind::box, {Verb::hop}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
