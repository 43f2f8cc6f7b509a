/*
 * Builds the vertices and indices of a stack of same-sized quads up front and rebuilds them only
 * when the size changes, so drawing just hands both lists to the canvas.
 */
#include "present/night_glow_mesh.h"

#include <algorithm>

namespace yw::present {

// With at most 255 quads the highest index is 254, so q / 255 stays below 1.
NightGlowMesh::NightGlowMesh(int quads) : quads_(std::clamp(quads, 0, 255)) { build(); }

void NightGlowMesh::set_size(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    build();
}

void NightGlowMesh::build() {
    static constexpr Vec2 CORNERS[4] = {{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}};
    vertices_.clear();
    indices_.clear();
    for (int q = 0; q < quads_; ++q) {
        const Color index{q / 255.0, 0.0, 0.0, 1.0};
        const int base = static_cast<int>(vertices_.size());
        for (const Vec2& c : CORNERS) {
            const Vec2 unit = (c + Vec2{1.0, 1.0}) / 2.0;
            vertices_.push_back({{unit.x * size_.x, unit.y * size_.y}, index, c});
        }
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
}

void NightGlowMesh::draw(Canvas& canvas) const { canvas.draw_mesh(vertices_, indices_, nullptr); }

}  // namespace yw::present
