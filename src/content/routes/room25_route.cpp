#include "content/routes/room25_route.h"

#include <string_view>

#include "content/official_demo.h"

namespace yw::room25_route {

Guide guide() {
    return {
        {"先收起牙齿", "从台阶下到木台，取下蜗牛的「啃咬」，停放在柱顶的月鳍身上。"},
        {"送蜗牛上楼", "取月鳍的「跳跃」交给蜗牛，它从石台一跃，倒挂在阁楼底下。"},
        {"取回跳跃", "趁蜗牛还没跳回去，取走它的「跳跃」，还给月鳍。"},
        {"把牙送上去", "从月鳍身上取回「啃咬」，交给倒挂在阁楼下的蜗牛。"},
        {"石台上借追逐", "先跳上石台，再取下木台下箱子的「追逐」交给蜗牛，别在它身下起跳。"},
        {"站到木板边下", "沿石台走到木地板左端的正下方，蜗牛沿着阁楼底面跟过来。"},
        {"咬穿阁楼地板", "蜗牛停在木地板边上连咬三口，地板断开。"},
        {"门连箱子落下", "地板一断，门连着箱子落下。蜗牛仍倒挂在阁楼底下，牙够不到石台，不必收回。"},
        {"接回出口", "出口落到石台旁，走过去碰到它就过关。"},
    };
}

namespace {

constexpr double WEST_SPOT = 1235.0;  // on the landing, in reach of the moonfin and the box
constexpr double EAST_SPOT = 1385.0;  // on the landing, in reach of the snail
constexpr double PEDESTAL_SPOT = 1585.0;  // on the pedestal's west end, in reach of the box
constexpr double UNDER_CORNER = 1740.0;  // under the attic, by its wooden floor

// A phase may end the recording early: a refused transfer, a wait that ran out, or a lost frog.
bool still_going(const DemoRecorder& w) {
    return w.error.empty() && w.state == PlayState::playing;
}

void go_to(OfficialDemo& demo, DemoRecorder& w, double x) {
    demo.walk(w, x);
    demo.move(w, x);
}

// The snail and the moonfin are not in reach from one spot: take here, carry, give there.
void carry(OfficialDemo& demo, DemoRecorder& w, std::string_view from, double to_x,
           std::string_view to) {
    w.take_action(from);
    go_to(demo, w, to_x);
    w.give_action(to);
}

}  // namespace

void run(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    go_to(demo, w, EAST_SPOT);  // down the steps to the landing
    carry(demo, w, "snail", WEST_SPOT, "biter");
    if (!still_going(w)) return;

    w.stage(1);
    carry(demo, w, "biter", EAST_SPOT, "snail");
    demo.wait_until(w, [](const World& v) {
        const Actor* snail = v.entity("snail");
        return snail && snail->snail_attached && snail->snail_normal.y > 0.5;
    });
    if (!still_going(w)) return;

    w.stage(2);
    carry(demo, w, "snail", WEST_SPOT, "biter");
    if (!still_going(w)) return;

    w.stage(3);
    carry(demo, w, "biter", EAST_SPOT, "snail");
    if (!still_going(w)) return;

    // Over to the pedestal before the snail has both verbs: once it chases with its teeth it
    // follows the frog along the attic's underside, and a jump beneath it would graze them.
    w.stage(4);
    demo.jump_to(w, PEDESTAL_SPOT, 240);
    demo.move(w, PEDESTAL_SPOT);
    w.take_action("box");
    w.give_action("snail");
    if (!still_going(w)) return;

    w.stage(5);
    demo.walk(w, UNDER_CORNER, 1800);
    demo.move(w, UNDER_CORNER);
    if (!still_going(w)) return;

    w.stage(6);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "attic_floor"); }, 2400);
    if (!still_going(w)) return;

    w.stage(7);

    w.stage(8);
    demo.walk(w, 1840.0);  // the door is still falling: meet it on the way down
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::room25_route
