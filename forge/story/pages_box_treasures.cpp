// Chapter 3, after the boxes that carry and the bite kept for the right one: what the box keeps
// in its mouth, and the petal the frog gives it.

#include <cmath>

#include "creatures/critters.h"
#include "materials.h"
#include "noise.h"
#include "story/cast.h"
#include "story/pages.h"
#include "story/scenery.h"

namespace yw::forge::story {

namespace {

// Small treasures.
void pebble(cairo_t* cr, Vec2 c, double r, uint32_t seed) {
    Style s{mix(pal::STONE2, pal::PAPER2, 0.35), mix(pal::STONE0, pal::INK, 0.5), std::max(1.0, r * 0.06)};
    s.light = 0.35;
    s.shade = 0.3;
    s.rim = r * 0.1;
    s.rim_alpha = 0.6;
    shape(cr, [&](cairo_t* k) { blob(k, c.x, c.y, r, r * 0.82, 0.05, seed, 10); }, s);
    set(cr, hex(0xffffff), 0.7);
    cairo_new_path(cr);
    ellipse(cr, c.x + r * 0.35, c.y - r * 0.35, r * 0.22, r * 0.14);
    cairo_fill(cr);
}

void old_leaf(cairo_t* cr, Vec2 base, double len, double angle) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    Style s{hex(0xc0874a), hex(0x6b3f22), std::max(1.0, len * 0.03)};
    s.light = 0.3;
    s.shade = 0.35;
    s.rim = len * 0.03;
    auto leaf = [&](cairo_t* k) {
        smooth_closed(k, {{0, 0}, {len * 0.3, -len * 0.22}, {len * 0.7, -len * 0.2}, {len, 0},
                          {len * 0.68, len * 0.19}, {len * 0.3, len * 0.2}}, 0.9);
    };
    shape(cr, leaf, s);
    clipped(cr, leaf, [&] {
        line(cr, {{-len * 0.1, 0}, {len * 0.95, 0}}, len * 0.02, hex(0x7a4a28), 0.8);
        for (int i = 1; i < 5; ++i) {
            double x = len * i / 5.5;
            line(cr, {{x, 0}, {x + len * 0.12, -len * 0.14}}, len * 0.012, hex(0x7a4a28), 0.6);
            line(cr, {{x, 0}, {x + len * 0.12, len * 0.14}}, len * 0.012, hex(0x7a4a28), 0.6);
        }
        // Worn holes, as an old leaf has.
        set(cr, hex(0x6b3f22), 0.5);
        cairo_new_path(cr);
        ellipse(cr, len * 0.55, -len * 0.08, len * 0.03, len * 0.025);
        cairo_fill(cr);
    });
    cairo_restore(cr);
}

void petal(cairo_t* cr, Vec2 base, double len, double angle) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    Style s{pal::PAPER, mix(pal::STONE1, hex(0xc98fa8), 0.4), std::max(1.0, len * 0.04)};
    s.light = 0.25;
    s.shade = 0.25;
    s.rim = len * 0.05;
    auto p = [&](cairo_t* k) {
        smooth_closed(k, {{0, 0}, {len * 0.35, -len * 0.2}, {len * 0.85, -len * 0.12}, {len, 0},
                          {len * 0.85, len * 0.12}, {len * 0.35, len * 0.2}}, 0.9);
    };
    shape(cr, p, s);
    clipped(cr, p, [&] { glow(cr, 0, 0, len * 0.5, hex(0xe9b7cc), 0.6); });
    cairo_restore(cr);
}

// A firefly resting, its light cupped close.
void kept_light(cairo_t* cr, Vec2 c, double r) {
    glow(cr, c.x, c.y, r * 4.5, pal::BUTTER, 0.75);
    glow(cr, c.x, c.y, r * 2.0, pal::BUTTER, 0.9);
    set(cr, pal::CREAM, 0.95);
    cairo_new_path(cr);
    ellipse(cr, c.x, c.y, r * 0.55, r * 0.55);
    cairo_fill(cr);
    firefly(cr, c.x, c.y, r * 0.9);
}

// The shore under an old tree where the box sits with its mouth shut.
void box_shore(cairo_t* cr, double horizon, uint32_t seed) {
    Pond p = pond(horizon, {1060, 100}, 42, 0.4);
    p.sky.seed = seed;
    p.calm = 0.6;
    p.seed = seed + 1;
    night_pond(cr, p);
}

// Shut tight: the frog wonders what the box keeps.
void always_shut(cairo_t* cr) {
    box_shore(cr, 430, 311);
    tree(cr, {190, 640}, 560, mix(pal::NIGHT1, pal::MOSS0, 0.3), false, 0.4, 312);
    Bank b;
    b.top = {{-20, 620}, {300, 610}, {600, 620}, {850, 640}, {960, 700}, {1000, 830}};
    b.seed = 313;
    bank(cr, b);
    ground_shadow(cr, {520, 640}, 130, 20);
    box(cr, {520, 642}, 3.2, {}, {0.14, 0});
    FrogPose peer = frog_frame_pose(0);
    peer.tilt = -0.12;
    peer.look = -0.3;
    ground_shadow(cr, {790, 650}, 70, 12);
    frog(cr, {790, 652}, 2.2, false, peer, {0.16, 0});
    // A question hanging in the air: three small fireflies circling over the lid.
    for (int i = 0; i < 3; ++i) {
        double a = -2.2 + i * 0.7;
        firefly(cr, 520 + std::cos(a) * 120, 400 + std::sin(a) * 50, 12);
    }
    mushroom(cr, 300, 616, 18, -0.1, 314);
    reeds(cr, {1120, 830}, 380, 10, 315, -0.1);
    fireflies(cr, {0, 220, 1200, 200}, 8, 9, 316);
}

