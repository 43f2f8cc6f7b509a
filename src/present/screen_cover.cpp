#include "present/screen_cover.h"

#include <algorithm>
#include <cmath>

namespace yw::present {

std::vector<Rect> uncovered(const Rect& area, const std::vector<Rect>& covers) {
    std::vector<Rect> inside;
    for (const Rect& c : covers) {
        const double x0 = std::max(c.x, area.x), x1 = std::min(c.right(), area.right());
        const double y0 = std::max(c.y, area.y), y1 = std::min(c.bottom(), area.bottom());
        if (x1 > x0 && y1 > y0) inside.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    std::vector<double> rows{area.y, area.bottom()};
    for (const Rect& c : inside) {
        rows.push_back(c.y);
        rows.push_back(c.bottom());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<Rect> out;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const double top = rows[i], bottom = rows[i + 1], middle = (top + bottom) / 2.0;
        std::vector<std::pair<double, double>> spans;
        for (const Rect& c : inside)
            if (c.y <= middle && middle < c.bottom()) spans.emplace_back(c.x, c.right());
        std::sort(spans.begin(), spans.end());
        double x = area.x;
        for (const auto& [a, b] : spans) {
            if (a > x) out.push_back({x, top, a - x, bottom - top});
            x = std::max(x, b);
        }
        if (x < area.right()) out.push_back({x, top, area.right() - x, bottom - top});
    }
    return out;
}

std::vector<Rect> disjoint_union(const std::vector<Rect>& input) {
    std::vector<Rect> boxes;
    for (const Rect& b : input)
        if (!b.empty()) boxes.push_back(b);
    std::vector<double> rows;
    for (const Rect& b : boxes) {
        rows.push_back(b.y);
        rows.push_back(b.bottom());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<Rect> out;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const double top = rows[i], bottom = rows[i + 1], middle = (top + bottom) / 2.0;
        std::vector<std::pair<double, double>> spans;
        for (const Rect& b : boxes)
            if (b.y <= middle && middle < b.bottom()) spans.emplace_back(b.x, b.right());
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<double, double>> merged;
        for (const auto& s : spans) {
            if (!merged.empty() && s.first <= merged.back().second) {
                merged.back().second = std::max(merged.back().second, s.second);
            } else {
                merged.push_back(s);
            }
        }
        for (const auto& [x0, x1] : merged) out.push_back({x0, top, x1 - x0, bottom - top});
    }
    return out;
}

std::vector<Rect> grid_cells(const std::vector<Rect>& rects, double cell) {
    std::vector<Rect> out;
    for (const Rect& r : rects) {
        if (r.empty()) continue;
        for (double y = r.y; y < r.bottom();) {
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
