#include "present/night_ground_cache.h"

#include <cmath>

#include "platform/platform.h"

namespace yw::present {

bool NightGroundCache::ensure_geometry(const World& world, const CameraView& camera) {
    std::vector<TileCopy> copies;
    copies.reserve(world.terrain.size());
    for (const Tile& t : world.terrain) copies.push_back({t.rect, t.hp, t.thin});
    if (signature_valid_ && camera == view_ && world.bounds == bounds_ && copies == copies_)
        return false;
    signature_valid_ = true;
    view_ = camera;
    bounds_ = world.bounds;
    copies_ = std::move(copies);
    ++rebuilds;
    const Rect view(camera.screen_to_world({0.0, 0.0}), camera.canvas_size / camera.zoom);
    visual_ = NightTerrain::visual_tiles(world.terrain, world.bounds, view);
    needs_redraw_ = true;
    return true;
}

void NightGroundCache::refresh(const World& world, const CameraView& camera, bool visible) {
    if (visible) ensure_geometry(world, camera);
}

void NightGroundCache::draw(Canvas& canvas, NightArt& art, Platform* platform) {
    const Transform world_to_canvas = Transform::scaling(view_.zoom) *
                                      Transform::translation(-view_.offset);
    if (!platform) {  // headless: straight onto the canvas
        TransformScope scope(canvas, world_to_canvas);
        art.terrain_group(canvas, visual_);
        return;
    }
    const Vec2 size = canvas.size();
    const double scale = canvas.scale();
    if (!picture_) {
        picture_ = platform->create_offscreen(size, scale);
        // Shown pixel for pixel: without filtering the copy costs a fraction of a filtered one
        // on software GL, and looks the same.
        picture_->set_smooth(false);
        needs_redraw_ = true;
    } else if (size != picture_size_ || scale != picture_scale_) {
        platform->resize_offscreen(picture_, size, scale);
        needs_redraw_ = true;
    }
    picture_size_ = size;
    picture_scale_ = scale;
    if (needs_redraw_) {
        Canvas& c = picture_->canvas();
        c.clear();
        c.set_material(art.sprite_material());
        c.set_transform(world_to_canvas);
        art.terrain_group(c, visual_);
        platform->render_offscreen(picture_);
        needs_redraw_ = false;
    }
    // The picture holds colour already multiplied by its coverage (drawn on transparency).
    const MaterialPtr material = canvas.material();
    const BlendMode blend = canvas.blend();
    canvas.set_material(nullptr);
    canvas.set_blend(BlendMode::Premultiplied);
    canvas.push_transform(canvas.transform().inverse());
    canvas.draw_texture_rect(picture_, {0.0, 0.0, size.x, size.y});
    canvas.pop_transform();
    canvas.set_blend(blend);
    canvas.set_material(material);
}

}  // namespace yw::present
