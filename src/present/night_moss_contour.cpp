/*
 * Turns the directed edges of the ground into textured moss strips and a lookup of rounded
 * corners. build_moss_ribbon makes a segment per edge, hides the owned ones and lets moss_loops
 * join them into closed loops. It samples a loop into points along corner curves and straight
 * runs, then turns these into strip centres, widths and a running texture distance, from which the
 * triangles are cut. The corner curves are kept aside for MossRibbon::corner. The clockwise
 * direction of the segments matters throughout, because the normals and the convex test depend on
 * it.
 */
#include "present/night_moss_contour.h"

#include <cmath>

namespace yw::present {

namespace {
constexpr double TOLERANCE = 1e-6;
bool same_point(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < TOLERANCE && std::abs(a.y - b.y) < TOLERANCE;
}

// One sample of the centre line before it is shifted. limit bounds the strip's half width at this
// point, so it is small near a corner and grows along a straight run.
struct RibbonPoint {
    Vec2 pos;
    Vec2 tangent;
    double width = 0.0;
    double limit = 0.0;
    double visibility = 1.0;
};
}  // namespace

// The key is compared exactly, without TOLERANCE, so p must hold the same doubles as the start of
// the segment. Corners of a loop that is hidden as a whole are not recorded and give null.
const MossCorner* MossRibbon::corner(Vec2 p) const {
    auto it = corners.find({p.x, p.y});
    return it == corners.end() ? nullptr : &it->second;
}

MossSegment moss_segment(const BoundaryEdge& e) {
    MossSegment s;
    s.width = e.moss_width;
    switch (e.side) {
        case Side::top: s.start = {e.span.start, e.axis}; s.end = {e.span.end, e.axis}; break;
        case Side::right: s.start = {e.axis, e.span.start}; s.end = {e.axis, e.span.end}; break;
        case Side::bottom: s.start = {e.span.end, e.axis}; s.end = {e.span.start, e.axis}; break;
        case Side::left: s.start = {e.axis, e.span.end}; s.end = {e.axis, e.span.start}; break;
    }
    return s;
}

// Grows a chain from the last pending segment, taking the first one that starts where the chain
// ends. A chain that finds no successor before it returns to its start is dropped together with
// its segments.
std::vector<std::vector<MossSegment>> moss_loops(std::vector<MossSegment> pending) {
    std::vector<std::vector<MossSegment>> loops;
    while (!pending.empty()) {
        std::vector<MossSegment> chain{pending.back()};
        pending.pop_back();
        bool closed = same_point(chain.back().end, chain.front().start);
        while (!closed) {
            auto next = std::find_if(pending.begin(), pending.end(), [&](const MossSegment& s) {
                return same_point(s.start, chain.back().end);
            });
            if (next == pending.end()) break;
            chain.push_back(*next);
            pending.erase(next);
            closed = same_point(chain.back().end, chain.front().start);
        }
        if (closed) loops.push_back(std::move(chain));
    }
    return loops;
}

MossRibbon build_moss_ribbon(const std::vector<BoundaryEdge>& edges,
                             const std::vector<bool>& owned) {
    MossRibbon ribbon;
    std::vector<MossSegment> segments;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        MossSegment s = moss_segment(edges[i]);
        // An edge beyond the end of owned counts as not owned, so a short or empty vector leaves
        // its moss visible.
        s.shown = !(i < owned.size() && owned[i]);
        segments.push_back(s);
    }
    const double tex_w = art::MOSS_RIBBON.width, tex_h = art::MOSS_RIBBON.height;
    for (const auto& loop : moss_loops(std::move(segments))) {
        if (std::none_of(loop.begin(), loop.end(), [](const MossSegment& s) { return s.shown; }))
            continue;
        const std::size_t n = loop.size();
        std::vector<RibbonPoint> points;
        for (std::size_t i = 0; i < n; ++i) {
            const MossSegment& pred = loop[(i + n - 1) % n];
            const MossSegment& seg = loop[i];
            const MossSegment& succ = loop[(i + 1) % n];
            const double len_pred = (pred.end - pred.start).length();
            const double len = (seg.end - seg.start).length();
            const double len_succ = (succ.end - succ.start).length();
            const Vec2 incoming = normalized(pred.end - pred.start);
            const Vec2 outgoing = normalized(seg.end - seg.start);
            // The factor 0.28 lets the two corners of an edge use at most 0.56 of it, so a
            // straight run remains between them. Neighbours of 100 and 20 give 5.6; two of 100
            // reach the cap of 14.
            const double radius = std::min(14.0, 0.28 * std::min(len_pred, len));
            const double end_radius = std::min(14.0, 0.28 * std::min(len, len_succ));
            MossCorner corner;
            // With y pointing down, a top (1, 0) turning into a right side (0, 1) has cross
            // product 1: an outer corner of the ground.
            corner.convex = cross(incoming, outgoing) > 0.0;
            corner.show = pred.shown || seg.shown;
            const Vec2 a = seg.start - incoming * radius, c = seg.start + outgoing * radius;
            for (int k = 0; k <= 8; ++k) {
                const double t = k / 8.0;
                // Quadratic Bézier curve with the sharp corner as its control point, so it leaves
                // the incoming edge and joins the outgoing one without a kink.
                const Vec2 p = a * ((1 - t) * (1 - t)) + seg.start * (2 * t * (1 - t)) + c * (t * t);
                corner.points.push_back(p);
                points.push_back({p, normalized(incoming * (1 - t) + outgoing * t),
                                  lerp(pred.width, seg.width, t), radius,
                                  lerp(pred.shown ? 1.0 : 0.0, seg.shown ? 1.0 : 0.0,
                                       smoothstep(0.0, 1.0, t))});
            }
            ribbon.corners[{seg.start.x, seg.start.y}] = std::move(corner);
            const Vec2 run_end = seg.end - outgoing * end_radius;
            const double run = (run_end - c).length();
            // Steps are at most 3 long: a run of 10 gets 4 steps of 2.5. Counting starts at 1
            // because c is already stored as the last corner sample.
            const int count = std::max(1, static_cast<int>(std::ceil(run / 3.0)));
            for (int j = 1; j <= count; ++j) {
                const double d = run * j / count;
                const double limit = std::min(lerp(radius, 100.0, smoothstep(0.0, 24.0, d)),
                                              lerp(end_radius, 100.0, smoothstep(0.0, 24.0, run - d)));
                points.push_back({c + outgoing * d, outgoing, seg.width, limit,
                                  seg.shown ? 1.0 : 0.0});
            }
        }
        if (points.size() < 3) continue;
        // Narrow the ribbon in tight corners and push it into the ground on top edges.
        struct Placed {
            Vec2 centre, normal;
            double width, visibility;
        };
        std::vector<Placed> placed;
        for (const RibbonPoint& p : points) {
            const Vec2 normal{-p.tangent.y, p.tangent.x};
            // The normal points into the ground. On a top it is (0, 1) and the strip sinks by 4.5;
            // on sides and bottoms the offset is -1.5, which moves it outward.
            const double offset = lerp(-1.5, 4.5, std::max(0.0, normal.y));
            // Keeps half the width plus the offset within 0.55 of the limit, so the strip does not
            // fold over itself in a bend. Width 16, offset 4.5 and limit 14 give 7.7 / 12.5 =
            // 0.616.
            const double scale = std::min(1.0, 0.55 * p.limit / (p.width / 2.0 + std::abs(offset)));
            placed.push_back({p.pos + normal * (offset * scale), normal, p.width * scale,
                              p.visibility});
        }
        // Repeating the first point closes the strip; the modulo below measures that last step
        // back to the start.
        placed.push_back(placed.front());
        std::vector<double> distance(placed.size(), 0.0);
        for (std::size_t i = 1; i < placed.size(); ++i) {
            // Distance counts in strip widths, not units, so the picture shrinks along with a
            // narrowed strip instead of stretching. The floor avoids dividing by zero.
            const double mean = std::max(0.001, (placed[i].width + placed[i - 1].width) / 2.0);
            distance[i] = distance[i - 1] + (points[i % points.size()].pos -
                                             points[i - 1].pos).length() / mean;
        }
        const double total = distance.back();
        // The period is adjusted so that the loop holds a whole number of forward and backward
        // passes, at least one pair. With nominal 4 and total 50, 6.25 pairs round to 6 and the
        // period becomes about 4.17.
        const double nominal = tex_w / 240.0;
        const double period =
            total / (2.0 * std::max(1.0, std::round(total / (2.0 * nominal))));
        Mesh mesh;
        mesh.picture = &art::MOSS_RIBBON;
        auto vertex_pair = [&](std::size_t i, MeshVertex& outer, MeshVertex& inner) {
            const Placed& p = placed[i];
            // A triangle wave: u runs from 0 to tex_w and back over two periods, so neighbouring
            // passes mirror each other and the loop ends on the column where it began.
            const double u = (1.0 - std::abs(fposmod(distance[i] / period, 2.0) - 1.0)) * tex_w;
            const Color color{0.9, 0.96, 1.0, p.visibility};
            outer = {p.centre - p.normal * (p.width / 2.0), color, {u, art::RIBBON_BAND_TOP}};
            inner = {p.centre + p.normal * (p.width / 2.0), color,
                     {u, art::RIBBON_BAND_TOP + art::RIBBON_BAND_HEIGHT}};
        };
        for (std::size_t i = 1; i < placed.size(); ++i) {
            MeshVertex o0, i0, o1, i1;
            vertex_pair(i - 1, o0, i0);
            vertex_pair(i, o1, i1);
            if (o0.color.a == 0.0 && o1.color.a == 0.0) continue;  // hidden stretch: no pixels
            mesh.vertices.insert(mesh.vertices.end(), {o0, o1, i1, o0, i1, i0});
        }
        (void)tex_h;
        ribbon.meshes.push_back(std::move(mesh));
    }
    return ribbon;
}

}  // namespace yw::present
