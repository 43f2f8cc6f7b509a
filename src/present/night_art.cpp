/*
 * Registers the pictures, packs those of the creatures and plants into one atlas, and draws
 * bodies, plants, terrain and interface boxes from them. Callers give source rectangles in a
 * picture's own pixels; the low-level drawing routines look for them in the atlas, then in the
 * picture's own texture, and at last fall back to a flat colour. Loading fills the texture and
 * atlas maps that this choice depends on, so before it runs pictures appear as plain shapes.
 * Terrain also switches between two materials, with wood damage carried to the shader in the
 * vertex colours.
 */
#include "present/night_art.h"

#include "platform/platform.h"
#include "platform/texture.h"
#include "present/art_lookup.h"
#include "ui/night_skin.h"
#include "ui/verb_table.h"

namespace yw::present {

Transform to_transform(const Affine& a) {
    return {a.x_axis.x, a.x_axis.y, a.y_axis.x, a.y_axis.y, a.origin.x, a.origin.y};
}

// Pictures are told apart by address, so pass the catalogue's own object; a copy would end at the
// default colour. Only the verb icons are matched by path. A transparent result makes draw_region
// and draw_quad draw nothing, where a flat block would be worse than a gap.
Color fallback_color(const art::Picture& p) {
    using namespace art;
    if (&p == &SHORE_STONE || &p == &PILLAR || &p == &PLATFORM_STONE || &p == &SHORE_JOINS)
        return Color::from_hex("5a6b78");
    if (&p == &PLATFORM_WOOD || &p == &DOOR) return Color::from_hex("8a5a34");
    if (&p == &MOSS_RIBBON) return Color::from_hex("4f7a4a");
    if (&p == &BOX_BODY || &p == &BOX_THIGH || &p == &BOX_SHIN || &p == &BOX_FOOT)
        return Color::from_hex("b98552");
    if (&p == &BOX_CAVITY) return Color::from_hex("243849");
    if (&p == &BOX_UPPER || &p == &BOX_LOWER) return Color::from_hex("f2edda");
    if (&p == &MOONFIN_BODY || &p == &MOONFIN_TAIL || &p == &MOONFIN_DORSAL ||
        &p == &MOONFIN_WING || &p == &MOONFIN_LEG || &p == &MOONFIN_FAR_LEG)
        return Color(0.72, 0.74, 0.92, 1.0);
    if (&p == &MOONFIN_FACES) return TRANSPARENT;
    if (&p == &SNAIL_CRAWL || &p == &SNAIL) return Color::from_hex("d9a66b");
    if (&p == &FERN || &p == &REEDS) return Color::from_hex("4f7a4a");
    if (&p == &FLOWERS) return Color::from_hex("7fae6a");
    for (const VerbLook& look : VERB_LOOKS) {
        if (p.path == look.icon) return ui::night::rgb(look.colour);
    }
    if (&p == &WOOD_SPLIT_MASK) return TRANSPARENT;
    if (&p == &ATMOSPHERE) return Color::from_hex("123645");
    return Color::from_hex("f2edda");
}

namespace {

// Every picture a body or a plant is drawn from, packed into one atlas so that drawing any
// number of them stays one batch: whole pictures, and the regions of the shared sheets they use.
// The frog's own sheet stays apart: there is one frog, and its large sheet decodes alongside
// the atlas instead of after it.
struct AtlasEntry {
    const art::Picture* picture;
    const char* region;  // a key of the texture map, or null for the whole picture
};
// A sheet may appear several times with different regions. Its pieces are then gathered under the
// one picture in packed_, and packed() searches among them.
constexpr AtlasEntry CREATURE_ATLAS[] = {
    {&art::MOONFIN_FACES, nullptr},  {&art::SNAIL_CRAWL, nullptr},
    {&art::MOONFIN_BODY, nullptr},   {&art::MOONFIN_TAIL, nullptr},  {&art::MOONFIN_DORSAL, nullptr},
    {&art::MOONFIN_WING, nullptr},   {&art::MOONFIN_LEG, nullptr},   {&art::MOONFIN_FAR_LEG, nullptr},
    {&art::BOX_BODY, nullptr},       {&art::BOX_CAVITY, nullptr},    {&art::BOX_UPPER, nullptr},
    {&art::BOX_LOWER, nullptr},      {&art::BOX_THIGH, nullptr},     {&art::BOX_SHIN, nullptr},
    {&art::BOX_FOOT, nullptr},       {&art::BOX_PIN, nullptr},       {&art::ICON_RUN, nullptr},
    {&art::ICON_JUMP, nullptr},      {&art::ICON_BITE, nullptr},     {&art::DOOR, "door"},
    {&art::CHARACTERS, "feet"},      {&art::CHARACTERS, "spring"},   {&art::CHARACTERS, "mouth_closed"},
    {&art::CHARACTERS, "mouth_open"}, {&art::CHARACTERS, "tongue"},  {&art::CHARACTERS, "plants"},
    {&art::CHARACTERS, "lilies"},    {&art::FERN, nullptr},          {&art::FLOWERS, nullptr},
    {&art::REEDS, nullptr},
};

// The pictures kept for play, decoded ahead in this order after the atlas: the first screen's
// (the title pond's ground and frog) first.
constexpr const art::Picture* KEPT_FIRST[] = {&art::FROG_SPRITES, &art::SHORE_STONE, &art::MOSS_RIBBON,
                                              &art::PLATFORM_STONE, &art::PLATFORM_WOOD, &art::PILLAR,
                                              &art::WOOD_SPLIT_MASK, &art::LILY_LEAF, &art::TERRAIN};

// Pictures every level draws (and the curtain's leaf, which every change of screen shows) are
// decoded ahead and kept. Those the atlas holds whole, and the sheets of which the game draws
// only the atlas's regions (the door, the character sheet), are not drawn themselves; the
// pictures of single screens (the menu's title, the level map) and those no drawing uses yet
// come when drawn.
bool kept_for_play(const art::Picture& p) {
    using namespace art;
    for (const art::Picture* screen_only : {&TITLE, &LEVEL_MAP, &FROG_FRONT, &SHORE_EDGES, &SHORE_JOINS,
                                            &SNAIL, &MOTION, &ATMOSPHERE, &DOOR, &CHARACTERS})
        if (&p == screen_only) return false;
    // Only entries packed whole count here. A region entry says nothing about the rest of its
    // sheet, which is why the door and the character sheet are named in the list above.
    for (const AtlasEntry& e : CREATURE_ATLAS)
        if (e.picture == &p && !e.region) return false;
    return true;
}

}  // namespace

// The order of steps matters beyond decoding: the atlas pieces take their textures from textures_,
// so their sources must be registered before the pieces are built.
void NightArt::load(Platform& platform) {
    platform_ = &platform;
    // Registered in the order they are to be decoded: the atlas's sources first (which are not
    // decoded themselves), then the atlas, then what is kept, the first screen's first.
    auto add = [&](const art::Picture* p) {
        // A picture already registered is skipped, so the lists may overlap and the last sweep
        // over all pictures adds just what the earlier passes left out.
        if (textures_.count(p)) return;
        textures_[p] = platform.load_texture(
            p->path, kept_for_play(*p) ? TextureResidence::Kept : TextureResidence::OnDemand, {p->width, p->height});
    };
    for (const art::Picture* p : art::PICTURES)
        if (!kept_for_play(*p)) add(p);
    std::vector<AtlasPiece> pieces;
    std::vector<const AtlasEntry*> entries;
    for (const AtlasEntry& e : CREATURE_ATLAS) {
        // A key that find_region does not know leaves the region null, and the entire picture is
        // packed instead.
        const art::Region* region = e.region ? find_region(e.region) : nullptr;
        const Rect source = region ? region->rect : Rect{0.0, 0.0, e.picture->width, e.picture->height};
        pieces.push_back({texture(*e.picture), source});
        entries.push_back(&e);
    }
    const Atlas atlas = platform.create_atlas(pieces, TextureResidence::Kept, "creatures");
    atlas_ = atlas.texture;
    // pieces, entries and atlas.placed share one index. Without an atlas the loop does not run,
    // and a piece with an empty placement is left out; in both cases packed() finds nothing and
    // drawing goes back to the picture's own texture.
    for (std::size_t i = 0; atlas_ && i < pieces.size(); ++i)
        if (!atlas.placed[i].empty()) packed_[entries[i]->picture].push_back({pieces[i].source, atlas.placed[i]});
    for (const art::Picture* p : KEPT_FIRST) add(p);
    for (const art::Picture* p : art::PICTURES) add(p);
    // Two materials of the same shader, differing only in wood_damage. The terrain can then change
    // mode by swapping materials between draws, leaving the values of the shared sprite material
    // alone.
    sprite_material_ = make_material("night_sprite");
    wood_damage_material_ = make_material("night_sprite");
    for (const MaterialPtr& m : {sprite_material_, wood_damage_material_}) {
        // Neutral light until the stage sets the mood.
        m->set("ambient_tint", Vec3{1.0, 1.0, 1.0});
        m->set("moon_energy", 1.0);
        m->set("moon_color", Vec3{1.0, 1.0, 1.0});
        m->set("lamp_alive", 0.0);
        if (const Texture* mask = texture(art::WOOD_SPLIT_MASK)) m->set("split_mask", mask);
    }
    sprite_material_->set("wood_damage", 0.0);
    wood_damage_material_->set("wood_damage", 1.0);
}

// Null before load or for an unregistered picture; the drawing routines take that as the cue for
// the fallback colour.
const Texture* NightArt::texture(const art::Picture& picture) const {
    auto it = textures_.find(&picture);
    return it == textures_.end() ? nullptr : it->second;
}

// Translates a source rectangle into atlas pixels, provided one packed piece contains all of it.
// For a piece (100, 50, 200, 100) placed at (10, 20, 100, 50) the scale is 0.5, so the source
// (140, 70, 40, 20) becomes (30, 30, 20, 10). A rectangle that reaches outside its piece gives
// nothing, since the neighbouring atlas pixels belong to another picture.
std::optional<Rect> NightArt::packed(const art::Picture& picture, const Rect& source) const {
    const auto it = packed_.find(&picture);
    if (it == packed_.end()) return std::nullopt;
    // Absorbs rounding in computed sources that touch the edge of a piece.
    constexpr double EPS = 1e-6;
    for (const Packed& p : it->second) {
        if (source.x < p.source.x - EPS || source.y < p.source.y - EPS || source.right() > p.source.right() + EPS ||
            source.bottom() > p.source.bottom() + EPS)
            continue;
        const Vec2 k{p.placed.w / p.source.w, p.placed.h / p.source.h};
        return Rect{p.placed.x + (source.x - p.source.x) * k.x, p.placed.y + (source.y - p.source.y) * k.y,
                    source.w * k.x, source.h * k.y};
    }
    return std::nullopt;
}

void NightArt::draw_region(Canvas& canvas, const art::Picture& picture, const Rect& source,
                           const Rect& at, Color tint) const {
    if (const std::optional<Rect> in_atlas = packed(picture, source)) {
        canvas.draw_texture_region(atlas_, at, *in_atlas, tint);
        return;
    }
    if (const Texture* t = texture(picture)) {
        canvas.draw_texture_region(t, at, source, tint);
        return;
    }
    const Color c = fallback_color(picture) * tint;
    if (c.a <= 0.0 || at.w <= 0.0 || at.h <= 0.0) return;
    PlainScope plain(canvas);
    BoxStyle style;
    style.fill = c;
    style.corner_radius = std::min(at.w, at.h) * 0.3;
    canvas.draw_box(at, style);
}

// Like draw_region, but onto four free points, for turned or skewed pieces. The corners must be
// given in the order top left, top right, bottom right, bottom left of the source; another order
// twists or mirrors the picture.
void NightArt::draw_quad(Canvas& canvas, const art::Picture& picture, const Rect& given,
                         const Vec2 corners[4], Color tint) const {
    const std::optional<Rect> in_atlas = packed(picture, given);
    const Texture* t = in_atlas ? atlas_ : texture(picture);
    const Rect source = in_atlas ? *in_atlas : given;
    // The tint alone colours a textured quad. The fallback colour is mixed in only when there is
    // no texture to supply one.
    const Color c = t ? tint : fallback_color(picture) * tint;
    if (c.a <= 0.0) return;
    const Vec2 uv[4] = {{source.x, source.y}, {source.right(), source.y},
                        {source.right(), source.bottom()}, {source.x, source.bottom()}};
    const MeshVertex v[6] = {{corners[0], c, uv[0]}, {corners[1], c, uv[1]}, {corners[2], c, uv[2]},
                             {corners[0], c, uv[0]}, {corners[2], c, uv[2]}, {corners[3], c, uv[3]}};
    if (!t) {
        PlainScope plain(canvas);
        canvas.draw_triangles(v, nullptr);
        return;
    }
    canvas.draw_triangles(v, t);
}

void NightArt::draw_mesh(Canvas& canvas, const Mesh& mesh) const {
    if (mesh.vertices.empty()) return;
    if (mesh.picture) {
        // The mesh's coordinates may lie anywhere in the picture, so only a picture packed whole
        // can be moved into the atlas. One packed by regions is drawn from its own texture.
        const Rect whole{0.0, 0.0, mesh.picture->width, mesh.picture->height};
        if (const std::optional<Rect> in_atlas = packed(*mesh.picture, whole)) {
            // The coordinates are changed on a copy, as a prepared mesh is drawn again in later
            // frames and must stay in its picture's pixels.
            std::vector<MeshVertex> moved = mesh.vertices;
            const Vec2 k{in_atlas->w / whole.w, in_atlas->h / whole.h};
            for (MeshVertex& v : moved) v.uv = in_atlas->position() + Vec2{v.uv.x * k.x, v.uv.y * k.y};
            canvas.draw_triangles(moved, atlas_);
            return;
        }
    }
    const Texture* t = mesh.picture ? texture(*mesh.picture) : nullptr;
    if (t) {
        canvas.draw_triangles(mesh.vertices, t);
        return;
    }
    PlainScope plain(canvas);
    // A mesh without a picture carries its final colours in its vertices, so no fallback colour is
    // applied.
    if (!mesh.picture) {
        canvas.draw_triangles(mesh.vertices, nullptr);
        return;
    }
    std::vector<MeshVertex> flat = mesh.vertices;
    const Color c = fallback_color(*mesh.picture);
    for (MeshVertex& v : flat) v.color = v.color * c;
    canvas.draw_triangles(flat, nullptr);
}

// An unknown key draws nothing, not even a fallback shape, because without a region there is no
// picture to take a colour from.
void NightArt::draw(Canvas& canvas, std::string_view key, const Rect& at, Color tint) const {
    const art::Region* region = find_region(key);
    if (!region) return;
    if (key == "tongue") {
        const Rect& r = region->rect;
        // Only the tongue's body stretches; the tip keeps a width of 13. A length of 100 gives 87
        // of body and 13 of tip, while a length of 10 shrinks the tip to 10 and skips the body.
        const double width = std::min(13.0, at.w);
        const Rect body{r.x + art::TONGUE_BODY.x, r.y + art::TONGUE_BODY.y, art::TONGUE_BODY.w,
                        art::TONGUE_BODY.h};
        const Rect tip{r.x + art::TONGUE_TIP.x, r.y + art::TONGUE_TIP.y, art::TONGUE_TIP.w,
                       art::TONGUE_TIP.h};
        if (at.w - width > 0.0)
            draw_region(canvas, *region->picture, body, {at.x, at.y, at.w - width, at.h}, tint);
        // The tip stands out 2 units above and below the body.
        draw_region(canvas, *region->picture, tip,
                    {at.right() - width, at.y - 2.0, width, at.h + 4.0}, tint);
        return;
    }
    draw_region(canvas, *region->picture, region->rect, at, tint);
}

// Two part keys have no art of their own here: the step reuses the feet with a small shift, and
// the long spring is the ordinary one stretched by the rectangle it is given.
void NightArt::module(Canvas& canvas, std::string_view key, const Rect& at) const {
    if (key == "feet_step") {
        draw(canvas, "feet", {at.x + 2.0, at.y - 1.0, at.w, at.h});
    } else if (key == "spring_long") {
        draw(canvas, "spring", at);
    } else {
        draw(canvas, key, at);
    }
}

// Keys other than the named ones get the plain button look. The tint multiplies fill and border
// alike, so its alpha fades the entire box.
BoxStyle NightArt::skin(std::string_view key, Color tint) const {
    BoxStyle s;
    if (key == "green" || key == "primary") {
        s.fill = Color::from_hex("ffe49a") * tint;
        s.border = Color::from_hex("8c7136") * tint;
        s.border_width = 2.0;
        s.corner_radius = 24.0;
    } else if (key == "panel") {
        s.fill = Color::from_hex("fff8df") * tint;
        s.corner_radius = 18.0;
    } else {
        s.fill = Color::from_hex("fffdf3") * tint;
        s.border = Color::from_hex("8c968b") * tint;
        s.border_width = 2.0;
        s.corner_radius = 24.0;
    }
    return s;
}

void NightArt::panel(Canvas& canvas, std::string_view key, const Rect& at, Color tint) const {
    std::string_view style = "button";
    // Only a panel taller than 110 gets the borderless panel look; at 110 or less it is drawn as a
    // button.
    if (key == "panel" && at.h > 110.0) style = "panel";
    else if (key == "primary") style = "primary";
    canvas.draw_box(at, skin(style, tint));
}

// The foliage effects are configured from the undergrowth, so they must come after it. Both are
// handed the decorations, which therefore have to be settled first.
void NightArt::configure_scene(const World& world) {
    place_mushrooms(world);
    undergrowth.configure(world, decorations);
    foliage_fx.configure(world, undergrowth, decorations);
}

void NightArt::pond_plants(Canvas& canvas) const {
    for (const FoliagePlant& p : foliage_fx.plants) {
        const double opacity = NightFoliageFx::opacity(p);
        if (opacity <= 0.0 || !p.picture) continue;
        const auto m = NightFoliageFx::mesh(p);
        // Without the sheet there is nothing to bend, so the plant becomes a flat shape over its
        // resting rectangle.
        if (!texture(*p.picture)) {
            draw_region(canvas, *p.picture, p.region, p.rect, WHITE.with_alpha(opacity));
            continue;
        }
        std::vector<MeshVertex> v;
        const Color c = WHITE.with_alpha(opacity);
        // The plant's coordinates in its sheet, moved into the atlas when it is packed there.
        const std::optional<Rect> in_atlas = packed(*p.picture, p.region);
        // The coordinates from the mesh are in sheet pixels. They are taken relative to the
        // plant's region before scaling, because the atlas rectangle stands for that region and
        // not for the sheet.
        const Vec2 k = in_atlas ? Vec2{in_atlas->w / p.region.w, in_atlas->h / p.region.h} : Vec2{1.0, 1.0};
        auto uv_of = [&](Vec2 uv) {
            if (!in_atlas) return uv;
            return in_atlas->position() + Vec2{(uv.x - p.region.x) * k.x, (uv.y - p.region.y) * k.y};
        };
        // The mesh holds five rows of two points, and band i joins row i to row i + 1. The last
        // band therefore reads points 6 to 9, and a plant comes to 24 vertices.
        for (int band = 0; band < 4; ++band) {
            const auto& a = m[band * 2];
            const auto& b = m[band * 2 + 1];
            const auto& d = m[band * 2 + 2];
            const auto& e = m[band * 2 + 3];
            for (const auto* q : {&a, &b, &e, &a, &e, &d}) v.push_back({q->pos, c, uv_of(q->uv)});
        }
        canvas.draw_triangles(v, in_atlas ? atlas_ : texture(*p.picture));
    }
    for (const LeafFragment& f : foliage_fx.fragments) {
        if (!f.picture) continue;
        // The height keeps the proportions of the source: size 12 from a 24 by 16 piece gives a
        // height of 8. The lower bound of 1 protects against an empty source.
        const double w = f.size, h = f.size * f.source.h / std::max(1.0, f.source.w);
        Affine t = Affine::rotation(f.angle);
        t.origin = f.pos;
        const Vec2 corners[4] = {t.apply({-w / 2, -h / 2}), t.apply({w / 2, -h / 2}),
                                 t.apply({w / 2, h / 2}), t.apply({-w / 2, h / 2})};
        // Fully visible while life is at least 0.22, then faded smoothly to nothing as it reaches
        // 0.
        draw_quad(canvas, *f.picture, f.source, corners,
                  WHITE.with_alpha(smoothstep(0.0, 0.22, f.life)));
    }
}

// Sorts beam quads into plain ones and damaged ones, and rewrites the colours of the latter for
// the damage shader. On input, red above 1 marks damage and holds the fracture plus 3, and green
// is the position along the grain. On output, red is the fracture, green the position within one
// unit of grain, and blue is passed on. The result is the damaged mesh; whatever plain held before
// is replaced.
Mesh encode_wood_damage(const Mesh& beams, Mesh& plain) {
    Mesh damaged{beams.picture, {}};
    plain = Mesh{beams.picture, {}};
    // Quads arrive as six vertices (0 1 2 0 2 3) with corners 0/3 at the start of the grain
    // and 1/2 at its end.
    for (std::size_t q = 0; q + 6 <= beams.vertices.size(); q += 6) {
        const MeshVertex* v = &beams.vertices[q];
        if (v[0].color.r <= 1.0) {
            plain.vertices.insert(plain.vertices.end(), v, v + 6);
            continue;
        }
        // Corner 3 is the sixth vertex, as the fourth and fifth repeat corners 0 and 2.
        const MeshVertex c0 = v[0], c1 = v[1], c2 = v[2], c3 = v[5];
        const double fracture = c0.color.r - 3.0;
        const double g0 = c0.color.g, g1 = c1.color.g;
        auto at = [&](const MeshVertex& a, const MeshVertex& b, double t) {
            return MeshVertex{a.pos + (b.pos - a.pos) * t, a.color, a.uv + (b.uv - a.uv) * t};
        };
        // The quad is cut at each whole number of grain. From 0.5 to 2.25 it gives the pieces 0.5
        // to 1, 1 to 2 and 2 to 2.25, whose green runs 0.5 to 1, 0 to 1 and 0 to 0.25. One uncut
        // quad could not do this, since colours are interpolated straight from end to end and
        // cannot jump back to 0. Only a quad with g0 below g1 yields pieces.
        double from = g0;
        while (from < g1 - 1e-9) {
            // The small addition treats a start just under a whole number as that number;
            // otherwise rounding could produce a sliver of almost no length.
            const double to = std::min(g1, std::floor(from + 1e-9) + 1.0);
            const double t0 = (from - g0) / (g1 - g0), t1 = (to - g0) / (g1 - g0);
            const double base = std::floor(from + 1e-9);
            MeshVertex a = at(c0, c1, t0), b = at(c0, c1, t1), c = at(c3, c2, t1), d = at(c3, c2, t0);
            a.color = {fracture, from - base, c0.color.b, 1.0};
            // Measured from the piece's own base, so a cut end reads 1 and not 0.
            b.color = {fracture, to - base, c1.color.b, 1.0};
            c.color = {fracture, to - base, c2.color.b, 1.0};
            d.color = {fracture, from - base, c3.color.b, 1.0};
            damaged.vertices.insert(damaged.vertices.end(), {a, b, c, a, c, d});
            from = to;
        }
    }
    return damaged;
}

// Later layers cover earlier ones: beams, then stone, pillars and moss. Within a run of beams the
// plain wood goes first, and the canvas gets its former material back after the damaged part, so
// the following draws are not shaded as broken wood.
void NightArt::terrain_group(Canvas& canvas, const std::vector<Tile>& tiles) {
    const PreparedGround& g = terrain_renderer.prepare(tiles);
    const MaterialPtr previous = canvas.material();
    for (const Mesh& run : g.beam_runs) {
        Mesh plain;
        const Mesh damaged = encode_wood_damage(run, plain);
        draw_mesh(canvas, plain);
        if (!damaged.vertices.empty()) {
            if (wood_damage_material_ && texture(*run.picture)) canvas.set_material(wood_damage_material_);
            Mesh shown = damaged;
            // The encoded colours are data for the shader. Drawn without it they would tint the
            // wood, so they are replaced by white on a copy.
            if (!wood_damage_material_)  // no shader: plain wood
                for (MeshVertex& v : shown.vertices) v.color = WHITE;
            draw_mesh(canvas, shown);
            canvas.set_material(previous);
        }
    }
    draw_mesh(canvas, g.stone);
    draw_mesh(canvas, g.pillars);
    for (const Mesh& m : g.moss.meshes) draw_mesh(canvas, m);
}

// When neighbors is not empty it is drawn instead of the tile, so the tile appears only if that
// list contains it.
void NightArt::terrain(Canvas& canvas, const Tile& tile, const std::vector<Tile>& neighbors) {
    terrain_group(canvas, neighbors.empty() ? std::vector<Tile>{tile} : neighbors);
}

void NightArt::draw_wet_rocks(Canvas& canvas, const std::vector<Tile>& tiles,
                              const Rect& bounds) const {
    const Rect view = NightTerrain::view_rect(bounds);
    const double water_y = view.y + 0.875 * view.h;
    const auto visual = NightTerrain::visual_tiles(tiles, bounds);
    for (const Span& s : NightTerrain::shore_spans(visual, water_y)) {
        // Each rock takes about a third of the span, up to 120. A span from 0 to 200 gives rocks
        // of 68, at 12 to 80 and 124 to 192, so the two do not meet; a span of 400 reaches the
        // cap. They start 9 above the water line and reach 24 below it.
        const double width = std::min(120.0, 0.34 * (s.end - s.start));
        const Color tint{0.8, 0.95, 1.0, 0.34};
        draw(canvas, "wet_rock", {s.start + 12.0, water_y - 9.0, width, 33.0}, tint);
        draw(canvas, "wet_rock", {s.end - width - 8.0, water_y - 9.0, width, 33.0}, tint);
    }
}

// One pass of a pair: with behind set it draws all parts but the bite, otherwise the bite alone.
// Calling it on both sides of the body's own drawing shows each part once, with the mouth in
// front.
void NightArt::action_parts(Canvas& canvas, const Actor& e, const Rect& r, double time,
                            bool behind) const {
    for (const ActionPart& p : action_visuals(e, r, time))
        if ((p.verb != Verb::bite) == behind) module(canvas, p.key, p.rect);
}

void NightArt::draw_door(Canvas& canvas, const Actor& e, double time) const {
    const Rect r = rect(e);
    action_parts(canvas, e, r, time, true);
    draw(canvas, "door", body_rect(e, r));
    action_parts(canvas, e, r, time, false);
}

void NightArt::draw_tongue(Canvas& canvas, Vec2 mouth, Vec2 tip) const {
    const Vec2 d = tip - mouth;
    const double length = d.length();
    // Also keeps the division below away from a zero length.
    if (length <= 1.0) return;
    const Vec2 x = d / length;
    // Turns the canvas so that x runs from mouth to tip and y across it. For a tip straight below
    // the mouth, x becomes (0, 1) and y (-1, 0). The strip can then be drawn level, 8 thick and
    // centred on the line.
    TransformScope frame(canvas, to_transform({x, {-x.y, x.x}, mouth}));
    draw(canvas, "tongue", {0.0, -4.0, length, 8.0});
}

// A verb without an icon, such as Verb::none, draws nothing.
void NightArt::draw_verb_icon(Canvas& canvas, Verb verb, const Rect& at, Color tint) const {
    const art::Picture* p = verb == Verb::chase ? &art::ICON_RUN
                            : verb == Verb::hop ? &art::ICON_JUMP
                            : verb == Verb::bite ? &art::ICON_BITE
                                                 : nullptr;
    if (!p) return;
    draw_region(canvas, *p, {0.0, 0.0, p->width, p->height}, at, tint);
}

void NightArt::draw_actor(Canvas& canvas, const Actor& e, double time) const {
    if (!e.alive) return;
    switch (e.kind) {
        case Kind::mob: draw_moonfin(canvas, e, rect(e)); break;
        case Kind::snail: draw_snail(canvas, e); break;
        case Kind::box: draw_box(canvas, e, rect(e)); break;
        case Kind::player: break;  // drawn from its visual record
        // Kinds not named above are drawn as a door with its action parts.
        default: draw_door(canvas, e, time); break;
    }
}

}  // namespace yw::present
