#pragma once
// Prepared geometry: triangles over one picture, with texture coordinates in the picture's own
// pixels and a colour per vertex. Built once when something changes, drawn every frame.

#include <vector>

#include "core/geometry.h"
#include "platform/canvas.h"
#include "present/art_regions.h"
#include "present/present_math.h"

namespace yw::present {

struct Mesh {
    const art::Picture* picture = nullptr;  // null: untextured
    std::vector<MeshVertex> vertices;       // triangle list

    void quad(const Vec2 pos[4], const Vec2 uv[4], const Color color[4]) {
        static constexpr int ORDER[6] = {0, 1, 2, 0, 2, 3};
        for (int i : ORDER) vertices.push_back({pos[i], color[i], uv[i]});
    }
    void quad(const Vec2 pos[4], const Vec2 uv[4], Color color = WHITE) {
        const Color c[4] = {color, color, color, color};
        quad(pos, uv, c);
    }
    // A picture region stretched over a rectangle (mirrored across when flip_x / flip_y).
    void rect(const Rect& dest, const Rect& source, Color color = WHITE, bool flip_x = false,
              bool flip_y = false) {
        const Vec2 pos[4] = {{dest.x, dest.y}, {dest.right(), dest.y},
                             {dest.right(), dest.bottom()}, {dest.x, dest.bottom()}};
        double u0 = source.x, u1 = source.right(), v0 = source.y, v1 = source.bottom();
        if (flip_x) std::swap(u0, u1);
        if (flip_y) std::swap(v0, v1);
        const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        quad(pos, uv, color);
    }
};

}  // namespace yw::present
