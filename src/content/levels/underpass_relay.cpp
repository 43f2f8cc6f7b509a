// Catalogue entry 20, campaign 21. A two-storey stone house. Upstairs is a floor of one-way
// boards; downstairs the snail and the box wait on the flagstones, and the door's room sits behind
// a wooden gate at the top of a wall the frog cannot climb. Only the snail can get at the gate,
// and only from upstairs can the frog point it there: the boards are no surface for a snail, so
// the nearest stone to a frog upstairs is the gate's top. The snail needs the box's chase and the
// moonfin's bite, and the box's hop is in front of its chase, so the hop is parked on the
// moonfin upstairs first. Afterwards the chase and the hop go back to the box. A hole in the
// boards over the gap's foot is the quick way down: a frog on the flagstones draws the snail
// down the wall's face, and its chase comes off half-way down, where its teeth reach neither the
// box, nor the frog, nor the way in, so the snail keeps them. Led to the wall from upstairs, the
// box is given the hop from over the hole, and the frog drops through onto it.
//
// The stone slab over the door's room reaches the gate, so no line of sight gets through to the
// door before the gate is open: the door cannot be asked to bite its own way out.

#include "content/levels/level_list.h"

namespace yw::levels {

namespace {

// Stone floors and plank floors are laid in courses; the seams are flush.
void course(std::vector<Tile>& out, double x, double y, double width, double height, int pieces,
            bool thin = false) {
    const double w = width / pieces;
    for (int i = 0; i < pieces; ++i) out.push_back(platform(x + i * w, y, w, height, thin));
}

}  // namespace

LevelLayout build_underpass_relay() {
    LevelLayout level;
    level.id = "underpass_relay";
    level.title = "楼上借，楼下还";
    level.subtitle = "21 · 极难 / 上下分路与交叉回借";
    level.note = "只有蜗牛够得着门前的木闸，只有站在楼上才能给它指路；楼上借走的跳跃，要带到楼下还给箱子。";
    level.hints = {
        "箱子的「跳跃」排在前面：站在楼板上隔着木板取下，停放在月鳍身上。",
        "等箱子跟到楼板下，取下「追逐」交给蜗牛。木板不算墙：站在楼上，离你最近的石头就是木闸顶。",
        "再把月鳍的「啃咬」交给蜗牛。木闸一开，从楼板的窟窿跳下楼，蜗牛会沿墙爬下来：趁它在墙半腰取下「追逐」，还给箱子。",
        "上楼取下月鳍身上的「跳跃」，在窟窿边把箱子引到墙边交给它，再跳到它身上，踩着它跳进门洞。",
    };
    level.spawn = {300.0, 400.0};
    level.bounds = Rect{40.0, 40.0, 1400.0, 840.0};
    std::vector<Tile>& t = level.terrain;
    course(t, 40.0, 400.0, 400.0, 20.0, 3);        // the stone slab over the door's room
    course(t, 440.0, 400.0, 120.0, 18.0, 1, true);  // the upstairs boards, one-way, with a
    course(t, 640.0, 400.0, 460.0, 18.0, 3, true);  // trap-hole over the gap's foot
    t.push_back(Tile{{440.0, 420.0, 40.0, 100.0}, false, 3, "gate"});
    t.push_back(platform(440.0, 500.0, 20.0, 20.0, false));  // the sill inside the gate
    course(t, 40.0, 520.0, 440.0, 160.0, 5);       // the wall under the door's room
    course(t, 40.0, 680.0, 1400.0, 200.0, 10);     // the flagstones downstairs
    // A stair of one-way steps back up at the far end.
    t.push_back(platform(1340.0, 620.0, 100.0, 18.0));
    t.push_back(platform(1220.0, 560.0, 100.0, 18.0));
    t.push_back(platform(1340.0, 500.0, 100.0, 18.0));
    t.push_back(platform(1220.0, 450.0, 100.0, 18.0));
    t.push_back(platform(1100.0, 400.0, 80.0, 18.0));
    level.actors = {
        actor("snail", Kind::snail, 540.0, 680.0),
        actor("box", Kind::box, 900.0, 680.0, {Verb::hop, Verb::chase}),
        actor("biter", Kind::mob, 100.0, 400.0, {Verb::bite}),
        actor("exit", Kind::door, 200.0, 520.0),
    };
    return level;
}

}  // namespace yw::levels
