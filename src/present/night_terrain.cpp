/*
 * Turns a tile set into the meshes the ground is drawn from: stone, columns and beams, with a moss
 * ribbon along the stone's outline. prepare drives the work: it drops tiles with hp 0, picks out
 * posts, collects the boundary edges and hands them to the moss ribbon. The ribbon has to come
 * before the stone, because its corner curves shape the stone outlines. Beams are laid out last,
 * against the same live tiles. The result stays in ground_ under a text key and is reused while
 * that key matches; the static helpers keep no state of their own.
 */
#include "present/night_terrain.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/rect_rules.h"
#include "present/art_lookup.h"

namespace yw::present {

// Sorting by start means a span can only join the last one written. Gaps of up to 0.1 are closed,
// so 0..10 and 10.05..20 become 0..20. The max matters when a span lies inside the one before it,
// which would otherwise be cut short.
std::vector<Span> merge_spans(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.start < b.start; });
    std::vector<Span> out;
    for (const Span& s : spans) {
        if (!out.empty() && s.start <= out.back().end + 0.1) {
            out.back().end = std::max(out.back().end, s.end);
        } else {
            out.push_back(s);
        }
    }
    return out;
}

bool NightTerrain::solid_at(Vec2 p, const std::vector<Tile>& tiles) {
    return std::any_of(tiles.begin(), tiles.end(),
                       [&](const Tile& t) { return solid(t) && point_inside(t.rect, p); });
}

Rect NightTerrain::view_rect(const Rect& b) {
    // The level is only ever shrunk, never enlarged, to fit 1200 by 530, then centred in that
    // area. For a level of 2400 by 530 at (0, 0), zoom is 0.5 and origin is (40, 312.5), so the
    // view starts at (-80, -625) and measures 2560 by 1600.
    const double zoom = std::min({1.0, 1200.0 / b.w, 530.0 / b.h});
    const Vec2 origin = Vec2{40.0, 180.0} + (Vec2{1200.0, 530.0} - b.size() * zoom) / 2.0;
    return Rect(b.position() - origin / zoom, Vec2{1280.0, 800.0} / zoom);
}

bool NightTerrain::is_shore(const Tile& tile, const Rect& bounds, const std::vector<Tile>& tiles) {
    // y grows downwards. The limit starts 40 above the bottom of the bounds; if all stone ends
    // higher than that, the lowest stone sets it instead, so some tile still counts as shore. With
    // bounds ending at 800 and the lowest stone at 700, the limit is 700. With no solid tile,
    // lowest stays -INF and the first limit holds.
    double bottom = bounds.bottom() - 40.0;
    if (!tiles.empty()) {
        double lowest = -INF;
        for (const Tile& t : tiles)
            if (solid(t)) lowest = std::max(lowest, t.rect.bottom());
        if (lowest > -INF) bottom = std::min(bottom, lowest);
    }
    return solid(tile) && tile.rect.bottom() >= bottom;
}

std::vector<Tile> NightTerrain::visual_tiles(const std::vector<Tile>& tiles, const Rect& bounds,
                                             const Rect& viewport_world) {
    std::vector<Tile> out = tiles;
    const Rect view = viewport_world.w > 0.0 && viewport_world.h > 0.0 ? viewport_world
                                                                       : view_rect(bounds);
    double left = INF, right = -INF;
    for (const Tile& t : tiles)
        if (solid(t)) {
            left = std::min(left, t.rect.x);
            right = std::max(right, t.rect.right());
        }
    // Every test reads the untouched input and only the copy in out grows. Testing grown tiles
    // would let one tile's run-off change the outcome for the next. Indexes stay matched between
    // the two lists.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& in = tiles[i];
        if (!solid(in)) continue;
        Rect& r = out[i].rect;
        // The run-off only ever grows a tile: a view that looks away from the level (the
        // workshop's canvas can be panned anywhere) must not shrink it, or turn it inside out.
        if (in.rect.x == left && left - view.x < 96.0) {
            // The right edge is saved first because moving x alone would shift the whole tile.
            // With the tile at 50 and the view at 0, x becomes -24 and the width grows by 74.
            const double end = r.right();
            r.x = std::min(r.x, view.x - 24.0);
            r.w = end - r.x;
        }
        // The width is measured from r.x, which the left run-off may already have moved, so a tile
        // that is both leftmost and rightmost reaches past both sides of the view.
        if (in.rect.right() == right && view.right() - right < 96.0)
            r.w = std::max(r.w, view.right() + 24.0 - r.x);
        if (is_shore(in, bounds, tiles)) {
            const double bottom = std::max(r.bottom(), view.bottom() + 24.0);
            r.h = bottom - r.y;
        }
    }
    return out;
}

