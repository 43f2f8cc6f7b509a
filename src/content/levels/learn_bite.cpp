// Catalogue entry 6, campaign 06.
// Fixed by the lesson cues: terrain[3] is the wood "lesson_hatch" and the last tile is the
// wood "lesson_sample"; the crawl page opens once the sample is gone and the frog stands at x >=
// 220.

#include "content/levels/level_list.h"
#include "content/levels/provisional.h"

namespace yw::levels {

// TODO(layout): stand-in room with the level's counts; replace the provisional_room call
// with the authored tiles and objects, and the note and hints with real texts.
LevelLayout build_learn_bite() {
    LevelLayout level;
    level.id = "learn_bite";
    level.title = "开路后，先收牙";
    level.subtitle = "06 · 啃咬与钻缝";
    level.note = "（布局未完成）开路后，先收牙。";  // TODO(layout)
    level.hints = unwritten_hints(3);               // TODO(layout)
    level.spawn = {120.0, 540.0};
    provisional_room(level, 9,
                     {{"friend", Kind::mob, {Verb::chase}},
                      {"biter", Kind::mob, {Verb::bite}},
                      {"exit", Kind::door, {}}});
    return level;
}

}  // namespace yw::levels
