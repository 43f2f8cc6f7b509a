// Building the snail's outline: the boundary of the union of all live solid tiles, each grown by
// HALF, traced by the snail's centre. Every face of every grown tile is cut wherever another
// tile's edge line crosses it; a piece whose outside lies within some tile is interior and
// dropped, and the pieces that remain join at shared nodes into the outline, with corners at the
// concave and convex turns. The graph is rebuilt only when the live solid tiles change, and then
// indexed for the searches: flat link lists, buckets for the nearest contact, and per connected
// piece a tree of edge boxes for the destination search.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

#include "core/rect_rules.h"
#include "core/snail_geometry.h"
#include "core/snail_motion.h"

namespace yw {

using snail::dist;
using snail::INF;
using snail::solid_live;

void SnailMotion::rebuild(const std::vector<Tile>& terrain) {
    if (outline_current(terrain)) return;
    ++rebuilds;
    signature.clear();
    for (const Tile& t : terrain) {
        if (solid_live(t)) signature.push_back(t.rect);
    }
    ++generation_;
    std::vector<std::vector<double>> link_lengths;
    trace_outline(link_lengths);
    flatten_links(link_lengths);
    buckets_.fill(nodes, edges);
    index_pieces();
    // Each sum of crawl lengths rounds at most once per link; twice that number of links,
    // and then some, bounds how far two sums of the same way can drift apart.
    spread_ = 8.0 * (static_cast<double>(nodes.size()) + 2.0) * 0x1p-53;
}

bool SnailMotion::outline_current(const std::vector<Tile>& terrain) const {
    // Compared against the cached key in place: no allocation in the common, unchanged case.
    std::size_t n = 0;
    for (const Tile& t : terrain) {
        if (!solid_live(t)) continue;
        if (n >= signature.size() || !(signature[n] == t.rect)) return false;
        ++n;
    }
    return n == signature.size();
}

void SnailMotion::trace_outline(std::vector<std::vector<double>>& link_lengths) {
    nodes.clear();
    links.clear();
    edges.clear();
    link_lengths.clear();

    std::vector<Rect> blocks;
    blocks.reserve(signature.size());
    for (const Rect& r : signature) blocks.push_back(grow(r, HALF));

    // Every block coordinate, each once, in order: the cuts of the faces.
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
    // A piece survives if a point just outside its middle lies in no block; the first face to
    // produce a piece between two nodes keeps it, with its normal.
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
}

void SnailMotion::flatten_links(const std::vector<std::vector<double>>& link_lengths) {
    link_from_.assign(1, 0);
    link_to_.clear();
    link_length_.clear();
    for (std::size_t u = 0; u < links.size(); ++u) {
        link_to_.insert(link_to_.end(), links[u].begin(), links[u].end());
        link_length_.insert(link_length_.end(), link_lengths[u].begin(), link_lengths[u].end());
        link_from_.push_back(static_cast<int>(link_to_.size()));
    }
}

void SnailMotion::index_pieces() {
    boxes_.clear();
    for (const OutlineEdge& e : edges) {
        const Vec2 a = nodes[static_cast<std::size_t>(e.a)];
        const Vec2 b = nodes[static_cast<std::size_t>(e.b)];
        boxes_.push_back(
            {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)});
    }
    // The connected pieces, node by node: a snail never crawls from one piece to another.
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
    // A tree over the edges of each piece.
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

}  // namespace yw
