#pragma once
// "TargetOutline": a soft mint outline around the object (or token) a click would reach. The
// target's silhouette is drawn on a small off-screen canvas, only as large as the target plus
// 16 pixels each side and only while a valid target exists, and shown through the outline
// effect.

#include "platform/material.h"
#include "present/play_scene.h"

namespace yw {
class OffscreenCanvas;
class Platform;
}  // namespace yw

namespace yw::present {

class TargetOutline {
public:
    static constexpr const char* NAME = "TargetOutline";
    static constexpr double MARGIN = 16.0;

    explicit TargetOutline(Platform* platform);

    // Every frame: follows the target state, re-renders the silhouette while visible.
    void update(const PlayScene& scene, const World& world, const SceneInputs& inputs);
    // Draws the outline picture in canvas pixels (the current transform is ignored).
    void draw(Canvas& canvas) const;

    bool visible() const { return visible_; }
    Vec2 screen_origin() const { return screen_origin_; }
    Vec2 size() const { return size_; }
    // The canvas rectangle the outline covers for a target (before rounding to pixels).
    static Rect bounds_for(const World& world, const TargetState& target, const CameraView& camera);

private:
    Platform* platform_;
    OffscreenCanvas* canvas_ = nullptr;
    MaterialPtr material_;
    bool visible_ = false;
    Vec2 screen_origin_;
    Vec2 size_{16.0, 16.0};
};

}  // namespace yw::present
