#pragma once
// The range a slider or number field keeps its value in: clamped, snapped to the step from
// the minimum (step 0: continuous), optionally whole.

#include <algorithm>
#include <cmath>

namespace yw::ui {

struct ValueRange {
    double min = 0.0;
    double max = 1.0;
    double step = 0.0;
    bool rounded = false;

    double clean(double v) const {
        v = std::clamp(v, min, max);
        if (step > 0.0) v = min + std::round((v - min) / step) * step;
        if (rounded) v = std::round(v);
        return std::clamp(v, min, max);
    }
    void set(double mn, double mx) {
        min = mn;
        max = std::max(mn, mx);
    }
};

}  // namespace yw::ui
