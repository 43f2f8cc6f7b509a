// Catalogue entry 18, campaign 19. Grown from the snail_wall room: it keeps that room's spawn.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_snail_relay() {
    LevelLayout level = build_snail_wall();
    level.id = "snail_relay";
    level.title = "墙上的接力";
    level.subtitle = "19 · 多物种接力 / 动作还给载体";
    level.note = "（布局未完成）墙上的接力。";  // TODO(layout)
    level.hints = unwritten_hints(3);           // TODO(layout)
    level.bounds = Rect{40.0, 140.0, 1200.0, 570.0};
    provisional_room(level, 13,
                     {{"snail", Kind::snail, {}},
                      {"box", Kind::box, {Verb::chase}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"hopper", Kind::mob, {Verb::hop}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
