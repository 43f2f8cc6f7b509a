// The snail clings to the outline traced by its centre around the solid terrain: the boundary of
// the union of all live solid tiles, each grown by HALF. The outline is a graph of corner and
// split points, cached until the live solid tiles change.

#include "core/snail_motion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <ranges>
#include <unordered_map>

#include "core/world.h"

namespace yw {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

double dist(Vec2 a, Vec2 b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

double sign(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// Equal within 0.00001, relative for magnitudes above 1.
bool near_equal(double a, double b) {
    if (a == b) return true;
    const double tolerance = std::max(0.00001, 0.00001 * std::abs(a));
    return std::abs(a - b) < tolerance;
}
bool near_equal(Vec2 a, Vec2 b) { return near_equal(a.x, b.x) && near_equal(a.y, b.y); }

Vec2 clamp_to_edge(Vec2 p, Vec2 a, Vec2 b) {
    return {std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)),
            std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y))};
}

bool solid_live(const Tile& t) { return t.hp != 0 && !t.thin; }

}  // namespace

void SnailMotion::rebuild(const std::vector<Tile>& terrain) {
    // Compare against the cached key in place: no allocation in the common, unchanged case.
    std::size_t n = 0;
    bool same = true;
    for (const Tile& t : terrain) {
        if (!solid_live(t)) continue;
        if (n >= signature.size() || !(signature[n] == t.rect)) {
            same = false;
            break;
        }
        ++n;
    }
    if (same && n == signature.size()) return;

    ++rebuilds;
    signature.clear();
    for (const Tile& t : terrain) {
        if (solid_live(t)) signature.push_back(t.rect);
    }
    ++generation_;
    nodes.clear();
    links.clear();
    edges.clear();
    std::vector<std::vector<double>> link_lengths;

    std::vector<Rect> blocks;
    blocks.reserve(signature.size());
    for (const Rect& r : signature) blocks.push_back(grow(r, HALF));

    std::vector<double> xs;
    std::vector<double> ys;
    for (const Rect& b : blocks) {
        xs.push_back(b.x);
        xs.push_back(b.right());
        ys.push_back(b.y);
        ys.push_back(b.bottom());
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    // Nodes by their coordinates, equal as == has them (so -0 is 0); a point with a NaN in it
    // equals no node and always makes a new one.
    struct PointKey {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& k) const {
            return std::hash<std::uint64_t>{}(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
        }
    };
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, int, PointKey> node_index;
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v == 0.0 ? 0.0 : v); };
    auto node_at = [&](Vec2 p) {
        const bool comparable = !std::isnan(p.x) && !std::isnan(p.y);
        if (comparable) {
            const auto found = node_index.find({bits(p.x), bits(p.y)});
            if (found != node_index.end()) return found->second;
            node_index.emplace(std::pair{bits(p.x), bits(p.y)}, static_cast<int>(nodes.size()));
        }
        nodes.push_back(p);
        links.emplace_back();
        link_lengths.emplace_back();
        return static_cast<int>(nodes.size()) - 1;
    };
    auto add_piece = [&](Vec2 a, Vec2 b, Vec2 normal) {
        const Vec2 probe = (a + b) / 2.0 + normal * 0.1;
        for (const Rect& block : blocks) {
            if (point_inside(block, probe)) return;  // interior of the union
        }
        const int na = node_at(a);
        const int nb = node_at(b);
        std::vector<int>& la = links[static_cast<std::size_t>(na)];
        if (std::find(la.begin(), la.end(), nb) != la.end()) return;
        la.push_back(nb);
        links[static_cast<std::size_t>(nb)].push_back(na);
        const double length = dist(a, b);
        link_lengths[static_cast<std::size_t>(na)].push_back(length);
        link_lengths[static_cast<std::size_t>(nb)].push_back(length);
        edges.push_back(OutlineEdge{na, nb, normal});
    };
    // A face on the fixed line at `at`, running from lo to hi along the other axis, cut at every
    // block coordinate that lies on it.
    auto face = [&](bool horizontal, double at, double lo, double hi, Vec2 normal) {
        auto point = [&](double along) { return horizontal ? Vec2{along, at} : Vec2{at, along}; };
        double from = lo;
        for (double split : horizontal ? xs : ys) {
            if (split <= lo) continue;
            if (split > hi) break;
            add_piece(point(from), point(split), normal);
            from = split;
        }
    };
    for (const Rect& b : blocks) {
        face(true, b.y, b.x, b.right(), {0.0, -1.0});
        face(true, b.bottom(), b.x, b.right(), {0.0, 1.0});
        face(false, b.x, b.y, b.bottom(), {-1.0, 0.0});
        face(false, b.right(), b.y, b.bottom(), {1.0, 0.0});
    }
    link_from_.assign(1, 0);
    link_to_.clear();
    link_length_.clear();
    for (std::size_t u = 0; u < links.size(); ++u) {
        link_to_.insert(link_to_.end(), links[u].begin(), links[u].end());
        link_length_.insert(link_length_.end(), link_lengths[u].begin(), link_lengths[u].end());
        link_from_.push_back(static_cast<int>(link_to_.size()));
    }
    buckets_.fill(nodes, edges);
    boxes_.clear();
    for (const OutlineEdge& e : edges) {
        const Vec2 a = nodes[static_cast<std::size_t>(e.a)];
        const Vec2 b = nodes[static_cast<std::size_t>(e.b)];
        boxes_.push_back(
            {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)});
    }
    // The connected pieces, node by node, then a tree over the edges of each.
    std::vector<int> node_piece(nodes.size(), -1);
    int pieces = 0;
    for (std::size_t start = 0; start < nodes.size(); ++start) {
        if (node_piece[start] >= 0) continue;
        std::vector<int> stack{static_cast<int>(start)};
        node_piece[start] = pieces;
        while (!stack.empty()) {
            const int u = stack.back();
            stack.pop_back();
            for (const int w : links[static_cast<std::size_t>(u)]) {
                if (node_piece[static_cast<std::size_t>(w)] < 0) {
                    node_piece[static_cast<std::size_t>(w)] = pieces;
                    stack.push_back(w);
                }
            }
        }
        ++pieces;
    }
    piece_.clear();
    for (const OutlineEdge& e : edges) piece_.push_back(node_piece[static_cast<std::size_t>(e.a)]);
    tree_.clear();
    tree_edges_.clear();
    piece_root_.assign(static_cast<std::size_t>(pieces), -1);
    for (int k = 0; k < pieces; ++k) {
        std::vector<int> items;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (piece_[i] == k) items.push_back(static_cast<int>(i));
        }
        if (items.empty()) continue;
        piece_root_[static_cast<std::size_t>(k)] = static_cast<int>(tree_.size());
        tree_.emplace_back();
        build_tree(items, 0, items.size(), tree_.size() - 1);
    }
    // Each sum of crawl lengths rounds at most once per link; twice that number of links,
    // and then some, bounds how far two sums of the same way can drift apart.
    spread_ = 8.0 * (static_cast<double>(nodes.size()) + 2.0) * 0x1p-53;
}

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
        const Vec2 q = clamp_to_edge(p, nodes[static_cast<std::size_t>(e.a)],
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

// Fills tree node `slot` with items[begin, end); a branch's children are made in pairs.
void SnailMotion::build_tree(std::vector<int>& items, std::size_t begin, std::size_t end,
                             std::size_t slot) {
    EdgeBox box = boxes_[static_cast<std::size_t>(items[begin])];
    for (std::size_t k = begin; k < end; ++k) {
        const EdgeBox& b = boxes_[static_cast<std::size_t>(items[k])];
        box = {std::min(box.x0, b.x0), std::max(box.x1, b.x1), std::min(box.y0, b.y0),
               std::max(box.y1, b.y1)};
    }
    if (end - begin <= 4) {
        tree_[slot] = {box, static_cast<int>(tree_edges_.size()), static_cast<int>(end - begin)};
        tree_edges_.insert(tree_edges_.end(), items.begin() + static_cast<std::ptrdiff_t>(begin),
                           items.begin() + static_cast<std::ptrdiff_t>(end));
        return;
    }
    // Halve along the longer side, by the middles of the edges.
    const bool across_x = box.x1 - box.x0 >= box.y1 - box.y0;
    keyed_.clear();
    for (std::size_t k = begin; k < end; ++k) {
        const EdgeBox& b = boxes_[static_cast<std::size_t>(items[k])];
        const double middle = across_x ? b.x0 + b.x1 : b.y0 + b.y1;
        keyed_.emplace_back(std::isnan(middle) ? INF : middle, items[k]);  // keeps the order strict
    }
    std::nth_element(keyed_.begin(),
                     keyed_.begin() + static_cast<std::ptrdiff_t>((end - begin) / 2), keyed_.end());
    for (std::size_t k = begin; k < end; ++k) items[k] = keyed_[k - begin].second;
    const std::size_t half = begin + (end - begin) / 2;
    const std::size_t children = tree_.size();
    tree_.emplace_back();
    tree_.emplace_back();
    tree_[slot] = {box, static_cast<int>(children), 0};
    build_tree(items, begin, half, children);
    build_tree(items, half, end, children + 1);
}

template <class Visit, class Limit>
void SnailMotion::edges_near(int piece, Vec2 t, Visit&& visit, Limit&& limit) const {
    const int root = piece_root_[static_cast<std::size_t>(piece)];
    if (root < 0) return;
    // A box farther than the limit by more than any rounding of the distances holds no edge
    // within it.
    auto beyond = [&](const EdgeBox& b) {
        const double dx = std::max({b.x0 - t.x, t.x - b.x1, 0.0});
        const double dy = std::max({b.y0 - t.y, t.y - b.y1, 0.0});
        const double l = limit();
        return dx * dx + dy * dy > l * l * (1.0 + 1e-9);
    };
    int stack[128];
    int top = 0;
    stack[top++] = root;
    while (top > 0) {
        const TreeNode& n = tree_[static_cast<std::size_t>(stack[--top])];
        if (beyond(n.box)) continue;
        if (n.count > 0) {
            for (int k = n.first; k < n.first + n.count; ++k)
                visit(tree_edges_[static_cast<std::size_t>(k)]);
            continue;
        }
        // The nearer child first, so the limit falls before the other is looked at.
        const auto gap = [&](const EdgeBox& b) {
            const double dx = std::max({b.x0 - t.x, t.x - b.x1, 0.0});
            const double dy = std::max({b.y0 - t.y, t.y - b.y1, 0.0});
            return dx * dx + dy * dy;
        };
        const int near = n.first;
        const bool swap = gap(tree_[static_cast<std::size_t>(near) + 1].box) <
                          gap(tree_[static_cast<std::size_t>(near)].box);
        stack[top++] = swap ? near : near + 1;
        stack[top++] = swap ? near + 1 : near;
    }
}

void SnailMotion::crawl_lengths(int a, double la, int b, double lb, const Vec2* from,
                                std::vector<double>& length, std::vector<int>* first) const {
    const std::size_t count = nodes.size();
    length.assign(count, INF);
    if (first) first->assign(count, -1);
    visited_.assign(count, 0);
    // Nodes are settled in order of (length, index): a heap with that order picks exactly the
    // node that a scan for the smallest length, first index on ties, would pick.
    heap_.clear();
    auto later = [](const std::pair<double, int>& x, const std::pair<double, int>& y) {
        return x > y;
    };
    auto push = [&](double l, int node) {
        heap_.emplace_back(l, node);
        std::push_heap(heap_.begin(), heap_.end(), later);
    };
    for (const auto& [end, l] : {std::pair{a, la}, std::pair{b, lb}}) {
        if (end < 0) continue;
        length[static_cast<std::size_t>(end)] = l;
        if (first) (*first)[static_cast<std::size_t>(end)] = end;
    }
    for (const int end : {a, b}) {
        if (end >= 0) push(length[static_cast<std::size_t>(end)], end);
    }
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const auto [l, pick] = heap_.back();
        heap_.pop_back();
        const std::size_t u = static_cast<std::size_t>(pick);
        if (visited_[u] || l != length[u]) continue;  // settled, or a stale entry
        visited_[u] = 1;
        const bool at_node = from && near_equal(*from, nodes[u]);
        const double lu = length[u];
        for (int k = link_from_[u]; k < link_from_[u + 1]; ++k) {
            const int next = link_to_[static_cast<std::size_t>(k)];
            const std::size_t w = static_cast<std::size_t>(next);
            const double through = lu + link_length_[static_cast<std::size_t>(k)];
            if (through < length[w]) {
                length[w] = through;
                if (first) (*first)[w] = at_node ? next : (*first)[u];
                push(through, next);
            }
        }
    }
}

