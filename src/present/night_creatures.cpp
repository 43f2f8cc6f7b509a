// Drawing the creatures from their pose records: the frog's sprite sheet with its cross-fade,
// the moonfin's cut-out rig, the box with its legs and teeth, and the snail's crawl cels.

#include "present/art_lookup.h"
#include "present/creature_poses.h"
#include "present/night_art.h"
#include "present/night_moonfin_geometry.h"

namespace yw::present {

namespace {
Rect cell_rect(const art::CellGrid& grid, int i) {
    // Cells are numbered row by row from the top-left; with 4 columns, cell 6 is column 2 of row
    // 1.
    return {(i % grid.columns) * grid.cell_w, (i / grid.columns) * grid.cell_h, grid.cell_w,
            grid.cell_h};
}
Rect whole(const art::Picture& p) { return {0.0, 0.0, p.width, p.height}; }

constexpr Color FAR_TINT{0.82, 0.89, 1.0, 1.0};

// Foot step of the moonfin's walk for a phase φ: a flat stance, then a lifted swing.
Vec2 foot_step(double phi) {
    // The wrap keeps negative phases usable. The stance slides x from 8 to -8 at height 0, and the
    // swing returns it to 8, so the halves join without a jump. At c = 0.75, s is 0.5 and the foot
    // is at x = 0, lifted by 6.
    const double c = fposmod(phi / (2.0 * PI), 1.0);
    if (c < 0.5) return {8.0 - 32.0 * c, 0.0};
    const double s = 2.0 * (c - 0.5);
    return {lerp(-8.0, 8.0, smoothstep(0.0, 1.0, s)), -6.0 * std::pow(std::sin(PI * s), 2.0)};
}
}  // namespace

void NightArt::draw_frog_sprite(Canvas& canvas, const FrogVisual& visual) const {
    static const PoseState still;
    // A frog without a pose record is drawn from a default one.
    const PoseState& s = visual.state ? *visual.state : still;
    const bool open = visual.key == "frog_open";
    // The current cel is drawn opaque and the previous one over it with this alpha, so the frog
    // never turns see-through during the change. At 0 the second draw is skipped.
    const double blend = clamp01(s.sprite_blend / frog_pose::BLEND_TIME);
    draw_region(canvas, art::FROG_SPRITES, cell_rect(art::FROG_FRAMES, frog_pose::visual_index(s, open)),
                visual.rect);
    if (blend > 0.0)
        draw_region(canvas, art::FROG_SPRITES,
                    cell_rect(art::FROG_FRAMES, frog_pose::previous_index(s, open)), visual.rect,
                    WHITE.with_alpha(blend));
}

void NightArt::draw_frog(Canvas& canvas, const FrogVisual& visual) const {
    TransformScope frame(canvas, to_transform(visual.transform));
    draw_frog_sprite(canvas, visual);
}

void NightArt::draw_moonfin(Canvas& canvas, const Actor& e, const Rect& r) const {
    const PoseState* ps = pose(e);
    // Without a pose record, one is made by advancing by zero time. It is declared outside the
    // branch because ps points to it for the rest of the draw.
    PoseState fresh;
    if (!ps) {
        moonfin::advance(e, fresh, 0.0);
        ps = &fresh;
    }
    const PoseState& s = *ps;
    const Affine rig = moonfin::transform(r, &s);
    auto part = [&](const art::Picture& pic, const Rect& rr, Vec2 pivot, double angle,
                    Color tint, const Rect* source = nullptr) {
        // The part turns about its pivot in the rig's own coordinates, and only then does the rig
        // place it. Swapping the two would turn it about the wrong point.
        const Affine local = Affine::translation(pivot) * Affine::rotation(angle) *
                             Affine::translation(-pivot);
        const Affine t = rig * local;
        const Vec2 corners[4] = {t.apply({rr.x, rr.y}), t.apply({rr.right(), rr.y}),
                                 t.apply({rr.right(), rr.bottom()}), t.apply({rr.x, rr.bottom()})};
        draw_quad(canvas, pic, source ? *source : whole(pic), corners, tint);
    };
    const double phase = s.phase * PI / 2.0;
    // An unset walk weight falls back to full steps when moving and none when still; wing_air
    // falls back to grounded in the same way.
    const double walk = s.walk_weight.value_or(s.moving ? 1.0 : 0.0);
    const double tail = 0.1 * std::sin(2.0 * PI * 0.6 * s.age + phase / 2.0);
    const double fin = 0.1 * std::sin(2.0 * PI * 0.7 * s.age);
    const double legs = s.legs, wings = s.wings;
    const double wing_air = s.wing_air.value_or(e.grounded ? 0.0 : 1.0);
    const bool crawling = moonfin::is_crawling(&s);

    // Later parts cover earlier ones, so the order is depth: tail, dorsal, legs and far wing go
    // behind the body, the face and the near wing in front.
    part(art::MOONFIN_TAIL, {-67, -30, 33, 14}, {-36, -23}, tail, WHITE);
    part(art::MOONFIN_DORSAL, {-25, -47, 26, 15}, {-1, -33}, fin, WHITE);
    if (legs > 0.01)
        for (int i = 0; i < 2; ++i) {
            const Vec2 pivot{-17.0 + 32.0 * i, -13.0};
            const Vec2 size = Vec2{19.0, 14.0} * legs;
            // Adding i * PI sets the legs half a cycle apart, so one stands while the other
            // swings. Folding shrinks and raises them: at legs = 0.5 a leg is 9.5 by 7 and sits 6
            // units higher.
            const Vec2 at = pivot - Vec2{5.0, 1.0} + foot_step(phase + i * PI) * walk +
                            Vec2{0.0, -12.0 * (1.0 - legs)};
            part(i == 0 ? art::MOONFIN_FAR_LEG : art::MOONFIN_LEG, Rect(at, size), pivot, 0.0,
                 i == 0 ? FAR_TINT : WHITE);
        }
    if (wings > 0.01) {
        const double angle =
            crawling ? -0.15 : lerp(0.15, -0.45, wing_air) + 0.08 * std::sin(phase);
        part(art::MOONFIN_WING, {-36, -36, 26 * wings, 21 * wings}, {-11, -33}, angle, FAR_TINT);
    }
    part(art::MOONFIN_BODY, art::MOONFIN_BODY_RECT, {0, 0}, 0.0, WHITE);
    // Cels 0 to 7 open the mouth step by step; a weight of 0.5 gives 3.5, which rounds to cel 4.
    int cel = std::clamp(static_cast<int>(std::lround(7.0 * s.mouth_weight)), 0, 7);
    // b is positive only in the last 0.18 of each 3.6 of age. With the mouth at cel 0, the face
    // then runs from cel 8 up to 11 at b = 0.09 and back.
    const double b = std::fmod(s.age, 3.6) - 3.42;
    if (cel == 0 && b > 0.0)
        cel = 8 + std::clamp(static_cast<int>(std::lround(3.0 * std::sin(PI * b / 0.18))), 0, 3);
    const Rect cel_source = cell_rect(art::MOONFIN_FACE_CELS, cel);
    part(art::MOONFIN_FACES, art::MOONFIN_BODY_RECT, {0, 0}, 0.0, WHITE, &cel_source);
    // The near wing grows from 12 by 10 folded to 25 by 20 spread, while its pivot rises from -13
    // to -21. Unlike the far wing it is drawn even when folded.
    const Vec2 size{12.0 + 13.0 * wings, 10.0 + 10.0 * wings};
    const Vec2 pivot{-13.0, -13.0 - 8.0 * wings};
    part(art::MOONFIN_WING, Rect(pivot - Vec2{0.88 * size.x, 1.0}, size), pivot,
         lerp(0.15, lerp(0.1, -0.55, wing_air), wings) + fin, WHITE);
}

void NightArt::draw_box(Canvas& canvas, const Actor& e, const Rect& r) const {
    const Rect body = body_rect(e, r);
    const PoseState* ps = pose(e);
    PoseState fresh;
    if (!ps) {
        box_pose::advance(e, fresh, 0.0);
        ps = &fresh;
    }
    const PoseState& s = *ps;
    draw(canvas, "box", body);
    if (s.box_legs > 0.01) {
        // The ground comes from the actor's rectangle r, not from the drawn body, which has its
        // own rectangle.
        const double ground = r.bottom() + s.support_offset;
        auto bone = [&](const art::Picture& pic, Vec2 a, Vec2 b, double width, Color tint) {
            const Vec2 dir = normalized(b - a);
            // Each bone runs 14% of its width past both joints, so neighbouring bones overlap at
            // the knee. For a bone pointing down, the corners start at the top-left and go
            // clockwise, as draw_quad expects.
            const Vec2 start = a - dir * (0.14 * width), end = b + dir * (0.14 * width);
            const Vec2 perp = Vec2{-dir.y, dir.x} * (width / 2.0);
            const Vec2 corners[4] = {start + perp, start - perp, end - perp, end + perp};
            draw_quad(canvas, pic, whole(pic), corners, tint);
        };
        auto pin = [&](Vec2 c, double side, Color tint) {
            draw_region(canvas, art::BOX_PIN, whole(art::BOX_PIN),
                        {c.x - side / 2.0, c.y - side / 2.0, side, side}, tint);
        };
        for (int i = 0; i < 2; ++i) {
            const box_pose::Leg leg = box_pose::leg(body, ground, s, i);
            // The first leg is slightly darker and drawn first, so it reads as the farther one.
            // Both fade in with box_legs as alpha.
            const double shade = i == 0 ? 0.88 : 1.0;
            const Color tint{shade, shade, shade, s.box_legs};
            const double k = leg.scale;
            bone(art::BOX_THIGH, leg.hip, leg.knee, 9.0 * k, tint);
            bone(art::BOX_SHIN, leg.knee, leg.ankle, 8.0 * k, tint);
            // A negative box_turn mirrors the foot. A quarter of its length lies behind the ankle.
            const Vec2 right = Vec2{s.box_turn, 0.0} * (16.0 * k), down{0.0, 5.0 * k};
            const Vec2 at = leg.ankle - right * 0.25 - Vec2{0.0, k};
            const Vec2 foot[4] = {at, at + right, at + right + down, at + down};
            draw_quad(canvas, art::BOX_FOOT, whole(art::BOX_FOOT), foot, tint);
            // The pins come after the bones to cover the joints.
            pin(leg.knee, 6.0 * k, tint);
            pin(leg.hip, 9.0 * k, tint);
        }
    }
    if (s.box_mouth > 0.01) {
        const Rect mouth = box_pose::mouth_rect(body);
        const Color tint = WHITE.with_alpha(s.box_mouth);
        draw_region(canvas, art::BOX_CAVITY, whole(art::BOX_CAVITY), mouth, tint);
        // The jaws part by sep each way. For a mouth 20 high and box_jaw 1, h is 11.6 and sep 2.4:
        // the upper jaw moves from 2 to -0.4 below the mouth's top, the lower from 6.4 to 8.8. At
        // box_jaw 0 they overlap.
        const double h = 0.58 * mouth.h, sep = 0.12 * mouth.h * s.box_jaw;
        draw_region(canvas, art::BOX_UPPER, whole(art::BOX_UPPER),
                    {mouth.x, mouth.y + 0.1 * mouth.h - sep, mouth.w, h}, tint);
        draw_region(canvas, art::BOX_LOWER, whole(art::BOX_LOWER),
                    {mouth.x, mouth.y + 0.32 * mouth.h + sep, mouth.w, h}, tint);
    }
}

void NightArt::draw_snail_crawl(Canvas& canvas, const PoseState* state) const {
    // Without a pose record the first cel is shown.
    const int frame = state ? snail_pose::frame_index(*state) : 0;
    draw_region(canvas, art::SNAIL_CRAWL, cell_rect(art::SNAIL_CELLS, frame), art::SNAIL_DRAW_RECT);
}

void NightArt::draw_snail(Canvas& canvas, const Actor& e) const {
    // The frame must stay in force for the mouth as well, whose rectangle is in the snail's
    // coordinates.
    TransformScope frame(canvas, to_transform(snail_draw_transform(e, rect(e))));
    draw_snail_crawl(canvas, pose(e));
    if (carries(e, Verb::bite))
        draw(canvas, e.bite_timer < 0.16 ? "mouth_open" : "mouth_closed", {13.5, -1.0, 19.5, 10.5});
}

}  // namespace yw::present
