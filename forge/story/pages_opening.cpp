// The opening story: a small frog on a night pond lit by fireflies, the secret of its tongue,
// and the lamplit door far off in the reeds that sets it on its way.

#include <algorithm>
#include <cmath>
#include <vector>

#include "materials.h"
#include "noise.h"
#include "story/cast.h"
#include "story/pages.h"
#include "story/scenery.h"

namespace yw::forge::story {

namespace {

// The pond asleep: a wide still night, fireflies the only thing awake.
void pond_asleep(cairo_t* cr) {
    Pond p = pond(430, {950, 130}, 46, 0.45);
    p.sky.seed = 11;
    p.calm = 0.75;
    p.seed = 12;
    night_pond(cr, p);
    // Lily pads, smaller toward the far shore; the frog's pad in the middle distance.
    struct Pad {
        double x, y, r, notch;
    };
    for (Pad d : {Pad{250, 520, 40, 0.6}, {340, 470, 24, 2.2}, {820, 500, 30, 1.2}, {1010, 560, 52, 2.6},
                  {150, 690, 80, -0.4}, {700, 740, 95, 2.0}, {440, 455, 16, 0.4}, {1120, 470, 22, 1.0}})
        lily_pad(cr, d.x, d.y, d.r, d.r * 0.34, d.notch, static_cast<uint32_t>(d.x));
    lily_flower(cr, 1030, 548, 20);
    lily_flower(cr, 160, 672, 26);
    lily_pad(cr, 585, 598, 62, 20, 1.6, 77);
    frog(cr, {590, 598}, 1.15, true, frog_frame_pose(0), {0.22, 0.0});
    // Reeds framing the left, a low clump on the right.
    reeds(cr, {40, 820}, 470, 14, 21, 0.08);
    reeds(cr, {1180, 815}, 300, 9, 22, -0.12);
    grass(cr, -10, 200, 805, 60, 23);
    // The fireflies: over the water, a few near the frog.
    fireflies(cr, {80, 280, 1040, 320}, 26, 12, 24);
    fireflies(cr, {500, 480, 200, 90}, 5, 14, 25);
    fireflies(cr, {20, 420, 220, 260}, 6, 14, 26);
}

// Close by the frog on its pad, counting the fireflies one by one as they drift up.
void counting_fireflies(cairo_t* cr) {
    Pond p = pond(200, {1130, 30}, 38, 0.3);
    p.sky.seed = 31;
    p.forest = 0.7;
    p.calm = 0.5;
    p.seed = 32;
    night_pond(cr, p);
    lily_pad(cr, 1000, 330, 70, 20, 2.0, 33);
    lily_pad(cr, 160, 290, 50, 15, 0.8, 34);
    // The frog's big pad, seen close.
    lily_pad(cr, 420, 650, 300, 84, 1.2, 35);
    lily_flower(cr, 670, 612, 44);
    FrogPose look_up = frog_frame_pose(0);
    look_up.tilt = 0.16;
    look_up.look = 1.6;
    ground_shadow(cr, {430, 650}, 150, 26, 0.5);
    frog(cr, {420, 652}, 4.6, true, look_up, {0.16, 0.05});
    // The fireflies it counts: a slow line rising to the upper right, the nearest one bright.
    Vec2 pts[] = {{640, 300}, {735, 240}, {835, 200}, {930, 150}, {1030, 110}, {1110, 62}};
    for (int i = 0; i < 6; ++i) {
        double r = 16 - i * 1.6;
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
        glow(cr, pts[i].x, pts[i].y, r * 4.5, pal::BUTTER, 0.3);
        cairo_restore(cr);
        firefly(cr, pts[i].x, pts[i].y, r * 1.4);
    }
    fireflies(cr, {520, 120, 640, 260}, 8, 8, 36);
    // Reeds close by on the right, out of focus and dark, and a near firefly blurred.
    cairo_surface_t* near = layer([&](cairo_t* c) {
        reeds(c, {1130, 840}, 700, 8, 37, -0.1, false, 0.7);
        reeds(c, {-20, 840}, 420, 6, 38, 0.15, false, 0.6);
    });
    blur(near, 5);
    put_layer(cr, near, 0.95);
    bokeh(cr, {1040, 560}, 46, 0.45);
    bokeh(cr, {90, 160}, 30, 0.35);
}

// The tongue's secret: a shot across the water takes the moonfin's hop.
void tongue_secret(cairo_t* cr) {
    Pond p = pond(400, {1010, 115}, 48, 0.4);
    p.sky.seed = 51;
    p.calm = 0.45;
    p.seed = 52;
    night_pond(cr, p);
    // Rings on the water where the moonfin left it.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        ellipse(cr, 905, 640, 60 + i * 38, 14 + i * 9);
        cairo_set_line_width(cr, 2.5 - i * 0.6);
        set(cr, lighter(pal::NIGHT4, 0.4), 0.5 - i * 0.13);
        cairo_stroke(cr);
    }
    Bank b;
    b.top = {{-20, 560}, {120, 548}, {260, 556}, {400, 580}, {500, 620}, {560, 700}, {600, 830}};
    b.seed = 53;
    bank(cr, b);
    reeds(cr, {40, 600}, 330, 8, 54, 0.05);
    mushroom(cr, 150, 560, 16, -0.1, 55);
    mushroom(cr, 175, 562, 10, 0.2, 56);
    // The moonfin leaps with its wings out, the hop glowing as the tongue takes it.
    moonfin(cr, {900, 520}, 3.1, false, {0.35, 0, true, false, 0.45}, {0.12, 0});
    FrogPose shot = frog_frame_pose(0);
    shot.mouth_open = true;
    shot.tilt = 0.08;
    ground_shadow(cr, {330, 586}, 100, 16);
    frog(cr, {320, 588}, 3.0, true, shot, {0.14, 0});
    Vec2 mouth{320 + 27 * 3.0, 588 - 27 * 3.0};
    Vec2 tip{760, 452};
    tongue(cr, mouth, tip, 9);
    token(cr, tip + Vec2{6, -52}, 30, VerbToken::hop);
    // Sparks trailing from the fish to the token.
    Rng rng(57);
    for (int i = 0; i < 10; ++i) {
        double t = rng.uniform(0, 1);
        Vec2 q = Vec2{860, 470} * (1 - t) + (tip + Vec2{6, -52}) * t + Vec2{rng.uniform(-14, 14), rng.uniform(-14, 14)};
        glow(cr, q.x, q.y, rng.uniform(5, 10), pal::BUTTER, 0.6);
    }
    fireflies(cr, {60, 250, 500, 250}, 7, 10, 58);
}

// Up with the borrowed hop, higher than it has ever been: the leap against the moon.
void the_leap(cairo_t* cr) {
    Sky s;
    s.horizon = 760;
    s.moon = {640, 300};
    s.moon_r = 150;
    s.clouds = 0.55;
    s.seed = 71;
    sky(cr, s);
    treeline(cr, {790, 190, mix(pal::NIGHT2, pal::NIGHT3, 0.4), -60, 1260, 0.45, 0.3, 72});
    mist(cr, {0, 560, PAGE_W, 240}, 0.35, 73);
    // The rock it is leaping onto, and the one it left, dark against the sky.
    cliff(cr, {{860, 820}, {880, 560}, {905, 470}, {960, 440}, {1060, 432}, {1160, 448}, {1230, 470}, {1230, 820}}, 74, 70);
    reeds(cr, {1000, 445}, 120, 5, 75, -0.05);
    mushroom(cr, 1100, 440, 18, 0.1, 76);
    cliff(cr, {{-30, 820}, {-30, 640}, {60, 615}, {170, 630}, {250, 680}, {290, 820}}, 77, 60);
    // The trail of the hop from the rock below, then the frog itself.
    Rng rng(78);
    for (int i = 0; i < 16; ++i) {
        double t = i / 15.0;
        Vec2 q{180 + 420 * t, 600 - 330 * t + 180 * t * t};
        q = q + Vec2{rng.uniform(-12, 12), rng.uniform(-12, 12)};
        glow(cr, q.x, q.y, 6 + 10 * t, pal::BUTTER, 0.25 + 0.4 * t);
    }
    FrogPose leap = frog_leap_pose(0.9, 0.35);
    frog(cr, {640, 360}, 3.6, true, leap, {0.28, 0});
    token(cr, {560, 420}, 24, VerbToken::hop);
    fireflies(cr, {100, 100, 1000, 400}, 9, 10, 79);
    soft(cr, {0, 420, 500, 380}, 3, [](cairo_t* c) { reeds(c, {100, 840}, 360, 9, 80, 0.1); });
}

// From the top of the rock, far across the reeds, a small door with its lamp lit.
void the_far_door(cairo_t* cr) {
    Pond p = pond(250, {1020, 90}, 40, 0.35);
    p.sky.seed = 91;
    p.forest = 0.6;
    p.calm = 0.7;
    p.seed = 92;
    night_pond(cr, p);
    // The reed beds below, clump on clump in beds with open water between them, smaller
    // toward the far shore; the door stands in a bed in the middle distance, its lamp lit.
    struct Clump {
        Vec2 at;
        double h;
        uint32_t seed;
    };
    std::vector<Clump> clumps;
    Rng rng(93);
    for (int i = 0; i < 900 && clumps.size() < 170; ++i) {
        double y = 270 + 520 * std::pow(rng.uniform(), 1.3);
        double x = rng.uniform(-40, 1240);
        if (fbm(x / 300, y / 90, 98, 3) < 0.5) continue;
        if (std::abs(x - 760) < 70 && std::abs(y - 398) < 40) continue;
        clumps.push_back({{x, y}, 26 + (y - 270) * 0.5, static_cast<uint32_t>(rng.next())});
    }
    std::sort(clumps.begin(), clumps.end(), [](const Clump& a, const Clump& b) { return a.at.y < b.at.y; });
    bool door_drawn = false;
    for (const Clump& c : clumps) {
        if (!door_drawn && c.at.y > 398) {
            door(cr, {760, 398}, 84, {}, {0.08, 0.12});
            warm_light(cr, {741, 352}, 140, 0.75);
            door_drawn = true;
        }
        reeds(cr, c.at, c.h, 4 + static_cast<int>(c.h / 30), c.seed, 0.0, false, 0.9);
    }
    // The frog's rock in the foreground, the frog from behind gazing out.
    cliff(cr, {{-30, 830}, {-30, 640}, {80, 610}, {230, 600}, {360, 612}, {450, 660}, {520, 830}}, 94, 80);
    grass(cr, 40, 420, 612, 26, 95);
    frog_back(cr, {250, 620}, 2.2, {0.2, 0});
    fireflies(cr, {300, 250, 700, 200}, 9, 9, 96);
    fireflies(cr, {680, 320, 160, 80}, 4, 7, 97);
}

// Setting off: the shore path winds toward the lamp, the fireflies along for the walk.
void setting_off(cairo_t* cr) {
    Pond p = pond(420, {300, 120}, 44, 0.4);
    p.sky.seed = 111;
    p.calm = 0.6;
    p.seed = 112;
    night_pond(cr, p);
    // The far lamp where the path leads.
    door(cr, {930, 450}, 44, {}, {0.15, 0.1});
    warm_light(cr, {920, 425}, 90, 0.8);
    reeds(cr, {880, 455}, 70, 6, 113, 0.05);
    reeds(cr, {990, 458}, 60, 5, 114, -0.05);
    // The shore in front, the path a paler band winding from us toward the lamp.
    Bank b;
    b.top = {{-20, 520}, {200, 505}, {420, 500}, {640, 480}, {800, 470}, {900, 462}, {1000, 470}, {1230, 490}};
    b.seed = 115;
    bank(cr, b);
    stepping_stones(cr, {{470, 790}, {520, 690}, {640, 600}, {790, 530}, {900, 478}}, 70, 14, 116);
    mushroom(cr, 620, 560, 12, -0.1, 117);
    mushroom(cr, 760, 505, 9, 0.2, 118);
    mushroom(cr, 330, 690, 16, 0.1, 119);
    ground_shadow(cr, {520, 694}, 70, 12);
    frog_back(cr, {520, 696}, 1.5, {0.18, 0});
    fireflies(cr, {420, 520, 260, 140}, 8, 10, 120);
    fireflies(cr, {0, 220, 1200, 200}, 8, 9, 121);
    reeds(cr, {60, 830}, 380, 12, 122, 0.1);
    reeds(cr, {1150, 830}, 440, 12, 123, -0.1);
}

}  // namespace

const PageFn OPENING_PAGES[6] = {pond_asleep, counting_fireflies, tongue_secret,
                                 the_leap,    the_far_door,       setting_off};

}  // namespace yw::forge::story
