// Route and guide of medium_return_verb (catalogue 8): hop up the left terrace, fetch the chase,
// take the hop back off the box, lead the box under the loft and give the hop back at the right
// terrace.

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

bool box_rests_right(const World& w) {
    const Actor* box = w.entity("box");
    return box && center(*box).x > 900.0 && box->vel.x == 0.0 && box->grounded;
}

}  // namespace

Guide medium_return_guide(int) {
    return {
        {"借跳跃登左台", "从木格下吸走阁楼月鳍的跳跃，交给箱子，骑着它跳上左台。"},
        {"给追逐，取回跳跃", "把台上月鳍的追逐交给箱子，再从箱子吸一次：先出来的是跳跃。"},
        {"带箱子去右台", "只会跟人的箱子不会蹦进阁楼。到右台脚下还它跳跃，骑它上台进门。"},
    };
}

void medium_return(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& world) { return world.player.grounded; });
    w.stage(0);
    w.take_action("hopper");
    demo.walk(w, 370.0);
    demo.move(w, 370.0);
    w.give_action("box");
    demo.ride_box(w, 480.0);
    demo.jump_to(w, 215.0, 240);

    w.stage(1);
    w.take_action("friend");
    demo.wait_until(w, [](const World& world) { return world.give_error("box").empty(); });
    w.give_action("box");
    demo.wait_until(w, [](const World& world) { return world.take_error("box").empty(); });
    w.take_action("box");

    w.stage(2);
    demo.walk(w, 1015.0);
    demo.move(w, 1015.0);
    demo.wait_until(w, box_rests_right, 1800);
    w.give_action("box");
    demo.ride_box(w, 470.0);
    demo.jump_to(w, 1100.0, 240);
    demo.walk(w, 1170.0);
}

}  // namespace yw::routes
