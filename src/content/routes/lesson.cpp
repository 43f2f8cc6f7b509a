// The lesson route of the six lesson rooms (catalogue 2-7) and the guides of all but learn_bite,
// whose guide and second half live in crawl_lesson.cpp. Each room plays its own part between
// the common opening (stage 0, land) and, for 2-5, the common walk to the door (stage 2).

#include "content/routes/route_list.h"

namespace yw::routes {
namespace {

bool landed(const World& w) {
    return w.player.grounded;
}

void walk_part(OfficialDemo& demo, DemoRecorder& w) {
    w.stage(1);
    demo.walk(w, 900.0);
}

// The hop goes from the moonfin to the box at the ledge's foot; the frog rides the box up and
// jumps off while it is still rising.
void hop_part(OfficialDemo& demo, DemoRecorder& w) {
    w.take_action("hopper");
    w.stage(1);
    demo.walk(w, 520.0);
    w.give_action("box");
    demo.ride_box(w, 470.0);
    demo.jump_to(w, 800.0, 240);
}

// The frog takes the moonfin's chase, goes to the ledge's foot (over the box, which is too far
// for the tongue from the start), calls the box over with the chase, hops onto it and from there
// onto the ledge.
void chase_part(OfficialDemo& demo, DemoRecorder& w) {
    w.take_action("friend");
    demo.walk(w, 770.0);
    demo.move(w, 770.0);
    w.give_action("box");
    w.stage(1);
    demo.wait_until(w, [](const World& world) {
        const Actor* box = world.entity("box");
        return box && center(*box).x > 700.0 && box->vel.x == 0.0;
    });
    const Actor* box = w.entity("box");
    if (box) demo.jump_to(w, center(*box).x, 240);
    demo.jump_to(w, 880.0, 240);
    demo.walk(w, 1000.0);
}

// The chase goes onto the box from beyond it, so that it follows towards the stage; the hop
// follows from the moonfin behind; the frog leads the hopping box to the stage's foot and rides it.
void carrier_part(OfficialDemo& demo, DemoRecorder& w) {
    w.take_action("friend");
    demo.walk(w, 620.0);
    demo.move(w, 620.0);
    w.give_action("box");
    w.take_action("hopper");
    w.give_action("box");
    w.stage(1);
    demo.walk(w, 760.0);
    demo.move(w, 760.0);
    demo.ride_box(w, 470.0);
    demo.jump_to(w, 880.0, 240);
}

bool door_on_floor(const World& w) {
    const Actor* door = w.entity("exit");
    return door && door->grounded && OfficialDemo::feet(*door) > 650.0;
}

// The door borrows the bite for its sill, hands it back to the moonfin on the perch, then takes
// the chase and the hop and follows the frog off the slab's end. It ends on its own.
void exit_part(OfficialDemo& demo, DemoRecorder& w) {
    w.take_action("biter");
    demo.walk(w, 1110.0);
    demo.move(w, 1110.0);
    w.give_action("exit");
    demo.wait_until(w, [](const World& world) { return OfficialDemo::tile_gone(world, "door_sill"); });

    w.stage(1);
    w.take_action("exit");
    demo.walk(w, 200.0);
    demo.move(w, 200.0);
    w.give_action("biter");
    // The trailing moonfin catches up by itself.
    demo.wait_until(w, [](const World& world) { return world.take_error("friend").empty(); });
    w.take_action("friend");
    demo.walk(w, 900.0);
    demo.move(w, 900.0);
    w.give_action("exit");
    demo.walk(w, 420.0);
    demo.move(w, 420.0);
    w.take_action("hopper");
    demo.walk(w, 860.0);
    demo.move(w, 860.0);
    w.give_action("exit");

    w.stage(2);
    demo.walk(w, 250.0);
    demo.move(w, 250.0);
    demo.wait_until(w, door_on_floor, 2400);
    const Actor* door = w.entity("exit");
    if (door) demo.walk(w, center(*door).x);
    demo.wait_until(w, [](const World& world) { return world.state == PlayState::won; });
}

}  // namespace

void lesson(OfficialDemo& demo, DemoRecorder& w) {
    w.stage(0);
    demo.wait_until(w, landed);
    switch (w.level_index) {
        case 2:
            walk_part(demo, w);
            break;
        case 3:
            hop_part(demo, w);
            break;
        case 4:
            chase_part(demo, w);
            break;
        case 5:
            carrier_part(demo, w);
            break;
        case 6:
            crawl_lesson(demo, w);
            return;
        case 7:
            exit_part(demo, w);
            return;
        default:
            return;
    }
    w.stage(2);
    demo.move(w, 1080.0);
}

Guide lesson_guide(int index) {
    switch (index) {
        case 2:
            return {
                {"看清去路", "亮着灯的门在最高一级台阶上，先落地站稳。"},
                {"跳上台阶", "向右走，碰到台阶时跳起来，一级一级往上。"},
                {"走进出口", "站上最高一级后继续向右，走进亮着灯的门。"},
            };
        case 3:
            return {
                {"借走月鳍的跳跃", "石台太高，自己跳不上去。空手点击月鳍，吸走它的跳跃。"},
                {"交给箱子再登高", "把跳跃交给石台下的箱子，跳上去，等它升高时向右跳上石台。"},
                {"走进出口", "站稳后继续向右，走进亮着灯的门。"},
            };
        case 4:
            return {
                {"借来追逐叫箱子", "吸走月鳍的追逐，走到石台脚下，再把追逐交给箱子。"},
                {"让箱子当台阶", "箱子会跟到你身边。先跳上箱子，再从箱子跳上石台。"},
                {"走进出口", "登上后面的台阶，走进小屋里亮着灯的门。"},
            };
        case 5:
            return {
                {"两个动作给箱子", "越过箱子，把追逐交给它；再从后面的月鳍借来跳跃，也交给它。"},
                {"带它到台下登高", "箱子一边蹦一边跟来。走到高台脚下，跳上箱子，升高时向右跳。"},
                {"走进出口", "站上高台后一直向右，走进亮着灯的门。"},
            };
        case 7:
            return {
                {"借门啃开门槛", "把高处月鳍的啃咬交给门，门会咬掉身旁的木门槛。"},
                {"收牙，换上追逐跳跃", "从门上吸回啃咬还给月鳍，再把追逐和跳跃都交给门。"},
                {"请门自己过来", "走到木板左端外面，门会跳过石阶，落到地上来找你。"},
            };
        default:
            return {};
    }
}

}  // namespace yw::routes
