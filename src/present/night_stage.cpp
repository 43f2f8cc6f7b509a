/*
 * Drives the night scene behind and around the world: it keeps the stage's clock and smoothed
 * focus, and turns them with the camera, mood and world into plane positions and shader
 * parameters. setup comes first, then set_active; advance does nothing until the stage is active.
 * Each advance settles the mood, moves time and focus, places the planes, then feeds sky, water,
 * lights, shadows and weather, with later steps reading what earlier ones stored. Costly results
 * such as banks, visible sky and shadow regions are kept until their inputs change.
 */
#include "present/night_stage.h"
#include "present/night_stage_programs.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "present/night_terrain.h"
#include "present/night_weather.h"
#include "present/screen_cover.h"
#include "content/campaign_difficulty.h"

namespace yw::present {

namespace {

// Rest places and sizes of the planes on a 1280 × 800 canvas, and how far each moves against
// the focus: the nearer the plane, the more.
struct PlaneRest {
    // The parallax is the shift in 1280 × 800 pixels at a focus of 1, taken away from the
    // position.
    Vec2 position, size, parallax;
};
constexpr PlaneRest ATMOSPHERE_REST{{-24.0, -15.0}, {1328.0, 830.0}, {2.0, 1.0}};
constexpr PlaneRest FAR_REST{{-40.0, -25.0}, {1360.0, 850.0}, {9.0, 3.0}};
constexpr PlaneRest MIDDLE_REST{{-52.0, -32.5}, {1384.0, 865.0}, {22.0, 7.0}};
// The sizes leave room for the shift, so every plane still covers the canvas at either extreme. At
// focus.x = 1 this one runs from -96 to 1300, at -1 from -20 to 1376.
constexpr PlaneRest NEAR_REST{{-58.0, -36.25}, {1396.0, 872.5}, {38.0, 12.0}};
constexpr double FOCUS_RATE = 5.0;

// The shift is applied before scaling, so it grows with the canvas: the far plane at focus.x = 1
// on a canvas 2560 wide starts at (-40 - 9) × 2 = -98.
Rect place(const PlaneRest& p, Vec2 focus, Vec2 scale) {
    const Vec2 at = p.position - Vec2{focus.x * p.parallax.x, focus.y * p.parallax.y};
    return {at.x * scale.x, at.y * scale.y, p.size.x * scale.x, p.size.y * scale.y};
}

// Color serves only as a carrier of four numbers here, not as a colour.
Color rect_param(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace


NightStage::NightStage() : programs_(std::make_unique<Programs>()) {}
// Destroying the unique_ptr needs the complete type Programs, which is available in this file.
NightStage::~NightStage() = default;

// The two tree planes have lookup names of their own and are answered before the search by shader
// name. An unknown name gives null; the stage keeps ownership of what is returned.
const Material* NightStage::material(std::string_view name) const {
    const Programs& p = *programs_;
    if (name == "night_depth_far") return p.far_trees.get();
    if (name == "night_depth_middle") return p.middle_trees.get();
    for (const MaterialPtr& m : {p.background, p.stars, p.moon, p.moonlight, p.motes, p.shadow, p.water,
                                 p.rain_mist, p.foreground, p.glow, p.lens})
        if (m->shader() == name) return m.get();
    return nullptr;
}

// Gives null for a shader that failed its check and also before setup has filled the table, so
// callers must be ready to go without the material.
MaterialPtr NightStage::usable(const MaterialPtr& m) const {
    const auto it = programs_->working.find(m->shader());
    return it != programs_->working.end() && it->second ? m : nullptr;
}

const Texture* NightStage::picture(const art::Picture& p) const { return art_ ? art_->texture(p) : nullptr; }

// Keeps plain pointers to the platform, art, motion and ground, which must therefore outlive their
// use here. It leaves the stage inactive, so set_active has to follow. The platform may be null:
// shaders then count as not working, coverage maps stay default and no screen copies are made.
void NightStage::setup(Platform* platform, NightArt& art, NightMotion& motion, NightGroundCache& ground) {
    platform_ = platform;
    art_ = &art;
    motion_ = &motion;
    ground_ = &ground;
    active_ = false;
    Programs& p = *programs_;
    // An empty answer from check_shader counts as success.
    for (const char* name : {"night_background", "night_stars", "night_moon", "night_depth", "night_moonlight",
                             "night_motes", "night_shadow", "night_water", "night_rain_mist",
                             "night_foreground", "night_glow", "night_lens"})
        p.working[name] = platform && platform->check_shader(name).empty();

    p.far_trees->set("opacity", 0.84);
    p.far_trees->set("softness", 2.6);
    // The wind constants are shared with other users: advance gives the same MIDDLE_WIND to the
    // rays and motes that use the middle trees as their mask.
    p.far_trees->set("wind_strength", FAR_WIND);
    p.far_trees->set("wind_phase", 1.8);
    p.middle_trees->set("opacity", 1.0);
    p.middle_trees->set("softness", 0.2);
    p.middle_trees->set("wind_strength", MIDDLE_WIND);
    p.foreground->set("wind_strength", NEAR_WIND);
    p.lens->set("filter_style", 0.0);
    // The rays and the motes keep the usual trees as their mask, also while snow shows.
    if (const Texture* trees = picture(art::MIDDLE_TREES)) {
        p.moonlight->set("tree_mask", trees);
        p.motes->set("tree_mask", trees);
    }

    // The platform pointer is captured by value because the function is stored in outlines_ and
    // called after setup has returned.
    auto alpha = [platform](const art::Picture& pic) {
        return platform ? AlphaMap::of(platform->read_picture(pic.path)) : AlphaMap();
    };
    outlines_.load_alpha = alpha;
    // One reading of the cloud picture serves both the cover and the dimming of the moon.
    const AlphaMap clouds = alpha(art::CLOUDS);
    cloud_cover_.build(clouds, {art::CLOUDS.width, art::CLOUDS.height});
    sky_.set_cloud_alpha(clouds);
    far_cover_.build(alpha(art::DISTANT_TREES), {art::DISTANT_TREES.width, art::DISTANT_TREES.height});
    middle_cover_.build(alpha(art::MIDDLE_TREES), {art::MIDDLE_TREES.width, art::MIDDLE_TREES.height});
    winter_cover_.build(alpha(art::SNOW_MIDDLE_TREES), {art::SNOW_MIDDLE_TREES.width, art::SNOW_MIDDLE_TREES.height});
    near_cover_.build(alpha(art::NEAR_FRAME), {art::NEAR_FRAME.width, art::NEAR_FRAME.height});
    rain_.set_blot_size({art::MIST_BLOT.width, art::MIST_BLOT.height});

    if (platform) {
        water_copy_texture_ = platform->create_screen_copy();
        lens_copy_ = platform->create_screen_copy();
    }
}

// Switching on from off jumps the focus straight to the frog instead of gliding from an old place.
// Calling it again while on keeps the focus and only refreshes. Switching off clears the weather
// flags at once, since advance will no longer update them.
void NightStage::set_active(bool on, const World& world, const StageFrame& frame) {
    const bool was = active_;
    active_ = on;
    if (!on) {
        rain_on_ = snow_on_ = winter_ = false;
        return;
    }
    if (!was) {
        focus_ = focus_target(frog_fraction(world, frame.camera));
        back_stale_ = true;
    }
    // A zero delta fills in all placements and parameters without moving the clock.
    advance(0.0, world, frame);
}

// Restarts the clock and puts the focus straight on the frog, so nothing of the previous world's
// motion carries over. While inactive it only prepares the state for a later set_active.
void NightStage::reset(const World& world, const StageFrame& frame) {
    elapsed_ = 0.0;
    back_stale_ = true;
    water_copy_rows_ = {};  // the next frame copies afresh: the old copy shows another world
    focus_ = focus_target(frog_fraction(world, frame.camera));
    moon_phase_ = -1;  // the mood is applied again on the next advance
    if (active_) advance(0.0, world, frame);
}

// The result is not clamped: a frog outside the canvas gives values below 0 or above 1.
// focus_target clamps them, while the shaders receive them as they are.
Vec2 NightStage::frog_fraction(const World& world, const CameraView& camera) {
    const Vec2 p = camera.world_to_screen(center(world.player));
    return {p.x / camera.canvas_size.x, p.y / camera.canvas_size.y};
}

// The neutral point is the middle across but 0.7 of the way down. A frog at y = 0.7 gives 0, at
// 0.2 gives -1, and at the bottom edge only 0.6.
Vec2 NightStage::focus_target(Vec2 p) {
    return {std::clamp(2.0 * (p.x - 0.5), -1.0, 1.0), std::clamp(2.0 * (p.y - 0.7), -1.0, 1.0)};
}

StagePlanes NightStage::place_planes(Vec2 focus, Vec2 view, bool mobile) {
    const Vec2 scale{view.x / 1280.0, view.y / 800.0};
    StagePlanes out;
    out.atmosphere = place(ATMOSPHERE_REST, focus, scale);
    out.far_trees = place(FAR_REST, focus, scale);
    out.middle_trees = place(MIDDLE_REST, focus, scale);
    out.near_frame = place(NEAR_REST, focus, scale);
    if (mobile) {
        // Phones are held wider than the frame was drawn for: the leaves reach further in.
        const double w = out.near_frame.w;
        // Widens by a fifth about the centre: moving left by a tenth of the old width splits the
        // extra evenly.
        out.near_frame.w = w * 1.2;
        out.near_frame.x -= w * 0.1;
    }
    return out;
}

// Finds the strip of canvas above the water that the reflection reads. With surface 600, view
// height 800 and window scale 1, lowest is 600 - 300 - 3.468 - 5 - 2 = 289.532; it is rounded down
// to 289 and the strip ends at 600, so it is 311 high.
Rect NightStage::water_copy(double surface, Vec2 view, double window_scale) {
    // The floor of 0.001 keeps a zero window scale from dividing by zero.
    const double pixel = 1.0 / std::max(window_scale, 0.001);
    const double lowest = surface - 1.5 * (view.y - surface) - 0.004335 * view.y - 5.0 * pixel - 2.0;
    // The strip reaches at least 12 pixels above the surface, however shallow the water, but never
    // past the canvas top.
    double top = std::max(0.0, std::min(surface - 12.0, lowest));
    // Whole device pixels: the copy is taken in the window's own pixels. Nothing below the
    // surface is read (the reflection only looks up), so the copy stops there.
    top = std::floor(top * window_scale) / std::max(window_scale, 0.001);
    // Rounded up where the top is rounded down, so the strip only grows to whole device pixels.
    const double bottom = std::min(view.y, std::ceil(surface * window_scale) / std::max(window_scale, 0.001));
    return {0.0, top, view.x, std::max(0.0, bottom - top)};
}

// Hands one phase's palette to every material that depends on it, the game's own sprites included,
// so world and backdrop share the same moonlight. These values are not sent again each frame;
// advance calls this when the phase or the sprite material changes.
void NightStage::apply_mood(MoodPhase phase) {
    const MoodPalette& m = palette(phase);
    Programs& p = *programs_;
    p.moon->set("moon_phase", static_cast<double>(phase));
    cloud_far_tint_ = m.cloud_far;
    cloud_near_tint_ = m.cloud_near;
    for (const MaterialPtr& light : {p.moonlight, p.water, p.glow}) {
        light->set("moon_color", m.light);
        light->set("moon_energy", m.energy);
    }
    p.background->set("mood_tint", m.background);
    p.water->set("water_tint", m.water);
    p.lens->set("shadow_tint", m.shadow);
    p.lens->set("highlight_tint", m.highlight);
    p.lens->set("grade_strength", m.grade);
    p.lens->set("bloom_strength", m.bloom);
    p.lens->set("vignette_strength", m.vignette);
    bloom_strength_ = m.bloom;
    if (art_) {
        for (const MaterialPtr& game : {art_->sprite_material(), art_->wood_damage_material()}) {
            if (!game) continue;
            game->set("moon_color", m.light);
            game->set("moon_energy", m.energy);
            game->set("ambient_tint", m.ambient);
        }
    }
    // Recording the phase is what stops advance from applying it again next frame.
    moon_phase_ = static_cast<int>(phase);
    ++mood_applications_;
    // The background's tint has just changed, so what was drawn of the back no longer matches.
    back_stale_ = true;
}

// The order matters: the mood supplies the phase and cloud tints for the sky, the focus places the
// planes, and the planes and sky then feed the light parameters. With a zero delta it only
// recomputes.
void NightStage::advance(double delta, const World& world, const StageFrame& frame) {
    if (!active_) return;
    Programs& p = *programs_;
    const CameraView& camera = frame.camera;
    const Vec2 view = camera.canvas_size;
    view_ = view;

    // 1. The mood, only when the phase or the game's material changed.
    const MoodPhase phase =
        mood_phase(campaign_difficulty::stars(world.level.id), frame.screen, frame.editor_test);
    // The material is compared by address: a replaced sprite material has not received the mood's
    // values, even if the phase is the same.
    const Material* game_material = art_ && art_->sprite_material() ? art_->sprite_material().get() : nullptr;
    if (static_cast<int>(phase) != moon_phase_ || game_material != mood_material_) {
        apply_mood(phase);
        mood_material_ = game_material;
    }
    for (const MaterialPtr& m : {p.shadow, p.glow, p.lens, p.foreground}) m->set("view_size", view);
    if (art_ && art_->sprite_material()) art_->sprite_material()->set("view_size", view);
    // The water's rectangle starts 12 pixels above the waterline and runs to the canvas bottom,
    // while the shader gets the waterline as a fraction of the height.
    water_rect_ = {0.0, frame.waterline - 12.0, view.x, view.y - (frame.waterline - 12.0)};
    p.water->set("waterline", frame.waterline / view.y);
    water_copy_ = water_copy(frame.waterline, view, frame.window_scale);

    // 2. Time and focus run only where the pond lives, and stand still under a paused replay.
    const Vec2 frog = frog_fraction(world, camera);
    // Outside these states delta is dropped, but the steps below still run, so a resized canvas or
    // changed waterline is followed with the scene's clock at rest.
    if (world_lives(frame.screen) && !frame.replay_paused) {
        elapsed_ += delta;
        const Vec2 target = focus_target(frog);
        focus_ = {approach(focus_.x, target.x, FOCUS_RATE, delta), approach(focus_.y, target.y, FOCUS_RATE, delta)};
    }

    // 3. Parallax.
    planes_ = place_planes(focus_, view, frame.mobile);

    // 4. Clocks, the sky, the water and the lights.
    for (const MaterialPtr& m : {p.background, p.far_trees, p.middle_trees, p.foreground})
        m->set("scene_time", elapsed_);
    // moon_phase_ holds a real phase here, because the first step has replaced any -1.
    sky_placement_ = sky_.place(elapsed_, focus_, frame.ui_offset, view, static_cast<MoodPhase>(moon_phase_),
                                cloud_far_tint_, cloud_near_tint_);
    p.stars->set("sky_time", elapsed_);
    p.moonlight->set("view_size", view);
    p.moonlight->set("moon_uv", sky_placement_.moon_uv);
    p.moonlight->set("visibility", sky_placement_.visibility);
    for (const MaterialPtr& m : {p.moonlight, p.motes}) {
        m->set("sky_time", elapsed_);
        m->set("visual_focus", focus_);
        // The mask must sway and shift with the middle trees as drawn, so it gets their wind and
        // their rectangle.
        m->set("tree_wind", MIDDLE_WIND);
        m->set("tree_rect", rect_param(planes_.middle_trees));
    }
    p.motes->set("view_size", view);
    std::vector<MaterialPtr> moonlit{p.water, p.glow};
    if (art_ && art_->sprite_material()) moonlit.push_back(art_->sprite_material());
    for (const MaterialPtr& m : moonlit) {
        m->set("moon_uv", sky_placement_.moon_uv);
        m->set("moon_visibility", sky_placement_.visibility);
    }
    p.water->set("water_time", elapsed_);
    // This comes before the visible sky and the weather: it lets the ground refresh its geometry,
    // and both of them compare or use the ground's rebuild count and tiles.
    update_banks(world, frame);
    update_sky_visible(frame);
    p.foreground->set("focus_uv", frog);
    p.glow->set("fx_time", elapsed_);
    p.glow->set("frog_uv", frog);
    glow_.set_size(view);
    motes_.set_size(view);

    // 5. Mushrooms: the i-th mushroom plant of the foliage is mushroom i.
    std::vector<Vec2> mushrooms(MUSHROOM_SLOTS, Vec2{-2.0, -2.0});
    // Unused slots sit at (-2, -2), well off the canvas, so the arrays keep their fixed length. A
    // mushroom without a matching plant stays fully visible.
    std::vector<double> visible(MUSHROOM_SLOTS, 1.0);
    if (art_) {
        std::vector<const FoliagePlant*> plants;
        for (const FoliagePlant& plant : art_->foliage_fx.plants)
            if (plant.key == "mushroom") plants.push_back(&plant);
        for (std::size_t i = 0; i < art_->decorations.size() && i < MUSHROOM_SLOTS; ++i) {
            const Rect& r = art_->decorations[i];
            // The point lies 55% across and 38% down the decoration: a 40 × 50 one at (100, 200)
            // gives (122, 219).
            const Vec2 s = camera.world_to_screen({r.x + 0.55 * r.w, r.y + 0.38 * r.h});
            mushrooms[i] = {s.x / view.x, s.y / view.y};
            // Goes from 1 to 0 as the plant's broken value rises from 0.05 to 0.9.
            if (i < plants.size()) visible[i] = 1.0 - smoothstep(0.05, 0.9, plants[i]->broken);
        }
    }
    p.glow->set("mushrooms", Vec2Array{mushrooms});
    p.glow->set("mushroom_visibility", FloatArray{visible});

    // 6. Contact shadows; the regions only when the contacts or the size changed.
    contacts_ = art_ ? contacts(world, *art_, camera) : std::vector<ContactRecord>{};
    std::vector<Color> packed;
    for (const ContactRecord& c : contacts_) packed.push_back({c.x, c.y, c.radius, c.strength});
    // The count is taken before the list is padded to its fixed length; the padding has zero
    // strength.
    p.shadow->set("contact_count", static_cast<double>(packed.size()));
    packed.resize(MAX_CONTACTS, Color{0.0, 0.0, 1.0, 0.0});
    p.shadow->set("contacts", Vec4Array{packed});
    // Comparing the records themselves means a still scene reuses its regions, while any moved
    // contact recomputes them.
    if (contacts_ != shadow_contacts_ || view != shadow_size_) {
        shadow_regions_ = shadow_regions(contacts_, view);
        shadow_contacts_ = contacts_;
        shadow_size_ = view;
    }

    // 7. The door's lamp.
    Vec2 lamp{-1.0, -1.0};
    // Without a living exit, or without art, the lamp stays off the canvas at (-1, -1) with
    // lamp_alive at 0.
    double lamp_alive = 0.0;
    if (const Actor* exit = world.entity("exit"); exit && exit->alive && art_) {
        const Rect b = art_->body_rect(*exit);
        const Vec2 s = camera.world_to_screen({b.x + 0.16 * b.w, b.y + 0.44 * b.h});
        lamp = {s.x / view.x, s.y / view.y};
        lamp_alive = 1.0;
    }
    std::vector<MaterialPtr> lit{p.glow};
    if (art_ && art_->sprite_material()) lit.push_back(art_->sprite_material());
    for (const MaterialPtr& m : lit) {
        m->set("lamp_uv", lamp);
        m->set("lamp_alive", lamp_alive);
    }

    // Last, because rain and snow are advanced to the clock set above.
    update_weather(world, frame);
}

// Sends the water shader the stretches of shore as start and end fractions of the canvas width.
// Without a ground cache the banks are left as they were.
void NightStage::update_banks(const World& world, const StageFrame& frame) {
    if (!ground_) return;
    const CameraView& camera = frame.camera;
    ground_->ensure_geometry(world, camera);
    // ensure_geometry must run before this test, since it may raise the rebuild count. Unchanged
    // count and waterline keep the banks already sent.
    if (ground_->rebuilds == bank_rebuilds_ && frame.waterline == bank_waterline_) return;
    bank_rebuilds_ = ground_->rebuilds;
    bank_waterline_ = frame.waterline;
    // The tiles are in world coordinates, so the waterline is converted to them and the spans
    // found are converted back.
    const double water_y = camera.screen_to_world({0.0, frame.waterline}).y;
    std::vector<Vec2> banks;
    for (const Span& s : NightTerrain::shore_spans(ground_->visual_tiles(), water_y)) {
        // Spans beyond MAX_BANKS are left out; the list below always has exactly that length.
        if (static_cast<int>(banks.size()) == MAX_BANKS) break;
        banks.push_back({camera.world_to_screen({s.start, water_y}).x / camera.canvas_size.x,
                         camera.world_to_screen({s.end, water_y}).x / camera.canvas_size.x});
    }
    Programs& p = *programs_;
    p.water->set("bank_count", static_cast<double>(banks.size()));
    banks.resize(MAX_BANKS, Vec2{-2.0, -2.0});
    p.water->set("banks", Vec2Array{banks});
}

// Works out which parts of the canvas can show the sky, by taking the solid ground and the pond
// away from the full view.
void NightStage::update_sky_visible(const StageFrame& frame) {
    const Vec2 view = frame.camera.canvas_size;
    const int rebuilds = ground_ ? ground_->rebuilds : 0;
    // An empty result is never treated as cached, so the first call always computes, and a fully
    // covered view is computed again each time.
    if (rebuilds == sky_rebuilds_ && view == sky_view_ && frame.waterline == sky_waterline_ &&
        !sky_visible_.empty())
        return;
    sky_rebuilds_ = rebuilds;
    sky_view_ = view;
    sky_waterline_ = frame.waterline;
    // The stone fill of solid ground is opaque; its moss and rounded corners reach a little way
    // in from the tile's edges, so only what lies well inside counts as hidden.
    constexpr double INSET = 18.0;
    std::vector<Rect> covers;
    if (ground_) {
        const std::vector<Tile>& tiles = ground_->visual_tiles();
        for (const Tile& t : tiles) {
            // Posts are left out of the covers, so the sky behind them still counts as visible.
            if (!NightTerrain::solid(t) || NightTerrain::is_post(t, tiles)) continue;
            const Rect r(frame.camera.world_to_screen(t.rect.position()), t.rect.size() * frame.camera.zoom);
            // A tile must exceed 36 pixels each way to hide anything; one 64 pixels square covers
            // its middle 28.
            if (r.w > 2.0 * INSET && r.h > 2.0 * INSET)
                covers.push_back({r.x + INSET, r.y + INSET, r.w - 2.0 * INSET, r.h - 2.0 * INSET});
        }
    }
    // Below its surface the pond is opaque: nothing behind it shows.
    covers.push_back({0.0, frame.waterline + 2.0, view.x, view.y});
    sky_visible_ = uncovered({0.0, 0.0, view.x, view.y}, covers);
}

// Decides whether rain or snow shows and moves whichever does. Both use the stage's own clock, so
// they stop with it under a paused replay.
void NightStage::update_weather(const World& world, const StageFrame& frame) {
    WeatherContext w;
    w.stage_active = active_;
    w.night_mode = frame.night_mode;
    w.editor_test = frame.editor_test;
    w.screen = frame.screen;
    w.campaign_position = campaign_position(world.level.id);
    rain_on_ = rain_visible(w);
    snow_on_ = snow_visible(w);
    if (winter_ != snow_on_) back_stale_ = true;  // the winter trees come in or go
    winter_ = snow_on_;
    const CameraView& camera = frame.camera;
    const Vec2 view = camera.canvas_size;
    const int rebuilds = ground_ ? ground_->rebuilds : 0;
    auto screen_rect = [&](const Rect& r) {
        return Rect(camera.world_to_screen(r.position()), r.size() * camera.zoom);
    };
    // Rain and snow land on the ground as it is drawn: the visual tiles, whose outer ground
    // reaches past the screen's edges (the level's own tiles stop short of them, and the rain
    // would fall through the drawn rock there).
    std::vector<Rect> roofs;
    // Tiles with hp 0 no longer stand and catch nothing.
    if (ground_)
        for (const Tile& t : ground_->visual_tiles())
            if (t.hp != 0) roofs.push_back(screen_rect(t.rect));
    // The level's own tiles step in only when the ground cache gives no roofs.
    if (roofs.empty())
        for (const Tile& t : world.terrain)
            if (t.hp != 0) roofs.push_back(screen_rect(t.rect));
    if (rain_on_) {
        rain_.rebuild_if_needed({rebuilds, frame.waterline, world.level.id}, roofs, view, frame.waterline);
        // Bodies move, so their outlines are refreshed every frame, unlike the roofs, and before
        // the rain advances so that it meets them where they are now.
        if (art_ && motion_) rain_.set_bodies(outlines_.outlines(world, *art_, *motion_, camera, frame.tongue_out));
        rain_.advance(elapsed_);
        programs_->rain_mist->set("mist_time", elapsed_);
    }
    if (snow_on_) {
        // The rebuild comes first so that the flakes advanced next stop at the current roofs.
        snow_.rebuild_if_needed({rebuilds, frame.waterline, world.level.id}, roofs, view, frame.waterline,
                                camera.zoom);
        snow_.advance(elapsed_, view, frame.waterline, {art::SNOW_FLAKE.width, art::SNOW_FLAKE.height},
                      {art::SNOW_FLAKE.width, art::SNOW_FLAKE.height});
    }
}

}  // namespace yw::present