std::vector<Span> NightTerrain::shore_spans(const std::vector<Tile>& tiles, double water_y) {
    std::vector<Span> spans;
    // The top edge counts and the bottom edge does not, so where two tiles are stacked with their
    // joint exactly at the water line, only the lower one gives a span.
    for (const Tile& t : tiles)
        if (solid(t) && t.rect.y <= water_y && water_y < t.rect.bottom())
            spans.push_back({t.rect.x, t.rect.right()});
    return merge_spans(std::move(spans));
}

namespace {
// Cuts lo..hi out of every span. Taking 30..50 from 0..100 leaves 0..30 and 50..100; a span that
// is fully covered disappears, and one that merely touches the cut stays whole.
void subtract(std::vector<Span>& spans, double lo, double hi) {
    std::vector<Span> out;
    for (const Span& s : spans) {
        if (hi <= s.start || lo >= s.end) {
            out.push_back(s);
            continue;
        }
        if (lo > s.start) out.push_back({s.start, lo});
        if (hi < s.end) out.push_back({hi, s.end});
    }
    spans = std::move(out);
}

double side_axis(const Rect& r, Side side) {
    switch (side) {
        case Side::left: return r.x;
        case Side::right: return r.right();
        case Side::top: return r.y;
        case Side::bottom: return r.bottom();
    }
    return 0.0;
}
bool horizontal_side(Side s) { return s == Side::top || s == Side::bottom; }
}  // namespace

std::vector<Span> NightTerrain::exposed_spans(const Tile& tile, const std::vector<Tile>& neighbors,
                                              Side side) {
    const Rect& r = tile.rect;
    const bool horizontal = horizontal_side(side);
    std::vector<Span> spans{horizontal ? Span{r.x, r.right()} : Span{r.y, r.bottom()}};
    double line = side_axis(r, side);
    // The probe line lies 0.1 outside the side, so a neighbour that just touches it counts as
    // covering. For a top at y 50 the line is 49.9; a stone above it from x 40 to 60, ending at y
    // 50, splits a side of 0..100 into 0..40 and 60..100.
    line += (side == Side::left || side == Side::top) ? -0.1 : 0.1;
    for (const Tile& n : neighbors) {
        if (&n == &tile || !solid(n)) continue;
        const Rect& o = n.rect;
        if (horizontal) {
            if (line >= o.y && line <= o.bottom()) subtract(spans, o.x, o.right());
        } else {
            if (line >= o.x && line <= o.right()) subtract(spans, o.y, o.bottom());
        }
    }
    return spans;
}

std::vector<BoundaryEdge> NightTerrain::boundaries(const std::vector<Tile>& tiles) {
    // A plain list keeps the groups in the order they first appear, so the same tiles give the
    // same edge order. Axes are compared exactly: tiles whose tops share one y can merge into a
    // single edge, while a tiny offset keeps them apart.
    std::vector<std::pair<std::pair<Side, double>, std::vector<Span>>> groups;
    for (const Tile& t : tiles) {
        if (!solid(t)) continue;
        for (Side side : {Side::top, Side::right, Side::bottom, Side::left}) {
            const double axis = side_axis(t.rect, side);
            auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
                return g.first.first == side && g.first.second == axis;
            });
            if (it == groups.end()) {
                groups.push_back({{side, axis}, {}});
                it = groups.end() - 1;
            }
            for (const Span& s : exposed_spans(t, tiles, side))
                if (s.end - s.start > 1e-9) it->second.push_back(s);
        }
    }
    std::vector<BoundaryEdge> edges;
    for (auto& [key, spans] : groups)
        for (const Span& s : merge_spans(spans))
            edges.push_back({key.first, key.second, s, key.first == Side::top ? 22.0 : 16.0});
    return edges;
}

