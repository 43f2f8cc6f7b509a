// Route and guide of learn_bite (catalogue 6). lesson hands it over after stage 0 and the
// landing: watch the stump go, carry the chase over the pit, call the biter through the crawlway
// to the hatch, and take its bite the moment the hatch is gone.

#include "content/routes/route_list.h"

namespace yw::routes {

Guide crawl_lesson_guide(int) {
    return {
        {"看它啃开木桩", "坑里的月鳍会咬坏身边的木头，也会咬你。借来追逐，跳过坑。"},
        {"引它钻缝开门", "把追逐交给啃咬月鳍，站到木盖右边的石头上，它会钻过低缝咬开木盖。"},
        {"先收牙再下去", "木盖一开就在洞口右边吸走它的啃咬，再跳下洞，从它底下走进亮着灯的门。"},
    };
}

void crawl_lesson(OfficialDemo& demo, DemoRecorder& w) {
    demo.wait_until(w, [](const World& world) { return OfficialDemo::tile_gone(world, "lesson_sample"); });
    w.take_action("friend");
    demo.walk(w, 340.0);

    // The walkway hides the pit; its very edge looks down on the biter.
    w.stage(1);
    demo.move(w, 284.0);
    w.give_action("biter");
    demo.move(w, 790.0);
    demo.wait_until(w, [](const World& world) { return OfficialDemo::tile_gone(world, "lesson_hatch"); },
                    2400);

    // From the rock just right of the hole the tongue slips past the walkway's corner.
    w.stage(2);
    demo.move(w, 725.0);
    demo.wait_until(w, [](const World& world) { return world.take_error("biter").empty(); });
    w.take_action("biter");
    demo.move(w, 654.0, 120);
    demo.walk(w, 100.0);  // hopping the curb in the door's room
    demo.wait_until(w, [](const World& world) { return world.state == PlayState::won; });
}

}  // namespace yw::routes
