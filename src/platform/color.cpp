/*
 * Turns hex text into real channels, blends colours and packs them into bytes. Parsing divides by
 * 255 and packing multiplies by it, so a parsed colour returns to the same bytes.
 */
#include "platform/color.h"

#include <algorithm>
#include <cmath>

namespace yw {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::parse_hex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // An even length means hex[i + 1] exists for each pair; six digits leave alpha at 1.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    double channels[4] = {1.0, 1.0, 1.0, 1.0};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = hex_digit(hex[i]);
        int lo = hex_digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = (hi * 16 + lo) / 255.0;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::from_hex(std::string_view hex) {
    return parse_hex(hex).value_or(Color{1.0, 0.0, 1.0, 1.0});
}

std::array<std::uint8_t, 4> Color::to_bytes() const {
    auto byte = [](double v) {
        // Clamping first keeps the cast from wrapping; 0.5 becomes 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

// t is not clamped: values outside 0 … 1 extrapolate past the end colours.
Color lerp(const Color& from, const Color& to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace yw
