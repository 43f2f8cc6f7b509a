/*
 * Keeps a pose record per body and the frog's own pose in step with the world. reset starts the
 * records and hands their map to the art geometry; advance then compares bodies with their state
 * in previous, moves the rigs, stores the new state and calls refresh_supports, before it picks
 * the frog's pose from timers and speed. refresh_supports derives headroom, crawling and the
 * carried offsets, which frog_visual later adds to the frog's feet. Order counts: previous must
 * stay untouched until the bodies have been compared, and the release offsets must be set before
 * the supports are refreshed.
 */
#include "present/night_motion.h"

#include <algorithm>

#include "present/art_regions.h"
#include "present/creature_poses.h"
#include "present/night_moonfin_geometry.h"

namespace yw::present {

namespace {
// On the ground the value grows from 0 at a hop_timer of 0.24 or more to 3 at zero, with 1.5 at
// 0.12. In the air it is -2, a stretch instead of a squeeze.
double rest_compression(const Actor& e) {
    return e.grounded ? 3.0 * smoothstep(0.24, 0.0, e.hop_timer) : -2.0;
}

template <class F>
void for_each_body(const World& w, F&& f) {
    f(w.player);
    for (const Actor& a : w.actors) f(a);
}

const Actor* body_by_id(const World& w, const std::string& id) {
    if (id == "player") return &w.player;
    for (const Actor& a : w.actors)
        if (a.id == id) return &a;
    return nullptr;
}
}  // namespace

// Creates a default record for a body that has none, for example one that appeared after reset.
PoseState& NightMotion::record(const Actor& e) { return poses[e.id]; }

void NightMotion::reset(const World& world, ArtGeometry& art) {
    poses.clear();
    previous.clear();
    // art keeps a pointer into this object, so the object must stay alive and in place while art
    // uses it.
    art.pose_states = &poses;
    landing_left = launch_left = mouth_recovery = idle_time = gait = 0.0;
    visual_facing = world.facing != 0.0 ? sign(world.facing) : 1.0;
    frog_pose = "motion_1";
    for_each_body(world, [&](const Actor& e) {
        // Storing the current positions makes the first advance measure its travel from here, not
        // from a body of the same id in the former world.
        previous[e.id] = {e.pos, e.support, e.vel};
        PoseState s;
        s.hop_compression = rest_compression(e);
        if (e.kind == Kind::mob) moonfin::advance(e, s, 0.0);
        if (e.kind == Kind::box) box_pose::advance(e, s, 0.0);
        poses.try_emplace(e.id, std::move(s));
    });
    refresh_supports(world, art);
}

double NightMotion::support_offset(const World& world, const ArtGeometry& art,
                                   const Actor& e) const {
    std::vector<std::string> visited;
    return support_offset(world, art, e, visited);
}

// Sums the lifts down the stack of carriers. If a box on the ground lifts by 3 and the box on it
// by 2, a body on top gets -3 - 2 = -5, which is 5 higher because y points down. The sum stops
// with 0 at terrain, at a mob, or at a missing or dead carrier.
double NightMotion::support_offset(const World& world, const ArtGeometry& art, const Actor& e,
                                   std::vector<std::string>& visited) const {
    // Bodies that support each other in a ring would recurse without end; meeting one again ends
    // the sum with 0.
    if (std::find(visited.begin(), visited.end(), e.id) != visited.end()) return 0.0;
    visited.push_back(e.id);
    if (!e.grounded) {
        auto it = poses.find(e.id);
        return it == poses.end() ? 0.0 : it->second.release_offset;
    }
    if (e.support.empty()) return 0.0;
    const Actor* carrier = world.entity(e.support);
    if (!carrier || !carrier->alive || carrier->kind == Kind::mob) return 0.0;
    return support_offset(world, art, *carrier, visited) - art.body_lift(*carrier);
}

void NightMotion::refresh_supports(const World& world, const ArtGeometry& art) {
    for (const Actor& b : world.actors) {
        if (b.kind != Kind::box) continue;
        auto it = poses.find(b.id);
        if (it == poses.end()) continue;
        double headroom = INF;
        const double top = b.pos.y;
        for (const Tile& t : world.terrain) {
            if (t.hp == 0 || t.thin || t.rect.bottom() > top + 0.01) continue;
            if (t.rect.right() <= b.pos.x - 3.0 || t.rect.x >= b.pos.x + b.size.x + 3.0) continue;
            // Measured from the drawn top, using the offset stored by the previous refresh, since
            // the new one is written only at the end. With no tile above, headroom stays INF.
            headroom = std::min(headroom,
                                std::max(0.0, top + it->second.support_offset - t.rect.bottom()));
        }
        it->second.box_headroom = headroom;
    }
    // Offsets are computed from the records as they stood, then stored, so the order of the
    // bodies in the list does not change the result.
    std::vector<std::pair<PoseState*, double>> offsets;
    // The collected pointers stay good because nothing here adds to or removes from poses. Bodies
    // without a record are skipped.
    for_each_body(world, [&](const Actor& e) {
        auto it = poses.find(e.id);
        if (it == poses.end()) return;
        offsets.emplace_back(&it->second, support_offset(world, art, e));
        if (e.kind != Kind::mob) return;
        double clearance = INF;
        const double cx = e.pos.x + e.size.x / 2.0, feet = e.pos.y + e.size.y;
        for (const Tile& t : world.terrain) {
            if (t.hp == 0 || t.thin || t.rect.bottom() > e.pos.y + 0.01) continue;
            if (t.rect.right() <= cx - 60.0 || t.rect.x >= cx + 60.0) continue;
            clearance = std::min(clearance, std::max(8.0, feet - t.rect.bottom() - 2.0));
        }
        PoseState& s = it->second;
        const bool was = s.crawling.value_or(false);
        s.clearance = clearance;
        // Two thresholds stop the rig from flickering: crawling starts at 40 or less and ends only
        // above 46. At a clearance of 43 the mob keeps the posture it had.
        s.crawling = was ? clearance <= 46.0 : clearance <= moonfin::CRAWL_CLEARANCE;
    });
    for (auto& [s, offset] : offsets) s->support_offset = offset;
}

// The rigs advance first because the offsets are computed from the result. A dt of 0 passes no
// time, and previous is left alone, so the next advance still measures the whole frame.
void NightMotion::refresh_after_transfer(const World& world, const ArtGeometry& art) {
    for (const Actor& a : world.actors) {
        auto it = poses.find(a.id);
        if (it == poses.end()) continue;
        if (a.kind == Kind::mob) moonfin::advance(a, it->second, 0.0);
        if (a.kind == Kind::box) box_pose::advance(a, it->second, 0.0);
    }
    refresh_supports(world, art);
}

void NightMotion::advance(const World& world, const ArtGeometry& art, double dt,
                          bool was_grounded, bool was_flying, std::optional<Vec2> tongue_tip) {
    // Also protects the divisions by dt further down.
    if (dt <= 0.0) return;
    double frog_travel = 0.0;
    for_each_body(world, [&](const Actor& e) {
        double travel = 0.0;
        Vec2 old_pos = e.pos;
        auto prev = previous.find(e.id);
        std::string old_support;
        if (prev != previous.end()) {
            old_pos = prev->second.pos;
            old_support = prev->second.support;
            travel = e.pos.x - old_pos.x;
            // Movement of the carrier is not the body's own: a frog that moves 5 on a box that
            // moves 5 has travel 0 and does not walk. This holds only if the support is the same
            // as last frame.
            if (!e.support.empty() && e.support == old_support) {
                auto carrier_prev = previous.find(e.support);
                const Actor* carrier = body_by_id(world, e.support);
                if (carrier_prev != previous.end() && carrier)
                    travel -= carrier->pos.x - carrier_prev->second.pos.x;
            }
            // A jump of more than 80 in one frame is taken as a relocation, not as steps.
            if (std::abs(travel) > 80.0) travel = 0.0;
        }
        PoseState& s = record(e);
        if (e.grounded) {
            s.release_offset = 0.0;
        } else if (!old_support.empty() && e.support.empty()) {
            // On leaving a carrier the body keeps the offset it was last drawn with, so it does
            // not snap. The branch below fades it to about 37% in 0.05 s.
            s.release_offset = s.support_offset;
        } else {
            s.release_offset *= std::exp(-20.0 * dt);
        }
        const double target = rest_compression(e);
        s.hop_compression = approach(s.hop_compression.value_or(target), target, 18.0, dt);
        s.moving = e.grounded && std::abs(travel) > 0.02;
        if (s.moving) s.phase += std::abs(travel) / 18.0;
        if (e.kind == Kind::mob) {
            s.travel = travel;
            moonfin::advance(e, s, dt);
        } else if (e.kind == Kind::box) {
            s.box_travel = travel;
            box_pose::advance(e, s, dt);
        } else if (e.kind == Kind::snail) {
            snail_pose::advance(e, s, old_pos);
        }
        if (e.kind == Kind::player) frog_travel = travel;
    });
    for_each_body(world, [&](const Actor& e) { previous[e.id] = {e.pos, e.support, e.vel}; });
    refresh_supports(world, art);

    const Actor& p = world.player;
    // Timers count down before new ones are set, so a landing in this frame begins with its full
    // duration.
    landing_left = std::max(0.0, landing_left - dt);
    launch_left = std::max(0.0, launch_left - dt);
    mouth_recovery = std::max(0.0, mouth_recovery - dt);
    if (p.grounded && !was_grounded) landing_left = LANDING_DURATION;
    if (was_grounded && !p.grounded && p.vel.y < 0.0) launch_left = 0.055;
    if (was_flying && !tongue_tip) mouth_recovery = MOUTH_RECOVERY_DURATION;

    double facing = world.facing;
    // A tip straight above or below the centre gives 0, and the frog then keeps its former facing.
    if (tongue_tip) facing = sign(tongue_tip->x - center(p).x);
    if (facing != 0.0) visual_facing = sign(facing);

    const bool walking = std::abs(frog_travel) / dt > 4.0;
    // The tests run from fast rise to fall, so their order matters: -300 would also pass the later
    // ones. A fresh launch comes before them.
    if (!p.grounded) {
        idle_time = 0.0;
        if (launch_left > 0.0) frog_pose = "motion_3";
        else if (p.vel.y < -250.0) frog_pose = "motion_5";
        else if (p.vel.y < -80.0) frog_pose = "motion_0";
        else if (p.vel.y < 100.0) frog_pose = "motion_2";
        else frog_pose = "motion_6";
    } else if (landing_left > 0.0) {
        idle_time = 0.0;
        frog_pose = landing_left > 0.085 ? "motion_4" : "motion_2";
    } else if (walking) {
        // One walk frame lasts 24 units of travel. A gait of 5.5 selects index 1, which is
        // motion_2.
        gait += std::abs(frog_travel) / 24.0;
        idle_time = 0.0;
        frog_pose = "motion_" + std::to_string(WALK_FRAMES[static_cast<int>(gait) % 4]);
    } else {
        idle_time += dt;
        frog_pose = std::fmod(idle_time, 3.6) > 3.43 ? "motion_7" : "motion_1";
        // The stride restarts only after a pause of more than 0.12 s, so a brief stop continues
        // it.
        if (idle_time > 0.12) gait = 0.0;
    }
    PoseState& fs = record(p);
    const double lean_target =
        -std::clamp(frog_travel / dt / PLAYER_SPEED, -1.0, 1.0) * visual_facing * 0.045;
    fs.lean = approach(fs.lean, lean_target, 20.0, dt);
    frog_pose::advance(p, fs, dt, frog_travel, {landing_left, launch_left, idle_time});
}

FrogVisual NightMotion::frog_visual(const World& world, bool tongue_out) const {
    const Actor& p = world.player;
    FrogVisual v;
    v.key = (tongue_out || frog_pose == "frog_open") ? "frog_open" : frog_pose;
    v.rect = art::FROG_DRAW_RECT;
    auto it = poses.find(p.id);
    v.state = it == poses.end() ? nullptr : &it->second;
    const double lean = v.state ? v.state->lean : 0.0;
    const double offset = v.state ? v.state->support_offset : 0.0;
    // The origin is the bottom centre, so mirroring and leaning leave the feet in place.
    const Vec2 feet = p.pos + Vec2{p.size.x / 2.0, p.size.y + offset};
    v.transform = {{visual_facing, 0.0}, {lean * visual_facing, 1.0}, feet};
    v.mouth = v.transform.apply(v.key == "frog_open" ? art::FROG_MOUTH_OPEN
                                                      : art::FROG_MOUTH_CLOSED);
    return v;
}

}  // namespace yw::present
