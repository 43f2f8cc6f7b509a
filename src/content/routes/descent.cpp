// Route and guide of deep_descent (catalogue 13): up to the teeth on the chasing box
// (descent_up), down to the trapdoor and the well with them (descent_mid), then out to the door.

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

bool landed(const World& w) {
    return w.player.grounded;
}

// Stages 0-2: the chasing box follows to the foot of the high ledge and lifts the frog onto it,
// where the moonfin's bite is borrowed.
void descent_up(OfficialDemo& demo, DemoRecorder& w) {
    w.stage(0);
    demo.move(w, 340.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* relay = v.entity("relay");
        return relay && relay->grounded && center(*relay).x < 420.0;
    });

    w.stage(1);
    demo.ride_actor(w, "relay", 320.0);
    demo.jump_to(w, 230.0, 240);
    demo.wait_until(w, [](const World& v) {
        return landed(v) && v.player.support.empty() && OfficialDemo::feet(v.player) < 335.0;
    });

    w.stage(2);
    w.take_action("biter");
}

// Stages 3-5: down beside the trapdoor, the bite goes to the box on it; once the box has dropped
// into the well its hop is taken and given back, which puts the bite first to be taken home.
void descent_mid(OfficialDemo& demo, DemoRecorder& w) {
    w.stage(3);
    demo.walk(w, 1000.0);
    demo.wait_until(w, landed);
    w.give_action("box");

    w.stage(4);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "trapdoor"); }, 1800);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && OfficialDemo::feet(*box) > 870.0;
    });

    w.stage(5);
    demo.move(w, 1118.0);
    w.take_action("box");
    w.give_action("box");
    w.take_action("box");
}

}  // namespace

Guide descent_guide(int) {
    return {
        {"跟来的箱子", "中层的箱子会追着你走：走到高台下面，等它跟到脚边。"},
        {"借跳上高台", "踩上箱子，等它跳到最高处时向左跳上高台。"},
        {"取下啃咬", "高台上只有月鳍有牙：取下它的「啃咬」，一路带下去。"},
        {"交给木板上的箱子", "跳下高台，下到木板旁的石台，把「啃咬」交给木板上的箱子。"},
        {"咬穿木板", "站远一点，等箱子把脚下的木板咬穿，掉进最底层的井里。"},
        {"先取跳跃再收牙", "取的总是第一个动作：取下「跳跃」还给箱子，再取回「啃咬」。"},
        {"跳进井底", "从破洞跳下去，落在不再咬人的箱子上。"},
        {"借跳出井", "等箱子跳到最高处，向右走上井沿，再走下去进门。"},
    };
}

void descent(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, landed);
    descent_up(demo, w);
    descent_mid(demo, w);

    w.stage(6);
    demo.walk(w, 1170.0);
    demo.wait_until(w, [](const World& v) {
        return landed(v) && v.player.support == "box" && OfficialDemo::feet(v.player) > 800.0;
    });

    w.stage(7);
    demo.ride_box(w, 690.0);
    demo.move(w, 1300.0);
    demo.move(w, 1470.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