// A post is at most 48 wide and at least one and a half times as tall, so a width of 40 needs a
// height of 60. The tile must be an element of the list itself, since a tile is told from its
// neighbours by address and a copy would count as its own neighbour.
bool NightTerrain::is_post(const Tile& tile, const std::vector<Tile>& tiles) {
    const Rect& r = tile.rect;
    if (!solid(tile) || r.w > 48.0 || r.h < 1.5 * r.w) return false;
    // Wood counts here as well as stone, though exposed_spans looks at stone alone; a thin
    // platform may touch a post without ending its standing as one.
    for (const Tile& o : tiles)
        if (&o != &tile && !o.thin && o.hp != 0 && overlaps(grow(r, 0.1), o.rect)) return false;
    for (Side side : {Side::top, Side::right, Side::bottom, Side::left}) {
        double total = 0.0;
        for (const Span& s : exposed_spans(tile, tiles, side)) total += s.end - s.start;
        const double length = horizontal_side(side) ? r.w : r.h;
        if (total < length - 0.1) return false;
    }
    return true;
}

// The width sets the scale, so the caps keep their proportions and the height is filled by
// repeating the body between them.
std::vector<NightTerrain::PostPiece> NightTerrain::post_pieces(const Rect& r, bool top_exposed,
                                                               bool bottom_exposed) {
    using namespace art;
    std::vector<PostPiece> pieces;
    const double scale = r.w / PILLAR_REGION.w;
    double top_h = top_exposed ? PILLAR_TOP_CAP * scale : 0.0;
    double bottom_h = bottom_exposed ? PILLAR_BOTTOM_CAP * scale : 0.0;
    // With caps of 30 each in a height of 40, k is 2/3 and both become 20, which leaves no room
    // for a body. The source heights shrink by the same factor, so the caps are cropped and not
    // squashed.
    if (top_h + bottom_h > r.h) {  // a stub: the caps share what there is
        const double k = r.h / (top_h + bottom_h);
        top_h *= k;
        bottom_h *= k;
    }
    const double x = PILLAR_REGION.x, w = PILLAR_REGION.w;
    const double body_top = PILLAR_REGION.y + PILLAR_TOP_CAP;
    const double body_end = body_top + PILLAR_BODY;
    if (top_h > 0.0)
        pieces.push_back({{r.x, r.y, r.w, top_h}, {x, PILLAR_REGION.y, w, top_h / scale}, false});
    double y = r.y + top_h;
    const double body_stop = r.bottom() - bottom_h;
    // Every second copy is mirrored and its source is taken from the end of the body, so it begins
    // on the picture row where the previous copy stopped and no seam shows. The last copy is
    // cropped to the space left; the small tolerance keeps rounding from adding an empty one.
    for (int k = 0; y < body_stop - 1e-9; ++k) {
        const double h = std::min(PILLAR_BODY * scale, body_stop - y);
        const double rows = h / scale;
        const bool mirrored = k % 2 == 1;
        const Rect source = mirrored ? Rect{x, body_end - rows, w, rows} : Rect{x, body_top, w, rows};
        pieces.push_back({{r.x, y, r.w, h}, source, mirrored});
        y += h;
    }
    if (bottom_h > 0.0)
        pieces.push_back({{r.x, body_stop, r.w, bottom_h},
                          {x, PILLAR_REGION.bottom() - bottom_h / scale, w, bottom_h / scale},
                          false});
    return pieces;
}