void SnailMotion::lengths_from(const OutlineContact& contact) const {
    const Vec2 cp = contact.point;
    if (lengths_generation_ == generation_ && lengths_edge_ == contact.edge &&
        std::memcmp(&lengths_point_, &cp, sizeof cp) == 0) {
        return;
    }
    const OutlineEdge& on = edges[static_cast<std::size_t>(contact.edge)];
    crawl_lengths(on.a, dist(nodes[static_cast<std::size_t>(on.a)], cp), on.b,
                  dist(nodes[static_cast<std::size_t>(on.b)], cp), &cp, length_, &first_);
    lengths_generation_ = generation_;
    lengths_edge_ = contact.edge;
    lengths_point_ = cp;
}

const std::vector<double>& SnailMotion::from_node(int node) const {
    ++anchor_clock_;
    Anchor* pick = &anchors_[0];
    for (Anchor& a : anchors_) {
        if (a.generation == generation_ && a.node == node) {
            a.used = anchor_clock_;
            return a.length;
        }
        if (a.used < pick->used) pick = &a;
    }
    crawl_lengths(node, 0.0, -1, 0.0, nullptr, pick->length, nullptr);
    pick->generation = generation_;
    pick->node = node;
    pick->used = anchor_clock_;
    return pick->length;
}

