// One snail step: cling to the outline when it is within reach, and then spring off, crawl
// towards the frog or sit still; otherwise fall and steer like any body. The outline itself,
// the nearest contact and the crawl's destination are the files snail_outline.cpp,
// snail_contact.cpp and snail_destination.cpp.

#include "core/snail_motion.h"

#include <algorithm>

#include "core/snail_geometry.h"
#include "core/world.h"

namespace yw {

using snail::dist;
using snail::sign;

void SnailMotion::step(World& w, Actor& e, double dt) {
    // The tiles of this step are those the outline was last checked against: nothing to do.
    const std::uint64_t tiles = w.tiles_version();
    if (tiles == 0 || tiles != checked_tiles_ || generation_ != checked_generation_) {
        rebuild(w.terrain);
        checked_tiles_ = tiles;
        checked_generation_ = generation_;
    }
    const Vec2 origin = e.pos;
    e.bite_feedback = std::max(0.0, e.bite_feedback - dt);
    e.hop_timer = std::max(0.0, e.hop_timer - dt);
    e.snail_air = std::max(0.0, e.snail_air - dt);

    const Vec2 frog = center(w.player);
    const std::optional<OutlineContact> contact = nearest_clinging(center(e));
    bool clings = contact && e.snail_air <= 0.0;
    if (clings) {
        const OutlineEdge& face = edges[static_cast<std::size_t>(contact->edge)];
        e.pos = contact->point - e.size / 2.0;
        e.snail_normal = face.normal;
        e.grounded = true;
        e.support.clear();
        e.vel = {};
        if (carries(e, Verb::hop) && e.hop_timer <= 0.0) {
            // Straight away from the face: up from a floor, down from a ceiling, off a wall.
            e.vel = e.snail_normal * HOP_SPEED;
            e.snail_air = HOP_AIR_TIME;
            e.hop_timer = HOP_PERIOD;
            w.emit(EventKind::hop, center(e));
            clings = false;
        } else if (carries(e, Verb::chase) && dist(center(e), frog) > CHASE_DEAD_ZONE) {
            const Vec2 goal = destination(*contact, frog);
            const Vec2 to_goal = goal - contact->point;
            const double room = dist(goal, contact->point);
            const double most = SPEED * dt;
            const Vec2 motion = room <= most ? to_goal : to_goal * (most / room);
            e.pos += motion;
            e.vel = motion / dt;
            const double along = motion.x * -e.snail_normal.y + motion.y * e.snail_normal.x;
            if (std::abs(along) > 0.001) e.snail_facing = sign(along);
        }
    } else {
        e.snail_normal = {0.0, -1.0};
    }

    if (!clings) {
        if (e.snail_air <= 0.0) {
            e.vel.x = carries(e, Verb::chase) ? sign(frog.x - center(e).x) * SPEED : 0.0;
            if (e.grounded && carries(e, Verb::hop) && e.hop_timer <= 0.0) {
                e.vel.y = -HOP_SPEED;
                e.hop_timer = HOP_PERIOD;
                e.snail_air = HOP_AIR_TIME;
                e.grounded = false;
                e.support.clear();
                w.emit(EventKind::hop, center(e));
            }
        }
        e.vel.y = std::min(e.vel.y + GRAVITY * dt, OBJECT_FALL_CAP);
        w.move_body(e, dt);
    }

    e.snail_attached = clings;
    e.delta = e.pos - origin;
}

}  // namespace yw
