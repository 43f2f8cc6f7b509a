/*
 * Poses and lights figures whose parts are drawn by other functions, so a scene can set them down
 * at a point with a size and a tone. The animals and the box nest two steps: toned opens an
 * off-screen layer, and inside it placed moves the origin to the given point before the parts are
 * drawn, back to front. The door does its own placing inside toned. Token, tongue and ground
 * shadow go straight onto the scene without a tone.
 */
#include "story/cast.h"

#include <cmath>
#include <functional>

#include "creatures/critters.h"
#include "materials.h"
#include "present/art_regions.h"
#include "sheets/sheets.h"
#include "story/scenery.h"

namespace yw::forge::story {

namespace {

// Draws `fn` and washes what it drew with the night's blue and a lamp's warmth, then lays a
// thin crescent of moonlight along the edges that face the moon, so the character stands in
// the scene's light instead of on top of it.
void toned(cairo_t* cr, Tone tone, const std::function<void()>& fn) {
    // The figure must be alone in this layer for the tints and the rim to find its outline. fn has
    // to balance its saves and restores, since popping the group restores the state saved here.
    cairo_push_group(cr);
    fn();
    // ATOP tints only where fn has painted; plain painting would fill the whole layer.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    if (tone.night > 0) {
        set(cr, hex(0x1b3a5c), tone.night);
        cairo_paint(cr);
    }
    if (tone.warm > 0) {
        set(cr, pal::BUTTER, tone.warm);
        cairo_paint(cr);
    }
    // Popping also brings back the caller's operator, so the figure itself is not painted with
    // ATOP.
    cairo_pattern_t* body = cairo_pop_group(cr);
    cairo_set_source(cr, body);
    cairo_paint(cr);
    if (tone.rim > 0) {
        Vec2 dir = tone.moon.length() > 0 ? tone.moon : moon_side();
        // Scales the direction to a length of 3, the crescent's greatest width: a moon of (0, -2)
        // gives (0, -3) and lights a strip 3 deep along upper edges. The floor avoids dividing by
        // zero.
        Vec2 off = dir / std::max(1e-6, dir.length()) * 3.0;
        cairo_push_group(cr);
        cairo_set_source(cr, body);
        cairo_paint(cr);
        // Cut away the body moved back from the moon: the crescent left is the edge the
        // moonlight reaches.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_matrix_t m;
        // A pattern matrix maps user space to pattern space, so adding off here shows the body
        // displaced by -off, away from the moon.
        cairo_matrix_init_translate(&m, off.x, off.y);
        cairo_pattern_set_matrix(body, &m);
        cairo_set_source(cr, body);
        cairo_paint(cr);
        cairo_matrix_init_identity(&m);
        cairo_pattern_set_matrix(body, &m);
        // IN keeps the crescent's opacity but replaces its colour, so none of the figure's own
        // paint shows in the light.
        cairo_set_operator(cr, CAIRO_OPERATOR_IN);
        set(cr, pal::CREAM);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, tone.rim);
    }
    // The popped group is owned here and serves the rim as well, so it is released only at the
    // end.
    cairo_pattern_destroy(body);
}

// Mirrors a left-facing figure in x and flips the turn with it, so a positive turn raises the
// front end either way. Scale must not be zero, which cairo rejects.
void placed(cairo_t* cr, Vec2 at, double scale, bool facing_right, double turn,
            const std::function<void()>& fn) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, facing_right ? -turn : turn);
    cairo_scale(cr, facing_right ? scale : -scale, scale);
    fn();
    cairo_restore(cr);
}

// Carries an upright part drawn in (0, 0)–(w, h) onto the segment a → b, `width` across.
void along(cairo_t* cr, Vec2 a, Vec2 b, double width, double w, double h,
           const std::function<void()>& fn) {
    Vec2 d = b - a;
    double len = d.length();
    cairo_save(cr);
    cairo_translate(cr, a.x, a.y);
    // Taking off a quarter turn brings the part's downward axis onto a → b, so a segment straight
    // down needs no rotation. The ends must differ: a zero length gives a zero scale and puts the
    // context in an error state.
    cairo_rotate(cr, std::atan2(d.y, d.x) - M_PI / 2);
    cairo_scale(cr, width / w, len / h);
    cairo_translate(cr, -w / 2, 0);
    fn();
    cairo_restore(cr);
}

}  // namespace

