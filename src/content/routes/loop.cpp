// Route and guide of round_trip_02 (catalogue 1).

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

// The ground-floor half of the loop: the biter upstairs is led to the gate from below, its teeth
// are taken back through the plank floor as soon as the gate is open, and they go to the moonfin
// by the cupboard.
void loop_setup(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    w.take_action("friend");
    demo.walk(w, 900.0);
    w.give_action("biter");

    w.stage(1);
    demo.walk(w, 705.0);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "gate"); }, 2400);

    w.stage(2);
    w.take_action("biter");

    w.stage(3);
    demo.walk(w, 390.0);
    w.give_action("friend");
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "cupboard"); }, 2400);
}

}  // namespace

Guide loop_guide(int) {
    return {
        {"楼下牵楼上", "取下脚边月鳍的「追逐」，隔着木板楼面交给楼上会咬的月鳍。"},
        {"引它咬门", "在楼下走到木门下方，楼上的月鳍跟过去顶着木门啃。"},
        {"隔板收牙", "木门一开，立刻隔着木板收回「啃咬」，别让它进屋咬出口。"},
        {"牙带回楼下", "把「啃咬」交给木柜边的月鳍，它会咬开柜门，放出里面的跳跃。"},
        {"借来跳跃", "取下柜里月鳍的「跳跃」，交给木板下的箱子。"},
        {"踩箱上楼", "踩着跳起来的箱子，穿过木板楼面上到楼上。"},
        {"绕回出口", "在楼上往左走，穿过木门的缺口，走到石头楼面上的出口。"},
    };
}

void loop(OfficialDemo& demo, DemoRecorder& w) {
    loop_setup(demo, w);

    w.stage(4);
    w.take_action("hopper");
    demo.walk(w, 940.0);
    w.give_action("box");

    w.stage(5);
    demo.ride_box(w, 880.0);
    demo.jump_to(w, 950.0, 240);
    demo.wait_until(w, [](const World& v) {
        return v.player.grounded && OfficialDemo::feet(v.player) < 845.0;
    });

    w.stage(6);
    demo.walk(w, 300.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
