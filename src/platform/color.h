#pragma once
// Colours as four reals in 0 … 1, the way the interface tables write them ("30452f",
// (0.015, 0.035, 0.055) alpha 0.64). They become 8-bit only when a vertex is built.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace yw {

struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    constexpr Color() = default;
    constexpr Color(double r_, double g_, double b_, double a_ = 1.0) : r(r_), g(g_), b(b_), a(a_) {}

    // "30452f", "#30452f" or with alpha "30452fcc". Nothing when the text is not hex.
    static std::optional<Color> parse_hex(std::string_view hex);
    // For the colour constants of the game: an unreadable text gives opaque magenta, which
    // nobody mistakes for a chosen colour.
    static Color from_hex(std::string_view hex);

    constexpr Color with_alpha(double alpha) const { return {r, g, b, alpha}; }
    // Component-wise product: a tint applied to a colour.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // Each channel clamped to 0 … 1 and rounded to 0 … 255.
    std::array<std::uint8_t, 4> to_bytes() const;
};

Color lerp(const Color& from, const Color& to, double t);

inline constexpr Color WHITE{1.0, 1.0, 1.0, 1.0};
inline constexpr Color BLACK{0.0, 0.0, 0.0, 1.0};
inline constexpr Color TRANSPARENT{0.0, 0.0, 0.0, 0.0};

}  // namespace yw
