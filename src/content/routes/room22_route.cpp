/*
 * Plays and describes a route in which two boxes take turns as the frog's lift. The chase of
 * "upper" first brings "box" over, and riding that reaches the middle floor. From there both verbs
 * of "box" move to "upper", which then follows the frog and lifts it towards the door. The guide
 * entries match the stages of the run by index.
 */
#include "content/routes/room22_route.h"

#include "content/official_demo.h"

namespace yw::room22_route {

Guide guide() {
    return {
        {"借追逐去叫箱", "取下中层箱子的「追逐」，走近远处的跳跃箱交给它，让它跟过来。"},
        {"骑箱上中层", "站在中层木台下，跳上跟来的箱子，借它的跳跃穿过木台。"},
        {"把跳跃让出去", "在中层取下下面箱子的「跳跃」，交给中层那只箱子。"},
        {"再借回追逐", "再把下面箱子的「追逐」也借上来交给它，让它跟你走到门台边。"},
        {"跳上门台", "踩上跳起的箱子，升到最高处时向左跳上门台，进门。"},
    };
}

void run(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    w.take_action("upper");
    demo.move(w, 1100.0);
    w.give_action("box");
    demo.move(w, 820.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x < 900.0;
    });

    w.stage(1);
    demo.ride_box(w, 470.0);
    // Empty support rules out standing on the box itself.
    demo.wait_until(w, [](const World& v) {
        return v.player.grounded && v.player.support.empty() && OfficialDemo::feet(v.player) < 475.0;
    });

    w.stage(2);
    // The box had its hop before the chase was added, so the hop comes out first.
    w.take_action("box");
    w.give_action("upper");

    w.stage(3);
    w.take_action("box");
    w.give_action("upper");
    demo.move(w, 690.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* upper = v.entity("upper");
        return upper && upper->grounded && center(*upper).x < 760.0;
    });

    w.stage(4);
    demo.ride_actor(w, "upper", 300.0);
    demo.jump_to(w, 500.0, 240);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::room22_route
