/*
 * Paints the parts of a night scene with cairo: sky, trees, water, ground, plants, weather and a
 * closing pass over the page. The painters are free functions working in page coordinates with y
 * growing downward, and most take a seed so that a picture can be repeated. Water needs its
 * surroundings first: what stands above the horizon is drawn into a separate layer, painted on the
 * page, then sampled upside down by water(). sky() also records the moon's side for its thread,
 * which moon_side() hands out afterwards. finish() edits raw pixels and adds the frame, so it
 * belongs after all other drawing.
 */
#include "story/scenery.h"

#include <algorithm>
#include <cmath>

#include "materials.h"
#include "noise.h"

namespace yw::forge::story {

// Runs draw on a fresh image of w by h pixels and returns that image. The context is destroyed
// here, but the surface passes to the caller, who must release it with cairo_surface_destroy or
// hand it to put_layer().
cairo_surface_t* layer(const std::function<void(cairo_t*)>& draw, int w, int h) {
    cairo_surface_t* s = new_image(w, h);
    cairo_t* c = cairo_create(s);
    draw(c);
    cairo_destroy(c);
    return s;
}

// Paints s at the page origin and then drops the caller's reference, so a layer can be painted
// this way once. The restore comes first, putting back the source that cr had before.
void put_layer(cairo_t* cr, cairo_surface_t* s, double alpha) {
    cairo_save(cr);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Draws into an image just the size of band, blurs it and paints it back in place, which costs
// less than blurring a whole page. Whatever falls outside band is cut off, so the band has to
// leave room around the drawing for the blur to spread. An empty band draws nothing.
void soft(cairo_t* cr, Rect band, double radius, const std::function<void(cairo_t*)>& draw, double alpha) {
    const int w = static_cast<int>(std::ceil(band.w)), h = static_cast<int>(std::ceil(band.h));
    if (w <= 0 || h <= 0) return;
    cairo_surface_t* s = layer([&](cairo_t* c) {
        // Shifts the small image so that draw can go on using page coordinates: a point at band.x,
        // band.y lands on pixel 0, 0.
        cairo_translate(c, -band.x, -band.y);
        draw(c);
    }, w, h);
    blur(s, radius);
    cairo_save(cr);
    cairo_set_source_surface(cr, s, band.x, band.y);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

namespace {

// Like pixels(), for fields that change slowly (sky, mist): fn is sampled once per step × step
// block in page space and the result painted with a smooth filter, a quarter of the work at
// step 2. The page must be drawn without a transform.
void coarse_pixels(cairo_t* cr, Rect box, int step, const std::function<Rgba(double, double)>& fn) {
    // One sample more than the box needs, so the smooth filter has a neighbour to blend with at
    // the right and bottom edges. A box 100 wide at step 2 gets 51 columns.
    const int w = static_cast<int>(std::ceil(box.w / step)) + 1, h = static_cast<int>(std::ceil(box.h / step)) + 1;
    cairo_surface_t* img = new_image(w, h);
    // Cairo must finish pending drawing before its pixels are touched directly, and must be told
    // afterwards through cairo_surface_mark_dirty that they changed.
    cairo_surface_flush(img);
    auto* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(j) * stride);
        for (int i = 0; i < w; ++i) {
            // Samples the middle of each block. When the image is scaled up by step below, the
            // centre of pixel i falls on this same page position, so the field isn't shifted.
            Rgba c = fn(box.x + (i + 0.5) * step, box.y + (j + 0.5) * step);
            double a = std::clamp(c.a, 0.0, 1.0);
            // Cairo's 32-bit format stores colours already multiplied by alpha, so each channel is
            // scaled by a here. At a = 0.5 a full channel of 1.0 is stored as 128, the same as the
            // alpha byte, and can't exceed it.
            auto ch = [&](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255.0)); };
            row[i] = static_cast<uint32_t>(std::lround(a * 255.0)) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
        }
    }
    cairo_surface_mark_dirty(img);
    // No operator is set between this save and the paint, so the caller's operator applies. mist()
    // relies on that to screen its field onto the page.
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, step, step);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Repeats the edge pixels outward. Without it the bilinear filter would blend the border with
    // transparent black and leave a faint rim around the box.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sky and moon.

namespace {
// Direction toward the moon as last set by sky(), up and to the right until then. Each thread has
// its own copy, so pages drawn in parallel don't change each other's light.
thread_local Vec2 g_moon_side{1, -1};
}  // namespace

Vec2 moon_side() { return g_moon_side; }

// Builds each sky pixel as a stack of blends, from back to front: the night gradient, shore mist,
// moon haze, clouds and brush streaks. Stars and the moon are then drawn as shapes on top. The
// horizon must be above zero, as heights are divided by it.
void sky(cairo_t* cr, const Sky& s) {
    const double hz = s.horizon;
    const Vec2 m = s.moon;
    // Set before anything is painted, so that things drawn after the sky can ask moon_side() for
    // the light. Only left or right is decided here; y stays -1, which is up.
    g_moon_side = {m.x >= PAGE_W / 2 ? 1.0 : -1.0, -1.0};
    // Runs 6 rows past the horizon so no gap shows at the seam; v is clamped to 1 there, which
    // holds the horizon's colour.
    coarse_pixels(cr, {0, 0, PAGE_W, hz + 6}, 2, [&](double x, double y) {
        double v = std::clamp(y / hz, 0.0, 1.0);
        Rgb c = mix(pal::NIGHT0, pal::NIGHT1, smoothstep(0.0, 0.55, v));
        c = mix(c, s.low, smoothstep(0.45, 1.0, v) * 0.85);
        // A band of mist resting on the far shore.
        double band = std::exp(-std::pow((v - 0.93) / 0.1, 2));
        double drift = fbm(x / 240, y / 50, s.seed + 3, 4);
        c = mix(c, lighter(s.low, 0.18), 0.5 * band * smoothstep(0.3, 0.8, drift));
        // The moon's haze, wide and soft, and a tighter halo.
        double d = std::hypot(x - m.x, (y - m.y) * 1.1);
        // Falls to about 37% at 5.5 moon radii, while the halo below does so at 2 radii. The haze
        // value is used again for the clouds, so banks near the moon come out paler.
        double haze = std::exp(-d / (s.moon_r * 5.5));
        double halo = std::exp(-std::pow(d / (s.moon_r * 2.0), 2));
        c = mix(c, mix(pal::NIGHT4, pal::CREAM, 0.4), 0.55 * haze);
        c = mix(c, pal::CREAM, 0.35 * halo);
        // Clouds: soft banks, their edges lit toward the moon.
        if (s.clouds > 0) {
            double n = fbm(x / 330 + 7, y / 95, s.seed + 11, 5);
            // More cloud lowers both thresholds, so more of the noise counts as cover. With
            // s.clouds at 1 cover starts at noise 0.40 and is full at 0.66; at 0.5 the range is
            // 0.51 to 0.76.
            double cover = smoothstep(0.62 - 0.22 * s.clouds, 0.86 - 0.2 * s.clouds, n);
            // Thins the clouds at the very top of the sky and halves them at the horizon, where
            // the mist band lies.
            cover *= smoothstep(0.0, 0.25, v) * (1 - 0.5 * smoothstep(0.85, 1.0, v));
            double edge = fbm(x / 330 + 7.02, y / 95 - 0.05, s.seed + 11, 5) - n;
            Rgb cloud = mix(pal::NIGHT2, pal::NIGHT4, 0.5 + 0.8 * haze);
            cloud = mix(cloud, pal::CREAM, std::clamp(edge * 14, 0.0, 1.0) * (0.15 + 0.6 * haze));
            c = mix(c, cloud, 0.75 * cover);
        }
        // Brushed: faint streaks that follow the sky's slow curve.
        double brush = value_noise(x / 45 + y / 400, y / 9, s.seed + 21) - 0.5;
        c = brush > 0 ? lighter(c, brush * 0.03) : darker(c, -brush * 0.05);
        return rgba(c);
    });
    // Stars: small round points, fewer toward the horizon and none in the moon's glare.
    Rng stars(s.seed + 5);
    for (int i = 0; i < static_cast<int>(320 * s.stars); ++i) {
        double x = stars.uniform(0, PAGE_W), y = stars.uniform(0, hz);
        double v = y / hz;
        double glare = std::exp(-std::pow(std::hypot(x - m.x, y - m.y) / (s.moon_r * 2.2), 2));
        // Chance that a star is kept. Far from the moon it is 1 at the top of the sky, 0.4 halfway
        // down (1 - 0.5 * 1.2) and zero from v = 0.83 on, so the lowest sixth stays empty there.
        double keep = (1 - v * 1.2) * (1 - 1.5 * glare);
        if (stars.uniform() > keep) continue;
        set(cr, pal::CREAM, stars.uniform(0.35, 0.85));
        cairo_new_path(cr);
        double r = stars.uniform(0.6, 1.4);
        ellipse(cr, x, y, r, r);
        cairo_fill(cr);
    }
    // A few brighter stars with a soft glint.
    Rng rng(s.seed + 31);
    for (int i = 0; i < static_cast<int>(14 * s.stars); ++i) {
        double x = rng.uniform(20, PAGE_W - 20), y = rng.uniform(15, hz * 0.65);
        // Rejected points are not drawn again, so fewer than 14 * s.stars may appear when the moon
        // is large.
        if (std::hypot(x - m.x, y - m.y) < s.moon_r * 2.6) continue;
        double r = rng.uniform(1.2, 2.4);
        glow(cr, x, y, r * 5, pal::CREAM, 0.35);
        set(cr, pal::CREAM, 0.95);
        cairo_new_path(cr);
        ellipse(cr, x, y, r * 0.6, r * 0.6);
        cairo_fill(cr);
    }
    // Last, so that the disc covers any star or cloud behind it.
    if (s.show_moon) moon(cr, m, s.moon_r);
}

