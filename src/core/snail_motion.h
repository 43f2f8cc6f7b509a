#pragma once
// The wall-crawling snail: it clings to the outline of the solid terrain (every live solid tile
// grown by half the snail's size), crawls along it towards the frog, springs away from the face
// it clings to, and falls like any other body once it lets go.
//
// The work is in three steps, each in a file of its own:
//   snail_outline.cpp      building the outline graph and its indexes, once per set of tiles;
//   snail_contact.cpp      the nearest outline point, which decides whether a snail clings;
//   snail_destination.cpp  where a clinging, chasing snail should crawl next.
// snail_motion.cpp is the step itself.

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
    // ---- building the outline (snail_outline.cpp) -------------------------------------------
    // Whether the live solid tiles are exactly those of `signature`.
    bool outline_current(const std::vector<Tile>& terrain) const;
    // nodes, links and edges: the faces of the grown tiles, cut at every block coordinate,
    // with the pieces inside the union dropped. link_lengths[u] runs beside links[u].
    void trace_outline(std::vector<std::vector<double>>& link_lengths);
    // link_from_, link_to_ and link_length_ from links and link_lengths.
    void flatten_links(const std::vector<std::vector<double>>& link_lengths);
    // boxes_, piece_, piece_root_ and the trees over each piece's edges.
    void index_pieces();
    void build_tree(std::vector<int>& items, std::size_t begin, std::size_t end, std::size_t slot);

    // ---- the nearest contact (snail_contact.cpp) --------------------------------------------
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
    template <class Indices>
    std::optional<OutlineContact> nearest_among(Vec2 p, const Indices& candidates) const;

    // ---- where to crawl (snail_destination.cpp) ---------------------------------------------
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
    // The crawl lengths from node alone, kept for the few nodes asked for last.
    const std::vector<double>& from_node(int node) const;
    // Whether some node other than its ends lies so close to the edge that it might count as
    // a contact point on it.
    bool crowded(int edge) const;

    // The quick answer: destination() worked out from crawl lengths from single nodes, with
    // bounds on their rounding; nothing when the bounds leave more than one answer.
    std::optional<Vec2> bounded_destination(const OutlineContact& contact, Vec2 target) const;
    // One way a crawl can begin: its first step, the length to reach that node, and the crawl
    // lengths from there.
    struct CrawlStart {
        int node;
        double offset;
        const std::vector<double>* from;
    };
    struct CrawlStarts {
        // The straight lengths from the contact point to the contact edge's ends a and b, and
        // the crawl lengths from each of those ends alone.
        double la = 0.0;
        double lb = 0.0;
        const std::vector<double>* from_a = nullptr;
        const std::vector<double>* from_b = nullptr;
        std::array<CrawlStart, 5> list;
        std::size_t count = 0;
        int at = -1;  // the end of the contact edge the contact point is at, if any
    };
    // Every way a crawl from the contact can begin; false when they are too many or too close
    // to call with bounds.
    bool crawl_starts(const OutlineContact& contact, CrawlStarts& out) const;
    // Bounds on the score of every edge that may be the best one (candidates_); returns the
    // smallest upper bound among them.
    double bound_candidates(const OutlineContact& contact, Vec2 target,
                            const CrawlStarts& starts) const;
    // The one point every candidate that may win leads to, or nothing when they disagree.
    std::optional<Vec2> agreed_destination(const OutlineContact& contact, double best_hi,
                                           const CrawlStarts& starts) const;

    // ---- the cached outline and its indexes ---------------------------------------------------
    EdgeBuckets buckets_;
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
    std::vector<std::pair<double, int>> keyed_;  // build_tree's scratch
    // How far, relative to its size, a crawl length summed one way may differ from the same
    // length summed another: a margin for the rounding of sums over every link of the outline.
    double spread_ = 0.0;

    // ---- what the searches keep between steps ---------------------------------------------------
    // Scratch space of the path search, kept to avoid allocating on every chasing step.
    mutable std::vector<std::pair<double, int>> heap_;
    mutable std::vector<double> length_;
    mutable std::vector<int> first_;
    mutable std::vector<char> visited_;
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
    struct Candidate {
        int edge;
        Vec2 q;
        double lo, hi;  // bounds of its score
        double via_a_lo, via_a_hi, via_b_lo, via_b_hi;
    };
    mutable std::vector<Candidate> candidates_;
};

}  // namespace yw
