/*
 * Turns an actor's physical rectangle into what is drawn, in coordinates where y grows downward.
 * Growth timers become part weights from 0 to 1, those weights and the pose give the body's lift,
 * and the lifted body rectangle then places the mouth, while feet and spring stay on the ground.
 * The pose and growth tables are read on demand and may be absent. Mushroom placement is separate:
 * it rebuilds the one list stored here from the world's tiles and actors.
 */
#include "present/art_geometry.h"

#include "core/rect_rules.h"
#include "present/night_moonfin_geometry.h"

namespace yw::present {

// Bits are or-ed, so the order of verbs and repeats make no difference: chase with bite gives 1 |
// 4 = 5.
int verb_mask(const Actor& e) {
    int mask = 0;
    for (Verb v : e.verbs) {
        if (v == Verb::chase) mask |= 1;
        if (v == Verb::hop) mask |= 2;
        if (v == Verb::bite) mask |= 4;
    }
    return mask;
}

// The result points into the pose table, so it must not be kept once that table is replaced.
const PoseState* ArtGeometry::pose(const Actor& e) const {
    if (!pose_states) return nullptr;
    auto it = pose_states->find(e.id);
    return it == pose_states->end() ? nullptr : &it->second;
}

const Growth* ArtGeometry::growth_of(const Actor& e) const {
    if (!growth) return nullptr;
    auto it = growth->find(e.id);
    return it == growth->end() ? nullptr : &it->second;
}

double ArtGeometry::part_weight(const Actor& e, Verb verb) const {
    const Growth* g = growth_of(e);
    if (carries(e, verb)) {
        // A full gain_left gives weight 0 and a spent one gives 1, so a new part grows in as the
        // timer runs out.
        if (g && g->gain_verb == verb) return smoothstep(0.0, 1.0, 1.0 - g->gain_left / GAIN_TIME);
        return 1.0;
    }
    if (g && g->removed_verb == verb) return smoothstep(0.0, 1.0, g->remove_left / REMOVE_TIME);
    return 0.0;
}

double ArtGeometry::body_lift(const Actor& e) const {
    const PoseState* s = pose(e);
    switch (e.kind) {
        case Kind::snail: return 0.0;
        case Kind::mob: return moonfin::height(s) - e.size.y;
        default: break;
    }
    const double hop = part_weight(e, Verb::hop);
    const double chase = part_weight(e, Verb::chase);
    // A stored hop compression wins over this estimate. With full hop weight, a grounded actor at
    // hop_timer 0 gets 3 and so a lift of 9; in the air, -2 stretches it to 14.
    const double compression =
        (s && s->hop_compression)
            ? *s->hop_compression
            : (e.grounded ? 3.0 * smoothstep(0.24, 0.0, e.hop_timer) : -2.0);
    if (e.kind == Kind::box) {
        const double headroom = s ? s->box_headroom : INF;
        // Taking the larger lift keeps legs and spring from stacking, and the headroom caps the
        // result; without a pose there is no cap.
        return std::min(std::max(6.0 * chase, hop * (7.0 - 0.5 * compression)), headroom);
    }
    return std::max(8.0 * chase, hop * (12.0 - compression));
}

Affine ArtGeometry::snail_transform(const Actor& e, const Rect& r) {
    const Vec2 up{0.0, -1.0};
    const Vec2 normal = e.snail_normal;
    const double angle = std::atan2(cross(up, normal), dot(up, normal));
    Affine t = Affine::rotation(angle);
    // Puts the frame's y = 20 edge half of r.h from the centre, against the normal. With r.h = 40
    // the shift is zero.
    t.origin = r.center() + normal * (SNAIL_RECT.bottom() - r.h / 2.0);
    return t;
}

Affine ArtGeometry::snail_draw_transform(const Actor& e, const Rect& r) {
    Affine t = snail_transform(e, r);
    // Multiplying on the right mirrors the snail in its own frame, before the rotation onto the
    // wall.
    if (e.snail_facing == -1.0) t = t * Affine::scaling(-1.0, 1.0);
    return t;
}

Rect ArtGeometry::body_rect(const Actor& e, const Rect& r) const {
    if (e.kind == Kind::snail) return transformed_bounds(snail_transform(e, r), SNAIL_RECT);
    const PoseState* s = pose(e);
    if (e.kind == Kind::mob) return moonfin::visual_rect(r, s);
    // A door's width follows from its height to keep the picture's shape: 64 units tall gives
    // about 49 wide.
    const Vec2 size = e.kind == Kind::door ? Vec2{r.h * DOOR_ASPECT, r.h} : r.size();
    const double offset = s ? s->support_offset : 0.0;
    return {r.center().x - size.x / 2.0, r.y + offset - body_lift(e), size.x, size.y};
}

std::vector<ActionPart> ArtGeometry::action_visuals(const Actor& e, const Rect& r,
                                                    double /*time*/) const {
    std::vector<ActionPart> parts;
    if (e.kind == Kind::mob || e.kind == Kind::snail || e.kind == Kind::box) return parts;
    const PoseState* s = pose(e);
    const double wc = part_weight(e, Verb::chase);
    const double wh = part_weight(e, Verb::hop);
    const double wb = part_weight(e, Verb::bite);
    const Rect body = body_rect(e, r);
    // The lift is left out here, so feet and spring stay on the ground while the body rises above
    // them.
    const double ground = r.bottom() + (s ? s->support_offset : 0.0);
    if (wc > 0.0) {
        // With a spring present the feet narrow and shift left, and the spring below shifts right
        // in the same way, by the chase weight.
        const double width = lerp(16.0, 12.0, wh);
        const double x = r.x + r.w * lerp(0.5, 0.27, wh);
        for (int i = 0; i < 2; ++i) {
            // The two sines are half a turn apart and clipped at zero, so one foot rises while the
            // other stays down.
            const double lift =
                (s && s->moving) ? std::max(0.0, std::sin(s->phase * PI + i * PI)) * 1.8 : 0.0;
            parts.push_back({Verb::chase, i == 0 ? "foot_l" : "foot_r",
                             {x + (i - 1) * width, ground - 17.0 - lift, width, 17.0}});
        }
    }
    if (wh > 0.0) {
        const double x = r.w * lerp(0.45, 0.73, wc);
        const double height = e.grounded ? 22.0 : 26.0;
        parts.push_back({Verb::hop, "spring", {r.x + x - 8.0, ground - height, 16.0, height}});
    }
    if (wb > 0.0) {
        const bool open = (e.bite_timer > 0.0 && e.bite_timer <= 0.16) || e.bite_feedback > 0.3;
        const Vec2 size = open ? Vec2{29.0, 13.0} : Vec2{29.0, 9.0};
        const Vec2 c{body.x + body.w * 0.5, body.y + body.h * 0.48};
        parts.push_back({Verb::bite, open ? "mouth_open" : "mouth_closed",
                         {c.x - size.x / 2.0, c.y - size.y / 2.0, size.x, size.y}});
    }
    // Parts were laid out at full size and shrink here by weight. Feet and spring keep their
    // bottom edge, the mouth its centre: at weight 0.5 a 16 × 22 spring becomes 13.6 × 11.
    for (ActionPart& p : parts) {
        const double w = part_weight(e, p.verb);
        const Vec2 size{p.rect.w * lerp(0.7, 1.0, w), p.rect.h * w};
        if (p.verb == Verb::bite) {
            const Vec2 c = p.rect.center();
            p.rect = {c.x - size.x / 2.0, c.y - size.y / 2.0, size.x, size.y};
        } else {
            const Vec2 bottom{p.rect.center().x, p.rect.bottom()};
            p.rect = {bottom.x - size.x / 2.0, bottom.y - size.y, size.x, size.y};
        }
    }
    return parts;
}

void ArtGeometry::place_mushrooms(const World& world) {
    decorations.clear();
    if (world.level_index == 0) {
        decorations = {{395, 607, 36, 35}, {1120, 616, 42, 44}};
        return;
    }
    const auto& tiles = world.terrain;
    for (std::size_t i = 0; i < tiles.size() && decorations.size() < 2; ++i) {
        const Tile& tile = tiles[i];
        if (tile.hp != -1 || tile.thin || tile.rect.w < 110.0) continue;
        // Two candidates per tile, near its left and right ends; each stands on the tile's top
        // edge.
        for (double x : {tile.rect.x + 22.0, tile.rect.right() - 58.0}) {
            const Rect c{x, tile.rect.y - 34.0, 34.0 * MUSHROOM_ASPECT, 34.0};
            bool refused = false;
            for (std::size_t j = 0; j < tiles.size() && !refused; ++j)
                refused = j != i && tiles[j].hp != 0 && overlaps(tiles[j].rect, grow(c, 3.0));
            if (!refused && overlaps(rect(world.player), grow(c, 22.0))) refused = true;
            for (const Actor& a : world.actors)
                if (!refused && overlaps(rect(a), grow(c, 22.0))) refused = true;
            for (const Rect& m : decorations)
                if (!refused && (overlaps(m, grow(c, 100.0)) ||
                                 (m.center() - c.center()).length() < 220.0))
                    refused = true;
            if (!refused) decorations.push_back(c);
            if (decorations.size() >= 2) break;
        }
    }
}

}  // namespace yw::present