// Lays two glows behind the disc, then paints the disc and its markings. The same path serves as
// shape and as clip, so the markings can't stray outside the edge.
void moon(cairo_t* cr, Vec2 c, double r) {
    glow(cr, c.x, c.y, r * 3.2, pal::CREAM, 0.25);
    glow(cr, c.x, c.y, r * 1.6, pal::CREAM, 0.35);
    auto disc = [&](cairo_t* k) { ellipse(k, c.x, c.y, r, r); };
    Style st{mix(pal::CREAM, pal::PAPER, 0.5), pal::CREAM, 0};
    st.light = 0.2;
    st.shade = 0.12;
    shape(cr, disc, st);
    clipped(cr, disc, [&] {
        // Soft grey seas and a few craters, as on the title pond's moon.
        for (auto [dx, dy, rr, a] : {std::tuple{-0.3, -0.15, 0.32, 0.16}, {0.2, 0.3, 0.22, 0.14},
                                     {0.35, -0.35, 0.12, 0.12}, {-0.05, 0.45, 0.14, 0.1},
                                     {-0.5, 0.25, 0.1, 0.1}}) {
            set(cr, hex(0xd8d2b8), a * 2.2);
            cairo_new_path(cr);
            ellipse(cr, c.x + dx * r, c.y + dy * r, rr * r, rr * r * 0.92);
            cairo_fill(cr);
        }
        // The highlight reaches past the disc: its centre is about half a radius out and it
        // spreads 0.9 of one. The clip cuts off the rest.
        glow(cr, c.x + r * 0.35, c.y - r * 0.35, r * 0.9, hex(0xffffff), 0.35);
    });
}

// ---------------------------------------------------------------------------------------------
// Trees.

namespace {

const Rgb SNOW = hex(0xe6edf2), SNOW_SHADE = hex(0x9fb3c4);

// Snow lying on the top of a shape: clipped to it, a pale cap over its upper part.
void snow_cap(cairo_t* cr, const PathFn& shape_path, Vec2 c, double rx, double ry, Rgb under) {
    clipped(cr, shape_path, [&] {
        // Snow at night takes some of the blue of what it lies on.
        Style sn{mix(SNOW, under, 0.3), SNOW_SHADE, 0};
        sn.light = 0.15;
        sn.shade = 0.3;
        shape(cr, [&](cairo_t* k) { blob(k, c.x, c.y, rx, ry, 0.08, static_cast<uint32_t>(c.x * 7 + c.y), 12); }, sn);
    });
}

}  // namespace

