#include "content/routes/room23_route.h"

#include "content/official_demo.h"

namespace yw::room23_route {

Guide guide() {
    return {
        {"引箱子贴住木闸", "站上地窖屋顶，井里的箱子追到木闸旁；退回井边，取走它的「追逐」。"},
        {"把追逐停在楼上", "把「追逐」交给楼上的箱子，再从架上的月鳍取来「啃咬」。"},
        {"井里咬开木闸", "回到井边，把「啃咬」交给井里的箱子，它贴着木闸咬上三口。"},
        {"调换动作顺序", "取下箱子的「跳跃」再还给它，「啃咬」就排到了第一格。"},
        {"收回啃咬", "取走箱子的「啃咬」，井里不再有危险。"},
        {"带楼上箱子下楼", "跳进井里，等箱子落稳再走进地窖，楼上的箱子也跟着掉下来。"},
        {"踩箱子进门", "等箱子停在石台前，踩上它再跳上石台，走进出口。"},
    };
}

void run(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    // From the roof the box is drawn to the gate's side of its well; one step back, it stays.
    demo.walk(w, 1340.0);
    demo.move(w, 1340.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x > 1264.0;
    });
    demo.move(w, 1300.0);
    w.take_action("box");

    w.stage(1);
    demo.walk(w, 900.0);
    demo.move(w, 900.0);
    w.give_action("upper");
    w.take_action("biter");

    w.stage(2);
    // Give from the bank's edge: on the roof, "upper" would follow into the well.
    demo.walk(w, 1213.0);
    demo.move(w, 1213.0);
    w.give_action("box");
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "low_gate"); }, 2400);

    w.stage(3);
    w.take_action("box");
    w.give_action("box");

    w.stage(4);
    w.take_action("box");

    w.stage(5);
    demo.move(w, 1250.0, 300);
    // Step off the box between its hops, or it throws the frog back up.
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return v.player.grounded && box && box->grounded && box->hop_timer > 0.6;
    });
    demo.move(w, 1460.0, 650);
    // The upper box follows down the well and along the cellar floor.
    demo.wait_until(w, [](const World& v) {
        const Actor* upper = v.entity("upper");
        return upper && upper->grounded && OfficialDemo::feet(*upper) > 870.0 &&
               center(*upper).x > 1380.0;
    });

    w.stage(6);
    if (const Actor* upper = w.entity("upper")) demo.jump_to(w, center(*upper).x, 240);
    demo.jump_to(w, 1560.0, 240);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::room23_route
