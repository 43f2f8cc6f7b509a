#pragma once
// Font metrics for laying out text, in whole raster pixels at a pixel size. Layout uses these
// on every backend, so a headless test wraps a line exactly where the window does.

#include <filesystem>
#include <memory>

namespace yw {

struct LineMetrics {
    double ascent = 0.0;       // baseline below the line's top
    double descent = 0.0;      // below the baseline
    double line_height = 0.0;  // baseline to baseline
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual double advance(char32_t code_point, unsigned pixel_size) const = 0;
    virtual double kerning(char32_t left, char32_t right, unsigned pixel_size) const = 0;
    virtual LineMetrics line(unsigned pixel_size) const = 0;
};

// The real face through FreeType, with the same hinting the glyph rasteriser uses, so advances
// match the drawn glyphs. Nothing when the file cannot be read as a font.
std::unique_ptr<TextMetrics> load_font_metrics(const std::filesystem::path& font_file);

// A stand-in with plausible proportions (a full em for CJK, about half for Latin), used when
// the font is missing so that nothing that lays out text has to fail.
std::unique_ptr<TextMetrics> approximate_metrics();

}  // namespace yw
