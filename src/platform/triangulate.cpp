#include "platform/triangulate.h"

#include <cmath>

namespace yw {

namespace {

double cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // For a triangle with positive orientation; points on an edge count as inside, so an ear
    // touching another vertex is not cut off.
    return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

std::vector<int> fan(std::size_t n) {
    std::vector<int> out;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        out.push_back(0);
        out.push_back(static_cast<int>(i));
        out.push_back(static_cast<int>(i + 1));
    }
    return out;
}

}  // namespace

std::vector<int> triangulate_polygon(std::span<const Vec2> points) {
    const std::size_t n = points.size();
    if (n < 3) return {};
    double area2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % n];
        area2 += a.x * b.y - b.x * a.y;
    }
    if (std::abs(area2) < 1e-12) return {};
    const double sign = area2 > 0.0 ? 1.0 : -1.0;

    // Convex polygons (most of what is drawn) need no search.
    bool convex = true;
    for (std::size_t i = 0; i < n && convex; ++i) {
        convex = cross(points[i], points[(i + 1) % n], points[(i + 2) % n]) * sign >= 0.0;
    }
    if (convex) return fan(n);

    // Ear clipping on the remaining ring.
    std::vector<int> ring(n);
    for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(i);
    std::vector<int> out;
    out.reserve((n - 2) * 3);
    std::size_t guard = 0;
    std::size_t i = 0;
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        if (guard++ > m) return fan(n);  // no ear found in a whole round: not a simple polygon
        int ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        Vec2 a = points[static_cast<std::size_t>(ia)], b = points[static_cast<std::size_t>(ib)],
             c = points[static_cast<std::size_t>(ic)];
        bool ear = cross(a, b, c) * sign > 0.0;
        if (ear) {
            Vec2 pa = sign > 0 ? a : c, pc = sign > 0 ? c : a;
            for (std::size_t k = 0; k < m && ear; ++k) {
                int v = ring[k];
                if (v == ia || v == ib || v == ic) continue;
                ear = !inside_triangle(points[static_cast<std::size_t>(v)], pa, b, pc);
            }
        }
        if (ear) {
            out.push_back(ia);
            out.push_back(ib);
            out.push_back(ic);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
            guard = 0;
            if (i >= ring.size()) i = 0;
        } else {
            i = (i + 1) % m;
        }
    }
    out.push_back(ring[0]);
    out.push_back(ring[1]);
    out.push_back(ring[2]);
    return out;
}

}  // namespace yw
