/*
 * Files every line under each column it touches, so a lookup reads one column and keeps the
 * smallest y found there.
 */
#include "present/night_surface_index.h"

#include <algorithm>
#include <cmath>

namespace yw::present {

namespace {
// floor keeps negative x apart: -1 goes to bin -1, where a cast alone would give 0.
long long bin_of(double x) { return static_cast<long long>(std::floor(x / NightSurfaceIndex::BIN)); }
}  // namespace

void NightSurfaceIndex::rebuild(std::vector<SurfaceLine> lines) {
    lines_ = std::move(lines);
    bins_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        SurfaceLine& l = lines_[i];
        // y0 moves to the new left end before the swap, while x0 and y0 still belong together.
        if (l.x1 < l.x0) {
            l.y0 = l.y_at(l.x1);
            std::swap(l.x0, l.x1);
        }
        for (long long b = bin_of(l.x0); b <= bin_of(l.x1); ++b) bins_[b].push_back(static_cast<int>(i));
    }
}

double NightSurfaceIndex::impact_y(double x, double bottom) const {
    const auto it = bins_.find(bin_of(x));
    if (it == bins_.end()) return bottom;
    double best = bottom;
    for (int i : it->second) {
        const SurfaceLine& l = lines_[static_cast<std::size_t>(i)];
        if (x < l.x0 || x > l.x1) continue;
        best = std::min(best, l.y_at(x));
    }
    return best;
}

}  // namespace yw::present
