/*
 * Provides the drawing tools of the pictures on a Cairo context: shaded shapes, shadows, glows,
 * curves, textures computed per pixel, and blur and grain for finished images. Shapes arrive as
 * functions that lay down a path, because a fill or clip consumes the path and several steps need
 * it again, sometimes under another matrix. soft_shadow and pixels measure their box in device
 * space, render into a temporary image and paint it back under the identity matrix. The path
 * builders, such as polygon and ellipse, only extend the current path and leave filling or
 * stroking to the caller.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace yw::forge {

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// The target lies 80% of the way to INK, so even an amount of 1 keeps a fifth of the original
// colour.
Rgb darker(Rgb c, double amount) { return mix(c, mix(c, pal::INK, 0.8), amount); }
Rgb lighter(Rgb c, double amount) { return mix(c, pal::CREAM, amount); }

void set(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

namespace {

void path_of(cairo_t* cr, const PathFn& fn) {
    cairo_new_path(cr);
    fn(cr);
}

// Fills the part of the current clip that lies outside the path moved by (dx, dy): a crescent
// along the path's edge on the side away from the move.
void crescent(cairo_t* cr, const PathFn& fn, double dx, double dy, Rgb c, double a) {
    // This first path is only measured. The rectangle is its box grown by four times the move plus
    // 4 on each side, so the moved copy still lies inside it.
    double x0, y0, x1, y1;
    path_of(cr, fn);
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0 - 4 * std::abs(dx) - 4, y0 - 4 * std::abs(dy) - 4,
                    x1 - x0 + 8 * std::abs(dx) + 8, y1 - y0 + 8 * std::abs(dy) + 8);
    // Cairo stores path points already transformed, so the moved outline stays moved after the
    // restore, and the rectangle laid before it is not shifted.
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    fn(cr);
    cairo_restore(cr);
    // Under the even-odd rule the moved shape becomes a hole in the rectangle. The fill covers
    // everything around it, and the clip set by shape trims that to a sliver inside the original
    // outline.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set(cr, c, a);
    cairo_fill(cr);
    // The fill rule was changed outside any save, so it is put back here for the fills that
    // follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

void shape(cairo_t* cr, const PathFn& fn, const Style& s) {
    double x0, y0, x1, y1;
    path_of(cr, fn);
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // The gradient runs from the top right corner of the box to the bottom left, so light falls
    // from the top right. The rims below follow the same direction.
    cairo_pattern_t* g = cairo_pattern_create_linear(x1, y0, x0, y1);
    Rgb hi = lighter(s.fill, s.light), lo = darker(s.fill, s.shade);
    cairo_pattern_add_color_stop_rgba(g, 0.0, hi.r, hi.g, hi.b, s.alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.45, s.fill.r, s.fill.g, s.fill.b, s.alpha);
    cairo_pattern_add_color_stop_rgba(g, 1.0, lo.r, lo.g, lo.b, s.alpha);
    cairo_set_source(cr, g);
    if (s.rim > 0 || s.dark_rim > 0) {
        // The path has to survive the fill because the clip is made from it. The save lets the
        // restore lift that clip before the outline is stroked, which would otherwise lose its
        // outer half.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        // Moving the hole right and up uncovers the left and lower edges, which go dark; the light
        // rim moves it the other way and uncovers the top and right. A dark_rim of 3 leaves a band
        // up to 3 units wide on a straight vertical or horizontal edge.
        if (s.dark_rim > 0)
            crescent(cr, fn, s.dark_rim, -s.dark_rim, darker(s.fill, s.shade + 0.25),
                     0.55 * s.alpha);
        if (s.rim > 0)
            crescent(cr, fn, -s.rim, s.rim, lighter(s.fill, s.light + 0.3), s.rim_alpha * s.alpha);
        cairo_restore(cr);
    } else {
        cairo_fill(cr);
    }
    // The context holds its own reference to a pattern set as source, so this only gives up ours.
    cairo_pattern_destroy(g);
    if (s.line_width > 0) {
        // The fill or clip has used up the path, so it is laid again. Stroking last puts the line
        // over the rims.
        path_of(cr, fn);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, s.line_width);
        set(cr, s.line, s.alpha);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

void flat(cairo_t* cr, const PathFn& fn, Rgb fill, double alpha, Rgb line_c, double line_width) {
    path_of(cr, fn);
    set(cr, fill, alpha);
    // Fill and line share one alpha, so below 1 the fill shows through the inner half of the line.
    if (line_width > 0) {
        cairo_fill_preserve(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, line_width);
        set(cr, line_c, alpha);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void soft_shadow(cairo_t* cr, const PathFn& fn, double dx, double dy, double radius, Rgb c,
                 double alpha) {
    double x0, y0, x1, y1;
    path_of(cr, fn);
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    // All four corners go to device space because under a rotation any of them can become the
    // outermost one.
    double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    double dx0 = 1e18, dy0 = 1e18, dx1 = -1e18, dy1 = -1e18;
    for (int i = 0; i < 4; ++i) {
        double ux = xs[i], uy = ys[i];
        cairo_user_to_device(cr, &ux, &uy);
        dx0 = std::min(dx0, ux), dy0 = std::min(dy0, uy);
        dx1 = std::max(dx1, ux), dy1 = std::max(dy1, uy);
    }
    // Room for the blur to fade out. For radius 10, blur uses boxes reaching 6 pixels, three
    // passes spread 18, and the margin is 32.
    double margin = std::ceil(radius * 3 + 2);
    int ox = static_cast<int>(std::floor(dx0 - margin)), oy = static_cast<int>(std::floor(dy0 - margin));
    int w = static_cast<int>(std::ceil(dx1 + margin)) - ox;
    int h = static_cast<int>(std::ceil(dy1 + margin)) - oy;
    if (w <= 0 || h <= 0) return;
    cairo_surface_t* tmp = new_image(w, h);
    cairo_t* t = cairo_create(tmp);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Shifting only the translation makes device pixel (ox, oy) land on (0, 0) of the temporary
    // image while scale and rotation stay those of cr.
    m.x0 -= ox;
    m.y0 -= oy;
    cairo_set_matrix(t, &m);
    fn(t);
    set(t, c, 1.0);
    // The silhouette is drawn opaque and faded as a whole when painted back, so alpha applies once
    // to the blurred result.
    cairo_fill(t);
    cairo_destroy(t);
    blur(tmp, radius);
    cairo_save(cr);
    // With the identity matrix the image goes back pixel for pixel. It also means dx, dy and
    // radius are device pixels and do not grow with the scale of cr.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, tmp, ox + dx, oy + dy);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(tmp);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    // The opacity drops fast and then trails off: for alpha 0.8 it is 0.44 at 0.35 r and 0.128 at
    // 0.7 r. It reaches 0 at r, so the circle shows no edge.
    cairo_pattern_add_color_stop_rgba(g, 0.0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.7, c.r, c.g, c.b, alpha * 0.16);
    cairo_pattern_add_color_stop_rgba(g, 1.0, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void clipped(cairo_t* cr, const PathFn& clip, const std::function<void()>& paint) {
    // The restore undoes the clip along with any source, matrix or line settings changed by paint.
    // The path is not part of the saved state, so it is cleared separately.
    cairo_save(cr);
    path_of(cr, clip);
    cairo_clip(cr);
    paint();
    cairo_restore(cr);
    cairo_new_path(cr);
}

namespace {

// Catmull-Rom through the points as cubic Béziers; tension 1 is the classic spline.
void spline(cairo_t* cr, const std::vector<Vec2>& p, bool closed, double tension) {
    size_t n = p.size();
    if (n < 2) return;
    // Supplies the neighbours past either end. A closed curve wraps, so index -1 is the last
    // point; an open one repeats its end point.
    auto at = [&](long i) -> Vec2 {
        if (closed) return p[static_cast<size_t>((i % static_cast<long>(n) + n) % n)];
        return p[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(n) - 1))];
    };
    cairo_move_to(cr, p[0].x, p[0].y);
    long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    // For points at 0, 6, 12 and 18 and tension 1, the middle segment gets control points 8 and
    // 10, even thirds from 6 to 12. Tension 0 puts them on the end points, which gives straight
    // segments.
    double k = tension / 6.0;
    for (long i = 0; i < segments; ++i) {
        Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        Vec2 c1 = p1 + (p2 - p0) * k;
        Vec2 c2 = p2 - (p3 - p1) * k;
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

}  // namespace

void smooth_closed(cairo_t* cr, const std::vector<Vec2>& pts, double tension) {
    spline(cr, pts, true, tension);
}
void smooth_open(cairo_t* cr, const std::vector<Vec2>& pts, double tension) {
    spline(cr, pts, false, tension);
}

void polygon(cairo_t* cr, const std::vector<Vec2>& pts) {
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

void rounded_rect(cairo_t* cr, Rect r, double radius) {
    // Keeps opposite corners from overlapping: a 40 by 10 box asked for radius 8 gets 5 and ends
    // in half circles.
    radius = std::min({radius, r.w / 2, r.h / 2});
    // Without a fresh sub-path, cairo_arc would draw a line from the current point to the start of
    // the first corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.x + r.w - radius, r.y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r.x + r.w - radius, r.y + r.h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, r.x + radius, r.y + r.h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The scale is undone before the caller strokes, so the line keeps an even width round the
    // ellipse. Both radii must be non-zero, since a zero scale puts the context into an error
    // state.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

std::vector<Vec2> blob_points(double cx, double cy, double rx, double ry, double wobble,
                              uint32_t seed, int points, double rotation) {
    std::vector<Vec2> pts;
    double cr_ = std::cos(rotation), sr = std::sin(rotation);
    for (int i = 0; i < points; ++i) {
        double a = 2 * M_PI * i / points;
        // Each point's distance is scaled by a factor between 1 - wobble and 1 + wobble: with
        // wobble 0.2, a hash of 0.75 gives 1.1. Hashing the index makes the same seed give the
        // same outline.
        double k = 1.0 + wobble * (lattice(i, 7, seed) * 2.0 - 1.0);
        double x = std::cos(a) * rx * k, y = std::sin(a) * ry * k;
        pts.push_back({cx + x * cr_ - y * sr, cy + x * sr + y * cr_});
    }
    return pts;
}

void blob(cairo_t* cr, double cx, double cy, double rx, double ry, double wobble, uint32_t seed,
          int points, double rotation) {
    smooth_closed(cr, blob_points(cx, cy, rx, ry, wobble, seed, points, rotation));
}

void line(cairo_t* cr, const std::vector<Vec2>& pts, double width, Rgb c, double alpha,
          bool smooth) {
    if (pts.size() < 2) return;
    cairo_new_path(cr);
    if (smooth) {
        smooth_open(cr, pts);
    } else {
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    set(cr, c, alpha);
    cairo_stroke(cr);
}

void pixels(cairo_t* cr, Rect box, const std::function<Rgba(double, double)>& fn) {
    double xs[4] = {box.x, box.right(), box.right(), box.x};
    double ys[4] = {box.y, box.y, box.bottom(), box.bottom()};
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    // Finds the upright device rectangle round the box. Under a rotation it is larger than the
    // box, so fn is also asked for points outside it.
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        x0 = std::min(x0, xs[i]), y0 = std::min(y0, ys[i]);
        x1 = std::max(x1, xs[i]), y1 = std::max(y1, ys[i]);
    }
    // Only what the clip lets through is worth computing.
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    // Cairo reports the clip in user units, so its corners are taken to device space as well
    // before the two rectangles are intersected.
    double ux[4] = {cx0, cx1, cx1, cx0}, uy[4] = {cy0, cy0, cy1, cy1};
    double kx0 = 1e18, ky0 = 1e18, kx1 = -1e18, ky1 = -1e18;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &ux[i], &uy[i]);
        kx0 = std::min(kx0, ux[i]), ky0 = std::min(ky0, uy[i]);
        kx1 = std::max(kx1, ux[i]), ky1 = std::max(ky1, uy[i]);
    }
    int ox = static_cast<int>(std::floor(std::max(x0, kx0)));
    int oy = static_cast<int>(std::floor(std::max(y0, ky0)));
    int w = static_cast<int>(std::ceil(std::min(x1, kx1))) - ox;
    int h = static_cast<int>(std::ceil(std::min(y1, ky1))) - oy;
    if (w <= 0 || h <= 0) return;
    // The inverse matrix turns each device pixel back into user units, so fn works in the caller's
    // coordinates at any scale.
    cairo_matrix_t inv;
    cairo_get_matrix(cr, &inv);
    cairo_matrix_invert(&inv);
    cairo_surface_t* img = new_image(w, h);
    cairo_surface_flush(img);
    auto* data = cairo_image_surface_get_data(img);
    int stride = cairo_image_surface_get_stride(img);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // Samples at the pixel's centre, not its corner.
            double px = ox + x + 0.5, py = oy + y + 0.5;
            cairo_matrix_transform_point(&inv, &px, &py);
            Rgba c = fn(px, py);
            double a = std::clamp(c.a, 0.0, 1.0);
            // ARGB32 holds colours multiplied by alpha. With both clamped to 0..1 a channel cannot
            // exceed the alpha byte: white at alpha 0.5 gives 128 for both.
            auto ch = [&](double v) {
                return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255.0));
            };
            row[x] = static_cast<uint32_t>(std::lround(a * 255.0)) << 24 | ch(c.r) << 16 |
                     ch(c.g) << 8 | ch(c.b);
        }
    }
    // Cairo must be told that the pixels were written directly before the image serves as a
    // source.
    cairo_surface_mark_dirty(img);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, img, ox, oy);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

double fit(cairo_t* cr, Rect region, const std::function<void(cairo_t*)>& draw, double margin,
           double stretch, double align_y, int ink) {
    // Measure what is actually visible: glows and shadows fade out long before their paths end,
    // so the box is taken from the pixels that are clearly painted, on a small proof raster.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* r = cairo_create(rec);
    // Records at four times size, so device-space work inside draw, such as pixels, is done at
    // four samples per unit. The measurements are divided by 4 again further down.
    cairo_scale(r, 4, 4);
    // draw runs here to be measured and again on cr, so it has to produce the same picture both
    // times.
    draw(r);
    cairo_destroy(r);
    double rx, ry, rw, rh;
    cairo_recording_surface_ink_extents(rec, &rx, &ry, &rw, &rh);
    // Nothing was drawn, so there is no box to fit; cr is left untouched and the scale returned is
    // 0.
    if (rw <= 0 || rh <= 0) {
        cairo_surface_destroy(rec);
        return 0;
    }
    // Scales the longer side to 600 proof pixels: an extent of 1200 gives 0.5. The 2 spare pixels
    // added to each size leave room for rounding.
    double proof = 600 / std::max(rw, rh);
    int pw = static_cast<int>(std::ceil(rw * proof)) + 2, ph = static_cast<int>(std::ceil(rh * proof)) + 2;
    cairo_surface_t* img = new_image(pw, ph);
    cairo_t* p = cairo_create(img);
    cairo_scale(p, proof, proof);
    cairo_set_source_surface(p, rec, -rx, -ry);
    cairo_paint(p);
    cairo_destroy(p);
    cairo_surface_destroy(rec);
    cairo_surface_flush(img);
    auto* data = cairo_image_surface_get_data(img);
    int stride = cairo_image_surface_get_stride(img);
    int x0 = pw, y0 = ph, x1 = -1, y1 = -1;
    for (int y = 0; y < ph; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < pw; ++x)
            if (static_cast<int>(row[x] >> 24) >= ink) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    cairo_surface_destroy(img);
    // No pixel was as opaque as ink demands, which counts as an empty drawing.
    if (x1 < 0) return 0;
    // Back from proof pixels to the drawing's units: with rx 40, proof 0.5 and x0 60 the left edge
    // is (40 + 120) / 4 = 40. The sizes add 1 because x1 and y1 are the last painted pixels, not
    // one past them.
    double x = (rx + x0 / proof) / 4, y = (ry + y0 / proof) / 4;
    double w = (x1 - x0 + 1) / proof / 4, h = (y1 - y0 + 1) / proof / 4;
    double aw = region.w * (1 - 2 * margin), ah = region.h * (1 - 2 * margin);
    // k is the largest even scale that fits. Each axis may then grow up to stretch times k, but
    // not past its own limit: limits of 2 across and 3 down with stretch 1.2 give kx 2 and ky 2.4.
    double k = std::min(aw / w, ah / h);
    double kx = std::min(aw / w, k * stretch), ky = std::min(ah / h, k * stretch);
    cairo_save(cr);
    // Glows may reach past the measured box; the region is the drawing's edge.
    cairo_rectangle(cr, region.x, region.y, region.w, region.h);
    cairo_clip(cr);
    // The height left over is shared out by align_y: 0 puts the drawing at the top, 1 at the
    // bottom. Across, it is centred.
    double free_y = ah - h * ky;
    cairo_translate(cr, region.x + region.w / 2, region.y + region.h * margin + free_y * align_y);
    cairo_scale(cr, kx, ky);
    // The last transform applies first: the top centre of the measured box moves to the origin, is
    // scaled, and then goes to its place in the region.
    cairo_translate(cr, -(x + w / 2), -y);
    draw(cr);
    cairo_restore(cr);
    // The even scale is returned, without the extra stretch of either axis.
    return k;
}

// A new image starts fully transparent, which soft_shadow needs for the area round its silhouette.
// The caller owns the surface and must destroy it.
cairo_surface_t* new_image(int w, int h) {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
}

namespace {

// One horizontal or vertical box-blur pass over premultiplied ARGB.
void box_pass(uint32_t* px, int w, int h, int stride_px, int r, bool horizontal) {
    int len = horizontal ? w : h, lines = horizontal ? h : w;
    // The line is copied first because results are written back in place, and the window still
    // needs the unblurred values behind it.
    std::vector<uint32_t> buf(static_cast<size_t>(len));
    for (int l = 0; l < lines; ++l) {
        auto idx = [&](int i) -> size_t {
            return horizontal ? static_cast<size_t>(l) * stride_px + i
                              : static_cast<size_t>(i) * stride_px + l;
        };
        for (int i = 0; i < len; ++i) buf[static_cast<size_t>(i)] = px[idx(i)];
        long sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Pixels beyond the image count as transparent, while the divisor stays the full
            // window, so the picture fades towards its borders.
            if (i < 0 || i >= len) return;
            uint32_t v = buf[static_cast<size_t>(i)];
            for (int c = 0; c < 4; ++c) sum[c] += sign * static_cast<long>((v >> (8 * c)) & 0xff);
        };
        for (int i = -r; i <= r; ++i) add(i, 1);
        int n = 2 * r + 1;
        for (int i = 0; i < len; ++i) {
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c)
                out |= static_cast<uint32_t>((sum[c] + n / 2) / n) << (8 * c);
            px[idx(i)] = out;
            // Slides the window by one instead of summing it anew, so the cost does not grow with
            // r. With r 2, pixel 0 covers -2 to 2; dropping -2 and adding 3 gives -1 to 3 for
            // pixel 1.
            add(i - r, -1);
            add(i + r + 1, 1);
        }
    }
}

}  // namespace

void blur(cairo_surface_t* s, double radius) {
    // Three box passes in a row come close to a Gaussian. A radius below about 0.85 rounds to 0
    // and leaves the image as it is.
    int r = static_cast<int>(std::lround(radius / 1.7));
    if (r < 1) return;
    cairo_surface_flush(s);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Cairo gives the stride in bytes, and box_pass steps in whole pixels.
    int stride = cairo_image_surface_get_stride(s) / 4;
    for (int pass = 0; pass < 3; ++pass) {
        box_pass(px, w, h, stride, r, true);
        box_pass(px, w, h, stride, r, false);
    }
    cairo_surface_mark_dirty(s);
}

void grain(cairo_surface_t* s, double strength, uint32_t seed) {
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t v = row[x];
            uint32_t a = v >> 24;
            if (a == 0) continue;
            // Fibres: fine speckle plus a softer streak that runs mostly sideways.
            double n = (lattice(x, y, seed) - 0.5) * 0.6 +
                       (value_noise(x * 0.08, y * 0.5, seed + 11) - 0.5) * 0.9;
            // n stays within -0.75 and 0.75, so a strength of 0.1 changes brightness by at most
            // 7.5%. One factor serves all three channels, which keeps the hue unless a channel
            // hits the clamp.
            double k = 1.0 + strength * n;
            uint32_t out = a << 24;
            for (int c = 0; c < 3; ++c) {
                // The upper limit is the pixel's alpha because the colours are premultiplied: at
                // alpha 128 a channel of 120 times 1.1 would be 132 and is held at 128. Alpha is
                // kept, so edges do not change.
                double ch = ((v >> (8 * c)) & 0xff) * k;
                out |= static_cast<uint32_t>(std::clamp(ch, 0.0, static_cast<double>(a)) + 0.5)
                       << (8 * c);
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace yw::forge
