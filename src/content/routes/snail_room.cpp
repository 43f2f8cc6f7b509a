// The snail route of snail_wall (catalogue 17) and snail_relay (18), and the first part of
// snail_return (19), which it hands over to snail_return.

#include <cmath>

#include "content/routes/route_list.h"
#include "content/routes/snail_moves.h"

namespace yw::routes {
namespace {

using snail_moves::box_still;
using snail_moves::landed;

// snail_wall: the biter's teeth go to the snail first, so that it stays put until the frog
// stands high on the stair; then the runner's chase makes it climb the column to the frog's
// height, where it bites through the wooden gate.
void snail_wall(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, landed);
    w.stage(0);
    w.take_action("biter");
    w.give_action("snail");
    w.take_action("runner");

    w.stage(1);
    demo.jump_to(w, 345.0, 240);
    demo.jump_to(w, 430.0, 240);
    demo.jump_to(w, 530.0, 240);
    w.give_action("snail");
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "high_gate"); }, 2400);

    // With the gate gone the snail loses its hold and drops to the floor; it climbs back only
    // slowly, so the frog jumps in while it is down there, far below the gap.
    w.stage(2);
    demo.wait_until(w, [](const World& v) {
        const Actor* snail = v.entity("snail");
        return snail && OfficialDemo::feet(*snail) > 600.0;
    });
    demo.move(w, 570.0);
    demo.jump_to(w, 760.0, 240);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

// snail_relay: the snail carries the biter's teeth along the long ceiling to the attic's
// trapdoor, driven by the box's chase while the frog keeps to the lookout ledge; afterwards
// the teeth go home to the biter and the chase back to the box, which the fallen hopper then
// launches through the hole.
void snail_relay(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, landed);
    w.stage(0);
    w.take_action("biter");
    // The box trails the frog to the ledge and is its step up.
    demo.walk(w, 570.0);
    demo.wait_until(w, box_still);
    demo.jump_to(w, center(*w.entity("box")).x, 240);
    demo.jump_to(w, 505.0, 240);
    w.give_action("snail");

    w.stage(1);
    w.take_action("box");
    w.give_action("snail");
    // Under the ceiling's west end: the nearest rock to the frog is the ceiling just above it,
    // out of biting range, so the snail goes the long way round, past the trapdoor.
    demo.move(w, 470.0);
    demo.wait_until(w, [](const World& v) { return OfficialDemo::tile_gone(v, "trapdoor"); },
                    2400);

    w.stage(2);
    w.take_action("snail");
    w.give_action("biter");
    const Actor* snail = w.entity("snail");
    if (snail && snail->snail_normal.y < 0.5) {
        // It dropped through the hole with the trapdoor: call it west along the floor, clear of
        // the box's way to the hole, before taking the chase back.
        demo.jump_to(w, 380.0, 240);
        demo.move(w, 330.0);
        demo.wait_until(
            w,
            [](const World& v) {
                const Actor* s = v.entity("snail");
                return s && s->snail_attached && std::abs(s->vel.x) < 1.0;
            },
            2400);
    }
    w.take_action("snail");
    w.give_action("box");
    demo.walk(w, 880.0);
    demo.wait_until(w, landed);
    demo.wait_until(w, box_still);
    snail_moves::hop_off_box(demo, w, 25.0, 500.0, 1000.0);  // up through the hole
    demo.walk(w, 1150.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace

Guide snail_room_guide(int index) {
    switch (index) {
        case 17:
            return {
                {"把牙交给蜗牛", "取下台阶上月鳍的「啃咬」交给蜗牛，再借走跑动月鳍的「追逐」。"},
                {"引蜗牛上墙", "登上最高的平台，把「追逐」交给蜗牛，它会沿石柱爬到身边咬开木门。"},
                {"趁它落下进屋", "木门一开，蜗牛抓不住墙掉到地上。趁它还在下面，从缺口跳进小屋。"},
            };
        case 18:
            return {
                {"把牙交给蜗牛", "取下月鳍的「啃咬」，让箱子跟到小平台下，踩着它登上去，把牙交给蜗牛。"},
                {"引蜗牛过顶", "借走箱子的「追逐」交给蜗牛，守在平台上：它爬上石壁，沿天花板咬开木活板。"},
                {"动作还回去", "收回「啃咬」还给月鳍，「追逐」还给箱子；领箱子到洞口下，借月鳍的跳跃上阁楼。"},
            };
        default:
            return {};
    }
}

void snail_room(OfficialDemo& demo, DemoRecorder& w) {
    switch (w.level_index) {
        case 17:
            snail_wall(demo, w);
            break;
        case 18:
            snail_relay(demo, w);
            break;
        case 19:
            snail_return(demo, w);
            break;
        default:
            break;
    }
}

}  // namespace yw::routes
