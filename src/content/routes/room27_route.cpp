#include "content/routes/room27_route.h"

#include <cmath>

#include "content/official_demo.h"

namespace yw::room27_route {

Guide guide() {
    return {
        {"借跳跃，摆好箱子", "把月鳍的「跳跃」交给箱子，站到小架子右边，让箱子停在架子下。"},
        {"小乘客先上楼", "箱子跳起，把架上的蜗牛顶上楼板；它倒挂着咬开木活门。"},
        {"收回啃咬", "活门咬开后，取回蜗牛的「啃咬」，免得上楼时被它咬到。"},
        {"骑箱子上阁楼", "把箱子引到活门正下方，骑着它跳进阁楼，走到出口。"},
    };
}

namespace {

inline constexpr const char* MSG_CARRIER_NOT_UP = "载体未能送到上层";

// Boards the box as ride_box does and rides it up through the hatch: done once the frog stands
// in the attic, or is carried with the box's top above the attic floor's underside.
void ride_to_attic(DemoRecorder& w) {
    for (int i = 0; i < 2400; ++i) {
        const Actor* box = w.entity("box");
        if (!box) break;
        const double dx = center(*box).x - OfficialDemo::frog_x(w);
        const bool jump = w.player.grounded && w.player.support != "box";
        w.step(OfficialDemo::DT, std::abs(dx) > 3.0 ? (dx > 0 ? 1.0 : -1.0) : 0.0, jump);
        box = w.entity("box");
        const bool up = w.player.grounded && OfficialDemo::feet(w.player) <= 340.1;
        const bool lifted = box && w.player.support == "box" && box->pos.y < 410.0;
        if (up || lifted) return;
        if (w.state != PlayState::playing) break;
    }
    w.error = MSG_CARRIER_NOT_UP;
}

}  // namespace

void run(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    demo.walk(w, 950.0);
    demo.move(w, 950.0);
    w.take_action("biter");
    w.give_action("box");
    demo.walk(w, 1348.0);
    demo.move(w, 1348.0);

    w.stage(1);
    // The box settles under the shelf; its next hop lifts the snail into the ceiling.
    demo.wait_until(w, [](const World& v) {
        const Actor* snail = v.entity("snail");
        return snail && snail->snail_attached && snail->snail_normal.y > 0.5;
    }, 1800);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "attic_hatch"); }, 2400);

    w.stage(2);
    w.take_action("snail");

    w.stage(3);
    demo.walk(w, 1418.0);
    demo.move(w, 1418.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x > 1350.0;
    });
    ride_to_attic(w);
    demo.jump_to(w, 1240.0, 240);
    demo.walk(w, 1000.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::room27_route
