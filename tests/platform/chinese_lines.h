#pragma once
// What a reader of Chinese expects of a wrapped text, checked on a laid-out block: no line
// that a wrap begins starts with closing punctuation, no line that a wrap ends finishes with
// opening punctuation, a paragraph of several lines does not end on a lone character, and no
// wrap falls inside a Latin word or a number. For the game's real texts at their real widths.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/text_layout.h"
#include "platform/utf8.h"

namespace yw::test {

inline void expect_well_broken(const TextLayout& layout) {
    static const std::u32string closing = U"。，、；：！？）」』”》…";
    static const std::u32string opening = U"（「『“《";
    const std::u32string& t = layout.text;
    const auto latin = [](char32_t c) {
        return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    };
    // The line begins where a wrap broke the paragraph (not at its start).
    const auto wrapped = [&](std::size_t i) {
        const std::size_t b = layout.lines[i].begin;
        return i > 0 && b > 0 && t[b - 1] != U'\n';
    };
    int paragraph_lines = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        const std::u32string_view text = std::u32string_view(t).substr(line.begin, line.end - line.begin);
        SCOPED_TRACE(utf8_encode(text));
        paragraph_lines = wrapped(i) ? paragraph_lines + 1 : 1;
        if (text.empty()) continue;
        const bool wraps_on = i + 1 < layout.lines.size() && wrapped(i + 1);
        if (wrapped(i)) {
            EXPECT_EQ(closing.find(text.front()), std::u32string::npos) << "starts with closing punctuation";
            EXPECT_FALSE(latin(t[line.begin - 1]) && latin(text.front())) << "a word or number split";
        }
        if (wraps_on) {
            EXPECT_EQ(opening.find(text.back()), std::u32string::npos) << "ends with opening punctuation";
        }
        if (!wraps_on && paragraph_lines >= 2) {
            int letters = 0;
            for (char32_t c : text) letters += closing.find(c) == std::u32string::npos && c != U' ';
            EXPECT_GT(letters, 1) << "a lone character ends the paragraph";
        }
    }
}

}  // namespace yw::test
