#pragma once
// The art facade: the one object through which the night world is drawn. It loads every picture
// once, cuts the regions of the texture map, owns the terrain renderer, the undergrowth and the
// foliage, draws creatures from their pose records and places the mushrooms of a scene.
// Geometry (body rectangles, part weights, lifts) comes from ArtGeometry and needs no pictures.

#include <map>
#include <optional>
#include <vector>
#include <string_view>

#include "platform/canvas.h"
#include "platform/material.h"
#include "present/art_geometry.h"
#include "present/mesh.h"
#include "present/night_decor.h"
#include "present/night_foliage_fx.h"
#include "present/night_motion.h"
#include "present/night_terrain.h"

namespace yw {
class Platform;
class Texture;
}  // namespace yw

namespace yw::present {

// Untextured drawing (lines, shapes, stand-ins) goes without the sprite material, which
// samples a picture.
class PlainScope {
public:
    explicit PlainScope(Canvas& canvas) : canvas_(canvas), material_(canvas.material()) {
        canvas_.set_material(nullptr);
    }
    ~PlainScope() { canvas_.set_material(material_); }
    PlainScope(const PlainScope&) = delete;
    PlainScope& operator=(const PlainScope&) = delete;

private:
    Canvas& canvas_;
    MaterialPtr material_;
};

// Converts a frame of the presentation into the canvas's transform.
Transform to_transform(const Affine& a);

class NightArt : public ArtGeometry {
public:
    NightArt() = default;
    // Loads every picture (a missing one draws as a soft flat shape) and the sprite materials.
    void load(Platform& platform);
    bool loaded() const { return platform_ != nullptr; }

    const Texture* texture(const art::Picture& picture) const;
    // Where a region of a picture sits in the creature atlas (in the atlas's texture pixels),
    // when it is packed there.
    std::optional<Rect> packed(const art::Picture& picture, const Rect& source) const;
    const Texture* atlas() const { return atlas_; }

    // ---- drawing by key ----
    void draw(Canvas& canvas, std::string_view key, const Rect& at, Color tint = WHITE) const;
    void module(Canvas& canvas, std::string_view key, const Rect& at) const;
    void draw_region(Canvas& canvas, const art::Picture& picture, const Rect& source,
                     const Rect& at, Color tint = WHITE) const;
    // A picture region over any quad (corners clockwise from the top-left).
    void draw_quad(Canvas& canvas, const art::Picture& picture, const Rect& source,
                   const Vec2 corners[4], Color tint = WHITE) const;
    void draw_mesh(Canvas& canvas, const Mesh& mesh) const;
    BoxStyle skin(std::string_view key, Color tint = WHITE) const;
    void panel(Canvas& canvas, std::string_view key, const Rect& at, Color tint = WHITE) const;

    // ---- scene ----
    void configure_scene(const World& world);
    void pond_plants(Canvas& canvas) const;
    void terrain_group(Canvas& canvas, const std::vector<Tile>& tiles);
    // One tile with its neighbours (the tile alone when there are none); the workshop's guides.
    void terrain(Canvas& canvas, const Tile& tile, const std::vector<Tile>& neighbors = {});
    void draw_wet_rocks(Canvas& canvas, const std::vector<Tile>& tiles, const Rect& bounds) const;

    // ---- creatures ----
    void action_parts(Canvas& canvas, const Actor& e, const Rect& r, double time,
                      bool behind) const;
    void draw_door(Canvas& canvas, const Actor& e, double time) const;
    void draw_box(Canvas& canvas, const Actor& e, const Rect& r) const;
    void draw_moonfin(Canvas& canvas, const Actor& e, const Rect& r) const;
    // In the snail's frame (the caller sets it).
    void draw_snail_crawl(Canvas& canvas, const PoseState* state) const;
    void draw_snail(Canvas& canvas, const Actor& e) const;
    // In the frog's frame (the caller sets it).
    void draw_frog_sprite(Canvas& canvas, const FrogVisual& visual) const;
    void draw_frog(Canvas& canvas, const FrogVisual& visual) const;
    void draw_actor(Canvas& canvas, const Actor& e, double time) const;
    // The tongue band from the mouth toward the tip.
    void draw_tongue(Canvas& canvas, Vec2 mouth, Vec2 tip) const;
    void draw_verb_icon(Canvas& canvas, Verb verb, const Rect& at, Color tint = WHITE) const;

    // The material every world drawing goes through, and its twin for damaged wood, whose
    // vertex colours carry (fracture, position along the grain, position across it).
    const MaterialPtr& sprite_material() const { return sprite_material_; }
    const MaterialPtr& wood_damage_material() const { return wood_damage_material_; }

    NightTerrain terrain_renderer;
    NightDecor undergrowth;
    NightFoliageFx foliage_fx;

private:
    Platform* platform_ = nullptr;
    std::map<const art::Picture*, const Texture*> textures_;
    struct Packed {
        Rect source;  // in the picture
        Rect placed;  // in the atlas
    };
    std::map<const art::Picture*, std::vector<Packed>> packed_;
    const Texture* atlas_ = nullptr;
    MaterialPtr sprite_material_;
    MaterialPtr wood_damage_material_;
};

// A flat colour that stands in for a picture the forge has not drawn.
Color fallback_color(const art::Picture& picture);

// Damaged wood quads, re-encoded so that each fits the 8-bit vertex colour: red = fracture,
// green = position along the grain within one mask repeat (quads are cut where it wraps),
// blue = position across. Input: a beam mesh whose damaged vertices carry 3 + fracture in red.
Mesh encode_wood_damage(const Mesh& beams, Mesh& plain);

}  // namespace yw::present
