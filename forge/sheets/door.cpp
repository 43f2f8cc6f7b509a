// The exit door: a small arched wooden door in a stone frame, its lamp at 16 % across and 44 %
// down the game's region, where the stage lights it.

#include <cmath>
#include <string_view>

#include "materials.h"
#include "paint.h"
#include "present/art_regions.h"
#include "sheets/sheets.h"

namespace yw::forge {

// Paints the door back to front, in coordinates local to its region of the texture map: stone
// frame, planks with their light and fittings, handle, doorstep, moss, mushrooms, then the lamp.
// One arch helper gives both the frame and the door their outline, which keeps their curves
// concentric. Textures are painted inside a clip and the outlines stroked after it, so the full
// line width shows. Later layers cover the ends and edges of earlier ones, so the order matters.
void draw_door(cairo_t* cr) {
    Rect r{};
    for (const auto& t : art::TEXTURES)
        if (std::string_view(t.key) == "door") r = t.rect;
    cairo_save(cr);
    cairo_translate(cr, r.x, r.y);
    // Fixed margins are taken off these sizes: the door's arch has radius W / 2 - 140 and its
    // planks are (W - 280) / 5 wide, so W must exceed 280.
    const double W = r.w, H = r.h;
    const Rgb line_c = mix(pal::STONE0, pal::INK, 0.6);
    const Rgb wood_line = mix(pal::WOOD0, pal::INK, 0.55);
    // The frame: an arch of stone, flat at the foot.
    auto arch = [&](cairo_t* c, double inset, double bottom) {
        // The arc's centre lies at y = rx + inset, which is W / 2 for any inset. With W = 600 and
        // inset 140 the radius is 160, the centre (300, 300) and the crown at y = 140.
        double rx = W / 2 - inset;
        cairo_new_sub_path(c);
        cairo_move_to(c, inset, bottom);
        cairo_line_to(c, inset, rx + inset);
        cairo_arc(c, W / 2, rx + inset, rx, M_PI, 2 * M_PI);
        cairo_line_to(c, W - inset, bottom);
        cairo_close_path(c);
    };
    auto frame = [&](cairo_t* c) { arch(c, 6, H - 4); };
    soft_shadow(cr, frame, -8, 10, 14, pal::NIGHT0, 0.5);
    clipped(cr, frame, [&] {
        pixels(cr, {0, 0, W, H}, [](double x, double y) { return rgba(stone_at(x, y, 120, 301)); });
        // Voussoirs: joints radiating from the arch's centre and courses down the jambs.
        for (int i = 0; i <= 10; ++i) {
            // Eleven joints, 18 degrees apart, run from the left springing point (i = 0) over the
            // crown (i = 5) to the right one.
            double a = M_PI + M_PI * i / 10;
            // The inner radius is that of the door's arch, so joints stop at the opening; the
            // outer one overshoots the frame by 6 and is clipped.
            double rx0 = W / 2 - 140, rx1 = W / 2;
            line(cr, {{W / 2 + std::cos(a) * rx0, W / 2 + std::sin(a) * rx0},
                      {W / 2 + std::cos(a) * rx1, W / 2 + std::sin(a) * rx1}}, 5, line_c, 0.55);
        }
        for (double y = W / 2 + 110; y < H - 60; y += 150)
            for (double x0 : {6.0, W - 140})
                line(cr, {{x0, y}, {x0 + 134, y}}, 5, line_c, 0.55);
        glow(cr, W * 0.8, 80, W * 0.6, pal::CREAM, 0.18);
    });
    // arch() only begins a new sub-path, so any path still pending would be stroked along with the
    // frame.
    cairo_new_path(cr);
    frame(cr);
    cairo_set_line_width(cr, 8);
    set(cr, line_c);
    cairo_stroke(cr);
    // The door itself: vertical planks under an arch, two iron bands, a ring handle.
    auto door = [&](cairo_t* c) { arch(c, 140, H - 70); };
    clipped(cr, door, [&] {
        pixels(cr, {140, 140, W - 280, H - 200}, [&](double x, double y) {
            // The grain runs along the first argument, so passing y there stands the planks
            // upright, five across the door.
            Rgb c = wood_at(y, x - 140, (W - 280) / 5, 311);
            return rgba(c);
        });
        // Shade inside the frame's reveal, warm light spilling from the lamp side.
        set(cr, pal::NIGHT0, 0.35);
        cairo_new_path(cr);
        arch(cr, 140, H);
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 18, 18);
        arch(cr, 140, H + 40);
        // Cairo stores path points already transformed, so restoring the matrix leaves the shifted
        // arch where it was added.
        cairo_restore(cr);
        // Even-odd fills only where one of the two arches covers. Within the door's clip that is
        // the strip the shifted copy misses, along the left jamb and over the crown.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // Centred on the same point as the lamp drawn at the end; move both together.
        glow(cr, W * 0.16, H * 0.44, W * 0.55, pal::BUTTER, 0.22);
        for (double y : {H * 0.36, H * 0.78}) {
            Style band{pal::STONE0, line_c, 4};
            band.light = 0.3;
            // The band reaches 20 past the door on both sides, so the clip hides its rounded ends.
            shape(cr, [&](cairo_t* k) { rounded_rect(k, {120, y, W - 240, 34}, 8); }, band);
            for (double x = 190; x < W - 160; x += 130) {
                Style n{pal::STONE1, line_c, 2};
                n.light = 0.5;
                shape(cr, [&](cairo_t* k) { ellipse(k, x, y + 17, 8, 8); }, n);
            }
        }
        // A small round window with the warm inside showing.
        Vec2 wc{W / 2, 330};
        auto win = [&](cairo_t* k) { ellipse(k, wc.x, wc.y, 78, 78); };
        flat(cr, win, hex(0xf3c46b), 1.0, wood_line, 10);
        clipped(cr, win, [&] {
            glow(cr, wc.x, wc.y, 90, pal::CREAM, 0.8);
            line(cr, {{wc.x, wc.y - 80}, {wc.x, wc.y + 80}}, 10, wood_line);
            line(cr, {{wc.x - 80, wc.y}, {wc.x + 80, wc.y}}, 10, wood_line);
        });
    });
    cairo_new_path(cr);
    door(cr);
    cairo_set_line_width(cr, 9);
    set(cr, wood_line);
    cairo_stroke(cr);
    // Handle.
    Vec2 h{W - 225, H * 0.6};
    Style metal{hex(0xc7a25a), wood_line, 5};
    metal.light = 0.4;
    shape(cr, [&](cairo_t* k) { ellipse(k, h.x, h.y, 22, 22); }, metal);
    cairo_new_path(cr);
    // The ring sweeps from -0.9 pi to 0.9 pi, leaving a 36 degree gap on its left.
    cairo_arc(cr, h.x, h.y + 40, 34, -M_PI * 0.9, M_PI * 0.9 - 2 * M_PI + 2 * M_PI);
    cairo_set_line_width(cr, 15);
    set(cr, wood_line);
    // Keeping the path lets the 8 wide brass stroke run over the 15 wide dark one, leaving a 3.5
    // edge on either side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    set(cr, hex(0xc7a25a));
    cairo_stroke(cr);
    // A doorstep.
    Rect step{70, H - 82, W - 140, 78};
    auto step_path = [&](cairo_t* k) { rounded_rect(k, step, 22); };
    clipped(cr, step_path, [&] {
        pixels(cr, step, [](double x, double y) { return rgba(lighter(stone_at(x, y, 90, 302), 0.08)); });
    });
    cairo_new_path(cr);
    step_path(cr);
    cairo_set_line_width(cr, 7);
    set(cr, line_c);
    cairo_stroke(cr);
    // Moss on the arch, mushrooms by the foot.
    for (int i = 0; i < 9; ++i) {
        double a = M_PI * 1.02 + M_PI * 0.5 * i / 8;
        double rx = W / 2 - 6;
        Vec2 c{W / 2 + std::cos(a) * rx, W / 2 + std::sin(a) * rx};
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        // Turns the band's up direction outwards from the arch: at the crown, a = 1.5 pi gives a
        // full turn, so the moss stands upright there.
        cairo_rotate(cr, a + M_PI / 2);
        moss_band(cr, -40, 40, 6, 36, 46, 320 + i);
        cairo_restore(cr);
    }
    mushroom(cr, W - 60, H - 70, 34, 0.15, 331);
    mushroom(cr, W - 110, H - 66, 22, -0.2, 332);
    // The lamp on its bracket on the left jamb.
    Vec2 lamp{W * 0.16, H * 0.44};
    // The bracket ends 58 above the lamp's centre, inside the cap, which is drawn later and covers
    // the end.
    line(cr, {{22, lamp.y - 90}, {lamp.x, lamp.y - 90}, {lamp.x, lamp.y - 58}}, 12, wood_line);
    glow(cr, lamp.x, lamp.y, 150, pal::BUTTER, 0.55);
    Style lantern{hex(0x3a4a55), line_c, 5};
    shape(cr, [&](cairo_t* k) {
        polygon(k, {{lamp.x - 34, lamp.y - 48}, {lamp.x + 34, lamp.y - 48}, {lamp.x + 26, lamp.y - 62},
                    {lamp.x - 26, lamp.y - 62}});
    }, lantern);
    auto glass = [&](cairo_t* k) { rounded_rect(k, {lamp.x - 28, lamp.y - 48, 56, 86}, 12); };
    flat(cr, glass, hex(0xffd77a), 1.0, line_c, 6);
    clipped(cr, glass, [&] { glow(cr, lamp.x, lamp.y, 48, pal::CREAM, 1.0); });
    // The foot overlaps the glass by 2, so it has to be drawn after it.
    shape(cr, [&](cairo_t* k) { rounded_rect(k, {lamp.x - 34, lamp.y + 36, 68, 14}, 5); }, lantern);
    cairo_restore(cr);
}

}  // namespace yw::forge
