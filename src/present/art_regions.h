#pragma once
// Where every picture of the night look lives and which rectangles of it the game reads.
// The forge draws each picture to exactly these sizes and fills exactly these regions; the art
// facade cuts the same regions out of the loaded images. Both include this file, so a region can
// never be drawn in one place and read from another. Pure data: no SFML, no Cairo.
//
// Paths are relative to the folder that holds the game's executable (the build tree or the
// install tree), so they start with "assets/". Rectangles are in the picture's own pixels.
//
// Where the game fixes only a region, the picture's size and everything outside its regions
// are ours; those choices are marked "ours" below.

#include "core/geometry.h"
#include "ui/verb_table.h"

namespace yw::art {

struct Picture {
    const char* path;
    double width;
    double height;
    // The file holds the picture at this fraction of its size, where the game never draws it
    // larger than that (on a 2560 × 1600 window at the largest zoom). Regions and cells stay in
    // the picture's own pixels; only the file is smaller.
    double stored_scale = 1.0;
};

// One entry of the texture map: a key and the rectangle of its picture it stands for.
// A key that stands for a whole image carries the whole image's rectangle.
struct Region {
    const char* key;
    const Picture* picture;
    Rect rect;
};

// A picture cut into equal cells, cell i at column i mod columns and row i div columns.
struct CellGrid {
    const Picture* picture;
    double cell_w;
    double cell_h;
    int columns;
    int count;
};

// ---------------------------------------------------------------------------------------------
// Pictures. Sizes are ours unless the cells or the use fix them.

#define YW_NF "assets/night_forest/"
inline constexpr Picture CHARACTERS{YW_NF "characters.png", 1280, 1200};
inline constexpr Picture TERRAIN{YW_NF "terrain.png", 1200, 1160, 0.5};
inline constexpr Picture MOTION{YW_NF "motion.png", 1800, 900};
// The door's 1110 rows stand for a door about 64 units tall.
inline constexpr Picture DOOR{YW_NF "door_v2/door.png", 1040, 1380, 0.25};
inline constexpr Picture SNAIL{YW_NF "snail.png", 1320, 1090};
inline constexpr Picture ATMOSPHERE{YW_NF "layers_v2/atmosphere.png", 1328, 830};

// Terrain renderer. The stone covers one 320-unit cell (2 pixels a unit); the ribbon is four
// nominal periods long (texture width / 240, the band's height).
inline constexpr Picture SHORE_STONE{YW_NF "shore_v3/stone.png", 640, 640};
inline constexpr Picture SHORE_JOINS{YW_NF "shore_v3/joins.png", 1260, 1200};
inline constexpr Picture SHORE_EDGES{YW_NF "shore_v3/edges.png", 1260, 1200};
inline constexpr Picture PLATFORM_STONE{YW_NF "platforms_v3/oneway_moss_stone_v2.png", 1988, 500, 0.5};
inline constexpr Picture PLATFORM_WOOD{YW_NF "platforms_v3/wood_painted.png", 2140, 460, 0.5};
inline constexpr Picture MOSS_RIBBON{YW_NF "moss_ribbon_v9/ribbon.png", 960, 736, 0.5};
inline constexpr Picture PILLAR{YW_NF "moss_edges_v7/pillar.png", 640, 1760, 0.5};
// The split mask is sampled at (along / (12 × thickness), across / thickness) and wraps along
// the beam, so it is 12 : 1 and tiles seamlessly from its right edge to its left (ours).
inline constexpr Picture WOOD_SPLIT_MASK{YW_NF "cracks_v2/wood_split_mask.png", 1536, 128};

// Creatures.
// A 448-pixel cell holds the frog's 112 units: stored at 2 pixels a unit.
inline constexpr Picture FROG_SPRITES{YW_NF "frog_sprite_v2/sprites.png", 3584, 1728, 0.5};
// The moonfin body is drawn into BODY (72 × 34.3125 rig units): 384 × 183 keeps that shape.
inline constexpr Picture MOONFIN_BODY{YW_NF "moonfin_rig_v2/body.png", 384, 183};
inline constexpr Picture MOONFIN_FACES{YW_NF "moonfin_rig_v2/faces.png", 1536, 549};
// Rig parts, each at about 5.33 pixels a rig unit over the rectangle the rig stretches it into.
inline constexpr Picture MOONFIN_TAIL{YW_NF "moonfin_rig_v2/tail.png", 176, 75};
inline constexpr Picture MOONFIN_DORSAL{YW_NF "moonfin_rig_v2/dorsal.png", 139, 80};
inline constexpr Picture MOONFIN_WING{YW_NF "moonfin_rig_v2/wing.png", 139, 112};
inline constexpr Picture MOONFIN_LEG{YW_NF "moonfin_rig_v2/leg.png", 102, 75};
inline constexpr Picture MOONFIN_FAR_LEG{YW_NF "moonfin_rig_v2/far_leg.png", 102, 75};
// The box body fills the box's 70 × 58 body rectangle (4 pixels a unit). The cavity fills the
// mouth rectangle (2/3 × 0.23 of the body), each row of teeth 0.58 of the mouth's height.
inline constexpr Picture BOX_BODY{YW_NF "box_front_v3/body.png", 280, 232};
inline constexpr Picture BOX_CAVITY{YW_NF "box_front_v3/cavity.png", 280, 80};
inline constexpr Picture BOX_UPPER{YW_NF "box_front_v3/upper.png", 280, 46};
inline constexpr Picture BOX_LOWER{YW_NF "box_front_v3/lower.png", 280, 46};
// Leg bones are drawn upright (ours): the top edge at the bone's start (hip or knee), the bottom
// edge at its end, the width across the bone. The foot is drawn lying, its toe toward +x (the
// box's facing); the pins are square.
inline constexpr Picture BOX_THIGH{YW_NF "box_leg_rig_v1/thigh.png", 48, 112};
inline constexpr Picture BOX_SHIN{YW_NF "box_leg_rig_v1/shin.png", 44, 112};
inline constexpr Picture BOX_FOOT{YW_NF "box_leg_rig_v1/foot.png", 128, 40};
inline constexpr Picture BOX_PIN{YW_NF "box_leg_rig_v1/pin.png", 48, 48};
inline constexpr Picture SNAIL_CRAWL{YW_NF "snail_crawl_v1/registered.png", 1024, 384};

// Undergrowth, one sheet per kind.
// Plants 30 to 58 units tall over regions of about 700 to 1300 rows.
inline constexpr Picture FERN{YW_NF "undergrowth_v1/fern.png", 1440, 900, 0.25};
inline constexpr Picture FLOWERS{YW_NF "undergrowth_v1/flowers.png", 1000, 1320, 0.25};
inline constexpr Picture REEDS{YW_NF "undergrowth_v1/reeds.png", 940, 1440, 0.25};

// The night stage. The moon's disc fills the middle 40 % of its picture (radius 240), the rest
// is its halo; the tree planes and the near frame are drawn at their planes' sizes; the clouds
// at the distant layer's 1020 × 340 (ours, where the stage leaves the sizes open).
inline constexpr Picture MOON{YW_NF "sky_v1/moon.png", 1200, 1200};
inline constexpr double MOON_DISC_RADIUS = 240;
inline constexpr Picture CLOUDS{YW_NF "sky_v1/clouds.png", 1020, 340};
inline constexpr Picture DISTANT_TREES{YW_NF "layers_v2/distant_trees.png", 1360, 850};
inline constexpr Picture MIDDLE_TREES{YW_NF "layers_v2/middle_trees.png", 1384, 865};
inline constexpr Picture NEAR_FRAME{YW_NF "layers_v2/near_frame.png", 1396, 873};
// The same middle trees after a snowfall, drawn over exactly the same shapes.
inline constexpr Picture SNOW_MIDDLE_TREES{YW_NF "snow/middle_trees.png", 1384, 865};
inline constexpr Picture SNOW_CAP{YW_NF "snow/snow_cap.png", 2172, 450};
inline constexpr Rect SNOW_CAP_REGION{30, 318, 2111, 100};
// Soft blots: a mist puff (opacity 1, 0.7, 0.18, 0 at 0, 0.28, 0.65, 1 of its radius) and a
// snowflake (1, 0.95, 0.4, 0 at 0, 0.35, 0.72, 1).
inline constexpr Picture MIST_BLOT{YW_NF "weather/mist_blot.png", 64, 64};
inline constexpr Picture SNOW_FLAKE{YW_NF "weather/snow_flake.png", 24, 24};

// Verb icons: square, each on a disc of its verb's colour (the verb table has both).
inline constexpr Picture ICON_RUN{look_of(Verb::chase).icon.data(), 128, 128};
inline constexpr Picture ICON_JUMP{look_of(Verb::hop).icon.data(), 128, 128};
inline constexpr Picture ICON_BITE{look_of(Verb::bite).icon.data(), 128, 128};
#undef YW_NF

// Interface pictures. The map is the 1280 × 800 map at 1.5 pixels a map unit; the title fits
// the menu's 520 × 216 box; the leaf is square (drawn as large as 1.38 × the canvas).
inline constexpr Picture TITLE{"assets/ui/title/yingwei_title_v2_b.png", 1040, 432};
inline constexpr Picture LEVEL_MAP{"assets/ui/level_map/map_complete_v3.png", 1920, 1200};
inline constexpr Picture FROG_FRONT{"assets/ui/level_map/frog_front_v3.png", 1250, 1050};
inline constexpr Picture LILY_LEAF{"assets/transitions/lily_leaf.png", 1024, 1024};

inline constexpr const Picture* PICTURES[] = {
    &CHARACTERS,    &TERRAIN,        &MOTION,         &DOOR,          &SNAIL,
    &ATMOSPHERE,    &SHORE_STONE,    &SHORE_JOINS,    &SHORE_EDGES,   &PLATFORM_STONE,
    &PLATFORM_WOOD, &MOSS_RIBBON,    &PILLAR,         &WOOD_SPLIT_MASK, &FROG_SPRITES,
    &MOONFIN_BODY,  &MOONFIN_FACES,  &MOONFIN_TAIL,   &MOONFIN_DORSAL, &MOONFIN_WING,
    &MOONFIN_LEG,   &MOONFIN_FAR_LEG, &BOX_BODY,      &BOX_CAVITY,    &BOX_UPPER,
    &BOX_LOWER,     &BOX_THIGH,      &BOX_SHIN,       &BOX_FOOT,      &BOX_PIN,
    &SNAIL_CRAWL,   &FERN,           &FLOWERS,        &REEDS,         &ICON_RUN,
    &ICON_JUMP,     &ICON_BITE,      &TITLE,          &LEVEL_MAP,     &FROG_FRONT,
    &LILY_LEAF,     &MOON,           &CLOUDS,         &DISTANT_TREES, &MIDDLE_TREES,
    &NEAR_FRAME,    &SNOW_MIDDLE_TREES, &SNOW_CAP,    &MIST_BLOT,     &SNOW_FLAKE,
};

// ---------------------------------------------------------------------------------------------
// The texture map: every key the facade and the terrain renderer enter, with its region.

inline constexpr Region TEXTURES[] = {
    // From the character sheet.
    {"frog", &CHARACTERS, {41, 155, 247, 205}},
    {"frog_open", &CHARACTERS, {354, 152, 244, 209}},
    {"frog_jump", &CHARACTERS, {628, 120, 324, 229}},
    {"frog_blink", &CHARACTERS, {972, 164, 246, 198}},
    {"mob", &CHARACTERS, {52, 478, 231, 224}},
    {"plants", &CHARACTERS, {977, 459, 244, 256}},
    {"feet", &CHARACTERS, {70, 850, 217, 86}},
    {"foot_l", &CHARACTERS, {73, 859, 95, 72}},
    {"foot_r", &CHARACTERS, {184, 854, 99, 73}},
    {"spring", &CHARACTERS, {397, 797, 156, 155}},
    {"mouth_closed", &CHARACTERS, {701, 848, 169, 55}},
    {"mouth_open", &CHARACTERS, {1003, 829, 181, 102}},
    {"panel", &CHARACTERS, {33, 1064, 306, 103}},
    {"button", &CHARACTERS, {375, 1064, 222, 103}},
    {"tongue", &CHARACTERS, {628, 1079, 306, 61}},
    {"lilies", &CHARACTERS, {962, 1068, 265, 107}},
    // Whole images and other sheets.
    {"box", &BOX_BODY, {0, 0, 280, 232}},
    {"door", &DOOR, {94, 170, 850, 1110}},
    {"snail", &SNAIL, {75, 270, 1170, 745}},
    {"earth", &TERRAIN, {22, 160, 409, 195}},
    {"soil", &TERRAIN, {57, 457, 335, 340}},
    {"moss", &TERRAIN, {452, 597, 434, 140}},
    {"pillar", &TERRAIN, {989, 467, 150, 338}},
    {"wood2", &TERRAIN, {33, 992, 390, 68}},
    {"wood1", &TERRAIN, {496, 991, 405, 89}},
    {"chips", &TERRAIN, {982, 963, 182, 153}},
    {"motion_0", &MOTION, {29, 137, 423, 276}},
    {"motion_1", &MOTION, {536, 135, 325, 270}},
    {"motion_2", &MOTION, {962, 134, 333, 271}},
    {"motion_3", &MOTION, {1377, 144, 382, 261}},
    {"motion_4", &MOTION, {55, 606, 303, 228}},
    {"motion_5", &MOTION, {422, 499, 532, 279}},
    {"motion_6", &MOTION, {1025, 584, 314, 256}},
    {"motion_7", &MOTION, {1420, 574, 310, 260}},
    {"background", &ATMOSPHERE, {0, 0, 1328, 830}},
    // Entered by the terrain renderer.
    {"shore_stone", &SHORE_STONE, {0, 0, 640, 640}},
    {"reed", &PLATFORM_STONE, {38, 329, 1911, 139}},
    {"wood3", &PLATFORM_WOOD, {67, 290, 2039, 139}},
    {"wet_rock", &SHORE_JOINS, {482, 986, 341, 151}},
    {"join_right", &SHORE_JOINS, {40, 126, 380, 324}},
    {"join_left", &SHORE_JOINS, {482, 126, 342, 324}},
    {"join_rock", &SHORE_JOINS, {884, 280, 326, 168}},
    {"plain_wood", &SHORE_JOINS, {44, 642, 361, 105}},
    {"wood_strap", &SHORE_JOINS, {613, 631, 59, 128}},
    {"stone_socket", &SHORE_JOINS, {923, 548, 283, 256}},
    {"water_arcs", &SHORE_JOINS, {64, 980, 344, 160}},
    {"root_fringe", &SHORE_JOINS, {867, 913, 350, 251}},
    {"edge_tl", &SHORE_EDGES, {33, 100, 326, 273}},
    {"edge_top", &SHORE_EDGES, {377, 188, 503, 143}},
    {"edge_tr", &SHORE_EDGES, {895, 96, 331, 279}},
    {"edge_left", &SHORE_EDGES, {108, 402, 156, 423}},
    {"edge_patch", &SHORE_EDGES, {442, 466, 372, 306}},
    {"edge_right", &SHORE_EDGES, {990, 405, 164, 421}},
    {"edge_bl", &SHORE_EDGES, {44, 850, 314, 320}},
    {"edge_bottom", &SHORE_EDGES, {386, 964, 480, 206}},
    {"edge_br", &SHORE_EDGES, {892, 850, 320, 320}},
};

// Sub-rectangles of the tongue region (relative to its corner): the body strip, stretched along
// the tongue, and the rounded tip.
inline constexpr Rect TONGUE_BODY{10, 24, 184, 23};
inline constexpr Rect TONGUE_TIP{229, 3, 75, 56};

// The three wood-chip pieces on the terrain sheet (sheet pixels).
inline constexpr Rect CHIP_PIECES[] = {{982, 963, 110, 94}, {1052, 1047, 112, 69}, {1121, 976, 42, 65}};

// Terrain picture layout.
inline constexpr double RIBBON_BAND_TOP = 248;  // the outer edge of the moss (outside the ground)
inline constexpr double RIBBON_BAND_HEIGHT = 240;  // down to the ragged inner edge
inline constexpr Rect PILLAR_REGION{310, 94, 265, 1590};
inline constexpr double PILLAR_TOP_CAP = 180;
inline constexpr double PILLAR_BODY = 1270;
inline constexpr double PILLAR_BOTTOM_CAP = 140;
inline constexpr double REED_CAP = 56;  // end-cap columns of the stone beam
inline constexpr double WOOD_CAP = 32;  // end-cap columns of the wooden beam

// Cells.
inline constexpr CellGrid FROG_FRAMES{&FROG_SPRITES, 448, 288, 8, 43};
inline constexpr CellGrid MOONFIN_FACE_CELS{&MOONFIN_FACES, 384, 183, 4, 12};
inline constexpr CellGrid SNAIL_CELLS{&SNAIL_CRAWL, 256, 192, 4, 8};
inline constexpr int FROG_OPEN_OFFSET = 21;

// Where the cells land in their creature's own frame (world units); the forge draws to these.
inline constexpr Rect FROG_DRAW_RECT{-56, -68, 112, 72};  // origin at the feet point
inline constexpr Rect MOONFIN_CANVAS{-68, -48, 102, 48};  // origin mid physical bottom edge
inline constexpr Rect MOONFIN_BODY_RECT{-39, -37, 72, 34.3125};
inline constexpr Rect SNAIL_DRAW_RECT{-38.4, -30.4, 76.8, 57.6};
inline constexpr Rect SNAIL_BODY_RECT{-33, -22, 66, 42};
// The frog's mouth in its frame: where the tongue starts, closed and open.
inline constexpr Vec2 FROG_MOUTH_CLOSED{29, -30};
inline constexpr Vec2 FROG_MOUTH_OPEN{22, -27};

// Undergrowth: the region of each kind's sheet that holds the plant, and the three leaf-fragment
// sources of its burst.
struct Undergrowth {
    const char* key;
    const Picture* picture;
    Rect region;
    Rect fragments[3];
};
inline constexpr Undergrowth UNDERGROWTH[] = {
    {"fern", &FERN, {116, 176, 1305, 680}, {{560, 350, 150, 110}, {280, 550, 120, 100}, {980, 550, 150, 90}}},
    {"flowers", &FLOWERS, {149, 183, 826, 1096}, {{272, 442, 130, 125}, {760, 850, 100, 90}, {435, 1060, 110, 100}}},
    {"reeds", &REEDS, {102, 118, 820, 1295}, {{430, 395, 130, 130}, {280, 770, 76, 115}, {700, 650, 95, 140}}},
};

// Interface regions.
inline constexpr Rect FROG_FRONT_REGION{350, 440, 550, 470};
// The menu's title box and the map's frame; the pictures are drawn for these shapes.
inline constexpr Rect TITLE_BOX{380, 105, 520, 216};
// The seven stations of a map page, in the 1280 × 800 map frame.
inline constexpr Vec2 MAP_POINTS[] = {{118, 580}, {365, 580}, {436, 412}, {663, 355},
                                      {888, 360}, {997, 216}, {1165, 125}};

}  // namespace yw::art
