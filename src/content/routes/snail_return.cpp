// Route and guide of snail_return (catalogue 19).
// snail_room hands snail_return over to it.

#include "content/routes/route_list.h"
#include "content/routes/snail_moves.h"

namespace yw::routes {

using snail_moves::box_still;
using snail_moves::landed;

Guide snail_return_guide(int) {
    return {
        {"牙交给蜗牛", "取下石廊上月鳍的「啃咬」，走到石廊东头，交给塔壁上的蜗牛。"},
        {"借跳跃上高台", "把下层月鳍的「跳跃」交给箱子，站在箱子上，随它跳上高处的小平台。"},
        {"追逐借上塔", "借走箱子的「追逐」交给蜗牛：它爬到与你齐高的塔壁，咬开石架上的木门。"},
        {"先借出啃咬", "木门一开，蜗牛就掉下去了：先收回它的「啃咬」，存到石廊顶上的月鳍身上。"},
        {"请门出来", "等蜗牛爬回来，借出它的「追逐」交给门；门走下石架，下去迎它。"},
    };
}

// The frog never sets foot in the tower: the snail carries the teeth and the chase up its wall,
// and both come out of it again -- the teeth to the spare moonfin before the falling snail can
// bite anything, the chase to the door, which walks off its shelf and drops to the hall.
void snail_return(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, landed);
    w.stage(0);
    w.take_action("biter");
    demo.walk(w, 540.0);
    demo.wait_until(w, landed);
    demo.wait_until(w, box_still);  // held back by the lip at the gallery's east end
    w.give_action("snail");

    w.stage(1);
    // From the very edge the frog sees past the gallery floor down to the hopper's stone.
    demo.walk(w, 580.0);
    demo.wait_until(w, landed);
    snail_moves::hop_off_box(demo, w, 15.0, 320.0, 570.0);  // onto the lookout

    w.stage(2);
    w.take_action("box");
    w.give_action("snail");
    demo.wait_until(w, [](const World& v) { return OfficialDemo::tile_gone(v, "shelf_gate"); },
                    2400);

    w.stage(3);
    w.take_action("snail");
    w.give_action("reserve");

    w.stage(4);
    // The snail climbs back towards the frog; take its chase while it is still on the tower's
    // face, below the shelf, where it cannot stand in the door's way.
    demo.wait_until(
        w,
        [](const World& v) {
            const Actor* snail = v.entity("snail");
            return snail && snail->snail_attached && v.take_error("snail").empty();
        },
        2400);
    w.take_action("snail");
    demo.move(w, 630.0);  // the door is just within reach from the lookout's east end
    w.give_action("exit");
    demo.wait_until(
        w,
        [](const World& v) {
            const Actor* door = v.entity("exit");
            return door && door->grounded && OfficialDemo::feet(*door) > 600.0;
        },
        1200);
    demo.walk(w, 800.0);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
