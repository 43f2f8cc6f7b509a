// The character sheet (the frog in four poses, the moonfin, the mushrooms, the verb parts the door
// grows, interface pieces, the tongue and lily pads) and the sheet of the frog's motion poses.

#include <cmath>
#include <cstdio>
#include <string_view>

#include "creatures/critters.h"
#include "creatures/frog.h"
#include "materials.h"
#include "paint.h"
#include "present/art_regions.h"
#include "sheets/sheets.h"

namespace yw::forge {

namespace {

void frog_in(cairo_t* cr, std::string_view key, FrogPose pose, double stretch = 1.0) {
    fit(cr, texture_region(key), [&](cairo_t* c) { draw_frog(c, pose); }, 0.02, stretch);
}

void ui_box(cairo_t* cr, Rect r, bool button) {
    double rad = r.h * 0.32;
    auto box = [&](cairo_t* k) { rounded_rect(k, r, rad); };
    soft_shadow(cr, box, 0, r.h * 0.06, r.h * 0.05, pal::NIGHT0, 0.4);
    Style s{button ? mix(pal::PAPER, pal::BUTTER, 0.45) : pal::PAPER, hex(0xc6bf98), r.h * 0.035};
    s.light = 0.2;
    s.shade = 0.08;
    shape(cr, box, s);
    clipped(cr, box, [&] {
        // A pressed paper lip along the bottom, and a thin inner line of the border.
        set(cr, button ? darker(pal::BUTTER, 0.25) : pal::PAPER2, 1.0);
        cairo_new_path(cr);
        rounded_rect(cr, {r.x, r.bottom() - r.h * 0.16, r.w, r.h * 0.4}, rad * 0.2);
        cairo_fill(cr);
    });
    cairo_new_path(cr);
    rounded_rect(cr, {r.x + r.h * 0.09, r.y + r.h * 0.09, r.w - r.h * 0.18, r.h * 0.72}, rad * 0.7);
    cairo_set_line_width(cr, r.h * 0.015);
    set(cr, hex(0xd8d6bd), 0.9);
    cairo_stroke(cr);
    cairo_new_path(cr);
    box(cr);
    cairo_set_line_width(cr, r.h * 0.035);
    set(cr, hex(0xc6bf98));
    cairo_stroke(cr);
}

void tongue(cairo_t* cr, Rect at) {
    // The body strip is stretched along the tongue, so it changes only across; the tip is a
    // rounded pad whose left edge carries the strip's thickness.
    Rect body{at.x + art::TONGUE_BODY.x, at.y + art::TONGUE_BODY.y, art::TONGUE_BODY.w, art::TONGUE_BODY.h};
    Rect tip{at.x + art::TONGUE_TIP.x, at.y + art::TONGUE_TIP.y, art::TONGUE_TIP.w, art::TONGUE_TIP.h};
    Rgb line_c = outline_of(pal::TONGUE);
    auto strip = [&](double y0, double y1) {
        double h = y1 - y0;
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
        Rgb hi = lighter(pal::TONGUE, 0.45), lo = darker(pal::TONGUE, 0.25);
        cairo_pattern_add_color_stop_rgb(g, 0.0, line_c.r, line_c.g, line_c.b);
        cairo_pattern_add_color_stop_rgb(g, 0.1, line_c.r, line_c.g, line_c.b);
        cairo_pattern_add_color_stop_rgb(g, 0.16, pal::TONGUE.r, pal::TONGUE.g, pal::TONGUE.b);
        cairo_pattern_add_color_stop_rgb(g, 0.32, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 0.5, pal::TONGUE.r, pal::TONGUE.g, pal::TONGUE.b);
        cairo_pattern_add_color_stop_rgb(g, 0.84, lo.r, lo.g, lo.b);
        cairo_pattern_add_color_stop_rgb(g, 0.9, line_c.r, line_c.g, line_c.b);
        cairo_pattern_add_color_stop_rgb(g, 1.0, line_c.r, line_c.g, line_c.b);
        (void)h;
        return g;
    };
    cairo_pattern_t* g = strip(body.y, body.bottom());
    cairo_set_source(cr, g);
    cairo_rectangle(cr, at.x, body.y, tip.x + tip.w * 0.3 - at.x, body.h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The tip in its own rectangle: 8 of its 12 rows are the strip's thickness (the game draws it
    // 4 taller than the strip).
    double band = tip.h * 8.0 / 12.0, mid = tip.y + tip.h / 2;
    auto pad = [&](cairo_t* k) {
        cairo_move_to(k, tip.x, mid - band / 2);
        cairo_curve_to(k, tip.x + tip.w * 0.2, mid - band / 2, tip.x + tip.w * 0.25, tip.y + 1.5,
                       tip.x + tip.w * 0.55, tip.y + 1.5);
        cairo_curve_to(k, tip.x + tip.w * 0.95, tip.y + 1.5, tip.right() - 1, mid - tip.h * 0.2,
                       tip.right() - 1, mid);
        cairo_curve_to(k, tip.right() - 1, mid + tip.h * 0.2, tip.x + tip.w * 0.95, tip.bottom() - 1.5,
                       tip.x + tip.w * 0.55, tip.bottom() - 1.5);
        cairo_curve_to(k, tip.x + tip.w * 0.25, tip.bottom() - 1.5, tip.x + tip.w * 0.2, mid + band / 2,
                       tip.x, mid + band / 2);
        cairo_close_path(k);
    };
    cairo_pattern_t* tg = strip(mid - band / 2, mid + band / 2);
    cairo_set_source(cr, tg);
    cairo_rectangle(cr, tip.x, mid - band / 2, tip.w * 0.3, band);
    cairo_fill(cr);
    cairo_pattern_destroy(tg);
    Style s{pal::TONGUE, line_c, 0};
    s.light = 0.35;
    s.shade = 0.25;
    s.rim = 2.5;
    shape(cr, pad, s);
    // Outline the pad except where it meets the strip.
    cairo_save(cr);
    cairo_rectangle(cr, tip.x + 2, tip.y - 5, tip.w + 10, tip.h + 10);
    cairo_clip(cr);
    cairo_new_path(cr);
    pad(cr);
    cairo_set_line_width(cr, 3.2);
    set(cr, line_c);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The cleft down the middle of the tip.
    line(cr, {{tip.x + tip.w * 0.45, mid}, {tip.right() - 8, mid}}, 2.0, darker(pal::TONGUE, 0.35), 0.7);
    set(cr, pal::CREAM, 0.55);
    cairo_new_path(cr);
    ellipse(cr, tip.x + tip.w * 0.62, mid - tip.h * 0.26, tip.w * 0.12, tip.h * 0.07);
    cairo_fill(cr);
}

}  // namespace

void draw_characters(cairo_t* cr) {
    FrogPose idle = frog_frame_pose(0);
    frog_in(cr, "frog", idle);
    FrogPose open = idle;
    open.mouth_open = true;
    frog_in(cr, "frog_open", open);
    frog_in(cr, "frog_jump", frog_leap_pose(0.8, 0.3));
    frog_in(cr, "frog_blink", frog_frame_pose(21), 1.08);
    // The moonfin leaping, nose up: the square region holds the long fish on its diagonal.
    fit(cr, texture_region("mob"), [](cairo_t* c) {
        cairo_rotate(c, -0.62);
        moonfin_whole(c);
    }, 0.02);
    // The mushrooms' light is measured with them, so it fades out inside the region: a glow cut
    // at the region's edge shows in the game as a box around the clump.
    fit(cr, texture_region("plants"), [](cairo_t* c) {
        mushroom(c, 0, 0, 11, -0.1, 3, 2.3);
        mushroom(c, 13, 1, 8, 0.2, 5, 2.0);
        mushroom(c, -11.5, 1.5, 6, -0.3, 8, 1.8);
        moss_tufts(c, -19, 21, 2.5, 4.5, 12);
    }, 0.02, 1.0, 0.5, 1);
    fit(cr, texture_region("foot_l"), verb_foot, 0.03);
    fit(cr, texture_region("foot_r"), verb_foot, 0.03);
    fit(cr, texture_region("spring"), verb_spring, 0.03);
    Rect mc = texture_region("mouth_closed"), mo = texture_region("mouth_open");
    cairo_save(cr);
    cairo_translate(cr, mc.x + 3, mc.y + 3);
    bite_teeth(cr, mc.w - 6, mc.h - 6, false);
    cairo_restore(cr);
    cairo_save(cr);
    // The open jaw's rounded outline swells past its points: a wider margin keeps it off the
    // region's edge, where it showed as a faint box on the door.
    cairo_translate(cr, mo.x + 5, mo.y + 5);
    bite_teeth(cr, mo.w - 10, mo.h - 10, true);
    cairo_restore(cr);
    Rect p = texture_region("panel"), b = texture_region("button");
    ui_box(cr, {p.x + 4, p.y + 3, p.w - 8, p.h - 10}, false);
    ui_box(cr, {b.x + 4, b.y + 3, b.w - 8, b.h - 10}, true);
    tongue(cr, texture_region("tongue"));
    fit(cr, texture_region("lilies"), [](cairo_t* c) {
        lily_pad(c, 12, -14, 25, 11, 0.9, 4);
        lily_pad(c, 0, 0, 30, 13, 0.6, 1);
        lily_pad(c, 44, 3, 22, 10, 2.4, 2);
        lily_pad(c, -40, 4, 18, 8.5, -0.6, 3);
        lily_flower(c, 8, -9, 13);
    }, 0.02);
}

void draw_motion(cairo_t* cr) {
    // The poses the walk and the air share: 1 standing, 2 and 0 the two strides, 3 the push-off;
    // 5 the stretched rise, 6 the fall, 4 the landing squash, 7 the blink.
    FrogPose poses[8] = {frog_leap_pose(0.62, 0.25), frog_frame_pose(0), frog_frame_pose(10),
                         frog_leap_pose(0.4, 0.3),  frog_frame_pose(19), frog_leap_pose(1.0, 0.4),
                         frog_frame_pose(18),       frog_frame_pose(21)};
    poses[3].lift = 4;
    for (int i = 0; i < 8; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "motion_%d", i);
        frog_in(cr, key, poses[i], 1.1);
    }
}

}  // namespace yw::forge
