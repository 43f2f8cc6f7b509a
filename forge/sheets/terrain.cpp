// The ground: the tiling stone, the moss ribbon, the column, the beams and their split mask, the
// terrain sheet's samples and the join and edge sheets. All of it is one stone, one moss and one
// wood (materials.h), lit from the upper right.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "materials.h"
#include "noise.h"
#include "paint.h"
#include "present/art_regions.h"
#include "sheets/sheets.h"

namespace yw::forge {

namespace {

const Rgb STONE_LINE = mix(pal::STONE0, pal::INK, 0.6);

// Stone of `fill` inside a path, outlined, lit along its upper-right rim.
void stone_mass(cairo_t* cr, const PathFn& path, Rect box, const std::function<Rgb(double, double)>& fill,
                double line_w) {
    clipped(cr, path, [&] {
        pixels(cr, box, [&](double x, double y) { return rgba(fill(x, y)); });
    });
    // The lit and shaded rims, drawn as crescents over the texture.
    clipped(cr, path, [&] {
        cairo_save(cr);
        cairo_translate(cr, -line_w * 1.8, line_w * 1.8);
        cairo_new_path(cr);
        cairo_rectangle(cr, box.x - 50, box.y - 50, box.w + 100, box.h + 100);
        path(cr);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        set(cr, pal::STONE2, 0.4);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, line_w * 2, -line_w * 2);
        cairo_new_path(cr);
        cairo_rectangle(cr, box.x - 50, box.y - 50, box.w + 100, box.h + 100);
        path(cr);
        cairo_restore(cr);
        set(cr, pal::NIGHT0, 0.35);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    });
    if (line_w > 0) {
        cairo_new_path(cr);
        path(cr);
        cairo_set_line_width(cr, line_w);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        set(cr, STONE_LINE);
        cairo_stroke(cr);
    }
}

void stone_mass(cairo_t* cr, const PathFn& path, Rect box, double block, uint32_t seed,
                double line_w) {
    stone_mass(cr, path, box, [&](double x, double y) { return stone_at(x, y, block, seed); }, line_w);
}

// A slab with rounded ends and a wandering top, from x0 to x1 between y0 and y1.
std::vector<Vec2> slab_outline(double x0, double x1, double y0, double y1, uint32_t seed) {
    std::vector<Vec2> pts;
    double h = y1 - y0;
    int n = std::max(6, static_cast<int>((x1 - x0) / (h * 0.8)));
    for (int i = 0; i <= n; ++i) {
        double x = x0 + h * 0.35 + (x1 - x0 - h * 0.7) * i / n;
        pts.push_back({x, y0 + h * 0.05 * (lattice(i, 1, seed) - 0.5)});
    }
    pts.push_back({x1, y0 + h * 0.4});
    pts.push_back({x1 - h * 0.08, y1 - h * 0.1});
    for (int i = n; i >= 0; --i) {
        double x = x0 + h * 0.35 + (x1 - x0 - h * 0.7) * i / n;
        pts.push_back({x, y1 + h * 0.04 * (lattice(i, 2, seed) - 0.5)});
    }
    pts.push_back({x0 + h * 0.08, y1 - h * 0.1});
    pts.push_back({x0, y0 + h * 0.4});
    return pts;
}

// A piece of ground filling r, with moss on the sides that face out; corners where two mossy
// sides meet are rounded.
struct Sides {
    bool top, right, bottom, left;
};
void ground_piece(cairo_t* cr, Rect r, Sides s, double moss, uint32_t seed) {
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    double m = moss;
    Rect in{r.x + (s.left ? m * 0.7 : 0), r.y + (s.top ? m * 0.9 : 0),
            r.w - (s.left ? m * 0.7 : 0) - (s.right ? m * 0.7 : 0),
            r.h - (s.top ? m * 0.9 : 0) - (s.bottom ? m * 0.6 : 0)};
    double rad = m * 2.2;
    auto path = [&](cairo_t* c) {
        double tl = s.top && s.left ? rad : 0, tr = s.top && s.right ? rad : 0;
        double br = s.bottom && s.right ? rad : 0, bl = s.bottom && s.left ? rad : 0;
        cairo_new_sub_path(c);
        cairo_move_to(c, in.x + tl, in.y);
        cairo_line_to(c, in.right() - tr, in.y);
        if (tr > 0) cairo_arc(c, in.right() - tr, in.y + tr, tr, -M_PI / 2, 0);
        cairo_line_to(c, in.right(), in.bottom() - br);
        if (br > 0) cairo_arc(c, in.right() - br, in.bottom() - br, br, 0, M_PI / 2);
        cairo_line_to(c, in.x + bl, in.bottom());
        if (bl > 0) cairo_arc(c, in.x + bl, in.bottom() - bl, bl, M_PI / 2, M_PI);
        cairo_line_to(c, in.x, in.y + tl);
        if (tl > 0) cairo_arc(c, in.x + tl, in.y + tl, tl, M_PI, 1.5 * M_PI);
        cairo_close_path(c);
    };
    // The same stone as the game's ground, a cell of it starting at the piece's corner.
    MirroredStone stone(m * 18, seed);
    stone_mass(cr, path, in, [&](double x, double y) { return stone.at(x - in.x, y - in.y); },
               std::max(1.5, m * 0.08));
    if (s.bottom) {
        // Under the ground hang roots as well as a thinner mat.
        Rng rng(seed + 6);
        for (double x = in.x + (s.left ? rad : m); x < in.right() - (s.right ? rad : m); x += m * rng.uniform(0.8, 1.8)) {
            double len = m * rng.uniform(0.5, 1.4);
            line(cr, {{x, in.bottom() - 2}, {x + m * 0.15, in.bottom() + len * 0.5}, {x - m * 0.1, in.bottom() + len}},
                 m * 0.12, pal::WOOD0, 0.9, true);
        }
    }
    // Moss: one band along each run of mossy sides, laid clockwise so that it lies outside the
    // stone and bends round the rounded corners between them without a break; a side with no
    // mossy neighbour runs on past the picture's edge. Side i runs from corner i - 1 to corner i.
    const bool mossy[4] = {s.top, s.right, s.bottom, s.left};
    const double hang[4] = {1.0, 0.8, 0.45, 0.8};  // of m: the mat hangs shorter underneath
    const Vec2 corner[4] = {{in.right(), in.y}, {in.right(), in.bottom()}, {in.x, in.bottom()}, {in.x, in.y}};
    const Vec2 dir[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const double run = m * 1.5;
    int start = -1;
    for (int i = 3; i >= 0; --i)
        if (mossy[i] && !mossy[(i + 3) % 4]) start = i;
    if (start < 0 && mossy[0]) start = 0;  // moss all round: the band's two ends meet at a corner
    std::vector<Vec2> pts;
    std::vector<double> scale;
    uint32_t band_seed = seed + 4;
    for (int k = 0; start >= 0 && k < 4; ++k) {
        int i = (start + k) % 4, next = (i + 1) % 4;
        if (!mossy[i]) continue;
        if (pts.empty()) {
            bool after_arc = mossy[(i + 3) % 4];
            pts.push_back(corner[(i + 3) % 4] + dir[i] * (after_arc ? rad : -run));
            scale.push_back(hang[i]);
        }
        if (mossy[next]) {
            Vec2 c = corner[i] - dir[i] * rad + dir[next] * rad;
            double a0 = std::atan2(-dir[next].y, -dir[next].x);
            for (int j = 0; j <= 12; ++j) {
                double a = a0 + M_PI / 2 * j / 12;
                pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * rad);
                scale.push_back(hang[i] + (hang[next] - hang[i]) * smoothstep(0.0, 1.0, j / 12.0));
            }
            if (k < 3) continue;
        } else {
            pts.push_back(corner[i] + dir[i] * run);
            scale.push_back(hang[i]);
        }
        moss_along(cr, pts, scale, m * 0.8, m, band_seed++);
        pts.clear();
        scale.clear();
    }
    cairo_restore(cr);
}

// A plank along x filling r, with nail heads near its ends every `nail_step` (0: none).
void plank(cairo_t* cr, Rect r, uint32_t seed, double nail_step, bool painted) {
    double rad = r.h * 0.18;
    auto path = [&](cairo_t* c) { rounded_rect(c, r, rad); };
    Rgb line_c = mix(pal::WOOD0, pal::INK, 0.55);
    clipped(cr, path, [&] {
        pixels(cr, r, [&](double x, double y) {
            Rgb c = wood_at(x - r.x, (y - r.y) / r.h * 0.999 * (r.h * 0.5) , r.h * 0.5, seed);
            if (painted) {
                // Worn paint: a faded teal coat, rubbed through to the wood along the grain and
                // near the plank's edges where feet and weather reach.
                double across = (y - r.y) / r.h;
                double edge = std::pow(std::abs(across - 0.5) * 2, 3);
                double wear = fbm(x / (r.h * 2.5), y / (r.h * 0.22), seed + 3, 4) + 0.35 * edge;
                double coat = 1 - std::clamp((wear - 0.6) / 0.05, 0.0, 1.0);
                Rgb paint = mix(hex(0x3f7c78), hex(0x5e9a8c), 0.5 + 0.5 * (across < 0.3 ? 1 - across / 0.3 : 0));
                paint = mix(paint, c, 0.18 + 0.25 * fbm(x / 6, y / 60, seed + 5, 2));
                c = mix(c, paint, 0.92 * coat);
            }
            return rgba(c);
        });
        double lw = std::max(1.0, r.h * 0.035);
        cairo_new_path(cr);
        rounded_rect(cr, {r.x - lw, r.y + lw * 1.5, r.w + 2 * lw, r.h}, rad);
        cairo_rectangle(cr, r.x - 10, r.y - 10, r.w + 20, r.h + 20);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        set(cr, pal::CREAM, 0.28);
        cairo_fill(cr);
        cairo_new_path(cr);
        rounded_rect(cr, {r.x - lw, r.y - lw * 2, r.w + 2 * lw, r.h}, rad);
        cairo_rectangle(cr, r.x - 10, r.y - 10, r.w + 20, r.h + 20);
        set(cr, pal::NIGHT0, 0.4);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    });
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_width(cr, std::max(1.2, r.h * 0.04));
    set(cr, line_c);
    cairo_stroke(cr);
    if (nail_step > 0) {
        for (double x = r.x + nail_step * 0.5; x < r.right(); x += nail_step)
            for (double fy : {0.27, 0.73}) {
                double nr = r.h * 0.055;
                Style s{pal::STONE1, line_c, nr * 0.35};
                s.light = 0.5;
                shape(cr, [&](cairo_t* c) { ellipse(c, x, r.y + r.h * fy, nr, nr); }, s);
                set(cr, pal::CREAM, 0.5);
                cairo_new_path(cr);
                ellipse(cr, x + nr * 0.3, r.y + r.h * fy - nr * 0.3, nr * 0.3, nr * 0.3);
                cairo_fill(cr);
            }
    }
}

// The column: capital, shaft and base in one drawing, so the game's cuts between them fall
// inside plain shaft.
void column(cairo_t* cr, Rect r, double top_cap, double bottom_cap, uint32_t seed) {
    double sw = r.w * 0.86, sx = r.x + (r.w - sw) / 2;
    Rect shaft{sx, r.y + top_cap * 0.5, sw, r.h - top_cap * 0.5 - bottom_cap * 0.5};
    auto shaft_path = [&](cairo_t* c) { cairo_rectangle(c, shaft.x, shaft.y, shaft.w, shaft.h); };
    clipped(cr, shaft_path, [&] {
        pixels(cr, shaft, [&](double x, double y) {
            Rgb c = stone_at(x, y, r.w * 0.55, seed);
            // Round shaft: lit on the right, shaded on the left.
            double u = (x - shaft.x) / shaft.w;
            c = lighter(c, 0.28 * std::pow(std::max(0.0, 1 - std::abs(u - 0.72) * 3.2), 2));
            c = darker(c, 0.5 * std::pow(std::max(0.0, 0.5 - u) * 2, 1.5));
            return rgba(c);
        });
    });
    double lw = std::max(2.0, r.w * 0.018);
    line(cr, {{shaft.x, shaft.y}, {shaft.x, shaft.bottom()}}, lw, STONE_LINE);
    line(cr, {{shaft.right(), shaft.y}, {shaft.right(), shaft.bottom()}}, lw, STONE_LINE);
    // Capital: a wide mossy block with a moulding under it.
    Rect cap{r.x + lw, r.y + top_cap * 0.22, r.w - 2 * lw, top_cap * 0.5};
    auto cap_path = [&](cairo_t* c) { rounded_rect(c, cap, cap.h * 0.3); };
    stone_mass(cr, cap_path, cap, r.w * 0.5, seed + 1, lw);
    Rect moulding{sx - r.w * 0.03, cap.bottom() - lw, sw + r.w * 0.06, top_cap * 0.14};
    stone_mass(cr, [&](cairo_t* c) { rounded_rect(c, moulding, moulding.h * 0.4); }, moulding, r.w * 0.5,
               seed + 2, lw);
    moss_band(cr, cap.x + cap.h * 0.2, cap.right() - cap.h * 0.2, cap.y + cap.h * 0.12, top_cap * 0.2,
              top_cap * 0.3, seed + 3);
    // Base: a plinth.
    Rect base{r.x + lw, r.bottom() - bottom_cap * 0.62, r.w - 2 * lw, bottom_cap * 0.58};
    Rect collar{sx - r.w * 0.03, base.y - bottom_cap * 0.14, sw + r.w * 0.06, bottom_cap * 0.18};
    stone_mass(cr, [&](cairo_t* c) { rounded_rect(c, collar, collar.h * 0.4); }, collar, r.w * 0.5, seed + 4, lw);
    stone_mass(cr, [&](cairo_t* c) { rounded_rect(c, base, base.h * 0.25); }, base, r.w * 0.5, seed + 5, lw);
    moss_tufts(cr, base.x + base.w * 0.05, base.x + base.w * 0.4, base.bottom() - 2, bottom_cap * 0.16, seed + 6);
}

void chip(cairo_t* cr, Rect r, uint32_t seed) {
    Rng rng(seed);
    std::vector<Vec2> pts;
    int n = 7;
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n + rng.uniform(-0.25, 0.25);
        double k = rng.uniform(0.65, 1.0);
        pts.push_back({r.x + r.w / 2 + std::cos(a) * r.w * 0.47 * k, r.y + r.h / 2 + std::sin(a) * r.h * 0.47 * k});
    }
    auto path = [&](cairo_t* c) { polygon(c, pts); };
    clipped(cr, path, [&] {
        pixels(cr, r, [&](double x, double y) { return rgba(lighter(wood_at(x * 2, y * 0.6, 30, seed), 0.1)); });
        // The freshly split face is paler.
        set(cr, pal::WOOD3, 0.55);
        cairo_new_path(cr);
        polygon(cr, {pts[0], pts[1], pts[2], {r.x + r.w / 2, r.y + r.h / 2}});
        cairo_fill(cr);
    });
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, mix(pal::WOOD0, pal::INK, 0.5));
    cairo_stroke(cr);
}

}  // namespace

