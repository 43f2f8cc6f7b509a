// Catalogue entry 15, campaign 16.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_below_the_exit() {
    LevelLayout level;
    level.id = "below_the_exit";
    level.title = "先借一条下路";
    level.subtitle = "16 · 四星挑战 / 先落门，再开顶";
    level.note = "（布局未完成）先借一条下路。";  // TODO(layout)
    level.hints = unwritten_hints(4);             // TODO(layout)
    level.spawn = {780.0, 530.0};
    level.bounds = Rect{480.0, 240.0, 1000.0, 500.0};
    provisional_room(level, 18,
                     {{"box", Kind::box, {Verb::chase, Verb::hop}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
