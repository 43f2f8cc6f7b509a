// Route and guide of medium_one_bite (catalogue 9).

#include "content/routes/route_list.h"

namespace yw::routes {

Guide medium_bite_guide(int) {
    return {
        {"先给箱子跳跃", "把月鳍的「跳跃」交给一直跟着你的箱子，它就会边跟边跳。"},
        {"带着追逐翻柱", "在石柱下取走箱子的「追逐」，踩着它的跳跃翻过石柱。"},
        {"钻缝咬开木盖", "把「追逐」交给矮缝里的月鳍，站到木盖左边的石台上，引它钻到缝尽头咬开木盖。"},
        {"收牙下洞", "木盖一破，先跳过洞口在木板上收回「啃咬」，再跳下洞，从月鳍底下走到门前。"},
    };
}

void medium_bite(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    w.take_action("hopper");
    w.give_action("box");

    w.stage(1);
    demo.move(w, 1090.0);
    // The box must be on the frog's left before the next step, as it stops following once its
    // chase is gone.
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x < 1050.0;
    });
    // The hop given in stage 0 sits behind the box's own chase, so one take gets the chase and
    // leaves the hop for the ride.
    w.take_action("box");
    demo.ride_box(w, 400.0);
    demo.jump_to(w, 900.0, 240);

    w.stage(2);
    w.give_action("biter");
    demo.move(w, 222.0);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "gate"); }, 2400);

    w.stage(3);
    demo.jump_to(w, 360.0);
    // The bite comes out first because stage 2 added the chase behind it; the chase stays on the
    // biter.
    w.take_action("biter");
    demo.move(w, 274.0);
    demo.walk(w, 1100.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
