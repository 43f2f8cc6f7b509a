#pragma once
// The frog, drawn in its own frame: origin at the feet point, +x the facing direction, y down,
// one unit a world unit. Every frog picture (sprite sheet, character sheet, motion poses) is this
// one drawing in different poses, so they all look like the same animal.

#include <cairo.h>

#include "core/geometry.h"

namespace yw::forge {

struct FrogPose {
    double lift = 0.0;      // body raised above the feet (airborne)
    double squash = 0.0;    // + wider and lower (landing), − taller and slimmer (stretch)
    double tilt = 0.0;      // body turned about the hips, + nose up
    double bob = 0.0;       // small vertical bounce of the body in the walk
    // Hind legs: 0 folded under the body, 1 stretched down and back; the step moves the foot
    // along the ground (+ forward) and the lift raises it.
    double near_leg = 0.0, far_leg = 0.0;
    double near_step = 0.0, far_step = 0.0;
    double near_foot_lift = 0.0, far_foot_lift = 0.0;
    // Front arms: forward reach of the hand along the ground, and how far it is raised.
    double near_arm = 0.0, far_arm = 0.0;
    double near_hand_lift = 0.0, far_hand_lift = 0.0;
    double kick = 0.0;      // hind legs thrown straight back in a leap, 0 … 1
    double blink = 0.0;     // 0 eyes open … 1 shut
    bool mouth_open = false;
    double look = 0.0;      // pupils: 0 forward, + up
};

void draw_frog(cairo_t* cr, const FrogPose& pose);

// The pose of each of the sprite sheet's 21 closed-mouth frames (0 idle, 1–12 walk,
// 13–18 airborne, 19–20 landing) and 21 for the blink.
FrogPose frog_frame_pose(int frame);

// A full leap: body pitched forward and up, arms reaching, hind legs thrown back by `kick`.
FrogPose frog_leap_pose(double kick, double pitch);

// The frog seen from the front, in its own units (about 100 wide, 84 high, feet on y = 0): the
// level map's frog and the dialogs' frog. The face's defaults draw that frog exactly.
struct FrogFace {
    double blink = 0.0;  // 0 eyes open … 1 shut
    Vec2 look{};         // pupils moved together: +x to our right, +y down
    double cross = 0.0;  // pupils moved toward the nose
    double mouth = 0.0;  // 0 the smile; above 0 a round mouth opening that far (a yawn at 1)
    bool raise_arm = false;  // the right arm (our left) lifted to the face
    bool happy = false;      // eyes shut in two glad arcs
};
void draw_frog_front_view(cairo_t* cr, const FrogFace& face = {});
// The same frog from behind, looking away from us.
void draw_frog_back_view(cairo_t* cr);

}  // namespace yw::forge
