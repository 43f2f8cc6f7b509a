// Chapter 6, after the relays upstairs and down: across the whole pond on the box, through the
// mist, to the forest's edge where many doors are lit, and a look back at home.

#include <cmath>

#include "materials.h"
#include "noise.h"
#include "story/cast.h"
#include "story/pages.h"
#include "story/scenery.h"

namespace yw::forge::story {

namespace {

// Small warm lights scattered along a far shore.
void far_lights(cairo_t* cr, double x0, double x1, double y, int count, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.uniform(x0, x1), yy = y + rng.uniform(-14, 6);
        warm_light(cr, {x, yy}, rng.uniform(14, 30), 0.9);
        set(cr, pal::CREAM, 0.95);
        cairo_new_path(cr);
        ellipse(cr, x, yy, 2.2, 2.6);
        cairo_fill(cr);
    }
}

// The box afloat with its passengers, the moonfin pulling ahead; `at` is the box's waterline
// middle.
void the_boat(cairo_t* cr, Vec2 at, double scale, bool snail_looks) {
    ripples(cr, at + Vec2{0, 4}, 50 * scale, 7 * scale, 3, 0.4);
    in_water(cr, at.y, [&] { box(cr, at + Vec2{0, 18 * scale}, scale, {}, {0.14, 0}); });
    double top = at.y + 18 * scale - 58 * scale;
    frog(cr, {at.x - 12 * scale, top + 1}, scale * 0.72, true, frog_frame_pose(0), {0.16, 0});
    if (snail_looks) return;
    snail(cr, {at.x + 20 * scale, top + 1}, scale * 0.45, true, 0, 0.1, {0.16, 0});
}

// Across the water, lights the frog has never been to.
void lights_across(cairo_t* cr) {
    Pond p = pond(330, {250, 100}, 40, 0.35);
    p.sky.seed = 611;
    p.forest = 0.55;
    p.calm = 0.7;
    p.seed = 612;
    night_pond(cr, p);
    far_lights(cr, 500, 1150, 322, 14, 613);
    Bank b;
    b.top = {{-20, 640}, {200, 630}, {420, 640}, {560, 680}, {620, 830}};
    b.seed = 614;
    bank(cr, b);
    frog_back(cr, {300, 640}, 2.3, {0.18, 0});
    reeds(cr, {60, 650}, 300, 9, 615, 0.05);
    lily_pad(cr, 900, 600, 70, 20, 1.0, 616);
    lily_pad(cr, 760, 720, 100, 28, 2.3, 617);
    fireflies(cr, {100, 380, 600, 200}, 7, 9, 618);
}

// Setting out: the box offers a ride, the moonfin leads the way.
void all_aboard(cairo_t* cr) {
    Pond p = pond(380, {980, 120}, 50, 0.4);
    p.sky.seed = 631;
    p.calm = 0.5;
    p.seed = 632;
    night_pond(cr, p);
    far_lights(cr, 300, 1000, 372, 8, 633);
    Bank b;
    b.top = {{-20, 600}, {120, 596}, {220, 620}, {260, 700}, {270, 830}};
    b.seed = 634;
    bank(cr, b);
    reeds(cr, {80, 606}, 300, 9, 635, 0.08);
    the_boat(cr, {520, 640}, 3.0, false);
    // The moonfin ahead, half in the water, looking back at them.
    ripples(cr, {880, 600}, 60, 10, 3, 0.45);
    in_water(cr, 596, [&] { moonfin(cr, {880, 612}, 2.4, true, {0.3, 0, false, false, 0.1}, {0.14, 0}); });
    trail(cr, {{620, 610}, {720, 604}, {800, 600}}, 4, 0.4);
    fireflies(cr, {300, 300, 700, 200}, 8, 9, 636);
}

// The whole pond crossed slowly, the moon following in the water.
void the_crossing(cairo_t* cr) {
    Pond p = pond(250, {700, 90}, 42, 0.3);
    p.sky.seed = 651;
    p.forest = 0.5;
    p.calm = 0.85;
    p.glint = 1.2;
    p.seed = 652;
    night_pond(cr, p);
    // The boat beside the moon's reflection, which keeps it company all the way.
    trail(cr, {{140, 720}, {300, 620}, {450, 500}, {560, 440}}, 4, 0.35);
    the_boat(cr, {610, 430}, 1.3, false);
    in_water(cr, 420, [&] { moonfin(cr, {790, 428}, 0.9, true, {0, 0, false, false, 0}, {0.14, 0}); });
    ripples(cr, {790, 424}, 30, 5, 2, 0.35);
    lily_pad(cr, 150, 720, 80, 22, 0.6, 653);
    lily_pad(cr, 1050, 690, 90, 24, 2.0, 654);
    fireflies(cr, {0, 200, 1200, 250}, 10, 8, 655);
}

// In the mist: no shore to be seen; the snail stretches its eyes and finds the way.
void in_the_mist(cairo_t* cr) {
    Pond p = pond(380, {900, 140}, 50, 0.8);
    p.sky.stars = 0.2;
    p.sky.seed = 671;
    p.forest = 0.0;
    p.calm = 0.6;
    p.glint = 0.4;
    p.seed = 672;
    night_pond(cr, p);
    mist(cr, {0, 0, PAGE_W, 560}, 0.8, 673, mix(pal::NIGHT4, pal::STONE2, 0.3));
    // A faint warm light far ahead, where the snail looks.
    warm_light(cr, {1020, 350}, 120, 0.45);
    the_boat(cr, {520, 640}, 3.4, true);
    // The snail on the lid, its stalks stretched long toward the light.
    double top = 640 + 18 * 3.4 - 58 * 3.4;
    snail(cr, {600, top + 1}, 1.7, true, 0.25, 0.2, {0.12, 0});
    for (int i = 0; i < 9; ++i) {
        double t = i / 8.0;
        Vec2 q = Vec2{665, top - 85} * (1 - t) + Vec2{1010, 350} * t;
        glow(cr, q.x, q.y, 4 + 3 * t, pal::CREAM, 0.5 - 0.25 * t);
    }
    mist(cr, {0, 420, PAGE_W, 380}, 0.55, 674, mix(pal::NIGHT4, pal::STONE2, 0.3));
}

// The far side: the forest's edge, its old trees, and doors everywhere with their lamps lit,
// mirrored in the water the box comes in over.
void many_doors(cairo_t* cr) {
    const double hz = 600;
    mirrored_scene(cr, water_at(hz, 1080, 0.7, 695), [&](cairo_t* c) {
        Sky s;
        s.horizon = hz;
        s.moon = {1080, 90};
        s.moon_r = 40;
        s.clouds = 0.4;
        s.seed = 691;
        sky(c, s);
        treeline(c, {560, 520, mix(pal::NIGHT2, pal::MOSS0, 0.25), -60, 1260, 0.35, 0.3, 693});
        Bank b;
        b.top = {{-20, 560}, {300, 548}, {600, 556}, {900, 546}, {1230, 556}};
        b.earth = mix(hex(0x1d2c2a), pal::MOSS0, 0.2);
        b.seed = 694;
        bank(c, b);
        struct D {
            double x, y, h;
        };
        for (D d : {D{180, 566, 130}, {420, 558, 96}, {640, 562, 150}, {860, 554, 110}, {1060, 562, 140},
                    {760, 554, 64}, {300, 556, 60}}) {
            door(c, {d.x, d.y}, d.h, {}, {0.08, 0.08});
            warm_light(c, {d.x - d.h * 0.26, d.y - d.h * 0.56}, d.h * 0.9, 0.5);
        }
        for (double x : {80.0, 540.0, 980.0, 1180.0}) mushroom(c, x, 566, 16, 0.1, static_cast<uint32_t>(x));
    });
    // The box comes in to shore, its passengers looking up at the lit doors.
    the_boat(cr, {600, 690}, 2.2, false);
    fireflies(cr, {0, 200, 1200, 300}, 14, 10, 696);
}

// Looking back: far over the water, the home pond glowing with its fireflies.
void looking_back(cairo_t* cr) {
    Pond p = pond(380, {160, 120}, 36, 0.3);
    p.sky.seed = 711;
    p.forest = 0.45;
    p.calm = 0.8;
    p.seed = 712;
    night_pond(cr, p);
    // Home: a soft gold haze of fireflies on the far shore.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    glow(cr, 700, 360, 320, pal::BUTTER, 0.35);
    cairo_restore(cr);
    fireflies(cr, {480, 290, 440, 110}, 34, 7, 713);
    // The frog at the forest's edge, seen from behind, under the big trees.
    tree(cr, {1100, 650}, 760, mix(pal::NIGHT1, pal::MOSS0, 0.3), false, 0.35, 714);
    tree(cr, {80, 660}, 640, mix(pal::NIGHT1, pal::MOSS0, 0.22), true, 0.3, 715);
    Bank b;
    b.top = {{-20, 640}, {300, 632}, {600, 636}, {900, 630}, {1230, 640}};
    b.seed = 716;
    bank(cr, b);
    frog_back(cr, {600, 690}, 1.8, {0.16, 0});
    door(cr, {900, 650}, 110, {}, {0.1, 0.06});
    fireflies(cr, {300, 500, 600, 150}, 5, 9, 717);
}

}  // namespace

const PageFn BEYOND_THE_POND_PAGES[6] = {lights_across, all_aboard, the_crossing,
                                          in_the_mist,   many_doors, looking_back};

}  // namespace yw::forge::story
