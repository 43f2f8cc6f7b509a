// Chapter 7, after two boxes trade places: the year turns. The first snowflake, on the frog's
// nose; everyone close by the door's lamp; the winter pond, and a promise for the spring.

#include "materials.h"
#include "noise.h"
#include "story/cast.h"
#include "story/pages.h"
#include "story/scenery.h"

namespace yw::forge::story {

namespace {

const Rgb WINTER_LOW = hex(0x6d8797);

Pond winter_night(double horizon, Vec2 moon, double clouds, uint32_t seed) {
    Pond p;
    p.sky.horizon = horizon;
    p.sky.moon = moon;
    p.sky.moon_r = 44;
    p.sky.clouds = clouds;
    p.sky.stars = 0.5;
    p.sky.low = WINTER_LOW;
    p.sky.seed = seed;
    p.calm = 0.8;
    p.glint = 0.7;
    p.seed = seed + 1;
    return p;
}

// The cold comes: straw-coloured reeds, and one snowflake drifting down.
void the_first_flake(cairo_t* cr) {
    night_pond(cr, winter_night(430, {950, 130}, 0.75, 811));
    Bank b;
    b.top = {{-20, 640}, {300, 630}, {600, 636}, {900, 630}, {1230, 640}};
    b.earth = hex(0x2a3236);
    b.moss = 0.4;
    b.seed = 813;
    bank(cr, b);
    reeds(cr, {120, 650}, 360, 12, 814, 0.1, true);
    reeds(cr, {1080, 646}, 320, 11, 815, -0.1, true);
    grass(cr, 200, 1000, 642, 30, 816, hex(0x8a7f5a));
    FrogPose up = frog_frame_pose(0);
    up.tilt = 0.22;
    up.look = 1.8;
    ground_shadow(cr, {560, 660}, 90, 14);
    frog(cr, {560, 662}, 2.8, true, up, {0.2, 0});
    snowflake(cr, {700, 300}, 26, 0.2);
    // A path of the flake's slow fall, and only a few others far off.
    // Its slow, swaying fall: a few faint glints where it has been.
    for (auto [x, y] : {std::pair{760.0, 90.0}, {722.0, 150.0}, {740.0, 205.0}, {712.0, 255.0}})
        glow(cr, x, y, 8, hex(0xeaf4ff), 0.35);
    snowfall(cr, 8, 4, 817, {0, 0, PAGE_W, 400});
}

// On the nose: cold, and gone in a blink.
void on_the_nose(cairo_t* cr) {
    Sky s;
    s.horizon = 820;
    s.moon = {1060, 100};
    s.moon_r = 40;
    s.clouds = 0.7;
    s.stars = 0.3;
    s.low = WINTER_LOW;
    s.seed = 831;
    sky(cr, s);
    cairo_surface_t* far = layer([&](cairo_t* c) {
        treeline(c, {620, 260, mix(pal::NIGHT3, WINTER_LOW, 0.4), -60, 1260, 0.6, 0.3, 832});
        snowfall(c, 60, 5, 833);
    });
    blur(far, 4);
    put_layer(cr, far);
    Bank b;
    b.top = {{-20, 700}, {400, 690}, {800, 694}, {1230, 704}};
    b.earth = hex(0x2a3236);
    b.moss = 0.3;
    b.seed = 834;
    bank(cr, b);
    FrogFace cross;
    cross.cross = 3.6;
    cross.look = {0, 2.5};
    cross.mouth = 0.25;
    frog_front(cr, {600, 860}, 8.0, cross, {0.12, 0});
    // The flake on the very tip of the nose.
    snowflake(cr, {600, 860 - 47 * 8.0 + 6}, 34, 0.3);
    snowfall(cr, 14, 6, 835);
}

// Huddled by the door's lamp, listening to the snow fall into the pond.
void by_the_lamp(cairo_t* cr) {
    Pond p = winter_night(420, {200, 110}, 0.8, 851);
    p.winter = true;
    night_pond(cr, p);
    Bank b;
    b.top = {{-20, 600}, {300, 590}, {600, 596}, {900, 590}, {1230, 600}};
    b.earth = hex(0x2a3236);
    b.snow = true;
    b.seed = 853;
    bank(cr, b);
    // The company in the lamp's warm circle, warm on the snow.
    glow(cr, 560, 640, 420, pal::BUTTER, 0.3);
    warm_light(cr, {520, 520}, 420, 0.55);
    door(cr, {600, 640}, 260, {}, {0.06, 0.08});
    box(cr, {830, 660}, 2.3, {}, {0.08, 0.12});
    moonfin(cr, {380, 660}, 1.8, true, {0, 0.3, false, false, 0}, {0.08, 0.12});
    snail(cr, {700, 662}, 1.4, false, 0, 0.3, {0.08, 0.12});
    FrogFace listen;
    listen.look = {3, -2};
    frog_front(cr, {500, 700}, 1.8, listen, {0.06, 0.14});
    snowfall(cr, 90, 5, 854);
    reeds(cr, {1130, 600}, 240, 8, 855, -0.05, true);
}

// The winter pond asleep under snow; the frog yawns: in the spring, we go on together.
void until_spring(cairo_t* cr) {
    Pond p = winter_night(380, {950, 120}, 0.6, 871);
    p.sky.moon_r = 52;
    p.winter = true;
    night_pond(cr, p);
    Bank b;
    b.top = {{-20, 560}, {260, 552}, {500, 560}, {760, 556}, {1000, 552}, {1230, 560}};
    b.earth = hex(0x2a3236);
    b.snow = true;
    b.seed = 874;
    bank(cr, b);
    rock(cr, {200, 620}, 70, 36, 875, true);
    rock(cr, {1020, 640}, 60, 30, 876, true);
    // The frog tucked under the door, in the lamp's glow, yawning.
    glow(cr, 560, 650, 380, pal::BUTTER, 0.3);
    warm_light(cr, {560, 520}, 380, 0.5);
    door(cr, {640, 640}, 300, {}, {0.06, 0.08});
    FrogFace yawn;
    yawn.mouth = 1.0;
    yawn.blink = 0.7;
    frog_front(cr, {470, 700}, 2.0, yawn, {0.06, 0.14});
    snowfall(cr, 70, 4.5, 878);
    reeds(cr, {80, 580}, 220, 8, 879, 0.08, true);
}

}  // namespace

const PageFn FIRST_SNOW_PAGES[4] = {the_first_flake, on_the_nose, by_the_lamp, until_spring};

}  // namespace yw::forge::story