bool SnailMotion::crowded(int edge) const {
    if (crowded_generation_ == generation_ && crowded_edge_ == edge) return crowded_;
    const OutlineEdge& on = edges[static_cast<std::size_t>(edge)];
    const Vec2 a = nodes[static_cast<std::size_t>(on.a)];
    const Vec2 b = nodes[static_cast<std::size_t>(on.b)];
    // Twice the widest tolerance near_equal could allow anywhere on the edge.
    const double tx = 2.0 * std::max(0.00001, 0.00001 * std::max(std::abs(a.x), std::abs(b.x)));
    const double ty = 2.0 * std::max(0.00001, 0.00001 * std::max(std::abs(a.y), std::abs(b.y)));
    crowded_ = false;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        if (static_cast<int>(n) == on.a || static_cast<int>(n) == on.b) continue;
        const Vec2 p = nodes[n];
        if (p.x >= std::min(a.x, b.x) - tx && p.x <= std::max(a.x, b.x) + tx &&
            p.y >= std::min(a.y, b.y) - ty && p.y <= std::max(a.y, b.y) + ty) {
            crowded_ = true;
        }
    }
    crowded_generation_ = generation_;
    crowded_edge_ = edge;
    return crowded_;
}

// The search's crawl length of node n from a point between the ends a and b of the contact edge
// is la or lb plus a sum of link lengths, rounded link by link along the way the search took.
// The sum from a alone (or b alone) along its own shortest way rounds differently, but never
// by more than the spread relative to the length. So with bounds on every length the search
// would find, each of its choices (which edge, which end, which first step) is settled here when
// the bounds leave only one answer; otherwise the search itself must run.
std::optional<Vec2> SnailMotion::bounded_destination(const OutlineContact& contact,
                                                     Vec2 target) const {
    const OutlineEdge& on = edges[static_cast<std::size_t>(contact.edge)];
    const Vec2 a = nodes[static_cast<std::size_t>(on.a)];
    const Vec2 b = nodes[static_cast<std::size_t>(on.b)];
    const Vec2 cp = contact.point;
    if (!(std::isfinite(target.x) && std::isfinite(target.y))) return std::nullopt;
    if (!(clamp_to_edge(cp, a, b) == cp) || crowded(contact.edge)) return std::nullopt;
    const bool at_a = near_equal(cp, a);
    const bool at_b = near_equal(cp, b);
    if (at_a && at_b) return std::nullopt;
    const double la = dist(a, cp);
    const double lb = dist(b, cp);
    const std::vector<double>& from_a = from_node(on.a);
    const std::vector<double>& from_b = from_node(on.b);
    const double down = 1.0 - spread_;
    const double up = 1.0 + spread_;

    // The ways a crawl can begin, each as the first step it gives and the lengths of the ways
    // that begin so: from a point between the ends, towards either end; from a point at an end,
    // towards the other end or along any other link of that end.
    struct Start {
        int node;
        double offset;
        const std::vector<double>* from;
    };
    std::array<Start, 5> starts;
    std::size_t start_count = 0;
    int at = -1;  // the end the contact point is at, if any
    if (!at_a && !at_b) {
        starts[start_count++] = {on.a, la, &from_a};
        starts[start_count++] = {on.b, lb, &from_b};
    } else {
        at = at_a ? on.a : on.b;
        const int other = at_a ? on.b : on.a;
        starts[start_count++] = {other, at_a ? lb : la, at_a ? &from_b : &from_a};
        const double l_at = at_a ? la : lb;
        const std::size_t u = static_cast<std::size_t>(at);
        for (int k = link_from_[u]; k < link_from_[u + 1]; ++k) {
            const int next = link_to_[static_cast<std::size_t>(k)];
            // A link no longer than the way from the contact point to the node could give the
            // node itself a shorter way round; a second node at the contact point, more fans.
            if (!(link_length_[static_cast<std::size_t>(k)] > l_at) ||
                near_equal(cp, nodes[static_cast<std::size_t>(next)])) {
                return std::nullopt;
            }
            if (next == other) continue;
            if (start_count == starts.size()) return std::nullopt;
            starts[start_count++] = {next, l_at + link_length_[static_cast<std::size_t>(k)],
                                     &from_node(next)};
        }
    }

    candidates_.clear();
    double best_hi = INF;
    auto consider = [&](int i) {
        const EdgeBox& box = boxes_[static_cast<std::size_t>(i)];
        const Vec2 q{std::clamp(target.x, box.x0, box.x1), std::clamp(target.y, box.y0, box.y1)};
        const double dx = q.x - target.x;
        const double dy = q.y - target.y;
        // Far enough off for its score to be above one that is surely smaller (with room for
        // the rounding of the root and the square).
        if (dx * dx + dy * dy > best_hi * best_hi * (1.0 + 1e-12)) return;
        const double off = dist(q, target);
        if (off > best_hi) return;
        Candidate c{i, q, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        if (i == contact.edge) {
            c.lo = c.hi = off + dist(cp, q) * 0.001;
        } else {
            const OutlineEdge& e = edges[static_cast<std::size_t>(i)];
            const Vec2 ea = nodes[static_cast<std::size_t>(e.a)];
            const Vec2 eb = nodes[static_cast<std::size_t>(e.b)];
            const std::size_t na = static_cast<std::size_t>(e.a);
            const std::size_t nb = static_cast<std::size_t>(e.b);
            const double fa = std::min(la + from_a[na], lb + from_b[na]);
            const double fb = std::min(la + from_a[nb], lb + from_b[nb]);
            if (fa == INF && fb == INF) return;  // another, unconnected piece of terrain
            const double da = dist(ea, q);
            const double db = dist(eb, q);
            c.via_a_lo = fa * down + da;
            c.via_a_hi = fa * up + da;
            c.via_b_lo = fb * down + db;
            c.via_b_hi = fb * up + db;
            c.lo = off + std::min(c.via_a_lo, c.via_b_lo) * 0.001;
            c.hi = off + std::min(c.via_a_hi, c.via_b_hi) * 0.001;
        }
        candidates_.push_back(c);
        best_hi = std::min(best_hi, c.hi);
    };
    edges_near(piece_[static_cast<std::size_t>(contact.edge)], target, consider,
               [&] { return best_hi; });

    // Every edge whose score might be the smallest, and every end it might head for, must
    // lead to the same point; edges with the very same score (several that end in the node
    // nearest the target) usually do.
    std::optional<Vec2> answer;
    auto agree = [&](Vec2 p) {
        if (answer && !(*answer == p)) return false;
        answer = p;
        return true;
    };
    // The first step towards `end`: the start whose ways to it are surely shorter than those of
    // every other start.
    auto first_step = [&](int end) -> std::optional<Vec2> {
        if (end == at) return nodes[static_cast<std::size_t>(at)];  // its own first step
        const std::size_t n = static_cast<std::size_t>(end);
        for (std::size_t i = 0; i < start_count; ++i) {
            const double mine = (starts[i].offset + (*starts[i].from)[n]) * up;
            bool shortest = true;
            for (std::size_t j = 0; j < start_count && shortest; ++j) {
                shortest = j == i || mine < (starts[j].offset + (*starts[j].from)[n]) * down;
            }
            if (shortest) return nodes[static_cast<std::size_t>(starts[i].node)];
        }
        return std::nullopt;
    };
    for (const Candidate& c : candidates_) {
        if (c.lo > best_hi) continue;  // surely beaten
        if (c.edge == contact.edge) {
            if (!agree(c.q)) return std::nullopt;
            continue;
        }
        const OutlineEdge& e = edges[static_cast<std::size_t>(c.edge)];
        const bool may_a = !(c.via_a_lo > c.via_b_hi);  // via a <= via b is possible
        const bool may_b = !(c.via_a_hi <= c.via_b_lo);
        for (const auto& [may, end] : {std::pair{may_a, e.a}, std::pair{may_b, e.b}}) {
            if (!may) continue;
            if (near_equal(nodes[static_cast<std::size_t>(end)], cp)) {
                if (!agree(c.q)) return std::nullopt;
                continue;
            }
            const std::optional<Vec2> first = first_step(end);
            if (!first || !agree(*first)) return std::nullopt;
        }
    }
    return answer;
}

Vec2 SnailMotion::destination(const OutlineContact& contact, Vec2 target) const {
    if (contact.edge < 0 || static_cast<std::size_t>(contact.edge) >= edges.size()) {
        return contact.point;
    }
    if (const std::optional<Vec2> quick = bounded_destination(contact, target)) return *quick;
    const Vec2 cp = contact.point;
    lengths_from(contact);

    // The edge with the smallest score, the first in list order on ties. The crawl only ever
    // adds to an edge's distance from the target, so edges farther off than the best score
    // so far cannot win and are never looked at.
    int kept = -1;
    double kept_score = 0.0;
    Vec2 kept_q;
    double kept_via_a = 0.0;
    double kept_via_b = 0.0;
    auto consider = [&](int i) {
        const OutlineEdge& e = edges[static_cast<std::size_t>(i)];
        const Vec2 a = nodes[static_cast<std::size_t>(e.a)];
        const Vec2 b = nodes[static_cast<std::size_t>(e.b)];
        const Vec2 q = clamp_to_edge(target, a, b);
        const double off = dist(q, target);
        if (kept >= 0 && off > kept_score) return;
        const double via_a = length_[static_cast<std::size_t>(e.a)] + dist(a, q);
        const double via_b = length_[static_cast<std::size_t>(e.b)] + dist(b, q);
        const double travel = i == contact.edge ? dist(cp, q) : std::min(via_a, via_b);
        if (travel == INF) return;  // another, unconnected piece of terrain
        const double score = off + travel * 0.001;
        if (kept < 0 || score < kept_score || (score == kept_score && i < kept)) {
            kept = i;
            kept_score = score;
            kept_q = q;
            kept_via_a = via_a;
            kept_via_b = via_b;
        }
    };
    if (std::isfinite(target.x) && std::isfinite(target.y)) {
        edges_near(piece_[static_cast<std::size_t>(contact.edge)], target, consider,
                   [&] { return kept >= 0 ? kept_score : INF; });
    } else {
        for (int i = 0; i < static_cast<int>(edges.size()); ++i) consider(i);
    }
    if (kept < 0) return cp;
    const OutlineEdge& e = edges[static_cast<std::size_t>(kept)];
    const int end = kept_via_a <= kept_via_b ? e.a : e.b;
    if (kept == contact.edge || near_equal(nodes[static_cast<std::size_t>(end)], cp)) {
        return kept_q;
    }
    return nodes[static_cast<std::size_t>(first_[static_cast<std::size_t>(end)])];
}

void SnailMotion::step(World& w, Actor& e, double dt) {
    // The tiles of this step are those the outline was last checked against: nothing to do.
    const std::uint64_t tiles = w.tiles_version();
    if (tiles == 0 || tiles != checked_tiles_ || generation_ != checked_generation_) {
        rebuild(w.terrain);
        checked_tiles_ = tiles;
        checked_generation_ = generation_;
    }
    const Vec2 origin = e.pos;
    e.bite_feedback = std::max(0.0, e.bite_feedback - dt);
    e.hop_timer = std::max(0.0, e.hop_timer - dt);
    e.snail_air = std::max(0.0, e.snail_air - dt);

    const Vec2 frog = center(w.player);
    const std::optional<OutlineContact> contact = nearest_clinging(center(e));
    bool clings = contact && e.snail_air <= 0.0;
    if (clings) {
        const OutlineEdge& face = edges[static_cast<std::size_t>(contact->edge)];
        e.pos = contact->point - e.size / 2.0;
        e.snail_normal = face.normal;
        e.grounded = true;
        e.support.clear();
        e.vel = {};
        if (carries(e, Verb::hop) && e.hop_timer <= 0.0) {
            // Straight away from the face: up from a floor, down from a ceiling, off a wall.
            e.vel = e.snail_normal * HOP_SPEED;
            e.snail_air = HOP_AIR_TIME;
            e.hop_timer = HOP_PERIOD;
            w.emit("hop", center(e));
            clings = false;
        } else if (carries(e, Verb::chase) && dist(center(e), frog) > CHASE_DEAD_ZONE) {
            const Vec2 goal = destination(*contact, frog);
            const Vec2 to_goal = goal - contact->point;
            const double room = dist(goal, contact->point);
            const double most = SPEED * dt;
            const Vec2 motion = room <= most ? to_goal : to_goal * (most / room);
            e.pos += motion;
            e.vel = motion / dt;
            const double along = motion.x * -e.snail_normal.y + motion.y * e.snail_normal.x;
            if (std::abs(along) > 0.001) e.snail_facing = sign(along);
        }
    } else {
        e.snail_normal = {0.0, -1.0};
    }

    if (!clings) {
        if (e.snail_air <= 0.0) {
            e.vel.x = carries(e, Verb::chase) ? sign(frog.x - center(e).x) * SPEED : 0.0;
            if (e.grounded && carries(e, Verb::hop) && e.hop_timer <= 0.0) {
                e.vel.y = -HOP_SPEED;
                e.hop_timer = HOP_PERIOD;
                e.snail_air = HOP_AIR_TIME;
                e.grounded = false;
                e.support.clear();
                w.emit("hop", center(e));
            }
        }
        e.vel.y = std::min(e.vel.y + GRAVITY * dt, OBJECT_FALL_CAP);
        w.move_body(e, dt);
    }

    e.snail_attached = clings;
    e.delta = e.pos - origin;
}

}  // namespace yw
