#pragma once
// Text measuring for widgets: the same layout the canvas makes, with the interface root's font
// (or approximate metrics outside a root), at one raster pixel per canvas pixel.

#include <string_view>

#include "platform/text_layout.h"
#include "ui/control.h"

namespace yw::ui {

TextStyle text_style(double size, Color color, TextAlign align = TextAlign::Left,
                     double max_width = 0.0, TextWrap wrap = TextWrap::None);
TextLayout measure_text(const Control& c, std::string_view text, const TextStyle& style);
// The laid-out lines as strings (what a wrapped label shows on each line).
std::vector<std::string> layout_lines(const TextLayout& layout);

}  // namespace yw::ui
