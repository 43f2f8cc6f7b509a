// Route and guide of hard_pair_return (catalogue 11).
// hard_pair hands hard_pair_return over to it.

#include "content/routes/route_list.h"

namespace yw::routes {

Guide hard_return_guide(int) {
    return {
        {"踩箱上石台", "跳跃箱一路跟着青蛙，站上去，借它的跳跃登上石台。"},
        {"收回追逐", "收回跳跃箱的「追逐」，贴着墙，隔着墙下的缝交给里面的箱子。"},
        {"门踩箱翻墙", "箱子钻到门下面，门踩着它跳过石墙，落到青蛙身边。"},
    };
}

// The box is ridden before its chase is taken: without the chase it would stay where it stood.
// The frog waits against the wall, so that the friend box stops under the door and not beyond,
// and steps back once the door stands on the wall, so that it comes down on the frog's side.
void hard_return(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    demo.move(w, 530.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x > 460.0;
    });
    demo.ride_box(w, 500.0);
    demo.jump_to(w, 620.0, 240);

    w.stage(1);
    demo.move(w, 545.0);
    w.take_action("box");
    demo.move(w, 736.0);
    w.give_action("friend");

    w.stage(2);
    demo.wait_until(
        w, [](const World& v) {
            const Actor* door = v.entity("exit");
            return door && door->grounded && OfficialDemo::feet(*door) < 340.0;
        },
        2400);
    demo.move(w, 640.0);
    demo.wait_until(
        w, [](const World& v) { return v.state == PlayState::won; }, 2400);
}

}  // namespace yw::routes
