#pragma once
// A mesh of n light quads that places its lights itself: every quad starts as the whole node
// (the unit square stretched to `size`), its texture coordinates are its corner (−1 … 1) and
// its vertex colour's red channel is its index / 255. The program's vertex stage reads the
// index, looks up its light and moves the corners around it, so one draw call lights them all.

#include <vector>

#include "platform/canvas.h"

namespace yw::present {

class NightGlowMesh {
public:
    explicit NightGlowMesh(int quads = 16);

    int quads() const { return quads_; }
    Vec2 size() const { return size_; }
    void set_size(Vec2 size);
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    // Untextured, with whatever material and blend the canvas has.
    void draw(Canvas& canvas) const;

private:
    void build();
    int quads_;
    Vec2 size_{1280.0, 800.0};
    std::vector<MeshVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace yw::present
