// Route and guide of deep_descent (catalogue 13).

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

bool actor_grounded(const World& v, std::string_view id) {
    const Actor* a = v.entity(id);
    return a && a->grounded;
}

// Up onto the perch over the top hatch on the relay's hop, with the biter drawn onto the hatch
// below; the frog rides out of its reach.
void descent_up(OfficialDemo& demo, DemoRecorder& w) {
    w.stage(1);
    demo.ride_actor(w, "relay", 400.0);
    demo.jump_to(w, 600.0, 240);
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "hatch_top"); }, 2400);

    w.stage(2);
    demo.wait_until(w, [](const World& v) { return actor_grounded(v, "biter"); });
    w.take_action("biter");
}

// The middle floor: down through the first hole, up on the low perch, teeth back to the biter;
// once the second hatch is gone its chase is borrowed back for the middle box, which follows the
// frog to the hole and drops through, and its teeth are taken before the frog follows.
void descent_mid(OfficialDemo& demo, DemoRecorder& w) {
    w.stage(3);
    demo.walk(w, 660.0);
    demo.wait_until(w, [](const World& v) {
        return v.player.grounded && OfficialDemo::feet(v.player) > 690.0;
    });
    demo.move(w, 780.0);
    demo.jump_to(w, 905.0, 240);

    w.stage(4);
    w.give_action("biter");
    demo.wait_until(
        w, [](const World& v) { return OfficialDemo::tile_gone(v, "hatch_mid"); }, 2400);

    w.stage(5);
    demo.wait_until(w, [](const World& v) { return actor_grounded(v, "biter"); });
    w.take_action("biter");
    demo.jump_to(w, 700.0, 240);
    demo.move(w, 650.0);
    w.give_action("box");
    demo.move(w, 780.0);
    demo.jump_to(w, 905.0, 240);
    w.take_action("biter");
}

}  // namespace

Guide descent_guide(int) {
    return {
        {"借追逐给月鳍", "取下中继箱的「追逐」，站到它顶上，再交给会咬的月鳍。"},
        {"骑箱上高架", "借中继箱的跳跃登上高架，月鳍追到脚下，站在顶层盖板上啃。"},
        {"收回啃咬", "顶层盖板一破，月鳍掉到中层，隔着破洞收回它的「啃咬」。"},
        {"跳到中层", "从破洞跳到中层，跳上中层盖板上方的矮架。"},
        {"把牙还回去", "把「啃咬」还给月鳍，它会站到中层盖板上啃。"},
        {"回借追逐", "中层一破，先把月鳍的「追逐」借给箱子，再取走它的「啃咬」。"},
        {"跳到最底层", "从破洞跳到最底层，箱子跟着你一起落下。"},
        {"踩箱进门", "领箱子走出塔外，到高台下踩着它跳上去进门。"},
    };
}

void descent(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& v) { return v.player.grounded; });
    w.stage(0);
    demo.move(w, 650.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* relay = v.entity("relay");
        return relay && relay->grounded && center(*relay).x > 585.0;
    });
    w.take_action("relay");
    demo.jump_to(w, 592.0, 240);
    w.give_action("biter");

    descent_up(demo, w);
    descent_mid(demo, w);

    w.stage(6);
    demo.walk(w, 830.0);
    demo.wait_until(w, [](const World& v) {
        return v.player.grounded && OfficialDemo::feet(v.player) > 870.0;
    });

    w.stage(7);
    demo.walk(w, 1230.0);
    demo.wait_until(w, [](const World& v) {
        const Actor* box = v.entity("box");
        return box && box->grounded && center(*box).x > 1150.0;
    }, 2400);
    demo.ride_box(w, 700.0);
    demo.jump_to(w, 1400.0, 240);
    demo.wait_until(w, [](const World& v) { return v.state == PlayState::won; });
}

}  // namespace yw::routes
