// Interface pictures: the atmosphere behind the stage, the verb icons, the title lettering, the
// level map, the frog seen from the front and the lily leaf of the curtain.

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "creatures/critters.h"
#include "creatures/frog.h"
#include "materials.h"
#include "noise.h"
#include "paint.h"
#include "present/art_regions.h"
#include "sheets/sheets.h"

namespace yw::forge {

namespace {

// A disc of the verb's colour with a cream glyph; all icons share the disc and its light.
void icon_disc(cairo_t* cr, Rgb verb) {
    auto disc = [](cairo_t* c) { ellipse(c, 64, 64, 58, 58); };
    soft_shadow(cr, disc, 0, 3, 3, pal::NIGHT0, 0.45);
    Style s{verb, outline_of(verb), 5};
    s.light = 0.3;
    s.shade = 0.3;
    s.rim = 3;
    s.rim_alpha = 0.4;
    shape(cr, disc, s);
    cairo_new_path(cr);
    ellipse(cr, 64, 64, 50, 50);
    cairo_set_line_width(cr, 2.5);
    set(cr, lighter(verb, 0.45), 0.5);
    cairo_stroke(cr);
}

Style glyph(Rgb verb) {
    Style g{pal::CREAM, outline_of(verb), 4.5};
    g.light = 0.05;
    g.shade = 0.15;
    return g;
}

FT_Library ft_library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return lib;
}

// Shared pond furniture for the map: a rounded tree crown on a trunk.
void tree(cairo_t* cr, double x, double y, double r, uint32_t seed) {
    line(cr, {{x, y}, {x, y - r * 0.9}}, r * 0.22, outline_of(pal::WOOD0));
    line(cr, {{x, y}, {x, y - r * 0.9}}, r * 0.12, pal::WOOD0);
    Rng rng(seed);
    for (int i = 0; i < 3; ++i) {
        double cx = x + rng.uniform(-0.35, 0.35) * r, cy = y - r * (1.3 + 0.35 * i);
        double rr = r * (0.75 - 0.12 * i);
        Style s{mix(pal::MOSS0, pal::NIGHT3, 0.35 - 0.1 * i), outline_of(pal::MOSS0), r * 0.05};
        s.light = 0.3;
        s.shade = 0.3;
        s.rim = r * 0.06;
        uint32_t bs = static_cast<uint32_t>(rng.next());
        shape(cr, [&](cairo_t* c) { blob(c, cx, cy, rr, rr * 0.85, 0.1, bs, 11); }, s);
    }
}

}  // namespace

