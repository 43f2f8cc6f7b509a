// Catalogue entry 9, campaign 10.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_medium_one_bite() {
    LevelLayout level;
    level.id = "medium_one_bite";
    level.title = "这一口，留给谁";
    level.subtitle = "10 · 钻缝开路与载体接力";
    level.note = "（布局未完成）这一口，留给谁。";  // TODO(layout)
    level.hints = unwritten_hints(4);               // TODO(layout)
    level.spawn = {1100.0, 520.0};
    provisional_room(level, 8,
                     {{"box", Kind::box, {Verb::chase}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"hopper", Kind::mob, {Verb::hop}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
