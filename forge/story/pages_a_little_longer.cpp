// Chapter 2, after carrying, giving back and the first bite: a borrowed hop lifts the frog onto
// the stone ledge, leaves the moonfin stuck below, and is given back.

#include "materials.h"
#include "noise.h"
#include "story/cast.h"
#include "story/pages.h"
#include "story/scenery.h"

namespace yw::forge::story {

namespace {

const std::vector<Vec2> LEDGE = {{640, 830}, {650, 420}, {690, 380}, {900, 372}, {1080, 380}, {1120, 420}, {1130, 830}};

// On top of the ledge with the borrowed hop still glowing: how easy it was.
void up_on_the_ledge(cairo_t* cr) {
    Pond p = pond(560, {300, 140}, 55, 0.4);
    p.sky.seed = 211;
    p.calm = 0.5;
    p.seed = 212;
    night_pond(cr, p);
    cliff(cr, LEDGE, 213, 80);
    mushroom(cr, 1060, 378, 14, 0.15, 214);
    // The frog on top, proud, the golden hop above its head.
    FrogPose proud = frog_frame_pose(20);
    proud.tilt = 0.1;
    proud.look = 0.3;
    ground_shadow(cr, {860, 378}, 70, 10);
    frog(cr, {860, 380}, 2.6, false, proud, {0.14, 0.06});
    token(cr, {850, 170}, 30, VerbToken::hop);
    warm_light(cr, {850, 200}, 120, 0.4);
    // Far below in the water, the moonfin small.
    ripples(cr, {420, 700}, 40, 9, 3, 0.4);
    in_water(cr, 694, [&] { moonfin(cr, {420, 700}, 1.2, true, {0, 0, false, false, 0}, {0.2, 0}); });
    reeds(cr, {60, 830}, 380, 10, 215, 0.1);
    fireflies(cr, {100, 200, 500, 400}, 9, 9, 216);
}

// Below the ledge, close: the moonfin cannot get out of the water.
void stuck_below(cairo_t* cr) {
    Sky s;
    s.horizon = 520;
    s.moon = {200, 90};
    s.moon_r = 40;
    s.clouds = 0.3;
    s.seed = 231;
    mirrored_scene(cr, water_at(520, 200, 0.45, 233), [&](cairo_t* c) {
        sky(c, s);
        cliff(c, {{560, 540}, {575, 110}, {600, 92}, {1230, 92}, {1230, 540}}, 232, 110);
    });
    // The little frog up at the ledge's rim, peering down.
    frog(cr, {690, 94}, 1.1, false, frog_frame_pose(0), {0.22, 0});
    // The moonfin at the foot of the rock, looking up, its jump gone.
    ripples(cr, {520, 640}, 120, 20, 3, 0.45);
    Fin sad;
    sad.blink = 0.45;
    sad.turn = 0.35;
    in_water(cr, 612, [&] { moonfin(cr, {520, 642}, 4.2, true, sad, {0.12, 0}); });
    // Droplets where it tried and fell back.
    Rng rng(234);
    for (int i = 0; i < 6; ++i) {
        double x = 420 + rng.uniform(-150, 110), y = 400 + rng.uniform(-90, 60);
        Style drop{lighter(pal::NIGHT4, 0.5), pal::NIGHT1, 1.2};
        drop.alpha = 0.8;
        double r = rng.uniform(4, 9);
        shape(cr, [&](cairo_t* k) { ellipse(k, x, y, r * 0.8, r); }, drop);
    }
    lily_pad(cr, 160, 720, 110, 30, 0.5, 235);
    reeds(cr, {80, 720}, 260, 8, 236, 0.1);
}

// Giving it back: the frog leans over the edge and the tongue carries the hop down.
void giving_back(cairo_t* cr) {
    Sky s;
    s.horizon = 600;
    s.moon = {1010, 110};
    s.moon_r = 48;
    s.clouds = 0.35;
    s.seed = 251;
    mirrored_scene(cr, water_at(600, 1010, 0.6, 254), [&](cairo_t* c) {
        sky(c, s);
        treeline(c, {600, 160, mix(pal::NIGHT2, pal::NIGHT3, 0.5), -60, 1260, 0.4, 0.4, 252});
        cliff(c, {{-30, 640}, {-30, 300}, {40, 270}, {330, 262}, {420, 290}, {440, 640}}, 253, 80);
    });
    // The frog at the ledge's edge, bent forward, tongue down to the fish below.
    FrogPose lean = frog_frame_pose(0);
    lean.tilt = -0.3;
    lean.mouth_open = true;
    lean.look = -0.8;
    frog(cr, {350, 266}, 2.8, true, lean, {0.14, 0});
    Vec2 mouth{350 + 30 * 2.8, 266 - 22 * 2.8};
    Vec2 tip{640, 560};
    tongue(cr, mouth, tip, 9);
    token(cr, {600, 470}, 28, VerbToken::hop);
    ripples(cr, {700, 660}, 80, 14, 3, 0.5);
    in_water(cr, 640, [&] { moonfin(cr, {700, 660}, 3.0, false, {0.3, 0, false, false, 0.4}, {0.12, 0.04}); });
    fireflies(cr, {500, 150, 600, 300}, 8, 9, 255);
    reeds(cr, {1150, 840}, 420, 11, 256, -0.1);
}

// Everything borrowed goes home: the moonfin leaps again, chase, hop and bite drift back.
void all_given_back(cairo_t* cr) {
    Pond p = pond(470, {600, 150}, 60, 0.3);
    p.sky.seed = 271;
    p.calm = 0.5;
    p.seed = 272;
    night_pond(cr, p);
    // The moonfin's happy leap, wings out, in an arc under the moon.
    ripples(cr, {420, 640}, 60, 12, 3, 0.45);
    trail(cr, {{420, 636}, {500, 430}, {640, 360}, {760, 420}}, 5, 0.5);
    moonfin(cr, {760, 400}, 3.0, true, {0.5, 0, true, false, -0.35}, {0.1, 0});
    // The three verbs, each floating home: the chase to the box, the bite to its moonfin.
    Bank b;
    b.top = {{-20, 650}, {200, 640}, {330, 660}, {380, 720}, {400, 830}};
    b.seed = 273;
    bank(cr, b);
    box(cr, {160, 648}, 2.0, {0, false, 0, 0}, {0.15, 0});
    token(cr, {200, 460}, 26, VerbToken::chase);
    trail(cr, {{200, 490}, {180, 540}, {165, 560}}, 3, 0.5);
    token(cr, {640, 250}, 26, VerbToken::hop);
    Bank r;
    r.top = {{930, 830}, {960, 700}, {1030, 650}, {1230, 640}};
    r.seed = 274;
    bank(cr, r);
    moonfin(cr, {1100, 648}, 1.9, false, {0.7, 0, false, false, 0}, {0.15, 0});
    token(cr, {1040, 470}, 26, VerbToken::bite);
    trail(cr, {{1040, 500}, {1065, 560}, {1080, 590}}, 3, 0.5);
    // The frog watching from the water, on a pad.
    lily_pad(cr, 600, 720, 90, 26, 1.8, 275);
    frog(cr, {600, 722}, 1.8, true, frog_frame_pose(0), {0.16, 0});
    fireflies(cr, {100, 150, 1000, 300}, 10, 9, 276);
}

}  // namespace

const PageFn A_LITTLE_LONGER_PAGES[4] = {up_on_the_ledge, stuck_below, giving_back, all_given_back};

}  // namespace yw::forge::story