void draw_icon_run(cairo_t* cr) {
    icon_disc(cr, pal::CHASE);
    Style g = glyph(pal::CHASE);
    // A leg mid-stride: the shin swung back, the foot reaching forward onto its round toes, with
    // speed lines streaming behind it; shin and foot are one silhouette, its ink edge drawn
    // first and the fill over it.
    auto leg = [](cairo_t* c) {
        smooth_closed(c, {{27, 25}, {33, 15}, {47, 14}, {56, 34}, {68, 58}, {90, 65}, {105, 77},
                          {101, 91}, {76, 93}, {53, 90}, {43, 79}, {42, 62}, {33, 42}},
                      0.75);
    };
    cairo_new_path(cr);
    leg(cr);
    cairo_set_line_width(cr, 2 * g.line_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, g.line);
    cairo_stroke(cr);
    Style fill = g;
    fill.line_width = 0;
    shape(cr, leg, fill);
    // A darker tread under the sole and two toe creases, as on the chase feet of the door.
    clipped(cr, leg, [&] {
        set(cr, mix(pal::CREAM, pal::CHASE, 0.3));
        cairo_new_path(cr);
        smooth_open(cr, {{40, 88}, {76, 88.5}, {110, 85}});
        cairo_line_to(cr, 110, 100);
        cairo_line_to(cr, 40, 100);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
    for (double x : {91.0, 98.0}) line(cr, {{x, 77}, {x + 1.5, 86}}, 3.5, g.line);
    for (int i = 0; i < 3; ++i) {
        double y = 50 + i * 14, x0 = 13 + i * 2, x1 = 29 - (i == 1 ? 0 : 4) + i * 3;
        line(cr, {{x0, y}, {x1, y}}, 11, outline_of(pal::CHASE));
        line(cr, {{x0, y}, {x1, y}}, 5.5, pal::CREAM);
    }
}

void draw_icon_jump(cairo_t* cr) {
    icon_disc(cr, pal::HOP);
    Rgb ink = outline_of(pal::HOP);
    // A spring at the bottom, an up-arrow above it.
    std::vector<Vec2> zig;
    for (int i = 0; i <= 6; ++i) zig.push_back({i % 2 ? 84.0 : 44.0, 100 - i * 5.0});
    line(cr, zig, 12, ink);
    line(cr, zig, 6, pal::CREAM);
    line(cr, {{40, 102}, {88, 102}}, 12, ink);
    line(cr, {{40, 102}, {88, 102}}, 6, pal::CREAM);
    shape(cr, [](cairo_t* c) {
        polygon(c, {{64, 16}, {92, 46}, {74, 46}, {74, 64}, {54, 64}, {54, 46}, {36, 46}});
    }, glyph(pal::HOP));
}

void draw_icon_bite(cairo_t* cr) {
    icon_disc(cr, pal::BITE);
    Style g = glyph(pal::BITE);
    // A gum arc with two fangs hanging from it.
    shape(cr, [](cairo_t* c) {
        cairo_move_to(c, 24, 40);
        cairo_curve_to(c, 44, 28, 84, 28, 104, 40);
        cairo_line_to(c, 100, 52);
        cairo_curve_to(c, 84, 44, 44, 44, 28, 52);
        cairo_close_path(c);
    }, g);
    for (double x : {46.0, 82.0})
        shape(cr, [&](cairo_t* c) {
            cairo_move_to(c, x - 13, 44);
            cairo_curve_to(c, x - 11, 66, x - 4, 88, x + 1, 98);
            cairo_curve_to(c, x + 5, 86, x + 11, 66, x + 13, 44);
            cairo_close_path(c);
        }, g);
}

void draw_title(cairo_t* cr) {
    const auto& p = art::TITLE;
    FT_Face face = nullptr;
    if (FT_New_Face(ft_library(), YW_DISPLAY_FONT, 0, &face) != 0) return;
    cairo_font_face_t* ff = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_set_font_face(cr, ff);
    cairo_set_font_size(cr, 300);
    const char* text = "萤苇";
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    double tx = p.width / 2 - ext.width / 2 - ext.x_bearing + 40;
    double ty = p.height / 2 - ext.height / 2 - ext.y_bearing + 10;
    // A reed leaning across behind the letters. Its stems rise out of the dark: the picture
    // stands free on the night sky, so nothing may end at its bottom edge.
    cairo_push_group(cr);
    reed(cr, {150, 430}, {250, 20}, 26, -30, true, 1301);
    reed(cr, {120, 430}, {60, 120}, 20, 20, false, 1302);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* stems = cairo_pattern_create_linear(0, p.height - 120, 0, p.height - 6);
    cairo_pattern_add_color_stop_rgba(stems, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(stems, 1, 0, 0, 0, 0);
    cairo_mask(cr, stems);
    cairo_pattern_destroy(stems);
    auto letters = [&](cairo_t* c) {
        cairo_move_to(c, tx, ty);
        cairo_text_path(c, text);
    };
    soft_shadow(cr, letters, 0, 10, 12, pal::NIGHT0, 0.7);
    {
        // The warm haze behind the letters, squeezed to fade out inside the picture: cut at its
        // edge it showed on the sky as a pale box round the title.
        const double cx = p.width / 2 + 40, cy = p.height / 2;
        const double ry = std::min(cy, p.height - cy) - 12;
        const double rx = std::min(cx, p.width - cx) - 12;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx / ry, 1.0);
        glow(cr, 0, 0, ry, pal::BUTTER, 0.12);
        cairo_restore(cr);
    }
    // Thick ink edge under the fill, so the letters read on any part of the pond.
    cairo_new_path(cr);
    letters(cr);
    cairo_set_line_width(cr, 18);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, pal::INK);
    cairo_stroke(cr);
    Style s{pal::CREAM, pal::INK, 0};
    s.light = 0.2;
    s.shade = 0.0;
    shape(cr, letters, s);
    clipped(cr, letters, [&] {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, ty + ext.y_bearing, 0, ty);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, pal::BUTTER.r, pal::BUTTER.g, pal::BUTTER.b, 0.7);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    });
    cairo_new_path(cr);
    letters(cr);
    cairo_set_line_width(cr, 3);
    set(cr, mix(pal::INK, pal::MOSS0, 0.4));
    cairo_stroke(cr);
    firefly(cr, p.width - 150, 90, 70);
    firefly(cr, 300, 60, 36);
    cairo_font_face_destroy(ff);
    FT_Done_Face(face);
}

