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

// The sweep itself, on a bare rectangle, so that riders can be tested without copying them.
// Returns the index of the stopping collider in surfaces, or -1.
int sweep_rect(Rect& b, double amount, int axis, const std::vector<Collider>& surfaces,
               const Collider* skip = nullptr) {
    const double b_near = axis == 0 ? b.x : b.y;
    const double b_far = axis == 0 ? b.right() : b.bottom();
    const double b_near_other = axis == 0 ? b.y : b.x;
    const double b_far_other = axis == 0 ? b.bottom() : b.right();
    double travel = amount;
    int hit = -1;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const Collider& s = surfaces[i];
        if (&s == skip) continue;
        const Rect& r = s.rect;
        const double s_near = axis == 0 ? r.x : r.y;
        const double s_far = axis == 0 ? r.right() : r.bottom();
        const double s_near_other = axis == 0 ? r.y : r.x;
        const double s_far_other = axis == 0 ? r.bottom() : r.right();
        // Only obstacles that share more than CONTACT with the body on the other axis count.
        if (b_far_other <= s_near_other + CONTACT || b_near_other >= s_far_other - CONTACT) {
            continue;
        }
        if (amount > 0.0 && b_far <= s_near + CONTACT) {
            const double gap = std::max(0.0, s_near - b_far);
            if (gap <= travel) {
                travel = gap;
                hit = static_cast<int>(i);
            }
        } else if (amount < 0.0 && (axis == 0 || !s.thin) && b_near >= s_far - CONTACT) {
            const double gap = std::min(0.0, s_far - b_near);
            if (gap >= travel) {
                travel = gap;
                hit = static_cast<int>(i);
            }
        }
    }
    if (axis == 0) {
        b.x += travel;
    } else {
        b.y += travel;
    }
    return hit;
}

void remove_id(std::vector<Collider>& list, std::string_view id) {
    std::erase_if(list, [&](const Collider& c) { return !c.id.empty() && c.id == id; });
}

}  // namespace

void World::collect_colliders(const Actor& e, bool horizontal, std::vector<Collider>& out) const {
    out.clear();
    for (const Tile& t : terrain) {
        if (t.hp == 0 || (horizontal && t.thin)) continue;
        out.push_back(Collider{t.rect, t.rect, {}, t.thin});
    }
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
    collect_colliders(e, horizontal, out);
    return out;
}

std::optional<Collider> World::sweep_axis(Actor& e, double amount, int axis,
                                          const std::vector<Collider>& surfaces) const {
    Rect b = rect(e);
    const int hit = sweep_rect(b, amount, axis, surfaces);
    e.pos = b.position();
    if (hit < 0) return std::nullopt;
    return surfaces[static_cast<std::size_t>(hit)];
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
        collect_colliders(member, axis == 0, rider_list_);
        without_group(rider_list_);
        Rect r = rect(member);
        const double before = axis_of(r.position(), axis);
        sweep_rect(r, travel, axis, rider_list_);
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
            collect_colliders(c, false, rider_list_);
            without_group(rider_list_);
            Rect r = rect(c);
            const double before = r.y;
            const double lead = std::max(gap, 0.0);
            sweep_rect(r, travel + lead, 1, rider_list_);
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

    // Carried by what it stood on after the previous step; supports lower on the page have
    // already moved in this step, so their delta is this step's.
    bool carried = false;
    if (!e.support.empty()) {
        if (const Actor* s = entity(e.support)) {
            const Vec2 sd = s->delta;
            const std::string sid = s->id;
            collect_colliders(e, true, move_list_);
            remove_id(move_list_, sid);
            sweep_axis(e, sd.x, 0, move_list_);
            collect_colliders(e, false, move_list_);
            remove_id(move_list_, sid);
            sweep_axis(e, sd.y, 1, move_list_);
            carried = true;
        }
    }

    const double dx = safe_rider_travel(e, e.vel.x * dt, 0);
    collect_colliders(e, true, move_list_);
    sweep_axis(e, dx, 0, move_list_);

    const double lo = bounds.x + 2.0;
    const double hi = bounds.right() - 2.0 - e.size.x;
    if (e.pos.x < lo) {
        e.pos.x = lo;
    } else if (e.pos.x > hi) {
        e.pos.x = hi;
    }

    collect_colliders(e, false, move_list_);
    const double dy0 = e.vel.y * dt;
    const double dy = safe_rider_travel(e, dy0, 1);
    const std::optional<Collider> hit = sweep_axis(e, dy, 1, move_list_);
    if (std::abs(dy - dy0) > CONTACT) e.vel.y = 0.0;
    e.grounded = false;
    e.support.clear();
    if (hit) {
        if (e.vel.y >= 0.0) {
            e.grounded = true;
            e.support.assign(hit->id);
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
                sweep_rect(er, c.rect.y - er.bottom(), 1, move_list_, &c);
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
