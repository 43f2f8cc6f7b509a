// Route and guide of bridge_before_teeth_01 (catalogue 0).

#include "content/routes/route_list.h"

namespace yw::routes {

Guide bridge_guide(int) {
    return {
        {"把追逐给箱子", "取下月鳍的「追逐」交给箱子，让它跟着你走。"},
        {"亲手带牙过桥", "自己拿着「啃咬」过桥，空箱子跟过来，木桥完好无损。"},
        {"登上木门顶", "踩着小台阶跳上木门顶，空箱子一路跟到木门跟前。"},
        {"让箱子咬门", "把「啃咬」交给箱子，退到屋顶上，等它顶着木门咬开。"},
        {"从缺口跳下", "木门一破，从屋顶左端跳进缺口，箱子还在外面啃，碰不到你。"},
        {"走进出口", "落地后向右走，碰到亮着灯的门就过关。"},
    };
}

void bridge(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    w.take_action("friend");
    w.give_action("box");

    w.stage(1);
    w.take_action("biter");
    demo.walk(w, 860.0);

    w.stage(2);
    demo.jump_to(w, 920.0, 240);
    demo.jump_to(w, 1010.0, 240);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x > 940.0;
    });

    w.stage(3);
    w.give_action("box");
    demo.move(w, 1060.0);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "gate"); }, 2400);

    // The box chews on at the gate's old place, but it stands outside the slot: the frog drops
    // through the slot well clear of its reach.
    w.stage(4);
    demo.move(w, 1013.0, 60);
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });

    w.stage(5);
    demo.walk(w, 1080.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
