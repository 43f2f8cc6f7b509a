/*
 * Looks straight down from the middle of a body's feet for the nearest surface, turns the gap into
 * a shadow radius and strength, and later boxes the shadows on screen. The search runs in world
 * units with y growing downward; the camera then gives canvas fractions, which shadow_regions
 * multiplies by the canvas size again. A default record, with strength 0, stands for no shadow and
 * is dropped on the way.
 */
#include "present/night_contacts.h"

#include "present/screen_cover.h"

#include <algorithm>
#include <cmath>

namespace yw::present {

namespace {

constexpr double FEET_SLACK = 3.0;
constexpr double HALF_HEIGHT = 18.15;
constexpr double WIDTH_REACH = 3.3;

bool frog_and_door(const Actor& a, const Actor& b) {
    return (a.kind == Kind::player && b.kind == Kind::door) ||
           (a.kind == Kind::door && b.kind == Kind::player);
}

bool spans_x(const Rect& r, double x) { return x >= r.x && x < r.right(); }

}  // namespace

ContactRecord contact(const World& world, const ArtGeometry& art, const CameraView& camera,
                      const Actor& e) {
    const Rect body = rect(e);
    const Vec2 feet{body.x + body.w / 2.0, body.bottom()};
    // A surface up to 3 units above the feet still counts, so a body sunk slightly into its floor
    // keeps its shadow. The height is clamped to 0 below for that case.
    const double floor = feet.y - FEET_SLACK;
    double support = INF;
    for (const Tile& t : world.terrain) {
        if (t.hp == 0 || !spans_x(t.rect, feet.x)) continue;
        if (t.rect.y >= floor) support = std::min(support, t.rect.y);
    }
    auto consider = [&](const Actor& other) {
        if (&other == &e || !other.alive || other.kind == Kind::mob) return;
        // The empty-id test matters: without it, an unsupported body with an empty support would
        // match an actor whose id is empty.
        if (other.support == e.id && !e.id.empty()) return;
        if (frog_and_door(e, other)) return;
        if (!spans_x(rect(other), feet.x)) return;
        const double top = art.body_rect(other).y;
        if (top >= floor) support = std::min(support, top);
    };
    consider(world.player);
    for (const Actor& a : world.actors) consider(a);
    if (support == INF || support - feet.y > CONTACT_REACH) return {};
    const double height = std::max(0.0, support - feet.y);
    const Vec2 at = camera.world_to_screen({feet.x, support});
    ContactRecord c;
    c.x = at.x / camera.canvas_size.x;
    c.y = at.y / camera.canvas_size.y;
    // A body 40 wide and 72 above its surface gets radius 21.2 + 2.88 = 24.08 at zoom 1, and
    // strength 0.3 / e, about 0.11.
    c.radius = (0.53 * body.w + 0.04 * height) * camera.zoom;
    c.strength = 0.3 * std::exp(-height / 72.0);
    return c;
}

std::vector<ContactRecord> contacts(const World& world, const ArtGeometry& art,
                                    const CameraView& camera) {
    std::vector<ContactRecord> out;
    std::vector<const Actor*> bodies{&world.player};
    for (const Actor& a : world.actors) bodies.push_back(&a);
    // The cut comes before the alive test, so dead bodies use up places too.
    if (bodies.size() > MAX_CONTACTS) bodies.resize(MAX_CONTACTS);
    for (const Actor* b : bodies) {
        if (!b->alive) continue;
        const ContactRecord c = contact(world, art, camera, *b);
        if (c.strength > 0.0) out.push_back(c);
    }
    return out;
}

std::vector<Rect> shadow_regions(const std::vector<ContactRecord>& contacts, Vec2 size) {
    std::vector<Rect> boxes;
    for (const ContactRecord& c : contacts) {
        if (c.strength <= 0.0) continue;
        const Vec2 at{c.x * size.x, c.y * size.y};
        // Radii below 1 count as 1. A box wholly off the canvas fails the size test after
        // clipping.
        const double hw = WIDTH_REACH * std::max(c.radius, 1.0);
        const double x0 = std::max(0.0, at.x - hw), x1 = std::min(size.x, at.x + hw);
        const double y0 = std::max(0.0, at.y - HALF_HEIGHT), y1 = std::min(size.y, at.y + HALF_HEIGHT);
        if (x1 > x0 && y1 > y0) boxes.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return disjoint_union(boxes);
}

}  // namespace yw::present
