/*
 * Turns seeds and sizes into tree, reed and leaf shapes and paints them on a cairo context. Shapes
 * travel as path functions: cut fills one as a lit edge and a body, and snow_on runs it again to
 * find where snow lies. One shape therefore replays its function several times, and the function
 * must trace the same path on each call, so those with random parts carry a seed or values already
 * drawn. pine_snow reads the points of pine_outline by position, so those two must change
 * together.
 */
#include "silhouettes.h"

#include <cmath>

#include "materials.h"
#include "noise.h"

namespace yw::forge::stage {

// Fills the whole shape in the rim colour, then covers it with the body moved left and down, so
// the rim survives only along edges facing up and right. The clip to the unmoved shape stops the
// body from spilling out at the lower left.
void cut(cairo_t* cr, const PathFn& fn, const Ink& ink) {
    flat(cr, fn, ink.rim, ink.rim_alpha);
    clipped(cr, fn, [&] {
        cairo_save(cr);
        // With rim_width 2, a vertical right edge keeps a strip 2 wide and a left edge keeps none.
        cairo_translate(cr, -ink.rim_width, ink.rim_width);
        flat(cr, fn, ink.body);
        cairo_restore(cr);
    });
}

// Returns 4 × tiers + 3 points: the apex, two per tier on the right, two at the trunk's foot and
// two per tier on the left, so six tiers make 27. pine_snow works the tiers back out of this
// count.
std::vector<Vec2> pine_outline(Vec2 foot, double height, double width, uint32_t seed) {
    Rng rng(seed);
    const int tiers = 6 + static_cast<int>(rng.uniform() * 4);
    const double top = foot.y - height;
    const double trunk = height * 0.08;
    std::vector<Vec2> right, left;
    right.push_back({foot.x, top});
    for (int i = 0; i < tiers; ++i) {
        const double f = (i + 1.0) / tiers;
        const double y = top + (height - trunk) * f;
        // The power below 1 fattens the upper tiers: at f = 0.5 the bough has about 0.55 of the
        // full half width rather than 0.5.
        const double w = width * 0.5 * std::pow(f, 0.85);
        const double jr = rng.uniform(0.85, 1.12), jl = rng.uniform(0.85, 1.12);
        // The bough tip droops below the notch it grows from.
        right.push_back({foot.x + w * jr, y + height * 0.012});
        right.push_back({foot.x + w * 0.5, y - height * 0.025});
        left.push_back({foot.x - w * jl, y + height * 0.012});
        left.push_back({foot.x - w * 0.5, y - height * 0.025});
    }
    const double tw = std::max(1.5, width * 0.05);
    // The last notch on either side has no bough below it, so it is moved to the top of the trunk
    // instead of being dropped, which keeps the point count.
    right.back() = {foot.x + tw, foot.y - trunk};
    left.back() = {foot.x - tw, foot.y - trunk};
    // Apex, then the right side down (tip, notch, tip, …), the trunk, the left side up.
    std::vector<Vec2> out = right;
    out.push_back({foot.x + tw, foot.y});
    out.push_back({foot.x - tw, foot.y});
    for (std::size_t i = left.size(); i-- > 0;) out.push_back(left[i]);
    return out;
}

PathFn pine(Vec2 foot, double height, double width, uint32_t seed) {
    const std::vector<Vec2> outline = pine_outline(foot, height, width, seed);
    return [outline](cairo_t* cr) { polygon(cr, outline); };
}

// Foot, height, width and seed must match those given to pine: the outline is rebuilt from them,
// and other values would put the heaps beside the boughs.
void pine_snow(cairo_t* cr, Vec2 foot, double height, double width, uint32_t seed, Rgb snow) {
    const std::vector<Vec2> o = pine_outline(foot, height, width, seed);
    // The right side is o[1 …] as tip, notch pairs; the left side mirrors it from the end.
    const std::size_t n = o.size();
    const std::size_t pairs = (n - 3) / 4;  // tiers whose bough has a notch under it
    // A pine 540 high gets t = 11.88; below about 91 the floor of 2 takes over.
    const double t = std::max(2.0, height * 0.022);
    auto cap = [&](Vec2 from, Vec2 tip) {
        // A heap along the bough's upper edge, thick at the trunk and thin at the tip, lying a
        // little above the edge so that it reads as snow on the branch and not as its outline.
        auto heap = [=](cairo_t* c) {
            const Vec2 up{0.0, -0.35 * t};
            cairo_move_to(c, from.x, from.y + up.y);
            cairo_curve_to(c, from.x + (tip.x - from.x) * 0.35, from.y + (tip.y - from.y) * 0.35 + up.y * 1.6,
                           from.x + (tip.x - from.x) * 0.7, from.y + (tip.y - from.y) * 0.7 + up.y, tip.x, tip.y - 0.1 * t);
            cairo_line_to(c, tip.x, tip.y + 0.35 * t);
            cairo_curve_to(c, from.x + (tip.x - from.x) * 0.6, from.y + (tip.y - from.y) * 0.6 + 0.9 * t,
                           from.x + (tip.x - from.x) * 0.25, from.y + (tip.y - from.y) * 0.25 + 1.1 * t, from.x,
                           from.y + 1.1 * t);
            cairo_close_path(c);
        };
        // The bluish heap goes down first and the snow colour a quarter of t higher, leaving a
        // shaded band along the lower edge.
        flat(cr, heap, mix(snow, hex(0x8fb0c8), 0.4));
        cairo_save(cr);
        cairo_translate(cr, 0.0, -0.25 * t);
        cairo_scale(cr, 1.0, 1.0);
        flat(cr, heap, snow, 0.95);
        cairo_restore(cr);
    };
    // A bough starts at the notch of the tier above, or at the apex for the first. With n = 27 and
    // i = 1, the right one runs from o[2] to o[3] and the left one from o[25] to o[24].
    for (std::size_t i = 0; i < pairs; ++i) {
        const Vec2 right_from = i == 0 ? o[0] : o[2 * i];
        const Vec2 right_tip = o[2 * i + 1];
        cap(right_from, right_tip);
        const Vec2 left_from = i == 0 ? o[0] : o[n - 2 * i];
        const Vec2 left_tip = o[n - 1 - 2 * i];
        cap(left_from, left_tip);
    }
}

PathFn round_tree(Vec2 foot, double height, double width, uint32_t seed) {
    return [=](cairo_t* cr) {
        const double tw = std::max(2.0, width * 0.06);
        cairo_move_to(cr, foot.x - tw, foot.y);
        cairo_line_to(cr, foot.x - tw * 0.7, foot.y - height * 0.45);
        cairo_line_to(cr, foot.x + tw * 0.7, foot.y - height * 0.45);
        cairo_line_to(cr, foot.x + tw, foot.y);
        cairo_close_path(cr);
        // Built inside the function so that it restarts from the seed on each call; a generator
        // kept outside would give the fills and the clip in cut different crowns.
        Rng rng(seed);
        for (int i = 0; i < 4; ++i) {
            const double cx = foot.x + rng.uniform(-0.22, 0.22) * width;
            const double cy = foot.y - height * rng.uniform(0.55, 0.78);
            blob(cr, cx, cy, width * rng.uniform(0.3, 0.42), height * rng.uniform(0.22, 0.3), 0.12,
                 static_cast<uint32_t>(rng.next()), 13);
        }
    };
}

// Paints from back to front: trunk, crown, snow, strands. A null snow skips only the cap, and that
// step takes nothing from rng, so bare and snowy trees get the same strands.
void willow(cairo_t* cr, Vec2 foot, double height, double width, uint32_t seed, const Ink& ink,
            const Rgb* snow) {
    Rng rng(seed);
    const double lean = rng.uniform(-0.12, 0.12) * width;
    const Vec2 crown{foot.x + lean, foot.y - height * 0.72};
    const double tw = std::max(3.0, width * 0.07);
    auto trunk = [=](cairo_t* c) {
        cairo_move_to(c, foot.x - tw * 1.6, foot.y);
        cairo_curve_to(c, foot.x - tw, foot.y - height * 0.3, crown.x - tw * 1.2, crown.y + height * 0.2,
                       crown.x - tw * 0.4, crown.y);
        cairo_line_to(c, crown.x + tw * 0.4, crown.y);
        cairo_curve_to(c, crown.x + tw * 1.2, crown.y + height * 0.2, foot.x + tw, foot.y - height * 0.3,
                       foot.x + tw * 1.6, foot.y);
        cairo_close_path(c);
    };
    cut(cr, trunk, ink);
    // The crown function runs in cut and again in snow_on, so it restarts from this stored number
    // rather than drawing on from rng.
    const uint32_t crown_seed = static_cast<uint32_t>(rng.next());
    auto crown_fn = [=](cairo_t* c) {
        Rng r(crown_seed);
        for (int i = 0; i < 5; ++i)
            blob(c, crown.x + r.uniform(-0.3, 0.3) * width, crown.y + r.uniform(-0.16, 0.06) * height,
                 width * r.uniform(0.2, 0.3), height * r.uniform(0.15, 0.22), 0.18,
                 static_cast<uint32_t>(r.next()), 12);
    };
    cut(cr, crown_fn, ink);
    if (snow) snow_on(cr, crown_fn, height * 0.035, *snow);
    // Strands hang from the crown's underside, longer toward its middle, swaying a little.
    const int strands = 34 + static_cast<int>(rng.uniform() * 10);
    for (int i = 0; i < strands; ++i) {
        const double f = (i + 0.5) / strands;
        const double x = crown.x + (f - 0.5) * width * 0.92 + rng.uniform(-0.02, 0.02) * width;
        const double y = crown.y + height * rng.uniform(-0.02, 0.06);
        // Before the random factor, a willow 240 high has strands of about 57 at the sides and 139
        // in the middle.
        const double len = height * (0.22 + 0.36 * std::sin(3.14159 * f)) * rng.uniform(0.7, 1.1);
        const double sway = rng.uniform(-0.1, 0.04) * len;
        const double w = std::max(1.8, width * rng.uniform(0.012, 0.02));
        const std::vector<Vec2> pts{{x, y}, {x + sway * 0.25, y + len * 0.45}, {x + sway, y + len}};
        // A stroke 2 wider underneath leaves a faint rim of 1 on both sides, where cut would light
        // only one.
        line(cr, pts, w + 2.0, ink.rim, ink.rim_alpha * 0.7, true);
        line(cr, pts, w, ink.body, 1.0, true);
    }
}

void reed_bed(cairo_t* cr, double x0, double x1, double base, double height, uint32_t seed, const Ink& ink,
              double density, double catkins) {
    Rng rng(seed);
    // One blade per 7 units at density 1, rounded down: 190 to 300 at density 0.9 gives 14. An x1
    // equal to x0 gives none.
    const int blades = static_cast<int>((x1 - x0) / 7.0 * density);
    for (int i = 0; i < blades; ++i) {
        const double x = rng.uniform(x0, x1);
        const double h = height * rng.uniform(0.35, 1.0);
        const double bend = rng.uniform(-0.25, 0.3) * h;
        const double w = std::max(1.5, h * rng.uniform(0.018, 0.03));
        const Vec2 root{x, base + rng.uniform(0.0, 6.0)};
        const Vec2 tip{x + bend, base - h};
        auto blade = [=](cairo_t* c) {
            const Vec2 mid{x + bend * 0.35, base - h * 0.55};
            cairo_move_to(c, root.x - w, root.y);
            cairo_curve_to(c, mid.x - w * 0.8, mid.y, mid.x - w * 0.5, mid.y, tip.x, tip.y);
            cairo_curve_to(c, mid.x + w * 0.5, mid.y, mid.x + w * 0.8, mid.y, root.x + w, root.y);
            cairo_close_path(c);
        };
        // Blades are narrow, as little as 3 across at the root, so a rim of 2 is cut to 1.2 to
        // leave room for the body.
        cut(cr, blade, {ink.body, ink.rim, ink.rim_width * 0.6, ink.rim_alpha});
        // The draw is made for every blade whatever catkins is, so changing catkins adds or
        // removes them without moving a blade. A value of 0.6 gives about 7 in 100.
        if (rng.uniform() < 0.12 * catkins) {
            // A catkin just below the tip.
            const Vec2 c0{x + bend * 0.55, base - h * 0.78};
            const double cw = w * 1.5, ch = std::min(h * 0.06, 10.0);
            auto catkin = [=](cairo_t* c) { ellipse(c, c0.x, c0.y, cw, ch); };
            cut(cr, catkin, {mix(ink.body, pal::WOOD0, 0.35), ink.rim, ink.rim_width * 0.6, ink.rim_alpha});
        }
    }
}

void leafy_bough(cairo_t* cr, Vec2 from, Vec2 to, double leaf, uint32_t seed, const Ink& ink, double droop) {
    Rng rng(seed);
    const Vec2 d = to - from;
    const double len = d.length();
    line(cr, {from, from + d * 0.5 + Vec2{0.0, len * 0.06}, to}, std::max(2.0, leaf * 0.18), ink.body, 1.0, true);
    // Leaf must be above zero. A bough 283 long with leaves of 34 gets 15 + 3 = 18.
    const int leaves = static_cast<int>(len / (leaf * 0.55)) + 3;
    for (int i = 0; i < leaves; ++i) {
        const double t = rng.uniform(0.05, 1.0);
        // Repeats the sag of the stroke above, 0.06 of the length at the middle, so the leaves
        // start on the bough and not on the straight line between its ends.
        const Vec2 at = from + d * t + Vec2{0.0, len * 0.06 * std::sin(3.14159 * t)};
        // Angles grow clockwise because y points down. With droop 1 a leaf turns 1.4 to 2.5 or
        // -0.7 to 0.4 radians from the bough, mostly downward if the bough runs right; one running
        // left needs a negative droop for the same effect.
        const double a = std::atan2(d.y, d.x) + rng.uniform(0.5, 1.6) * droop * (rng.uniform() < 0.5 ? 1 : -1) +
                         0.9 * droop;
        const double l = leaf * rng.uniform(0.7, 1.2);
        const Vec2 dir{std::cos(a), std::sin(a)};
        const Vec2 n{-dir.y, dir.x};
        const Vec2 tip = at + dir * l;
        auto blade = [=](cairo_t* c) {
            const Vec2 m = at + dir * (l * 0.45);
            cairo_move_to(c, at.x, at.y);
            // Both curves have a control point on the tip itself, which draws the leaf out to a
            // point.
            cairo_curve_to(c, m.x + n.x * l * 0.28, m.y + n.y * l * 0.28, tip.x, tip.y, tip.x, tip.y);
            cairo_curve_to(c, tip.x, tip.y, m.x - n.x * l * 0.28, m.y - n.y * l * 0.28, at.x, at.y);
            cairo_close_path(c);
        };
        cut(cr, blade, ink);
    }
}

void snow_on(cairo_t* cr, const PathFn& fn, double depth, Rgb snow) {
    // Snow is the shape itself, cut by the shape moved down: what is left are the parts facing
    // up, `depth` deep; a second, shallower cut in a paler blue gives the drift its rounded top.
    clipped(cr, fn, [&] {
        // The first pass lays the bluish tone to the full depth, the second the given colour over
        // the top 0.45 of it: 3.15 out of a depth of 7. Swapped, the blue would hide the lighter
        // layer.
        for (int pass = 0; pass < 2; ++pass) {
            const double d = pass == 0 ? depth : depth * 0.45;
            // The erasing needs a layer of its own: done directly on cr, DEST_OUT would also
            // remove the picture already painted there.
            cairo_push_group(cr);
            flat(cr, fn, pass == 0 ? mix(snow, hex(0x8fb0c8), 0.45) : snow);
            cairo_save(cr);
            cairo_translate(cr, 0.0, d);
            cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
            flat(cr, fn, snow);
            cairo_restore(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
        }
    });
}

}  // namespace yw::forge::stage
