// Route and guide of borrowed_twice (catalogue 16).

#include <cmath>

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

const Actor* box(const World& w) {
    return w.entity("box");
}

// Wait under the ledge's left end for the box, which stops a chase-length short of the frog, just
// clear of the ledge; board it as it lands and jump off the top of its next hop onto the ledge.
void relay_up(OfficialDemo& demo, DemoRecorder& w) {
    demo.walk(w, 800.0);
    demo.walk(w, 975.0);
    demo.move(w, 975.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* b = box(v);
        return b && b->grounded && b->hop_timer > 0.7 && std::abs(center(*b).x - 917.0) < 10.0;
    });
    demo.jump_to(w, center(*box(w)).x, 120);
    demo.wait_until(w, [](const World& v) { return box(v) && box(v)->vel.y < -80.0; }, 300);
    demo.wait_until(w, [](const World& v) { return box(v) && box(v)->vel.y > -80.0; }, 300);
    demo.jump_to(w, 1040.0, 240);
}

// From the ledge's left edge the box below is in sight; from just short of the biter the door
// is, through the slit under its pen's wall.
void relay_back(OfficialDemo& demo, DemoRecorder& w) {
    demo.move(w, 945.0);
}
void relay_window(OfficialDemo& demo, DemoRecorder& w) {
    demo.move(w, 1060.0);
}

// The door hops out over its wall after the frog and comes down wherever the frog is.
void relay_across(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) {
        const Actor* door = v.entity("exit");
        return v.state != PlayState::playing ||
               (door && door->grounded && center(*door).x < 1270.0);
    }, 2400);
}

// Meet it: walk to wherever it settled, dropping off the ledge if it went down to the ground.
void relay_low(OfficialDemo& demo, DemoRecorder& w) {
    for (int tries = 0; tries < 6 && w.state == PlayState::playing; ++tries) {
        const Actor* door = w.entity("exit");
        if (!door) return;
        demo.walk(w, center(*door).x, 240);
    }
}

}  // namespace

Guide borrowed_twice_guide(int) {
    return {
        {"借跳跃登台", "在岩台左端下面等箱子跟来，乘它的跳跃跳上岩台。"},
        {"把牙寄存起来", "取下岩台右边月鳍的「啃咬」，寄放在左边小石台上的月鳍身上。"},
        {"跳跃递给门", "从岩台左端取回箱子的「跳跃」，走到右边，透过围栏下的缝交给门。"},
        {"追逐也递过去", "再回左端取箱子的「追逐」，同样交给门。"},
        {"门翻出围栏", "有了跳跃和追逐，门会跳过围栏，朝你落下来。"},
        {"接住出口", "走到门落下的地方碰它。"},
    };
}

void borrowed_twice(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    relay_up(demo, w);

    w.stage(1);
    w.take_action("biter");
    relay_back(demo, w);
    w.give_action("reserve");

    w.stage(2);
    w.take_action("box");
    relay_window(demo, w);
    w.give_action("exit");

    w.stage(3);
    relay_back(demo, w);
    w.take_action("box");
    relay_window(demo, w);
    w.give_action("exit");

    w.stage(4);
    relay_across(demo, w);

    w.stage(5);
    relay_low(demo, w);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
