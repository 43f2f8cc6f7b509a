// The frog's sprite sheet: 43 frames of 448 × 288, eight to a row. Each frame is the frog drawn
// in its frame at four pixels a unit, the feet point at (224, 272) of the cell.

#include "creatures/frog.h"
#include "present/art_regions.h"
#include "sheets/sheets.h"

namespace yw::forge {

void draw_frog_sprites(cairo_t* cr) {
    const auto& g = art::FROG_FRAMES;
    const double k = g.cell_w / art::FROG_DRAW_RECT.w;
    for (int i = 0; i < g.count; ++i) {
        int closed = i >= art::FROG_OPEN_OFFSET ? i - art::FROG_OPEN_OFFSET : i;
        FrogPose pose = frog_frame_pose(i == 42 ? 21 : closed);
        pose.mouth_open = i >= art::FROG_OPEN_OFFSET && i < 42;
        cairo_save(cr);
        cairo_rectangle(cr, (i % g.columns) * g.cell_w, (i / g.columns) * g.cell_h, g.cell_w, g.cell_h);
        cairo_clip(cr);
        cairo_translate(cr, (i % g.columns) * g.cell_w - art::FROG_DRAW_RECT.x * k,
                        (i / g.columns) * g.cell_h - art::FROG_DRAW_RECT.y * k);
        cairo_scale(cr, k, k);
        draw_frog(cr, pose);
        cairo_restore(cr);
    }
}

}  // namespace yw::forge
