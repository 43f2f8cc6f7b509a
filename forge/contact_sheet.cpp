/*
 * Builds one picture's sheet in memory and writes it as a PNG: title strip, checkerboard, scaled
 * picture, then the outlines of its regions. The factor k carries picture units to sheet pixels
 * for picture and outlines alike, so the two stay aligned. The margins, 10 at the sides and 40 on
 * top, are repeated in the drawing calls and must change together.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <string>

#include "paint.h"
#include "region_list.h"

namespace yw::forge {

bool write_contact_sheet(cairo_surface_t* picture, const art::Picture& pic,
                         const std::filesystem::path& dir) {
    const double max_side = 1400;
    // A long side of 2800 gives k = 0.5; a long side of 100 gives 1 here and 3.6 after the next
    // line; from 360 to 1400 k stays 1.
    double k = std::min(1.0, max_side / std::max(pic.width, pic.height));
    k = std::max(k, std::min(4.0, 360 / std::max(pic.width, pic.height)));
    int w = static_cast<int>(pic.width * k) + 20, h = static_cast<int>(pic.height * k) + 50;
    cairo_surface_t* s = new_image(w, h);
    cairo_t* cr = cairo_create(s);
    set(cr, hex(0x30343a));
    cairo_paint(cr);
    for (int y = 40; y < h - 10; y += 16)
        for (int x = 10; x < w - 10; x += 16)
            if (((x + y) / 16) % 2) {
                set(cr, hex(0x464b52));
                cairo_rectangle(cr, x, y, 16, 16);
                cairo_fill(cr);
            }
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 16);
    set(cr, hex(0xffffff));
    cairo_move_to(cr, 10, 26);
    std::string title = std::string(pic.path) + "  " + std::to_string(static_cast<int>(pic.width)) +
                        " x " + std::to_string(static_cast<int>(pic.height));
    cairo_show_text(cr, title.c_str());
    cairo_save(cr);
    cairo_translate(cr, 10, 40);
    // Dividing by stored_scale cancels the surface's own scale, leaving k sheet pixels per picture
    // unit.
    cairo_scale(cr, k / pic.stored_scale, k / pic.stored_scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_font_size(cr, 11);
    int n = 0;
    for (const NamedRect& r : all_regions()) {
        // Compared by address, so pic must be the object the regions point at, not a copy.
        if (r.picture != &pic) continue;
        Rgb c = mix(hex(0xff5a5a), hex(0x5affd0), (n++ % 5) / 4.0);
        set(cr, c, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 10 + r.rect.x * k + 0.5, 40 + r.rect.y * k + 0.5, r.rect.w * k - 1,
                        r.rect.h * k - 1);
        cairo_stroke(cr);
        cairo_move_to(cr, 10 + r.rect.x * k + 3, 40 + r.rect.y * k + 12);
        cairo_show_text(cr, r.label.c_str());
    }
    cairo_destroy(cr);
    std::string name = pic.path;
    // Flattens the path into one file name: a/b.png becomes a_b.png.
    std::replace(name.begin(), name.end(), '/', '_');
    auto status = cairo_surface_write_to_png(s, (dir / name).c_str());
    cairo_surface_destroy(s);
    return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace yw::forge
