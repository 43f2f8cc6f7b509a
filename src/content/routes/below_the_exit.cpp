// Route and guide of below_the_exit (catalogue 15).

#include <cmath>

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

const Actor* box(const World& w) {
    return w.entity("box");
}

// Off the ledge to the open ground between ledge and perch, where nothing caps a hop; borrow the
// box's chase once standing on it, so that it hops in place, and leave its top for the perch.
void lower_right_up(OfficialDemo& demo, DemoRecorder& w) {
    demo.walk(w, 948.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* b = box(v);
        return b && b->grounded && b->hop_timer > 0.7 && std::abs(center(*b).x - 890.0) < 8.0;
    });
    demo.jump_to(w, 895.0, 120);
    w.take_action("box");
    demo.wait_until(w, [](const World& v) { return box(v) && box(v)->vel.y < -80.0; }, 300);
    demo.wait_until(w, [](const World& v) { return box(v) && box(v)->vel.y > -80.0; }, 300);
    demo.jump_to(w, 1057.0, 240);
}

// The door steps down onto the wooden roof, walks to the frog's side and chews through it.
void lower_roof_cross(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "room_roof"); }, 2400);
    demo.wait_until(w, [](const World& v) {
        const Actor* door = v.entity("exit");
        return door && door->grounded && OfficialDemo::feet(*door) > 690.0;
    });
}

// Down from the perch to the tunnel's mouth, outside the reach of the door's teeth.
void lower_right_down(OfficialDemo& demo, DemoRecorder& w) {
    demo.walk(w, 900.0);
    demo.walk(w, 1050.0);
}

}  // namespace

Guide below_the_exit_guide(int) {
    return {
        {"乘箱上高台", "跳到箱子上借走它的「追逐」，让它原地跳，借势跳上窄窗边的高台。"},
        {"送门下高台", "把「追逐」交给门，再取来月鳍的「啃咬」也交给门，门会走下高台。"},
        {"咬穿屋顶", "门走到木屋顶的窗边一头，把屋顶咬穿，落进下面的石屋。"},
        {"洞口收牙", "下到矮洞口，先把「追逐」还给箱子，再收回「啃咬」，钻进石屋。"},
    };
}

void below_the_exit(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    lower_right_up(demo, w);

    w.stage(1);
    w.give_action("exit");
    demo.move(w, 940.0);
    w.take_action("biter");
    demo.move(w, 1057.0);
    w.give_action("exit");

    w.stage(2);
    lower_roof_cross(demo, w);

    w.stage(3);
    lower_right_down(demo, w);
    w.take_action("exit");
    w.give_action("box");
    w.take_action("exit");
    demo.walk(w, 1140.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
