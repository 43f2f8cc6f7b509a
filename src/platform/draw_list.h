#pragma once
// What a canvas records for the renderer: batches of triangles that share one texture, one
// material, one blend mode and one clip, and screen copies between them. A batch is one draw
// call on the device.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/material.h"

namespace yw {

class Texture;
class ScreenCopy;

enum class BlendMode : std::uint8_t {
    Alpha,          // ordinary transparency
    Add,            // light: glows, motes
    Multiply,       // shade
    Replace,        // writes the colour and alpha as they are
    Premultiplied,  // colour already multiplied by alpha
    Subtract,       // takes the colour away from what is there (never below 0)
};

// Laid out like the device's vertex (position, 8-bit colour, texture coordinate) so a batch
// goes to the device without a copy. Positions are in the target's real pixels; texture
// coordinates are texture pixels for a textured batch and passed through untouched otherwise.
struct DrawVertex {
    float x = 0.0f;
    float y = 0.0f;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0.0f;
    float v = 0.0f;
};

// In the target's real pixels, origin top-left. An empty clip (w or h 0) with `active`
// hides everything.
struct ClipRect {
    bool active = false;
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ClipRect&) const = default;
};

struct DrawCommand {
    // A batch when `copy` is null: triangles, three vertices each.
    const Texture* texture = nullptr;
    MaterialPtr material;
    BlendMode blend = BlendMode::Alpha;
    ClipRect clip;
    std::vector<DrawVertex> vertices;
    // A screen copy: what has been drawn so far in this pass, inside `copy_rect` (real pixels),
    // is copied into `copy` at the same place.
    ScreenCopy* copy = nullptr;
    ClipRect copy_rect;
};

}  // namespace yw
