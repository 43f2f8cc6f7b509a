#pragma once
// The wall-crawling snail: it clings to the outline of the solid terrain (every live solid tile
// grown by half the snail's size), crawls along it towards the frog, springs away from the face
// it clings to, and falls like any other body once it lets go.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "core/records.h"

namespace yw {

class World;

struct OutlineEdge {
    int a = 0;  // node indices
    int b = 0;
    Vec2 normal;  // unit, pointing away from the terrain
    bool operator==(const OutlineEdge&) const = default;
};

struct OutlineContact {
    int edge = -1;
    Vec2 point;
    double distance = 0.0;
};

class SnailMotion {
public:
    static constexpr double HALF = 16.0;
    static constexpr double SPEED = 92.0;
    static constexpr double CLING_DISTANCE = 2.0;
    static constexpr double HOP_AIR_TIME = 0.28;

    // The rectangles of the live solid tiles the outline was built from, in terrain order.
    std::vector<Rect> signature;
    std::vector<Vec2> nodes;
    std::vector<std::vector<int>> links;
    std::vector<OutlineEdge> edges;

    // Rebuilds the outline only when the live solid tiles differ from `signature`.
    void rebuild(const std::vector<Tile>& terrain);
    // The outline point nearest to p; empty when there is no outline.
    std::optional<OutlineContact> nearest(Vec2 p) const;
    // nearest(p) when it lies within CLING_DISTANCE, else nothing: all a snail needs to know
    // whether it clings, found among the few edges near p.
    std::optional<OutlineContact> nearest_clinging(Vec2 p) const;
    // Where a snail clinging at contact should head to come nearest to target.
    Vec2 destination(const OutlineContact& contact, Vec2 target) const;
    // Moves snail e for one step of world w.
    void step(World& w, Actor& e, double dt);

    // How many times the outline was actually rebuilt (tests and benchmarks watch the cache).
    int rebuilds = 0;

private:
    // Edges by 64 px bucket of their box grown by the cling distance, in edge order.
    struct EdgeBuckets {
        double cell = 64.0;
        Vec2 origin;
        int cols = 0;
        int rows = 0;
        std::vector<std::vector<int>> cells;
        void fill(const std::vector<Vec2>& nodes, const std::vector<OutlineEdge>& edges);
        // The bucket holding p, or nullptr outside them all.
        const std::vector<int>* at(Vec2 p) const;
    };
    EdgeBuckets buckets_;
    template <class Indices>
    std::optional<OutlineContact> nearest_among(Vec2 p, const Indices& candidates) const;
    // Offers visit(i) every edge of the piece of outline `piece` that may lie within limit()
    // of t (a limit that visits may lower), and no edge farther off than that.
    template <class Visit, class Limit>
    void edges_near(int piece, Vec2 t, Visit&& visit, Limit&& limit) const;
    // The crawl lengths of the search (and, given the contact point `from`, each node's first
    // step) from one starting node or two, settled in order of (length, index).
    void crawl_lengths(int a, double la, int b, double lb, const Vec2* from,
                       std::vector<double>& length, std::vector<int>* first) const;
    // length_ and first_ for a snail clinging at contact; kept while it stays put.
    void lengths_from(const OutlineContact& contact) const;
    // destination() worked out from the crawl lengths from the ends of the contact edge, when
    // their rounding cannot change the answer; nothing when it might.
    std::optional<Vec2> bounded_destination(const OutlineContact& contact, Vec2 target) const;
    // The crawl lengths from node alone, kept for the few nodes asked for last.
    const std::vector<double>& from_node(int node) const;
    // Whether some node other than its ends lies so close to the edge that it might count as
    // a contact point on it.
    bool crowded(int edge) const;

    // Bumped by every rebuild: what was worked out for one outline is never used on another.
    unsigned generation_ = 0;
    // The world's tiles version that the outline of this generation was last checked against.
    std::uint64_t checked_tiles_ = 0;
    unsigned checked_generation_ = 0;
    // The links flattened: node u's links are link_to_[link_from_[u] .. link_from_[u + 1]),
    // in the order of links[u], with their lengths beside them.
    std::vector<int> link_from_;
    std::vector<int> link_to_;
    std::vector<double> link_length_;
    // Scratch space of the path search, kept to avoid allocating on every chasing step.
    mutable std::vector<std::pair<double, int>> heap_;
    mutable std::vector<double> length_;
    mutable std::vector<int> first_;
    mutable std::vector<char> visited_;
    // Each edge's extent, as clamping to it needs.
    struct EdgeBox {
        double x0, x1, y0, y1;
    };
    std::vector<EdgeBox> boxes_;
    // Which connected piece of the outline each edge belongs to, and for each piece a tree of
    // boxes over its edges: a branch holds two children at `first` and `first + 1`, a leaf
    // (count > 0) the edges tree_edges_[first .. first + count).
    struct TreeNode {
        EdgeBox box;
        int first;
        int count;
    };
    std::vector<int> piece_;
    std::vector<int> piece_root_;
    std::vector<TreeNode> tree_;
    std::vector<int> tree_edges_;
    void build_tree(std::vector<int>& items, std::size_t begin, std::size_t end, std::size_t slot);
    std::vector<std::pair<double, int>> keyed_;  // build_tree's scratch
    // What length_ and first_ hold: the search from this contact on this outline.
    mutable unsigned lengths_generation_ = 0;
    mutable int lengths_edge_ = -1;
    mutable Vec2 lengths_point_;
    // Crawl lengths from single nodes: a snail crawling on keeps meeting the same few.
    struct Anchor {
        unsigned generation = 0;
        int node = -1;
        unsigned used = 0;
        std::vector<double> length;
    };
    mutable std::array<Anchor, 8> anchors_;
    mutable unsigned anchor_clock_ = 0;
    mutable unsigned crowded_generation_ = 0;
    mutable int crowded_edge_ = -1;
    mutable bool crowded_ = false;
    // How far, relative to its size, a crawl length summed one way may differ from the same
    // length summed another: a margin for the rounding of sums over every link of the outline.
    double spread_ = 0.0;
    struct Candidate {
        int edge;
        Vec2 q;
        double lo, hi;  // bounds of its score
        double via_a_lo, via_a_hi, via_b_lo, via_b_hi;
    };
    mutable std::vector<Candidate> candidates_;
};

}  // namespace yw
