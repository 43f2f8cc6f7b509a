#include "present/night_planes.h"

#include <algorithm>

namespace yw::present {

PlaneCover::PlaneCover() { runs_.push_back({0.0, 0.0, 1.0, 1.0}); }

void PlaneCover::build(const AlphaMap& alpha, Vec2 picture_size) {
    picture_size_ = picture_size;
    runs_.clear();
    if (alpha.empty()) {
        runs_.push_back({0.0, 0.0, 1.0, 1.0});
        return;
    }
    const std::vector<bool> cells = alpha.occupied_cells(COLUMNS, ROWS);
    auto at = [&](int c, int r) {
        if (c < 0 || r < 0 || c >= COLUMNS || r >= ROWS) return false;
        return static_cast<bool>(cells[static_cast<std::size_t>(r * COLUMNS + c)]);
    };
    auto grown = [&](int c, int r) {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (at(c + dc, r + dr)) return true;
        return false;
    };
    const double cw = 1.0 / COLUMNS, ch = 1.0 / ROWS;
    // Runs stay one row tall and at most MAX_RUN cells long, so that every quad's corners sit on
    // the grid close together: a program that moves the picture at the corners (the wind) then
    // moves neighbouring quads alike along their shared edges.
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS;) {
            if (!grown(c, r)) {
                ++c;
                continue;
            }
            int end = c;
            while (end < COLUMNS && end - c < MAX_RUN && grown(end, r)) ++end;
            runs_.push_back({c * cw, r * ch, (end - c) * cw, ch});
            c = end;
        }
    }
}

double PlaneCover::coverage() const {
    double area = 0.0;
    for (const Rect& r : runs_) area += r.w * r.h;
    return area;
}

void PlaneCover::append(std::vector<MeshVertex>& out, const Rect& dest, Color color) const {
    for (const Rect& f : runs_) {
        const Rect d{dest.x + f.x * dest.w, dest.y + f.y * dest.h, f.w * dest.w, f.h * dest.h};
        const Rect s{f.x * picture_size_.x, f.y * picture_size_.y, f.w * picture_size_.x, f.h * picture_size_.y};
        const Vec2 q[4] = {{d.x, d.y}, {d.right(), d.y}, {d.right(), d.bottom()}, {d.x, d.bottom()}};
        const Vec2 uv[4] = {{s.x, s.y}, {s.right(), s.y}, {s.right(), s.bottom()}, {s.x, s.bottom()}};
        for (int k : {0, 1, 2, 0, 2, 3}) out.push_back({q[k], color, uv[k]});
    }
}

}  // namespace yw::present