// toned stays outside placed, here and in the other figures, so the rim's width does not grow with
// scale and the moon's direction is not mirrored or turned with the figure.
void frog(cairo_t* cr, Vec2 feet, double scale, bool facing_right, const FrogPose& pose, Tone tone) {
    toned(cr, tone, [&] { placed(cr, feet, scale, facing_right, 0, [&] { draw_frog(cr, pose); }); });
}

void frog_front(cairo_t* cr, Vec2 feet, double scale, const FrogFace& face, Tone tone) {
    toned(cr, tone, [&] { placed(cr, feet, scale, true, 0, [&] { draw_frog_front_view(cr, face); }); });
}

void frog_back(cairo_t* cr, Vec2 feet, double scale, Tone tone) {
    toned(cr, tone, [&] { placed(cr, feet, scale, true, 0, [&] { draw_frog_back_view(cr); }); });
}

void moonfin(cairo_t* cr, Vec2 at, double scale, bool facing_right, const Fin& fin, Tone tone) {
    toned(cr, tone, [&] {
        placed(cr, at, scale, facing_right, fin.turn, [&] {
            if (fin.legs) {
                // Standing on its legs, the body raised by their height.
                cairo_save(cr);
                // This leg is painted before the body and stands behind it; the other comes last,
                // in front.
                cairo_translate(cr, 9, 0);
                moonfin_leg(cr, true);
                cairo_restore(cr);
                // Stays in force up to the second leg, where moving down by 10 cancels it and puts
                // that foot back on the ground.
                cairo_translate(cr, 0, -10);
            }
            glow(cr, -10, -24, 44, hex(0xc9d3ff), 0.14);
            moonfin_tail(cr);
            moonfin_dorsal(cr);
            moonfin_body(cr, fin.mouth, fin.blink);
            if (fin.wings) {
                moonfin_wing(cr);
            } else {
                cairo_save(cr);
                // The unopened wing is the same drawing at half size: these steps carry its point
                // (-13, -30) to (-13, -17) and shrink it round there.
                cairo_translate(cr, -13, -17);
                cairo_scale(cr, 0.5, 0.5);
                cairo_translate(cr, 13, 30);
                moonfin_wing(cr);
                cairo_restore(cr);
            }
            if (fin.legs) {
                cairo_translate(cr, 0, 10);
                moonfin_leg(cr, false);
            }
        });
    });
}

