/*
 * Decides when the visible ground must be drawn again and shows the stored picture in two sets of
 * rectangles. ensure_geometry compares the camera, bounds and tiles with its copies and, on a
 * difference, rebuilds the visual tiles and sets needs_redraw_; draw then records them into the
 * off-screen picture, has ground_cover sort its cells, and renders it. ground_cover works on the
 * recorded triangles, not on rendered pixels: mark_pixels notes what opaque pieces cover, and
 * merge_cells joins equal cells into larger rectangles. ensure_geometry or refresh has to run
 * before draw, which takes its view and tiles from there.
 */
#include "present/night_ground_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include "platform/platform.h"
#include "platform/texture.h"

namespace yw::present {

namespace {

enum Cell : std::uint8_t { EMPTY, TOUCHED, SOLID };

// Marks the pixels whose centres lie inside the triangle. Along an outer edge the centre must
// lie inside by a margin, so no pixel outside is ever marked; along an edge the triangle shares
// with another opaque one (`shared`, per edge a→b, b→c, c→a) the line itself counts, so the
// seam between two pieces is covered.
void mark_pixels(const DrawVertex* v[3], const bool shared[3], int w, int h, std::vector<std::uint8_t>& mask) {
    constexpr double EPS = 1e-3;
    const double y0 = std::min({v[0]->y, v[1]->y, v[2]->y}), y1 = std::max({v[0]->y, v[1]->y, v[2]->y});
    // A row belongs when its centre, row + 0.5, lies between the ends: a top at 2.2 starts with
    // row 2, a top at 2.6 with row 3.
    const int row0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5)));
    const int row1 = std::min(h - 1, static_cast<int>(std::floor(y1 - 0.5)));
    for (int row = row0; row <= row1; ++row) {
        const double y = row + 0.5;
        // The margin holds at the top and bottom even for a shared level edge; a centre that close
        // stays unmarked and at worst leaves its cell blended.
        if (y <= y0 + EPS || y >= y1 - EPS) continue;
        double lo = 1e30, hi = -1e30;
        for (int e = 0; e < 3; ++e) {
            const DrawVertex& p = *v[e];
            const DrawVertex& q = *v[(e + 1) % 3];
            // Only edges that cross this row's centre line count, which also keeps a level edge
            // from dividing by zero.
            if (p.y == q.y || (p.y > y) == (q.y > y)) continue;
            const double x = p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
            const double margin = shared[e] ? 0.0 : EPS;
            lo = std::min(lo, x + margin);
            hi = std::max(hi, x - margin);
        }
        const int c0 = std::max(0, static_cast<int>(std::ceil(lo - 0.5)));
        const int c1 = std::min(w - 1, static_cast<int>(std::floor(hi - 0.5)));
        for (int col = c0; col <= c1; ++col) mask[static_cast<std::size_t>(row) * w + col] = 1;
    }
}

// An edge by its two end points, either way round.
std::uint64_t point_key(const DrawVertex& p) {
    // Compares the bits of the coordinates, so two corners are the same only when they are exactly
    // equal; a neighbour that is off by a rounding error counts as unshared.
    std::uint32_t x, y;
    std::memcpy(&x, &p.x, 4);
    std::memcpy(&y, &p.y, 4);
    return (static_cast<std::uint64_t>(x) << 32) | y;
}
std::pair<std::uint64_t, std::uint64_t> edge_key(const DrawVertex& p, const DrawVertex& q) {
    const std::uint64_t a = point_key(p), b = point_key(q);
    // Neighbours may run along their common edge in opposite directions, so the smaller key goes
    // first.
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

// Runs of equal cells along each row, merged with the same run of the row above.
void merge_cells(const std::vector<std::uint8_t>& cells, int nx, int ny, int cell, Vec2 size,
                 GroundCover& out) {
    struct Open {
        int x0, x1, y0;
        std::uint8_t kind;
        bool seen;
    };
    // Rectangles that still reach the current row and may grow downwards.
    std::vector<Open> open;
    auto close = [&](const Open& o, int y1) {
        ClipRect r;
        r.active = true;
        r.x = o.x0 * cell;
        r.y = o.y0 * cell;
        // Cells at the right and bottom can stick out of the picture: at width 100 and cell 16,
        // seven cells span 112 and the last is cut back to 100.
        r.w = std::min(o.x1 * cell, static_cast<int>(size.x)) - r.x;
        r.h = std::min(y1 * cell, static_cast<int>(size.y)) - r.y;
        if (r.w > 0 && r.h > 0) (o.kind == SOLID ? out.solid : out.blended).push_back(r);
    };
    // The extra pass at y == ny finds no runs, so everything still open is closed there.
    for (int y = 0; y <= ny; ++y) {
        for (Open& o : open) o.seen = false;
        std::vector<Open> fresh;
        for (int x = 0; y < ny && x < nx;) {
            const std::uint8_t kind = cells[static_cast<std::size_t>(y * nx + x)];
            int end = x + 1;
            while (end < nx && cells[static_cast<std::size_t>(y * nx + end)] == kind) ++end;
            if (kind != EMPTY) {
                // A run continues a rectangle only with the same ends and kind; otherwise the old
                // one closes at this row and a new one begins, so none overlap.
                auto same = std::find_if(open.begin(), open.end(), [&](const Open& o) {
                    return o.x0 == x && o.x1 == end && o.kind == kind && !o.seen;
                });
                if (same != open.end()) same->seen = true;
                else fresh.push_back({x, end, y, kind, true});
            }
            x = end;
        }
        std::vector<Open> kept;
        for (const Open& o : open) {
            if (o.seen) kept.push_back(o);
            else close(o, y);
        }
        kept.insert(kept.end(), fresh.begin(), fresh.end());
        open = std::move(kept);
    }
}

}  // namespace

