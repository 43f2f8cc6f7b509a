/*
 * Splits areas made of rectangles into simpler pieces. Two of the functions share a sweep that
 * cuts the plane into horizontal bands and lists the x-spans present in each; one then emits the
 * gaps between spans, the other the merged spans. The third works alone and cuts rectangles along
 * grid lines.
 */
#include "present/screen_cover.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace yw::present {

namespace {

using Spans = std::vector<std::pair<double, double>>;

// Cuts the plane into bands between every top and bottom edge of `rects` (and `extra` rows), and
// hands each band the sorted x-spans of the rectangles that cross its middle.
void for_each_band(const std::vector<Rect>& rects, std::vector<double> rows,
                   const std::function<void(double top, double bottom, const Spans& spans)>& fn) {
    for (const Rect& r : rects) {
        rows.push_back(r.y);
        rows.push_back(r.bottom());
    }
    // Duplicate rows are removed so that no band has zero height. Rectangles at y 0 to 10 and 5 to
    // 15 give the bands 0 to 5, 5 to 10 and 10 to 15.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const double top = rows[i], bottom = rows[i + 1], middle = (top + bottom) / 2.0;
        Spans spans;
        for (const Rect& r : rects)
            if (r.y <= middle && middle < r.bottom()) spans.emplace_back(r.x, r.right());
        std::sort(spans.begin(), spans.end());
        fn(top, bottom, spans);
    }
}

}  // namespace

std::vector<Rect> uncovered(const Rect& area, const std::vector<Rect>& covers) {
    std::vector<Rect> inside;
    for (const Rect& c : covers) {
        const double x0 = std::max(c.x, area.x), x1 = std::min(c.right(), area.right());
        const double y0 = std::max(c.y, area.y), y1 = std::min(c.bottom(), area.bottom());
        if (x1 > x0 && y1 > y0) inside.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    std::vector<Rect> out;
    // The area's own top and bottom are added as rows, so with no covers a single band returns the
    // whole area.
    for_each_band(inside, {area.y, area.bottom()}, [&](double top, double bottom, const Spans& spans) {
        double x = area.x;
        for (const auto& [a, b] : spans) {
            if (a > x) out.push_back({x, top, a - x, bottom - top});
            // Taking the maximum keeps a span nested in an earlier one from moving x back. In an
            // area from 0 to 100, spans 20 to 50 and 40 to 60 leave 0 to 20 and 60 to 100.
            x = std::max(x, b);
        }
        if (x < area.right()) out.push_back({x, top, area.right() - x, bottom - top});
    });
    return out;
}

std::vector<Rect> disjoint_union(const std::vector<Rect>& input) {
    std::vector<Rect> boxes;
    for (const Rect& b : input)
        if (!b.empty()) boxes.push_back(b);
    std::vector<Rect> out;
    for_each_band(boxes, {}, [&](double top, double bottom, const Spans& spans) {
        Spans merged;
        for (const auto& s : spans) {
            // Touching spans merge as well: 0 to 10 and 10 to 20 become 0 to 20. Equal spans in
            // neighbouring bands stay separate rectangles.
            if (!merged.empty() && s.first <= merged.back().second) {
                merged.back().second = std::max(merged.back().second, s.second);
            } else {
                merged.push_back(s);
            }
        }
        for (const auto& [x0, x1] : merged) out.push_back({x0, top, x1 - x0, bottom - top});
    });
    return out;
}

std::vector<Rect> grid_cells(const std::vector<Rect>& rects, double cell) {
    std::vector<Rect> out;
    for (const Rect& r : rects) {
        if (r.empty()) continue;
        for (double y = r.y; y < r.bottom();) {
            // Floor plus one gives the next grid line even when y already lies on one, so each
            // step moves forward, provided cell is positive. With cell 64, a side from 50 to 200
            // is cut at 64, 128 and 192.
            const double y1 = std::min(r.bottom(), (std::floor(y / cell) + 1.0) * cell);
            for (double x = r.x; x < r.right();) {
                const double x1 = std::min(r.right(), (std::floor(x / cell) + 1.0) * cell);
                out.push_back({x, y, x1 - x, y1 - y});
                x = x1;
            }
            y = y1;
        }
    }
    return out;
}

}  // namespace yw::present
