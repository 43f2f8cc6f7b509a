#pragma once
// Where a falling drop or flake first meets something: straight lines (roof tops, body
// outlines) binned into 32-wide columns, so a lookup only tests the few lines above one column.

#include <unordered_map>
#include <vector>

namespace yw::present {

struct SurfaceLine {
    double x0 = 0.0;     // start along x (x0 <= x1)
    double x1 = 0.0;
    double y0 = 0.0;     // y at x0
    double slope = 0.0;  // dy / dx
    double y_at(double x) const { return y0 + (x - x0) * slope; }
};

class NightSurfaceIndex {
public:
    static constexpr double BIN = 32.0;

    void rebuild(std::vector<SurfaceLine> lines);
    void clear() { rebuild({}); }
    // The highest point (smallest y) of the lines that span x, or `bottom` when none lies
    // above it.
    double impact_y(double x, double bottom) const;
    const std::vector<SurfaceLine>& lines() const { return lines_; }

private:
    std::vector<SurfaceLine> lines_;
    std::unordered_map<long long, std::vector<int>> bins_;
};

}  // namespace yw::present