// Draws one tree standing on foot and about h high, as a stack of fir tiers or as a trunk with a
// crown of clumps. The proportions are shares of h, so one routine serves near and far trees. The
// seed fixes the shape; moonlit raises the highlights and the rim.
void tree(cairo_t* cr, Vec2 foot, double h, Rgb col, bool fir, double moonlit, uint32_t seed, bool snow) {
    Rng rng(seed);
    Rgb line_c = mix(darker(col, 0.5), pal::INK, 0.3);
    // Outlines stay thin on big trees: a near tree is many leafy clumps, not one cartoon blob.
    double lw = std::clamp(h * 0.006, 0.8, 2.2);
    Style s{col, line_c, lw};
    s.light = 0.12 + 0.2 * moonlit;
    s.shade = 0.25;
    s.rim = std::min(h * 0.02, 6.0) * moonlit;
    s.rim_alpha = 0.35 * moonlit + 0.1;
    Rgb bark = mix(darker(col, 0.45), pal::WOOD0, 0.3 * moonlit);
    if (fir) {
        double w = h * rng.uniform(0.46, 0.56);
        line(cr, {foot, foot + Vec2{0, -h * 0.25}}, h * 0.045, bark);
        // Taller firs get more tiers: 4 for a tree below 90, 7 at 270, and 9 from 450 up.
        int tiers = std::clamp(4 + static_cast<int>(h / 90), 4, 9);
        // Goes from the lowest tier to the top, each narrower and painted over the one below. A
        // tier is 0.34h high while the next starts only 0.82h / tiers further up, so they overlap
        // and no trunk shows between them. With 7 tiers that step is about 0.12h.
        for (int i = 0; i < tiers; ++i) {
            double u = static_cast<double>(i) / tiers;
            double yb = foot.y - h * (0.1 + 0.82 * u);
            // Capped at 1.0 so the upper tiers end at the tree's height; without it the last of 7
            // would reach 1.14h.
            double yt = foot.y - h * std::min(1.0, 0.1 + 0.82 * u + 0.34);
            double half = w * 0.5 * (1 - 0.85 * u);
            // A drooping bough with a ragged, needled lower edge.
            std::vector<Vec2> pts = {{foot.x, yt}};
            pts.push_back({foot.x + half * 0.35, yt + (yb - yt) * 0.45});
            int teeth = 5 + static_cast<int>(half / 14);
            for (int k = 0; k <= teeth; ++k) {
                double t = static_cast<double>(k) / teeth;
                double x = foot.x + half - 2 * half * t;
                // Larger y is lower on the page: the ends of the bough hang 0.035h below yb, the
                // middle only 0.015h.
                double droop = (1 - std::pow(2 * t - 1, 2)) * -h * 0.02 + h * 0.035;
                double jag = (k % 2 ? -1 : 1) * h * 0.012 * rng.uniform(0.5, 1.2);
                pts.push_back({x, yb + droop + jag});
            }
            pts.push_back({foot.x - half * 0.35, yt + (yb - yt) * 0.45});
            Style ts = s;
            ts.fill = mix(col, darker(col, 0.2), u * 0.3);
            auto tier = [&](cairo_t* k) { polygon(k, pts); };
            shape(cr, tier, ts);
            if (snow) snow_cap(cr, tier, {foot.x + half * 0.1, yt + (yb - yt) * 0.2}, half * 0.6, (yb - yt) * 0.32, ts.fill);
        }
        return;
    }
    // Trunk: tapering, flared at the roots, forking into the crown.
    double tw = h * 0.065, top = h * 0.55;
    Style trunk{bark, line_c, lw};
    trunk.light = 0.1 + 0.15 * moonlit;
    trunk.shade = 0.3;
    double lean = rng.uniform(-0.04, 0.04) * h;
    shape(cr, [&](cairo_t* k) {
        smooth_closed(k, {{foot.x - tw * 1.6, foot.y + 2}, {foot.x - tw * 0.6, foot.y - h * 0.08},
                          {foot.x - tw * 0.45 + lean, foot.y - top}, {foot.x + tw * 0.45 + lean, foot.y - top},
                          {foot.x + tw * 0.6, foot.y - h * 0.08}, {foot.x + tw * 1.7, foot.y + 2}}, 0.5);
    }, trunk);
    // Two limbs, left and right. They start inside the trunk at 0.4h and end at 0.62h, near the
    // crown's centre at 0.66h, so the clumps painted later cover their ends.
    for (int b = -1; b <= 1; b += 2)
        line(cr, {foot + Vec2{lean * 0.6, -h * 0.4}, foot + Vec2{b * h * 0.16 + lean, -h * 0.62}}, tw * 0.5, bark, 1.0, false);
    // The crown: clumps in a dome, drawn from the top down so lower clumps overlap upper ones;
    // those toward the moon (upper right) are lighter.
    struct Clump {
        double x, y, r;
        uint32_t seed;
    };
    // Bigger trees get more clumps, and each is a smaller share of the tree. At h = 280 there are
    // 15 with a base radius of 0.34 - 0.12 = 0.22h; at 588 and above there are 26, held at 0.14h.
    int n = std::clamp(5 + static_cast<int>(h / 28), 5, 26);
    double cx0 = foot.x + lean, cy0 = foot.y - h * 0.66, rx = h * 0.36, ry = h * 0.3;
    double r0 = h * std::clamp(0.34 - n * 0.008, 0.14, 0.3);
    std::vector<Clump> clumps;
    for (int i = 0; i < n; ++i) {
        // The square root spreads the clumps evenly over the ellipse; a plain uniform distance
        // would crowd them in the middle.
        double a = rng.uniform(0, 2 * M_PI), d = std::sqrt(rng.uniform(0, 1));
        // A negative sine is above the centre. The lower half is squeezed to 0.7, which gives the
        // crown a flatter underside.
        clumps.push_back({cx0 + std::cos(a) * rx * d, cy0 + std::sin(a) * ry * d * (std::sin(a) < 0 ? 1.0 : 0.7),
                          r0 * rng.uniform(0.75, 1.15), static_cast<uint32_t>(rng.next())});
    }
    std::sort(clumps.begin(), clumps.end(), [](const Clump& a, const Clump& b) { return a.y < b.y; });
    for (const Clump& c : clumps) {
        // Light as a plain slope across the crown: 0.5 at its centre, 0.85 at the middle of the
        // right edge, 0.15 at the middle of the left. The direction is fixed and doesn't ask
        // moon_side().
        double lit = std::clamp(0.5 + ((c.x - cx0) / rx - (c.y - cy0) / ry) * 0.35, 0.0, 1.0);
        Style cs = s;
        cs.fill = mix(darker(col, 0.18), lighter(col, 0.12 * moonlit + 0.04), lit);
        auto clump = [&](cairo_t* k) { blob(k, c.x, c.y, c.r, c.r * 0.84, 0.14, c.seed, 13); };
        shape(cr, clump, cs);
        // Small trees skip this, as the scallops would be too fine to read and would cost seven
        // strokes a clump.
        if (h > 260) {
            // Leaves: short darker scallops near the shaded edge of the clump.
            clipped(cr, clump, [&] {
                Rng lr(c.seed);
                for (int k = 0; k < 7; ++k) {
                    // With y downward, angles from 0.4 to 2.9 radians point to the lower half of
                    // the clump, the side away from the light.
                    double a = lr.uniform(0.4, 2.9), d = c.r * lr.uniform(0.45, 0.85);
                    Vec2 p{c.x + std::cos(a) * d, c.y + std::sin(a) * d * 0.8};
                    cairo_new_path(cr);
                    cairo_arc(cr, p.x, p.y, c.r * 0.18, 0.1, M_PI - 0.1);
                    cairo_set_line_width(cr, std::max(1.0, c.r * 0.04));
                    set(cr, darker(cs.fill, 0.35), 0.5);
                    cairo_stroke(cr);
                }
            });
        }
        // The cap goes on before the next clump is drawn, so a lower clump in front hides part of
        // the snow on those behind it.
        if (snow) snow_cap(cr, clump, {c.x + c.r * 0.15, c.y - c.r * 0.78}, c.r * 0.78, c.r * 0.38, cs.fill);
    }
}

// Plants trees from x0 to x1, then paints the undergrowth over their feet. The height must be
// above zero, because the step to the next tree is a share of it and the loop would otherwise
// stand still.
void treeline(cairo_t* cr, const Treeline& t) {
    Rng rng(t.seed);
    // The mass of undergrowth the trunks stand in, a bumpy line along the shore.
    std::vector<Vec2> top;
    // Goes one step of 40 past x1, so that the undergrowth also covers the foot of the last tree.
    for (double x = t.x0; x <= t.x1 + 40; x += 40)
        top.push_back({x, t.base_y - t.height * (0.08 + 0.1 * value_noise(x / 90, 0.5, t.seed + 2))});
    for (double x = t.x0; x < t.x1;) {
        double h = t.height * rng.uniform(0.6, 1.0);
        // firs is the share of firs: 0.25 makes about one tree in four a fir.
        bool fir = rng.uniform() < t.firs;
        Rgb c = mix(t.colour, darker(t.colour, 0.25), rng.uniform(0, 1));
        // The feet stand 0.05 of the height above the base, lower than the undergrowth's edge, so
        // the trunks seem to rise out of it.
        tree(cr, {x, t.base_y - t.height * 0.05}, h, c, fir, t.moonlit, static_cast<uint32_t>(rng.next()), t.snow);
        // Steps by 0.22 to 0.4 of the tree's height. A crown spreads about 0.36h to each side, so
        // neighbours overlap into a closed wall.
        x += h * rng.uniform(0.22, 0.4);
    }
    Style u{t.snow ? mix(SNOW_SHADE, t.colour, 0.45) : darker(t.colour, 0.15),
            mix(darker(t.colour, 0.5), pal::INK, 0.3), std::max(0.8, t.height * 0.006)};
    u.light = 0.15;
    shape(cr, [&](cairo_t* k) {
        smooth_open(k, top);
        cairo_line_to(k, t.x1 + 60, t.base_y + 4);
        cairo_line_to(k, t.x0 - 60, t.base_y + 4);
        cairo_close_path(k);
    }, u);
}

