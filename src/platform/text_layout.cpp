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

bool is_punctuation(char32_t cp) { return no_line_start(cp) || no_line_end(cp); }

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

namespace {

// One line of a paragraph before it is measured for drawing: [begin, end) of the text, with
// any trailing spaces still in it.
struct Cut {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Everything the breaker needs about one layout pass.
struct Breaker {
    const TextMetrics& metrics;
    const std::u32string& t;
    unsigned px;
    TextWrap wrap;
    bool wrapping;
    double limit;  // raster pixels

    // The advance of character i on a line that starts at line_start.
    double step(std::size_t i, std::size_t line_start) const {
        double k = i > line_start ? metrics.kerning(t[i - 1], t[i], px) : 0.0;
        return k + metrics.advance(t[i], px);
    }
    // A line may begin at i (i is not the paragraph's first character).
    bool breakable(std::size_t i) const {
        return wrap == TextWrap::Character ? !is_space(t[i]) : can_break_between(t[i - 1], t[i]);
    }
    double width(std::size_t begin, std::size_t end) const {
        while (end > begin && is_space(t[end - 1])) --end;
        double x = 0.0;
        for (std::size_t i = begin; i < end; ++i) x += step(i, begin);
        return x;
    }

    // Greedy lines of the paragraph [begin, end): each as long as fits, cut at the last place
    // a line may begin; a run with no such place overflows.
    std::vector<Cut> lines(std::size_t begin, std::size_t end) const {
        std::vector<Cut> out;
        std::size_t start = begin;
        while (true) {
            std::size_t cut = end;
            double pen = 0.0;
            std::size_t last_break = std::u32string::npos;
            for (std::size_t i = start; i < end; ++i) {
                if (i > start && breakable(i)) last_break = i;
                double after = pen + step(i, start);
                if (wrapping && i > start && after > limit + 1e-9 && !is_space(t[i]) &&
                    last_break != std::u32string::npos) {
                    cut = last_break;
                    break;
                }
                pen = after;
            }
            out.push_back({start, cut});
            if (cut >= end) return out;
            start = cut;
        }
    }

    // A last line that holds a single character (its punctuation aside) pulls the last piece
    // of the line before it down, when that still fits: "范围。" rather than "围。" alone.
    void mend_orphan(std::vector<Cut>& cuts) const {
        if (cuts.size() < 2) return;
        Cut& last = cuts.back();
        Cut& before = cuts[cuts.size() - 2];
        int letters = 0;
        for (std::size_t i = last.begin; i < last.end; ++i) {
            if (!is_space(t[i]) && !is_punctuation(t[i])) ++letters;
        }
        if (letters != 1) return;
        for (std::size_t p = last.begin - 1; p > before.begin; --p) {
            if (!breakable(p)) continue;
            if (width(p, last.end) > limit + 1e-9) return;
            before.end = p;
            last.begin = p;
            return;
        }
    }
};

}  // namespace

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
    const Breaker breaker{metrics,
                          t,
                          px,
                          style.wrap,
                          style.wrap != TextWrap::None && style.max_width > 0.0,
                          style.max_width / out.unit};

    std::size_t start = 0;
    while (true) {
        std::size_t para_end = t.find(U'\n', start);
        if (para_end == std::u32string::npos) para_end = t.size();
        std::vector<Cut> cuts = breaker.lines(start, para_end);
        if (breaker.wrapping) breaker.mend_orphan(cuts);

        for (const Cut& cut : cuts) {
            // Drawn part: without trailing spaces. Pen positions from the line's own start.
            std::size_t drawn_end = cut.end;
            while (drawn_end > cut.begin && is_space(t[drawn_end - 1])) --drawn_end;
            double x = 0.0;
            for (std::size_t i = cut.begin; i < drawn_end; ++i) {
                out.pen[i] = x * out.unit;
                x += breaker.step(i, cut.begin);
            }
            out.lines.push_back({cut.begin, drawn_end, x * out.unit, 0.0});
        }

        if (para_end >= t.size()) break;  // the last paragraph
        start = para_end + 1;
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
