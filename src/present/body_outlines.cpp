/*
 * Builds the outlines by taking a picture's profile as fractions, stretching it over the rectangle
 * the body is drawn in, and passing it through the body's frame and the camera. Profiles come from
 * coverage maps, and both are cached for the life of the object, so load_alpha has to be set
 * before the first request: an empty result is kept too.
 */
#include "present/body_outlines.h"

#include "present/art_lookup.h"
#include "present/creature_poses.h"
#include "present/night_moonfin_geometry.h"

namespace yw::present {

namespace {

Rect frog_cell(int index) {
    const art::CellGrid& g = art::FROG_FRAMES;
    // Cell 21 of 8 columns lies in column 5, row 2, so its corner is (2240, 576).
    return {(index % g.columns) * g.cell_w, (index / g.columns) * g.cell_h, g.cell_w, g.cell_h};
}

std::vector<Vec2> flat_top(const Rect& r) {
    std::vector<Vec2> out;
    // Dividing by one less than the count puts points on both corners: a 60-wide top gets a point
    // every 10 units.
    for (int k = 0; k < BodyOutlines::FLAT_POINTS; ++k)
        out.push_back({r.x + r.w * k / (BodyOutlines::FLAT_POINTS - 1.0), r.y});
    return out;
}

}  // namespace

const AlphaMap& BodyOutlines::alpha(const art::Picture& picture) {
    // The key is the picture's address, so callers must pass the long-lived picture constants, not
    // copies.
    auto it = alpha_.find(&picture);
    if (it == alpha_.end()) {
        AlphaMap map = load_alpha ? load_alpha(picture) : AlphaMap();
        if (!map.empty()) ++pictures_read_;
        it = alpha_.emplace(&picture, std::move(map)).first;
    }
    return it->second;
}

const std::vector<Vec2>& BodyOutlines::profile(const art::Picture& picture, const Rect& region) {
    // The region's four numbers form an ordered key and must match exactly to hit the cache.
    const auto key = std::make_pair(&picture, std::vector<double>{region.x, region.y, region.w, region.h});
    auto it = profiles_.find(key);
    if (it == profiles_.end()) {
        it = profiles_.emplace(key, alpha(picture).upper_profile(region, PROFILE_COLUMNS)).first;
    }
    return it->second;
}

std::vector<std::vector<Vec2>> BodyOutlines::outlines(const World& world, const NightArt& art,
                                                      const NightMotion& motion,
                                                      const CameraView& camera, bool tongue_out) {
    std::vector<std::vector<Vec2>> out;
    auto in_frame = [&](const std::vector<Vec2>& fractions, const Rect& into, const Affine& frame) {
        std::vector<Vec2> pts;
        for (const Vec2& f : fractions)
            pts.push_back(camera.world_to_screen(frame.apply({into.x + f.x * into.w, into.y + f.y * into.h})));
        return pts;
    };
    auto screen = [&](std::vector<Vec2> pts) {
        for (Vec2& p : pts) p = camera.world_to_screen(p);
        return pts;
    };
    // A picture without a drawing (or not loaded) falls back to the body's flat top.
    auto or_flat = [&](std::vector<Vec2> pts, const Actor& e) {
        // One point cannot form a line, so a profile needs at least two to be used.
        return pts.size() >= 2 ? pts : screen(flat_top(art.body_rect(e)));
    };

    if (world.player.alive) {
        const FrogVisual v = motion.frog_visual(world, tongue_out);
        const bool open = v.key == "frog_open";
        // Without a pose the frog's outline comes from frame 0.
        const int index = v.state ? frog_pose::visual_index(*v.state, open) : 0;
        out.push_back(or_flat(in_frame(profile(art::FROG_SPRITES, frog_cell(index)), v.rect, v.transform),
                              world.player));
    }
    for (const Actor& e : world.actors) {
        if (!e.alive) continue;
        if (e.kind == Kind::mob) {
            const Affine rig = moonfin::transform(rect(e), art.pose(e));
            const art::Picture& body = art::MOONFIN_BODY;
            out.push_back(or_flat(in_frame(profile(body, {0, 0, body.width, body.height}),
                                           art::MOONFIN_BODY_RECT, rig),
                                  e));
        } else if (e.kind == Kind::door) {
            // The lookup gives null for an unknown key, so "door" must stay in the texture table.
            const Rect region = find_region("door")->rect;
            // The door's body rectangle is already in world units, hence the identity frame.
            out.push_back(or_flat(in_frame(profile(art::DOOR, region), art.body_rect(e), Affine{}), e));
        } else {
            // For a snail on a wall this is the top of its rotated bounds.
            out.push_back(screen(flat_top(art.body_rect(e))));
        }
    }
    return out;
}

}  // namespace yw::present