// ---------------------------------------------------------------------------------------------
// Water.

namespace {

// Reads colours out of a 32-bit surface. It only borrows the pixel pointer, so the surface must
// outlive it and must not be drawn on while it is in use. The surface has to be at least two
// pixels wide and high, as at() always blends a 2 by 2 block.
struct Sampler {
    const unsigned char* data;
    int w, h, stride;
    explicit Sampler(cairo_surface_t* s) {
        cairo_surface_flush(s);
        data = cairo_image_surface_get_data(s);
        w = cairo_image_surface_get_width(s);
        h = cairo_image_surface_get_height(s);
        stride = cairo_image_surface_get_stride(s);
    }
    // Straight colour and alpha at a point, bilinear, clamped to the surface.
    Rgba at(double x, double y) const {
        // Pixel centres lie at halves, hence the shift. The upper bound keeps x0 + 1 inside the
        // image: at a width of 100, x = 250 becomes 98.999, which blends columns 98 and 99.
        x = std::clamp(x - 0.5, 0.0, w - 1.001);
        y = std::clamp(y - 0.5, 0.0, h - 1.001);
        int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        double fx = x - x0, fy = y - y0;
        double acc[4] = {0, 0, 0, 0};
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                double k = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
                uint32_t v = *reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y0 + j) * stride +
                                                                static_cast<size_t>(x0 + i) * 4);
                // Sums the stored values, which are multiplied by alpha, from the lowest byte up:
                // blue, green, red, alpha. Dividing by alpha comes after the blend, so transparent
                // neighbours don't darken the colour.
                for (int c = 0; c < 4; ++c) acc[c] += k * ((v >> (8 * c)) & 0xff);
            }
        double a = acc[3] / 255.0;
        // Avoids dividing by almost nothing; such a point counts as empty, and water() skips its
        // mirror for it.
        if (a < 1e-4) return {0, 0, 0, 0};
        return {acc[2] / 255.0 / a, acc[1] / 255.0 / a, acc[0] / 255.0 / a, a};
    }
};

}  // namespace

