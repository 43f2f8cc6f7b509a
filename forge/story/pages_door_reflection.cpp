// Chapter 4, after the long ways round and down: the still pond shows a door that the bank does
// not; the door stands high on the cliff, and the way up goes all the way round.

#include "materials.h"
#include "noise.h"
#include "story/cast.h"
#include "story/pages.h"
#include "story/scenery.h"

namespace yw::forge::story {

namespace {

// The wind has dropped: the pond is a mirror, the frog a speck on a stone in it.
void still_as_a_mirror(cairo_t* cr) {
    Pond p = pond(400, {600, 150}, 58, 0.2);
    p.sky.seed = 411;
    p.forest = 1.1;
    p.calm = 1.0;
    p.glint = 0.5;
    p.seed = 412;
    night_pond(cr, p);
    mirrored(cr, 560, 0.5, [](cairo_t* c) {
        rock(c, {600, 560}, 60, 18, 413);
        frog(c, {600, 548}, 1.0, true, frog_frame_pose(0), {0.2, 0});
    });
    rock(cr, {600, 560}, 60, 18, 413);
    frog(cr, {600, 548}, 1.0, true, frog_frame_pose(0), {0.2, 0});
    // Reeds at both edges, mirrored too.
    for (auto [x, lean, seed] : {std::tuple{80.0, 0.08, 414u}, {1130.0, -0.1, 415u}}) {
        mirrored(cr, 470, 0.5, [&](cairo_t* c) { reeds(c, {x, 470}, 240, 9, seed, lean); });
        reeds(cr, {x, 470}, 240, 9, seed, lean);
    }
    fireflies(cr, {200, 280, 800, 150}, 6, 8, 416);
}

// Looking down into it: the water holds a lamplit door the bank above does not have.
void the_door_below(cairo_t* cr) {
    // Only water fills the page: what it mirrors is a cliff with a door high on it, out of view.
    cairo_surface_t* above = layer([&](cairo_t* c) {
        Sky s;
        s.horizon = 300;
        s.moon = {250, 40};
        s.moon_r = 34;
        s.seed = 431;
        sky(c, s);
        cliff(c, {{480, 350}, {540, 190}, {620, 156}, {900, 150}, {1000, 180}, {1060, 350}}, 432, 70);
        door(c, {780, 154}, 120, {}, {0.1, 0.05});
    });
    // Upside down in the water: the cliff's foot at the top of the page, the door lower down.
    cairo_surface_t* mirror = layer([&](cairo_t* c) {
        Water w;
        w.horizon = 0;
        w.moon_x = 250;
        w.calm = 0.85;
        w.glint = 0.6;
        w.mirror_shift = 342;
        w.seed = 433;
        water(c, above, w);
    });
    cairo_surface_destroy(above);
    set(cr, pal::NIGHT1);
    cairo_paint(cr);
    put_layer(cr, mirror);
    // The reflected lamp, bright in the black water.
    warm_light(cr, {749, 253}, 110, 0.5);
    // The bank along the bottom, the frog leaning over its edge.
    Bank b;
    b.top = {{-20, 640}, {200, 620}, {420, 630}, {560, 660}, {640, 720}, {660, 830}};
    b.seed = 434;
    bank(cr, b);
    FrogPose lean = frog_frame_pose(0);
    lean.tilt = -0.28;
    lean.look = -1.0;
    frog(cr, {400, 636}, 3.0, true, lean, {0.16, 0});
    lily_pad(cr, 1000, 560, 90, 26, 1.2, 435);
    ripples(cr, {760, 600}, 50, 10, 3, 0.35);
    reeds(cr, {1150, 830}, 300, 9, 436, -0.1);
}

// Up there: the door on top of the cliff, the frog small at its foot, looking up.
void up_on_the_cliff(cairo_t* cr) {
    Sky s;
    s.horizon = 780;
    s.moon = {1000, 170};
    s.moon_r = 70;
    s.clouds = 0.45;
    s.seed = 451;
    sky(cr, s);
    cliff(cr, {{300, 840}, {340, 420}, {400, 260}, {470, 210}, {640, 196}, {760, 214}, {820, 300}, {860, 520}, {900, 840}}, 452, 90);
    door(cr, {570, 204}, 150, {}, {0.1, 0.04});
    warm_light(cr, {532, 120}, 150, 0.5);
    mushroom(cr, 700, 204, 18, 0.1, 453);
    Bank b;
    b.top = {{-20, 720}, {300, 716}, {600, 740}, {900, 732}, {1230, 720}};
    b.seed = 454;
    bank(cr, b);
    FrogPose up = frog_frame_pose(0);
    up.tilt = 0.25;
    up.look = 1.8;
    ground_shadow(cr, {220, 726}, 46, 8);
    frog(cr, {220, 728}, 1.5, true, up, {0.2, 0});
    reeds(cr, {60, 840}, 320, 10, 455, 0.1);
    reeds(cr, {1110, 840}, 300, 9, 456, -0.1);
    fireflies(cr, {100, 300, 300, 300}, 6, 9, 457);
    fireflies(cr, {880, 300, 300, 300}, 6, 9, 458);
}

// The long way: round the cliff and back again, with what was borrowed given back below.
void the_long_way_round(cairo_t* cr) {
    Pond p = pond(560, {200, 120}, 44, 0.35);
    p.sky.seed = 471;
    p.forest = 0.7;
    p.calm = 0.6;
    p.seed = 472;
    night_pond(cr, p);
    // A stepped cliff with ledges, the door at the top right.
    cliff(cr, {{480, 840}, {500, 600}, {560, 590}, {700, 594}, {720, 470}, {780, 460}, {960, 466},
               {980, 330}, {1040, 300}, {1230, 296}, {1230, 840}}, 473, 80);
    door(cr, {1120, 300}, 120, {}, {0.1, 0.04});
    // The way up: a dashed trail winding round from the shore, up each ledge.
    trail(cr, {{250, 760}, {420, 700}, {560, 640}, {640, 590}, {700, 560}, {740, 470}, {840, 455},
               {930, 430}, {990, 320}, {1060, 296}}, 7);
    // The frog half way up on the box, lifted to the second ledge.
    box(cr, {820, 462}, 1.4, {0, true, 0, 0}, {0.14, 0});
    frog(cr, {820, 404}, 1.2, true, frog_frame_pose(0), {0.18, 0});
    // Below, the moonfin gets its hop back.
    ripples(cr, {320, 700}, 40, 8, 3, 0.4);
    in_water(cr, 690, [&] { moonfin(cr, {320, 704}, 1.5, true, {0.4, 0, false, false, 0.3}, {0.16, 0}); });
    token(cr, {330, 610}, 20, VerbToken::hop);
    reeds(cr, {60, 840}, 360, 10, 474, 0.1);
    fireflies(cr, {0, 200, 700, 300}, 9, 9, 475);
}

}  // namespace

const PageFn DOOR_REFLECTION_PAGES[4] = {still_as_a_mirror, the_door_below, up_on_the_cliff,
                                          the_long_way_round};

}  // namespace yw::forge::story
