// The snail route of snail_wall (catalogue 17) and snail_relay (18), and the first part of
// snail_return (19), which it hands over to snail_return.

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

bool landed(const World& w) {
    return w.player.grounded;
}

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

    w.stage(2);
    w.take_action("snail");
    demo.move(w, 570.0);
    demo.jump_to(w, 760.0, 240);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace

Guide snail_room_guide(int index) {
    switch (index) {
        case 17:
            return {
                {"把牙交给蜗牛", "取下台阶上月鳍的「啃咬」交给蜗牛，再借走跑动月鳍的「追逐」。"},
                {"引蜗牛上墙", "登上最高的平台，把「追逐」交给蜗牛，它会沿石柱爬到身边咬开木门。"},
                {"收牙进屋", "木门一开就收回蜗牛的「啃咬」，从缺口跳进小屋。"},
            };
        case 18:
            return unwritten_guide(3);  // TODO(route)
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
            break;  // TODO(route)
        case 19:
            snail_return(demo, w);
            break;
        default:
            break;
    }
}

}  // namespace yw::routes