void draw_shore_stone(cairo_t* cr) {
    const auto& p = art::SHORE_STONE;
    // The picture is one cell of the ground; the renderer mirrors it into every other cell.
    MirroredStone stone(p.width, 901);
    pixels(cr, {0, 0, p.width, p.height}, [&](double x, double y) { return rgba(stone.at(x, y)); });
}

void draw_terrain(cairo_t* cr) {
    Rect earth = texture_region("earth");
    ground_piece(cr, {earth.x + 2, earth.y + 2, earth.w - 4, earth.h - 4}, {true, true, false, true}, 26, 11);
    Rect soil = texture_region("soil");
    ground_piece(cr, {soil.x + 2, soil.y + 2, soil.w - 4, soil.h - 4}, {false, false, false, false}, 26, 12);
    Rect moss = texture_region("moss");
    cairo_save(cr);
    cairo_rectangle(cr, moss.x, moss.y, moss.w, moss.h);
    cairo_clip(cr);
    moss_band(cr, moss.x + 24, moss.right() - 24, moss.y + moss.h * 0.36, moss.h * 0.36, moss.h * 0.56, 13);
    cairo_restore(cr);
    Rect pillar = texture_region("pillar");
    cairo_save(cr);
    cairo_rectangle(cr, pillar.x, pillar.y, pillar.w, pillar.h);
    cairo_clip(cr);
    column(cr, {pillar.x + 2, pillar.y + 2, pillar.w - 4, pillar.h - 4}, 90, 70, 14);
    cairo_restore(cr);
    Rect w2 = texture_region("wood2"), w1 = texture_region("wood1");
    plank(cr, {w2.x + 2, w2.y + 2, w2.w - 4, w2.h - 4}, 15, 120, false);
    plank(cr, {w1.x + 2, w1.y + 2, w1.w - 4, w1.h - 4}, 16, 130, true);
    for (int i = 0; i < 3; ++i) chip(cr, art::CHIP_PIECES[i], 17 + i);
}

