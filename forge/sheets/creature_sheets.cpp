// The rig parts and cels of the moonfin, the box and the snail. Each part is drawn in its
// creature's frame and carried onto its picture by the rectangle the game stretches it over.

#include <string_view>

#include "creatures/critters.h"
#include "paint.h"
#include "present/art_regions.h"
#include "sheets/sheets.h"

namespace yw::forge {

namespace {

// Paints the moonfin, box and snail pictures by setting up a cairo transform and handing the
// drawing to the creature's own function. Single moonfin parts and the box's body and cavity go
// through one helper that stretches a source rectangle over the whole picture, while the other box
// parts take the picture's size in pixels. The face and crawl sheets lay cels out row by row, each
// clipped and scaled separately, and the still snail is fitted into its region of the texture map.
Rect whole(const art::Picture& p) { return {0, 0, p.width, p.height}; }

// The save and restore pair keeps the scale set by into() from leaking into whatever is drawn next
// on the same context. Width and height scale independently, so a picture with other proportions
// than `from` stretches the part.
template <class Fn>
void part(cairo_t* cr, Rect from, const art::Picture& pic, Fn fn) {
    cairo_save(cr);
    into(cr, from, whole(pic));
    fn();
    cairo_restore(cr);
}

}  // namespace

void draw_moonfin_body(cairo_t* cr) {
    part(cr, art::MOONFIN_BODY_RECT, art::MOONFIN_BODY, [&] { moonfin_body(cr, 0, 0); });
}

void draw_moonfin_faces(cairo_t* cr) {
    const auto& g = art::MOONFIN_FACE_CELS;
    for (int i = 0; i < g.count; ++i) {
        Rect cell{(i % g.columns) * g.cell_w, (i / g.columns) * g.cell_h, g.cell_w, g.cell_h};
        // Cels 0 to 7 open the mouth from 0 to 1 in sevenths; from cel 8 the mouth stays at 0 and
        // blink grows by thirds, reaching 1 at cel 11.
        double mouth = i < 8 ? i / 7.0 : 0.0;
        double blink = i < 8 ? 0.0 : (i - 8) / 3.0;
        cairo_save(cr);
        cairo_rectangle(cr, cell.x, cell.y, cell.w, cell.h);
        // Clip while the units are still sheet pixels, before into() changes them, so paint cannot
        // spill into neighbouring cels.
        cairo_clip(cr);
        into(cr, art::MOONFIN_BODY_RECT, cell);
        moonfin_body(cr, mouth, blink);
        cairo_restore(cr);
    }
}

void draw_moonfin_tail(cairo_t* cr) { part(cr, MOONFIN_TAIL_RECT, art::MOONFIN_TAIL, [&] { moonfin_tail(cr); }); }
void draw_moonfin_dorsal(cairo_t* cr) {
    part(cr, MOONFIN_DORSAL_RECT, art::MOONFIN_DORSAL, [&] { moonfin_dorsal(cr); });
}
void draw_moonfin_wing(cairo_t* cr) { part(cr, MOONFIN_WING_RECT, art::MOONFIN_WING, [&] { moonfin_wing(cr); }); }
void draw_moonfin_leg(cairo_t* cr) { part(cr, MOONFIN_LEG_RECT, art::MOONFIN_LEG, [&] { moonfin_leg(cr, false); }); }
void draw_moonfin_far_leg(cairo_t* cr) {
    part(cr, MOONFIN_LEG_RECT, art::MOONFIN_FAR_LEG, [&] { moonfin_leg(cr, true); });
}

void draw_box_body(cairo_t* cr) { part(cr, {0, 0, 70, 58}, art::BOX_BODY, [&] { box_body(cr); }); }
void draw_box_cavity(cairo_t* cr) { part(cr, {0, 0, 70, 20}, art::BOX_CAVITY, [&] { box_cavity(cr); }); }
void draw_box_upper(cairo_t* cr) { box_teeth(cr, true, art::BOX_UPPER.width, art::BOX_UPPER.height); }
void draw_box_lower(cairo_t* cr) { box_teeth(cr, false, art::BOX_LOWER.width, art::BOX_LOWER.height); }
void draw_box_thigh(cairo_t* cr) { box_bone(cr, art::BOX_THIGH.width, art::BOX_THIGH.height, true); }
void draw_box_shin(cairo_t* cr) { box_bone(cr, art::BOX_SHIN.width, art::BOX_SHIN.height, false); }
void draw_box_foot(cairo_t* cr) { box_foot(cr, art::BOX_FOOT.width, art::BOX_FOOT.height); }
void draw_box_pin(cairo_t* cr) { box_pin(cr, art::BOX_PIN.width); }

void draw_snail_crawl(cairo_t* cr) {
    const auto& g = art::SNAIL_CELLS;
    for (int i = 0; i < g.count; ++i) {
        Rect cell{(i % g.columns) * g.cell_w, (i / g.columns) * g.cell_h, g.cell_w, g.cell_h};
        cairo_save(cr);
        cairo_rectangle(cr, cell.x, cell.y, cell.w, cell.h);
        cairo_clip(cr);
        into(cr, art::SNAIL_DRAW_RECT, cell);
        // The cast avoids an integer division, which would give 0 for each cel. The phase stops
        // one step short of 1.
        snail(cr, i / static_cast<double>(g.count));
        cairo_restore(cr);
    }
}

void draw_snail(cairo_t* cr) {
    Rect region{};
    for (const auto& r : art::TEXTURES)
        if (std::string_view(r.key) == "snail") region = r.rect;
    fit(cr, region, [](cairo_t* c) { snail(c, 0.0); }, 0.01);
}

}  // namespace yw::forge
