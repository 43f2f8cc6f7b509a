/*
 * Works out the creature's pose: advance moves the blend weights in PoseState towards targets
 * taken mostly from the actor, and height, transform and visual_rect turn that state into a size,
 * a placement and bounds. Except in advance, a null state is allowed and gives an upright pose
 * with facing 1.
 */
#include "present/night_moonfin_geometry.h"

#include "present/art_regions.h"

namespace yw::present::moonfin {

bool is_crawling(const PoseState* s) {
    if (s && s->crawling) return *s->crawling;
    const double clearance = (s && s->clearance) ? *s->clearance : INF;
    return clearance <= CRAWL_CLEARANCE;
}

double height(const PoseState* s) {
    const bool crawling = is_crawling(s);
    const double amount = (s && s->crawl_blend) ? *s->crawl_blend : (crawling ? 1.0 : 0.0);
    const double value = lerp(STAND_HEIGHT, CRAWL_HEIGHT, amount);
    if (!crawling) return value;
    const double clearance = (s && s->clearance) ? *s->clearance : 30.0;
    // The limit is 2 less than the clearance but at least 8: a clearance of 20 allows 18, one of 5
    // allows 8.
    return std::min({value, CRAWL_HEIGHT, std::max(8.0, clearance - 2.0)});
}

Affine transform(const Rect& r, const PoseState* s) {
    const double facing = s ? s->facing : 1.0;
    const double offset = s ? s->support_offset : 0.0;
    // Height 0 of the drawing lands on the rect's bottom edge, so squashing leaves the feet in
    // place.
    return {{facing, 0.0}, {0.0, height(s) / STAND_HEIGHT}, {r.center().x, r.bottom() + offset}};
}

Rect visual_rect(const Rect& r, const PoseState* s) {
    return transformed_bounds(transform(r, s), art::MOONFIN_CANVAS);
}

void advance(const Actor& e, PoseState& s, double dt) {
    const int mask = verb_mask(e);
    const bool chase = mask & 1, hop = mask & 2;
    // The first call takes legs and wings straight from the verbs, so nothing grows in.
    if (!s.form) {
        s.form = mask;
        s.age = 0.0;
        s.facing = 1.0;
        s.legs = chase ? 1.0 : 0.0;
        s.wings = hop ? 1.0 : 0.0;
    }
    s.age += dt;
    if (s.travel) {
        if (std::abs(*s.travel) > 0.02) s.facing = sign(*s.travel);
    } else if (std::abs(e.vel.x) > 0.5) {
        s.facing = sign(e.vel.x);
    }
    s.legs = approach(s.legs, chase ? 1.0 : 0.0, 16.0, dt);
    s.wings = approach(s.wings, hop ? 1.0 : 0.0, 16.0, dt);
    s.walk_weight = approach(s.walk_weight.value_or(s.moving ? 1.0 : 0.0), s.moving ? 1.0 : 0.0,
                             18.0, dt);
    const double air_target = e.grounded ? 0.0 : 1.0;
    // An unset weight starts at its target instead of blending from zero.
    s.wing_air = s.wing_air ? approach(*s.wing_air, air_target, 22.0, dt) : air_target;
    const double crawl_target = is_crawling(&s) ? 1.0 : 0.0;
    s.crawl_blend = s.crawl_blend ? approach(*s.crawl_blend, crawl_target, 18.0, dt) : crawl_target;
    const bool opening = carries(e, Verb::bite) &&
                         (e.bite_feedback > 0.05 || (e.bite_timer > 0.0 && e.bite_timer < 0.16));
    s.mouth_weight = approach(s.mouth_weight, opening ? 1.0 : 0.0, 30.0, dt);
}

}  // namespace yw::present::moonfin