void box(cairo_t* cr, Vec2 bottom, double scale, const Crate& crate, Tone tone) {
    toned(cr, tone, [&] {
        placed(cr, bottom, scale, true, crate.turn, [&] {
            const double W = 70, H = 58;
            double lift = crate.legs ? 24 : 0;
            if (crate.legs) {
                for (int i = 0; i < 2; ++i) {
                    // The hips sit inside the box, at y = -24 - 19.3 = -43.3, so the body painted
                    // later covers the tops of the legs.
                    Vec2 hip{W * (i == 0 ? 0.31 : 0.69) - W / 2, -lift - H / 3};
                    Vec2 ankle{hip.x + (i == 0 ? -4 : 5), -4};
                    Vec2 knee = (hip + ankle) * 0.5 + Vec2{5, 0};
                    along(cr, hip, knee, 9, 48, 112, [&] { box_bone(cr, 48, 112, true); });
                    along(cr, knee, ankle, 8, 44, 112, [&] { box_bone(cr, 44, 112, false); });
                    cairo_save(cr);
                    cairo_translate(cr, ankle.x - 4, ankle.y - 1);
                    // Shrinks the foot to 16 by 5; starting at y = -5, it ends on the ground at 0.
                    cairo_scale(cr, 16.0 / 128, 5.0 / 40);
                    box_foot(cr, 128, 40);
                    cairo_restore(cr);
                    for (auto [p, side] : {std::pair{knee, 6.0}, {hip, 9.0}}) {
                        cairo_save(cr);
                        cairo_translate(cr, p.x - side / 2, p.y - side / 2);
                        cairo_scale(cr, side / 48, side / 48);
                        box_pin(cr, 48);
                        cairo_restore(cr);
                    }
                }
            }
            cairo_translate(cr, -W / 2, -H - lift);
            box_body(cr);
            if (crate.mouth > 0.01) {
                Rect m{W / 6, 0.34 * H, 2.0 / 3.0 * W, 0.23 * H};
                double open = crate.mouth;
                // From a thin crack to the game's full mouth, about the mouth's middle line.
                double mh = m.h * (0.2 + 0.8 * open);
                // A mouth of 0.5 is 0.6 × 13.34 = 8.0 high and starts 2.67 lower, which keeps its
                // middle in place.
                Rect mm{m.x, m.y + (m.h - mh) / 2, m.w, mh};
                cairo_save(cr);
                into(cr, {0, 0, 70, 20}, mm);
                box_cavity(cr);
                cairo_restore(cr);
                if (crate.glow > 0)
                    clipped(cr, [&](cairo_t* k) { rounded_rect(k, mm, mm.h * 0.4); }, [&] {
                        glow(cr, mm.center().x, mm.center().y + mm.h * 0.1, mm.w * 0.6, pal::BUTTER, crate.glow);
                    });
                // Tooth height comes from the full mouth, so the teeth keep their size while it
                // opens and only sep moves the rows apart. Nearly shut, the rows overlap; fully
                // open, they just meet.
                double h = 0.58 * m.h, sep = 0.12 * mm.h * open;
                // Leaves only the inner function, so placed and toned still finish. It has to stay
                // outside any open save.
                if (!crate.teeth) return;
                cairo_save(cr);
                into(cr, {0, 0, art::BOX_UPPER.width, art::BOX_UPPER.height}, {mm.x, mm.y + 0.05 * mm.h - sep, mm.w, h});
                box_teeth(cr, true, art::BOX_UPPER.width, art::BOX_UPPER.height);
                cairo_restore(cr);
                cairo_save(cr);
                into(cr, {0, 0, art::BOX_LOWER.width, art::BOX_LOWER.height}, {mm.x, mm.bottom() - h * 1.05 + sep, mm.w, h});
                box_teeth(cr, false, art::BOX_LOWER.width, art::BOX_LOWER.height);
                cairo_restore(cr);
            }
        });
    });
}

void snail(cairo_t* cr, Vec2 sole, double scale, bool facing_right, double turn, double phase, Tone tone) {
    toned(cr, tone, [&] {
        placed(cr, sole, scale, facing_right, turn, [&] {
            cairo_translate(cr, 0, -20);
            // The qualifier is needed because the snail of this namespace hides the one that draws
            // the animal.
            forge::snail(cr, phase);
        });
    });
}

