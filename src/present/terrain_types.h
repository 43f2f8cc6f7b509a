#pragma once
// Records shared by the terrain renderer and its moss ribbon.

#include <vector>

#include "core/geometry.h"

namespace yw::present {

struct Span {
    double start = 0.0;
    double end = 0.0;
    bool operator==(const Span&) const = default;
};

enum class Side { left, top, right, bottom };

struct BoundaryEdge {
    Side side = Side::top;
    double axis = 0.0;  // x of a left/right edge, y of a top/bottom edge
    Span span;
    double moss_width = 16.0;
};

// Merges spans that touch or nearly touch (0.1), after sorting by start.
std::vector<Span> merge_spans(std::vector<Span> spans);

}  // namespace yw::present
