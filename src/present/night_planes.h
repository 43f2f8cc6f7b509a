#pragma once
// A picture plane drawn only where its picture holds a drawing: the picture is cut into a grid
// of cells, the cells with any coverage (grown by one cell, so a plane that sways never shows a
// cut edge) are joined into short runs along each row, and each run becomes one quad. A tree line or
// a frame of leaves round the edges then costs a fraction of a full-screen quad.

#include <vector>

#include "platform/canvas.h"
#include "present/alpha_map.h"

namespace yw::present {

class PlaneCover {
public:
    static constexpr int COLUMNS = 48;
    static constexpr int ROWS = 30;
    static constexpr int MAX_RUN = 4;

    PlaneCover();

    // Without a coverage map the whole picture is one run.
    void build(const AlphaMap& alpha, Vec2 picture_size);
    // Runs as rectangles in fractions of the picture (0 … 1).
    const std::vector<Rect>& runs() const { return runs_; }
    // The covered share of the picture's area.
    double coverage() const;

    // The quads of the runs for the picture stretched over `dest`, texture coordinates in the
    // picture's pixels.
    void append(std::vector<MeshVertex>& out, const Rect& dest, Color color) const;

private:
    std::vector<Rect> runs_;
    Vec2 picture_size_{1.0, 1.0};
};

}  // namespace yw::present
