/*
 * Checks how text becomes positioned lines, and how UTF-8 becomes code points and back. Strings
 * are decoded to UTF-32 and laid out against a set of metrics, and the tests compare the resulting
 * line ranges, widths, offsets and pen positions with exact numbers. Most layout tests use the
 * approximate metrics, so they need no font file. One test reads the installed display font and is
 * skipped when it cannot be loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/font_system.h"
#include "platform/text_layout.h"
#include "platform/text_metrics.h"
#include "platform/utf8.h"

namespace yw {
namespace {

// Fixed metrics make line breaks exact: CJK 20 px, Latin 11 px at size 20.
std::vector<std::string> lines_of(std::string_view text, double max_width, TextWrap wrap = TextWrap::Word) {
    auto metrics = approximate_metrics();
    TextStyle style;
    style.size = 20.0;
    style.max_width = max_width;
    style.wrap = wrap;
    TextLayout layout = layout_text(*metrics, utf8_decode(text), style);
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        // The begin and end of a line index the layout's own text, not the caller's string; the
        // two can differ, since carriage returns are dropped. The second argument of substr is a
        // count, hence the subtraction.
        out.push_back(utf8_encode(std::u32string_view(layout.text).substr(line.begin, line.end - line.begin)));
    }
    return out;
}

TEST(TextLayout, LineBreaking) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        double width;
        TextWrap wrap;
        Lines lines;
    };
    // Widths are chosen just around whole characters. At 50, two CJK characters take 40 and a
    // third would need 60. 「苇苇」 takes exactly 80 of 80 and stays on one line, so a line may fill
    // its width completely. By character, four Latin letters take 44 and a fifth would reach 55.
    const Case cases[] = {
        {"萤苇萤苇", 50, TextWrap::Word, Lines{"萤苇", "萤苇"}},                     // between any characters
        {"萤苇，萤", 50, TextWrap::Word, Lines{"萤", "苇，", "萤"}},                 // a comma never starts a line
        {"萤《苇》", 50, TextWrap::Word, Lines{"萤", "《苇》"}},                     // an opening mark never ends one
        {"萤苇萤「苇苇」", 80, TextWrap::Word, Lines{"萤苇萤", "「苇苇」"}},        // nor a quote
        // A last line of one character takes one more from the line before it …
        {"萤苇萤苇萤", 80, TextWrap::Word, Lines{"萤苇萤", "苇萤"}},
        {"萤苇萤苇。", 80, TextWrap::Word, Lines{"萤苇", "萤苇。"}},                // its full stop aside
        {"萤苇萤苇萤\n萤", 80, TextWrap::Word, Lines{"萤苇萤", "苇萤", "萤"}},     // per paragraph
        // … but never splits a word to do it.
        {"萤苇 abcdefgh 萤", 100, TextWrap::Word, Lines{"萤苇", "abcdefgh", "萤"}},
        {"共342只", 60, TextWrap::Word, Lines{"共", "342只"}},                     // numbers stay whole
        {"按 F2 返回编辑", 80, TextWrap::Word, Lines{"按 F2", "返回编辑"}},
        {"hello world", 70, TextWrap::Word, Lines{"hello", "world"}},                // at spaces
        {"hello world", 0, TextWrap::Word, Lines{"hello world"}},                    // no width: no wrapping
        {"abcdefgh", 50, TextWrap::Word, Lines{"abcdefgh"}},                         // a long word overflows
        {"abcdefgh", 50, TextWrap::Character, Lines{"abcd", "efgh"}},                // unless wrapping by character
        {"one\ntwo", 0, TextWrap::None, Lines{"one", "two"}},                        // explicit breaks
        {"a\r\nb", 0, TextWrap::None, Lines{"a", "b"}},                              // carriage returns dropped
        {"按空格跳 jump", 90, TextWrap::Word, Lines{"按空格跳", "jump"}},
        {"", 100, TextWrap::Word, Lines{""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lines_of(c.text, c.width, c.wrap), c.lines);
    }
}

TEST(TextLayout, AlignmentWithinTheLineWidth) {
    auto metrics = approximate_metrics();
    TextStyle style;
    style.size = 20.0;
    style.max_width = 100.0;
    struct Case {
        TextAlign align;
        double x;
    };
    // Two characters take 40 of the 100 available, leaving 60: none of it goes before a
    // left-aligned line, half (30) before a centred one, all 60 before a right-aligned one.
    for (const Case& c : {Case{TextAlign::Left, 0.0}, Case{TextAlign::Center, 30.0}, Case{TextAlign::Right, 60.0}}) {
        style.align = c.align;
        TextLayout layout = layout_text(*metrics, U"萤苇", style);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_DOUBLE_EQ(layout.lines[0].width, 40.0);
        EXPECT_DOUBLE_EQ(layout.lines[0].x, c.x);
    }
}

TEST(TextLayout, SharperRasterKeepsCanvasSizes) {
    auto metrics = approximate_metrics();
    TextStyle style;
    style.size = 20.0;
    // The last argument scales only the glyph raster: 20 × 2 = 40. Sizes and pen positions stay in
    // canvas units, so the second glyph still starts at 20.
    TextLayout at1 = layout_text(*metrics, U"萤苇", style, 1.0);
    TextLayout at2 = layout_text(*metrics, U"萤苇", style, 2.0);
    EXPECT_EQ(at1.raster_size, 20u);
    EXPECT_EQ(at2.raster_size, 40u);
    EXPECT_DOUBLE_EQ(at1.size.x, at2.size.x);
    EXPECT_DOUBLE_EQ(at2.pen[1], 20.0);
}

TEST(TextLayout, RealFontMeasuresChineseAsFullWidth) {
    auto metrics = load_font_metrics(SYSTEM_DISPLAY_FONT);
    // The skip leaves the test at once, so the pointer is not dereferenced when it is null.
    if (!metrics) GTEST_SKIP() << "fonts-lxgw-wenkai is not installed";
    EXPECT_NEAR(metrics->advance(U'萤', 40), 40.0, 2.0);
    EXPECT_LT(metrics->advance(U'i', 40), 20.0);
    LineMetrics line = metrics->line(40);
    EXPECT_GT(line.ascent, 20.0);
    EXPECT_GT(line.line_height, line.ascent);
}

TEST(TextLayout, MissingFontFallsBackToFixedMetrics) {
    EXPECT_EQ(load_font_metrics("/nonexistent/font.ttf"), nullptr);
    // Without a font the system must still lay text out: two characters at size 20 give a width of
    // 40.
    FontSystem fonts(nullptr, nullptr);
    EXPECT_FALSE(fonts.has_real_font());
    TextStyle style;
    style.size = 20.0;
    EXPECT_DOUBLE_EQ(fonts.layout("萤苇", style, 1.0).size.x, 40.0);
}

TEST(Utf8, DecodesAndReplacesBrokenSequences) {
    EXPECT_EQ(utf8_decode("萤a"), U"萤a");
    // A broken sequence gives one replacement character for the whole of it, not one per byte.
    EXPECT_EQ(utf8_decode("\xE8\x90"), U"\uFFFD");         // cut short
    EXPECT_EQ(utf8_decode("\xC0\xAF"), U"\uFFFD");         // overlong
    EXPECT_EQ(utf8_decode("\xED\xA0\x80"), U"\uFFFD");     // surrogate
    // Only the bad byte is replaced and decoding resumes at the next one. The escape ends before
    // the x because x is not a hexadecimal digit.
    EXPECT_EQ(utf8_decode("\xFFx"), U"\uFFFDx");
    EXPECT_EQ(utf8_encode(U"萤苇 🐸"), "萤苇 🐸");
}

}  // namespace
}  // namespace yw
