#pragma once
// The night interface skin: cream paper boxes with rounded corners and thin olive borders,
// butter-yellow primary buttons, dark blue-green text. Box styles are made on demand and
// cached; the theme is made once for the whole run.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/theme.h"

namespace yw::ui {
class Button;
}

namespace yw::ui::night {

constexpr Color rgb(std::uint32_t hex, double alpha = 1.0) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

inline constexpr Color TEXT = rgb(0x183047);
inline constexpr Color MUTED = rgb(0x5f6b70);
inline constexpr Color MINT = rgb(0x284f62);
inline constexpr Color GOLD = rgb(0x735a22);
inline constexpr Color CREAM = rgb(0xfff8df);
inline constexpr Color BUTTER = rgb(0xffe49a);
inline constexpr Color DISABLED_TEXT = rgb(0x7d807a);
inline constexpr Color SELECTION = rgb(0xe4cf92);

// The box style for a key ("primary", "pressed", "disabled", "button", "panel", anything else
// a plain cream box), its colours times `tint`. The same arguments give the same object; change
// a copy (FlatStyleBox::copy), never the cached style.
std::shared_ptr<const FlatStyleBox> skin(std::string_view key = "button", Color tint = WHITE,
                                         bool compact = false);
// Draws skin(key, tint) into `at`.
void panel(Canvas& canvas, const Rect& at, std::string_view key = "panel", Color tint = WHITE);
// Styles one button completely: boxes for every state, text colours, font size, height.
void apply_button(Button& button, bool primary, bool compact);
// A thin mint ring.
std::shared_ptr<const FlatStyleBox> focus_style();
// The one theme of the interface root and every dialog, page and popup. The first call makes
// it; later calls return it unchanged whatever font they pass.
std::shared_ptr<const Theme> make_theme(const std::string& font = "");

}  // namespace yw::ui::night
