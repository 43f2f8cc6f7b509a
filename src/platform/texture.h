#pragma once
// A picture on the drawing device: a loaded file, a page of the glyph atlas, an off-screen
// canvas or a copy of the screen. Owned by the platform for as long as it lives; the game holds
// plain pointers and looks them up by their asset path.

#include <filesystem>
#include <optional>
#include <string>

#include "core/geometry.h"

namespace yw {

enum class TextureKind { Picture, GlyphPage, RenderTarget, ScreenCopy };

// How long a picture from a file stays on the device. `Kept`: decoded in the background from the
// moment it is asked for and kept for the whole run (what every level draws). `OnDemand`:
// decoded when it is first drawn, and taken off the device again once nothing has drawn it for
// a while (a screen's own pictures: the title, the level map).
enum class TextureResidence { Kept, OnDemand };

// The size in a PNG file's header; nothing when the file is not a PNG.
std::optional<Vec2> png_size(const std::filesystem::path& file);

class Texture {
public:
    Texture(TextureKind kind, Vec2 size, std::string name);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Unique for the run; draws are batched by it.
    int id() const { return id_; }
    TextureKind kind() const { return kind_; }
    // In texture pixels. A glyph page may grow; nothing else changes size by itself.
    Vec2 size() const { return size_; }
    // The texture on the device, which may be larger than size() (an off-screen canvas fitted
    // with Platform::fit_offscreen fills only its top-left corner). A shader stepping from
    // texel to texel steps by 1 / device_size().
    Vec2 device_size() const { return device_size_.x > 0.0 ? device_size_ : size_; }
    const std::string& name() const { return name_; }

    // Linear filtering (the default) or nearest; mipmaps for pictures drawn much smaller than
    // they are; repeat for coordinates outside 0 … 1.
    bool smooth() const { return smooth_; }
    // Every pixel fully opaque (known once the picture is decoded; false before and for
    // pictures drawn at run time). Drawing an opaque picture needs no blending.
    bool opaque() const { return opaque_; }
    bool mipmaps() const { return mipmaps_; }
    bool repeat() const { return repeat_; }
    void set_smooth(bool on);
    void set_mipmaps(bool on);
    void set_repeat(bool on);

    // Off-screen canvases and screen copies render upside down on the device: a shader that
    // samples one as a parameter (not as the drawn picture) reads it with y pointing up.
    bool flipped() const { return kind_ == TextureKind::RenderTarget || kind_ == TextureKind::ScreenCopy; }

protected:
    void set_size(Vec2 size) { size_ = size; }
    void set_opaque(bool on) { opaque_ = on; }
    void set_device_size(Vec2 size) { device_size_ = size; }
    // The backend applies the filtering settings to the device texture.
    virtual void apply_settings() {}

private:
    int id_;
    TextureKind kind_;
    Vec2 size_;
    std::string name_;
    bool smooth_ = true;
    bool mipmaps_ = false;
    bool repeat_ = false;
    bool opaque_ = false;
    Vec2 device_size_;
};

}  // namespace yw
