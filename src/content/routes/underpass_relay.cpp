// Route and guide of underpass_relay (catalogue 20).

#include <cmath>

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

bool landed(const World& w) {
    return w.player.grounded;
}


// The moonfin hops once it holds the parked hop; transfers wait until it is back down.
bool biter_down(const World& v) {
    const Actor* biter = v.entity("biter");
    return biter && biter->grounded;
}

constexpr double LURE_SPOT = 700.0;   // on the flagstones, in reach of the wall's face
constexpr double SNAIL_LOW = 584.0;   // half-way down the wall's face its teeth reach nothing
constexpr double RIDE_SPOT = 592.0;   // the box's place under the hole, clear of the snail's reach

constexpr double HOLE_WEST = 536.0;   // the boards' edge on the near side of the hole
constexpr double HOLE_EAST = 664.0;   // and on the far side

// Upstairs across the hole in the boards, one way or the other, on foot to its edge.
void over_hole(OfficialDemo& demo, DemoRecorder& w, double to) {
    const bool east = to > OfficialDemo::frog_x(w);
    demo.move(w, east ? HOLE_WEST : HOLE_EAST);
    demo.jump_to(w, east ? HOLE_EAST : HOLE_WEST, 240);
    demo.move(w, to);
}

bool box_settled_right(const World& v) {
    const Actor* box = v.entity("box");
    return box && box->grounded && center(*box).x > 610.0;
}

}  // namespace

Guide underpass_relay_guide(int) {
    return {
        {"跳跃先停放", "箱子的「跳跃」排在前面：隔着楼板取下来，停放在楼上的月鳍身上。"},
        {"追逐交给蜗牛", "站在楼上等箱子跟过来，取下「追逐」交给蜗牛，它会爬向木闸顶。"},
        {"楼上借啃咬", "取下月鳍的「啃咬」，走回原处再交给蜗牛，别站在它头顶上。"},
        {"引蜗牛下墙", "木闸一开，从楼板的窟窿跳下楼；蜗牛沿墙爬下来找你，趁它在墙半腰取下「追逐」。"},
        {"追逐还给箱子", "把「追逐」还给箱子；牙留在墙上，离门洞和箱子都远。"},
        {"楼下还跳跃", "上楼取下月鳍的「跳跃」，站在窟窿边引箱子到墙边，交给它，跳下去踩着它进门洞。"},
    };
}

void underpass_relay(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, landed);
    w.stage(0);
    demo.move(w, 520.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x < 660.0;
    });
    w.take_action("box");
    demo.move(w, 400.0);
    demo.wait_until(w, biter_down);
    w.give_action("biter");

    w.stage(1);
    over_hole(demo, w, 680.0);
    demo.wait_until(w, box_settled_right);
    w.take_action("box");
    w.give_action("snail");

    w.stage(2);
    over_hole(demo, w, 400.0);
    demo.wait_until(w, biter_down);
    w.take_action("biter");
    over_hole(demo, w, 680.0);
    w.give_action("snail");

    // Down through the hole once the gate is gone: a frog on the flagstones draws the snail
    // down the wall's face, and its chase comes off half-way down, where its teeth stay clear
    // of the box, of the frog and of the way in.
    w.stage(3);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "gate"); }, 3600);
    demo.wait_until(w, [](const World& v) {  // the snail has come down on the gap's corner
        const Actor* snail = v.entity("snail");
        return snail && snail->snail_attached && std::abs(center(*snail).y - 504.0) < 3.0 &&
               center(*snail).x < 500.0;
    });
    demo.move(w, 610.0);  // into the hole
    demo.wait_until(w, landed);
    demo.walk(w, LURE_SPOT);
    demo.wait_until(
        w,
        [](const World& v) {
            const Actor* snail = v.entity("snail");
            return snail && snail->snail_attached && center(*snail).x < 500.0 &&
                   center(*snail).y > SNAIL_LOW;
        },
        2400);
    w.take_action("snail");

    w.stage(4);
    w.give_action("box");

    // Back up by the far stairs; the box follows the frog's x below the boards, and the hop
    // is given from over the hole, which the frog then drops through onto the box.
    w.stage(5);
    demo.walk(w, 1385.0);
    for (const double step : {1390.0, 1270.0, 1390.0, 1270.0, 1140.0}) demo.jump_to(w, step, 240);
    demo.walk(w, HOLE_EAST);
    over_hole(demo, w, 400.0);
    demo.wait_until(w, biter_down);
    w.take_action("biter");
    demo.move(w, RIDE_SPOT - 58.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && std::abs(center(*box).x - RIDE_SPOT) < 4.0;
    });
    w.give_action("box");
    demo.move(w, RIDE_SPOT);
    demo.ride_box(w, 500.0);
    demo.walk(w, 220.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
