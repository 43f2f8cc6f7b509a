/*
 * Builds a fresh vector on each call, walking the art tables in a fixed order: the texture map,
 * the parts cut out of single regions, the cell grids, the undergrowth, then whole pictures. Each
 * entry pairs a borrowed picture pointer with a rectangle in that picture's own coordinates.
 * Labels are not unique, since "whole" recurs for many pictures, so an entry is identified by
 * picture and label together.
 */
#pragma once
// Every rectangle the game reads from a picture, flattened into one list: the texture map, the
// cells of the animated sheets and the sub-rectangles the effects cut. The contact sheets outline
// these and the tests check that each one holds a drawing.

#include <string>
#include <vector>

#include "present/art_regions.h"

namespace yw::forge {

struct NamedRect {
    const art::Picture* picture;
    std::string label;
    Rect rect;
};

// Cells are numbered row by row from the top left: with 4 columns, cell 6 lands in column 2, row
// 1. The count bounds the loop, so a partly filled last row adds no empty cells; columns must not
// be zero when there are cells.
inline void add_grid(std::vector<NamedRect>& out, const art::CellGrid& g, const char* prefix) {
    for (int i = 0; i < g.count; ++i)
        out.push_back({g.picture, prefix + std::to_string(i),
                       {(i % g.columns) * g.cell_w, (i / g.columns) * g.cell_h, g.cell_w, g.cell_h}});
}

inline std::vector<NamedRect> all_regions() {
    using namespace art;
    std::vector<NamedRect> out;
    for (const Region& r : TEXTURES) out.push_back({r.picture, r.key, r.rect});
    // The body and tip rectangles are relative to the tongue's region, so its origin has to be
    // found first. Without a matching key it stays at zero and both parts would be measured from
    // the picture's corner.
    Rect tongue{};
    for (const Region& r : TEXTURES)
        if (std::string(r.key) == "tongue") tongue = r.rect;
    out.push_back({&CHARACTERS, "tongue body",
                   {tongue.x + TONGUE_BODY.x, tongue.y + TONGUE_BODY.y, TONGUE_BODY.w, TONGUE_BODY.h}});
    out.push_back({&CHARACTERS, "tongue tip",
                   {tongue.x + TONGUE_TIP.x, tongue.y + TONGUE_TIP.y, TONGUE_TIP.w, TONGUE_TIP.h}});
    for (int i = 0; i < 3; ++i) out.push_back({&TERRAIN, "chip " + std::to_string(i), CHIP_PIECES[i]});
    Rect p = PILLAR_REGION;
    // The three slices stack without gaps, each starting where the one above ends, so changing the
    // top cap's height moves both others.
    out.push_back({&PILLAR, "pillar top cap", {p.x, p.y, p.w, PILLAR_TOP_CAP}});
    out.push_back({&PILLAR, "pillar body", {p.x, p.y + PILLAR_TOP_CAP, p.w, PILLAR_BODY}});
    out.push_back({&PILLAR, "pillar bottom cap",
                   {p.x, p.y + PILLAR_TOP_CAP + PILLAR_BODY, p.w, PILLAR_BOTTOM_CAP}});
    out.push_back({&MOSS_RIBBON, "ribbon band",
                   {0, RIBBON_BAND_TOP, MOSS_RIBBON.width, RIBBON_BAND_HEIGHT}});
    add_grid(out, FROG_FRAMES, "");
    add_grid(out, MOONFIN_FACE_CELS, "face ");
    add_grid(out, SNAIL_CELLS, "crawl ");
    // Each plant gives four entries: its full region, then its three leaf fragments.
    for (const Undergrowth& u : UNDERGROWTH) {
        out.push_back({u.picture, u.key, u.region});
        for (int i = 0; i < 3; ++i)
            out.push_back({u.picture, std::string(u.key) + " leaf " + std::to_string(i), u.fragments[i]});
    }
    out.push_back({&FROG_FRONT, "dialog frog", FROG_FRONT_REGION});
    out.push_back({&SNOW_CAP, "snow cap", SNOW_CAP_REGION});
    // Pictures used whole.
    for (const Picture* pic : {&SHORE_STONE, &WOOD_SPLIT_MASK, &MOONFIN_BODY, &MOONFIN_TAIL,
                               &MOONFIN_DORSAL, &MOONFIN_WING, &MOONFIN_LEG, &MOONFIN_FAR_LEG,
                               &BOX_CAVITY, &BOX_UPPER, &BOX_LOWER, &BOX_THIGH, &BOX_SHIN,
                               &BOX_FOOT, &BOX_PIN, &ICON_RUN, &ICON_JUMP, &ICON_BITE, &TITLE,
                               &LEVEL_MAP, &LILY_LEAF, &MOON, &CLOUDS, &DISTANT_TREES,
                               &MIDDLE_TREES, &NEAR_FRAME, &SNOW_MIDDLE_TREES, &MIST_BLOT,
                               &SNOW_FLAKE})
        out.push_back({pic, "whole", {0, 0, pic->width, pic->height}});
    return out;
}

}  // namespace yw::forge
