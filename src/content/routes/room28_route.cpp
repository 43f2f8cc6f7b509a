#include "content/routes/room28_route.h"

#include "content/official_demo.h"

namespace yw::room28_route {

Guide guide() {
    return {
        {"把跳跃借进石槽", "跳过廊道的缺口，取下箱子的「跳跃」，交给困在石槽里的月鳍。"},
        {"再借蜗牛的追逐", "取下灯石下蜗牛的「追逐」，也交给月鳍，它就会跳出石槽跟上来。"},
        {"领它钻过石楣", "回到地窖上方的廊道，月鳍从石楣下钻过去，停在木闸前。"},
        {"向出口借牙", "月鳍的「跳跃」排在前面，先取下寄给出口；出口的「啃咬」仍排在前面，取来交给月鳍。"},
        {"站上木闸顶", "站在木闸顶上等它连咬三口，木闸一倒，你跟着落进地窖。"},
        {"赶在前面进门", "一落地就往左走：月鳍带着牙慢慢跟来，你跑得比它快，先一步碰到出口。"},
    };
}

namespace {

constexpr double GALLERY_END = 830.0;  // over the cellar, at the gap's edge
constexpr double FAR_SPOT = 1150.0;    // over the trough, in reach of the box, the moonfin, the snail
constexpr double OVER_DOOR = 760.0;    // over the cellar, in reach of the door
constexpr double OVER_GAP = 870.0;     // at the gap's edge: sees past the gate, down to the moonfin
constexpr double ON_GATE = 846.0;      // on the gate's top alone, off the boards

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
    w.take_action("exit");  // its own teeth, still in front of the hop
    demo.move(w, OVER_GAP);
    w.give_action("biter");
    if (!still_going(w)) return;

    // On the gate's top the frog is west of the moonfin, which keeps chewing; when the gate
    // goes the frog drops into the cellar with it, well ahead of the teeth.
    w.stage(4);
    demo.move(w, ON_GATE);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "cellar_gate"); }, 2400);
    if (!still_going(w)) return;

    w.stage(5);
    demo.walk(w, 600.0, 1800);
    demo.wait_until(
        w, [](const World& v) { return v.state == PlayState::won; }, 1200);
}

}  // namespace yw::room28_route
