// Catalogue entry 13, campaign 14. Three floors of stone over the door's cellar, and the only
// teeth in the room are on the high ledge at the top. The frog rides the chasing box up to borrow
// the bite, carries it all the way down and lends it to the box waiting on the wooden trapdoor;
// the box eats through and drops into the well below, still biting. The well's rim is out of a
// frog's jump, so the way on is to stand on that box and ride its hop -- which means the bite has
// to come back first, and the box's hop sits in front of it.

#include "content/levels/level_list.h"

namespace yw::levels {

namespace {

// Floors are laid in stone courses so the cellar reads as masonry; the seams are flush.
void course(std::vector<Tile>& out, double x, double y, double width, double height, int stones) {
    const double w = width / stones;
    for (int i = 0; i < stones; ++i) out.push_back(platform(x + i * w, y, w, height, false));
}

}  // namespace

LevelLayout build_deep_descent() {
    LevelLayout level;
    level.id = "deep_descent";
    level.title = "借到最后一层";
    level.subtitle = "14 · 极难 / 双跳与回借";
    level.note = "唯一的「啃咬」在最高处，门在最深处：借上来，一路带下去，咬穿木板后还得收回。";
    level.hints = {
        "跟着你走的箱子会跳：站在高台下面，踩着它跳上去。",
        "取下高台月鳍的「啃咬」，一路带下去。",
        "下到木板旁的石台上，把「啃咬」交给木板上的箱子，站远一点。",
        "木板被咬穿，箱子掉进井底。要站在它上面借跳跃出井，所以先收回「啃咬」。",
        "取的总是第一个动作：先取下它的「跳跃」再还给它，「啃咬」就排到前面了。",
        "跳进井里落在箱子上，等它跳起时向右走上井沿，门就在下面。",
    };
    level.spawn = {550.0, 515.0};
    level.bounds = Rect{40.0, 180.0, 1500.0, 720.0};
    std::vector<Tile>& t = level.terrain;
    course(t, 40.0, 330.0, 260.0, 24.0, 2);    // the high ledge of the teeth
    course(t, 40.0, 515.0, 860.0, 45.0, 5);    // the spawn floor, in two courses
    course(t, 40.0, 560.0, 860.0, 40.0, 5);
    course(t, 40.0, 600.0, 1060.0, 40.0, 4);   // the trapdoor's floor and the ledge beside it
    t.push_back(Tile{{1100.0, 600.0, 140.0, 40.0}, false, 3, "trapdoor"});
    course(t, 1240.0, 600.0, 300.0, 40.0, 3);  // the roof over the door
    course(t, 40.0, 640.0, 1060.0, 240.0, 5);  // the bedrock left of the well
    course(t, 1100.0, 880.0, 440.0, 20.0, 2);  // the well's bottom and the door's floor
    course(t, 1240.0, 730.0, 60.0, 150.0, 2);  // the well's rim
    course(t, 1300.0, 800.0, 240.0, 80.0, 2);  // the door's floor
    level.actors = {
        actor("relay", Kind::box, 750.0, 515.0, {Verb::chase, Verb::hop}),
        actor("box", Kind::box, 1170.0, 600.0, {Verb::hop}),
        actor("biter", Kind::mob, 150.0, 330.0, {Verb::bite}),
        actor("exit", Kind::door, 1480.0, 800.0),
    };
    return level;
}

}  // namespace yw::levels
