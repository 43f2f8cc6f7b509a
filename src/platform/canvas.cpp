/*
 * Turns pictures, shapes and text into triangles in device pixels, gathered as draw commands per
 * layer. Drawing calls build their corners in canvas units, vertex() maps them through the device
 * transform, and batch_for() chooses the command that receives them. Layer, transform, clip,
 * material and blend are read at the moment of the call, so they must be set before drawing.
 * Changes to the size, scale or transform stack end with update_device(). Flat shapes get their
 * smooth edges from extra transparent triangles, whose width depends on the current scale.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/font_system.h"
#include "platform/texture.h"
#include "platform/triangulate.h"

namespace yw {

namespace {

DrawVertex make_vertex(Vec2 p, const std::array<std::uint8_t, 4>& c, Vec2 uv) {
    DrawVertex v;
    v.x = static_cast<float>(p.x);
    v.y = static_cast<float>(p.y);
    v.r = c[0];
    v.g = c[1];
    v.b = c[2];
    v.a = c[3];
    v.u = static_cast<float>(uv.x);
    v.v = static_cast<float>(uv.y);
    return v;
}

// A vector too short to have a direction gives zero instead of dividing by almost nothing. The
// miter code below tests for that zero result.
Vec2 normalized(Vec2 v) {
    double len = v.length();
    return len > 1e-12 ? v / len : Vec2{0.0, 0.0};
}

Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }

// Points of a rounded rectangle's outline, clockwise from the top-left corner's start. The
// same `segments` always gives the same number of points, so two outlines can be joined into a
// ring point by point.
std::vector<Vec2> rounded_outline(const Rect& r, double radius, int segments) {
    std::vector<Vec2> out;
    // A radius over half the shorter side would make neighbouring corner arcs cross.
    radius = std::clamp(radius, 0.0, std::min(r.w, r.h) * 0.5);
    const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                             {r.right() - radius, r.y + radius},
                             {r.right() - radius, r.bottom() - radius},
                             {r.x + radius, r.bottom() - radius}};
    const double pi = std::numbers::pi;
    out.reserve(static_cast<std::size_t>(4 * (segments + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        // The first arc starts at pi, pointing left, and a quarter turn later points up, because y
        // grows downwards. The other corners follow clockwise.
        double start = pi + corner * pi * 0.5;
        // Both ends of the arc are included, so a corner has segments + 1 points. With radius 0
        // they all fall on the corner itself, but the count stays the same.
        for (int i = 0; i <= segments; ++i) {
            double a = start + (pi * 0.5) * i / segments;
            out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return out;
}

// Twice the signed area; its sign tells the winding.
double signed_area2(std::span<const Vec2> pts) {
    double a = 0.0;
    // The shoelace sum: (0,0), (1,0), (1,1), (0,1) gives +2, and the reverse order gives −2. With
    // y downwards, positive means clockwise on screen.
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

// Each point of a closed outline moved by `d` along its outward miter (inward for d < 0),
// whatever the outline's winding. Sharp corners move at most three times `d`.
std::vector<Vec2> offset_outline(std::span<const Vec2> pts, double d) {
    const std::size_t n = pts.size();
    std::vector<Vec2> out(pts.begin(), pts.end());
    if (n < 3 || d == 0.0) return out;
    const double orient = signed_area2(pts) >= 0.0 ? 1.0 : -1.0;
    // For a clockwise outline the top edge runs along (1,0) and this gives (0,−1), which points up
    // and out. The sign of the area flips it for the other winding.
    auto outward = [&](Vec2 e) { return Vec2{e.y, -e.x} * orient; };
    for (std::size_t i = 0; i < n; ++i) {
        // Where a point is repeated, the edge between the two copies has no direction, so each
        // copy moves along the normal of its one real edge.
        const Vec2 np = outward(normalized(pts[i] - pts[(i + n - 1) % n]));
        const Vec2 nn = outward(normalized(pts[(i + 1) % n] - pts[i]));
        Vec2 miter = normalized(np + nn);
        // The normals cancel when the outline turns straight back on itself; one of them then
        // stands in for the miter.
        if (miter.length() < 1e-9) miter = nn;
        // Dividing by this cosine moves both edges by the full d. At a right angle it is about
        // 0.707, so the corner point travels 1.41 d. The floor of one third is what caps the
        // travel at three times d.
        const double cos_half = std::max(miter.x * np.x + miter.y * np.y, 1.0 / 3.0);
        out[i] = pts[i] + miter * (d / cos_half);
    }
    return out;
}

}  // namespace

Canvas::Canvas(FontSystem& fonts, Vec2 size, double scale) : fonts_(fonts), size_(size), scale_(scale) {
    update_device();
}

// Whole pixels, and at least one each way, so a tiny canvas never gives an empty target. A width
// of 100.3 at scale 1.5 is 150.45 and becomes 150.
Vec2 Canvas::target_size() const {
    return {std::max(1.0, std::round(size_.x * scale_)), std::max(1.0, std::round(size_.y * scale_))};
}

// Drops all queued commands and returns the drawing state to its defaults; size and scale stay.
// The transform stack restarts with one entry, because the other methods call back() on it without
// checking.
void Canvas::clear() {
    layers_.clear();
    layer_ = LAYER_WORLD;
    transforms_.assign(1, Transform::identity());
    clips_.clear();
    material_.reset();
    blend_ = BlendMode::Alpha;
    update_device();
}

void Canvas::resize(Vec2 size, double scale) {
    size_ = size;
    scale_ = scale;
    update_device();
}

void Canvas::set_layer(int layer) { layer_ = std::clamp(layer, LAYER_MIN, LAYER_MAX); }

void Canvas::push_transform(const Transform& t) {
    // Entries are stored already combined with those beneath, so the top alone is the full
    // transform and a pop needs no inverse.
    transforms_.push_back(transforms_.back() * t);
    update_device();
}

void Canvas::pop_transform() {
    // The bottom of the stack is the canvas itself; an extra pop must not remove it.
    if (transforms_.size() > 1) transforms_.pop_back();
    update_device();
}

// Replaces the top entry outright, including what it inherited from the entries below. After a
// push, the matching pop still brings back the earlier transform.
void Canvas::set_transform(const Transform& t) {
    transforms_.back() = t;
    update_device();
}

double Canvas::raster_scale() const { return scale_ * transforms_.back().scale_factor(); }

// Clips are upright rectangles in device pixels, so a turned rectangle is widened to the box
// around its four corners. The transform is applied now, and later transform changes do not move
// the clip.
void Canvas::push_clip(const Rect& rect) {
    Transform t = device_transform();
    Vec2 corners[4] = {t.apply(rect.position()), t.apply({rect.right(), rect.y}),
                       t.apply({rect.right(), rect.bottom()}), t.apply({rect.x, rect.bottom()})};
    double x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    ClipRect clip;
    clip.active = true;
    // Rounding goes outwards so that partly covered pixels stay visible: 10.2 to 20.1 becomes 10
    // to 21, a width of 11.
    clip.x = static_cast<int>(std::floor(x0));
    clip.y = static_cast<int>(std::floor(y0));
    int right = static_cast<int>(std::ceil(x1));
    int bottom = static_cast<int>(std::ceil(y1));
    // A nested clip is cut to the one outside it, so it can narrow the drawing area but not widen
    // it.
    if (!clips_.empty() && clips_.back().active) {
        const ClipRect& outer = clips_.back();
        clip.x = std::max(clip.x, outer.x);
        clip.y = std::max(clip.y, outer.y);
        right = std::min(right, outer.x + outer.w);
        bottom = std::min(bottom, outer.y + outer.h);
    }
    // Rectangles that do not meet give a zero-sized clip that is still active, which is different
    // from having no clip.
    clip.w = std::max(0, right - clip.x);
    clip.h = std::max(0, bottom - clip.y);
    clips_.push_back(clip);
}

void Canvas::pop_clip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Only the last command of the layer is considered for reuse, because joining an earlier one would
// change the painting order. A screen copy also ends a batch, so later drawing stays after it. The
// returned reference is good until another command is added to the same layer, since the vector
// may then move its contents.
DrawCommand& Canvas::batch_for(const Texture* texture) {
    std::vector<DrawCommand>& list = layers_[layer_];
    ClipRect clip = current_clip();
    if (!list.empty()) {
        DrawCommand& last = list.back();
        if (last.copy == nullptr && last.texture == texture && last.material == material_ &&
            last.blend == blend_ && last.clip == clip) {
            return last;
        }
    }
    DrawCommand& cmd = list.emplace_back();
    cmd.texture = texture;
    cmd.material = material_;
    cmd.blend = blend_;
    cmd.clip = clip;
    return cmd;
}

// Positions are transformed here, before they are stored, so shapes drawn under different
// transforms can share one command.
DrawVertex Canvas::vertex(Vec2 canvas_pos, Color color, Vec2 uv) const {
    return make_vertex(device_transform().apply(canvas_pos), color.to_bytes(), uv);
}

void Canvas::add_triangle(DrawCommand& batch, Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) {
    batch.vertices.push_back(vertex(a, ca));
    batch.vertices.push_back(vertex(b, cb));
    batch.vertices.push_back(vertex(c, cc));
}

void Canvas::add_quad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4],
                      const Color colors[4]) {
    DrawCommand& batch = batch_for(texture);
    // The quad is split along the diagonal from corner 0 to corner 2, so corners must be given in
    // order around the edge.
    static constexpr int ORDER[6] = {0, 1, 2, 0, 2, 3};
    for (int i : ORDER) batch.vertices.push_back(vertex(corners[i], colors[i], uvs[i]));
}

// The size of one device pixel in canvas units: 0.5 at a raster scale of 2. The floor avoids
// dividing by zero when a transform shrinks everything to nothing.
double Canvas::real_pixel() const { return 1.0 / std::max(raster_scale(), 1e-6); }

// Joins two outlines point by point with a strip that fades to clear at the outer one. Both must
// have the same number of points in the same order. Colours are either one per point or, for any
// other count, the first for all, so the span must not be empty.
void Canvas::fringe(DrawCommand& batch, std::span<const Vec2> inner, std::span<const Vec2> outer,
                    std::span<const Color> colors) {
    const std::size_t n = inner.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Color ci = colors.size() == n ? colors[i] : colors[0];
        const Color cj = colors.size() == n ? colors[j] : colors[0];
        add_triangle(batch, inner[i], outer[i], outer[j], ci, ci.with_alpha(0.0), cj.with_alpha(0.0));
        add_triangle(batch, inner[i], outer[j], inner[j], ci, cj.with_alpha(0.0), cj);
    }
}

void Canvas::fill_feathered(std::span<const Vec2> outline, std::span<const Color> colors) {
    if (outline.size() < 3) return;
    // The solid part stops half a real pixel inside the edge and a ramp to nothing runs to half
    // a pixel outside it: the coverage a pixel gets is then what its area inside the shape
    // would give, so edges stay smooth without multisampling the whole window.
    const double half = 0.5 * real_pixel();
    const std::vector<Vec2> inner = offset_outline(outline, -half);
    const std::vector<Vec2> outer = offset_outline(outline, half);
    auto color_at = [&](std::size_t i) { return colors.size() == outline.size() ? colors[i] : colors[0]; };
    // The triangles are found on the original outline, and their indices are then used on the
    // inset points. That works because offset_outline() keeps the number and order of points.
    const std::vector<int> tris = triangulate_polygon(outline);
    DrawCommand& batch = batch_for(nullptr);
    for (int i : tris) {
        const auto k = static_cast<std::size_t>(i);
        batch.vertices.push_back(vertex(inner[k], color_at(k)));
    }
    fringe(batch, inner, outer, colors);
}

// These vertices are already in device pixels and go in unchanged: the current transform is not
// applied, while layer, clip, material and blend are.
void Canvas::append_triangles(const Texture* texture, std::span<const DrawVertex> vertices) {
    DrawCommand& batch = batch_for(texture);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
}

// --- pictures -------------------------------------------------------------------------------

void Canvas::draw_texture(const Texture* texture, Vec2 pos, Color tint) {
    if (!texture) return;
    draw_texture_region(texture, Rect(pos, texture->size()), Rect({0.0, 0.0}, texture->size()), tint);
}

void Canvas::draw_texture_rect(const Texture* texture, const Rect& dest, Color tint) {
    if (!texture) return;
    draw_texture_region(texture, dest, Rect({0.0, 0.0}, texture->size()), tint);
}

void Canvas::draw_texture_region(const Texture* texture, const Rect& dest, const Rect& src, Color tint) {
    if (!texture) return;
    const Vec2 corners[4] = {dest.position(), {dest.right(), dest.y}, {dest.right(), dest.bottom()},
                             {dest.x, dest.bottom()}};
    Rect s = src;
    if (texture->kind() == TextureKind::ScreenCopy) {
        // A copy holds its rows as the device does, bottom row first; drawn as a picture it
        // must come out the right way up.
        s = {src.x, texture->size().y - src.y, src.w, -src.h};
    }
    // Texture coordinates are in the units of texture->size(), not 0 to 1; a whole picture runs
    // from (0,0) to its size.
    const Vec2 uvs[4] = {s.position(), {s.right(), s.y}, {s.right(), s.bottom()}, {s.x, s.bottom()}};
    const Color colors[4] = {tint, tint, tint, tint};
    add_quad(texture, corners, uvs, colors);
}

// --- shapes ---------------------------------------------------------------------------------

void Canvas::draw_polygon(std::span<const Vec2> points, std::span<const Color> colors,
                          std::span<const Vec2> uvs, const Texture* texture) {
    if (points.size() < 3) return;
    if (!texture) {
        // Pictures bring their own soft edges (and textured pieces often meet edge to edge,
        // where a ramp would show a seam); flat shapes get a feathered edge.
        const Color white[1] = {WHITE};
        fill_feathered(points, colors.empty() ? std::span<const Color>(white) : colors);
        return;
    }
    // No colours means white, which leaves a picture untinted; a count that does not match the
    // points means the first colour everywhere.
    auto color_at = [&](std::size_t i) {
        if (colors.empty()) return WHITE;
        return colors.size() == points.size() ? colors[i] : colors[0];
    };
    auto uv_at = [&](std::size_t i) { return i < uvs.size() ? uvs[i] : Vec2{}; };
    std::vector<int> tris = triangulate_polygon(points);
    DrawCommand& batch = batch_for(texture);
    for (int i : tris) {
        auto k = static_cast<std::size_t>(i);
        batch.vertices.push_back(vertex(points[k], color_at(k), uv_at(k)));
    }
}

void Canvas::draw_colored_polygon(std::span<const Vec2> points, Color color) {
    const Color one[1] = {color};
    draw_polygon(points, one);
}

void Canvas::draw_triangles(std::span<const MeshVertex> vertices, const Texture* texture) {
    if (vertices.size() < 3) return;
    DrawCommand& batch = batch_for(texture);
    // Left-over vertices that do not complete a triangle are dropped: 8 vertices draw 6. An
    // incomplete one would shift the grouping of whatever is added to the batch next.
    std::size_t whole = vertices.size() - vertices.size() % 3;
    for (std::size_t i = 0; i < whole; ++i) {
        batch.vertices.push_back(vertex(vertices[i].pos, vertices[i].color, vertices[i].uv));
    }
}

void Canvas::draw_mesh(std::span<const MeshVertex> vertices, std::span<const int> indices,
                       const Texture* texture) {
    if (indices.size() < 3) return;
    DrawCommand& batch = batch_for(texture);
    std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < whole; i += 3) {
        // A triangle naming a vertex that is not there is skipped whole.
        bool ok = true;
        for (std::size_t k = 0; k < 3; ++k) {
            ok = ok && indices[i + k] >= 0 && static_cast<std::size_t>(indices[i + k]) < vertices.size();
        }
        if (!ok) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const MeshVertex& v = vertices[static_cast<std::size_t>(indices[i + k])];
            batch.vertices.push_back(vertex(v.pos, v.color, v.uv));
        }
    }
}

// Draws a line of any number of points as bands of triangles along both sides of the path. Width
// is in canvas units, and zero or less means one real pixel. The colours must not be empty, as the
// first is used when their count differs from the points.
void Canvas::stroke(std::span<const Vec2> input, std::span<const Color> colors, double width, bool closed) {
    // Repeated points would give zero-length segments with no direction.
    std::vector<Vec2> pts;
    std::vector<Color> cols;
    pts.reserve(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (!pts.empty() && (input[i] - pts.back()).length() < 1e-9) continue;
        pts.push_back(input[i]);
        // Colours are compared with the original count and copied alongside the kept points, so
        // dropping a repeat does not shift them.
        cols.push_back(colors.size() == input.size() ? colors[i] : colors[0]);
    }
    // A closed path links its end to its start by itself, so an explicit closing point would be
    // one more zero-length segment.
    if (closed && pts.size() > 2 && (pts.front() - pts.back()).length() < 1e-9) {
        pts.pop_back();
        cols.pop_back();
    }
    if (pts.size() < 2) return;
    const double px = real_pixel();
    if (width <= 0.0) width = px;
    const std::size_t n = pts.size();
    // Closing a line of two points would draw the same segment twice.
    closed = closed && n > 2;

    // Across the line: a ramp from nothing up to the colour over one real pixel, the solid
    // core, and the ramp down again, so that a pixel is covered as much as the line's area in
    // it. A line thinner than a pixel keeps the ramps alone and fades by its thinness.
    double core = 0.5 * width - 0.5 * px;
    double outer = 0.5 * width + 0.5 * px;
    double fade = 1.0;
    // At width 4 and a pixel of 1, the core reaches 1.5 and the ramp 2.5 from the centre. At width
    // 0.25 the two ramps span 2 pixels at a peak of 0.25, which still adds up to 0.25 of coverage.
    // Both rules agree at exactly one pixel, so a line does not jump as it is scaled.
    if (width < px) {
        core = 0.0;
        outer = px;
        fade = width / px;
    }

    // One miter per point (direction and stretch), limited so sharp corners do not shoot out;
    // ends take their segment's normal.
    std::vector<Vec2> miters(n);
    for (std::size_t i = 0; i < n; ++i) {
        bool has_prev = closed || i > 0;
        bool has_next = closed || i + 1 < n;
        Vec2 prev = has_prev ? normalized(pts[i] - pts[(i + n - 1) % n]) : Vec2{};
        Vec2 next = has_next ? normalized(pts[(i + 1) % n] - pts[i]) : Vec2{};
        if (!has_prev) prev = next;
        if (!has_next) next = prev;
        Vec2 np = perpendicular(prev);
        Vec2 nn = perpendicular(next);
        Vec2 miter = normalized(np + nn);
        // When the path doubles back, the two normals cancel and the previous segment's normal is
        // used.
        if (miter.length() < 1e-9) miter = np;
        double cos_half = miter.x * np.x + miter.y * np.y;
        // A straight run gives a stretch of 1 and a right angle about 1.41. The inner floor keeps
        // the division finite before the limit of 3 applies.
        miters[i] = miter * std::min(1.0 / std::max(cos_half, 1e-3), 3.0);
    }
    DrawCommand& batch = batch_for(nullptr);
    // Four offsets across the line, from one side to the other; neighbouring pairs form the ramp,
    // the core and the second ramp.
    const double rails[4] = {outer, core, -core, -outer};
    std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        std::size_t a = s;
        std::size_t b = (s + 1) % n;
        const Color ca = cols[a].with_alpha(cols[a].a * fade), cb = cols[b].with_alpha(cols[b].a * fade);
        for (int band = 0; band < 3; ++band) {
            // Lines of one pixel or less have no core, and its triangles would have no area.
            if (band == 1 && core <= 0.0) continue;
            const double r0 = rails[band], r1 = rails[band + 1];
            // The outer rails are clear, the inner ones carry the colour.
            const double alpha0 = band == 0 ? 0.0 : 1.0, alpha1 = band == 2 ? 0.0 : 1.0;
            const Vec2 a0 = pts[a] + miters[a] * r0, a1 = pts[a] + miters[a] * r1;
            const Vec2 b0 = pts[b] + miters[b] * r0, b1 = pts[b] + miters[b] * r1;
            const Color ca0 = ca.with_alpha(ca.a * alpha0), ca1 = ca.with_alpha(ca.a * alpha1);
            const Color cb0 = cb.with_alpha(cb.a * alpha0), cb1 = cb.with_alpha(cb.a * alpha1);
            add_triangle(batch, a0, b0, b1, ca0, cb0, cb1);
            add_triangle(batch, a0, b1, a1, ca0, cb1, ca1);
        }
    }
}

void Canvas::draw_line(Vec2 from, Vec2 to, Color color, double width) {
    const Vec2 pts[2] = {from, to};
    const Color one[1] = {color};
    stroke(pts, one, width, false);
}

void Canvas::draw_polyline(std::span<const Vec2> points, Color color, double width, bool closed) {
    const Color one[1] = {color};
    stroke(points, one, width, closed);
}

void Canvas::draw_polyline_colors(std::span<const Vec2> points, std::span<const Color> colors,
                                  double width) {
    // stroke() reads the first colour without checking.
    if (colors.empty()) return;
    stroke(points, colors, width, false);
}

namespace {

// Enough points that the chord never strays more than about a quarter of a real pixel.
int arc_points(double sweep, double radius_px) {
    // A chord spanning angle s strays r(1 − cos(s/2)) from its arc; solving that for a quarter
    // pixel gives this step. A radius of 100 pixels gives about 0.141, so a full circle takes 45
    // steps and 46 points. The extra point is there because an open arc has one more point than it
    // has steps. The clamps keep tiny arcs round and huge ones affordable.
    double step = radius_px > 1.0 ? 2.0 * std::acos(std::max(-1.0, 1.0 - 0.25 / radius_px)) : 1.0;
    step = std::clamp(step, 0.02, 0.5);
    return std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)) + 1, 3, 720);
}

}  // namespace

void Canvas::draw_arc(Vec2 center, double radius, double start, double end, Color color, double width,
                      int points) {
    if (radius <= 0.0) return;
    // A count of 1 or less asks for an automatic one. Either way n is at least 2, so the division
    // by n − 1 below is valid.
    int n = points > 1 ? points : arc_points(end - start, radius * raster_scale());
    std::vector<Vec2> pts(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double a = start + (end - start) * i / (n - 1);
        pts[static_cast<std::size_t>(i)] = center + Vec2{std::cos(a), std::sin(a)} * radius;
    }
    bool full = std::abs(end - start) >= 2.0 * std::numbers::pi - 1e-9;
    // After one full turn the last point lands on the first; dropping it and closing the path
    // gives the seam a proper join.
    if (full) pts.pop_back();
    draw_polyline(pts, color, width, full);
}

void Canvas::draw_circle(Vec2 center, double radius, Color color) {
    if (radius <= 0.0) return;
    int n = arc_points(2.0 * std::numbers::pi, radius * raster_scale());
    std::vector<Vec2> outline(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Dividing by n rather than n − 1 stops one step short of the start, so the first point is
        // not repeated.
        double a = 2.0 * std::numbers::pi * i / n;
        outline[static_cast<std::size_t>(i)] = center + Vec2{std::cos(a), std::sin(a)} * radius;
    }
    const Color one[1] = {color};
    fill_feathered(outline, one);
}

void Canvas::draw_rect(const Rect& rect, Color color) {
    if (rect.empty()) return;
    const Vec2 corners[4] = {rect.position(), {rect.right(), rect.y}, {rect.right(), rect.bottom()},
                             {rect.x, rect.bottom()}};
    // An upright rectangle skips the feathering and becomes a plain quad, so neighbouring
    // rectangles can meet without a faint seam.
    if (!device_transform().axis_aligned()) {
        // Turned, its edges would be stairs.
        const Color one[1] = {color};
        fill_feathered(corners, one);
        return;
    }
    const Vec2 uvs[4] = {};
    const Color colors[4] = {color, color, color, color};
    add_quad(nullptr, corners, uvs, colors);
}

void Canvas::draw_rect_outline(const Rect& r, Color color, double width) {
    if (r.empty()) return;
    if (width <= 0.0) width = 1.0 / std::max(raster_scale(), 1e-6);
    // Beyond half the shorter side, opposite edges would overlap.
    double w = std::min(width, std::min(r.w, r.h) * 0.5);
    if (!device_transform().axis_aligned()) {
        // The stroke is centred on its path, so the path is moved in by half the width to keep the
        // line inside the rectangle.
        const double h = w * 0.5;
        const Vec2 path[4] = {{r.x + h, r.y + h}, {r.right() - h, r.y + h}, {r.right() - h, r.bottom() - h},
                              {r.x + h, r.bottom() - h}};
        const Color one[1] = {color};
        stroke(path, one, w, true);
        return;
    }
    draw_rect({r.x, r.y, r.w, w}, color);
    draw_rect({r.x, r.bottom() - w, r.w, w}, color);
    // The sides fit between the top and bottom strips: in a 10 by 10 box with width 2 they are 6
    // high. Corners are painted once, so a translucent colour is not darker there.
    draw_rect({r.x, r.y + w, w, r.h - 2.0 * w}, color);
    draw_rect({r.right() - w, r.y + w, w, r.h - 2.0 * w}, color);
}

// Paints from back to front: shadow, fill, border, then the soft edge. All outlines use the same
// number of segments, because ring() and fringe() pair their points by index.
void Canvas::draw_box(const Rect& r, const BoxStyle& style) {
    if (r.empty()) return;
    double radius = std::clamp(style.corner_radius, 0.0, std::min(r.w, r.h) * 0.5);
    double outer_radius_px = (radius + std::max(style.shadow_size, 0.0)) * raster_scale();
    // Chosen for the largest curve, the outside of the shadow. One is taken off because
    // arc_points() counts points while rounded_outline() wants the steps between them. Square
    // corners without a blurred shadow need only one step.
    int segments = radius > 0.0 || style.shadow_size > 0.0
                       ? std::clamp(arc_points(std::numbers::pi * 0.5, outer_radius_px) - 1, 2, 24)
                       : 1;
    // The reference is held for the whole box, so nothing in this method may request another batch
    // or add a command to the layer.
    DrawCommand& batch = batch_for(nullptr);

    // A fan from the average of the points, which covers the shape correctly only when the outline
    // is convex, as rounded rectangles are.
    auto fill_convex = [&](const std::vector<Vec2>& outline, Color color) {
        Vec2 c{0.0, 0.0};
        for (const Vec2& p : outline) c += p;
        c = c / static_cast<double>(outline.size());
        for (std::size_t i = 0; i < outline.size(); ++i) {
            add_triangle(batch, c, outline[i], outline[(i + 1) % outline.size()], color, color, color);
        }
    };
    auto ring = [&](const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, Color ci, Color co) {
        for (std::size_t i = 0; i < inner.size(); ++i) {
            std::size_t j = (i + 1) % inner.size();
            add_triangle(batch, inner[i], outer[i], outer[j], ci, co, co);
            add_triangle(batch, inner[i], outer[j], inner[j], ci, co, ci);
        }
    };

    // With neither blur nor offset, the shadow would lie exactly beneath the box.
    if (style.shadow.a > 0.0 && (style.shadow_size > 0.0 || style.shadow_offset != Vec2{})) {
        Rect s{r.x + style.shadow_offset.x, r.y + style.shadow_offset.y, r.w, r.h};
        std::vector<Vec2> body = rounded_outline(s, radius, segments);
        fill_convex(body, style.shadow);
        if (style.shadow_size > 0.0) {
            double g = style.shadow_size;
            std::vector<Vec2> fade =
                rounded_outline({s.x - g, s.y - g, s.w + 2.0 * g, s.h + 2.0 * g}, radius + g, segments);
            ring(body, fade, style.shadow, style.shadow.with_alpha(0.0));
        }
    }
    // The box itself ends half a real pixel inside its edge, and a ramp to nothing runs half a
    // pixel past it (the same soft edge as every flat shape).
    const std::vector<Vec2> edge = rounded_outline(r, radius, segments);
    const double half = 0.5 * real_pixel();
    const std::vector<Vec2> outline = offset_outline(edge, -half);
    const std::vector<Vec2> outside = offset_outline(edge, half);
    double bw = std::clamp(style.border_width, 0.0, std::min(r.w, r.h) * 0.5);
    Color rim = style.fill;
    // A border with no width or no opacity counts as absent, and the fill then runs out to the
    // edge.
    if (bw > 0.0 && style.border.a > 0.0) {
        Rect inner_rect{r.x + bw, r.y + bw, r.w - 2.0 * bw, r.h - 2.0 * bw};
        // Taking the border off the radius keeps its width even round the corners: radius 8 with
        // border 3 leaves 5. A border wider than the radius gives square inner corners.
        std::vector<Vec2> inner = rounded_outline(inner_rect, std::max(radius - bw, 0.0), segments);
        if (style.fill.a > 0.0 && !inner_rect.empty()) fill_convex(inner, style.fill);
        ring(inner, outline, style.border, style.border);
        // The soft edge continues whichever colour is outermost.
        rim = style.border;
    } else if (style.fill.a > 0.0) {
        fill_convex(outline, style.fill);
    }
    if (rim.a > 0.0) {
        const Color one[1] = {rim};
        fringe(batch, outline, outside, one);
    }
}

// --- text -----------------------------------------------------------------------------------

TextLayout Canvas::layout_text(std::string_view utf8, const TextStyle& style) const {
    return fonts_.layout(utf8, style, raster_scale());
}

TextLayout Canvas::draw_text(Vec2 pos, std::string_view utf8, const TextStyle& style) {
    TextLayout layout = layout_text(utf8, style);
    draw_text_layout(pos, layout, style.color);
    return layout;
}

void Canvas::draw_text_layout(Vec2 pos, const TextLayout& layout, Color color) {
    if (color.a <= 0.0) return;
    const Transform t = device_transform();
    const auto bytes = color.to_bytes();
    GlyphSource& glyphs = fonts_.glyphs();
    // Converts glyph bounds to canvas units, the units of the pen positions they are added to.
    const double u = layout.unit;
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        Vec2 origin{pos.x + line.x, pos.y + layout.baseline(li)};
        // Glyphs are rasterised for whole pixels: with no rotation, put the baseline's start on
        // a pixel so they are not resampled (which would blur them).
        Vec2 snap{0.0, 0.0};
        if (t.axis_aligned()) {
            Vec2 d = t.apply(origin);
            // A baseline starting at 10.3 moves by −0.3. One shift serves the whole line, so the
            // spacing between its glyphs does not change.
            snap = Vec2{std::round(d.x), std::round(d.y)} - d;
        }
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Glyph g = glyphs.glyph(layout.text[i], layout.raster_size);
            // Characters with nothing to paint are skipped without upsetting the rest, because the
            // pen positions are already in the layout.
            if (!g.page || g.bounds.empty()) continue;
            Rect q{origin.x + layout.pen[i] + g.bounds.x * u, origin.y + g.bounds.y * u, g.bounds.w * u,
                   g.bounds.h * u};
            const Vec2 corners[4] = {q.position(), {q.right(), q.y}, {q.right(), q.bottom()}, {q.x, q.bottom()}};
            const Vec2 uvs[4] = {g.uv.position(), {g.uv.right(), g.uv.y}, {g.uv.right(), g.uv.bottom()},
                                 {g.uv.x, g.uv.bottom()}};
            // Asked for again at each glyph: the page may differ from the previous one, and a new
            // command can invalidate the earlier reference.
            DrawCommand& batch = batch_for(g.page);
            static constexpr int ORDER[6] = {0, 1, 2, 0, 2, 3};
            // The shift is in device pixels, so it is added after the transform; vertex() has no
            // place for it.
            for (int k : ORDER) batch.vertices.push_back(make_vertex(t.apply(corners[k]) + snap, bytes, uvs[k]));
        }
    }
}

// --- screen copies --------------------------------------------------------------------------

void Canvas::copy_screen(ScreenCopy* copy, const Rect& rect) {
    if (!copy) return;
    // Pushing a clip for a moment reuses its conversion to device pixels and its cut to the
    // current clip. The result is copied before the pop removes it.
    push_clip(rect);
    ClipRect area = clips_.back();
    pop_clip();
    // A new command is added every time, which fixes the copy's place in the layer: it comes after
    // what is already queued there and before what follows.
    DrawCommand& cmd = layers_[layer_].emplace_back();
    cmd.copy = copy;
    cmd.copy_rect = area;
}

int Canvas::draw_calls() const {
    int calls = 0;
    for (const auto& [layer, list] : layers_) {
        for (const DrawCommand& cmd : list) {
            // A batch can be opened and stay empty, for example when a mesh has no valid triangle;
            // such commands and screen copies are not counted.
            if (cmd.copy == nullptr && !cmd.vertices.empty()) ++calls;
        }
    }
    return calls;
}

std::size_t Canvas::vertex_count() const {
    std::size_t n = 0;
    for (const auto& [layer, list] : layers_) {
        for (const DrawCommand& cmd : list) n += cmd.vertices.size();
    }
    return n;
}

}  // namespace yw
