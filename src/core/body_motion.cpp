// Body motion: every body is an axis-aligned rectangle swept first along x, then along y,
// against the tiles and the other bodies. There is no friction, bounce or mass: a blocked body
// stops short on that axis. Bodies are one-way obstacles (things land on them and bump into
// their sides; anything rising passes up through them).

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#include "core/world.h"

namespace yw {
namespace {

double axis_of(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// One sweep of a body's rectangle along axis Axis (0 = x, 1 = y): obstacles are offered in list
// order and the nearest one in the way is kept (the last of equal gaps wins).
template <int Axis>
class Sweep {
    static constexpr bool X = Axis == 0;

public:
    Sweep(const Rect& b, double amount)
        : amount_(amount),
          travel_(amount),
          near_(X ? b.x : b.y),
          far_(X ? b.right() : b.bottom()),
          near_other_(X ? b.y : b.x),
          far_other_(X ? b.bottom() : b.right()) {}

    // Whether offer(r, thin) would take r, without taking it. Far cheaper than working out
    // whether r is an obstacle to this body at all.
    bool may_take(const Rect& r, bool thin) const {
        double gap = 0.0;
        return stops(r, thin, gap);
    }

    // True when r becomes the obstacle that stops the body.
    bool offer(const Rect& r, bool thin) {
        double gap = 0.0;
        if (!stops(r, thin, gap)) return false;
        travel_ = gap;
        return true;
    }

    void apply(Rect& b) const {
        if constexpr (X) {
            b.x += travel_;
        } else {
            b.y += travel_;
        }
    }

private:
    // Whether r is in the way, no farther than the obstacle kept so far; gap is then the
    // travel it leaves.
    bool stops(const Rect& r, bool thin, double& gap) const {
        const double s_near = X ? r.x : r.y;
        const double s_far = X ? r.right() : r.bottom();
        const double s_near_other = X ? r.y : r.x;
        const double s_far_other = X ? r.bottom() : r.right();
        // Only obstacles that share more than CONTACT with the body on the other axis count.
        if (far_other_ <= s_near_other + CONTACT || near_other_ >= s_far_other - CONTACT) {
            return false;
        }
        if (amount_ > 0.0 && far_ <= s_near + CONTACT) {
            gap = std::max(0.0, s_near - far_);
            return gap <= travel_;
        }
        if (amount_ < 0.0 && (X || !thin) && near_ >= s_far - CONTACT) {
            gap = std::min(0.0, s_far - near_);
            return gap >= travel_;
        }
        return false;
    }

    double amount_;
    double travel_;
    double near_;
    double far_;
    double near_other_;
    double far_other_;
};

template <int Axis>
const Collider* sweep_list(Rect& b, double amount, const std::vector<Collider>& surfaces) {
    Sweep<Axis> sweep(b, amount);
    const Collider* hit = nullptr;
    for (const Collider& s : surfaces) {
        if (sweep.offer(s.rect, s.thin)) hit = &s;
    }
    sweep.apply(b);
    return hit;
}

bool live_for_axis(const Tile& t, bool horizontal) { return t.hp != 0 && !(horizontal && t.thin); }

}  // namespace

bool World::blocks(const Actor& b, const Actor& e, bool horizontal) {
    // The cheap tests first; ids are compared only when nothing else has decided.
    if (!b.alive || &b == &e) return false;
    // Nothing can stand on a moonfin or a snail.
    if (!horizontal && (b.kind == Kind::mob || b.kind == Kind::snail)) return false;
    // The frog and the door pass through each other.
    if (e.kind == Kind::player && b.kind == Kind::door) return false;
    if (e.kind == Kind::door && b.kind == Kind::player) return false;
    if (b.id == e.id) return false;  // e itself, under a shared id
    // A body's own riders never block it sideways.
    if (horizontal && b.support == e.id) return false;
    return true;
}

std::vector<Collider> World::colliders(const Actor& e, bool horizontal) const {
    std::vector<Collider> out;
    for (const Tile& t : terrain) {
        if (live_for_axis(t, horizontal)) out.push_back(Collider{t.rect, t.rect, {}, t.thin});
    }
    auto add = [&](const Actor& b) {
        if (!blocks(b, e, horizontal)) return;
        const Rect now = rect(b);
        out.push_back(Collider{now, b.previous_pos ? Rect(*b.previous_pos, b.size) : now, b.id, true});
    };
    for (const Actor& a : actors) add(a);
    if (horizontal && e.kind != Kind::player) add(player);
    return out;
}

std::optional<Collider> World::sweep_axis(Actor& e, double amount, int axis,
                                          const std::vector<Collider>& surfaces) const {
    Rect b = rect(e);
    const Collider* hit = axis == 0 ? sweep_list<0>(b, amount, surfaces)
                                    : sweep_list<1>(b, amount, surfaces);
    e.pos = b.position();
    if (!hit) return std::nullopt;
    return *hit;
}

// Sweeps along owner's collider list without building it: the live tiles in terrain order, then
// the bodies that block owner in list order, less those that `out` names.
World::SweepHit World::sweep_world(Rect& b, double amount, int axis, const Actor& owner,
                                   const Leave& out) const {
    if (amount == 0.0) return {};  // moves nothing and hits nothing
    return axis == 0 ? sweep_on<0>(b, amount, owner, out) : sweep_on<1>(b, amount, owner, out);
}

template <int Axis>
World::SweepHit World::sweep_on(Rect& b, double amount, const Actor& owner,
                                const Leave& out) const {
    constexpr bool horizontal = Axis == 0;
    SweepHit hit;
    Sweep<Axis> sweep(b, amount);
    if (step_tiles_.active) {
        const auto offer_tile = [&](const StepTiles::Box& t) {
            if (sweep.offer(t.rect, t.thin)) hit = {true, nullptr};
        };
        // A tile can stop the body only where its near side lies within the body's reach
        // along the sweep (CONTACT either way, and a margin for rounding).
        const double reach_lo = (horizontal ? b.x : b.y) + std::min(amount, 0.0) - 2.0;
        const double reach_hi = (horizontal ? b.right() : b.bottom()) + std::max(amount, 0.0) + 2.0;
        if constexpr (horizontal) {
            step_tiles_.x.each(b.y, b.bottom(), reach_lo, reach_hi, offer_tile);
        } else {
            step_tiles_.y.each(b.x, b.right(), reach_lo, reach_hi, offer_tile);
        }
    } else {
        for (const Tile& t : terrain) {
            if (live_for_axis(t, horizontal) && sweep.offer(t.rect, t.thin)) hit = {true, nullptr};
        }
    }
    const std::size_t count = actors.size();
    const bool with_player = horizontal && owner.kind != Kind::player;
    for (std::size_t k = 0; k < count + (with_player ? 1 : 0); ++k) {
        const Actor& c = k < count ? actors[k] : player;
        if (!sweep.may_take(rect(c), true)) continue;
        if (!blocks(c, owner, horizontal) || &c == out.body) continue;
        if (out.id && c.id == *out.id) continue;
        if (out.group && in_group_by_id(*out.group, c.id)) continue;
        if (sweep.offer(rect(c), true)) hit = {true, &c};
    }
    sweep.apply(b);
    return hit;
}

void World::StepTiles::fill(const std::vector<Tile>& terrain, const Rect& bounds) {
    active = true;
    // Tiles change only when a bite breaks one or a new level loads: most steps find the copy
    // current and keep its buckets.
    if (bounds == area && same_as(terrain)) return;
    // Numbers are handed out across all worlds, so two sets of tiles never share one.
    static std::atomic<std::uint64_t> versions{0};
    version = ++versions;
    area = bounds;
    x.boxes.clear();
    y.boxes.clear();
    for (const Tile& t : terrain) {
        if (live_for_axis(t, true)) x.boxes.push_back({t.rect, t.thin});
        if (live_for_axis(t, false)) y.boxes.push_back({t.rect, t.thin});
    }
    x.fill(bounds, false);
    y.fill(bounds, true);
}

bool World::StepTiles::same_as(const std::vector<Tile>& terrain) const {
    std::size_t n = 0;
    for (const Tile& t : terrain) {
        if (!live_for_axis(t, false)) continue;
        if (n >= y.boxes.size() || !(y.boxes[n].rect == t.rect) || y.boxes[n].thin != t.thin) {
            return false;
        }
        ++n;
    }
    return n == y.boxes.size();
}

void World::StepTiles::Lane::fill(const Rect& area, bool across_x) {
    words = (boxes.size() + 63) / 64;
    if (across_x) {
        across.fill(boxes, words, area.x, area.right(), true);
        along.fill(boxes, words, area.y, area.bottom(), false);
    } else {
        across.fill(boxes, words, area.y, area.bottom(), false);
        along.fill(boxes, words, area.x, area.right(), true);
    }
}

void World::StepTiles::Buckets::fill(const std::vector<Box>& boxes, std::size_t words, double lo,
                                     double hi, bool by_x) {
    origin = lo;
    // Huge areas share their buckets out more coarsely rather than without bound.
    const double span = std::ceil((hi - lo) / CELL);
    cells = span >= 1.0 ? static_cast<int>(std::min(span, 4096.0)) : 1;
    bits.assign(static_cast<std::size_t>(cells) * words, 0);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect& r = boxes[i].rect;
        const int from = cell(by_x ? r.x : r.y);
        const int to = cell(by_x ? r.right() : r.bottom());
        for (int c = from; c <= to; ++c) {
            bits[static_cast<std::size_t>(c) * words + i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }
}

// Values beyond the play area fall into the first or last bucket, so nothing is ever missed.
int World::StepTiles::Buckets::cell(double v) const {
    const double c = (v - origin) * (1.0 / CELL);
    if (!(c > 0.0)) return 0;  // also catches NaN
    return c >= cells - 1 ? cells - 1 : static_cast<int>(c);
}

template <class Visit>
void World::StepTiles::Lane::each(double lo, double hi, double along_lo, double along_hi,
                                  Visit&& visit) const {
    const int from = across.cell(lo);
    const int to = across.cell(hi);
    const int along_from = along.cell(along_lo);
    const int along_to = along.cell(along_hi);
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t mask = 0;
        for (int c = from; c <= to; ++c)
            mask |= across.bits[static_cast<std::size_t>(c) * words + w];
        std::uint64_t reach = 0;
        for (int c = along_from; c <= along_to && mask; ++c) {
            reach |= along.bits[static_cast<std::size_t>(c) * words + w];
        }
        mask &= reach;
        while (mask) {
            const int bit = std::countr_zero(mask);
            mask &= mask - 1;
            visit(boxes[w * 64 + static_cast<std::size_t>(bit)]);
        }
    }
}

bool World::in_group_by_id(const std::vector<const Actor*>& group, const std::string& id) {
    for (const Actor* m : group) {
        if (m->id == id) return true;
    }
    return false;
}

double World::safe_rider_travel(const Actor& e, double amount, int axis) const {
    if (e.kind == Kind::mob) return amount;
    if (axis == 1 && amount > 0.0) return amount;  // riders follow a falling carrier by carrying
    if (amount == 0.0) return amount;              // nothing to limit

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
    const Leave without_group{nullptr, nullptr, &group_};

    double travel = amount;
    // Each rider, tested with the travel already cut down by the riders before it.
    for (std::size_t i = 1; i < group_.size(); ++i) {
        const Actor& member = *group_[i];
        Rect r = rect(member);
        const double before = axis_of(r.position(), axis);
        sweep_world(r, travel, axis, member, without_group);
        travel = axis_of(r.position(), axis) - before;
    }

    // Rising: bodies above e that do not ride it must have room to be lifted too.
    if (axis == 1 && travel < 0.0) {
        const Rect er = rect(e);
        auto test = [&](const Actor& c) {
            // Where it is rules most bodies out before who it is needs asking.
            const double gap = er.y - (c.pos.y + c.size.y);
            if (gap < -CONTACT || gap + travel >= 0.0) return;
            if (c.pos.x + c.size.x <= er.x + CONTACT || c.pos.x >= er.right() - CONTACT) return;
            if (!c.alive || in_group(&c)) return;
            if (e.kind == Kind::door && c.kind == Kind::player) return;
            Rect r = rect(c);
            const double before = r.y;
            const double lead = std::max(gap, 0.0);
            sweep_world(r, travel + lead, 1, c, without_group);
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
    auto sweep_e = [&](double amount, int axis, const Leave& out = {}) {
        Rect b = rect(e);
        const SweepHit hit = sweep_world(b, amount, axis, e, out);
        e.pos = b.position();
        return hit;
    };

    // Carried by what it stood on after the previous step; supports lower on the page have
    // already moved in this step, so their delta is this step's.
    bool carried = false;
    if (!e.support.empty()) {
        if (const Actor* s = entity(e.support)) {
            const Vec2 sd = s->delta;
            const Leave without_support{nullptr, &s->id, nullptr};
            sweep_e(sd.x, 0, without_support);
            sweep_e(sd.y, 1, without_support);
            carried = true;
        }
    }

    sweep_e(safe_rider_travel(e, e.vel.x * dt, 0), 0);

    const double lo = bounds.x + 2.0;
    const double hi = bounds.right() - 2.0 - e.size.x;
    if (e.pos.x < lo) {
        e.pos.x = lo;
    } else if (e.pos.x > hi) {
        e.pos.x = hi;
    }

    const double dy0 = e.vel.y * dt;
    const double dy = safe_rider_travel(e, dy0, 1);
    const SweepHit hit = sweep_e(dy, 1);
    if (std::abs(dy - dy0) > CONTACT) e.vel.y = 0.0;
    e.grounded = false;
    e.support.clear();
    if (hit.any) {
        if (e.vel.y >= 0.0) {
            e.grounded = true;
            if (hit.body) e.support = hit.body->id;
        }
        e.vel.y = 0.0;
    }

    // Picked up by a body that rose into it from below: the bodies of e's y list, which no move
    // of e changes.
    if (!carried) {
        for (const Actor& c : actors) {
            // Only a body that rose in this step can have picked e up.
            if (!c.previous_pos || !(c.pos.y < c.previous_pos->y)) continue;
            const Rect now = rect(c);
            const double previous_top = c.previous_pos->y;
            Rect er = rect(e);
            if (er.right() <= now.x + CONTACT || er.x >= now.right() - CONTACT) continue;
            if (old_bottom <= previous_top + CONTACT && er.bottom() >= now.y &&
                now.y < previous_top && blocks(c, e, false)) {
                sweep_world(er, now.y - er.bottom(), 1, e, Leave{&c, nullptr, nullptr});
                e.pos = er.position();
                if (std::abs(er.bottom() - now.y) < CONTACT) {
                    e.grounded = true;
                    e.support = c.id;
                    e.vel.y = 0.0;
                }
            }
        }
    }

    e.delta = e.pos - origin;
}

}  // namespace yw