// A crack of light: close by the box as it opens its mouth a little.
void a_crack_of_light(cairo_t* cr) {
    Sky s;
    s.horizon = 800;
    s.moon = {1100, 80};
    s.moon_r = 30;
    s.clouds = 0.6;
    s.stars = 0.5;
    s.seed = 331;
    sky(cr, s);
    treeline(cr, {560, 260, mix(pal::NIGHT1, pal::NIGHT2, 0.4), -60, 1260, 0.3, 0.25, 332});
    Bank b;
    b.top = {{-20, 560}, {400, 552}, {800, 556}, {1230, 566}};
    b.seed = 333;
    bank(cr, b);
    ground_shadow(cr, {600, 700}, 300, 40, 0.55);
    Crate shy;
    shy.mouth = 0.22;
    shy.glow = 1.0;
    shy.teeth = false;
    box(cr, {600, 700}, 6.8, shy, {0.1, 0.0});
    // The light slipping out of the crack in soft rays.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + (i - 2) * 0.32;
        Vec2 o{600, 480}, u{std::cos(a), std::sin(a)}, n{-u.y, u.x};
        cairo_pattern_t* g = cairo_pattern_create_linear(o.x, o.y, o.x + u.x * 420, o.y + u.y * 420);
        cairo_pattern_add_color_stop_rgba(g, 0, pal::BUTTER.r, pal::BUTTER.g, pal::BUTTER.b, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, pal::BUTTER.r, pal::BUTTER.g, pal::BUTTER.b, 0);
        cairo_set_source(cr, g);
        polygon(cr, {o + n * 18, o - n * 18, o + u * 420 - n * 50, o + u * 420 + n * 50});
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
    warm_light(cr, {600, 480}, 300, 0.55);
    // The frog's eyes just over the edge of the page, wide.
    FrogPose peek = frog_frame_pose(0);
    peek.look = -0.2;
    frog(cr, {1010, 880}, 4.0, false, peek, {0.1, 0.12});
    fireflies(cr, {100, 250, 300, 250}, 5, 10, 334);
}

// What it keeps: a round pebble, an old leaf and a firefly's light it could not let go, laid
// out on the moss in front of the open box, the frog leaning in to look.
void the_treasures(cairo_t* cr) {
    Sky s;
    s.horizon = 800;
    s.moon = {150, 80};
    s.moon_r = 32;
    s.clouds = 0.5;
    s.stars = 0.6;
    s.seed = 341;
    sky(cr, s);
    soft(cr, {0, 120, PAGE_W, 380}, 5, [](cairo_t* c) {
        treeline(c, {470, 300, mix(pal::NIGHT1, pal::NIGHT2, 0.5), -60, 1260, 0.35, 0.25, 342});
    });
    Bank b;
    b.top = {{-20, 470}, {400, 462}, {800, 466}, {1230, 476}};
    b.seed = 343;
    bank(cr, b);
    // The box behind, mouth wide, its inside glowing.
    Crate open;
    open.mouth = 1.0;
    open.glow = 1.0;
    box(cr, {600, 520}, 5.0, open, {0.08, 0.06});
    warm_light(cr, {600, 380}, 420, 0.6);
    // The treasures in front, big and close, in the spill of its light.
    // Laid out on a lily pad like a tray.
    lily_pad(cr, 600, 680, 470, 100, 1.57, 344);
    warm_light(cr, {600, 650}, 420, 0.35);
    pebble(cr, {330, 650}, 64, 346);
    old_leaf(cr, {480, 680}, 230, -0.3);
    kept_light(cr, {870, 600}, 30);
    fireflies(cr, {780, 520, 180, 120}, 3, 8, 347);
    FrogPose lean = frog_frame_pose(0);
    lean.tilt = -0.2;
    lean.look = -0.6;
    frog(cr, {1120, 640}, 3.2, false, lean, {0.08, 0.12});
}

// The frog adds a water-lily petal; the box shuts its mouth and seems to smile.
void the_gift(cairo_t* cr) {
    box_shore(cr, 400, 361);
    Bank b;
    b.top = {{-20, 600}, {300, 592}, {700, 596}, {1000, 606}, {1230, 616}};
    b.seed = 362;
    bank(cr, b);
    ground_shadow(cr, {450, 690}, 200, 28);
    box(cr, {450, 692}, 4.6, {}, {0.1, 0.08});
    // The petal tucked in at the box's lip, the glow still slipping out round it.
    warm_light(cr, {450, 520}, 160, 0.35);
    petal(cr, {478, 528}, 46, 0.55);
    FrogFace happy;
    happy.happy = true;
    ground_shadow(cr, {820, 696}, 110, 18);
    frog_front(cr, {820, 698}, 2.3, happy, {0.1, 0.08});
    lily_flower(cr, 980, 690, 30);
    lily_pad(cr, 1000, 700, 70, 20, 2.4, 363);
    fireflies(cr, {200, 250, 800, 250}, 10, 10, 364);
    reeds(cr, {60, 840}, 420, 11, 365, 0.1);
}

}  // namespace

const PageFn BOX_TREASURES_PAGES[4] = {always_shut, a_crack_of_light, the_treasures, the_gift};

}  // namespace yw::forge::story
