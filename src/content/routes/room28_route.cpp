#include "content/routes/room28_route.h"

#include "content/official_demo.h"

namespace yw::room28_route {

Guide guide() {
    return {
        {"把跳跃借进石槽", "跳过廊道的缺口，取下箱子的「跳跃」，交给困在石槽里的月鳍。"},
        {"再借蜗牛的追逐", "取下灯石下蜗牛的「追逐」，也交给月鳍，它就会跳出石槽跟上来。"},
        {"领它钻过石楣", "回到地窖上方的廊道，月鳍从石楣下钻过去，停在木闸前。"},
        {"向出口借牙", "跳跃寄给出口，追逐先还蜗牛；取出口的「啃咬」给月鳍，再把「追逐」排在它后面。"},
        {"咬开木闸", "月鳍连咬三口，木闸倒下，它跟着青蛙钻进地窖。"},
        {"先收牙，再进门", "先进先出，先取下的正是「啃咬」。从缺口跳下，越过月鳍进地窖碰门。"},
    };
}

namespace {

constexpr double GALLERY_END = 830.0;  // over the cellar, at the gap's edge
constexpr double FAR_SPOT = 1150.0;    // over the trough, in reach of the box, the moonfin, the snail
constexpr double OVER_DOOR = 760.0;    // over the cellar, in reach of the door
constexpr double OVER_GAP = 870.0;     // at the gap's edge: sees past the gate, down to the moonfin

bool still_going(const DemoRecorder& w) {
    return w.error.empty() && w.state == PlayState::playing;
}

// Across the gallery's gap, one way or the other.
void cross_gap(OfficialDemo& demo, DemoRecorder& w, double from, double to) {
    demo.move(w, from);
    demo.jump_to(w, to, 240);
}

}  // namespace

void run(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    cross_gap(demo, w, GALLERY_END, 990.0);
    demo.move(w, FAR_SPOT);
    w.take_action("box");
    w.give_action("biter");
    if (!still_going(w)) return;

    w.stage(1);
    w.take_action("snail");
    w.give_action("biter");
    if (!still_going(w)) return;

    w.stage(2);
    cross_gap(demo, w, 945.0, 760.0);
    demo.move(w, OVER_DOOR);
    demo.wait_until(
        w,
        [](const World& v) {
            const Actor* biter = v.entity("biter");
            return biter && center(*biter).x < 900.0 && biter->grounded;
        },
        2400);
    if (!still_going(w)) return;

    w.stage(3);
    demo.move(w, OVER_GAP);
    w.take_action("biter");  // the hop, which came first
    demo.move(w, OVER_DOOR);
    w.give_action("exit");  // parked on the door, which only bounces between its kerbs
    demo.move(w, OVER_GAP);
    w.take_action("biter");  // the chase, lent back to the snail for a moment
    w.give_action("snail");
    demo.move(w, OVER_DOOR);
    w.take_action("exit");  // the door's own teeth
    demo.move(w, OVER_GAP);
    w.give_action("biter");
    w.take_action("snail");
    w.give_action("biter");  // bite first, chase after it
    if (!still_going(w)) return;

    w.stage(4);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "cellar_gate"); }, 2400);
    if (!still_going(w)) return;

    w.stage(5);
    w.take_action("biter");
    demo.move(w, 890.0);  // over the gap: down beside the fallen gate
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    demo.walk(w, 600.0, 1800);
    demo.wait_until(
        w, [](const World& v) { return v.state == PlayState::won; }, 1200);
}

}  // namespace yw::room28_route
