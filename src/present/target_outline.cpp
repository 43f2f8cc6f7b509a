/*
 * Renders the current target's silhouette to an off-screen canvas and shows it through the outline
 * material. Update must run before draw in a frame, since it sets the visibility, origin and size
 * that draw uses. Without a platform there is no canvas, so the bounds are still tracked but
 * nothing is painted.
 */
#include "present/target_outline.h"

#include <cmath>

#include "platform/platform.h"

namespace yw::present {

TargetOutline::TargetOutline(Platform* platform) : platform_(platform) {
    if (platform_) canvas_ = platform_->create_offscreen(size_, 0.0);
    material_ = make_material("target_outline");
    material_->set("outline_color", Color::from_hex("bcf3ca"));
}

Rect TargetOutline::bounds_for(const World& world, const TargetState& target,
                               const CameraView& camera) {
    Rect body = target.rect;
    if (target.id.rfind(TOKEN_MARKER, 0) != 0)
        if (const Actor* a = world.entity(target.id)) body = merge(body, rect(*a));
    const Rect screen(camera.world_to_screen(body.position()), body.size() * camera.zoom);
    // The margin is added after the zoom, so it stays 16 pixels at any scale: a 40 by 60 screen
    // rectangle becomes 72 by 92.
    return grow(screen, MARGIN);
}

void TargetOutline::update(const PlayScene& scene, const World& world, const SceneInputs& inputs) {
    const TargetState target = scene.target_state(world, inputs);
    visible_ = target.valid;
    if (!visible_) return;
    const Rect b = bounds_for(world, target, inputs.camera);
    // Rounding outward to whole pixels keeps the full bounds inside: 10.4 to 50.2 becomes origin
    // 10 and size 41.
    screen_origin_ = {std::floor(b.x), std::floor(b.y)};
    size_ = {std::ceil(b.right() - screen_origin_.x), std::ceil(b.bottom() - screen_origin_.y)};
    if (!canvas_) return;
    // The target's bounds change with every step it moves; the device texture is kept.
    if (canvas_->canvas().size() != size_) platform_->fit_offscreen(canvas_, size_, 0.0);
    Canvas& c = canvas_->canvas();
    c.clear();
    // Applies the camera first, then shifts the target's corner to the canvas origin.
    c.set_transform(Transform::translation(-screen_origin_) * world_transform(inputs.camera));
    scene.draw_target_silhouette(c, world, target);
    platform_->render_offscreen(canvas_);
    material_->set("outline_texel", Vec2{1.0 / std::max(1.0, canvas_->device_size().x),
                                         1.0 / std::max(1.0, canvas_->device_size().y)});
}

void TargetOutline::draw(Canvas& canvas) const {
    if (!visible_ || !canvas_) return;
    const MaterialPtr previous = canvas.material();
    canvas.set_material(material_);
    // Cancels the caller's transform, because the origin is already in canvas pixels.
    canvas.push_transform(canvas.transform().inverse());
    canvas.draw_texture_rect(canvas_, Rect(screen_origin_, size_));
    canvas.pop_transform();
    canvas.set_material(previous);
}

}  // namespace yw::present