void draw_level_map(cairo_t* cr) {
    const auto& p = art::LEVEL_MAP;
    const double k = p.width / 1280.0;
    std::vector<Vec2> pts;
    for (Vec2 m : art::MAP_POINTS) pts.push_back(m * k);
    // Land, water and the winding pond: water pooled in the lower middle and along a stream.
    pixels(cr, {0, 0, p.width, p.height}, [&](double x, double y) {
        double u = x / p.width, v = y / p.height;
        double n = fbm(x / 300, y / 300, 1401, 5);
        double pond = std::exp(-(std::pow((u - 0.42) / 0.3, 2) + std::pow((v - 0.93) / 0.2, 2))) +
                      0.8 * std::exp(-(std::pow((u - 0.78) / 0.12, 2) + std::pow((v - 0.62) / 0.09, 2))) +
                      0.7 * std::exp(-(std::pow((u - 0.15) / 0.1, 2) + std::pow((v - 0.35) / 0.12, 2)));
        double water = smoothstep(0.48, 0.52, pond + (n - 0.5) * 0.5);
        Rgb land = mix(hex(0x1b3b3a), mix(pal::MOSS0, pal::NIGHT3, 0.5), smoothstep(0.3, 0.8, n));
        land = mix(land, pal::NIGHT1, 0.35 * (1 - v));
        double rip = 0.5 + 0.5 * std::sin((y + 30 * fbm(x / 120, y / 60, 1402, 3)) / 9);
        Rgb wat = mix(pal::NIGHT2, pal::NIGHT4, 0.25 + 0.2 * rip * smoothstep(0.5, 0.7, pond));
        Rgb c = mix(land, wat, water);
        double shore = std::exp(-std::pow((pond + (n - 0.5) * 0.5 - 0.5) / 0.03, 2));
        c = mix(c, pal::STONE1, 0.5 * shore);
        double mx = u - 0.85, my = v - 0.1;
        c = mix(c, pal::NIGHT4, 0.4 * std::exp(-(mx * mx + my * my) / 0.05));
        return rgba(c);
    });
    // Trees round the edges, darker behind.
    Rng rng(1403);
    for (int i = 0; i < 220; ++i) {
        double x = rng.uniform(0, p.width), y = rng.uniform(0, p.height);
        bool edge = x < 140 || x > p.width - 140 || y < 150 || (y > p.height - 120 && x > p.width * 0.75);
        bool near_path = false;
        for (Vec2 q : pts) near_path |= std::hypot(q.x - x, q.y - y) < 170;
        if (!edge || near_path) continue;
        tree(cr, x, y, rng.uniform(50, 80), 1500 + i);
    }
    // The path: a worn track of cream stepping stones between the stations.
    std::vector<Vec2> track;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[i + 1];
        for (int s = 0; s < 12; ++s) {
            double t = s / 12.0;
            Vec2 d = b - a;
            Vec2 n{-d.y, d.x};
            n = n / std::max(1e-6, n.length());
            track.push_back(a + d * t + n * (std::sin(t * M_PI) * 40 * (i % 2 ? 1 : -1)));
        }
    }
    track.push_back(pts.back());
    line(cr, track, 46, pal::NIGHT0, 0.35, true);
    line(cr, track, 30, mix(pal::WOOD2, pal::STONE2, 0.5), 0.85, true);
    cairo_new_path(cr);
    smooth_open(cr, track);
    double dash[] = {6, 28};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 10);
    set(cr, pal::CREAM, 0.8);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Decorations: lilies on the water, reeds and mushrooms on the banks, fireflies.
    for (auto [x, y, r] : {std::tuple{0.33, 0.9, 40.0}, {0.5, 0.95, 32.0}, {0.26, 0.97, 26.0},
                           {0.78, 0.64, 30.0}, {0.14, 0.36, 28.0}})
        lily_pad(cr, x * p.width, y * p.height, r * 1.6, r * 0.8, 0.5 + x * 4, static_cast<uint32_t>(y * 100));
    lily_flower(cr, 0.33 * p.width, 0.89 * p.height, 22);
    for (int i = 0; i < 5; ++i) {
        double x = 0.6 * p.width + i * 30, y = 0.72 * p.height;
        reed(cr, {x, y}, {x + 10 - i * 6, y - 140 - i * 20}, 14, 10, i % 2 == 0, 1600 + i);
    }
    for (int i = 0; i < 5; ++i) {
        double x = 0.05 * p.width + i * 26, y = 0.6 * p.height;
        reed(cr, {x, y}, {x - 10 + i * 5, y - 120 - i * 12}, 12, -10, i == 2, 1610 + i);
    }
    mushroom(cr, 0.36 * p.width, 0.42 * p.height, 26, -0.1, 1620);
    mushroom(cr, 0.385 * p.width, 0.425 * p.height, 16, 0.2, 1621);
    mushroom(cr, 0.94 * p.width, 0.33 * p.height, 22, 0.1, 1622);
    // Each station sits on a flat stone the widget draws its number over.
    for (Vec2 q : pts) {
        auto pad = [&](cairo_t* c) { ellipse(c, q.x, q.y + 8, 62, 34); };
        soft_shadow(cr, pad, -4, 8, 8, pal::NIGHT0, 0.5);
        Style s{pal::STONE2, mix(pal::STONE0, pal::INK, 0.6), 4};
        s.light = 0.3;
        s.rim = 4;
        shape(cr, pad, s);
        moss_tufts(cr, q.x - 50, q.x - 10, q.y + 30, 16, static_cast<uint32_t>(q.x));
    }
    // A moon in the top right corner of the map, and its reflection in the pond.
    glow(cr, 0.9 * p.width, 0.08 * p.height, 220, pal::CREAM, 0.25);
    // Frame: a soft vignette so the map sits on the screen's shade.
    cairo_pattern_t* vg = cairo_pattern_create_radial(p.width / 2, p.height / 2, p.height * 0.45,
                                                      p.width / 2, p.height / 2, p.width * 0.62);
    cairo_pattern_add_color_stop_rgba(vg, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vg, 1, pal::NIGHT0.r, pal::NIGHT0.g, pal::NIGHT0.b, 0.55);
    cairo_set_source(cr, vg);
    cairo_paint(cr);
    cairo_pattern_destroy(vg);
}

