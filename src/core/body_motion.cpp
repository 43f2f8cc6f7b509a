// Body motion: every body is an axis-aligned rectangle swept first along x, then along y,
// against the tiles and the other bodies. There is no friction, bounce or mass: a blocked body
// stops short on that axis. Bodies are one-way obstacles (things land on them and bump into
// their sides; anything rising passes up through them).

#include <algorithm>
#include <cmath>

#include "core/world.h"

namespace yw {
namespace {

double axis_of(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// One sweep of a body's rectangle: obstacles are offered in list order and the nearest one in
// the way is kept (the last of equal gaps wins).
class Sweep {
public:
    Sweep(const Rect& b, double amount, int axis)
        : amount_(amount),
          travel_(amount),
          near_(axis == 0 ? b.x : b.y),
          far_(axis == 0 ? b.right() : b.bottom()),
          near_other_(axis == 0 ? b.y : b.x),
          far_other_(axis == 0 ? b.bottom() : b.right()),
          axis_(axis) {}

    // True when r becomes the obstacle that stops the body.
    bool offer(const Rect& r, bool thin) {
        const double s_near = axis_ == 0 ? r.x : r.y;
        const double s_far = axis_ == 0 ? r.right() : r.bottom();
        const double s_near_other = axis_ == 0 ? r.y : r.x;
        const double s_far_other = axis_ == 0 ? r.bottom() : r.right();
        // Only obstacles that share more than CONTACT with the body on the other axis count.
        if (far_other_ <= s_near_other + CONTACT || near_other_ >= s_far_other - CONTACT) {
            return false;
        }
        if (amount_ > 0.0 && far_ <= s_near + CONTACT) {
            const double gap = std::max(0.0, s_near - far_);
            if (gap <= travel_) {
                travel_ = gap;
                return true;
            }
        } else if (amount_ < 0.0 && (axis_ == 0 || !thin) && near_ >= s_far - CONTACT) {
            const double gap = std::min(0.0, s_far - near_);
            if (gap >= travel_) {
                travel_ = gap;
                return true;
            }
        }
        return false;
    }

    void apply(Rect& b) const {
        if (axis_ == 0) {
            b.x += travel_;
        } else {
            b.y += travel_;
        }
    }

private:
    double amount_;
    double travel_;
    double near_;
    double far_;
    double near_other_;
    double far_other_;
    int axis_;
};

bool live_for_axis(const Tile& t, bool horizontal) { return t.hp != 0 && !(horizontal && t.thin); }

}  // namespace

void World::collect_bodies(const Actor& e, bool horizontal, std::vector<Collider>& out) const {
    out.clear();
    const bool e_is_frog = e.kind == Kind::player;
    auto consider = [&](const Actor& b) {
        if (!b.alive || b.id == e.id) return;
        // Nothing can stand on a moonfin or a snail.
        if (!horizontal && (b.kind == Kind::mob || b.kind == Kind::snail)) return;
        // The frog and the door pass through each other.
        if (e_is_frog && b.kind == Kind::door) return;
        if (e.kind == Kind::door && b.kind == Kind::player) return;
        // A body's own riders never block it sideways.
        if (horizontal && b.support == e.id) return;
        const Rect now = rect(b);
        const Rect before = b.previous_pos ? Rect(*b.previous_pos, b.size) : now;
        out.push_back(Collider{now, before, b.id, true});
    };
    for (const Actor& a : actors) consider(a);
    if (horizontal && !e_is_frog) consider(player);
}

std::vector<Collider> World::colliders(const Actor& e, bool horizontal) const {
    std::vector<Collider> out;
    for (const Tile& t : terrain) {
        if (live_for_axis(t, horizontal)) out.push_back(Collider{t.rect, t.rect, {}, t.thin});
    }
    std::vector<Collider> bodies;
    collect_bodies(e, horizontal, bodies);
    out.insert(out.end(), bodies.begin(), bodies.end());
    return out;
}

std::optional<Collider> World::sweep_axis(Actor& e, double amount, int axis,
                                          const std::vector<Collider>& surfaces) const {
    Rect b = rect(e);
    Sweep sweep(b, amount, axis);
    const Collider* hit = nullptr;
    for (const Collider& s : surfaces) {
        if (sweep.offer(s.rect, s.thin)) hit = &s;
    }
    sweep.apply(b);
    e.pos = b.position();
    if (!hit) return std::nullopt;
    return *hit;
}

// The collider list of a body is always the live tiles in terrain order followed by the bodies;
// the tiles are read where they are instead of being copied for every query.
int World::sweep_world(Rect& b, double amount, int axis, const std::vector<Collider>& bodies,
                       const Collider* skip, const std::string* skip_id) const {
    if (amount == 0.0) return NO_HIT;  // moves nothing and hits nothing
    Sweep sweep(b, amount, axis);
    int hit = NO_HIT;
    for (const Tile& t : terrain) {
        if (live_for_axis(t, axis == 0) && sweep.offer(t.rect, t.thin)) hit = TILE_HIT;
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Collider& c = bodies[i];
        if (&c == skip || (skip_id && !c.id.empty() && c.id == *skip_id)) continue;
        if (sweep.offer(c.rect, c.thin)) hit = static_cast<int>(i);
    }
    sweep.apply(b);
    return hit;
}

double World::safe_rider_travel(const Actor& e, double amount, int axis) const {
    if (e.kind == Kind::mob) return amount;
    if (axis == 1 && amount > 0.0) return amount;  // riders follow a falling carrier by carrying

    // The rider group: e, what stands on it, what stands on that, and so on.
    group_.clear();
    group_.push_back(&e);
    auto in_group = [&](const Actor* a) {
        return std::find(group_.begin(), group_.end(), a) != group_.end();
    };
    for (std::size_t i = 0; i < group_.size(); ++i) {
        const std::string& member = group_[i]->id;
        for (const Actor& c : actors) {
            if (c.alive && c.support == member && !in_group(&c)) group_.push_back(&c);
        }
        if (player.alive && player.support == member && !in_group(&player)) {
            group_.push_back(&player);
        }
    }
    auto without_group = [&](std::vector<Collider>& list) {
        std::erase_if(list, [&](const Collider& c) {
            if (c.id.empty()) return false;
            for (const Actor* m : group_) {
                if (m->id == c.id) return true;
            }
            return false;
        });
    };

    double travel = amount;
    // Each rider, tested with the travel already cut down by the riders before it.
    for (std::size_t i = 1; i < group_.size(); ++i) {
        const Actor& member = *group_[i];
        collect_bodies(member, axis == 0, rider_list_);
        without_group(rider_list_);
        Rect r = rect(member);
        const double before = axis_of(r.position(), axis);
        sweep_world(r, travel, axis, rider_list_);
        travel = axis_of(r.position(), axis) - before;
    }

    // Rising: bodies above e that do not ride it must have room to be lifted too.
    if (axis == 1 && travel < 0.0) {
        const Rect er = rect(e);
        auto test = [&](const Actor& c) {
            if (!c.alive || in_group(&c)) return;
            if (e.kind == Kind::door && c.kind == Kind::player) return;
            const double gap = er.y - (c.pos.y + c.size.y);
            if (gap < -CONTACT || gap + travel >= 0.0) return;
            if (c.pos.x + c.size.x <= er.x + CONTACT || c.pos.x >= er.right() - CONTACT) return;
            collect_bodies(c, false, rider_list_);
            without_group(rider_list_);
            Rect r = rect(c);
            const double before = r.y;
            const double lead = std::max(gap, 0.0);
            sweep_world(r, travel + lead, 1, rider_list_);
            travel = std::max(travel, (r.y - before) - lead);
        };
        for (const Actor& c : actors) test(c);
        test(player);
    }
    return travel;
}

void World::move_body(Actor& e, double dt) {
    e.bite_feedback = std::max(0.0, e.bite_feedback - dt);
    const Vec2 origin = e.pos;
    const double old_bottom = origin.y + e.size.y;
    auto sweep_e = [&](double amount, int axis, const std::string* skip_id = nullptr) {
        Rect b = rect(e);
        const int hit = sweep_world(b, amount, axis, move_list_, nullptr, skip_id);
        e.pos = b.position();
        return hit;
    };

    // Carried by what it stood on after the previous step; supports lower on the page have
    // already moved in this step, so their delta is this step's.
    bool carried = false;
    if (!e.support.empty()) {
        if (const Actor* s = entity(e.support)) {
            const Vec2 sd = s->delta;
            const std::string& sid = s->id;
            if (sd.x != 0.0) {
                collect_bodies(e, true, move_list_);
                sweep_e(sd.x, 0, &sid);
            }
            if (sd.y != 0.0) {
                collect_bodies(e, false, move_list_);
                sweep_e(sd.y, 1, &sid);
            }
            carried = true;
        }
    }

    const double dx = safe_rider_travel(e, e.vel.x * dt, 0);
    if (dx != 0.0) {
        collect_bodies(e, true, move_list_);
        sweep_e(dx, 0);
    }

    const double lo = bounds.x + 2.0;
    const double hi = bounds.right() - 2.0 - e.size.x;
    if (e.pos.x < lo) {
        e.pos.x = lo;
    } else if (e.pos.x > hi) {
        e.pos.x = hi;
    }

    collect_bodies(e, false, move_list_);
    const double dy0 = e.vel.y * dt;
    const double dy = safe_rider_travel(e, dy0, 1);
    const int hit = sweep_e(dy, 1);
    if (std::abs(dy - dy0) > CONTACT) e.vel.y = 0.0;
    e.grounded = false;
    e.support.clear();
    if (hit != NO_HIT) {
        if (e.vel.y >= 0.0) {
            e.grounded = true;
            if (hit != TILE_HIT) e.support.assign(move_list_[static_cast<std::size_t>(hit)].id);
        }
        e.vel.y = 0.0;
    }

    // Picked up by a body that rose into it from below.
    if (!carried) {
        for (const Collider& c : move_list_) {
            if (c.id.empty()) continue;
            Rect er = rect(e);
            if (er.right() <= c.rect.x + CONTACT || er.x >= c.rect.right() - CONTACT) continue;
            if (old_bottom <= c.previous.y + CONTACT && er.bottom() >= c.rect.y &&
                c.rect.y < c.previous.y) {
                sweep_world(er, c.rect.y - er.bottom(), 1, move_list_, &c);
                e.pos = er.position();
                if (std::abs(er.bottom() - c.rect.y) < CONTACT) {
                    e.grounded = true;
                    e.support.assign(c.id);
                    e.vel.y = 0.0;
                }
            }
        }
    }

    e.delta = e.pos - origin;
}

}  // namespace yw
