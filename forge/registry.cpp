#include "registry.h"

#include "sheets/sheets.h"
#include "stage/stage_sheets.h"

namespace yw::forge {

const std::vector<Sheet>& sheets() {
    using namespace art;
    // The largest pictures first, so the worker threads finish together.
    static const std::vector<Sheet> table = {
        {&LEVEL_MAP, draw_level_map},
        {&FROG_SPRITES, draw_frog_sprites, 0.04},
        {&PLATFORM_WOOD, draw_platform_wood},
        {&PLATFORM_STONE, draw_platform_stone},
        {&CHARACTERS, draw_characters},
        {&PILLAR, draw_pillar},
        {&DOOR, draw_door},
        {&MOTION, draw_motion, 0.04},
        {&FERN, draw_fern},
        {&FLOWERS, draw_flowers},
        {&REEDS, draw_reeds},
        {&TERRAIN, draw_terrain},
        {&SHORE_JOINS, draw_shore_joins},
        {&SHORE_EDGES, draw_shore_edges},
        {&SNAIL, draw_snail},
        {&ATMOSPHERE, draw_atmosphere, 0.03},
        {&MIDDLE_TREES, draw_middle_trees, 0.03},
        {&SNOW_MIDDLE_TREES, draw_snow_middle_trees, 0.03},
        {&DISTANT_TREES, draw_distant_trees, 0.03},
        {&NEAR_FRAME, draw_near_frame, 0.03},
        {&MOON, draw_moon, 0.02},
        {&SNOW_CAP, draw_snow_cap, 0.02},
        {&CLOUDS, draw_clouds, 0.0},
        {&FROG_FRONT, draw_frog_front},
        {&LILY_LEAF, draw_lily_leaf},
        {&TITLE, draw_title},
        {&MOSS_RIBBON, draw_moss_ribbon},
        {&MOONFIN_FACES, draw_moonfin_faces, 0.03},
        {&SNAIL_CRAWL, draw_snail_crawl, 0.03},
        // The stone tiles by mirroring and the mask is data, not a picture: no grain on them
        // beyond what their own texture draws.
        {&SHORE_STONE, draw_shore_stone, 0.0},
        {&WOOD_SPLIT_MASK, draw_wood_split_mask, 0.0},
        {&MOONFIN_BODY, draw_moonfin_body, 0.03},
        {&MOONFIN_TAIL, draw_moonfin_tail, 0.03},
        {&MOONFIN_DORSAL, draw_moonfin_dorsal, 0.03},
        {&MOONFIN_WING, draw_moonfin_wing, 0.03},
        {&MOONFIN_LEG, draw_moonfin_leg, 0.03},
        {&MOONFIN_FAR_LEG, draw_moonfin_far_leg, 0.03},
        {&BOX_BODY, draw_box_body},
        {&BOX_CAVITY, draw_box_cavity},
        {&BOX_UPPER, draw_box_upper, 0.03},
        {&BOX_LOWER, draw_box_lower, 0.03},
        {&BOX_THIGH, draw_box_thigh},
        {&BOX_SHIN, draw_box_shin},
        {&BOX_FOOT, draw_box_foot},
        {&BOX_PIN, draw_box_pin},
        {&ICON_RUN, draw_icon_run, 0.0},
        {&ICON_JUMP, draw_icon_jump, 0.0},
        {&ICON_BITE, draw_icon_bite, 0.0},
        // Exact soft blots: their opacity is the mist's and the flakes' shape.
        {&MIST_BLOT, draw_mist_blot, 0.0},
        {&SNOW_FLAKE, draw_snow_flake, 0.0},
    };
    return table;
}

}  // namespace yw::forge
