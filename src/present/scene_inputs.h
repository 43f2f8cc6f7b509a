#pragma once
// What the game shell tells the scene drawing every frame: the screen, the camera, the tongue
// and what the pointer is over.

#include <optional>
#include <string>

#include "core/geometry.h"
#include "present/tongue_view.h"
#include "ui/screen_id.h"

namespace yw::present {

// world_to_screen(p) = (p − offset) × zoom.
struct CameraView {
    double zoom = 1.0;
    Vec2 offset;
    Vec2 canvas_size{1280.0, 800.0};

    Vec2 world_to_screen(Vec2 p) const { return (p - offset) * zoom; }
    Vec2 screen_to_world(Vec2 s) const { return s / zoom + offset; }
    bool operator==(const CameraView&) const = default;
};

// The level map covers the whole window: nothing of the world is drawn under it.
constexpr bool shows_world(ScreenId screen) { return screen != ScreenId::levels; }

struct SceneInputs {
    ScreenId screen = ScreenId::play;
    CameraView camera;
    bool night_mode = true;
    std::optional<TongueView> tongue;  // the flight, when one exists
    std::string hover_id;
    int hover_token = -1;
    bool pointer_in_view = false;
    // While the replay shows a transfer: the replay's tongue runs from the mouth to here.
    std::optional<Vec2> replay_tongue_end;
};

}  // namespace yw::present
