/*
 * Draws a frog from the side in a given pose, and from the front and back as separate
 * constructions. A pose goes through body_frame, which folds lift, bob, tilt and squash into one
 * matrix; trunk and face are drawn through it, while hands and feet are placed in the frog frame,
 * so they can hold their ground as the body moves. frog_frame_pose and frog_leap_pose fill in
 * poses for draw_frog, which paints from the far side to the near side. The front and back views
 * have their own coordinates and do not use FrogPose.
 */
#include "creatures/frog.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "paint.h"

namespace yw::forge {

namespace {

const Rgb LINE = mix(pal::FROG_SHADE, pal::INK, 0.62);
const Rgb LINE_FRONT = LINE;
const double LW = 1.35;

Style skin(double light = 0.2) {
    Style s{pal::FROG, LINE, LW};
    s.light = light;
    s.shade = 0.3;
    return s;
}
// Mixes the green well toward its shade and cuts the light, so the far limbs and far eye recede
// while keeping the same outline.
Style far_skin() {
    Style s{mix(pal::FROG, pal::FROG_SHADE, 0.55), LINE, LW};
    s.light = 0.08;
    s.shade = 0.3;
    return s;
}

// A limb: a tapered capsule from a (width wa) to b (width wb).
void limb(cairo_t* cr, Vec2 a, Vec2 b, double wa, double wb) {
    // Adds a path without painting it; the caller fills and outlines it through shape.
    Vec2 d = b - a;
    // The floor of 0.001 avoids a division by zero when both ends coincide.
    double len = std::max(0.001, d.length());
    Vec2 u = d / len, n{-u.y, u.x};
    double ra = wa / 2, rb = wb / 2;
    double ang = std::atan2(u.y, u.x);
    cairo_new_sub_path(cr);
    // Half a circle round b, then half a circle round a. cairo joins the end of one arc to the
    // start of the next with a straight line, and closing the path adds the second side.
    cairo_arc(cr, b.x, b.y, rb, ang - M_PI / 2, ang + M_PI / 2);
    cairo_arc(cr, a.x, a.y, ra, ang + M_PI / 2, ang + 3 * M_PI / 2);
    cairo_close_path(cr);
    (void)n;
}

// A webbed foot from the ankle toward dir, ending in three round toes in a row; seen from the
// side the toes line up along the sole.
struct Foot {
    std::vector<Vec2> outline;
    std::vector<Vec2> toes;
    double toe_r = 1.7;
    // Largest y, since y points down. It measures the outline's points and takes toe_r as the
    // toes' half-height; foot draws them at 0.9 of that, so the visible toes end 0.17 higher.
    double lowest() const {
        double y = -1e9;
        for (Vec2 p : outline) y = std::max(y, p.y);
        for (Vec2 t : toes) y = std::max(y, t.y + toe_r);
        return y;
    }
};

// Builds the geometry without drawing it, so hind_leg can measure a foot before deciding where it
// goes. For an ankle at (0, 0), direction (1, 0) and length 12, the tip is at x = 12 and the toes
// sit at 12.6, 9.4 and 6.4.
Foot foot_shape(Vec2 ankle, Vec2 dir, double len) {
    Vec2 u = dir / std::max(0.001, dir.length());
    Vec2 n{-u.y, u.x};
    // Without the flip, a foot pointing backward would have its sole on top: direction (-1, 0)
    // gives n = (0, -1), which becomes (0, 1).
    if (n.y < 0) n = -n;  // n points toward the sole
    Vec2 tip = ankle + u * len;
    Foot f;
    f.outline = {ankle - n * 2.2, tip - n * 1.0, tip + u * 1.4 + n * 0.4, tip + n * 1.6,
                 ankle + n * 2.0};
    f.toes = {tip + u * 0.6 + n * 0.2, tip - u * 2.6 + n * 0.3, tip - u * 5.6 + n * 0.3};
    return f;
}

void foot(cairo_t* cr, const Foot& f, const Style& s) {
    shape(cr, [&](cairo_t* c) { smooth_closed(c, f.outline, 0.7); }, s);
    for (Vec2 t : f.toes) shape(cr, [&](cairo_t* c) { ellipse(c, t.x, t.y, f.toe_r, f.toe_r * 0.9); }, s);
}

struct Frame {
    cairo_matrix_t m;  // body space -> frog frame
    Vec2 apply(Vec2 p) const {
        double x = p.x, y = p.y;
        cairo_matrix_transform_point(&m, &x, &y);
        return {x, y};
    }
};

// cairo applies the most recently added transform to a point first, so this reads from the bottom
// up: squash about the origin at the feet, turn about the hips at (-6, -6), then raise by lift and
// bob.
Frame body_frame(const FrogPose& p) {
    Frame f;
    cairo_matrix_init_translate(&f.m, 0, -p.lift - p.bob);
    // Turn about the hips, then squash about the feet.
    cairo_matrix_translate(&f.m, -6, -6);
    // The minus sign makes a positive tilt raise the front, because cairo's positive angles turn
    // clockwise when y points down.
    cairo_matrix_rotate(&f.m, -p.tilt);
    cairo_matrix_translate(&f.m, 6, 6);
    // Widening partly makes up for the lost height. A squash of 0.15 gives 1.0825 in width and
    // 0.85 in height, so the top of the back at y -50 drops to -42.5; a negative squash makes the
    // frog taller and slimmer.
    cairo_matrix_scale(&f.m, 1 + 0.55 * p.squash, 1 - p.squash);
    return f;
}

// Runs from the front of the belly up to the face, over the head and down the back, in body space
// before body_frame is applied.
const std::vector<Vec2> BODY = {{13, -2.5}, {21, -10}, {26.5, -20}, {29.5, -28}, {31.5, -34},
                                {30, -41},  {23, -47}, {11, -50},   {-2, -48.5}, {-13, -43},
                                {-20.5, -34}, {-23.5, -22}, {-21.5, -9}, {-13, -2.5}};

void hind_leg(cairo_t* cr, const Frame& f, bool near, double leg, double step, double lift,
              double kick, const Style& s) {
    // The hip follows the body matrix, but the ankle below is given in the frog frame. When the
    // body bobs or tilts, the leg bends to bridge the two instead of dragging the foot along.
    Vec2 hip = f.apply(near ? Vec2{-9, -13} : Vec2{-4, -14});
    double side = near ? 0 : 5;
    // Folded: the knee forward beside the belly, the ankle back under the rump, the foot flat.
    Vec2 ankle_fold{-11 + side + step, -2.4 - lift};
    Vec2 ankle_ext{-15 + side + step * 0.5, -4.2 - lift};
    // leg blends every joint from folded at 0 to extended at 1. The step counts in full when
    // folded and by half when extended.
    Vec2 ankle = ankle_fold + (ankle_ext - ankle_fold) * leg;
    Vec2 knee_fold = f.apply(near ? Vec2{5, -8} : Vec2{9, -9});
    Vec2 knee_ext = hip + Vec2{-7, 5 + 0.4 * (ankle.y - hip.y)};
    Vec2 knee = knee_fold + (knee_ext - knee_fold) * leg;
    Vec2 fdir_fold{1, 0}, fdir_ext{-0.35, 1};
    Vec2 fdir = fdir_fold + (fdir_ext - fdir_fold) * leg;
    double flen = 12 - 7.5 * leg;  // a foot pointing down shows foreshortened
    // Keep the sole on the ground line: the lowest point of the foot lands at y = -lift.
    Foot ft = foot_shape(ankle, fdir, flen);
    // Measures a trial foot and moves the ankle by the difference. The 0.4 sinks the sole
    // slightly, and draw_frog's clip at y = 0.3 then trims a planted foot flat.
    double shift = (-lift + 0.4) - ft.lowest();
    ankle.y += shift;
    // The kick blends from the grounded leg found above toward targets fixed to the hip, so 0
    // leaves the stance as it was and 1 ignores it. The far leg's target is 3 further back and 2
    // higher, which keeps both legs visible.
    if (kick > 0) {
        // Thrown back: the leg straightens behind the hip, the foot trailing flat.
        Vec2 ankle_k = hip + Vec2{-27.0 - (near ? 0 : 3), 7.0 + (near ? 0 : -2)};
        Vec2 knee_k = hip + Vec2{-12.0, -2.5};
        ankle = ankle + (ankle_k - ankle) * kick;
        knee = knee + (knee_k - knee) * kick;
        fdir = fdir + (Vec2{-1, 0.35} - fdir) * kick;
        flen = flen + (13 - flen) * kick;
    }
    // Built a second time because the ankle, and with a kick also the direction and length,
    // changed after the trial foot was measured.
    ft = foot_shape(ankle, fdir, flen);
    // Keeps the knee at least 2 above the ankle when the body sinks low. A kicking leg is exempt,
    // since its foot trails behind at about knee height.
    if (kick <= 0) knee.y = std::min(knee.y, ankle.y - 2);
    // Foot, shin, then thigh: each piece covers the joint end of the one before it.
    foot(cr, ft, s);
    shape(cr, [&](cairo_t* c) { limb(c, knee, ankle, 6.5, 4.2); }, s);
    shape(cr, [&](cairo_t* c) {
        // The thigh: a plump teardrop from the hip to the knee.
        Vec2 d = knee - hip;
        double len = d.length();
        Vec2 uu = d / len, nn{-uu.y, uu.x};
        std::vector<Vec2> pts = {hip - uu * 3.5, hip + nn * 6.5, hip + uu * (len * 0.55) + nn * 5.5,
                                 knee + nn * 3.2, knee + uu * 2.5, knee - nn * 3.2,
                                 hip + uu * (len * 0.5) - nn * 6.5, hip - nn * 6.5};
        smooth_closed(c, pts);
    }, s);
}

void arm(cairo_t* cr, const Frame& f, bool near, double reach, double hand_lift, const Style& s) {
    Vec2 shoulder = f.apply(near ? Vec2{13, -19} : Vec2{18, -20});
    // The hand's position ignores the body matrix, so a planted hand stays still while the
    // shoulder moves. reach moves it forward and hand_lift raises it.
    Vec2 hand{(near ? 19.5 : 25.0) + reach, -1.3 - hand_lift};
    Vec2 elbow = (shoulder + hand) * 0.5 + Vec2{-2.2, -0.5};
    shape(cr, [&](cairo_t* c) { limb(c, shoulder, elbow, 7.5, 5.4); }, s);
    shape(cr, [&](cairo_t* c) { limb(c, elbow, hand, 5.4, 4.0); }, s);
    for (int i = -1; i <= 1; ++i) {
        // The fingers sit 0.4, 2.6 and 4.8 ahead of the hand, with the outer two 0.2 lower than
        // the middle one.
        Vec2 t = hand + Vec2{2.6 + 2.2 * i, 0.3 + 0.2 * std::abs(i)};
        shape(cr, [&](cairo_t* c) { ellipse(c, t.x, t.y, 1.6, 1.4); }, s);
    }
}

// Called with body space active, so the eye tilts and squashes with the head. Layers go from the
// socket to the white, the pupil with its highlights, the lid, and the outline once more.
void eye(cairo_t* cr, Vec2 c, double r, double blink, double look, bool near) {
    Style lid = near ? skin(0.3) : far_skin();
    shape(cr, [&](cairo_t* k) { ellipse(k, c.x, c.y, r + 2.2, r + 2.0); }, lid);
    Vec2 ball = c + Vec2{0.6, -0.4};
    double br = r;
    auto ball_path = [&](cairo_t* k) { ellipse(k, ball.x, ball.y, br, br); };
    Style white{near ? pal::CREAM : darker(pal::CREAM, 0.18), LINE, 0.9};
    white.light = 0.1;
    white.shade = 0.25;
    shape(cr, ball_path, white);
    clipped(cr, ball_path, [&] {
        // The pupil sits a little forward, and a positive look raises it: with r = 7.2, look = 1
        // moves it up by 1.44.
        Vec2 pc = ball + Vec2{br * 0.28, -br * 0.05 - look * br * 0.2};
        set(cr, pal::INK);
        cairo_new_path(cr);
        ellipse(cr, pc.x, pc.y, br * 0.62, br * 0.68);
        cairo_fill(cr);
        set(cr, hex(0xffffff), 0.95);
        cairo_new_path(cr);
        ellipse(cr, pc.x + br * 0.2, pc.y - br * 0.3, br * 0.2, br * 0.2);
        cairo_fill(cr);
        cairo_new_path(cr);
        ellipse(cr, pc.x - br * 0.25, pc.y + br * 0.25, br * 0.09, br * 0.09);
        cairo_fill(cr);
        if (blink > 0) {
            // The lid comes down from above and its lower edge is a soft curve.
            double y = ball.y - br + 2 * br * blink;
            Style l = lid;
            l.line_width = 0;
            shape(cr, [&](cairo_t* k) {
                cairo_move_to(k, ball.x - br - 1, ball.y - br - 1);
                cairo_line_to(k, ball.x + br + 1, ball.y - br - 1);
                cairo_line_to(k, ball.x + br + 1, y - 1);
                cairo_curve_to(k, ball.x + br * 0.4, y + 1.2, ball.x - br * 0.4, y + 1.2,
                               ball.x - br - 1, y - 1);
                cairo_close_path(k);
            }, l);
            cairo_new_path(cr);
            // The lid's lower curve again, this time as a line alone, because the filled lid has
            // no outline and its straight sides should not show one.
            cairo_move_to(cr, ball.x + br + 1, y - 1);
            cairo_curve_to(cr, ball.x + br * 0.4, y + 1.2, ball.x - br * 0.4, y + 1.2,
                           ball.x - br - 1, y - 1);
            cairo_set_line_width(cr, 1.1);
            set(cr, LINE);
            cairo_stroke(cr);
        }
    });
    // The socket's outline again, so the ball sits inside the lid.
    cairo_new_path(cr);
    ellipse(cr, ball.x, ball.y, br, br);
    cairo_set_line_width(cr, 1.0);
    set(cr, LINE);
    cairo_stroke(cr);
}

}  // namespace

void draw_frog(cairo_t* cr, const FrogPose& p) {
    Frame f = body_frame(p);
    // Nothing reaches below the ground line, so every frame stands on the same row.
    cairo_save(cr);
    // The rectangle ends at y = 0.3, just below the ground line, to spare a little of the outline
    // there. The clip holds until the matching restore at the end of the function.
    cairo_rectangle(cr, -200, -200, 400, 200.3);
    cairo_clip(cr);
    auto body_path = [&](cairo_t* c) {
        // The matrix is active just while the path is built. cairo keeps the path across a
        // restore, so the later stroke has an even width instead of being squashed along with the
        // body.
        cairo_save(c);
        cairo_transform(c, &f.m);
        smooth_closed(c, BODY);
        cairo_restore(c);
    };
    // Unlike body_path, this paints with the matrix active, so line widths and ellipses deform
    // together with the face.
    auto in_body = [&](const std::function<void(cairo_t*)>& fn) {
        cairo_save(cr);
        cairo_transform(cr, &f.m);
        fn(cr);
        cairo_restore(cr);
    };
    // Far side first, a shade darker.
    hind_leg(cr, f, false, p.far_leg, p.far_step, p.far_foot_lift, p.kick, far_skin());
    arm(cr, f, false, p.far_arm, p.far_hand_lift, far_skin());
    // Painted before the body, which then hides the lower part of the far eye's socket behind the
    // head.
    in_body([&](cairo_t* c) { eye(c, {3, -50.5}, 6.0, p.blink, p.look, false); });

    Style body = skin();
    body.rim = 1.6;
    body.rim_alpha = 0.35;
    body.dark_rim = 1.6;
    shape(cr, body_path, body);
    clipped(cr, body_path, [&] {
        in_body([&](cairo_t* c) {
            // Cream belly and throat along the front.
            Style belly{pal::FROG_BELLY, LINE, 0};
            belly.light = 0.2;
            belly.shade = 0.15;
            shape(c, [&](cairo_t* k) {
                smooth_closed(k, {{31, -31}, {27, -18}, {20, -5}, {10, -1}, {9, -12}, {14, -24},
                                  {22, -31}});
            }, belly);
            cairo_new_path(c);
            // Draws just the inner border of the belly. Its front side meets the body's contour,
            // which gets its own outline below.
            smooth_open(c, {{31.5, -31.5}, {22, -31}, {14, -24}, {9, -12}, {10, -1}});
            cairo_set_line_width(c, 0.8);
            set(c, mix(pal::FROG_BELLY, LINE, 0.45), 0.8);
            cairo_stroke(c);
            // Soft darker spots on the back.
            static const double spots[4][3] = {
                {-12, -30, 2.6}, {-5, -40, 2.0}, {-16, -18, 2.1}, {2, -43.5, 1.5}};
            for (const auto& [x, y, r] : spots) {
                set(c, pal::FROG_SHADE, 0.45);
                cairo_new_path(c);
                ellipse(c, x, y, r * 1.2, r);
                cairo_fill(c);
            }
        });
    });
    // Cut the outline once more so belly and spots sit inside it.
    cairo_new_path(cr);
    body_path(cr);
    cairo_set_line_width(cr, LW);
    set(cr, LINE);
    cairo_stroke(cr);

    // The near leg goes over the finished body and its outline; the near arm comes last so it
    // passes in front of leg and belly.
    hind_leg(cr, f, true, p.near_leg, p.near_step, p.near_foot_lift, p.kick, skin(0.24));
    in_body([&](cairo_t* c) {
        eye(c, {15.5, -47.5}, 7.2, p.blink, p.look, true);
        // Cheek.
        set(c, pal::FROG_CHEEK, 0.75);
        cairo_new_path(c);
        ellipse(c, 21, -36.5, 3.8, 2.5);
        cairo_fill(c);
        // Nostril.
        set(c, LINE, 0.8);
        cairo_new_path(c);
        ellipse(c, 28.5, -40, 0.8, 0.6);
        cairo_fill(c);
        if (p.mouth_open) {
            // The open mouth starts at nearly the same front point as the closed line, x = 32, and
            // drops from there, so switching between the two does not shift the face.
            auto mouth = [](cairo_t* k) {
                smooth_closed(k, {{32.0, -33.6}, {24.5, -32.8}, {17.5, -31.2}, {19.5, -27.5},
                                  {24.0, -24.8}, {29.5, -24.6}, {32.2, -28.0}}, 0.8);
            };
            flat(c, mouth, pal::MOUTH, 1.0, LINE, 1.1);
            clipped(c, mouth, [&] {
                set(c, pal::TONGUE);
                cairo_new_path(c);
                ellipse(c, 25.5, -25.2, 5.5, 2.6);
                cairo_fill(c);
                set(c, lighter(pal::TONGUE, 0.4), 0.7);
                cairo_new_path(c);
                ellipse(c, 26.5, -26.0, 2.2, 0.8);
                cairo_fill(c);
            });
        } else {
            cairo_new_path(c);
            smooth_open(c, {{32.0, -33.2}, {27, -31.6}, {21, -31.4}, {17.2, -32.6}});
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(c, 1.1);
            set(c, LINE);
            cairo_stroke(c);
        }
    });
    arm(cr, f, true, p.near_arm, p.near_hand_lift, skin(0.26));
    cairo_restore(cr);
}

// Turns a frame number into a pose: 1 to 12 walk, 13 to 18 are airborne, 19 and 20 are two
// squashes, the second weaker, and 21 is a blink. Any other number, 0 included, returns the
// default FrogPose.
FrogPose frog_frame_pose(int frame) {
    FrogPose p;
    if (frame >= 1 && frame <= 12) {
        // Twelve steps of 30 degrees. Frame 12 stops at 330, one step short of frame 1, so the
        // cycle repeats without a doubled frame.
        double a = 2 * M_PI * (frame - 1) / 12.0;
        p.near_step = 3.5 * std::cos(a);
        // The foot lifts just while the sine is negative, which is when the cosine carries it
        // forward. Frame 1 has it planted at step 3.5, frame 7 at -3.5, and frame 10 swings it
        // through the middle at the full lift of 2.6.
        p.near_foot_lift = 2.6 * std::max(0.0, -std::sin(a));
        p.far_step = 3.5 * std::cos(a + M_PI);
        p.far_foot_lift = 2.6 * std::max(0.0, -std::sin(a + M_PI));
        // Each arm takes the phase of the opposite leg, giving a diagonal gait: the near hand
        // moves with the far foot.
        p.near_arm = 3.0 * std::cos(a + M_PI);
        p.near_hand_lift = 2.2 * std::max(0.0, -std::sin(a + M_PI));
        p.far_arm = 3.0 * std::cos(a);
        p.far_hand_lift = 2.2 * std::max(0.0, -std::sin(a));
        // The absolute value makes the body rise twice per cycle, once for each leg's step.
        p.bob = 1.1 * std::abs(std::sin(a));
        p.tilt = 0.025 * std::sin(2 * a);
        p.squash = -0.015 * std::abs(std::sin(a));
    } else if (frame >= 13 && frame <= 18) {
        struct Air { double lift, squash, tilt, leg, arm, hand; };
        static const Air air[6] = {{2.0, -0.05, 0.1, 0.6, 3.5, 4.0},  {4.0, -0.07, 0.14, 1.0, 6.0, 7.0},
                                   {4.5, -0.04, 0.07, 0.85, 6.0, 8.0}, {4.5, 0.0, 0.0, 0.55, 5.0, 7.0},
                                   {4.0, 0.0, -0.06, 0.75, 4.0, 5.0},  {3.5, -0.04, -0.1, 0.95, 3.0, 2.0}};
        // frame is 13 to 18 here, so the index runs from 0 to 5; widening the range above means
        // adding rows to the table. lift raises the body alone, as the foot lifts keep their
        // defaults and the legs extend to bridge the distance.
        const Air& s = air[frame - 13];
        p.lift = s.lift;
        p.squash = s.squash;
        p.tilt = s.tilt;
        p.near_leg = s.leg;
        p.far_leg = s.leg * 0.9;
        p.near_arm = s.arm;
        p.far_arm = s.arm + 1;
        p.near_hand_lift = s.hand;
        p.far_hand_lift = s.hand + 1;
        // The eyes look up for frames 13 to 15 and down for 16 to 18.
        p.look = frame < 16 ? 0.6 : -0.4;
    } else if (frame == 19) {
        p.squash = 0.15;
        p.near_arm = 3.0;
        p.far_arm = 3.5;
    } else if (frame == 20) {
        p.squash = 0.06;
        p.near_arm = 1.2;
        p.far_arm = 1.5;
    } else if (frame == 21) {
        p.blink = 1.0;
    }
    return p;
}

// A bigger leap than the table's: the lift is 14 against at most 4.5 there. Both legs start
// extended, kick then throws them back, and a positive pitch raises the nose.
FrogPose frog_leap_pose(double kick, double pitch) {
    FrogPose p;
    p.lift = 14;
    p.tilt = pitch;
    p.squash = -0.06;
    p.kick = kick;
    p.near_leg = 1;
    p.far_leg = 1;
    p.near_arm = 9;
    p.far_arm = 10;
    p.near_hand_lift = 12;
    p.far_hand_lift = 13;
    p.look = 0.6;
    return p;
}

void draw_frog_front_view(cairo_t* c, const FrogFace& face) {
    // The frog facing us, in its own units: about 100 wide, 84 high, feet on y = 0.
    Style skin{pal::FROG, LINE_FRONT, 2.2};
    skin.light = 0.25;
    skin.shade = 0.3;
    skin.rim = 2;
    skin.dark_rim = 2;
    const Rgb LINE = LINE_FRONT;
    // Feet splayed either side.
    for (int s : {-1, 1})
        for (int t = 0; t < 3; ++t) {
            // Mirrored by s: the toes sit at 30, 37 and 44 from the centre line, the middle one 1
            // lower.
            double x = s * (30 + t * 7), y = -2 + (t == 1 ? 1 : 0);
            shape(c, [&](cairo_t* k) { ellipse(k, x, y, 5.5, 3.6); }, skin);
        }
    auto body = [](cairo_t* k) {
        smooth_closed(k, {{0, -2}, {26, -4}, {42, -16}, {44, -34}, {34, -52}, {0, -58},
                          {-34, -52}, {-44, -34}, {-42, -16}, {-26, -4}}, 0.9);
    };
    shape(c, body, skin);
    clipped(c, body, [&] {
        Style belly{pal::FROG_BELLY, LINE, 0};
        belly.light = 0.2;
        shape(c, [](cairo_t* k) { ellipse(k, 0, -16, 27, 18); }, belly);
        for (auto [x, y, rr] : {std::tuple{-30.0, -36.0, 3.2}, {28.0, -30.0, 2.6}, {-22.0, -46.0, 2.2}}) {
            set(c, pal::FROG_SHADE, 0.45);
            cairo_new_path(c);
            ellipse(c, x, y, rr * 1.2, rr);
            cairo_fill(c);
        }
    });
    cairo_new_path(c);
    body(c);
    cairo_set_line_width(c, 2.2);
    set(c, LINE);
    cairo_stroke(c);
    // Arms resting on the belly, or one raised to the face.
    for (int s : {-1, 1}) {
        // Just the arm on the picture's right can be raised; the continue skips the resting
        // version for that side.
        if (face.raise_arm && s == 1) {
            shape(c, [&](cairo_t* k) {
                smooth_closed(k, {{36.0, -30}, {38.0, -40}, {30.0, -50}, {22.0, -48},
                                  {28.0, -42}, {27.0, -28}}, 0.8);
            }, skin);
            for (int t = -1; t <= 1; ++t)
                shape(c, [&](cairo_t* k) { ellipse(k, 23.0 + t * 2.6, -50.0 + t * 1.2, 2.2, 1.8); }, skin);
            continue;
        }
        shape(c, [&](cairo_t* k) {
            smooth_closed(k, {{s * 36.0, -30}, {s * 30.0, -16}, {s * 22.0, -6}, {s * 15.0, -5},
                              {s * 19.0, -12}, {s * 27.0, -28}}, 0.8);
        }, skin);
        for (int t = -1; t <= 1; ++t)
            shape(c, [&](cairo_t* k) { ellipse(k, s * 17.0 + t * 3.2, -3.8, 2.2, 1.8); }, skin);
    }
    // Big eyes on top.
    for (int s : {-1, 1}) {
        Vec2 e{s * 19.0, -62};
        shape(c, [&](cairo_t* k) { ellipse(k, e.x, e.y, 16, 15); }, skin);
        Style white{pal::CREAM, LINE, 1.6};
        white.light = 0.1;
        auto ball = [&](cairo_t* k) { ellipse(k, e.x, e.y - 1, 12, 12); };
        shape(c, ball, white);
        clipped(c, ball, [&] {
            // The pupils may look somewhere, and cross toward the nose.
            Vec2 pc{e.x + s * 1.0 + face.look.x - s * face.cross, e.y + 0.5 + face.look.y};
            set(c, pal::INK);
            cairo_new_path(c);
            ellipse(c, pc.x, pc.y, 7.5, 8.5);
            cairo_fill(c);
            set(c, hex(0xffffff));
            cairo_new_path(c);
            // Subtracting s * 1.0 cancels the pupil's outward offset, so the highlight sits the
            // same way in both eyes and the light seems to come from one side.
            ellipse(c, pc.x - s * 1.0 + 2.8, pc.y - 0.5 - 3.5, 2.8, 2.8);
            cairo_fill(c);
            cairo_new_path(c);
            ellipse(c, pc.x - s * 1.0 - 2.5, pc.y - 0.5 + 3.5, 1.2, 1.2);
            cairo_fill(c);
            // happy wins over blink: the lid covers the whole ball and an upward arch stands for
            // the closed, smiling eye.
            if (face.happy) {
                Style lid = skin;
                lid.line_width = 0;
                lid.rim = 0;
                lid.dark_rim = 0;
                shape(c, [&](cairo_t* k) { cairo_rectangle(k, e.x - 14, e.y - 14, 28, 28); }, lid);
                line(c, {{e.x - 8, e.y + 2.5}, {e.x, e.y - 4.5}, {e.x + 8, e.y + 2.5}}, 2.6, LINE, 1.0, true);
            } else if (face.blink > 0) {
                // The ball spans e.y - 13 to e.y + 11. A blink of 0.5 puts the edge at e.y and 1
                // puts it at e.y + 13, past the bottom, so the eye closes fully.
                double y = e.y - 13 + 26 * face.blink;
                Style lid = skin;
                lid.line_width = 0;
                lid.rim = 0;
                lid.dark_rim = 0;
                shape(c, [&](cairo_t* k) { cairo_rectangle(k, e.x - 14, e.y - 14, 28, y - (e.y - 14)); }, lid);
                line(c, {{e.x - 12, y - 0.5}, {e.x, y + 1.5}, {e.x + 12, y - 0.5}}, 1.6, LINE, 1.0, true);
            }
        });
    }
    // Cheeks and a wide smile.
    for (int s : {-1, 1}) {
        set(c, pal::FROG_CHEEK, 0.75);
        cairo_new_path(c);
        ellipse(c, s * 28.0, -40, 6, 3.8);
        cairo_fill(c);
    }
    if (face.mouth > 0) {
        // A round yawn or a little "o" of surprise.
        double h = 3 + 8 * face.mouth, w = 5 + 6 * face.mouth;
        auto mouth = [&](cairo_t* k) { ellipse(k, 0, -37.5, w, h); };
        flat(c, mouth, pal::MOUTH, 1.0, LINE, 1.8);
        clipped(c, mouth, [&] {
            set(c, pal::TONGUE);
            cairo_new_path(c);
            ellipse(c, 0, -37.5 + h * 0.75, w * 0.7, h * 0.45);
            cairo_fill(c);
        });
    } else {
        line(c, {{-20, -42}, {-8, -36}, {8, -36}, {20, -42}}, 2.0, LINE, 1.0, true);
    }
    for (int s : {-1, 1}) {
        set(c, LINE, 0.8);
        cairo_new_path(c);
        ellipse(c, s * 4.0, -47, 1.1, 0.8);
        cairo_fill(c);
    }
}

void draw_frog_back_view(cairo_t* c) {
    // The frog from behind, in the front view's units: the round back with its spots, the hind
    // legs folded at the sides and the two eye bumps on top, looking away from us.
    Style skin{pal::FROG, LINE_FRONT, 2.2};
    skin.light = 0.25;
    skin.shade = 0.32;
    skin.rim = 2;
    skin.dark_rim = 2;
    for (int s : {-1, 1}) {
        // Folded thighs and the soles of the feet turned back toward us.
        shape(c, [&](cairo_t* k) {
            // The thighs are painted before the body, which covers their inner edges and makes
            // them look tucked against the sides.
            smooth_closed(k, {{s * 30.0, -6}, {s * 46.0, -12}, {s * 50.0, -26}, {s * 40.0, -34},
                              {s * 30.0, -24}}, 0.9);
        }, skin);
        Style sole = skin;
        sole.fill = mix(pal::FROG, pal::FROG_BELLY, 0.35);
        for (int t = 0; t < 3; ++t)
            shape(c, [&](cairo_t* k) { ellipse(k, s * (22.0 + t * 7), -2.5 + (t == 1 ? 0.8 : 0), 5, 3.4); }, sole);
    }
    auto body = [](cairo_t* k) {
        smooth_closed(k, {{0, -3}, {26, -6}, {40, -18}, {42, -36}, {33, -52}, {0, -58},
                          {-33, -52}, {-42, -36}, {-40, -18}, {-26, -6}}, 0.9);
    };
    shape(c, body, skin);
    clipped(c, body, [&] {
        for (auto [x, y, rr] : {std::tuple{-14.0, -30.0, 5.0}, {12.0, -38.0, 4.0}, {4.0, -18.0, 3.6},
                                {-26.0, -44.0, 3.0}, {26.0, -22.0, 3.2}}) {
            set(c, pal::FROG_SHADE, 0.5);
            cairo_new_path(c);
            ellipse(c, x, y, rr * 1.2, rr);
            cairo_fill(c);
        }
        // Moonlight along the upper right of the back.
        glow(c, 30, -56, 30, pal::CREAM, 0.25);
    });
    cairo_new_path(c);
    // Stroked again because the spots and the moonlight were painted over the inner half of the
    // first outline.
    body(c);
    cairo_set_line_width(c, 2.2);
    set(c, LINE_FRONT);
    cairo_stroke(c);
    // The backs of the eyes: two domes, no pupils to be seen.
    for (int s : {-1, 1}) shape(c, [&](cairo_t* k) { ellipse(k, s * 19.0, -61, 15, 13); }, skin);
}

}  // namespace yw::forge
