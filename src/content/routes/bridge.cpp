// Route and guide of bridge_before_teeth_01 (catalogue 0).

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

const Actor* box_of(const World& v) {
    return v.entity("box");
}

constexpr double ON_ROOF = 1064.0;        // the roof's west end, clear of the gate
constexpr double GATE_WEST_END = 990.0;   // on the gate's top, in sight of the trough

// The box has dropped into the trough in front of the gate.
bool box_in_trough(const World& v) {
    const Actor* box = box_of(v);
    return box && box->grounded && OfficialDemo::feet(*box) > 661.0;
}

}  // namespace

Guide bridge_guide(int) {
    return {
        {"把追逐给箱子", "取下脚边月鳍的「追逐」交给箱子，让它跟着你走。"},
        {"亲手带牙过桥", "取下架上月鳍的「啃咬」拿在手里过桥，空箱子跟过来，木桥完好无损。"},
        {"登上木门顶", "踩着箱子跳上木门顶，箱子跟到门前，掉进浅槽出不来。"},
        {"让箱子咬门", "在门顶把「啃咬」交给箱子，退到屋顶上，等它把木门咬开。"},
        {"给牙让位", "取下箱子的「追逐」再还给它，「啃咬」排到前面，取下来停在屋里的月鳍身上。"},
        {"借跳跃回家", "取屋里月鳍的「跳跃」交给箱子，领它过桥回家，踩着它跳进石龛。"},
    };
}

void bridge(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    w.take_action("friend");
    demo.walk(w, 240.0);  // out from under the nook first: the box comes to the frog
    w.give_action("box");

    w.stage(1);
    w.take_action("biter");
    demo.walk(w, 960.0);

    w.stage(2);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = box_of(v);
        return box && box->grounded && center(*box).x > 890.0;
    });
    demo.jump_to(w, 900.0, 240);   // onto the box
    demo.jump_to(w, 1020.0, 240);  // onto the gate's top
    demo.move(w, ON_ROOF);         // the box follows and drops into the trough
    demo.wait_until(w, box_in_trough);

    w.stage(3);
    demo.move(w, GATE_WEST_END);  // the gate hides the trough from further east
    w.give_action("box");
    demo.move(w, ON_ROOF);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "gate"); }, 2400);

    w.stage(4);
    w.take_action("box");
    w.give_action("box");
    w.take_action("box");
    demo.jump_to(w, 880.0, 240);  // down onto the far bank, in sight of the shed
    w.give_action("hopper");

    w.stage(5);
    w.take_action("hopper");
    w.give_action("box");
    demo.walk(w, 215.0, 2400);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = box_of(v);
        return box && box->grounded && std::abs(center(*box).x - OfficialDemo::frog_x(v)) < 60.0;
    });
    demo.ride_box(w, 470.0);
    demo.jump_to(w, 100.0, 360);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