// hp 2 is half cracked and hp 1 fully; any other value, stone included, gives 0, which prepare
// treats as no damage to show.
double NightTerrain::fracture(const Tile& t) {
    if (t.hp == 2) return 0.5;
    if (t.hp == 1) return 1.0;
    return 0.0;
}

NightTerrain::BeamLayout NightTerrain::beam_layout(const Tile& tile,
                                                   const std::vector<Tile>& tiles) {
    BeamLayout b;
    const Rect& r = tile.rect;
    b.vertical = r.h > r.w;
    // s runs along the beam and a across it, so one piece of code serves both directions. A square
    // tile counts as horizontal.
    const double s0 = b.vertical ? r.y : r.x;
    const double s1 = b.vertical ? r.bottom() : r.right();
    const double a0 = b.vertical ? r.x : r.y;
    const double a1 = b.vertical ? r.right() : r.bottom();
    for (const Tile& o : tiles) {
        // Equal rectangles are skipped as well as equal addresses, so a beam passed as a copy does
        // not join itself.
        if (&o == &tile || o.hp == 0 || o.rect == r) continue;
        const double o_s0 = b.vertical ? o.rect.y : o.rect.x;
        const double o_s1 = b.vertical ? o.rect.bottom() : o.rect.right();
        const double o_a0 = b.vertical ? o.rect.x : o.rect.y;
        const double o_a1 = b.vertical ? o.rect.right() : o.rect.bottom();
        // A neighbour joins an end only if it shares more than 0.5 of the thickness and the end
        // lies within it, give or take 0.5. A tile that merely runs along the top or bottom does
        // not count.
        if (std::min(a1, o_a1) - std::max(a0, o_a0) <= 0.5) continue;
        if (s0 >= o_s0 - 0.5 && s0 <= o_s1 + 0.5) b.joined_start = true;
        if (s1 >= o_s0 - 0.5 && s1 <= o_s1 + 0.5) b.joined_end = true;
    }
    const bool stone = tile.hp == -1;
    const art::Region* region = find_region(stone ? "reed" : "wood3");
    b.picture = region->picture;
    const Rect src = region->rect;
    // A joined end loses its cap and reaches JOIN_DEPTH into the neighbour. A beam from 100 to 200
    // joined at its start is drawn from 96.
    const double start = s0 - (b.joined_start ? JOIN_DEPTH : 0.0);
    const double end = s1 + (b.joined_end ? JOIN_DEPTH : 0.0);
    // Thin stone is drawn at most 12 thick, measured from its top or left edge. The picture's
    // scale follows from this thickness, so caps and copies shrink with it.
    const double thickness = (stone && tile.thin) ? std::min(a1 - a0, 12.0) : a1 - a0;
    const double length = end - start;
    b.drawn = b.vertical ? Rect{a0, start, thickness, length} : Rect{start, a0, length, thickness};
    const double scale = thickness / src.h;
    const double cap_src = stone ? art::REED_CAP : art::WOOD_CAP;
    // On a short beam each cap gets at most half the length, so two caps can't overlap.
    const double cap_w = std::min(cap_src * scale, length / 2.0);
    const double left_cap = b.joined_start ? 0.0 : cap_w;
    const double right_cap = b.joined_end ? 0.0 : cap_w;
    const double frac = stone ? 0.0 : fracture(tile);
    // Repeats a strip of the picture along the beam, mirroring odd copies so the joints match, and
    // crops the last one. A run with no length adds nothing.
    auto run = [&](double from, double run_length, double src_x, double src_w) {
        const double copy = src_w * scale;
        // Without this exit a strip of zero width would never move x forward and the loop would
        // not end.
        if (copy <= 0.0) return;
        double x = from;
        for (int k = 0; x < from + run_length - 1e-9; ++k) {
            const double w = std::min(copy, from + run_length - x);
            const double cols = w / scale;
            const bool mirrored = k % 2 == 1;
            const Rect source = mirrored ? Rect{src_x + src_w - cols, src.y, cols, src.h}
                                         : Rect{src_x, src.y, cols, src.h};
            b.pieces.push_back({{x, a0, w, thickness}, source, mirrored, frac});
            x += w;
        }
    };
    run(start, left_cap, src.x, cap_src);
    run(start + left_cap, length - left_cap - right_cap, src.x + cap_src, src.w - 2.0 * cap_src);
    // A shortened right cap must keep the outermost columns of the picture, so its source is
    // measured back from the right edge; run would start at the inner side of the cap.
    if (right_cap > 0.0) {
        const double cols = right_cap / scale;
        b.pieces.push_back({{end - right_cap, a0, right_cap, thickness},
                            {src.right() - cols, src.y, cols, src.h}, false, frac});
    }
    return b;
}

