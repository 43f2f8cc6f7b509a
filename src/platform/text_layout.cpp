#include "platform/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace yw {

namespace {

constexpr unsigned MAX_RASTER_SIZE = 512;

bool is_space(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Closing marks stay with the character before them.
bool no_line_start(char32_t cp) {
    static constexpr std::u32string_view MARKS =
        U"，。、；：！？）》」』】〕〉”’…—～·％,.;:!?)]}%\u30FC\u3005\uFF09\uFF3D\uFF5D";
    return MARKS.find(cp) != std::u32string_view::npos;
}

// Opening marks stay with the character after them.
bool no_line_end(char32_t cp) {
    static constexpr std::u32string_view MARKS = U"（《「『【〔〈“‘([{\uFF08\uFF3B\uFF5B";
    return MARKS.find(cp) != std::u32string_view::npos;
}

}  // namespace

bool is_cjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool can_break_between(char32_t before, char32_t after) {
    if (is_space(after)) return false;  // spaces hang at the end of the line
    if (no_line_start(after) || no_line_end(before)) return false;
    if (is_space(before)) return true;
    return is_cjk(before) || is_cjk(after);
}

unsigned raster_size_for(double size, double raster_scale) {
    double px = std::round(size * raster_scale);
    return static_cast<unsigned>(std::clamp(px, 1.0, static_cast<double>(MAX_RASTER_SIZE)));
}

TextLayout layout_text(const TextMetrics& metrics, std::u32string text, const TextStyle& style,
                       double raster_scale) {
    TextLayout out;
    // Carriage returns only ever come from files written on other systems.
    text.erase(std::remove(text.begin(), text.end(), U'\r'), text.end());
    out.text = std::move(text);
    out.raster_size = raster_size_for(style.size, raster_scale);
    out.unit = 1.0 / std::max(raster_scale, 1e-6);
    const unsigned px = out.raster_size;
    const LineMetrics lm = metrics.line(px);
    out.ascent = lm.ascent * out.unit;
    out.line_height = lm.line_height * out.unit + style.line_spacing;
    out.pen.assign(out.text.size(), 0.0);

    const std::u32string& t = out.text;
    const bool wrapping = style.wrap != TextWrap::None && style.max_width > 0.0;
    const double limit = style.max_width / out.unit;  // raster pixels

    auto step = [&](std::size_t i, std::size_t line_start) {
        double k = i > line_start ? metrics.kerning(t[i - 1], t[i], px) : 0.0;
        return k + metrics.advance(t[i], px);
    };

    std::size_t start = 0;
    while (true) {
        std::size_t para_end = t.find(U'\n', start);
        if (para_end == std::u32string::npos) para_end = t.size();

        // Find where this line ends and where the next one begins.
        std::size_t line_end = para_end;
        std::size_t next = para_end + 1;
        double pen = 0.0;
        std::size_t last_break = std::u32string::npos;
        for (std::size_t i = start; i < para_end; ++i) {
            if (i > start) {
                bool breakable = style.wrap == TextWrap::Character
                                     ? !is_space(t[i])
                                     : can_break_between(t[i - 1], t[i]);
                if (breakable) last_break = i;
            }
            double after = pen + step(i, start);
            if (wrapping && i > start && after > limit + 1e-9 && !is_space(t[i])) {
                std::size_t cut = style.wrap == TextWrap::Character ? i : last_break;
                if (cut != std::u32string::npos && cut > start) {
                    line_end = cut;
                    next = cut;
                    break;
                }
            }
            pen = after;
        }

        // Drawn part: without trailing spaces. Pen positions from the line's own start.
        std::size_t drawn_end = line_end;
        while (drawn_end > start && is_space(t[drawn_end - 1])) --drawn_end;
        double x = 0.0;
        for (std::size_t i = start; i < drawn_end; ++i) {
            out.pen[i] = x * out.unit;
            x += step(i, start);
        }
        out.lines.push_back({start, drawn_end, x * out.unit, 0.0});

        if (next > t.size()) break;  // past the last paragraph
        start = next;
    }

    double widest = 0.0;
    for (const TextLine& line : out.lines) widest = std::max(widest, line.width);
    double box = style.max_width > 0.0 ? style.max_width : widest;
    for (TextLine& line : out.lines) {
        if (style.align == TextAlign::Center) line.x = (box - line.width) * 0.5;
        if (style.align == TextAlign::Right) line.x = box - line.width;
    }
    double lines = static_cast<double>(out.lines.size());
    out.size = {widest, lm.line_height * out.unit * lines + style.line_spacing * (lines - 1.0)};
    return out;
}

}  // namespace yw