// Paints the page from the horizon down, one pixel at a time. t runs from 0 at the far shore to 1
// at the bottom edge, and the pattern sizes grow with it, which gives the surface its perspective.
// above must be in page coordinates and is only read; the caller still owns it.
void water(cairo_t* cr, cairo_surface_t* above, const Water& w) {
    const double hz = w.horizon;
    const double depth = PAGE_H - hz;
    Sampler src(above);
    pixels(cr, {0, hz, PAGE_W, depth + 2}, [&](double x, double y) {
        double d = y - hz, t = std::clamp(d / depth, 0.0, 1.0);
        Rgb c = mix(mix(w.deep, pal::NIGHT1, 0.5), w.near, smoothstep(0.0, 1.0, t) * 0.7);
        c = mix(c, pal::NIGHT3, 0.25 * (1 - t));
        // Ripples widen toward us; the mirror breaks along them.
        double wave = fbm(x / (90 + 200 * t), d / (3 + 10 * t), w.seed + 7, 3) - 0.5;
        // How far ripples push the mirror point. With calm at 0 the factor goes from 2 at the
        // horizon to 16 at the bottom, and three times that sideways; with calm at 1 it is zero
        // and the mirror is unbroken.
        double rough = (1 - w.calm) * (2 + 14 * t);
        // Mirrors the row about the horizon: without ripples or shift, a pixel 100 below it reads
        // the layer 102 above. The extra 2 keeps the nearest rows from sampling right at the
        // shoreline.
        double sx = x + wave * rough * 3, sy = hz - d * 1.0 - 2 + wave * rough + w.mirror_shift;
        Rgba m = src.at(sx, sy);
        // Past the top of the page there is nothing to mirror: the reflection fades out there
        // instead of smearing the top row (and its stars) down the water.
        double mirror = (0.5 + 0.3 * w.calm) * (1 - 0.35 * t) * smoothstep(-60, 20, sy);
        if (w.frozen) {
            // Ice: milky and pale, the mirror dim, cracks along cell edges, snow drifted on it.
            Rgb ice_c = mix(hex(0x8ea6b6), hex(0x5d7888), smoothstep(0.0, 1.0, t));
            if (m.a > 0) ice_c = mix(ice_c, mix(Rgb{m.r, m.g, m.b}, ice_c, 0.5), 0.3 * m.a * (1 - t));
            Cells cell = worley(x / (90 + 160 * t), d / (22 + 60 * t), w.seed + 17);
            // f1 and f2 are the distances to the nearest and second nearest cell points. They are
            // nearly equal along the border between two cells, so a small difference marks a
            // crack.
            double crack = 1 - smoothstep(0.0, 0.05, cell.f2 - cell.f1);
            ice_c = mix(ice_c, lighter(ice_c, 0.45), 0.5 * crack);
            double drift = smoothstep(0.45, 0.8, fbm(x / 180, d / (12 + 40 * t), w.seed + 19, 4));
            ice_c = mix(ice_c, hex(0xdfe8ee), 0.75 * drift);
            double sheen = std::exp(-std::pow((x - w.moon_x) / (60 + 200 * t), 2)) * (1 - 0.6 * t);
            // Ice returns here, so the ripple lines and the broken moon path below belong to open
            // water only. The glint setting still counts, as the strength of the sheen.
            return rgba(mix(ice_c, pal::CREAM, 0.35 * sheen * w.glint));
        }
        if (m.a > 0) c = mix(c, mix(Rgb{m.r, m.g, m.b}, w.deep, 0.35), mirror * m.a);
        // Slow ripple lines catching the sky.
        double line_n = fbm(x / (160 + 240 * t), d / (1.6 + 5 * t), w.seed + 9, 2);
        // Picks the thin curves where the noise passes through 0.5; anything 0.05 or more away
        // from that gets no line.
        double crest = 1 - smoothstep(0.0, 0.05, std::abs(line_n - 0.5));
        c = mix(c, lighter(pal::NIGHT4, 0.15), 0.28 * crest * (1 - 0.4 * t));
        // The moon's path: broken cream strokes in a band that widens toward us.
        if (w.glint > 0) {
            // The path's half width grows from 14 at the horizon to 104 at the bottom. At that
            // distance from moon_x the band has dropped to about a quarter, exp(-1.4).
            double half = 14 + 90 * t;
            double off = (x - w.moon_x) / half;
            double band = std::exp(-off * off * 1.4);
            double strokes = value_noise(x / (9 + 25 * t), d / (1.2 + 3.5 * t), w.seed + 13);
            double lit = band * smoothstep(0.5, 0.75, strokes) * (1 - 0.5 * t);
            c = mix(c, pal::CREAM, std::clamp(0.9 * lit * w.glint, 0.0, 1.0));
            c = mix(c, pal::NIGHT4, 0.3 * band * (1 - t) * w.glint);
        }
        return rgba(c);
    });
    // A soft line where the far shore meets the water.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, hz - 2, 0, hz + 10);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::NIGHT0.r, pal::NIGHT0.g, pal::NIGHT0.b, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.3, pal::NIGHT0.r, pal::NIGHT0.g, pal::NIGHT0.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::NIGHT0.r, pal::NIGHT0.g, pal::NIGHT0.b, 0.0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, hz - 2, PAGE_W, 12);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Draws the scene once and uses it twice, as the picture and as the source of its reflection, so
// the two agree. Things painted on the page afterwards have no reflection here.
void mirrored_scene(cairo_t* cr, const Water& w, const std::function<void(cairo_t*)>& draw_above) {
    cairo_surface_t* above = layer(draw_above);
    cairo_set_source_surface(cr, above, 0, 0);
    cairo_paint(cr);
    water(cr, above, w);
    cairo_surface_destroy(above);
}

// Composes the whole pond: sky and forest go into one layer so the water mirrors both, then come
// the water and a veil of mist over the shoreline. Each part gets its own offset from p.seed,
// which keeps the three tree rows from repeating one another.
void night_pond(cairo_t* cr, const Pond& p) {
    const double hz = p.sky.horizon;
    cairo_surface_t* above = layer([&](cairo_t* c) {
        sky(c, p.sky);
        // forest scales the rows' heights, and zero leaves the shore bare. The check also keeps a
        // zero height away from treeline().
        if (p.forest > 0) {
            double f = p.forest;
            // The far rows soften with distance, as the night air thickens between them.
            soft(c, {0, hz - 250 * f - 40, PAGE_W, 250 * f + 60}, 3.5, [&](cairo_t* k) {
                treeline(k, {hz - 10 * f, 200 * f, mix(pal::NIGHT3, pal::NIGHT4, 0.35), -60, PAGE_W + 60, 0.5, 0.25, p.seed + 1, p.winter});
            });
            mist(c, {0, hz - 120 * f, PAGE_W, 140 * f}, 0.35, p.seed + 2);
            soft(c, {0, hz - 150 * f - 50, PAGE_W, 150 * f + 70}, 1.8, [&](cairo_t* k) {
                treeline(k, {hz, 150 * f, mix(pal::NIGHT2, pal::NIGHT3, 0.5), -60, PAGE_W + 60, 0.4, 0.45, p.seed + 3, p.winter});
            });
            // The nearest row is the lowest and isn't blurred, so the taller, softer rows still
            // show above it.
            treeline(c, {hz + 2, 90 * f, mix(pal::NIGHT1, pal::NIGHT2, 0.4), -60, PAGE_W + 60, 0.3, 0.3, p.seed + 4, p.winter});
        }
    });
    cairo_set_source_surface(cr, above, 0, 0);
    cairo_paint(cr);
    Water w;
    w.horizon = hz;
    w.moon_x = p.sky.moon.x;
    w.calm = p.calm;
    // A hidden moon must leave no path on the water, whatever glint the pond asks for.
    w.glint = p.sky.show_moon ? p.glint : 0.0;
    w.frozen = p.winter;
    w.seed = p.seed + 5;
    water(cr, above, w);
    cairo_surface_destroy(above);
    mist(cr, {0, hz - 40, PAGE_W, 100}, 0.3, p.seed + 6);
}

// ---------------------------------------------------------------------------------------------
// Ground and plants.

void bank(cairo_t* cr, const Bank& b) {
    if (b.top.size() < 2) return;
    auto ground = [&](cairo_t* k) {
        smooth_open(k, b.top);
        // Closes the shape 20 below the page, so its bottom edge stays out of sight.
        cairo_line_to(k, b.top.back().x, PAGE_H + 20);
        cairo_line_to(k, b.top.front().x, PAGE_H + 20);
        cairo_close_path(k);
    };
    double top_y = 1e9;
    // The highest point of the lip. Depth is measured from this one level, so where the lip dips,
    // the ground is already a little darker and has less grass.
    for (Vec2 p : b.top) top_y = std::min(top_y, p.y);
    clipped(cr, ground, [&] {
        pixels(cr, {b.top.front().x, top_y - 4, b.top.back().x - b.top.front().x, PAGE_H - top_y + 30},
               [&](double x, double y) {
                   double n = fbm(x / 60, y / 45, b.seed + 1, 4);
                   double fine = fbm(x / 9, y / 7, b.seed + 2, 2);
                   if (b.snow) {
                       // Snow: soft drifts lit from the upper right, blue in their hollows.
                       double drift = fbm(x / 140, y / 40, b.seed + 6, 4);
                       Rgb sc = mix(SNOW_SHADE, SNOW, 0.35 + 0.6 * drift);
                       sc = mix(sc, darker(SNOW_SHADE, 0.25), 0.35 * smoothstep(top_y + 60, PAGE_H, y));
                       return rgba(mix(sc, lighter(sc, 0.2), 0.3 * smoothstep(0.6, 0.9, fine)));
                   }
                   Rgb c = mix(darker(b.earth, 0.3), lighter(b.earth, 0.12), n);
                   c = mix(c, darker(c, 0.3), 0.4 * smoothstep(0.55, 0.8, fine));
                   // Grass in the moss: short upright strokes, thick near the lip, thinning below.
                   double blades = value_noise(x / 4.5, y / 20, b.seed + 3);
                   double patch = smoothstep(0.35, 0.7, fbm(x / 140, y / 90, b.seed + 4, 3));
                   // Full at the highest lip point and gone 260 below it.
                   double near_lip = 1 - smoothstep(top_y, top_y + 260, y);
                   Rgb green = mix(pal::MOSS0, pal::MOSS1, blades);
                   c = mix(c, darker(green, 0.35), b.moss * patch * (0.2 + 0.4 * near_lip) * smoothstep(0.35, 0.75, blades));
                   // Darker with depth below the lip.
                   c = darker(c, 0.25 * smoothstep(top_y, PAGE_H, y));
                   return rgba(c);
               });
        // The lip catches the moon.
        cairo_new_path(cr);
        smooth_open(cr, b.top);
        // The clip is still active, so only the lower half of this 16 wide stroke shows, as a band
        // of light just inside the edge.
        cairo_set_line_width(cr, 16);
        set(cr, lighter(b.earth, 0.25), 0.35 * b.lit);
        cairo_stroke(cr);
        Rng rng(b.seed + 5);
        for (int i = 0; i < 3; ++i) {
            double x = rng.uniform(b.top.front().x, b.top.back().x);
            double y = rng.uniform(top_y + 80, PAGE_H);
            double r = rng.uniform(10, 22);
            rock(cr, {x, y}, r, r * 0.55, static_cast<uint32_t>(rng.next()), b.snow);
        }
    });
    // Drawn outside the clip so that the edge line keeps its full width.
    cairo_new_path(cr);
    smooth_open(cr, b.top);
    cairo_set_line_width(cr, 2.5);
    set(cr, b.snow ? SNOW_SHADE : mix(b.earth, pal::INK, 0.6), 0.9);
    cairo_stroke(cr);
    if (b.snow) {
        // The snow's rounded lip along the top, brighter where the moon catches it.
        std::vector<Vec2> upper;
        for (size_t i = 0; i < b.top.size(); ++i)
            upper.push_back(b.top[i] + Vec2{0, -5 - 5 * lattice(static_cast<int>(i), 3, b.seed)});
        cairo_new_path(cr);
        smooth_open(cr, upper);
        cairo_set_line_width(cr, 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        set(cr, SNOW);
        // Keeps the path, so the narrower white stroke runs along the middle of the wide one.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 4);
        set(cr, hex(0xffffff), 0.8);
        cairo_stroke(cr);
    } else if (b.moss > 0) {
        moss_along(cr, b.top, {}, 12 * b.moss, 20 * b.moss, b.seed + 9);
    }
}

// Draws count reeds in a tuft around base. lean tilts the whole tuft in radians from upright, and
// each reed varies by up to 0.22 around it. spread widens only the footing: at 1 the roots lie
// within 12% of the height to either side.
void reeds(cairo_t* cr, Vec2 base, double height, int count, uint32_t seed, double lean,
           bool autumn, double spread) {
    Rng rng(seed);
    auto draw = [&] {
        for (int i = 0; i < count; ++i) {
            double dx = rng.uniform(-1, 1) * height * 0.12 * spread;
            double h = height * rng.uniform(0.55, 1.0);
            double tilt = lean + rng.uniform(-0.22, 0.22);
            Vec2 root = base + Vec2{dx, rng.uniform(-2, 4)};
            // An angle of zero points straight up; a positive one leans to the right.
            Vec2 tip = root + Vec2{std::sin(tilt) * h, -std::cos(tilt) * h};
            double width = std::max(2.0, height * rng.uniform(0.025, 0.04));
            bool catkin = rng.uniform() < 0.3;
            reed(cr, root, tip, width, rng.uniform(-0.08, 0.08) * h, catkin, static_cast<uint32_t>(rng.next()));
        }
    };
    if (!autumn) {
        draw();
        return;
    }
    // The tint needs the reeds alone. Painted straight onto the page, ATOP would also colour the
    // background behind them; inside the group it touches only the pixels the reeds cover. Popping
    // the group also restores the operator.
    cairo_push_group(cr);
    draw();
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    set(cr, hex(0xb89c62), 0.62);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void grass(cairo_t* cr, double x0, double x1, double y, double height, uint32_t seed, Rgb colour) {
    Rng rng(seed);
    // Gaps average 6, so a strip 120 long gets about 20 blades.
    for (double x = x0; x < x1; x += rng.uniform(3, 9)) {
        double h = height * rng.uniform(0.4, 1.0);
        double bend = rng.uniform(-0.5, 0.5) * h;
        Rgb c = mix(colour, darker(colour, 0.4), rng.uniform(0, 1));
        Vec2 root{x, y + rng.uniform(0, 3)};
        Vec2 tip = root + Vec2{bend * 0.6, -h};
        double w = std::max(1.5, height * 0.06);
        flat(cr, [&](cairo_t* k) {
            cairo_move_to(k, root.x - w, root.y);
            // Up the left side to the tip, then back down the right. The roots are 2w apart and
            // both curves meet in one point, which makes the blade taper.
            cairo_curve_to(k, root.x - w * 0.6, root.y - h * 0.5, tip.x - bend * 0.2, tip.y + h * 0.2, tip.x, tip.y);
            cairo_curve_to(k, tip.x - bend * 0.1, tip.y + h * 0.25, root.x + w * 0.6, root.y - h * 0.5, root.x + w, root.y);
            cairo_close_path(k);
        }, c, 0.95);
    }
}

// The path is rebuilt from the same seed for the shadow, the clip and the outline, so all three
// match exactly. rx and ry must not be zero, as the light is worked out from distances divided by
// them.
void rock(cairo_t* cr, Vec2 c, double rx, double ry, uint32_t seed, bool snow) {
    auto path = [&](cairo_t* k) { blob(k, c.x, c.y, rx, ry, 0.12, seed, 12); };
    soft_shadow(cr, path, -rx * 0.08, ry * 0.25, std::max(2.0, rx * 0.12), pal::NIGHT0, 0.45);
    clipped(cr, path, [&] {
        // A box 1.2 times the rock leaves a margin for the blob's uneven edge, which would
        // otherwise show unpainted corners.
        pixels(cr, {c.x - rx * 1.2, c.y - ry * 1.2, rx * 2.4, ry * 2.4}, [&](double x, double y) {
            Rgb s = stone_at(x, y, std::max(30.0, rx * 1.2), seed);
            // 0.5 at the centre, rising to 1 toward the upper right and falling to 0 toward the
            // lower left, as on the tree crowns.
            double lit = std::clamp(((x - c.x) / rx - (y - c.y) / ry) * 0.5 + 0.5, 0.0, 1.0);
            return rgba(mix(darker(s, 0.25), lighter(s, 0.12), lit));
        });
        glow(cr, c.x + rx * 0.4, c.y - ry * 0.5, rx * 0.8, pal::CREAM, 0.15);
        if (snow) {
            Style sn{hex(0xeef3f6), hex(0x8fa4b3), 0};
            sn.light = 0.2;
            // The cap is centred near the rock's top and is half as high, so it ends about 0.45 ry
            // above the middle. The clip cuts away what rises above the stone.
            shape(cr, [&](cairo_t* k) { blob(k, c.x + rx * 0.05, c.y - ry * 0.95, rx * 0.92, ry * 0.5, 0.1, seed + 1, 10); }, sn);
        }
    });
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_width(cr, std::max(1.0, rx * 0.05));
    set(cr, mix(pal::STONE0, pal::INK, 0.6));
    cairo_stroke(cr);
}

// Fills an outline with stone courses of size block, darkening from 0.15 at the top to 0.40 at the
// foot. For the moss the outline has to run clockwise as seen on the page.
void cliff(cairo_t* cr, const std::vector<Vec2>& outline, uint32_t seed, double block, bool moss_top) {
    auto path = [&](cairo_t* k) { polygon(k, outline); };
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (Vec2 p : outline) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    soft_shadow(cr, path, -10, 12, 14, pal::NIGHT0, 0.45);
    clipped(cr, path, [&] {
        pixels(cr, {x0, y0, x1 - x0, y1 - y0}, [&](double x, double y) {
            Rgb s = stone_at(x, y, block, seed);
            return rgba(darker(s, 0.15 + 0.25 * smoothstep(y0, y1, y)));
        });
        glow(cr, x1, y0, (x1 - x0) * 0.9, pal::CREAM, 0.12);
    });
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_width(cr, 3);
    set(cr, mix(pal::STONE0, pal::INK, 0.6));
    cairo_stroke(cr);
    if (moss_top) {
        // Moss along the outline's upper edges: those travelled left to right.
        for (size_t i = 0; i + 1 < outline.size(); ++i) {
            Vec2 a = outline[i], b = outline[i + 1];
            // Takes an edge when it goes right and is not too steep. From (0,0) to (100,50)
            // passes, as 100 > 75; to (100,80) fails, as 100 < 120. The edge closing the outline
            // from last point to first isn't tested, so a mossy top must not be that one.
            if (b.x - a.x > std::abs(b.y - a.y) * 1.5) moss_along(cr, {a, b}, {}, 10, 18, seed + static_cast<uint32_t>(i));
        }
    }
}

// Places stones along the line pts, which starts at the viewer: sizes go from near_size at the
// first point to far_size at the last. Sizes must be above zero, as they set the step. A line of
// no length gets no stones.
void stepping_stones(cairo_t* cr, const std::vector<Vec2>& pts, double near_size, double far_size,
                     uint32_t seed, bool snow) {
    // Walk the line from the far end so nearer stones overlap farther ones.
    std::vector<double> len{0};
    for (size_t i = 1; i < pts.size(); ++i) len.push_back(len.back() + (pts[i] - pts[i - 1]).length());
    auto at = [&](double d) {
        for (size_t i = 1; i < pts.size(); ++i)
            if (d <= len[i]) {
                // The floor avoids dividing zero by zero when two points coincide, as with a
                // doubled first point.
                double t = (d - len[i - 1]) / std::max(1e-6, len[i] - len[i - 1]);
                return pts[i - 1] + (pts[i] - pts[i - 1]) * t;
            }
        return pts.back();
    };
    std::vector<std::pair<Vec2, double>> stones;
    Rng rng(seed);
    for (double d = 0; d < len.back();) {
        double t = d / len.back();
        double size = near_size + (far_size - near_size) * t;
        Vec2 p = at(d) + Vec2{rng.uniform(-0.25, 0.25) * size, 0};
        stones.push_back({p, size * rng.uniform(0.8, 1.1)});
        // Spacing follows the size: after a stone of 40 the next one lies 62 further on, so the
        // stones crowd together as they shrink with distance.
        d += size * 1.55;
    }
    // Collected from near to far but drawn in reverse, so nearer stones cover those behind them.
    for (auto it = stones.rbegin(); it != stones.rend(); ++it)
        rock(cr, it->first, it->second, it->second * 0.36, static_cast<uint32_t>(seed + (it - stones.rbegin()) * 7), snow);
}

// A wide dark stroke goes under a dashed cream one, so the dashes stand out on light ground too.
void trail(cairo_t* cr, const std::vector<Vec2>& pts, double width, double alpha) {
    cairo_new_path(cr);
    smooth_open(cr, pts);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width * 2.2);
    set(cr, pal::NIGHT0, 0.35 * alpha);
    cairo_stroke_preserve(cr);
    // Round caps add half the width at both ends of a dash. At width 10 a dash of 16 looks 26
    // long, and the gap of 19 shrinks to 9.
    double dash[2] = {width * 1.6, width * 1.9};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, width);
    set(cr, pal::CREAM, alpha);
    cairo_stroke(cr);
    // The dash pattern belongs to the context and would otherwise carry over to later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void ripples(cairo_t* cr, Vec2 c, double rx, double ry, int rings, double alpha) {
    for (int i = 0; i < rings; ++i) {
        double k = 1 + i * 0.65;
        cairo_new_path(cr);
        ellipse(cr, c.x, c.y, rx * k, ry * k);
        cairo_set_line_width(cr, std::max(0.8, 2.6 - i * 0.6));
        set(cr, lighter(pal::NIGHT4, 0.45), alpha * (1 - i / static_cast<double>(rings + 1)));
        cairo_stroke(cr);
    }
}

// Shows something standing partly under water. draw must paint on this same cr, as the group
// catches only what is drawn there; it comes back as one picture with its lower part tinted.
void in_water(cairo_t* cr, double waterline, const std::function<void()>& draw, double alpha) {
    cairo_push_group(cr);
    draw();
    // Only what was drawn takes the water: ATOP keeps the group's own coverage.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, -10, waterline, PAGE_W + 20, PAGE_H);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, waterline, 0, waterline + 120);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::NIGHT2.r, pal::NIGHT2.g, pal::NIGHT2.b, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0.5, pal::NIGHT1.r, pal::NIGHT1.g, pal::NIGHT1.b, alpha);
    // Cairo holds the last colour beyond the gradient's end, so from 120 below the waterline on,
    // the drawing is wholly covered by the dark water, whatever alpha is.
    cairo_pattern_add_color_stop_rgba(g, 1, pal::NIGHT0.r, pal::NIGHT0.g, pal::NIGHT0.b, 1.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The surface line across it.
    cairo_rectangle(cr, -10, waterline - 1.2, PAGE_W + 20, 2.6);
    set(cr, lighter(pal::NIGHT4, 0.55), 0.8);
    cairo_fill(cr);
    // The save and restore must both lie inside the group, as cairo pairs them with the group's
    // own push and pop.
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// ---------------------------------------------------------------------------------------------
// Light, air and weather.

void fireflies(cairo_t* cr, Rect area, int count, double size, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.uniform(area.x, area.right()), y = rng.uniform(area.y, area.bottom());
        double r = size * rng.uniform(0.6, 1.3);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
        glow(cr, x, y, r * 3.4, pal::BUTTER, 0.28);
        cairo_restore(cr);
        firefly(cr, x, y, r);
    }
}

void mist(cairo_t* cr, Rect area, double density, uint32_t seed, Rgb colour) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    coarse_pixels(cr, area, 2, [&](double x, double y) {
        double v = (y - area.y) / area.h;
        // Zero at the top and bottom of the area and full in the middle, so the patch has no hard
        // edge above or below. The sides don't fade.
        double fade = std::sin(M_PI * std::clamp(v, 0.0, 1.0));
        double n = fbm(x / 260 + v * 0.3, y / 70, seed, 5);
        double a = density * fade * smoothstep(0.35, 0.75, n);
        return Rgba{colour.r, colour.g, colour.b, std::clamp(a, 0.0, 1.0)};
    });
    cairo_restore(cr);
}

// Six arms, each with two pairs of barbs; turn rotates the flake in radians.
void snowflake(cairo_t* cr, Vec2 c, double r, double turn) {
    glow(cr, c.x, c.y, r * 2.2, hex(0xdff0ff), 0.35);
    Rgb ice_c = hex(0xf4faff), edge = hex(0x9fb8cc);
    // All the dark edges go down before any of the pale ice. Finishing one arm at a time would lay
    // the next arm's edge across ice already drawn near the centre.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 6; ++i) {
            double a = turn + i * M_PI / 3;
            Vec2 u{std::cos(a), std::sin(a)}, n{-u.y, u.x};
            double w = pass == 0 ? r * 0.16 : r * 0.08;
            Rgb col = pass == 0 ? edge : ice_c;
            line(cr, {c, c + u * r}, w, col);
            for (double t : {0.45, 0.72}) {
                Vec2 p = c + u * (r * t);
                // Barbs shorten toward the tip: about 0.32r at 0.45 of the arm and 0.26r at 0.72.
                double l = r * (0.42 - 0.22 * t);
                line(cr, {p, p + (u + n) * (l * 0.7)}, w * 0.8, col);
                line(cr, {p, p + (u - n) * (l * 0.7)}, w * 0.8, col);
            }
        }
    set(cr, ice_c);
    cairo_new_path(cr);
    ellipse(cr, c.x, c.y, r * 0.14, r * 0.14);
    cairo_fill(cr);
}