GroundCover ground_cover(const Canvas& canvas, int cell) {
    GroundCover out;
    const Vec2 size = canvas.target_size();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    const int nx = (w + cell - 1) / cell, ny = (h + cell - 1) / cell;
    if (nx <= 0 || ny <= 0) return out;
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(nx * ny), EMPTY);
    std::vector<std::uint8_t> opaque(static_cast<std::size_t>(w) * h, 0);
    // Only these batches may count as cover: an additive or multiplying one lets what is below
    // show through, however opaque its texture.
    auto opaque_batch = [](const DrawCommand& cmd) {
        return !cmd.copy && cmd.texture && cmd.texture->opaque() && cmd.blend != BlendMode::Add &&
               cmd.blend != BlendMode::Multiply;
    };
    auto opaque_triangle = [](const DrawVertex* t) { return t[0].a == 255 && t[1].a == 255 && t[2].a == 255; };
    // Edges that two opaque triangles share.
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> edges;
    // A pass of its own, since a triangle's neighbour can come later in the list and the counts
    // must be complete before any pixel is marked.
    for (const auto& [layer, list] : canvas.layers())
        for (const DrawCommand& cmd : list)
            if (opaque_batch(cmd))
                for (std::size_t i = 0; i + 2 < cmd.vertices.size(); i += 3)
                    if (opaque_triangle(&cmd.vertices[i]))
                        for (int e = 0; e < 3; ++e) ++edges[edge_key(cmd.vertices[i + e], cmd.vertices[i + (e + 1) % 3])];
    for (const auto& [layer, list] : canvas.layers()) {
        for (const DrawCommand& cmd : list) {
            if (cmd.copy) continue;
            const bool opaque_picture = opaque_batch(cmd);
            for (std::size_t i = 0; i + 2 < cmd.vertices.size(); i += 3) {
                const DrawVertex& a = cmd.vertices[i];
                const DrawVertex& b = cmd.vertices[i + 1];
                const DrawVertex& c = cmd.vertices[i + 2];
                const double x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
                const double y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
                if (x1 < 0 || y1 < 0 || x0 > size.x || y0 > size.y) continue;
                const int cx0 = std::clamp(static_cast<int>(std::floor(x0 / cell)), 0, nx - 1);
                const int cx1 = std::clamp(static_cast<int>(std::floor(x1 / cell)), 0, nx - 1);
                const int cy0 = std::clamp(static_cast<int>(std::floor(y0 / cell)), 0, ny - 1);
                const int cy1 = std::clamp(static_cast<int>(std::floor(y1 / cell)), 0, ny - 1);
                // Marks the whole bounding box, so a slanted triangle also claims cells it misses;
                // these are then blended, which costs time but changes nothing on screen.
                for (int cy = cy0; cy <= cy1; ++cy)
                    for (int cx = cx0; cx <= cx1; ++cx) cells[static_cast<std::size_t>(cy * nx + cx)] = TOUCHED;
                if (opaque_picture && opaque_triangle(&cmd.vertices[i])) {
                    const DrawVertex* t[3] = {&a, &b, &c};
                    bool shared[3];
                    for (int e = 0; e < 3; ++e) shared[e] = edges[edge_key(*t[e], *t[(e + 1) % 3])] > 1;
                    mark_pixels(t, shared, w, h, opaque);
                }
            }
        }
    }
    // A cell is solid when every one of its pixels is covered by opaque pieces.
    for (int cy = 0; cy < ny; ++cy) {
        for (int cx = 0; cx < nx; ++cx) {
            std::uint8_t& k = cells[static_cast<std::size_t>(cy * nx + cx)];
            if (k == EMPTY) continue;
            bool full = true;
            // Edge cells are tested only on the pixels they really have, so they too can be solid.
            const int px1 = std::min(w, (cx + 1) * cell), py1 = std::min(h, (cy + 1) * cell);
            for (int py = cy * cell; full && py < py1; ++py)
                for (int px = cx * cell; px < px1; ++px)
                    if (!opaque[static_cast<std::size_t>(py) * w + px]) {
                        full = false;
                        break;
                    }
            if (full) k = SOLID;
        }
    }
    merge_cells(cells, nx, ny, cell, size, out);
    return out;
}

