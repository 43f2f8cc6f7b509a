/*
 * Plays and describes a route that lends the snail two verbs to open a gate, then takes both back.
 * The chase ends on the exit, which comes to the waiting frog. Guide entries match the stages by
 * index.
 */
#include "content/routes/room24_route.h"

#include "content/official_demo.h"

namespace yw::room24_route {

Guide guide() {
    return {
        {"把牙交给蜗牛", "先把月鳍的「啃咬」交给蜗牛，再把箱子的「追逐」也交给它。"},
        {"倒挂着开门", "蜗牛追着青蛙，倒挂在屋檐下爬到木闸边，把它咬开。"},
        {"收回牙齿", "木闸一开就取回「啃咬」还给月鳍，等蜗牛从栈道下面爬回来。"},
        {"请门过来", "借走蜗牛的「追逐」，跳到木闸下面，交给出口，让门走到身边。"},
    };
}

void run(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    // The bite goes in before the chase so that stage 2 takes it out first; the chase still on the
    // snail then draws it back within reach.
    w.take_action("biter");
    w.give_action("snail");
    w.take_action("box");
    w.give_action("snail");

    w.stage(1);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "hanging_gate"); }, 2400);

    w.stage(2);
    w.take_action("snail");
    w.give_action("biter");
    demo.wait_until(w, [](const World& v) {
        const Actor* snail = v.entity("snail");
        return snail && center(*snail).x < 830.0 && snail->pos.y > 590.0;
    });
    w.take_action("snail");
    demo.move(w, 895.0);
    demo.jump_to(w, 1020.0, 240);
    demo.jump_to(w, 1000.0, 240);

    w.stage(3);
    w.give_action("exit");
    demo.wait_until(
        w, [](const World& v) { return v.state == PlayState::won; }, 2400);
}

}  // namespace yw::room24_route
