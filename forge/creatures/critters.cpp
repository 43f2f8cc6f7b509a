/*
 * Paints the pond's creatures and the door's parts as vector shapes on a cairo context supplied by
 * the caller, in fixed local coordinates with y down. The usual path is to describe a contour as a
 * lambda, fill it with a Style through shape, add details within the same contour through clipped,
 * and stroke it again where details would have covered its line. Paint order stands in for depth,
 * so far or half-hidden pieces come first. No state is kept between calls: arguments such as
 * mouth, blink and phase decide what changes, and the file-level constants hold shared colours and
 * the fish outline.
 */
#include "creatures/critters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "materials.h"
#include "noise.h"
#include "paint.h"

namespace yw::forge {

namespace {

// The moonfin's pale blue-lilac, a moonlit belly and the cream of its crescent fin.
const Rgb FIN = hex(0xaab4e8), FIN_BACK = hex(0x7f8bc9), FIN_BELLY = hex(0xe4e6f8);
const Rgb FIN_LINE = mix(hex(0x3a3f78), pal::INK, 0.5);
const double FIN_LW = 0.55;

// Common look of the fish's parts: the caller picks fill and light, while line colour, line width
// and shade stay fixed so that separately drawn parts match when they are put together.
Style fin_style(Rgb c, double light = 0.25) {
    Style s{c, FIN_LINE, FIN_LW};
    s.light = light;
    s.shade = 0.28;
    return s;
}

// Rays across a fin from its base toward its edge.
void rays(cairo_t* cr, Vec2 base0, Vec2 base1, const std::vector<Vec2>& edge, Rgb c) {
    // Spreads the ray roots evenly from base0 to base1, one per edge point, so edge must run in
    // the same direction as the base or the rays cross. With six points, the third has t = 2/5;
    // the tail's base from (-36, -24) to (-36, -22) then gives the root (-36, -23.2).
    for (size_t i = 0; i < edge.size(); ++i) {
        // A single point would divide by zero, so it takes the middle of the base. An empty edge
        // skips the loop and draws nothing.
        double t = edge.size() == 1 ? 0.5 : static_cast<double>(i) / (edge.size() - 1);
        Vec2 b = base0 + (base1 - base0) * t;
        // Stopping at 88% of the way leaves a plain margin between the ray tips and the fin's
        // edge.
        line(cr, {b, b + (edge[i] - b) * 0.88}, 0.35, c, 0.55);
    }
}

const std::vector<Vec2> FISH = {{32.2, -17.5}, {30, -25}, {24, -31.5}, {13, -35.6}, {0, -36.2},
                                {-14, -34.5}, {-27, -30}, {-37.4, -25}, {-38.2, -21},
                                {-33, -15}, {-22, -8}, {-8, -4.0}, {8, -3.4}, {21, -5.5},
                                {29, -10.5}};

}  // namespace

// The root reaches x = -33.6, inside the body's rear end at -38.2. moonfin_whole paints the tail
// before the body, which hides that overlap and closes the joint.
void moonfin_tail(cairo_t* cr) {
    auto tail = [](cairo_t* c) {
        smooth_closed(c, {{-33.6, -23}, {-42, -25.6}, {-52, -28.6}, {-62, -29.6}, {-66.4, -28.4},
                          {-61.5, -24.8}, {-59.5, -23}, {-61.5, -21.2}, {-66.4, -17.6},
                          {-62, -16.4}, {-52, -17.4}, {-42, -20.4}}, 0.8);
    };
    Style s = fin_style(mix(FIN, FIN_BELLY, 0.2), 0.35);
    s.rim = 0.6;
    shape(cr, tail, s);
    clipped(cr, tail, [&] {
        // Three edge points lie on the upper lobe and three on the lower, listed from top to
        // bottom like the base.
        rays(cr, {-36, -24}, {-36, -22},
             {{-64, -29}, {-58, -28}, {-52, -27.5}, {-52, -18.5}, {-58, -18}, {-64, -17}},
             darker(FIN, 0.35));
        glow(cr, -50, -27, 10, pal::CREAM, 0.25);
    });
}

// The points span x -24.6 to 0.6 and y -46.6 to -32, which fits MOONFIN_DORSAL_RECT (x -25 to 1, y
// -47 to -32) with little to spare. The rig stretches the picture over that rectangle, so a larger
// crescent needs a larger rectangle too.
void moonfin_dorsal(cairo_t* cr) {
    // A crescent moon lying on the fish's back, horns toward the tail.
    auto fin = [](cairo_t* c) {
        smooth_closed(c, {{0.6, -32.2}, {-4, -39}, {-11, -44}, {-19.5, -46.6}, {-24.6, -45.8},
                          {-19, -43.2}, {-13, -39.5}, {-8.5, -35}, {-6, -32}}, 0.8);
    };
    Style s{mix(pal::BUTTER, pal::CREAM, 0.5), FIN_LINE, FIN_LW};
    s.light = 0.3;
    s.shade = 0.25;
    s.rim = 0.7;
    s.rim_alpha = 0.7;
    shape(cr, fin, s);
    clipped(cr, fin, [&] {
        line(cr, {{-2.5, -33.5}, {-8, -39.5}, {-16, -44.2}}, 0.5, darker(pal::BUTTER, 0.3), 0.5, true);
    });
}

// The points stay within MOONFIN_WING_RECT, x -36 to -10 and y -36 to -15. moonfin_whole reuses
// this drawing at half size, so changes here also show up as the small side fin.
void moonfin_wing(cairo_t* cr) {
    // Hangs from its root at the upper right and sweeps back and down, feathered at the edge.
    auto wing = [](cairo_t* c) {
        smooth_closed(c, {{-10.4, -35}, {-16, -35.6}, {-24, -34}, {-31, -30}, {-35.4, -24.5},
                          {-34, -20}, {-30.5, -21.5}, {-30, -17.5}, {-25.5, -19.2}, {-23.5, -15.6},
                          {-19, -18.5}, {-14.5, -22.5}, {-11, -28}}, 0.85);
    };
    Style s = fin_style(mix(FIN, FIN_BELLY, 0.45), 0.35);
    s.rim = 0.7;
    s.dark_rim = 0.5;
    shape(cr, wing, s);
    clipped(cr, wing, [&] {
        rays(cr, {-11, -34}, {-12, -29}, {{-33, -23}, {-29, -19.5}, {-24, -17.5}, {-18, -20}},
             darker(FIN, 0.3));
    });
}

void moonfin_leg(cairo_t* cr, bool far) {
    // far changes just the colour, taking it toward the darker back tone. Both legs share one
    // geometry, so one rectangle, MOONFIN_LEG_RECT, serves both.
    Rgb c = far ? mix(FIN_BACK, FIN, 0.3) : mix(FIN, FIN_BELLY, 0.25);
    Style s = fin_style(c, 0.3);
    // Thigh from the hip, shin down to a webbed foot pointing forward.
    shape(cr, [](cairo_t* k) {
        smooth_closed(k, {{-19.8, -13.4}, {-14.2, -13.4}, {-13.6, -8}, {-14.6, -3.4},
                          {-17.6, -3.2}, {-18.4, -8}}, 0.8);
    }, s);
    shape(cr, [](cairo_t* k) {
        smooth_closed(k, {{-19.6, -4.2}, {-12, -4.6}, {-5.6, -3.6}, {-3.4, -1.6}, {-6.4, -0.4},
                          {-12, -0.5}, {-19.8, -0.6}, {-21.4, -2.4}}, 0.8);
    }, s);
    // Three short slanted strokes divide the foot's front into toes; they are painted last, on top
    // of the shin and foot shape.
    for (double x : {-9.5, -6.8, -4.4})
        line(cr, {{x - 1.4, -3.4}, {x, -1.2}}, 0.35, FIN_LINE, 0.6);
}

// Paints from the skin outward: base colour, back and belly, scales, gill, mouth, eye, cheek, and
// last the contour. The face is drawn inside the body's clip, so the parts of the mouth that reach
// past the snout are trimmed to the fish.
void moonfin_body(cairo_t* cr, double mouth, double blink) {
    auto body = [](cairo_t* c) { smooth_closed(c, FISH, 0.9); };
    Style s = fin_style(FIN, 0.3);
    s.rim = 1.0;
    s.rim_alpha = 0.5;
    s.dark_rim = 0.9;
    // No line at this stage, because the details painted next would cover its inner half; the
    // contour is stroked once at the end instead.
    s.line_width = 0;
    shape(cr, body, s);
    clipped(cr, body, [&] {
        // Darker back, pale belly, a few scale arcs and the moon's sheen.
        Style back{FIN_BACK, FIN_LINE, 0};
        // Some points lie on or beyond the body's edge, such as (-38, -25). The clip trims them,
        // which lets the dark back run right up to the contour without a gap.
        shape(cr, [](cairo_t* c) {
            smooth_closed(c, {{30, -25}, {13, -36}, {-14, -35}, {-38, -25}, {-20, -27.5}, {0, -29.5},
                              {18, -27.5}}, 0.9);
        }, back);
        Style belly{FIN_BELLY, FIN_LINE, 0};
        belly.light = 0.1;
        shape(cr, [](cairo_t* c) {
            smooth_closed(c, {{29, -11}, {14, -12}, {-4, -11.5}, {-24, -12.5}, {-34, -16}, {-22, -7},
                              {-6, -3.5}, {10, -3}, {24, -6}}, 0.9);
        }, belly);
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 5; ++i) {
                // The second row is moved 4 to the right, half the spacing of 8, so its arcs fall
                // between those of the first row like overlapping scales.
                double x = -24 + i * 8 + row * 4, y = -25 + row * 6;
                cairo_new_path(cr);
                cairo_arc(cr, x, y, 2.6, -0.9, 0.9);
                cairo_set_line_width(cr, 0.35);
                set(cr, darker(FIN, 0.35), 0.45);
                cairo_stroke(cr);
            }
        glow(cr, 16, -31, 14, pal::CREAM, 0.3);
        // Gill line.
        line(cr, {{9.5, -28}, {7.4, -21}, {8.6, -13}}, 0.5, darker(FIN, 0.45), 0.7, true);
        // The mouth at the snout: a smile that opens downward in even steps.
        double open = std::clamp(mouth, 0.0, 1.0);
        Vec2 corner{23.6, -15.2};
        Vec2 lip{32.6, -16.6};
        // Below 0.02 the opening would be a sliver, so a closed mouth is one curved stroke through
        // the same lip and corner.
        if (open < 0.02) {
            line(cr, {lip, {28.5, -14.6}, corner}, 0.6, FIN_LINE, 1.0, true);
        } else {
            // The jaw's drop drives the lower points while lip and corner stay put. At open = 0.5
            // the drop is 4.75 and the lower points at x 26.5 and 31.0 sit near y -11.9 and -11.3;
            // fully open they reach about -8.8 and -7.1.
            double drop = 9.5 * open;
            auto hole = [&](cairo_t* c) {
                smooth_closed(c, {lip, {28.5, -16.2 - 0.4 * open}, corner,
                                  {26.5, -15 + drop * 0.65}, {31.0, -15.6 + drop * 0.9},
                                  {33.4, -16.2 + drop * 0.6}}, 0.8);
            };
            flat(cr, hole, pal::MOUTH, 1.0, FIN_LINE, 0.55);
            clipped(cr, hole, [&] {
                // Tongue at the bottom of the mouth.
                set(cr, pal::TONGUE, 0.9);
                cairo_new_path(cr);
                // The centre sits at or below the mouth's lower edge once the mouth is well open,
                // so the clip leaves just the top of the tongue. Fully open, the centre is near y
                // -6 and the top near -9.
                ellipse(cr, 29.5, -15 + drop * 0.95, 3.5, 1.6 + drop * 0.15);
                cairo_fill(cr);
                // Teeth: a row above, and below once the jaw has dropped.
                for (int i = 0; i < 3; ++i) {
                    double x = 25.8 + i * 2.4;
                    Style t{pal::CREAM, FIN_LINE, 0.3};
                    t.light = 0.1;
                    shape(cr, [&](cairo_t* c) {
                        polygon(c, {{x - 1.0, -16.6}, {x + 1.0, -16.8}, {x + 0.1, -14.6 + 0.6 * open}});
                    }, t);
                    // The lower teeth wait until open passes 0.3, when there is room between the
                    // jaws. Their base follows the drop and their height is 1.8 * open, so they
                    // grow as the mouth widens.
                    if (open > 0.3)
                        shape(cr, [&](cairo_t* c) {
                            double y = -15.4 + drop * 0.9;
                            polygon(c, {{x - 0.5, y + 0.4}, {x + 1.3, y + 0.2}, {x + 0.5, y - 1.8 * open}});
                        }, t);
                }
            });
        }
        // The eye, big and glossy, a lid sliding down with the blink.
        Vec2 e{18.5, -24.5};
        double r = 4.4;
        Style white{pal::CREAM, FIN_LINE, 0.5};
        white.light = 0.1;
        white.shade = 0.25;
        auto ball = [&](cairo_t* c) { ellipse(c, e.x, e.y, r, r); };
        shape(cr, ball, white);
        clipped(cr, ball, [&] {
            set(cr, pal::INK);
            cairo_new_path(cr);
            ellipse(cr, e.x + 1.0, e.y - 0.2, r * 0.62, r * 0.68);
            cairo_fill(cr);
            set(cr, hex(0xffffff), 0.95);
            cairo_new_path(cr);
            ellipse(cr, e.x + 1.9, e.y - 1.5, r * 0.22, r * 0.22);
            cairo_fill(cr);
            if (blink > 0.01) {
                // The lid's edge travels the full height of the eyeball: blink 0 puts it at the
                // top, y -28.9, 0.5 at the centre, -24.5, and 1 at the bottom, -20.1.
                double y = e.y - r + 2 * r * blink;
                Style lid = fin_style(FIN_BACK, 0.2);
                lid.line_width = 0;
                shape(cr, [&](cairo_t* c) {
                    // Starts 1 outside the ball on three sides so no white shows at the rim; the
                    // clip to the ball removes the excess.
                    cairo_rectangle(c, e.x - r - 1, e.y - r - 1, 2 * r + 2, y - (e.y - r - 1));
                }, lid);
                line(cr, {{e.x - r, y}, {e.x + r, y}}, 0.5, FIN_LINE);
            }
        });
        cairo_new_path(cr);
        // Repeats the ball's outline, since the pupil and the lid were painted over its inner
        // half.
        ellipse(cr, e.x, e.y, r, r);
        cairo_set_line_width(cr, 0.5);
        set(cr, FIN_LINE);
        cairo_stroke(cr);
        // A soft cheek.
        set(cr, hex(0xd9a3c8), 0.55);
        cairo_new_path(cr);
        ellipse(cr, 22, -18.6, 2.4, 1.4);
        cairo_fill(cr);
    });
    cairo_new_path(cr);
    // The body's outline, laid over the finished details so that its full width shows.
    body(cr);
    cairo_set_line_width(cr, FIN_LW * 1.3);
    set(cr, FIN_LINE);
    cairo_stroke(cr);
}