void draw_frog_front(cairo_t* cr) {
    Rect r = art::FROG_FRONT_REGION;
    fit(cr, r, [](cairo_t* c) { draw_frog_front_view(c); }, 0.02);
}

void draw_lily_leaf(cairo_t* cr) {
    const auto& p = art::LILY_LEAF;
    double c = p.width / 2, r = p.width * 0.49;
    auto leaf = [&](cairo_t* k) {
        cairo_move_to(k, c, c);
        cairo_arc(k, c, c, r, -M_PI / 2 + 0.16, 1.5 * M_PI - 0.16);
        cairo_close_path(k);
    };
    Style s{mix(pal::MOSS1, pal::MOSS0, 0.3), outline_of(pal::MOSS0), 10};
    shape(cr, leaf, s);
    clipped(cr, leaf, [&] {
        pixels(cr, {0, 0, p.width, p.height}, [&](double x, double y) {
            double dx = x - c, dy = y - c, d = std::hypot(dx, dy) / r;
            double a = std::atan2(dy, dx);
            double n = fbm(x / 60, y / 60, 1701, 4);
            Rgb col = mix(pal::MOSS0, pal::MOSS1, 0.45 + 0.4 * n);
            col = mix(col, mix(pal::MOSS1, pal::MOSS2, 0.5), 0.4 * smoothstep(0.2, 1.0, -(dx - dy) / r));
            // Veins radiating from the centre.
            double vein = std::abs(std::sin(a * 11 + 0.4 * fbm(d * 3, a, 1702, 2)));
            col = mix(col, darker(col, 0.35), 0.5 * (1 - smoothstep(0.0, 0.08, vein)) * smoothstep(0.08, 0.2, d));
            // The rim curls up, lighter.
            col = mix(col, lighter(col, 0.3), smoothstep(0.9, 1.0, d));
            return rgba(col);
        });
        glow(cr, c + r * 0.4, c - r * 0.4, r * 0.7, pal::MINT, 0.18);
        // A couple of water drops catching the moon.
        for (auto [x, y, rr] : {std::tuple{0.62, 0.64, 22.0}, {0.38, 0.3, 14.0}, {0.72, 0.4, 10.0}}) {
            Style drop{mix(pal::MINT, pal::CREAM, 0.4), outline_of(pal::MOSS0), 2};
            drop.alpha = 0.7;
            shape(cr, [&](cairo_t* k) { ellipse(k, x * p.width, y * p.height, rr, rr * 0.85); }, drop);
            set(cr, hex(0xffffff), 0.9);
            cairo_new_path(cr);
            ellipse(cr, x * p.width + rr * 0.35, y * p.height - rr * 0.35, rr * 0.25, rr * 0.2);
            cairo_fill(cr);
        }
    });
    cairo_new_path(cr);
    leaf(cr);
    cairo_set_line_width(cr, 10);
    set(cr, outline_of(pal::MOSS0));
    cairo_stroke(cr);
}

}  // namespace yw::forge
