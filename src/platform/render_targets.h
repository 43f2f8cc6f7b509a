#pragma once
// Pictures the game draws itself: off-screen canvases (drawn into, then used as a texture) and
// copies of a screen rectangle for a shader to sample. The platform creates and owns both.

#include <memory>

#include "platform/canvas.h"
#include "platform/texture.h"

namespace yw {

// Draw into canvas(), then Platform::render_offscreen() puts it on the texture (and clears the
// canvas for the next time). Its texture is then this object: draw it, or give it to a material.
class OffscreenCanvas : public Texture {
public:
    OffscreenCanvas(FontSystem& fonts, Vec2 canvas_size, double scale)
        : Texture(TextureKind::RenderTarget, canvas_size * scale, "offscreen"),
          canvas_(fonts, canvas_size, scale) {}

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    Color clear_color() const { return clear_color_; }
    void set_clear_color(Color c) { clear_color_ = c; }

protected:
    // The backend resizes its device texture and then calls this.
    void resized(Vec2 canvas_size, double scale) {
        canvas_.resize(canvas_size, scale);
        set_size(canvas_.target_size());
    }
    using Texture::set_device_size;

private:
    Canvas canvas_;
    Color clear_color_ = TRANSPARENT;
};

// Holds what Canvas::copy_screen copied. It is as large as the target it copies from, and the
// copied rectangle sits at the same place on it, so a shader samples it at the fragment's own
// position: texture2D(copy, gl_FragCoord.xy / window_size).
class ScreenCopy : public Texture {
public:
    explicit ScreenCopy(Vec2 size) : Texture(TextureKind::ScreenCopy, size, "screen_copy") {}

protected:
    using Texture::set_size;
};

}  // namespace yw