std::vector<Fill> NightTerrain::cut_into_cells(const std::vector<Vec2>& outline) {
    std::vector<Fill> fills;
    if (outline.size() < 3) return fills;
    double x0 = INF, x1 = -INF, y0 = INF, y1 = -INF;
    for (Vec2 p : outline) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    // Keeps the part of a polygon on one side of a vertical (axis 0) or horizontal line. Walking
    // the edges in order, it keeps each inside point and adds a point wherever an edge crosses. A
    // crossing edge has one end on each side, so cb - ca is never zero there.
    auto clip = [](const std::vector<Vec2>& poly, int axis, double value, bool keep_above) {
        std::vector<Vec2> out;
        auto inside = [&](Vec2 p) {
            const double c = axis == 0 ? p.x : p.y;
            return keep_above ? c >= value : c <= value;
        };
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            const bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            if (ia != ib) {
                const double ca = axis == 0 ? a.x : a.y, cb = axis == 0 ? b.x : b.y;
                const double t = (value - ca) / (cb - ca);
                out.push_back(a + (b - a) * t);
            }
        }
        return out;
    };
    // The range covers every cell the outline's box reaches: x from 300 to 700 gives 0 up to 3,
    // that is, three columns. Starting with floor also places negative coordinates in the right
    // cell.
    const int ix0 = static_cast<int>(std::floor(x0 / CELL)), ix1 = static_cast<int>(std::ceil(x1 / CELL));
    const int iy0 = static_cast<int>(std::floor(y0 / CELL)), iy1 = static_cast<int>(std::ceil(y1 / CELL));
    for (int ix = ix0; ix < ix1; ++ix)
        for (int iy = iy0; iy < iy1; ++iy) {
            const double cx = ix * CELL, cy = iy * CELL;
            std::vector<Vec2> poly = clip(outline, 0, cx, true);
            poly = clip(poly, 0, cx + CELL, false);
            poly = clip(poly, 1, cy, true);
            poly = clip(poly, 1, cy + CELL, false);
            // Fewer than three points means the outline has no area in this cell.
            if (poly.size() < 3) continue;
            Fill f;
            for (Vec2 p : poly) {
                // Mirroring makes the picture meet itself at cell borders: at x 320, cell 0 gives
                // u 1, and cell 1 gives 0 turned into 1.
                double u = (p.x - cx) / CELL, v = (p.y - cy) / CELL;
                if (posmod(ix, 2) == 1) u = 1.0 - u;
                if (posmod(iy, 2) == 1) v = 1.0 - v;
                f.uv.push_back({u, v});
            }
            f.polygon = std::move(poly);
            fills.push_back(std::move(f));
        }
    return fills;
}

// hp is part of the key because damage changes how beams look. Order counts too, so the same tiles
// in another order are prepared afresh, while a move that doesn't show in four decimals reuses the
// old meshes.
std::string NightTerrain::cache_key(const std::vector<Tile>& tiles) {
    std::string key;
    char buf[128];
    for (const Tile& t : tiles) {
        std::snprintf(buf, sizeof buf, "%.4f,%.4f,%.4f,%.4f,%d,%d;", t.rect.x, t.rect.y, t.rect.w,
                      t.rect.h, t.hp, t.thin ? 1 : 0);
        key += buf;
    }
    return key;
}

