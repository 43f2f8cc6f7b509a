#include "content/routes/room28_route.h"

#include "content/official_demo.h"

namespace yw::room28_route {

Guide guide() {
    return {
        {"向出口借牙", "出口带着「啃咬」碰不得：走到近岸边，从它身上取走「啃咬」。"},
        {"咬开箱笼", "站到岩缝上，把「啃咬」交给崖下围栏里的箱子，等它咬开木栏。"},
        {"调换顺序收牙", "取下箱子的「跳跃」再还给它，收回「啃咬」，交给月鳍保管。"},
        {"借蜗牛的追逐", "取走对岸下蜗牛的「追逐」，交给箱子，它就会跟着青蛙走。"},
        {"跳进洼地", "从崖边跳进洼地，走到对岸下面，等箱子从围栏里跟出来。"},
        {"骑箱子登岸", "踩上跳起的箱子跳上对岸，走进已经没有牙的出口。"},
    };
}

void run(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    // Right at the cliff's edge the door is just in reach.
    demo.walk(w, 842.0);
    demo.move(w, 842.0);
    w.take_action("exit");

    w.stage(1);
    demo.move(w, 740.0);  // over the slit, the box straight below
    w.give_action("box");
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "cage_gate"); }, 2400);

    w.stage(2);
    w.take_action("box");
    w.give_action("box");
    w.take_action("box");
    demo.walk(w, 600.0);
    demo.move(w, 600.0);
    w.give_action("biter");

    w.stage(3);
    demo.walk(w, 842.0);
    demo.move(w, 842.0);
    w.take_action("snail");
    demo.move(w, 740.0);
    w.give_action("box");

    w.stage(4);
    demo.jump_to(w, 1000.0, 240);  // down into the hollow; the box comes out after the frog
    demo.walk(w, 1100.0);
    demo.move(w, 1100.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x > 1030.0;
    });

    w.stage(5);
    OfficialDemo::ride_box(w, 600.0);
    demo.jump_to(w, 1170.0, 240);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::room28_route
