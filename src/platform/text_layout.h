#pragma once
// Line breaking and alignment of a text block, the one layout every label, caption, dialog and
// card of the game goes through. Chinese breaks between any two characters, except that closing
// punctuation (。，、；：！？）」』” …) never starts a line and opening punctuation (（「『“ …)
// never ends one; Latin words and numbers break only at spaces and next to Chinese, never
// inside. A paragraph whose last line would hold a single character (its punctuation aside)
// moves one more piece down to it. Everything is computed in whole raster pixels at the size
// the glyphs will be drawn, then reported in canvas units.

#include <cstddef>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "platform/color.h"
#include "platform/text_metrics.h"

namespace yw {

enum class TextAlign { Left, Center, Right };

enum class TextWrap {
    None,       // only explicit line breaks
    Word,       // at spaces and between CJK characters; a word longer than the line overflows
    Character,  // before any character that no longer fits
};

struct TextStyle {
    double size = 18.0;        // canvas pixels
    Color color = WHITE;
    TextAlign align = TextAlign::Left;
    TextWrap wrap = TextWrap::Word;
    // The line width to wrap and align in (canvas pixels); 0 or less: no wrapping, lines are
    // aligned within the widest of them.
    double max_width = 0.0;
    double line_spacing = 0.0;  // extra canvas pixels between lines
};

struct TextLine {
    std::size_t begin = 0;  // index into TextLayout::text
    std::size_t end = 0;    // one past the last character drawn (trailing spaces excluded)
    double width = 0.0;     // canvas pixels
    double x = 0.0;         // left edge after alignment, from the block's left
};

struct TextLayout {
    std::u32string text;
    std::vector<TextLine> lines;
    std::vector<double> pen;  // per character: canvas x from its line's start
    unsigned raster_size = 0; // glyph pixel size
    double unit = 1.0;        // canvas pixels per raster pixel
    double ascent = 0.0;      // canvas pixels
    double line_height = 0.0; // canvas pixels, spacing included
    Vec2 size;                // widest line × all lines

    double baseline(std::size_t line) const { return ascent + line_height * static_cast<double>(line); }
};

// `raster_scale`: real pixels per canvas pixel where the text is drawn (the window scale times
// the canvas transform's scale). Glyphs are drawn at round(size × raster_scale) pixels.
TextLayout layout_text(const TextMetrics& metrics, std::u32string text, const TextStyle& style,
                       double raster_scale = 1.0);

unsigned raster_size_for(double size, double raster_scale);

// Exposed for tests of the breaking rules.
bool is_cjk(char32_t cp);
bool can_break_between(char32_t before, char32_t after);

}  // namespace yw
