/*
 * Turns body positions into sound cues by adding up distance per body. Each observed frame
 * compares the living bodies with their stored snapshots, carries travel forward while they move,
 * and emits a cue when a stride is full. Snapshots hold only within one world and scene, so they
 * are dropped before comparing when either changes.
 */
#include "audio/movement_sounds.h"

#include <algorithm>
#include <cmath>

namespace yw::audio {

namespace {

// Motion under this (units this frame) is a body being carried or snapped, not walking.
constexpr double MAX_STEP_TRAVEL = 80.0;
constexpr double WALKING_SPEED = 10.0;
constexpr double SNAIL_CRAWL = 0.2;

double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

std::string_view body_sound(Kind kind) {
    switch (kind) {
        case Kind::box: return "box_slide";
        case Kind::door: return "door_move";
        case Kind::mob: return "fish_move";
        case Kind::snail: return "snail_move";
        case Kind::player:
        case Kind::other: break;
    }
    return "";
}

}  // namespace

std::string_view frog_surface(const World& world) {
    const Actor& frog = world.player;
    if (!frog.support.empty()) return "wood";
    double feet_x = frog.pos.x + frog.size.x / 2, feet_y = frog.pos.y + frog.size.y;
    // The first tile under the feet decides, with 2 units of slack sideways and 5 up or down.
    // Positive hp gives wood; negative hp leaves the choice to `thin`.
    for (const Tile& t : world.terrain) {
        if (t.hp == 0) continue;
        if (feet_x < t.rect.x - 2 || feet_x > t.rect.x + t.rect.w + 2) continue;
        if (std::fabs(t.rect.y - feet_y) > 5) continue;
        if (t.hp > 0) return "wood";
        return t.thin ? "stone" : "grass";
    }
    return "grass";
}

void MovementSounds::clear() {
    have_frog_ = false;
    bodies_.clear();
}

std::vector<MovementCue> MovementSounds::observe(const World& world, bool scene_changed, bool moving_scene) {
    std::vector<MovementCue> out;
    // A clock that went back also clears, or the old positions would count as distance walked.
    if (&world != world_ || world.time < last_time_ || scene_changed || !moving_scene) clear();
    world_ = &world;
    if (!moving_scene) {
        last_time_ = world.time;
        return out;
    }
    // An unchanged clock adds nothing, but after a clear the frame still goes through to store
    // first positions.
    if (world.time == last_time_ && (have_frog_ || !bodies_.empty())) return out;
    last_time_ = world.time;

    Vec2 frog = center(world.player);
    track(world.player, Kind::player, frog, true, world, out);
    for (const Actor& a : world.actors) {
        if (a.alive) track(a, a.kind, frog, false, world, out);
        else bodies_.erase(a.id);
    }
    return out;
}

void MovementSounds::track(const Actor& body, Kind kind, Vec2 frog, bool is_frog, const World& world,
                           std::vector<MovementCue>& out) {
    // Travel starts at 0 and is carried over only while moving, so stopping drops a partial
    // stride.
    Snapshot now{body.pos, body.vel, body.grounded, 0.0};
    Snapshot* before = nullptr;
    if (is_frog) before = have_frog_ ? &frog_ : nullptr;
    else if (auto it = bodies_.find(body.id); it != bodies_.end()) before = &it->second;

    if (before) {
        double moved = length(body.pos - before->pos);
        bool moving = (body.grounded && std::fabs(body.vel.x) > WALKING_SPEED) ||
                      (kind == Kind::snail && moved > SNAIL_CRAWL);
        if (moving) {
            // A jump of 80 or more adds nothing but keeps earlier travel. Smaller moves fill at
            // most one stride: a frog at 80 moving 10 reaches 90, sounds once and keeps 6.
            now.travel = before->travel + (moved < MAX_STEP_TRAVEL ? moved : 0.0);
            double stride = is_frog ? FROG_STRIDE : BODY_STRIDE;
            if (now.travel >= stride) {
                now.travel -= stride;
                // Full gain at the frog, 0.5 at 550 units, and a floor of 0.15 from 935 on.
                double gain = std::clamp(1.0 - length(center(body) - frog) / 1100.0, 0.15, 1.0);
                std::string key = is_frog ? "step_" + std::string(frog_surface(world)) : std::string(body_sound(kind));
                if (!key.empty()) out.push_back({key, gain});
            }
        }
    }
    if (is_frog) frog_ = now, have_frog_ = true;
    else bodies_.insert_or_assign(body.id, now);
}

}  // namespace yw::audio