void draw_platform_stone(cairo_t* cr) {
    Rect r = texture_region("reed");
    // The slab fills the band below a mossy top; its ends are the caps the game keeps whole.
    double top = r.y + r.h * 0.24, bottom = r.bottom() - r.h * 0.04;
    auto pts = slab_outline(r.x + 3, r.right() - 3, top, bottom, 21);
    auto path = [&](cairo_t* c) { smooth_closed(c, pts, 0.6); };
    stone_mass(cr, path, {r.x, top - 10, r.w, bottom - top + 20}, 110, 22, 4);
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    moss_band(cr, r.x + 30, r.right() - 30, top + r.h * 0.06, r.h * 0.2, r.h * 0.3, 23);
    cairo_restore(cr);
}

void draw_platform_wood(cairo_t* cr) {
    Rect r = texture_region("wood3");
    plank(cr, {r.x + 3, r.y + 6, r.w - 6, r.h - 12}, 31, 0, true);
    // Nails: one pair in each cap, and pairs at an even step along the middle, which the game
    // repeats mirrored.
    double cap = art::WOOD_CAP, mid0 = r.x + cap, mid1 = r.right() - cap;
    Rgb line_c = mix(pal::WOOD0, pal::INK, 0.55);
    auto nail = [&](double x) {
        for (double fy : {0.28, 0.72}) {
            double nr = 6.5;
            Style s{pal::STONE1, line_c, 2};
            s.light = 0.5;
            shape(cr, [&](cairo_t* c) { ellipse(c, x, r.y + r.h * fy, nr, nr); }, s);
            set(cr, pal::CREAM, 0.55);
            cairo_new_path(cr);
            ellipse(cr, x + 2, r.y + r.h * fy - 2, 2, 2);
            cairo_fill(cr);
        }
    };
    nail(r.x + cap * 0.62);
    nail(r.right() - cap * 0.62);
    int count = 6;
    for (int i = 0; i < count; ++i) nail(mid0 + (mid1 - mid0) * (i + 0.5) / count);
}

