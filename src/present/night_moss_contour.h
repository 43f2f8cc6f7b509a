#pragma once
// The moss ribbon that runs along every outline of the solid ground: boundary edges are chained
// into closed clockwise loops, corners are rounded, and a strip of the ribbon picture follows the
// loop with a texture length that fits the loop exactly.

#include <map>
#include <utility>
#include <vector>

#include "present/mesh.h"
#include "present/terrain_types.h"

namespace yw::present {

struct MossCorner {
    std::vector<Vec2> points;  // 9 samples of the rounded corner, in loop order
    bool convex = false;
    bool show = false;
};

struct MossRibbon {
    std::vector<Mesh> meshes;  // one per loop, over the ribbon picture
    // Rounded corner curves keyed by the corner point.
    std::map<std::pair<double, double>, MossCorner> corners;

    const MossCorner* corner(Vec2 p) const;
};

struct MossSegment {
    Vec2 start, end;
    double width = 16.0;
    bool shown = true;
};

// Directed segment of an edge: tops left to right, rights downward, bottoms right to left,
// lefts upward.
MossSegment moss_segment(const BoundaryEdge& edge);
std::vector<std::vector<MossSegment>> moss_loops(std::vector<MossSegment> segments);
// owned[i]: edge i belongs to a post and shows no moss.
MossRibbon build_moss_ribbon(const std::vector<BoundaryEdge>& edges,
                             const std::vector<bool>& owned);

}  // namespace yw::present
