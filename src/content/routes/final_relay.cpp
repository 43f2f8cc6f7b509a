// Route and guide of hard_last_borrow (catalogue 12).

#include "content/routes/route_list.h"

namespace yw::routes {

// Each entry describes the stage of the same index in final_relay, so the two must change
// together.
Guide final_relay_guide(int) {
    return {
        {"借追逐给箱子", "隔着木板取下楼下月鳍的「追逐」，交给箱子，领它到高架下面。"},
        {"把追逐借回来", "取下箱子的「跳跃」再还给它，就能取到「追逐」，还给月鳍。"},
        {"先上高架", "踩着跳起来的箱子上高架，沿石廊走过木门，月鳍在楼下跟着去咬门。"},
        {"再退回来", "木门一开就沿原路退回木板西头，月鳍跟回来，掉进脚下的浅坑。"},
        {"收牙进门", "隔着木板取下月鳍的「啃咬」，从窄井跳下钻过低道，爬上来穿过木门进门。"},
    };
}

void final_relay(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    demo.move(w, 400.0);
    w.take_action("biter");
    w.give_action("box");
    demo.move(w, 170.0);
    // The box has to arrive before stage 1 takes its chase, because without the chase it stops
    // following.
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x < 240.0;
    });

    w.stage(1);
    // A take brings the first verb held. The box holds hop, then chase; giving the hop back makes
    // that chase, then hop, so the second take gets the chase.
    w.take_action("box");
    w.give_action("box");
    w.take_action("box");
    demo.move(w, 330.0);
    w.give_action("biter");
    demo.move(w, 180.0);

    w.stage(2);
    demo.ride_box(w, 400.0);
    demo.jump_to(w, 250.0, 240);
    demo.walk(w, 950.0);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "gate"); }, 2400);

    w.stage(3);
    // Just off the shelf's end, so the frog lands on the plank and not down the shaft beside it.
    demo.walk(w, 92.0);
    // Since y grows downward, feet past 530 tell the plank from the shelf, where grounded alone
    // could already hold.
    demo.wait_until(w, [](const World& v) {
        return v.player.grounded && OfficialDemo::feet(v.player) > 530.0;
    });
    demo.wait_until(w, [](const World& v) {
        const Actor* biter = v.entity("biter");
        return biter && biter->grounded && biter->pos.y + biter->size.y > 702.0;
    });

    w.stage(4);
    // The chase came back in stage 1 behind the bite, so one take yields the bite.
    w.take_action("biter");
    demo.walk(w, 82.0);
    demo.wait_until(w, [](const World& v) {
        return v.player.grounded && OfficialDemo::feet(v.player) > 760.0;
    });
    demo.walk(w, 1150.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
