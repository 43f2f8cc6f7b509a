#pragma once
// The display font: its metrics for layout and its glyphs for drawing. One face serves as both
// the regular and the bold font.

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/glyph_source.h"
#include "platform/text_layout.h"
#include "platform/text_metrics.h"

namespace yw {

class FontSystem {
public:
    // Without metrics (the font file was missing) an approximation stands in.
    FontSystem(std::unique_ptr<TextMetrics> metrics, std::unique_ptr<GlyphSource> glyphs);

    bool has_real_font() const { return real_font_; }
    const TextMetrics& metrics() const { return *metrics_; }
    GlyphSource& glyphs() { return *glyphs_; }

    TextLayout layout(std::string_view utf8, const TextStyle& style, double raster_scale) const;
    TextLayout layout(std::u32string text, const TextStyle& style, double raster_scale) const;

private:
    bool real_font_;
    std::unique_ptr<TextMetrics> metrics_;
    std::unique_ptr<GlyphSource> glyphs_;
};

// build/assets/fonts/LXGWWenKai-Regular.ttf, relative to the resource root.
inline constexpr std::string_view DISPLAY_FONT_PATH = "assets/fonts/LXGWWenKai-Regular.ttf";
// Where Debian's fonts-lxgw-wenkai puts it; used when the build's copy is missing.
inline constexpr std::string_view SYSTEM_DISPLAY_FONT =
    "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";

}  // namespace yw
