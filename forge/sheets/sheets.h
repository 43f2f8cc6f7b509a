#pragma once
// One drawing function per picture; registry.cpp lists them with their pictures.

#include <cairo.h>

#include <string_view>

#include "core/geometry.h"
#include "present/art_regions.h"

namespace yw::forge {

// Sets the transform that carries `from` (a drawing's own units) onto `to` (picture pixels).
inline void into(cairo_t* cr, Rect from, Rect to) {
    cairo_translate(cr, to.x, to.y);
    cairo_scale(cr, to.w / from.w, to.h / from.h);
    cairo_translate(cr, -from.x, -from.y);
}

// The rectangle of a texture-map key (empty for an unknown key).
inline Rect texture_region(std::string_view key) {
    for (const auto& r : art::TEXTURES)
        if (key == r.key) return r.rect;
    return {};
}

void draw_frog_sprites(cairo_t* cr);
void draw_characters(cairo_t* cr);
void draw_motion(cairo_t* cr);

void draw_moonfin_body(cairo_t* cr);
void draw_moonfin_faces(cairo_t* cr);
void draw_moonfin_tail(cairo_t* cr);
void draw_moonfin_dorsal(cairo_t* cr);
void draw_moonfin_wing(cairo_t* cr);
void draw_moonfin_leg(cairo_t* cr);
void draw_moonfin_far_leg(cairo_t* cr);
void draw_box_body(cairo_t* cr);
void draw_box_cavity(cairo_t* cr);
void draw_box_upper(cairo_t* cr);
void draw_box_lower(cairo_t* cr);
void draw_box_thigh(cairo_t* cr);
void draw_box_shin(cairo_t* cr);
void draw_box_foot(cairo_t* cr);
void draw_box_pin(cairo_t* cr);
void draw_snail_crawl(cairo_t* cr);
void draw_snail(cairo_t* cr);
void draw_door(cairo_t* cr);

void draw_terrain(cairo_t* cr);
void draw_shore_stone(cairo_t* cr);
void draw_shore_joins(cairo_t* cr);
void draw_shore_edges(cairo_t* cr);
void draw_platform_stone(cairo_t* cr);
void draw_platform_wood(cairo_t* cr);
void draw_moss_ribbon(cairo_t* cr);
void draw_pillar(cairo_t* cr);
void draw_wood_split_mask(cairo_t* cr);

void draw_fern(cairo_t* cr);
void draw_flowers(cairo_t* cr);
void draw_reeds(cairo_t* cr);

void draw_icon_run(cairo_t* cr);
void draw_icon_jump(cairo_t* cr);
void draw_icon_bite(cairo_t* cr);
void draw_title(cairo_t* cr);
void draw_level_map(cairo_t* cr);
void draw_frog_front(cairo_t* cr);
void draw_lily_leaf(cairo_t* cr);

}  // namespace yw::forge
