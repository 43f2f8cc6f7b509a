/*
 * Animates plants from the movement of bodies and the tongue. configure builds the plant list and
 * resets all running state; after that advance compares each body's place with the one in
 * previous_ to push a damped spring, while observe_tongue turns a flight's progress into segments
 * that strike_segment tests against the plants. A strike sets a plant's broken time and calls
 * burst for its leaves; advance runs that time down, and opacity and mesh derive the look from
 * broken and angle.
 */
#include "present/night_foliage_fx.h"

#include "core/rect_rules.h"
#include "present/art_lookup.h"

namespace yw::present {

int flight_token_index(const World& world, const TongueView& flight) {
    return flight.token_serial == 0 ? -1 : world.find_token(flight.token_serial);
}

std::optional<Vec2> flight_entry_point(const World& world, const TongueView& flight) {
    Rect target;
    if (!flight.id.empty()) {
        const Actor* a = world.entity(flight.id);
        if (!a) return std::nullopt;
        target = rect(*a);
    } else {
        const int index = flight_token_index(world, flight);
        if (index < 0) return std::nullopt;
        target = token_rect(world.tokens[index]);
    }
    const Vec2 from = center(world.player);
    const double f = World::line_rect_fraction(from, target.center(), target);
    if (f < 0.0) return std::nullopt;
    // f is the share of the way to the target's centre: from x 0 to a centre at 100, f = 0.9 gives
    // x 90.
    return from + (target.center() - from) * f;
}

void NightFoliageFx::configure(const World& world, const NightDecor& undergrowth,
                               const std::vector<Rect>& mushrooms) {
    plants.clear();
    for (const UndergrowthItem& item : undergrowth.items) {
        FoliagePlant p;
        p.rect = item.rect;
        p.flip = item.flip;
        p.key = item.key;
        for (const auto& u : art::UNDERGROWTH)
            if (item.key == u.key) {
                p.picture = u.picture;
                p.region = u.region;
            }
        plants.push_back(std::move(p));
    }
    for (const Rect& m : mushrooms) {
        FoliagePlant p;
        p.rect = m;
        p.key = "mushroom";
        p.picture = &art::CHARACTERS;
        p.region = find_region("plants")->rect;
        plants.push_back(std::move(p));
    }
    // Indices left in hits_ would point at other plants of the new list, so the state is cleared
    // last.
    reset(world);
}

void NightFoliageFx::reset(const World& world) {
    world_ = &world;
    fragments.clear();
    previous_.clear();
    hits_.clear();
    random_.seed(SEED);
    for (FoliagePlant& p : plants) {
        p.angle = p.speed = p.broken = 0.0;
        p.contacts.clear();
    }
    previous_[world.player.id] = rect(world.player);
    for (const Actor& a : world.actors)
        if (a.alive) previous_[a.id] = rect(a);
}

void NightFoliageFx::observe_tongue(const World& world, const std::optional<TongueView>& before,
                                    const std::optional<TongueView>& after) {
    if (!before) return;
    // For a locked flight 0.12 is the moment of arrival: the step that crosses it, say from 0.11
    // to 0.13, runs on to the target's edge below, and later steps add nothing.
    if (before->returning || (before->campaign_locked && before->elapsed >= 0.12)) return;
    // With no flight left the end stays at the old tip, and unless the target was reached the
    // segment has no length and strikes nothing.
    Vec2 end = after ? after->tip : before->tip;
    const bool reached =
        before->campaign_locked && (!after || after->elapsed >= 0.12);
    if (reached) {
        if (auto entry = flight_entry_point(world, *before)) end = *entry;
    }
    strike_segment(before->tip, end);
}

void NightFoliageFx::strike_segment(Vec2 start, Vec2 end) {
    const Vec2 d = end - start;
    if (dot(d, d) < 0.001 * 0.001) return;
    for (std::size_t i = 0; i < plants.size(); ++i) {
        FoliagePlant& p = plants[i];
        // One hit per shot for each plant, and none while it regrows: broken starts at 1.1 and
        // blocks until it has fallen to 0.25.
        if (hits_.count(i) || p.broken > 0.25) continue;
        const double f = World::line_rect_fraction(start, end, grow(p.rect, 3.0));
        if (f < 0.0) continue;
        hits_.insert(i);
        p.broken = STRUCK_TIME;
        const double direction = sign(d.x);
        p.speed += 4.0 * direction;
        burst(p, start + d * f, direction);
    }
}

void NightFoliageFx::burst(const FoliagePlant& p, Vec2 at, double direction) {
    Rect sources[3];
    int source_count = 3;
    if (p.key == "mushroom") {
        sources[0] = {p.region.x + 0.35 * p.region.w, p.region.y + 0.2 * p.region.h,
                      0.3 * p.region.w, 0.23 * p.region.h};
        source_count = 1;
    } else {
        for (const auto& u : art::UNDERGROWTH)
            if (p.key == u.key)
                for (int k = 0; k < 3; ++k) sources[k] = u.fragments[k];
    }
    for (int i = 0; i < 14; ++i) {
        LeafFragment f;
        f.life = random_.uniform(0.45, 0.85);
        const double ox = random_.uniform(-8.0, 8.0);
        const double oy = random_.uniform(-10.0, 8.0);
        f.pos = at + Vec2{ox, oy};
        const double vx = direction * 45.0 + random_.uniform(-85.0, 85.0);
        f.vel = {vx, random_.uniform(-150.0, -45.0)};
        f.angle = random_.uniform(-PI, PI);
        f.spin = random_.uniform(-8.0, 8.0);
        f.size = random_.uniform(4.0, 9.0);
        f.source = sources[i % source_count];
        f.picture = p.picture;
        fragments.push_back(f);
    }
    // Drops the oldest leaves first; at 14 a burst, 140 leaves room for ten bursts.
    if (fragments.size() > MAX_FRAGMENTS)
        fragments.erase(fragments.begin(), fragments.end() - MAX_FRAGMENTS);
}

void NightFoliageFx::advance(const World& world, double dt, bool animate) {
    if (world_ != &world) reset(world);
    if (!animate || dt <= 0.0) return;
    std::vector<const Actor*> bodies{&world.player};
    for (const Actor& a : world.actors)
        if (a.alive) bodies.push_back(&a);
    for (FoliagePlant& p : plants) {
        std::set<std::string> touching;
        for (const Actor* b : bodies) {
            const Rect now = rect(*b);
            auto prev = previous_.find(b->id);
            // A body not seen before counts as still, so appearing inside a plant gives no kick.
            const Rect before = prev == previous_.end() ? now : prev->second;
            const Vec2 travel = now.center() - before.center();
            const bool moved = dot(travel, travel) > 0.01;
            bool touches = overlaps(now, p.rect);
            if (!touches && moved) {
                // Sweeps the body as a point: the plant grows by half the body's size on each
                // side, so a fast body that jumps clear over a plant in one step still touches it.
                const Rect wide{p.rect.x - now.w / 2.0, p.rect.y - now.h / 2.0, p.rect.w + now.w,
                                p.rect.h + now.h};
                touches = World::line_rect_fraction(before.center(), now.center(), wide) >= 0.0;
            }
            if (!touches) continue;
            touching.insert(b->id);
            // The contact is noted before this check, so a body standing in a plant as it regrows
            // gives no entry kick.
            if (p.broken > 0.25 || !moved) continue;
            double direction = std::abs(travel.x) > 0.1 ? sign(travel.x)
                                                        : (p.rect.center().x >= now.center().x ? 1.0 : -1.0);
            if (!p.contacts.count(b->id)) p.speed += 3.4 * direction;
            p.speed += std::clamp(0.035 * travel.x, -0.35, 0.35);
        }
        p.contacts = std::move(touching);
        // The spring runs in steps of at most 1/120 to stay stable, and the cap of 0.2 limits a
        // long frame to about 24 of them.
        double left = std::min(dt, 0.2);
        while (left > 0.0) {
            const double step = std::min(left, 1.0 / 120.0);
            p.speed += (-85.0 * p.angle - 9.0 * p.speed) * step;
            p.angle = std::clamp(p.angle + p.speed * step, -MAX_ANGLE, MAX_ANGLE);
            left -= step;
        }
        p.broken = std::max(0.0, p.broken - dt);
    }
    // Updated only after every plant has compared against the same old places.
    for (const Actor* b : bodies) previous_[b->id] = rect(*b);
    for (LeafFragment& f : fragments) {
        // 170 is half of 340, so the path under constant gravity doesn't depend on the frame
        // length.
        f.pos += f.vel * dt + Vec2{0.0, 170.0 * dt * dt};
        f.vel.y += 340.0 * dt;
        f.angle += f.spin * dt;
        f.life -= dt;
    }
    std::erase_if(fragments, [](const LeafFragment& f) { return f.life <= 0.0; });
}

double NightFoliageFx::opacity(const FoliagePlant& p) {
    // Gone while broken is 0.9 or more, then fading back in until 0.05.
    return 1.0 - smoothstep(0.05, 0.9, p.broken);
}

std::array<NightFoliageFx::MeshPoint, 10> NightFoliageFx::mesh(const FoliagePlant& p) {
    std::array<MeshPoint, 10> out;
    const double bend = std::sin(p.angle) * p.rect.h;
    for (int row = 0; row <= 4; ++row) {
        const double v = row / 4.0;
        // The squared falloff keeps the foot in place: the shift is the whole bend at the top,
        // 0.25 of it halfway and 0 at the bottom.
        const double shift = bend * (1.0 - v) * (1.0 - v);
        const double y = p.rect.y + p.rect.h * v;
        const double ty = p.region.y + p.region.h * v;
        const double u0 = p.flip ? p.region.right() : p.region.x;
        const double u1 = p.flip ? p.region.x : p.region.right();
        out[row * 2] = {{p.rect.x + shift, y}, {u0, ty}};
        out[row * 2 + 1] = {{p.rect.right() + shift, y}, {u1, ty}};
    }
    return out;
}

}  // namespace yw::present
