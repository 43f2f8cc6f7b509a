// Undergrowth: a fern, a clump of small pale flowers and a reed tuft, each standing on the bottom
// edge of its region (the game bends them about their foot).

#include <cmath>
#include <vector>

#include "materials.h"
#include "noise.h"
#include "paint.h"
#include "present/art_regions.h"
#include "sheets/sheets.h"

namespace yw::forge {

namespace {

// Shared outline colour for leaves, spines and stems, so parts with different fills still read as
// one drawing.
const Rgb LEAF_LINE = outline_of(pal::MOSS0);

// A point along a quadratic curve.
Vec2 quad(Vec2 a, Vec2 c, Vec2 b, double t) {
    // The three weights sum to 1: t = 0 gives a, t = 1 gives b, and t = 0.5 gives a/4 + c/2 + b/4,
    // so c pulls the curve without lying on it.
    return a * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + b * (t * t);
}

void leaf(cairo_t* cr, Vec2 base, Vec2 tip, double width, Rgb c, double lw) {
    Vec2 d = tip - base;
    Vec2 n{-d.y, d.x};
    // The floor keeps a zero-length leaf from dividing by zero; n is then zero too.
    n = n / std::max(1e-6, n.length());
    Style s{c, LEAF_LINE, lw};
    s.light = 0.3;
    s.shade = 0.3;
    shape(cr, [&](cairo_t* k) {
        // d keeps its full length, so 0.35 is a fraction of the leaf, while n is a unit vector, so
        // width is in drawing units.
        smooth_closed(k, {base, base + d * 0.35 + n * width * 0.5, tip, base + d * 0.35 - n * width * 0.5}, 0.9);
    }, s);
    line(cr, {base, base + d * 0.8}, lw * 0.6, darker(c, 0.3), 0.6);
}

void frond(cairo_t* cr, Vec2 root, Vec2 ctrl, Vec2 tip, double size, uint32_t seed, Rgb c) {
    int n = 16;
    std::vector<Vec2> spine;
    for (int i = 0; i <= 40; ++i) spine.push_back(quad(root, ctrl, tip, i / 40.0));
    // The wide dark stroke must come first: the narrower one covers its middle and leaves a rim.
    // At size 62 they are 7.44 and 3.72 wide.
    line(cr, spine, size * 0.12, LEAF_LINE, 1.0, true);
    line(cr, spine, size * 0.06, darker(c, 0.15), 1.0, true);
    for (int i = 1; i <= n; ++i) {
        // Leaflets start at t = 0.17, leaving a bare stalk, and end at 0.98.
        double t = 0.12 + 0.86 * i / n;
        Vec2 p = quad(root, ctrl, tip, t);
        // A short step ahead gives the spine's direction; the last leaflet lands on the curve's
        // end, and the clamp stops rounding from passing it.
        Vec2 q = quad(root, ctrl, tip, std::min(1.0, t + 0.02));
        Vec2 d = q - p;
        d = d / std::max(1e-6, d.length());
        Vec2 nrm{-d.y, d.x};
        // Length and colour are drawn once per pair, so both sides match. The taper factor falls
        // from about 0.95 at the first pair to 0.27 at the last.
        double len = size * (1.1 - 0.85 * t) * (0.9 + 0.2 * lattice(i, 5, seed));
        Rgb col = mix(c, pal::MOSS2, 0.25 * lattice(i, 9, seed));
        for (int side : {-1, 1}) {
            Vec2 tipp = p + (nrm * side + d * 0.55) * len;
            leaf(cr, p, tipp, len * 0.42, col, size * 0.05);
        }
    }
    // tip - ctrl is the curve's direction at its end, so this last leaf continues the spine,
    // starting slightly back to overlap it.
    leaf(cr, tip - (tip - ctrl) * 0.05, tip + (tip - ctrl) / std::max(1e-6, (tip - ctrl).length()) * size * 0.4,
         size * 0.2, c, size * 0.05);
}

void fern(cairo_t* cr) {
    Vec2 root{0, 0};
    struct F {
        double ax, ay, bx, by, size;
    };
    // Back fronds first, darker; front ones lighter.
    static const F fronds[] = {{-90, -420, -420, -380, 62}, {80, -430, 430, -390, 62},
                               {-40, -470, -200, -520, 60}, {30, -480, 210, -520, 60},
                               {-170, -300, -600, -170, 58}, {180, -310, 610, -180, 58},
                               {-10, -440, -30, -560, 52}, {-90, -190, -420, -60, 52},
                               {100, -200, 430, -50, 52}};
    int i = 0;
    for (const F& f : fronds) {
        // The table index sets both shade and seed, so reordering fronds changes their colour and
        // leaflets as well as what covers what.
        Rgb c = i < 4 ? mix(pal::MOSS0, pal::MOSS1, 0.5) : i < 7 ? pal::MOSS1 : mix(pal::MOSS1, pal::MOSS2, 0.4);
        frond(cr, root, {f.ax, f.ay}, {f.bx, f.by}, f.size, 700 + i, c);
        ++i;
    }
    // Fiddleheads curled at the foot.
    for (int s : {-1, 1}) {
        std::vector<Vec2> pts;
        for (int k = 0; k <= 30; ++k) {
            double t = k / 30.0;
            // The angle reaches 4.5 radians, under three quarters of a turn, as the radius shrinks
            // from 40 to 8. The extra factor t below makes the curl start exactly at (20 * s, 0).
            double a = t * 4.5;
            double rad = 40 * (1 - t * 0.8);
            pts.push_back({s * (20 + 60 * t + std::sin(a) * rad * t), -100 * t - std::cos(a) * rad * t});
        }
        line(cr, pts, 10, LEAF_LINE, 1.0, true);
        line(cr, pts, 5, pal::MOSS2, 1.0, true);
    }
    moss_tufts(cr, -120, 120, 4, 30, 711);
}

void flowers(cairo_t* cr) {
    Rng rng(720);
    struct Stem {
        double x, y, bend;
    };
    // Tall stems ending in little flower heads, broad leaves at the foot.
    std::vector<Stem> stems = {{-160, -560, -60}, {-60, -700, 30}, {40, -640, 50},
                               {150, -520, 60}, {-240, -380, -40}, {240, -400, 30},
                               {-20, -460, -30}};
    for (const Stem& s : stems) {
        Vec2 root{s.x * 0.15, 0}, tip{s.x, s.y};
        Vec2 mid = (root + tip) * 0.5 + Vec2{s.bend, 0};
        std::vector<Vec2> pts;
        for (int k = 0; k <= 20; ++k) pts.push_back(quad(root, mid, tip, k / 20.0));
        line(cr, pts, 11, LEAF_LINE, 1.0, true);
        line(cr, pts, 6, pal::MOSS1, 1.0, true);
        for (double t : {0.35, 0.6}) {
            Vec2 p = quad(root, mid, tip, t);
            // The side comes from the stem's x and the leaf's t (keys 3 and 6), not from rng, so
            // these leaves don't disturb the flower heads' random sequence.
            double side = (lattice(static_cast<int>(s.x), static_cast<int>(t * 10), 3) < 0.5) ? -1 : 1;
            leaf(cr, p, p + Vec2{side * 70, -40}, 28, mix(pal::MOSS1, pal::MOSS2, 0.3), 3);
        }
    }
    for (int i = 0; i < 7; ++i) {
        // Seven leaves fan evenly around straight up (negative y), the outer ones 1.26 radians to
        // either side.
        double a = -M_PI / 2 + (i - 3) * 0.42;
        leaf(cr, {0, 0}, {std::cos(a) * 240, std::sin(a) * 200}, 70,
             i % 2 ? pal::MOSS1 : mix(pal::MOSS0, pal::MOSS1, 0.5), 4);
    }
    for (const Stem& s : stems) {
        // Each stem ends in a little umbel: a few small flowers on short pedicels.
        for (int k = 0; k < 3; ++k) {
            // The middle flower sits 30 units higher than its neighbours before jitter. Braces fix
            // the order of the two draws, x before y.
            Vec2 f{s.x + (k - 1) * 42 + rng.uniform(-8, 8), s.y + (k == 1 ? -22 : 8) + rng.uniform(-6, 6)};
            line(cr, {{s.x, s.y + 30}, f}, 5, LEAF_LINE, 1.0);
            line(cr, {{s.x, s.y + 30}, f}, 2.5, pal::MOSS1, 1.0);
            lily_flower(cr, f.x, f.y, 24 + 6 * rng.uniform());
        }
    }
}

void reeds(cairo_t* cr) {
    struct R {
        double x, y, bend, w;
        bool catkin;
    };
    static const R blades[] = {{-300, -900, -60, 40, false}, {-150, -1200, -40, 44, true},
                               {-40, -1280, 20, 46, true},  {90, -1150, 60, 44, true},
                               {260, -950, 80, 40, false},  {-220, -700, -50, 36, false},
                               {180, -760, 40, 36, false},  {20, -860, -20, 40, false},
                               {-380, -560, -70, 34, false}, {370, -600, 60, 34, false}};
    int i = 0;
    // Feet are squeezed to 12% of the tip's x, so a tip at -380 stands at -45.6 and the blades
    // spread from a narrow tuft.
    for (const R& b : blades) reed(cr, {b.x * 0.12, 0}, {b.x, b.y}, b.w, b.bend, b.catkin, 730 + i++);
    moss_tufts(cr, -130, 130, 4, 36, 741);
}

void place(cairo_t* cr, const art::Undergrowth& u, void (*plant)(cairo_t*)) {
    fit(cr, u.region, plant, 0.01, 1.0, 1.0);
}

}  // namespace

// These indices tie each plant to its region, so they must follow the order of UNDERGROWTH.
void draw_fern(cairo_t* cr) { place(cr, art::UNDERGROWTH[0], fern); }
void draw_flowers(cairo_t* cr) { place(cr, art::UNDERGROWTH[1], flowers); }
void draw_reeds(cairo_t* cr) { place(cr, art::UNDERGROWTH[2], reeds); }

}  // namespace yw::forge