void draw_moss_ribbon(cairo_t* cr) {
    const auto& p = art::MOSS_RIBBON;
    double top = art::RIBBON_BAND_TOP, h = art::RIBBON_BAND_HEIGHT;
    // The ground surface lies 6.5 of the ribbon's 22 units below its outer edge.
    double surface = top + h * 6.5 / 22.0;
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, p.width, h);
    cairo_clip(cr);
    moss_band(cr, -300, p.width + 300, surface, surface - top - 6, (top + h - surface) * 0.8, 41);
    cairo_restore(cr);
}

void draw_pillar(cairo_t* cr) {
    Rect r = art::PILLAR_REGION;
    column(cr, r, art::PILLAR_TOP_CAP, art::PILLAR_BOTTOM_CAP, 51);
}

void draw_wood_split_mask(cairo_t* cr) {
    const auto& p = art::WOOD_SPLIT_MASK;
    const int period = 12;  // lattice cells along the width
    struct Split {
        double y, amp, strength, width;
        uint32_t seed;
    };
    static const Split splits[] = {{0.5, 0.18, 1.0, 0.03, 3}, {0.28, 0.12, 0.75, 0.022, 4},
                                   {0.74, 0.12, 0.6, 0.02, 5}, {0.12, 0.06, 0.45, 0.016, 6},
                                   {0.88, 0.06, 0.4, 0.016, 7}};
    pixels(cr, {0, 0, p.width, p.height}, [&](double x, double y) {
        double u = x / p.width * period, v = y / p.height;
        double red = 0;
        for (const Split& s : splits) {
            double centre = s.y + s.amp * (fbm(u, 0.5, s.seed, 3, 0.5, period) - 0.5) * 2;
            // Each split runs only part of the way: a periodic mask gates it.
            double gate = std::clamp((value_noise(u * 0.5, 1.5, s.seed + 50, period / 2) - 0.35) / 0.2, 0.0, 1.0);
            double d = std::abs(v - centre) / s.width;
            red = std::max(red, s.strength * gate * std::exp(-d * d));
        }
        return Rgba{red, 0, 0, 1};
    });
}