void door(cairo_t* cr, Vec2 foot, double height, const DoorParts& parts, Tone tone) {
    const Rect region = texture_region("door");
    const double width = height * region.w / region.h;
    const double unit = width / 56;  // the door is about 56 world units wide
    // Feet win over the spring when both are set. The lift raises the door and leaves the foot
    // point on the ground.
    double lift = parts.feet ? 15 * unit : parts.spring ? 22 * unit : 0;
    toned(cr, tone, [&] {
        cairo_save(cr);
        cairo_translate(cr, foot.x, foot.y);
        // Positive leans turn clockwise about the foot, opposite to a right-facing turn in placed.
        cairo_rotate(cr, parts.lean);
        if (parts.spring) {
            cairo_save(cr);
            // Reaches 2 units up behind the door, which is painted over it, and 1 unit below the
            // ground line, so no gap shows at either end.
            into(cr, {0, 0, 32, 32}, {-9 * unit, -lift - 2 * unit, 18 * unit, lift + 3 * unit});
            verb_spring(cr);
            cairo_restore(cr);
        }
        if (parts.feet) {
            for (int i = 0; i < 2; ++i) {
                // The feet move in opposite directions and only the one with a positive step
                // lifts: a stride of 1 shifts the first by 5 units and raises it by 4, while the
                // second slides back on the ground.
                double step = (i == 0 ? 1 : -1) * parts.stride;
                double x = (i == 0 ? -17 : 1) * unit + step * 5 * unit;
                double up = std::max(0.0, step) * 4 * unit;
                cairo_save(cr);
                into(cr, {0, 0, 24, 18}, {x, -17 * unit - up, 16 * unit, 17 * unit});
                verb_foot(cr);
                cairo_restore(cr);
            }
        }
        cairo_save(cr);
        into(cr, region, {-width / 2, -height - lift, width, height});
        draw_door(cr);
        cairo_restore(cr);
        if (parts.teeth) {
            Rect t{-width * 0.26, -lift - height * 0.52, width * 0.52, width * 0.17};
            cairo_save(cr);
            cairo_translate(cr, t.x, t.y);
            bite_teeth(cr, t.w, t.h, false);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    });
    // Painted after toned so that the night tint does not dull the light, and SCREEN can brighten
    // the scene round the door as well.
    if (parts.lamp > 0) {
        // The lamp hangs at 16 % across and 44 % down the door's picture.
        Vec2 lamp{foot.x - width / 2 + width * 0.16, foot.y - lift - height * 0.56};
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
        glow(cr, lamp.x, lamp.y, height * 0.9, pal::BUTTER, 0.22 * parts.lamp);
        glow(cr, lamp.x, lamp.y, height * 0.25, pal::CREAM, 0.35 * parts.lamp);
        cairo_restore(cr);
    }
}

void token(cairo_t* cr, Vec2 c, double r, VerbToken verb) {
    Rgb col = verb == VerbToken::chase ? pal::CHASE : verb == VerbToken::hop ? pal::HOP : pal::BITE;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    glow(cr, c.x, c.y, r * 3.2, lighter(col, 0.5), 0.45);
    glow(cr, c.x, c.y, r * 1.6, pal::CREAM, 0.4);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, c.x - r, c.y - r);
    // Fits a picture 128 across into the circle's width of 2r; r = 32 gives a scale of 0.5.
    cairo_scale(cr, r / 64, r / 64);
    if (verb == VerbToken::chase) draw_icon_run(cr);
    else if (verb == VerbToken::hop) draw_icon_jump(cr);
    else draw_icon_bite(cr);
    cairo_restore(cr);
}

void tongue(cairo_t* cr, Vec2 from, Vec2 to, double width) {
    Rgb line_c = outline_of(pal::TONGUE);
    // Lifts the middle by 4 % of the length, so a tongue 100 long arches up by 4.
    Vec2 mid = (from + to) * 0.5 + Vec2{0, -(to - from).length() * 0.04};
    line(cr, {from, mid, to}, width + 3, line_c, 1.0, true);
    line(cr, {from, mid, to}, width, pal::TONGUE, 1.0, true);
    line(cr, {from, mid, to}, width * 0.3, lighter(pal::TONGUE, 0.4), 0.6, true);
    Style tip{pal::TONGUE, line_c, 1.8};
    tip.light = 0.35;
    tip.rim = width * 0.3;
    shape(cr, [&](cairo_t* k) { ellipse(k, to.x, to.y, width * 1.25, width * 1.1); }, tip);
}

void ground_shadow(cairo_t* cr, Vec2 c, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // Squashes a round gradient into an ellipse: rx 40 and ry 10 scale y by 0.25. Neither radius
    // may be zero. The scale must come before cairo_set_source, which fixes the gradient to the
    // transform then in force.
    cairo_scale(cr, 1, ry / rx);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::NIGHT0.r, pal::NIGHT0.g, pal::NIGHT0.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, pal::NIGHT0.r, pal::NIGHT0.g, pal::NIGHT0.b, alpha * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::NIGHT0.r, pal::NIGHT0.g, pal::NIGHT0.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace yw::forge::story
