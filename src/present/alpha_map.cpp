/*
 * Keeps only the opacity of a picture, one byte per pixel in rows from the top, and answers
 * questions about its shape: opacity at a point, the upper outline of a region, and which cells of
 * a grid hold visible pixels. An empty map reads as fully transparent, so callers need no separate
 * check.
 */
#include "present/alpha_map.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

namespace yw::present {

AlphaMap::AlphaMap(int width, int height, std::vector<std::uint8_t> alpha)
    : width_(width), height_(height), alpha_(std::move(alpha)) {
    // Too short a buffer gives an empty map, which keeps the unchecked indexing elsewhere within
    // bounds.
    if (width_ <= 0 || height_ <= 0 ||
        alpha_.size() < static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        *this = AlphaMap();
    }
}

AlphaMap AlphaMap::of(const Picture& p) {
    if (p.empty()) return {};
    const std::size_t n = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
    if (p.rgba.size() < n * 4) return {};
    std::vector<std::uint8_t> a(n);
    // Alpha is the fourth byte of each pixel: pixel 2 reads byte 11.
    for (std::size_t i = 0; i < n; ++i) a[i] = p.rgba[i * 4 + 3];
    return AlphaMap(p.width, p.height, std::move(a));
}

double AlphaMap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0;
    return alpha_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(x)] /
           255.0;
}

double AlphaMap::at_fraction(Vec2 f) const {
    if (empty() || f.x < 0.0 || f.y < 0.0 || f.x >= 1.0 || f.y >= 1.0) return 0.0;
    return at(static_cast<int>(f.x * width_), static_cast<int>(f.y * height_));
}

std::vector<Vec2> AlphaMap::upper_profile(const Rect& region, int columns, double threshold) const {
    std::vector<Vec2> out;
    if (empty() || region.empty() || columns <= 0) return out;
    const int y0 = std::max(0, static_cast<int>(std::floor(region.y)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(region.bottom())));
    for (int c = 0; c < columns; ++c) {
        const double fx = (c + 0.5) / columns;
        // Samples the middle of each column: four columns look at 0.125, 0.375, 0.625 and 0.875 of
        // the width.
        const int x = static_cast<int>(std::floor(region.x + fx * region.w));
        for (int y = y0; y < y1; ++y) {
            if (at(x, y) > threshold) {
                // Both coordinates are fractions of the region. A column with nothing above the
                // threshold adds no point, so the result can be shorter than `columns`.
                out.push_back({fx, (y - region.y) / region.h});
                break;
            }
        }
    }
    return out;
}

std::vector<bool> AlphaMap::occupied_cells(int columns, int rows, double threshold) const {
    std::vector<bool> out(static_cast<std::size_t>(std::max(0, columns * rows)), false);
    if (empty() || columns <= 0 || rows <= 0) return out;
    // Compares bytes rather than fractions: 0.5 becomes 127, so alpha 128 is the first that
    // counts.
    const std::uint8_t limit = static_cast<std::uint8_t>(std::clamp(threshold, 0.0, 1.0) * 255.0);
    for (int y = 0; y < height_; ++y) {
        // Integer scaling: with 100 pixel rows and 4 cell rows, y = 25 falls in row 1 and y = 99
        // in row 3.
        const int row = std::min(rows - 1, y * rows / height_);
        const std::uint8_t* line = alpha_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) {
            if (line[x] <= limit) continue;
            const int col = std::min(columns - 1, x * columns / width_);
            out[static_cast<std::size_t>(row * columns + col)] = true;
        }
    }
    return out;
}

}  // namespace yw::present
