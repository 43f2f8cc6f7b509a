#include "content/routes/room26_route.h"

#include "content/official_demo.h"

namespace yw::room26_route {

Guide guide() {
    return {
        {"借来两样东西", "把月鳍的「跳跃」交给箱子，再取下月鳍的「啃咬」带在身上。"},
        {"隔岸的一跃", "跳进深沟，贴着对岸等箱子跟过来，骑着它跳上对岸。"},
        {"从下面开路", "隔着细缝把「啃咬」和箱子的「追逐」交给蜗牛，站到木活门左边等它咬开。"},
        {"跳进石厅", "木活门一开就跳进石厅，蜗牛挂在高处够不着你，走进出口。"},
    };
}

void run(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    w.take_action("biter");
    w.give_action("box");
    w.take_action("biter");

    w.stage(1);
    // Down into the gulf, against the far wall; the box follows and lands beside the frog.
    demo.walk(w, 1137.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return v.player.grounded && v.player.pos.y > 560.0 && box && box->grounded &&
               box->pos.y > 560.0 && center(*box).x > 1070.0;
    });
    OfficialDemo::ride_box(w, 440.0);
    demo.jump_to(w, 1202.0, 240);

    w.stage(2);
    w.give_action("snail");  // through the slit, straight down
    demo.move(w, 1164.0);
    // Down in the gulf the box is hidden by the bank's edge; it shows at the top of a hop.
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->vel.y < -500.0;
    });
    w.take_action("box");
    demo.move(w, 1202.0);
    w.give_action("snail");
    demo.move(w, 1300.0);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "trapdoor"); }, 2400);

    w.stage(3);
    demo.move(w, 1365.0);
    // Down in the hall the snail stays on the ceiling, far above the frog's head: its teeth
    // can stay where they are.
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    demo.walk(w, 1235.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::room26_route
