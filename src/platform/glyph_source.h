#pragma once
// Rasterised glyphs on atlas pages, one page per pixel size, made on demand. The window backend
// rasterises with the display font; the null backend answers with empty glyphs on stand-in pages
// so the same draws (and batches) come out without a device.

#include "core/geometry.h"

namespace yw {

class Texture;

struct Glyph {
    const Texture* page = nullptr;
    Rect uv;      // texture pixels on the page
    Rect bounds;  // raster pixels from the pen position on the baseline, y down
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual Glyph glyph(char32_t code_point, unsigned pixel_size) = 0;
};

}  // namespace yw
