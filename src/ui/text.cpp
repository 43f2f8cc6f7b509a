/*
 * Builds text styles and lays out UTF-8 text at scale 1.0 for widgets, with fonts from the
 * control's root or, outside a root, approximate ones.
 */
#include "ui/text.h"

#include "platform/text_metrics.h"
#include "platform/utf8.h"
#include "ui/ui_root.h"

namespace yw::ui {

TextStyle text_style(double size, Color color, TextAlign align, double max_width, TextWrap wrap) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.align = align;
    s.max_width = max_width;
    s.wrap = wrap;
    return s;
}

TextLayout measure_text(const Control& c, std::string_view text, const TextStyle& style) {
    if (const UiRoot* r = c.ui_root()) return layout_text(r->metrics(), utf8_decode(text), style, 1.0);
    // Made on the first call without a root and kept for later ones.
    static const std::unique_ptr<TextMetrics> approx = approximate_metrics();
    return layout_text(*approx, utf8_decode(text), style, 1.0);
}

std::vector<std::string> layout_lines(const TextLayout& layout) {
    std::vector<std::string> out;
    // Line bounds count code points, so the slice is taken before encoding to UTF-8.
    for (const TextLine& l : layout.lines)
        out.push_back(utf8_encode(std::u32string_view(layout.text).substr(l.begin, l.end - l.begin)));
    return out;
}

}  // namespace yw::ui
