/*
 * Both layout overloads end in the same layout_text call on the stored metrics; the UTF-8 one
 * decodes first.
 */
#include "platform/font_system.h"

#include "platform/utf8.h"

namespace yw {

// Members initialise in declaration order: real_font_ must test the pointer before metrics_ moves
// it away, or it would read false.
FontSystem::FontSystem(std::unique_ptr<TextMetrics> metrics, std::unique_ptr<GlyphSource> glyphs)
    : real_font_(metrics != nullptr),
      metrics_(metrics ? std::move(metrics) : approximate_metrics()),
      glyphs_(std::move(glyphs)) {}

TextLayout FontSystem::layout(std::string_view utf8, const TextStyle& style,
                              double raster_scale) const {
    return layout_text(*metrics_, utf8_decode(utf8), style, raster_scale);
}

TextLayout FontSystem::layout(std::u32string text, const TextStyle& style,
                              double raster_scale) const {
    return layout_text(*metrics_, std::move(text), style, raster_scale);
}

}  // namespace yw