void draw_shore_joins(cairo_t* cr) {
    auto at = [](std::string_view key, double inset = 3) {
        Rect r = texture_region(key);
        return Rect{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
    };
    ground_piece(cr, at("join_right"), {true, true, false, false}, 28, 61);
    ground_piece(cr, at("join_left"), {true, false, false, true}, 28, 62);
    // A mossy boulder.
    Rect jr = at("join_rock");
    auto rock = blob_points(jr.x + jr.w / 2, jr.y + jr.h * 0.58, jr.w * 0.48, jr.h * 0.4, 0.06, 63, 12);
    stone_mass(cr, [&](cairo_t* c) { smooth_closed(c, rock); }, jr, 90, 64, 3);
    cairo_save(cr);
    cairo_rectangle(cr, jr.x, jr.y, jr.w, jr.h);
    cairo_clip(cr);
    moss_band(cr, jr.x + jr.w * 0.25, jr.right() - jr.w * 0.3, jr.y + jr.h * 0.3, 18, 22, 65);
    cairo_restore(cr);
    Rect pw = at("plain_wood");
    plank(cr, pw, 66, 110, false);
    // A rope strap, bound round and round.
    Rect ws = at("wood_strap", 2);
    Rgb rope = hex(0xb8a27a), rope_line = outline_of(rope);
    auto strap = [&](cairo_t* c) { rounded_rect(c, ws, ws.w * 0.3); };
    Style s{rope, rope_line, 2.5};
    s.light = 0.3;
    shape(cr, strap, s);
    clipped(cr, strap, [&] {
        for (double y = ws.y - ws.w; y < ws.bottom(); y += 9)
            line(cr, {{ws.x, y + ws.w * 0.35}, {ws.right(), y}}, 2.2, rope_line, 0.6);
    });
    // A stone block with a socket where a beam enters.
    Rect ss = at("stone_socket");
    stone_mass(cr, [&](cairo_t* c) { rounded_rect(c, ss, 26); }, ss, 95, 67, 3);
    Rect hole{ss.x + ss.w * 0.22, ss.y + ss.h * 0.36, ss.w * 0.56, ss.h * 0.3};
    flat(cr, [&](cairo_t* c) { rounded_rect(c, hole, 14); }, pal::NIGHT0, 0.95, STONE_LINE, 3);
    flat(cr, [&](cairo_t* c) { rounded_rect(c, {hole.x + 8, hole.y + 8, hole.w - 16, hole.h * 0.35}, 8); },
         pal::NIGHT2, 0.8);
    cairo_save(cr);
    cairo_rectangle(cr, ss.x, ss.y, ss.w, ss.h);
    cairo_clip(cr);
    moss_band(cr, ss.x + 20, ss.right() - 20, ss.y + 22, 16, 22, 68);
    cairo_restore(cr);
    // Ripples: cream arcs on nothing.
    Rect wa = at("water_arcs");
    for (int i = 0; i < 4; ++i) {
        double rx = wa.w * (0.2 + 0.093 * i), ry = wa.h * (0.3 + 0.2 * i);
        cairo_save(cr);
        cairo_translate(cr, wa.x + wa.w / 2, wa.y + wa.h * 0.06);
        cairo_scale(cr, rx, ry);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0.25, M_PI - 0.25);
        cairo_restore(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 9 - i * 1.5);
        set(cr, mix(pal::CREAM, pal::NIGHT4, 0.2 * i), 0.95 - 0.08 * i);
        cairo_stroke(cr);
    }
    // Roots hanging from an overhang.
    Rect rf = at("root_fringe");
    Rng rng(69);
    for (int i = 0; i < 16; ++i) {
        double x = rf.x + 14 + (rf.w - 28) * i / 15.0 + rng.uniform(-6, 6);
        double len = rf.h * rng.uniform(0.45, 0.98);
        std::vector<Vec2> pts;
        for (int k = 0; k <= 5; ++k)
            pts.push_back({x + 8 * std::sin(k * 0.9 + i) * k / 5, rf.y + 10 + (len - 10) * k / 5});
        line(cr, pts, 9 - 4.0 * (i % 3) / 2, outline_of(pal::WOOD0), 1.0, true);
        line(cr, pts, 5 - 2.0 * (i % 3) / 2, mix(pal::WOOD0, pal::WOOD1, 0.5), 1.0, true);
    }
    moss_band(cr, rf.x + 10, rf.right() - 10, rf.y + 16, 14, 26, 70);
    // A low wet rock at the waterline: shiny on top.
    Rect wr = at("wet_rock");
    auto wet = blob_points(wr.x + wr.w / 2, wr.y + wr.h * 0.55, wr.w * 0.48, wr.h * 0.42, 0.05, 71, 12);
    auto wet_path = [&](cairo_t* c) { smooth_closed(c, wet); };
    stone_mass(cr, wet_path, wr, 80, 72, 3);
    clipped(cr, wet_path, [&] {
        glow(cr, wr.x + wr.w * 0.62, wr.y + wr.h * 0.3, wr.w * 0.3, pal::CREAM, 0.35);
        set(cr, pal::NIGHT3, 0.5);
        cairo_rectangle(cr, wr.x, wr.y + wr.h * 0.72, wr.w, wr.h);
        cairo_fill(cr);
    });
}

void draw_shore_edges(cairo_t* cr) {
    struct Piece {
        const char* key;
        Sides sides;
    };
    static const Piece pieces[] = {
        {"edge_tl", {true, false, false, true}},   {"edge_top", {true, false, false, false}},
        {"edge_tr", {true, true, false, false}},   {"edge_left", {false, false, false, true}},
        {"edge_patch", {false, false, false, false}}, {"edge_right", {false, true, false, false}},
        {"edge_bl", {false, false, true, true}},   {"edge_bottom", {false, false, true, false}},
        {"edge_br", {false, true, true, false}},
    };
    uint32_t seed = 80;
    for (const Piece& p : pieces) {
        Rect r = texture_region(p.key);
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        ground_piece(cr, {r.x + 2, r.y + 2, r.w - 4, r.h - 4}, p.sides, 26, seed++);
        cairo_restore(cr);
    }
}

}  // namespace yw::forge
