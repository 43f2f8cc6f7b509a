#pragma once
// Moves shared by the snail rooms' routes (snail_room.cpp, snail_return.cpp).

#include <cmath>
#include <string_view>

#include "content/official_demo.h"

namespace yw::routes::snail_moves {

inline bool landed(const World& w) {
    return w.player.grounded;
}

// The box has stopped trailing the frog.
inline bool box_still(const World& w) {
    const Actor* box = w.entity("box");
    return box && box->grounded && std::abs(box->vel.x) < 1.0;
}

// Borrows the hopper's hop, steps onto the box (aiming dx from its centre), lends it the hop,
// and jumps off towards x once the box carrying the frog has risen above top_y.
inline void hop_off_box(OfficialDemo& demo, DemoRecorder& w, double dx, double top_y, double x) {
    w.take_action("hopper");
    demo.jump_to(w, center(*w.entity("box")).x + dx, 240);
    w.give_action("box");
    demo.wait_until(
        w,
        [top_y](const World& v) {
            const Actor* box = v.entity("box");
            return box && box->vel.y < 0.0 && box->pos.y < top_y && v.player.support == "box";
        },
        600);
    demo.jump_to(w, x, 240);
}

}  // namespace yw::routes::snail_moves
