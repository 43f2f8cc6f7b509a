// The nearest outline point: where a snail would cling. Every step of every snail asks it, so
// the edges are kept in buckets of about 64 px: any edge within the cling distance of a point
// lies in that point's bucket, and only those few edges are looked at. The full scan over every
// edge (nearest) is the rule itself, and what the bucketed answer must always agree with.

#include <algorithm>
#include <ranges>

#include "core/snail_geometry.h"
#include "core/snail_motion.h"

namespace yw {
namespace {

// An edge's box grown a little past the cling distance, so that rounding never loses one.
Rect cling_box(Vec2 a, Vec2 b) {
    const double margin = SnailMotion::CLING_DISTANCE + 0.5;
    const double x0 = std::min(a.x, b.x) - margin;
    const double y0 = std::min(a.y, b.y) - margin;
    return {x0, y0, std::max(a.x, b.x) + margin - x0, std::max(a.y, b.y) + margin - y0};
}

}  // namespace

void SnailMotion::EdgeBuckets::fill(const std::vector<Vec2>& nodes,
                                    const std::vector<OutlineEdge>& edges) {
    cells.clear();
    cols = rows = 0;
    if (edges.empty()) return;
    auto box = [&](const OutlineEdge& e) {
        return cling_box(nodes[static_cast<std::size_t>(e.a)], nodes[static_cast<std::size_t>(e.b)]);
    };
    Rect all = box(edges.front());
    for (const OutlineEdge& e : edges) {
        const Rect r = box(e);
        const double x1 = std::max(all.right(), r.right());
        const double y1 = std::max(all.bottom(), r.bottom());
        all.x = std::min(all.x, r.x);
        all.y = std::min(all.y, r.y);
        all.w = x1 - all.x;
        all.h = y1 - all.y;
    }
    // Wide levels get coarser buckets rather than without bound; an extent that is no finite
    // number (a tile edge at 1e308 + 1e308) leaves one bucket for everything.
    cell = std::max({64.0, all.w / 256.0, all.h / 256.0});
    origin = all.position();
    auto count = [](double cells_across) {
        return cells_across >= 0.0 && cells_across <= 256.0 ? static_cast<int>(cells_across) + 1 : 1;
    };
    cols = count(all.w / cell);
    rows = count(all.h / cell);
    cells.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), {});
    // Clamped into the buckets before the cast, which is undefined for what an int cannot hold.
    auto index = [](double v, int n) { return !(v > 0.0) ? 0 : v >= n - 1 ? n - 1 : static_cast<int>(v); };
    auto col = [&](double x) { return index((x - origin.x) / cell, cols); };
    auto row = [&](double y) { return index((y - origin.y) / cell, rows); };
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Rect r = box(edges[i]);
        for (int cy = row(r.y); cy <= row(r.bottom()); ++cy) {
            for (int cx = col(r.x); cx <= col(r.right()); ++cx) {
                cells[static_cast<std::size_t>(cy) * static_cast<std::size_t>(cols) +
                      static_cast<std::size_t>(cx)]
                    .push_back(static_cast<int>(i));
            }
        }
    }
}

const std::vector<int>* SnailMotion::EdgeBuckets::at(Vec2 p) const {
    if (cells.empty()) return nullptr;
    const double fx = (p.x - origin.x) / cell;
    const double fy = (p.y - origin.y) / cell;
    // Outside every bucket (or not a number): no edge is near.
    if (!(fx >= 0.0 && fy >= 0.0 && fx < cols && fy < rows)) return nullptr;
    return &cells[static_cast<std::size_t>(fy) * static_cast<std::size_t>(cols) +
                  static_cast<std::size_t>(fx)];
}

template <class Indices>
std::optional<OutlineContact> SnailMotion::nearest_among(Vec2 p, const Indices& candidates) const {
    std::optional<OutlineContact> best;
    double best_sq = 0.0;
    for (const int i : candidates) {
        const OutlineEdge& e = edges[static_cast<std::size_t>(i)];
        const Vec2 q = snail::clamp_to_edge(p, nodes[static_cast<std::size_t>(e.a)],
                                     nodes[static_cast<std::size_t>(e.b)]);
        const double dx = q.x - p.x;
        const double dy = q.y - p.y;
        const double sq = dx * dx + dy * dy;
        if (!best || sq < best_sq) {
            best = OutlineContact{i, q, 0.0};
            best_sq = sq;
        }
    }
    if (best) best->distance = std::sqrt(best_sq);
    return best;
}

std::optional<OutlineContact> SnailMotion::nearest(Vec2 p) const {
    return nearest_among(p, std::views::iota(0, static_cast<int>(edges.size())));
}

std::optional<OutlineContact> SnailMotion::nearest_clinging(Vec2 p) const {
    // Any edge within the cling distance is in p's bucket, and so is every edge that ties
    // with it, so the first of the nearest is the same one nearest() finds.
    const std::vector<int>* near = buckets_.at(p);
    if (!near) return std::nullopt;
    std::optional<OutlineContact> best = nearest_among(p, *near);
    if (!best || !(best->distance < CLING_DISTANCE)) return std::nullopt;
    return best;
}

}  // namespace yw