void moonfin_whole(cairo_t* cr) {
    // The glow goes down first, so it shows only around the fish. Tail and dorsal fin follow
    // before the body, which covers their roots. No leg is drawn here.
    glow(cr, -10, -24, 44, hex(0xc9d3ff), 0.14);
    moonfin_tail(cr);
    moonfin_dorsal(cr);
    moonfin_body(cr, 0, 0);
    // A small side fin in place of the wing.
    cairo_save(cr);
    // Read from the last transform to the first: the wing's point (-13, -30) moves to the origin,
    // is halved, then lands at (-13, -17) on the flank. The wing's rear point (-35.4, -24.5) thus
    // ends at (-24.2, -14.25).
    cairo_translate(cr, -13, -17);
    cairo_scale(cr, 0.5, 0.5);
    cairo_translate(cr, 13, 30);
    moonfin_wing(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Box.

namespace {

const Rgb CRATE_LINE = mix(pal::WOOD0, pal::INK, 0.55);

// Line width and highlight are fractions of r, so a nail keeps its look at other sizes. The
// highlight sits up and to the right, the side from which box_body is lit.
void nail(cairo_t* cr, double x, double y, double r) {
    Style s{pal::STONE1, CRATE_LINE, r * 0.35};
    s.light = 0.5;
    s.shade = 0.3;
    shape(cr, [&](cairo_t* c) { ellipse(c, x, y, r, r); }, s);
    set(cr, pal::CREAM, 0.6);
    cairo_new_path(cr);
    ellipse(cr, x + r * 0.3, y - r * 0.3, r * 0.3, r * 0.3);
    cairo_fill(cr);
}

}  // namespace

void box_body(cairo_t* cr) {
    // The inset of 0.6 leaves room for the outline: half of its 1.3 width lies outside this path,
    // so the drawing fills (0, 0) to (70, 58) almost exactly.
    Rect outer{0.6, 0.6, 68.8, 56.8};
    auto body = [&](cairo_t* c) { rounded_rect(c, outer, 6); };
    Style s{pal::WOOD2, CRATE_LINE, 0};
    shape(cr, body, s);
    clipped(cr, body, [&] {
        pixels(cr, outer, [](double x, double y) { return rgba(wood_at(x * 4, y * 4 + 10, 74, 404)); });
        // Frame boards round the edge, a shade darker and lit on top.
        Style frame{pal::WOOD1, CRATE_LINE, 0.8};
        frame.light = 0.25;
        frame.shade = 0.3;
        frame.rim = 0.8;
        // The boards begin at -1 and overrun the box, so the clip cuts away their outer edges and
        // rounded corners and just the inner edges read as boards. The uprights are painted second
        // and therefore lie over the ends of the top and bottom boards.
        for (Rect r : {Rect{-1, -1, 72, 8.5}, Rect{-1, 50.5, 72, 8.5}})
            shape(cr, [&](cairo_t* c) { rounded_rect(c, r, 2); }, frame);
        for (Rect r : {Rect{-1, -1, 8.5, 60}, Rect{62.5, -1, 8.5, 60}})
            shape(cr, [&](cairo_t* c) { rounded_rect(c, r, 2); }, frame);
        // A cross brace behind the face, faint.
        line(cr, {{8, 50}, {62, 8}}, 3.2, darker(pal::WOOD2, 0.2), 0.25);
        // Nails go where two boards cross. The visible part of a board is about 7.5 wide, so 3.7
        // is close to its middle.
        for (auto [x, y] : {std::pair{3.7, 3.7}, {66.3, 3.7}, {3.7, 54.3}, {66.3, 54.3}})
            nail(cr, x, y, 1.25);
        // Moonlight on the upper right.
        glow(cr, 62, 4, 40, pal::CREAM, 0.16);
        // The face: round eyes, blushing cheeks and a small smile (the cavity covers it when the
        // box bites).
        for (double x : {24.5, 45.5}) {
            Style eye{pal::INK, CRATE_LINE, 0};
            eye.light = 0.3;
            shape(cr, [&](cairo_t* c) { ellipse(c, x, 14.5, 3.3, 3.7); }, eye);
            set(cr, hex(0xffffff), 0.95);
            cairo_new_path(cr);
            ellipse(cr, x + 1.1, 13.2, 1.1, 1.1);
            cairo_fill(cr);
            set(cr, pal::FROG_CHEEK, 0.6);
            cairo_new_path(cr);
            // The eyes stand 10.5 either side of the centre at x = 35, and the cheek shifts 5
            // outward from its own eye: 24.5 gives 19.5 and 45.5 gives 50.5.
            ellipse(cr, x + (x < 35 ? -5 : 5), 21, 3.4, 1.9);
            cairo_fill(cr);
        }
        line(cr, {{30.5, 24}, {35, 27}, {39.5, 24}}, 1.3, CRATE_LINE, 1.0, true);
    });
    cairo_new_path(cr);
    body(cr);
    cairo_set_line_width(cr, 1.3);
    set(cr, CRATE_LINE);
    cairo_stroke(cr);
}

void box_cavity(cairo_t* cr) {
    // The size is fixed at 70 by 20, so a caller that wants another size has to scale the context.
    double w = 70, h = 20;
    auto hole = [&](cairo_t* c) {
        smooth_closed(c, {{2, h * 0.3}, {w * 0.5, 1}, {w - 2, h * 0.3}, {w - 1, h * 0.7},
                          {w * 0.5, h - 0.8}, {1, h * 0.7}}, 0.8);
    };
    Style s{pal::MOUTH, CRATE_LINE, 1.2};
    s.light = 0.05;
    s.shade = 0.4;
    shape(cr, hole, s);
    clipped(cr, hole, [&] {
        Style inner{darker(pal::MOUTH, 0.5), CRATE_LINE, 0};
        shape(cr, [&](cairo_t* c) { ellipse(c, w * 0.5, h * 0.35, w * 0.4, h * 0.3); }, inner);
        Style tongue{pal::TONGUE, CRATE_LINE, 0};
        tongue.light = 0.3;
        // Centred at y = 19 with a half-height of 6.4, the tongue runs past the bottom lip, and
        // the clip turns it into a low mound.
        shape(cr, [&](cairo_t* c) { ellipse(c, w * 0.5, h * 0.95, w * 0.22, h * 0.32); }, tongue);
    });
    cairo_new_path(cr);
    hole(cr);
    cairo_set_line_width(cr, 1.2);
    set(cr, CRATE_LINE);
    cairo_stroke(cr);
}

// Draws one jaw's row across w: the upper row hangs from y = 0 and the lower rises from y = h as
// its mirror image. Strokes and insets scale with h, tooth width with w, so the row can be drawn
// for differently shaped mouths.
void box_teeth(cairo_t* cr, bool upper, double w, double h) {
    int n = 6;
    double tw = w / n;
    Style s{pal::CREAM, CRATE_LINE, h * 0.07};
    s.light = 0.1;
    s.shade = 0.3;
    s.rim = h * 0.06;
    for (int i = 0; i < n; ++i) {
        // The inset of 0.04h is slightly more than half the outline, 0.035h, which keeps the line
        // at the tooth's root inside the row.
        double x = i * tw, inset = h * 0.04;
        // Rounded blunt teeth; the two outer ones shorter.
        double len = (i == 0 || i == n - 1) ? 0.7 : 0.93;
        shape(cr, [&](cairo_t* c) {
            if (upper)
                smooth_closed(c, {{x + inset, inset}, {x + tw - inset, inset}, {x + tw * 0.78, h * len * 0.7},
                                  {x + tw * 0.5, h * len - inset}, {x + tw * 0.22, h * len * 0.7}}, 0.7);
            else
                smooth_closed(c, {{x + inset, h - inset}, {x + tw - inset, h - inset},
                                  {x + tw * 0.78, h - h * len * 0.7}, {x + tw * 0.5, h - h * len + inset},
                                  {x + tw * 0.22, h - h * len * 0.7}}, 0.7);
        }, s);
    }
}

void box_bone(cairo_t* cr, double w, double h, bool thigh) {
    // The margins depend on w alone, so the ends look alike on long and short bones. A corner
    // radius of 0.48 of the width makes those ends nearly semicircular.
    Rect r{w * 0.08, w * 0.04, w * 0.84, h - w * 0.08};
    auto bone = [&](cairo_t* c) { rounded_rect(c, r, r.w * 0.48); };
    Style s{thigh ? pal::WOOD2 : mix(pal::WOOD2, pal::WOOD1, 0.35), CRATE_LINE, w * 0.06};
    shape(cr, bone, s);
    clipped(cr, bone, [&] {
        pixels(cr, r, [&](double x, double y) {
            // x and y change places compared with box_body, which turns the wood pattern to follow
            // the upright bone.
            Rgb c = wood_at(y * 1.3, x * 1.3 + 7, 1000, thigh ? 71 : 72);
            double across = (x - r.x) / r.w;
            // Rounds the bone by shading across its width: the lightening peaks at 0.25 where
            // across is 0.7 and fades out at 0.45 and 0.95. The darkening starts left of 0.35 and
            // reaches 0.315 at the left edge.
            c = lighter(c, 0.25 * std::max(0.0, 1 - std::abs(across - 0.7) * 4));
            c = darker(c, 0.3 * std::max(0.0, 0.35 - across) * 3);
            return rgba(c);
        });
        // Lies on the same 0.7 line as the brightest shading and stops 0.6 of the width short of
        // both ends.
        line(cr, {{r.x + r.w * 0.7, r.y + r.w * 0.6}, {r.x + r.w * 0.7, r.bottom() - r.w * 0.6}},
             w * 0.08, pal::CREAM, 0.35);
    });
    cairo_new_path(cr);
    bone(cr);
    cairo_set_line_width(cr, w * 0.06);
    set(cr, CRATE_LINE);
    cairo_stroke(cr);
}

void box_foot(cairo_t* cr, double w, double h) {
    auto foot = [&](cairo_t* c) {
        smooth_closed(c, {{w * 0.03, h * 0.5}, {w * 0.06, h * 0.1}, {w * 0.5, h * 0.06},
                          {w * 0.86, h * 0.22}, {w * 0.97, h * 0.62}, {w * 0.93, h * 0.93},
                          {w * 0.5, h * 0.95}, {w * 0.06, h * 0.9}}, 0.7);
    };
    Style s{pal::WOOD1, CRATE_LINE, h * 0.07};
    s.light = 0.3;
    s.rim = h * 0.06;
    s.dark_rim = h * 0.05;
    shape(cr, foot, s);
    clipped(cr, foot, [&] {
        set(cr, pal::WOOD0, 0.8);
        // The band for the sole runs below the foot on purpose; the clip gives it the foot's
        // curved underside.
        cairo_rectangle(cr, 0, h * 0.76, w, h);
        cairo_fill(cr);
        for (double x : {0.62, 0.76, 0.89}) line(cr, {{w * x, h * 0.3}, {w * x, h * 0.72}}, h * 0.04, CRATE_LINE, 0.6);
    });
}

void box_pin(cairo_t* cr, double size) {
    // Radius 0.43 plus half the 0.06 outline makes 0.46 of the size, so the pin stays inside its
    // square. At size 20 it reaches 9.2 from the centre out of 10.
    double c = size / 2, r = size * 0.43;
    Style s{hex(0xc7a25a), CRATE_LINE, size * 0.06};
    s.light = 0.45;
    s.shade = 0.35;
    s.rim = size * 0.05;
    shape(cr, [&](cairo_t* k) { ellipse(k, c, c, r, r); }, s);
    Style in{hex(0x9a7a3c), CRATE_LINE, size * 0.03};
    shape(cr, [&](cairo_t* k) { ellipse(k, c, c, r * 0.45, r * 0.45); }, in);
    set(cr, pal::CREAM, 0.7);
    cairo_new_path(cr);
    ellipse(cr, c + r * 0.35, c - r * 0.4, r * 0.18, r * 0.14);
    cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------------
// Snail.

void snail(cairo_t* cr, double phase) {
    // The moving parts depend on phase through sines of a plus a constant, so phase 1 gives the
    // same drawing as phase 0 and the crawl loops without a jump.
    double a = 2 * M_PI * phase;
    double stretch = std::sin(a);         // the foot's wave: front reaches as the back gathers
    double bob = 0.5 * std::sin(a + 0.8);
    Rgb body_c = hex(0x9fb3a0), body_line = outline_of(hex(0x6d8470));
    Style body{body_c, body_line, 1.0};
    body.light = 0.25;
    body.shade = 0.3;
    body.rim = 0.8;
    // Both ends move the same way but by different amounts, so the foot lengthens and gathers:
    // stretch 1 gives 34.4 to -30.2, a length of 64.6, and stretch -1 gives 31.6 to -31.8, a
    // length of 63.4. The sole's points keep their height.
    double front = 33 + 1.4 * stretch, back = -31 + 0.8 * stretch;
    auto foot = [&](cairo_t* c) {
        smooth_closed(c, {{back, 19.6}, {back + 3, 14.6}, {-10, 11.5 - 0.5 * stretch}, {10, 9.0},
                          {17, -1.5}, {22 + stretch * 0.8, -7.5}, {28 + stretch, -7.2},
                          {front - 0.5, -1.0}, {front, 8}, {front - 2, 16}, {front - 6, 19.6},
                          {6, 20.0}, {-14, 20.0}}, 0.85);
    };
    // Eye stalks behind and in front of the head.
    for (int i = 0; i < 2; ++i) {
        // The offset of 1.3 radians keeps the two stalks from swaying in step.
        double sway = 1.2 * std::sin(a + i * 1.3);
        Vec2 base{24.0 + i * 3.5 + stretch * 0.8, -5.5};
        Vec2 tip{base.x + 2.5 + sway + i * 1.5, -21.5 + i * 1.5 + std::abs(sway) * 0.3};
        Rgb c = i == 0 ? darker(body_c, 0.2) : body_c;
        // The wide dark stroke under a narrower coloured one leaves an outline of 0.55 on either
        // side. The foot is painted afterwards and hides the stalks' roots.
        line(cr, {base, (base + tip) * 0.5 + Vec2{-0.8, 0}, tip}, 2.6, body_line, 1.0, true);
        line(cr, {base, (base + tip) * 0.5 + Vec2{-0.8, 0}, tip}, 1.5, c, 1.0, true);
        Style ball{c, body_line, 0.7};
        shape(cr, [&](cairo_t* k) { ellipse(k, tip.x, tip.y, 2.3, 2.3); }, ball);
        set(cr, pal::INK);
        cairo_new_path(cr);
        ellipse(cr, tip.x + 0.6, tip.y - 0.2, 1.2, 1.3);
        cairo_fill(cr);
        set(cr, hex(0xffffff));
        cairo_new_path(cr);
        ellipse(cr, tip.x + 1.0, tip.y - 0.7, 0.45, 0.45);
        cairo_fill(cr);
    }
    shape(cr, foot, body);
    clipped(cr, foot, [&] {
        set(cr, lighter(body_c, 0.35), 0.6);
        cairo_new_path(cr);
        smooth_closed(cr, {{back + 2, 18.8}, {front - 6, 18.6}, {front - 6, 20.5}, {back + 2, 20.5}});
        cairo_fill(cr);
        // Soft speckles and the wrinkles of the crawl wave.
        for (int i = 0; i < 5; ++i) {
            // Adding i to the angle puts each wrinkle one radian out of step with its neighbour,
            // so a ripple seems to travel along the foot.
            double x = -20 + i * 8 + 2 * std::sin(a + i);
            line(cr, {{x, 14.5}, {x + 1.2, 18.5}}, 0.5, darker(body_c, 0.3), 0.5);
        }
        set(cr, pal::FROG_CHEEK, 0.45);
        cairo_new_path(cr);
        ellipse(cr, 28.5 + stretch, 1.5, 2.2, 1.3);
        cairo_fill(cr);
    });
    // Smile.
    line(cr, {{29.5 + stretch, 4.5}, {31.2 + stretch, 5.4}, {32.6 + stretch, 4.6}}, 0.7, body_line, 1.0, true);
    // The shell: a warm amber spiral, lit from the upper right.
    cairo_save(cr);
    // From here the shell has its own origin at its centre, so it bobs and rocks as one piece on
    // top of the foot; the save and restore keep that motion off everything else.
    cairo_translate(cr, -5 + 0.3 * stretch, -1.5 + bob);
    cairo_rotate(cr, 0.04 * std::sin(a));
    double R = 17.5;
    auto shell = [&](cairo_t* c) { blob(c, 0, 0, R * 1.06, R, 0.02, 7, 16); };
    soft_shadow(cr, shell, -1.5, 2.5, 3, pal::NIGHT0, 0.35);
    Style sh{hex(0xd99a45), outline_of(hex(0xa0662a)), 1.1};
    sh.light = 0.3;
    sh.shade = 0.35;
    sh.rim = 1.2;
    sh.rim_alpha = 0.5;
    sh.dark_rim = 1.2;
    shape(cr, shell, sh);
    clipped(cr, shell, [&] {
        // Bands of the whorls and the spiral groove.
        std::vector<Vec2> spiral;
        for (int i = 0; i <= 120; ++i) {
            double t = i / 120.0;
            // Winds inward through 1.6 turns while the radius falls from 0.95R to 0.1R; halfway it
            // is 0.525R, about 9.2. The small drift added below moves the spiral's centre to the
            // right and down.
            double ang = -0.4 + t * 3.2 * M_PI;
            double rad = R * (0.95 - 0.85 * t);
            spiral.push_back({std::cos(ang) * rad * 1.06 + 1.5 * t, std::sin(ang) * rad + 1.0 * t});
        }
        std::vector<Vec2> outer(spiral.begin(), spiral.end());
        // The same curve twice: the pale stroke of 3.4 under the dark one of 1.2 leaves a light
        // band of 1.1 on both sides of the groove.
        line(cr, outer, 3.4, hex(0xf2c27a), 0.45, true);
        line(cr, outer, 1.2, outline_of(hex(0xa0662a)), 0.9, true);
        for (int i = 0; i < 9; ++i) {
            // Nine short ridges fan from -2.6 to 0.76 radians; with y down, negative angles lie on
            // the upper side of the shell.
            double ang = -2.6 + i * 0.42, r0 = R * 0.55, r1 = R * 0.98;
            line(cr, {{std::cos(ang) * r0, std::sin(ang) * r0}, {std::cos(ang) * r1 * 1.06, std::sin(ang) * r1}},
                 0.45, darker(hex(0xd99a45), 0.3), 0.45);
        }
        glow(cr, R * 0.45, -R * 0.5, R * 0.8, pal::CREAM, 0.35);
    });
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------

void bite_teeth(cairo_t* cr, double w, double h, bool open) {
    // Draws either of two separate mouths, not stages of one movement. Sizes are fractions of w
    // and h, and the closed form returns early.
    Rgb line_c = mix(pal::BITE, pal::INK, 0.55);
    if (!open) {
        // Two rows meeting: upper points down, lower points up, interlocking.
        auto gum = [&](cairo_t* c) { rounded_rect(c, {0.5, 0.5, w - 1, h - 1}, h * 0.45); };
        Style g{pal::BITE, line_c, h * 0.07};
        g.light = 0.25;
        shape(cr, gum, g);
        clipped(cr, gum, [&] {
            int n = 6;
            double tw = (w - h * 0.5) / n;
            Style t{pal::CREAM, line_c, h * 0.05};
            t.light = 0.1;
            t.shade = 0.25;
            for (int i = 0; i < n; ++i) {
                // Teeth start 0.25h in from the rounded ends. With w = 70 and h = 20 a tooth is 10
                // wide: the first upper one spans x 5 to 15 and the first lower one 10 to 20.
                // Lower tips at 0.46h pass upper tips at 0.56h, so the rows interlock. One fewer
                // tooth below keeps the shifted row inside the gum.
                double x = h * 0.25 + i * tw;
                shape(cr, [&](cairo_t* c) { polygon(c, {{x, h * 0.14}, {x + tw, h * 0.14}, {x + tw * 0.5, h * 0.56}}); }, t);
                if (i < n - 1)
                    shape(cr, [&](cairo_t* c) {
                        polygon(c, {{x + tw * 0.5, h * 0.86}, {x + tw * 1.5, h * 0.86}, {x + tw, h * 0.46}});
                    }, t);
            }
        });
        return;
    }
    // Open: a dark mouth with a row of teeth on each jaw.
    auto mouth = [&](cairo_t* c) {
        smooth_closed(c, {{w * 0.02, h * 0.45}, {w * 0.2, h * 0.04}, {w * 0.5, h * 0.02}, {w * 0.8, h * 0.04},
                          {w * 0.98, h * 0.45}, {w * 0.8, h * 0.96}, {w * 0.5, h * 0.98}, {w * 0.2, h * 0.96}}, 0.85);
    };
    Style m{pal::BITE, line_c, h * 0.045};
    m.light = 0.25;
    shape(cr, mouth, m);
    clipped(cr, mouth, [&] {
        Style in{pal::MOUTH, line_c, 0};
        shape(cr, [&](cairo_t* c) { ellipse(c, w * 0.5, h * 0.5, w * 0.42, h * 0.3); }, in);
        set(cr, pal::TONGUE, 0.9);
        cairo_new_path(cr);
        ellipse(cr, w * 0.5, h * 0.75, w * 0.2, h * 0.12);
        cairo_fill(cr);
        int n = 5;
        Style t{pal::CREAM, line_c, h * 0.03};
        t.light = 0.1;
        for (int i = 0; i < n; ++i) {
            // Five teeth share the middle 72% of the width. Upper tips end at 0.42h and lower ones
            // at 0.6h, so a gap of 0.18h shows the dark mouth and tongue.
            double x0 = w * 0.14 + i * w * 0.72 / n, tw = w * 0.72 / n;
            shape(cr, [&](cairo_t* c) { polygon(c, {{x0, h * 0.15}, {x0 + tw, h * 0.15}, {x0 + tw * 0.5, h * 0.42}}); }, t);
            shape(cr, [&](cairo_t* c) { polygon(c, {{x0, h * 0.86}, {x0 + tw, h * 0.86}, {x0 + tw * 0.5, h * 0.6}}); }, t);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The verb parts the door grows.

// A chubby little foot, toes forward (+x), in (0, 0)–(24, 18).
void verb_foot(cairo_t* cr) {
    Rgb c = mix(pal::CHASE, pal::CREAM, 0.35), line_c = outline_of(pal::CHASE);
    Style s{c, line_c, 1.3};
    s.light = 0.35;
    s.shade = 0.3;
    s.rim = 1.0;
    s.dark_rim = 0.8;
    auto leg = [](cairo_t* k) { rounded_rect(k, {4.5, 0.8, 8, 10}, 3.5); };
    // The leg reaches down to y = 10.8 and the foot, painted after it, starts near 7.2, which
    // hides the leg's lower end.
    shape(cr, leg, s);
    auto sole = [](cairo_t* k) {
        smooth_closed(k, {{1.2, 12.5}, {4, 7.8}, {12, 7.2}, {19.5, 9}, {23.2, 13}, {21.5, 17},
                          {12, 17.3}, {2.2, 16.8}}, 0.8);
    };
    shape(cr, sole, s);
    clipped(cr, sole, [&] {
        set(cr, darker(c, 0.3));
        cairo_rectangle(cr, 0, 15.3, 24, 3);
        cairo_fill(cr);
    });
    for (double x : {15.5, 18.5}) line(cr, {{x, 12.6}, {x + 0.8, 16.6}}, 0.8, line_c, 0.8);
}

// A coil between two plates, in (0, 0)–(32, 32).
void verb_spring(cairo_t* cr) {
    Rgb metal = mix(pal::HOP, pal::BUTTER, 0.35), line_c = outline_of(pal::HOP);
    int turns = 5;
    // The pass loop is outermost so that the back halves of all five turns lie beneath every front
    // half. Swapping the loops would let a later turn's back cover an earlier turn's front.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < turns; ++i) {
            double y = 6 + i * 4.6;
            // Back half of each turn first (darker), then the front half.
            std::vector<Vec2> pts;
            for (int j = 0; j <= 16; ++j) {
                // With y down, the back half runs from pi to 2 pi and bulges upward, and the front
                // half from 0 to pi and bulges downward; both meet at x 5 and 27.
                double t = pass == 0 ? M_PI + M_PI * j / 16 : M_PI * j / 16;
                pts.push_back({16 + 11 * std::cos(t), y + 2.3 * std::sin(t) + 2.3 * j / 16 * (pass ? 1 : -1) * 0});
            }
            line(cr, pts, 3.6, line_c, 1.0, true);
            line(cr, pts, 2.0, pass == 0 ? darker(metal, 0.3) : metal, 1.0, true);
            if (pass == 1) line(cr, {pts[4], pts[7]}, 0.7, pal::CREAM, 0.8);
        }
    Style plate{mix(pal::HOP, pal::WOOD1, 0.4), line_c, 1.1};
    plate.light = 0.35;
    plate.rim = 0.8;
    // The plates come last because they cover the ends of the coil: the lowest turn reaches about
    // y = 28.5 with its stroke, and the lower plate spans 26.2 to 31.2.
    shape(cr, [](cairo_t* k) { rounded_rect(k, {2.5, 0.8, 27, 5}, 2.2); }, plate);
    shape(cr, [](cairo_t* k) { rounded_rect(k, {2.5, 26.2, 27, 5}, 2.2); }, plate);
}

}  // namespace yw::forge