void snowfall(cairo_t* cr, int count, double size, uint32_t seed, Rect area) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.uniform(area.x, area.right()), y = rng.uniform(area.y, area.bottom());
        // The power makes near flakes rare: a middling draw of 0.5 gives 0.18, a radius of about
        // 0.6 size, while the largest reach 1.75 size. Nearer flakes are also brighter.
        double near = std::pow(rng.uniform(), 2.5);
        double r = size * (0.35 + 1.4 * near);
        glow(cr, x, y, r * 2.2, hex(0xeaf4ff), 0.25 + 0.2 * near);
        set(cr, hex(0xf6fbff), 0.55 + 0.4 * near);
        cairo_new_path(cr);
        ellipse(cr, x, y, r * 0.6, r * 0.6);
        cairo_fill(cr);
    }
}

// Draws a reflection of whatever draw paints, given in ordinary page coordinates. Unlike water(),
// it needs no finished layer, so it suits single figures added after the water.
void mirrored(cairo_t* cr, double waterline, double alpha, const std::function<void(cairo_t*)>& draw) {
    // Only the water below the line shows the reflection, and it fades out within 260 rows.
    const int rows = std::clamp(static_cast<int>(PAGE_H - waterline), 1, 280);
    cairo_surface_t* img = layer([&](cairo_t* c) {
        // Flips the page about the waterline: something 10 above it lands on row 10 of the image,
        // which is painted 10 below. Parts of the drawing under the waterline fall on negative
        // rows and are lost.
        cairo_translate(c, 0, waterline);
        cairo_scale(c, 1, -1);
        draw(c);
        // The tint is painted after dropping the flip, and ATOP keeps it to the pixels the drawing
        // covered.
        cairo_identity_matrix(c);
        cairo_set_operator(c, CAIRO_OPERATOR_ATOP);
        set(c, pal::NIGHT1, 0.45);
        cairo_paint(c);
    }, PAGE_W, rows);
    blur(img, 3);
    cairo_save(cr);
    cairo_rectangle(cr, 0, waterline, PAGE_W, PAGE_H - waterline);
    cairo_clip(cr);
    // Fades with depth, as the ripples break it up.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, waterline, 0, waterline + 260);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_source_surface(cr, img, 0, waterline);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

void bokeh(cairo_t* cr, Vec2 c, double r, double alpha) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    glow(cr, c.x, c.y, r * 1.6, pal::BUTTER, alpha * 0.35);
    // The gradient starts at 0.6r, is strongest at about 0.94r and drops to nothing at r, which
    // gives the disc a brighter rim, like a light out of focus.
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, r * 0.6, c.x, c.y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::BUTTER.r, pal::BUTTER.g, pal::BUTTER.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.85, pal::BUTTER.r, pal::BUTTER.g, pal::BUTTER.b, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::BUTTER.r, pal::BUTTER.g, pal::BUTTER.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    set(cr, pal::CREAM, alpha * 0.35);
    cairo_arc(cr, c.x, c.y, r * 0.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void warm_light(cairo_t* cr, Vec2 c, double r, double strength) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    glow(cr, c.x, c.y, r, pal::BUTTER, 0.55 * strength);
    glow(cr, c.x, c.y, r * 0.35, pal::CREAM, 0.6 * strength);
    cairo_restore(cr);
}

// Five overlapping beams spread from one point. Each is a four-cornered strip that widens from w0
// to w1 on either side and fades to nothing at its far end.
void moonbeams(cairo_t* cr, Vec2 from, double strength, uint32_t seed) {
    Rng rng(seed);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    for (int i = 0; i < 5; ++i) {
        // With y downward, 2.1 radians points left and down. The spread is small, so the beams
        // stay close to parallel whichever side the moon is on.
        double a = 2.1 + rng.uniform(-0.25, 0.25);  // down and to the left
        double len = PAGE_H * 1.5, w0 = rng.uniform(8, 20), w1 = rng.uniform(80, 170);
        Vec2 u{std::cos(a), std::sin(a)}, n{-u.y, u.x};
        Vec2 end = from + u * len;
        cairo_pattern_t* g = cairo_pattern_create_linear(from.x, from.y, end.x, end.y);
        cairo_pattern_add_color_stop_rgba(g, 0, pal::CREAM.r, pal::CREAM.g, pal::CREAM.b, 0.1 * strength);
        cairo_pattern_add_color_stop_rgba(g, 1, pal::CREAM.r, pal::CREAM.g, pal::CREAM.b, 0.0);
        cairo_set_source(cr, g);
        polygon(cr, {from + n * w0, from - n * w0, end - n * w1, end + n * w1});
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Finish.

void finish(cairo_surface_t* page, uint32_t seed) {
    cairo_surface_flush(page);
    auto* data = cairo_image_surface_get_data(page);
    const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
    const int stride = cairo_image_surface_get_stride(page);
    const double ca = std::cos(0.08), sa = std::sin(0.08);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // Brush strokes laid diagonally, a wash of slow mottling, and the vignette.
            double u = (x * ca - y * sa) / 26, v = (x * sa + y * ca) / 5;
            double stroke = value_noise(u, v, seed) - 0.5 + 0.5 * (value_noise(u * 2.3, v * 1.7, seed + 3) - 0.5);
            double wash = fbm(x / 170.0, y / 170.0, seed + 1, 3) - 0.5;
            double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            // No darkening within 0.45 of the centre; in a corner the distance is about 1.38, past
            // 1.35, so brightness drops to 0.7.
            double vig = 1 - 0.3 * smoothstep(0.45, 1.35, std::sqrt(dx * dx * 0.9 + dy * dy));
            double k = (1 + 0.03 * stroke + 0.09 * wash) * vig;
            uint32_t px = row[x];
            uint32_t a = px >> 24;
            uint32_t out = a << 24;
            for (int c = 0; c < 3; ++c) {
                double ch = ((px >> (8 * c)) & 0xff) * k;
                // A channel must not exceed its alpha in this format, and k can be above 1. The
                // clamp comes before the rounding, so 255 becomes 255.5 and is cut back to 255.
                out |= static_cast<uint32_t>(std::clamp(ch, 0.0, static_cast<double>(a)) + 0.5) << (8 * c);
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(page);
    // The panel: a thin cream border and, inside it, a soft shadow and a fine ink line.
    cairo_t* cr = cairo_create(page);
    const double B = 4;
    for (int i = 0; i < 10; ++i) {
        set(cr, pal::NIGHT0, 0.05);
        cairo_new_path(cr);
        cairo_rectangle(cr, B + i, B + i, w - 2 * (B + i), h - 2 * (B + i));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // Inset by half its own width, so the ink line starts exactly where the cream border ends.
    cairo_rectangle(cr, B + 0.6, B + 0.6, w - 2 * B - 1.2, h - 2 * B - 1.2);
    cairo_set_line_width(cr, 1.2);
    set(cr, pal::INK, 0.7);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, B, B, w - 2 * B, h - 2 * B);
    // With two nested rectangles, the even-odd rule fills only the 4 pixel frame between them. It
    // is painted last to cover the parts of the shadow strokes that reach outward past the
    // border's inner edge.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set(cr, pal::PAPER);
    cairo_fill(cr);
    cairo_destroy(cr);
}

}  // namespace yw::forge::story
