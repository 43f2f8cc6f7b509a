#include "content/routes/room27_route.h"

#include <cmath>
#include <string>

#include "content/official_demo.h"

namespace yw::room27_route {

Guide guide() {
    return {
        {"接上小乘客", "月鳍总差一点跳不上阁楼。站到它左边，引箱子趁它跳起时钻到它身下。"},
        {"跳跃换给箱子", "月鳍落进阁楼后，把它的「跳跃」交给箱子；再取蜗牛的「啃咬」交给月鳍。"},
        {"木墙一倒就收牙", "薄木墙一口就倒，那一口也碰到了门。立刻收回「啃咬」，不然门会被咬坏。"},
        {"乘箱子上阁楼", "站上箱子，跟着它跳进阁楼，越过月鳍去碰门。"},
    };
}

namespace {

constexpr std::string_view MSG_CARRIER_FAILED = "载体未能送到上层";

constexpr double UNDER_ATTIC = 792.0;   // the box, coming from the right, stops under the moonfin
constexpr double SNAIL_SPOT = 1330.0;   // in reach of the snail, clear of its bite
constexpr double BESIDE_ATTIC = 1000.0; // in reach of the moonfin; the box stops clear of it

bool still_going(const DemoRecorder& w) {
    return w.error.empty() && w.state == PlayState::playing;
}

int sign(double v) {
    return (v > 0.0) - (v < 0.0);
}

// Like the box ride, but it also counts as done once the frog already stands up in the attic.
void ride_to_attic(DemoRecorder& w) {
    for (int i = 0; i < 2400; ++i) {
        const Actor* box = w.entity("box");
        if (!box) break;
        const double dx = center(*box).x - OfficialDemo::frog_x(w);
        const bool jump = w.player.grounded && w.player.support != "box";
        w.step(OfficialDemo::DT, std::abs(dx) > 3.0 ? sign(dx) : 0.0, jump);
        box = w.entity("box");
        if (w.player.grounded && OfficialDemo::feet(w.player) <= 340.1) return;
        if (box && w.player.support == "box" && box->pos.y < 410.0) return;
        if (w.state != PlayState::playing) break;
    }
    w.error = std::string(MSG_CARRIER_FAILED);
}

}  // namespace

void run(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    demo.walk(w, UNDER_ATTIC);
    demo.move(w, UNDER_ATTIC);
    demo.wait_until(w, [](const World& v) {
        const Actor* biter = v.entity("biter");
        return biter && biter->support == "box";
    });
    if (!still_going(w)) return;

    w.stage(1);
    demo.wait_until(
        w,
        [](const World& v) {
            const Actor* biter = v.entity("biter");
            return biter && biter->grounded && biter->support.empty() &&
                   OfficialDemo::feet(*biter) <= 340.1;
        },
        2400);
    // Up in the attic the moonfin needs its hop no more: the box will lift the frog with it.
    demo.walk(w, BESIDE_ATTIC);
    demo.move(w, BESIDE_ATTIC);
    w.take_action("biter");
    w.give_action("box");
    demo.walk(w, SNAIL_SPOT);
    demo.move(w, SNAIL_SPOT);
    w.take_action("snail");
    demo.walk(w, BESIDE_ATTIC);
    demo.move(w, BESIDE_ATTIC);
    w.give_action("biter");
    if (!still_going(w)) return;

    // The thin partition goes at the first bite, which grazes the door behind it too: the
    // teeth must come away before two more bites finish the door.
    w.stage(2);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "attic_partition"); }, 2400);
    w.take_action("biter");
    if (!still_going(w)) return;

    w.stage(3);
    ride_to_attic(w);
    demo.wait_until(w, [](const World& v) {
        return v.player.grounded && OfficialDemo::feet(v.player) <= 340.1;
    });
    demo.walk(w, 700.0, 1800);
    demo.wait_until(
        w, [](const World& v) { return v.state == PlayState::won; }, 1200);
}

}  // namespace yw::room27_route
