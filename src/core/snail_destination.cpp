// Where a clinging, chasing snail crawls: towards the outline point nearest the frog, near-ties
// broken by the shorter crawl, always straight along its own face towards the next node of its
// way. The rule (destination) is a shortest-path search along the outline from the contact
// point, then a look at every edge of the snail's own piece for the best score: distance to the
// frog plus a thousandth of the crawl. Two things keep it fast without changing one bit of the
// answer: a tree of edge boxes, so that only edges that could still beat the best score are
// looked at, and a quick path (bounded_destination) that answers from cached crawl lengths of
// single nodes whenever the rounding bounds leave only one possible answer.

#include <algorithm>
#include <cstring>

#include "core/snail_geometry.h"
#include "core/snail_motion.h"

namespace yw {

using snail::clamp_to_edge;
using snail::dist;
using snail::INF;
using snail::near_equal;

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

// The quick answer. The search's crawl length of node n from a point between the ends a and b
// of the contact edge is la or lb plus a sum of link lengths, rounded link by link along the way
// the search took. The sum from a alone (or b alone) along its own shortest way rounds
// differently, but never by more than the spread relative to the length. So with bounds on every
// length the search would find, each of its choices (which edge, which end, which first step) is
// settled here when the bounds leave only one answer; otherwise the search itself must run.
// Crawl lengths from single nodes are cached across steps (from_node), which is what makes this
// the fast path: a crawling snail keeps starting from the same few nodes.
std::optional<Vec2> SnailMotion::bounded_destination(const OutlineContact& contact,
                                                     Vec2 target) const {
    const OutlineEdge& on = edges[static_cast<std::size_t>(contact.edge)];
    const Vec2 cp = contact.point;
    if (!(std::isfinite(target.x) && std::isfinite(target.y))) return std::nullopt;
    if (!(clamp_to_edge(cp, nodes[static_cast<std::size_t>(on.a)],
                        nodes[static_cast<std::size_t>(on.b)]) == cp) ||
        crowded(contact.edge)) {
        return std::nullopt;
    }
    CrawlStarts starts;
    if (!crawl_starts(contact, starts)) return std::nullopt;
    const double best_hi = bound_candidates(contact, target, starts);
    return agreed_destination(contact, best_hi, starts);
}

// The ways a crawl can begin, each as the first step it gives and the lengths of the ways that
// begin so: from a point between the ends, towards either end; from a point at an end, towards
// the other end or along any other link of that end.
bool SnailMotion::crawl_starts(const OutlineContact& contact, CrawlStarts& out) const {
    const OutlineEdge& on = edges[static_cast<std::size_t>(contact.edge)];
    const Vec2 a = nodes[static_cast<std::size_t>(on.a)];
    const Vec2 b = nodes[static_cast<std::size_t>(on.b)];
    const Vec2 cp = contact.point;
    const bool at_a = near_equal(cp, a);
    const bool at_b = near_equal(cp, b);
    if (at_a && at_b) return false;
    out.la = dist(a, cp);
    out.lb = dist(b, cp);
    out.from_a = &from_node(on.a);
    out.from_b = &from_node(on.b);
    auto add = [&](int node, double offset, const std::vector<double>* from) {
        out.list[out.count++] = {node, offset, from};
    };
    if (!at_a && !at_b) {
        add(on.a, out.la, out.from_a);
        add(on.b, out.lb, out.from_b);
        return true;
    }
    out.at = at_a ? on.a : on.b;
    const int other = at_a ? on.b : on.a;
    add(other, at_a ? out.lb : out.la, at_a ? out.from_b : out.from_a);
    const double l_at = at_a ? out.la : out.lb;
    const std::size_t u = static_cast<std::size_t>(out.at);
    for (int k = link_from_[u]; k < link_from_[u + 1]; ++k) {
        const int next = link_to_[static_cast<std::size_t>(k)];
        // A link no longer than the way from the contact point to the node could give the node
        // itself a shorter way round; a second node at the contact point, more fans.
        if (!(link_length_[static_cast<std::size_t>(k)] > l_at) ||
            near_equal(cp, nodes[static_cast<std::size_t>(next)])) {
            return false;
        }
        if (next == other) continue;
        if (out.count == out.list.size()) return false;
        add(next, l_at + link_length_[static_cast<std::size_t>(k)], &from_node(next));
    }
    return true;
}

// The edges near enough to the target to win, each with bounds on its score and on its ways
// via either end; edges surely beaten by one already seen are never looked at.
double SnailMotion::bound_candidates(const OutlineContact& contact, Vec2 target,
                                     const CrawlStarts& starts) const {
    const Vec2 cp = contact.point;
    const double la = starts.la;
    const double lb = starts.lb;
    const std::vector<double>& from_a = *starts.from_a;
    const std::vector<double>& from_b = *starts.from_b;
    const double down = 1.0 - spread_;
    const double up = 1.0 + spread_;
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
    return best_hi;
}

// Every edge whose score might be the smallest, and every end it might head for, must lead to
// the same point; edges with the very same score (several that end in the node nearest the
// target) usually do.
std::optional<Vec2> SnailMotion::agreed_destination(const OutlineContact& contact, double best_hi,
                                                    const CrawlStarts& starts) const {
    const Vec2 cp = contact.point;
    const double down = 1.0 - spread_;
    const double up = 1.0 + spread_;
    std::optional<Vec2> answer;
    auto agree = [&](Vec2 p) {
        if (answer && !(*answer == p)) return false;
        answer = p;
        return true;
    };
    // The first step towards `end`: the start whose ways to it are surely shorter than those of
    // every other start.
    auto first_step = [&](int end) -> std::optional<Vec2> {
        if (end == starts.at) return nodes[static_cast<std::size_t>(starts.at)];  // its own
        const std::size_t n = static_cast<std::size_t>(end);
        for (std::size_t i = 0; i < starts.count; ++i) {
            const double mine = (starts.list[i].offset + (*starts.list[i].from)[n]) * up;
            bool shortest = true;
            for (std::size_t j = 0; j < starts.count && shortest; ++j) {
                shortest =
                    j == i || mine < (starts.list[j].offset + (*starts.list[j].from)[n]) * down;
            }
            if (shortest) return nodes[static_cast<std::size_t>(starts.list[i].node)];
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

}  // namespace yw
