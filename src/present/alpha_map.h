#pragma once
// The coverage of a picture, kept on the CPU for the few questions the stage asks of it: how
// opaque a cloud is in front of the moon, where a body's outline lies for the rain, which parts
// of a tree plane hold any drawing at all.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/geometry.h"

namespace yw {
struct Picture;
}

namespace yw::present {

class AlphaMap {
public:
    AlphaMap() = default;
    AlphaMap(int width, int height, std::vector<std::uint8_t> alpha);
    // The alpha channel of a captured or decoded picture.
    static AlphaMap of(const Picture& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // 0 … 1 at a pixel; 0 outside the picture.
    double at(int x, int y) const;
    // At a point given as fractions of the picture (0 … 1), nearest pixel.
    double at_fraction(Vec2 f) const;

    // The upper outline of the drawing inside `region` (picture pixels): for `columns` columns
    // at (c + 0.5) / columns across, the first row from the top whose alpha exceeds `threshold`,
    // as fractions of the region (x, y in 0 … 1). Columns with no such row give no point.
    std::vector<Vec2> upper_profile(const Rect& region, int columns = 13, double threshold = 0.4) const;

    // Which cells of a grid over the picture hold any pixel with alpha above `threshold`:
    // row-major, `columns` × `rows`.
    std::vector<bool> occupied_cells(int columns, int rows, double threshold = 0.02) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> alpha_;
};

}  // namespace yw::present
