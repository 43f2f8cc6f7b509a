// Catalogue entry 27, campaign 28.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_borrow_from_the_destination() {
    LevelLayout level;
    level.id = "borrow_from_the_destination";
    level.title = "借过以后";
    level.subtitle = "28 · 高难 / 回路里的约定";
    level.note = "（布局未完成）借过以后。";  // TODO(layout)
    level.hints = unwritten_hints(4);         // TODO(layout)
    level.spawn = {650.0, 520.0};
    level.bounds = Rect{400.0, 200.0, 1000.0, 640.0};
    provisional_room(level, 16,
                     {{"box", Kind::box, {Verb::hop}},
                      {"biter", Kind::mob, {}},
                      {"snail", Kind::snail, {Verb::chase}},
                      {"exit", Kind::door, {Verb::bite}}});
    return level;
}

}  // namespace yw::levels
