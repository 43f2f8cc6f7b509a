// Chapter 5, after the lifts and the snail's first climb along the wall: everyone hurries on,
// and the frog looks back for the slow one.

#include "materials.h"
#include "noise.h"
#include "story/cast.h"
#include "story/pages.h"
#include "story/scenery.h"

namespace yw::forge::story {

namespace {

Pond shore_night(double horizon, Vec2 moon, uint32_t seed) {
    Pond p;
    p.sky.horizon = horizon;
    p.sky.moon = moon;
    p.sky.moon_r = 46;
    p.sky.clouds = 0.4;
    p.sky.seed = seed;
    p.calm = 0.55;
    p.seed = seed + 1;
    return p;
}

// The company on the move along the shore: door, box and moonfin striding, the frog hopping.
void hurrying_on(cairo_t* cr) {
    night_pond(cr, shore_night(420, {1000, 120}, 511));
    Bank b;
    b.top = {{-20, 600}, {300, 590}, {600, 586}, {900, 590}, {1230, 600}};
    b.seed = 513;
    bank(cr, b);
    stepping_stones(cr, {{100, 720}, {500, 660}, {900, 640}, {1200, 630}}, 50, 30, 514);
    // In a line toward the right, each on its borrowed legs.
    ground_shadow(cr, {940, 654}, 60, 10);
    door(cr, {940, 652}, 170, {true, false, false, 0.9, 0.06, 1.0}, {0.1, 0.05});
    ground_shadow(cr, {720, 660}, 70, 10);
    box(cr, {720, 660}, 2.0, {0, true, 0.03, 0}, {0.14, 0});
    ground_shadow(cr, {520, 668}, 60, 10);
    moonfin(cr, {520, 668}, 1.9, true, {0.3, 0, false, true, 0.05}, {0.14, 0});
    FrogPose hop = frog_leap_pose(0.5, 0.15);
    ground_shadow(cr, {330, 690}, 60, 10);
    frog(cr, {320, 650}, 1.8, true, hop, {0.16, 0});
    // Motion: dust puffs at their heels, fireflies streaming after.
    for (Vec2 d : {Vec2{880, 650}, {670, 660}, {470, 668}, {270, 690}})
        for (int i = 0; i < 3; ++i) glow(cr, d.x - i * 16, d.y - 4 - i * 3, 12 - i * 2, pal::STONE2, 0.3);
    fireflies(cr, {200, 380, 900, 200}, 12, 9, 515);
    reeds(cr, {60, 840}, 300, 9, 516, 0.1);
}

// The frog turns round: far back on the empty shore, one small shell.
void one_left_behind(cairo_t* cr) {
    night_pond(cr, shore_night(380, {200, 110}, 531));
    Bank b;
    b.top = {{-20, 520}, {300, 512}, {600, 520}, {900, 540}, {1230, 560}};
    b.seed = 533;
    bank(cr, b);
    stepping_stones(cr, {{1150, 800}, {800, 640}, {400, 560}, {120, 528}}, 70, 16, 534);
    // The snail, tiny, on the far stones; a faint glint of its trail behind it.
    line(cr, {{90, 545}, {150, 543}, {205, 542}}, 3, pal::MINT, 0.5, true);
    snail(cr, {220, 542}, 1.1, true, 0, 0.2, {0.16, 0});
    glow(cr, 220, 520, 60, pal::CREAM, 0.22);
    // The frog close, looking back over its shoulder toward it.
    FrogPose back = frog_frame_pose(0);
    back.look = 0.1;
    back.tilt = 0.05;
    ground_shadow(cr, {960, 770}, 150, 24);
    frog(cr, {960, 772}, 4.4, false, back, {0.14, 0});
    // The others' lights going on out of the picture to the right.
    warm_light(cr, {1240, 500}, 200, 0.4);
    fireflies(cr, {200, 250, 600, 250}, 7, 9, 535);
    reeds(cr, {1160, 840}, 260, 7, 536, -0.15);
}

// Close by the snail on the wall: slow, slower, never stopping.
void never_stopping(cairo_t* cr) {
    Sky s;
    s.horizon = 800;
    s.moon = {1050, 110};
    s.moon_r = 52;
    s.clouds = 0.4;
    s.seed = 551;
    sky(cr, s);
    // A mossy wall filling the left and middle, lit along its right edge by the moon.
    cliff(cr, {{-30, 840}, {-30, -30}, {700, -30}, {690, 200}, {720, 420}, {700, 640}, {740, 840}}, 552, 85, false);
    moss_along(cr, {{690, 200}, {720, 420}, {700, 640}, {740, 840}}, {}, 10, 20, 553);
    // The silver trail it leaves, glinting, up the wall's edge.
    line(cr, {{742, 840}, {708, 700}, {712, 560}, {718, 470}}, 12, pal::MINT, 0.3, true);
    line(cr, {{742, 840}, {708, 700}, {712, 560}, {718, 470}}, 4, pal::CREAM, 0.55, true);
    // Climbing straight up the edge, its foot on the stone, its shell toward the moon.
    snail(cr, {716, 430}, 4.6, false, 1.5, 0.35, {0.1, 0.02});
    fireflies(cr, {850, 300, 300, 400}, 6, 10, 554);
}

// They sit down to wait for it; the moon is in no hurry either.
void waiting_together(cairo_t* cr) {
    Pond p = shore_night(420, {600, 130}, 571);
    p.sky.moon_r = 70;
    night_pond(cr, p);
    Bank b;
    b.top = {{-20, 620}, {300, 606}, {600, 600}, {900, 606}, {1230, 620}};
    b.seed = 573;
    bank(cr, b);
    // The company resting in a half ring round a glowing mushroom.
    mushroom(cr, 620, 690, 22, 0.05, 574);
    warm_light(cr, {620, 640}, 160, 0.25);
    ground_shadow(cr, {860, 660}, 70, 10);
    door(cr, {860, 660}, 200, {true, false, false, 0, 0, 1.0}, {0.08, 0.06});
    ground_shadow(cr, {1030, 700}, 80, 12);
    box(cr, {1030, 702}, 2.3, {}, {0.1, 0.05});
    ground_shadow(cr, {400, 690}, 70, 10);
    moonfin(cr, {400, 690}, 2.0, true, {0, 0.6, false, false, 0}, {0.12, 0.04});
    FrogFace calm;
    calm.look = {-4, 0};
    ground_shadow(cr, {640, 760}, 80, 12);
    frog_front(cr, {640, 762}, 1.9, calm, {0.1, 0.1});
    // Here it comes, at last, from the left.
    snail(cr, {170, 700}, 1.6, true, 0, 0.6, {0.14, 0});
    line(cr, {{20, 702}, {80, 700}, {130, 700}}, 3, pal::MINT, 0.5, true);
    fireflies(cr, {150, 220, 900, 300}, 12, 10, 575);
    reeds(cr, {1170, 840}, 300, 8, 576, -0.1);
}

}  // namespace

const PageFn WAIT_FOR_SNAIL_PAGES[4] = {hurrying_on, one_left_behind, never_stopping, waiting_together};

}  // namespace yw::forge::story