namespace {
void add_fill(Mesh& mesh, const Fill& f) {
    const double size = art::SHORE_STONE.width;
    // The triangles fan out from the first point, so five points give 0-1-2, 0-2-3 and 0-3-4. This
    // needs a shape whose every point can be reached from the first in a straight line.
    for (std::size_t i = 1; i + 1 < f.polygon.size(); ++i)
        for (std::size_t k : {std::size_t{0}, i, i + 1})
            mesh.vertices.push_back({f.polygon[k], WHITE, f.uv[k] * size});
}
}  // namespace

// The reference points at a member that the next call with a different tile set overwrites, so
// callers should use it before then.
const PreparedGround& NightTerrain::prepare(const std::vector<Tile>& tiles) {
    std::string key = cache_key(tiles);
    if (has_ground_ && key == ground_.key) return ground_;
    ++prepares;
    has_ground_ = true;
    PreparedGround g;
    g.key = std::move(key);

    // Only live tiles take part; destroyed ones are never drawn.
    std::vector<Tile> live;
    for (const Tile& t : tiles)
        if (t.hp != 0) live.push_back(t);

    // These pointers lead into live, which therefore must not grow or be reordered from here on.
    std::vector<const Tile*> post_tiles;
    for (const Tile& t : live)
        if (is_post(t, live)) {
            post_tiles.push_back(&t);
            g.posts.push_back(t.rect);
        }

    g.edges = boundaries(live);
    // Moss on upright edges may not swamp a narrow tile: a width of 20 limits it to 11, a width of
    // 10 to the minimum of 6. An edge merged from several tiles takes the narrowest limit among
    // them.
    for (BoundaryEdge& e : g.edges) {
        if (e.side != Side::left && e.side != Side::right) continue;
        for (const Tile& t : live) {
            if (!solid(t)) continue;
            const double edge_x = e.side == Side::left ? t.rect.x : t.rect.right();
            if (edge_x != e.axis) continue;
            if (t.rect.y < e.span.end && e.span.start < t.rect.bottom())
                e.moss_width = std::min(e.moss_width, std::max(6.0, 0.55 * t.rect.w));
        }
    }
    // Marks edges that lie wholly along a side of a post, within 0.1, so the ribbon builder can
    // tell them from edges of the stone mass.
    std::vector<bool> owned(g.edges.size(), false);
    for (std::size_t i = 0; i < g.edges.size(); ++i) {
        const BoundaryEdge& e = g.edges[i];
        for (const Rect& p : g.posts) {
            const double axis = side_axis(p, e.side);
            const bool horizontal = horizontal_side(e.side);
            const double lo = horizontal ? p.x : p.y, hi = horizontal ? p.right() : p.bottom();
            if (std::abs(e.axis - axis) <= 0.1 && e.span.start >= lo - 0.1 && e.span.end <= hi + 0.1)
                owned[i] = true;
        }
    }
    g.moss = build_moss_ribbon(g.edges, owned);

    for (const Tile& t : live) {
        if (!solid(t) || std::find(post_tiles.begin(), post_tiles.end(), &t) != post_tiles.end())
            continue;
        const Rect& r = t.rect;
        const Vec2 corners[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
        // The bits name the quarters around a corner that hold stone: 1 upper left, 2 upper right,
        // 4 lower right, 8 lower left. Each entry is the tile's own quarter, so a corner is
        // rounded only when no other stone meets it; the top left corner, for example, needs
        // exactly 4.
        static constexpr int OUTER_MASK[4] = {4, 8, 1, 2};
        std::vector<Vec2> outline;
        for (int c = 0; c < 4; ++c) {
            const Vec2 p = corners[c];
            int mask = 0;
            if (solid_at(p + Vec2{-0.2, -0.2}, live)) mask |= 1;
            if (solid_at(p + Vec2{0.2, -0.2}, live)) mask |= 2;
            if (solid_at(p + Vec2{0.2, 0.2}, live)) mask |= 4;
            if (solid_at(p + Vec2{-0.2, 0.2}, live)) mask |= 8;
            const MossCorner* curve = mask == OUTER_MASK[c] ? g.moss.corner(p) : nullptr;
            if (curve) outline.insert(outline.end(), curve->points.begin(), curve->points.end());
            else outline.push_back(p);
        }
        for (Fill& f : cut_into_cells(outline)) g.fills.push_back(std::move(f));
    }
    // Stone under the inside of rounded concave corners.
    for (const auto& [point, corner] : g.moss.corners) {
        if (corner.convex || !corner.show) continue;
        const Vec2 c{point.first, point.second};
        const int ix = static_cast<int>(std::floor(c.x / CELL)), iy = static_cast<int>(std::floor(c.y / CELL));
        Fill f;
        // The corner point goes first because add_fill fans its triangles out from it to the
        // curve.
        f.polygon.push_back(c);
        for (Vec2 p : corner.points) f.polygon.push_back(p);
        for (Vec2 p : f.polygon) {
            // The whole patch uses the cell of its corner point, with the same mirroring as
            // cut_into_cells, so the stone picture carries on from the fills around it.
            double u = (p.x - ix * CELL) / CELL, v = (p.y - iy * CELL) / CELL;
            if (posmod(ix, 2) == 1) u = 1.0 - u;
            if (posmod(iy, 2) == 1) v = 1.0 - v;
            f.uv.push_back({u, v});
        }
        g.fills.push_back(std::move(f));
    }
    g.stone.picture = &art::SHORE_STONE;
    for (const Fill& f : g.fills) add_fill(g.stone, f);

    g.pillars.picture = &art::PILLAR;
    for (const Rect& p : g.posts)
        for (const PostPiece& piece : post_pieces(p, true, true))
            g.pillars.rect(piece.dest, piece.source, WHITE, false, piece.mirrored);

    for (const Tile& t : live) {
        if (solid(t)) continue;
        const BeamLayout b = beam_layout(t, live);
        // A new mesh starts only when the picture changes, so wood, wood, stone, wood makes three
        // runs. Gathering all wood into one would change which beam is drawn over which.
        if (g.beam_runs.empty() || g.beam_runs.back().picture != b.picture)
            g.beam_runs.push_back(Mesh{b.picture, {}});
        Mesh& mesh = g.beam_runs.back();
        const double thickness = b.vertical ? t.rect.w : t.rect.h;
        const double s0 = b.vertical ? t.rect.y : t.rect.x;
        const double a0 = b.vertical ? t.rect.x : t.rect.y;
        for (const BeamPiece& piece : b.pieces) {
            const Rect& d = piece.dest;
            Vec2 pos[4] = {{d.x, d.y}, {d.right(), d.y}, {d.right(), d.bottom()}, {d.x, d.bottom()}};
            double u0 = piece.source.x, u1 = piece.source.right();
            if (piece.mirrored) std::swap(u0, u1);
            const Vec2 uv[4] = {{u0, piece.source.y}, {u1, piece.source.y},
                                {u1, piece.source.bottom()}, {u0, piece.source.bottom()}};
            Color color[4];
            for (int k = 0; k < 4; ++k) {
                // Damage travels in the vertex colour: red is 3.5 for hp 2 and 4 for hp 1, green
                // is the distance along the beam in units of twelve thicknesses, and blue is the
                // place across it.
                if (piece.fracture > 0.0)
                    color[k] = {3.0 + piece.fracture, (pos[k].x - s0) / (12.0 * thickness),
                                (pos[k].y - a0) / thickness, 1.0};
                // The swap turns the horizontal layout upright. It has to follow the colour, which
                // reads x as along and y as across.
                if (b.vertical) pos[k] = {pos[k].y, pos[k].x};
            }
            mesh.quad(pos, uv, color);
        }
    }
    ground_ = std::move(g);
    return ground_;
}

}  // namespace yw::present
