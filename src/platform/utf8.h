#pragma once
// UTF-8 to code points and back. Broken sequences become U+FFFD rather than being dropped,
// so a bad byte shows up as a visible box instead of silently shortening a text.

#include <string>
#include <string_view>

namespace yw {

std::u32string utf8_decode(std::string_view text);
std::string utf8_encode(std::u32string_view text);
void utf8_append(std::string& out, char32_t code_point);

}  // namespace yw
