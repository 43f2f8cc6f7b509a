// The paired-box route of hard_pair_relay (catalogue 10) and the first part of hard_pair_return
// (11), which it hands over to hard_return. The guide here is hard_pair_relay's.

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

bool landed(const World& w) {
    return w.player.grounded;
}

// hard_pair_relay: the far box's chase fetches the hopping box to the lintel; from the lintel
// the hop is parked on the far box before the chase is taken too, so that neither box ever
// walks into the water; on the far bank both verbs make the far box a hopping follower.
void pair_relay(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, landed);
    w.stage(0);
    demo.move(w, 790.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* relay = v.entity("relay");
        return relay && relay->grounded && relay->pos.x < 1065.0;
    });
    w.take_action("relay");
    demo.move(w, 500.0);
    w.give_action("box");
    demo.move(w, 790.0);
    demo.wait_until(
        w, [](const World& v) {
            const Actor* box = v.entity("box");
            return box && center(*box).x > 700.0 && box->grounded;
        },
        1200);

    w.stage(1);
    demo.ride_box(w, 300.0);
    demo.wait_until(w, [](const World& v) {
        return v.player.grounded && v.player.support.empty() && OfficialDemo::feet(v.player) < 345.0;
    });
    demo.move(w, 800.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && v.player.grounded;
    });
    w.take_action("box");
    w.give_action("relay");
    w.take_action("box");

    w.stage(2);
    demo.walk(w, 1200.0);
    demo.wait_until(w, landed);
    w.give_action("relay");
    demo.move(w, 1350.0);
    demo.ride_actor(w, "relay", 300.0);
    demo.jump_to(w, 1450.0, 240);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace

Guide hard_pair_guide(int) {
    return {
        {"隔岸借追逐", "对岸箱子的「追逐」够得着：借来交给跳跃箱，让它跟到横梁下。"},
        {"停放跳跃", "踩着跳跃箱上横梁，取下「跳跃」停放在对岸箱子上，再取回「追逐」。"},
        {"对岸登高台", "走过横梁，把「追逐」也还给对岸箱子，跟着它跳上高台进门。"},
    };
}

void hard_pair(OfficialDemo& demo, DemoRecorder& w) {
    if (w.level_index == 11) {
        hard_return(demo, w);
        return;
    }
    pair_relay(demo, w);
}

}  // namespace yw::routes
