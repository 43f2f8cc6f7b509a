#pragma once
// The one camera: a uniform zoom and an offset that frame the level inside the play view, the
// water under it, the centring of the 1280 x 800 interface frame in a canvas of any shape, and
// where the pointer is in both spaces. Everything drawn in world coordinates goes through it.

#include <cstdint>
#include <string>

#include "core/geometry.h"

namespace yw {

class Platform;
class World;

inline constexpr std::string_view TITLE_POND_ID = "title_pond";
inline constexpr Vec2 DESIGN_FRAME{1280.0, 800.0};

class Camera {
public:
    // `world` is the game node's current-world slot: the camera always frames whatever world
    // is current (the replay's, the menu's pond).
    Camera(const Platform& platform, World* const& world, bool mobile)
        : platform_(platform), world_(world), mobile_(mobile) {}

    // Screen pixels per world unit, and the world point drawn at the canvas origin.
    double zoom = 1.0;
    Vec2 offset;
    // The last pointer position in canvas pixels, and the world point under it.
    Vec2 pointer_screen{-1000.0, -1000.0};
    Vec2 pointer{-1000.0, -1000.0};
    // Set while a screen lays itself out on the bare canvas with a view of its own (the
    // workshop): the interface is not centred and update() leaves zoom and offset alone.
    bool canvas_layout = false;

    Vec2 world_to_screen(Vec2 p) const { return (p - offset) * zoom; }
    Vec2 screen_to_world(Vec2 s) const { return s / zoom + offset; }
    // The pointer moved to `canvas_point`.
    void point_at(Vec2 canvas_point);

    Vec2 canvas_size() const;
    // Where the design frame's corner sits in the canvas ((0, 0) with canvas_layout).
    Vec2 ui_center_offset() const;
    // The canvas no notch covers: on a phone the display's safe area mapped into the canvas
    // (a safe area of no size is no safe area), elsewhere the whole canvas. Read from the
    // platform at most once a frame, and again only when the canvas or its scale changed.
    Rect safe_rect() const;
    // The display said its safe area moved: the next safe_rect reads it again.
    void safe_area_changed() { safe_cache_.valid = false; }
    // The part of the canvas that shows the level, and in which clicks fire the tongue.
    Rect play_view_rect() const;
    bool pointer_in_view() const;
    // The canvas y of the water surface under the play view.
    double waterline() const;
    // The part of the level the camera frames, computed once per level and then kept, so
    // moving bodies and broken wood never move the camera.
    Rect framing_bounds();
    // A new level: the framing is computed afresh.
    void forget_framing();
    // Zoom and offset for the current world and canvas, then the pointer's world point.
    void update();
    bool on_title_pond() const;

private:
    const Platform& platform_;
    World* const& world_;
    bool mobile_;
    Rect frame_;
    std::string frame_id_;
    // The last reading of the safe area and what it was read for.
    struct SafeCache {
        bool valid = false;
        std::uint64_t frame = 0;
        Vec2 canvas;
        double scale = 0.0;
        Rect rect;
    };
    mutable SafeCache safe_cache_;
};

}  // namespace yw
