/*
 * Advances the animation state kept in each creature's PoseState and derives frames and joints
 * from it. The advance functions write the state from movement and timers; the frame, leg and
 * mouth functions only read their inputs, so a step has to be advanced before it is drawn. Walking
 * and crawling phases grow with distance covered rather than time, which ties the steps to the
 * ground.
 */
#include "present/creature_poses.h"

namespace yw::present {

namespace frog_pose {

// Picks one mode in fixed priority: air, landing, walking, idle. Walking needs a speed above 4
// units a second, and a zero dt never counts as walking.
void advance(const Actor& p, PoseState& s, double dt, double travel, const Timers& t) {
    const bool walking =
        p.grounded && dt > 0.0 && std::abs(travel) / dt > 4.0 && t.landing_left <= 0.0;
    std::string_view mode;
    int frame = 0;
    if (!p.grounded) {
        mode = "air";
        // Maps vertical speed to an air pose: -488 gives 1, -244 gives 2.5, 0 gives 4, and a fall
        // of 280 or more gives 5.
        double target = p.vel.y < 0.0 ? lerp(1.0, 4.0, clamp01((p.vel.y + 488.0) / 488.0))
                                      : lerp(4.0, 5.0, clamp01(p.vel.y / 280.0));
        // Early in a launch the pose is held at 0, which shows frame 13.
        if (t.launch_left > 0.035) {
            s.sprite_air = 0.0;
            target = 0.0;
        }
        s.sprite_air = move_toward(s.sprite_air, target, 24.0 * dt);
        frame = 13 + std::clamp(static_cast<int>(std::lround(s.sprite_air)), 0, 5);
    } else if (t.landing_left > 0.0) {
        mode = "land";
        // Resetting to 1 on the ground lets a fall without a launch start near frame 14 instead of
        // at an old air pose.
        s.sprite_air = 1.0;
        frame = t.landing_left > 0.08 ? 19 : 20;
    } else if (walking) {
        mode = "walk";
        s.sprite_cycle += std::abs(travel) / WALK_DISTANCE;
        frame = 1 + static_cast<int>(s.sprite_cycle * WALK_COUNT) % WALK_COUNT;
    } else {
        mode = "idle";
        s.sprite_air = 1.0;
        // Blinks for the last 0.17 of each 3.6 of idle time.
        frame = std::fmod(t.idle_time, 3.6) > 3.43 ? BLINK_FRAME : 0;
    }
    s.sprite_blend = std::max(0.0, s.sprite_blend - dt);
    // Must run before the mode and index are overwritten below, as it saves the outgoing frame to
    // blend from. Frame changes within a mode start no blend.
    if (mode != s.sprite_mode) {
        s.sprite_previous = s.sprite_index;
        s.sprite_blend = BLEND_TIME;
    }
    s.sprite_mode = std::string(mode);
    s.sprite_index = frame;
}

static int open_adjusted(int frame, bool open) {
    if (!open) return frame;
    // The blink frame has no open counterpart here, so it is shown as the open form of frame 0,
    // which is 21.
    if (frame == BLINK_FRAME) frame = 0;
    return frame + 21;
}

int visual_index(const PoseState& s, bool open) { return open_adjusted(s.sprite_index, open); }
int previous_index(const PoseState& s, bool open) {
    return open_adjusted(s.sprite_previous, open);
}

}  // namespace frog_pose

namespace box_pose {

void advance_legs(const Actor& e, PoseState& s, double dt) {
    // An empty cycle marks the first call; setting defaults before the dt check means a zero step
    // still initialises the legs.
    if (!s.box_cycle) {
        s.box_cycle = 0.0;
        s.box_walk_weight = 0.0;
        s.box_facing = 1.0;
        s.box_turn = 1.0;
    }
    if (dt <= 0.0) return;
    const bool chase = carries(e, Verb::chase);
    bool walking = chase && s.moving;
    // Tiny travel keeps the last facing, so a box at rest does not flip.
    if (chase && std::abs(s.box_travel) > 0.02) s.box_facing = sign(s.box_travel);
    if (walking) *s.box_cycle += std::abs(s.box_travel) / STRIDE_DISTANCE;
    // A hop fades the walk out, but the cycle has already advanced with the distance.
    if (carries(e, Verb::hop) && (!e.grounded || e.hop_timer < 0.18)) walking = false;
    s.box_walk_weight = approach(s.box_walk_weight, walking ? 1.0 : 0.0, 22.0, dt);
    s.box_turn = approach(s.box_turn, s.box_facing, 24.0, dt);
}

void advance(const Actor& e, PoseState& s, double dt) {
    advance_legs(e, s, dt);
    const bool legs = carries(e, Verb::chase) || carries(e, Verb::hop);
    const bool bite = carries(e, Verb::bite);
    // On first sight legs and mouth snap to the current verbs; later changes ease in.
    if (!s.box_form) {
        s.box_form = verb_mask(e);
        s.box_legs = legs ? 1.0 : 0.0;
        s.box_mouth = bite ? 1.0 : 0.0;
    }
    s.box_legs = approach(s.box_legs, legs ? 1.0 : 0.0, 24.0, dt);
    s.box_mouth = approach(s.box_mouth, bite ? 1.0 : 0.0, 24.0, dt);
    const bool active =
        bite && (e.bite_feedback > 0.05 || (e.bite_timer > 0.0 && e.bite_timer < 0.16));
    s.box_jaw = approach(s.box_jaw, active ? 1.0 : 0.0, 30.0, dt);
}

Leg leg(const Rect& body, double ground, const PoseState& s, int i) {
    Leg out;
    out.scale = body.w / 70.0;
    out.hip = {body.x + body.w * (i == 0 ? 0.31 : 0.69), body.y + body.h * 2.0 / 3.0};
    const double phase = fposmod(s.box_cycle.value_or(0.0) + 0.5 * i, 1.0);
    // In the first half of the cycle the foot slides from 8 back to -8 on the ground; in the
    // second it swings forward, lifted by up to 8 at phase 0.75. The legs are half a cycle apart.
    double stride = 8.0 - 32.0 * phase, lift = 0.0;
    if (phase >= 0.5) {
        const double u = 2.0 * (phase - 0.5);
        stride = lerp(-8.0, 8.0, smoothstep(0.0, 1.0, u));
        lift = 8.0 * std::pow(std::sin(PI * u), 2.0);
    }
    const double weight = s.box_walk_weight, turn = s.box_turn;
    out.ankle = {out.hip.x + lerp(2.0, stride, weight) * turn * out.scale,
                 ground - (4.0 + lift * weight) * out.scale};
    const double length = 17.0 * out.scale;
    const Vec2 d = out.ankle - out.hip;
    // Both bones are 17 units at scale 1, and the distance is capped just short of their sum so
    // the root stays real. At distance 30 the knee sits sqrt(289 - 225) = 8 off the midpoint, on
    // the side given by turn.
    const double distance = std::min(d.length(), 2.0 * length - 0.001);
    const double bend = std::sqrt(std::max(0.0, length * length - distance * distance / 4.0));
    out.knee = (out.hip + out.ankle) / 2.0 + normalized({d.y, -d.x}) * bend * turn;
    return out;
}

Rect mouth_rect(const Rect& body) {
    return {body.x + body.w / 6.0, body.y + 0.34 * body.h, 2.0 / 3.0 * body.w, 0.23 * body.h};
}

}  // namespace box_pose

namespace snail_pose {

void advance(const Actor& e, PoseState& s, Vec2 old_pos) {
    const double distance = (e.pos - old_pos).length();
    // Ignores jitter and jumps of 80 or more, so a teleport does not spin the crawl.
    if (e.grounded && distance > 0.001 && distance < 80.0) s.crawl_phase += distance / CYCLE_DISTANCE;
}

int frame_index(const PoseState& s) {
    // Eight frames span one unit of phase and wrap: 1.3 gives floor(10.4) = 10, so frame 2.
    return posmod(static_cast<int>(std::floor(8.0 * s.crawl_phase)), 8);
}

}  // namespace snail_pose

}  // namespace yw::present
