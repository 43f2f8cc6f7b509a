#pragma once
// The ground of the current view, drawn once per change. The visual tiles are rebuilt when the
// camera, the canvas or any tile changes; the drawing then goes into an off-screen picture that
// every frame shows pixel for pixel, only where the ground is: the picture is cut into cells,
// and the cells the ground covers are drawn as a few rectangles, those it covers wholly with
// opaque stone without blending. `rebuilds` lets the stage and weather notice changes.

#include <vector>

#include "core/world.h"
#include "present/night_art.h"
#include "present/scene_inputs.h"

namespace yw {
class OffscreenCanvas;
}

namespace yw::present {

// Which parts of a recorded picture hold anything, in rectangles of real pixels that never
// overlap: `solid` ones are covered wholly by opaque pictures (drawn with a material that keeps
// the picture's alpha, as the sprite material does), `blended` ones only partly.
struct GroundCover {
    std::vector<ClipRect> solid;
    std::vector<ClipRect> blended;
};
GroundCover ground_cover(const Canvas& canvas, int cell);

class NightGroundCache {
public:
    static constexpr int COVER_CELL = 16;  // real pixels

public:
    int rebuilds = 0;

    // True when the geometry was rebuilt.
    bool ensure_geometry(const World& world, const CameraView& camera);
    const std::vector<Tile>& visual_tiles() const { return visual_; }
    // visible: night mode and a screen that shows the world.
    void refresh(const World& world, const CameraView& camera, bool visible);
    // Draws the cached ground in canvas pixels (the current transform is ignored).
    void draw(Canvas& canvas, NightArt& art, Platform* platform);
    void invalidate() { signature_valid_ = false; }
    // Where the last drawing of the picture showed it.
    const GroundCover& cover() const { return cover_; }

private:
    struct TileCopy {
        Rect rect;
        int hp = 0;
        bool thin = false;
        bool operator==(const TileCopy&) const = default;
    };
    CameraView view_;
    Rect bounds_;
    std::vector<TileCopy> copies_;
    bool signature_valid_ = false;
    std::vector<Tile> visual_;
    bool needs_redraw_ = true;
    OffscreenCanvas* picture_ = nullptr;
    Vec2 picture_size_;
    double picture_scale_ = 0.0;
    GroundCover cover_;
};

}  // namespace yw::present
