// Chapter 1, after the first steps, the first borrowed hop and a door that follows: the door
// walks off under the rising moon, the frog runs after it, and finds it only gazing at the moon.

#include "materials.h"
#include "noise.h"
#include "story/cast.h"
#include "story/pages.h"
#include "story/scenery.h"

namespace yw::forge::story {

namespace {

// Moonrise: the door steps off along the shore on its little feet.
void door_walks_off(cairo_t* cr) {
    Pond p = pond(470, {300, 400}, 95, 0.3);
    p.sky.low = mix(pal::NIGHT4, hex(0x6f7f7a), 0.3);
    p.sky.seed = 131;
    p.forest = 0.55;
    p.calm = 0.55;
    p.seed = 132;
    night_pond(cr, p);
    Bank b;
    b.top = {{-20, 640}, {200, 632}, {420, 626}, {700, 620}, {950, 612}, {1230, 606}};
    b.seed = 133;
    bank(cr, b);
    stepping_stones(cr, {{180, 760}, {500, 700}, {820, 650}, {1180, 624}}, 56, 22, 134);
    // The door, mid-stride, walking away to the right; the frog stops at the left to watch.
    ground_shadow(cr, {830, 652}, 80, 12);
    door(cr, {830, 650}, 180, {true, false, false, 0.8, 0.05, 1.0}, {0.1, 0.06});
    FrogPose watch = frog_frame_pose(0);
    watch.look = 0.4;
    ground_shadow(cr, {300, 700}, 50, 9);
    frog(cr, {300, 702}, 1.7, true, watch, {0.18, 0});
    reeds(cr, {1000, 630}, 150, 8, 135, -0.05);
    reeds(cr, {60, 820}, 320, 10, 136, 0.08);
    fireflies(cr, {350, 300, 700, 300}, 10, 9, 137);
}

// The chase: the frog leaps after the door through the reeds, calling.
void the_chase(cairo_t* cr) {
    Pond p = pond(380, {1050, 110}, 40, 0.5);
    p.sky.seed = 151;
    p.calm = 0.35;
    p.seed = 152;
    night_pond(cr, p);
    Bank b;
    b.top = {{-20, 560}, {300, 548}, {600, 540}, {900, 530}, {1230, 526}};
    b.seed = 153;
    bank(cr, b);
    // Far ahead, the door among the reeds, still walking.
    reeds(cr, {860, 545}, 160, 9, 154, 0.05);
    door(cr, {980, 545}, 120, {true, false, false, -0.7, -0.04, 1.0}, {0.12, 0.05});
    reeds(cr, {1110, 548}, 140, 7, 155, -0.1);
    // Reeds bending as the frog rushes by.
    reeds(cr, {200, 700}, 300, 10, 156, -0.35);
    FrogPose leap = frog_leap_pose(0.95, 0.28);
    leap.mouth_open = true;
    ground_shadow(cr, {520, 700}, 80, 12, 0.35);
    frog(cr, {500, 560}, 3.0, true, leap, {0.14, 0});
    // Disturbed fireflies scattering up.
    fireflies(cr, {280, 380, 460, 260}, 12, 10, 157);
    reeds(cr, {1170, 840}, 420, 10, 158, -0.15);
    grass(cr, -10, 1210, 810, 50, 159);
}

// At the water's edge the door has stopped: it stands looking at the moon.
void gazing_at_the_moon(cairo_t* cr) {
    Pond p = pond(440, {760, 170}, 70, 0.25);
    p.sky.seed = 171;
    p.calm = 0.8;
    p.seed = 172;
    night_pond(cr, p);
    // A spit of moss running out into the water, the door at its end.
    Bank b;
    b.top = {{-20, 600}, {150, 590}, {330, 600}, {520, 620}, {640, 640}, {700, 680}, {720, 830}};
    b.seed = 173;
    bank(cr, b);
    door(cr, {560, 628}, 170, {true, false, false, 0, 0, 1.0}, {0.12, 0.05});
    // The frog has caught up and stops behind it, small, quiet.
    FrogPose stop = frog_frame_pose(0);
    stop.look = 0.7;
    ground_shadow(cr, {230, 600}, 40, 8);
    frog(cr, {230, 602}, 1.5, true, stop, {0.2, 0});
    reeds(cr, {30, 600}, 210, 8, 174, 0.05);
    reeds(cr, {1160, 830}, 360, 10, 175, -0.1);
    lily_pad(cr, 980, 620, 60, 18, 2.0, 176);
    lily_pad(cr, 880, 700, 80, 24, 0.4, 177);
    fireflies(cr, {100, 380, 1000, 200}, 9, 9, 178);
}

// Side by side on the shore: not running away, only wanting someone to walk with.
void side_by_side(cairo_t* cr) {
    Pond p = pond(360, {930, 120}, 50, 0.35);
    p.sky.seed = 191;
    p.calm = 0.6;
    p.forest = 0.8;
    p.seed = 192;
    night_pond(cr, p);
    Bank b;
    b.top = {{-20, 610}, {300, 600}, {600, 596}, {900, 600}, {1230, 612}};
    b.seed = 193;
    bank(cr, b);
    // The door close, its lamp warming the frog beside it; both face us.
    ground_shadow(cr, {470, 700}, 150, 20);
    door(cr, {470, 700}, 400, {true, false, false, 0.0, 0.0, 1.2}, {0.06, 0.05});
    ground_shadow(cr, {720, 706}, 110, 18);
    FrogFace glad;
    glad.look = {-2.5, -2.0};
    frog_front(cr, {720, 706}, 2.4, glad, {0.06, 0.12});
    mushroom(cr, 880, 700, 26, 0.15, 194);
    mushroom(cr, 915, 704, 16, -0.1, 195);
    grass(cr, 200, 1000, 712, 36, 196);
    fireflies(cr, {250, 200, 800, 320}, 12, 11, 197);
    reeds(cr, {1100, 840}, 460, 12, 198, -0.1);
    reeds(cr, {60, 840}, 380, 10, 199, 0.1);
}

}  // namespace

const PageFn DOOR_MOON_PAGES[4] = {door_walks_off, the_chase, gazing_at_the_moon, side_by_side};

}  // namespace yw::forge::story
