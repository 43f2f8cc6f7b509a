// Route and guide of borrowed_lift (catalogue 14).

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

// The base has just come down from a hop: a climb started now is not cut short by the next one.
bool base_resting(const World& w) {
    const Actor* base = w.entity("base");
    return base && base->grounded && base->hop_timer > 0.7;
}

// From the floor under the ridge: up the base's bare edge, onto the crate, then off the top of
// the stack's next hop onto the ridge.
void lift_ridge(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, base_resting, 600);
    demo.jump_to(w, 1110.0, 120);
    demo.wait_until(w, base_resting, 600);
    demo.jump_to(w, 1062.0, 120);
    demo.wait_until(w, [](const World& v) {
        const Actor* base = v.entity("base");
        return base && base->vel.y < -60.0;
    });
    demo.wait_until(w, [](const World& v) {
        const Actor* base = v.entity("base");
        return base && base->vel.y > -60.0;
    });
    demo.jump_to(w, 1200.0, 240);
}

}  // namespace

Guide borrowed_lift_guide(int) {
    return {
        {"把牙借给箱子", "走到岸边，取下坑里月鳍的「啃咬」，交给木架上的箱子。"},
        {"咬断木架", "箱子咬断脚下的木架，落在矮栏里的底座上，叠成两层。"},
        {"立刻收牙", "箱子一落下就收回「啃咬」，不然它会把下面的底座咬坏。"},
        {"引梯出栏", "跳到山脊下的地面，叠好的箱子会跟着你跳出矮栏。"},
        {"踩梯登脊", "踩着底座露出的边缘爬上箱顶，跳到最高处时跳上山脊。"},
    };
}

void borrowed_lift(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    demo.move(w, 590.0);
    w.take_action("biter");
    demo.move(w, 760.0);
    w.give_action("crate");

    w.stage(1);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "crate_shelf"); }, 2400);

    w.stage(2);
    w.take_action("crate");

    w.stage(3);
    demo.walk(w, 1137.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* base = v.entity("base");
        const Actor* crate = v.entity("crate");
        return base && crate && base->grounded && crate->support == "base" &&
               center(*base).x > 1060.0;
    });

    w.stage(4);
    lift_ridge(demo, w);
    demo.walk(w, 1262.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