bool NightGroundCache::ensure_geometry(const World& world, const CameraView& camera) {
    std::vector<TileCopy> copies;
    copies.reserve(world.terrain.size());
    for (const Tile& t : world.terrain) copies.push_back({t.rect, t.hp, t.thin});
    // A tile field outside TileCopy that comes to affect the picture has to be added there, or its
    // changes won't cause a rebuild.
    if (signature_valid_ && camera == view_ && world.bounds == bounds_ && copies == copies_)
        return false;
    signature_valid_ = true;
    view_ = camera;
    bounds_ = world.bounds;
    copies_ = std::move(copies);
    ++rebuilds;
    // The canvas in world units: 1280 canvas pixels at zoom 2 show 640 of them.
    const Rect view(camera.screen_to_world({0.0, 0.0}), camera.canvas_size / camera.zoom);
    visual_ = NightTerrain::visual_tiles(world.terrain, world.bounds, view);
    needs_redraw_ = true;
    return true;
}

void NightGroundCache::refresh(const World& world, const CameraView& camera, bool visible) {
    // While hidden, changes pile up unseen; the first visible call compares against the last
    // stored state and rebuilds once.
    if (visible) ensure_geometry(world, camera);
}

void NightGroundCache::draw(Canvas& canvas, NightArt& art, Platform* platform) {
    const Transform world_to_canvas = Transform::scaling(view_.zoom) *
                                      Transform::translation(-view_.offset);
    if (!platform) {  // headless: straight onto the canvas
        TransformScope scope(canvas, world_to_canvas);
        art.terrain_group(canvas, visual_);
        return;
    }
    const Vec2 size = canvas.size();
    const double scale = canvas.scale();
    if (!picture_) {
        picture_ = platform->create_offscreen(size, scale);
        // Shown pixel for pixel.
        picture_->set_smooth(false);
        needs_redraw_ = true;
    } else if (size != picture_size_ || scale != picture_scale_) {
        platform->resize_offscreen(picture_, size, scale);
        needs_redraw_ = true;
    }
    picture_size_ = size;
    picture_scale_ = scale;
    if (needs_redraw_) {
        Canvas& c = picture_->canvas();
        c.clear();
        c.set_material(art.sprite_material());
        c.set_transform(world_to_canvas);
        art.terrain_group(c, visual_);
        // Whether the stone is opaque is known once it is decoded.
        platform->prepare_pictures(c);
        // Reads the commands just recorded in c, so it has to follow terrain_group; the result is
        // reused until the next redraw.
        cover_ = ground_cover(c, COVER_CELL);
        platform->render_offscreen(picture_);
        needs_redraw_ = false;
    }
    // The picture holds colour already multiplied by its coverage (drawn on transparency); where
    // it is opaque it simply replaces what is below.
    const MaterialPtr material = canvas.material();
    const BlendMode blend = canvas.blend();
    canvas.set_material(nullptr);
    auto show = [&](const std::vector<ClipRect>& rects) {
        std::vector<DrawVertex> v;
        v.reserve(rects.size() * 6);
        for (const ClipRect& r : rects) {
            const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
            const float x1 = static_cast<float>(r.x + r.w), y1 = static_cast<float>(r.y + r.h);
            // Position and texture coordinate are the same numbers, so each pixel shows itself;
            // this needs the picture at the canvas's size and scale, as arranged above.
            const DrawVertex c[4] = {{x0, y0, 255, 255, 255, 255, x0, y0}, {x1, y0, 255, 255, 255, 255, x1, y0},
                                     {x1, y1, 255, 255, 255, 255, x1, y1}, {x0, y1, 255, 255, 255, 255, x0, y1}};
            for (int i : {0, 1, 2, 0, 2, 3}) v.push_back(c[i]);
        }
        if (!v.empty()) canvas.append_triangles(picture_, v);
    };
    // The order of the two sets is free because their rectangles never overlap.
    canvas.set_blend(BlendMode::Replace);
    show(cover_.solid);
    canvas.set_blend(BlendMode::Premultiplied);
    show(cover_.blended);
    canvas.set_blend(blend);
    canvas.set_material(material);
}

}  // namespace yw::present
