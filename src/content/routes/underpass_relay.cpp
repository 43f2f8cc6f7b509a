// Route and guide of underpass_relay (catalogue 20).

#include <cmath>

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

bool landed(const World& w) {
    return w.player.grounded;
}


// The moonfin hops once it holds the parked hop; transfers wait until it is back down.
bool biter_down(const World& v) {
    const Actor* biter = v.entity("biter");
    return biter && biter->grounded;
}

bool box_settled_right(const World& v) {
    const Actor* box = v.entity("box");
    return box && box->grounded && center(*box).x > 610.0;
}

}  // namespace

Guide underpass_relay_guide(int) {
    return {
        {"跳跃先停放", "箱子的「跳跃」排在前面：隔着楼板取下来，停放在楼上的月鳍身上。"},
        {"追逐交给蜗牛", "站在楼上等箱子跟过来，取下「追逐」交给蜗牛，它会爬向木闸顶。"},
        {"楼上借啃咬", "取下月鳍的「啃咬」，走回原处再交给蜗牛，别站在它头顶上。"},
        {"追逐还给箱子", "木闸一开，先取下蜗牛的「追逐」，隔着楼板还给楼下的箱子。"},
        {"收回啃咬", "再取下蜗牛的「啃咬」，走到月鳍旁边把它放回去。"},
        {"楼下还跳跃", "取下月鳍的「跳跃」带下楼交给箱子，踩着它跳进门洞。"},
    };
}

void underpass_relay(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, landed);
    w.stage(0);
    demo.move(w, 560.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x < 660.0;
    });
    w.take_action("box");
    demo.move(w, 400.0);
    demo.wait_until(w, biter_down);
    w.give_action("biter");

    w.stage(1);
    demo.move(w, 680.0);
    demo.wait_until(w, box_settled_right);
    w.take_action("box");
    w.give_action("snail");

    w.stage(2);
    demo.move(w, 400.0);
    demo.wait_until(w, biter_down);
    w.take_action("biter");
    demo.move(w, 680.0);
    w.give_action("snail");

    w.stage(3);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "gate"); }, 3600);
    demo.wait_until(w, [](const World& v) {
        const Actor* snail = v.entity("snail");
        return snail && snail->snail_attached && std::abs(center(*snail).y - 504.0) < 3.0 &&
               center(*snail).x < 500.0;
    });
    w.take_action("snail");
    w.give_action("box");

    w.stage(4);
    w.take_action("snail");
    demo.move(w, 400.0);
    demo.wait_until(w, biter_down);
    w.give_action("biter");

    w.stage(5);
    demo.move(w, 400.0);
    demo.wait_until(w, biter_down);
    w.take_action("biter");
    demo.walk(w, 1390.0);
    demo.walk(w, 700.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && landed(v) && OfficialDemo::feet(v.player) > 670.0;
    });
    w.give_action("box");
    demo.move(w, 503.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x < 570.0;
    });
    demo.ride_box(w, 500.0);
    demo.move(w, 220.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
