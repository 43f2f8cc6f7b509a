#pragma once
// The builders every screen uses on the night interface: buttons and labels styled by the
// skin, the theming of system dialogs and the nine-patch panel style. The dialog look (card,
// shade, frog, reveal) is night_dialog's and comes with this header.

#include <functional>
#include <memory>
#include <string>

#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/night_dialog.h"
#include "ui/night_skin.h"
#include "ui/verb_table.h"
#include "ui/widgets.h"

namespace yw::ui::night {

// The colours screens pass to the label builder, and what the night interface shows instead.
inline constexpr Color INK = rgb(0x30452f);
inline constexpr Color FADED = rgb(0x69745b);
inline constexpr Color TEAL = rgb(0x526f3c);
// The warning red of refusals and failure marks is the bite colour.
inline constexpr Color CORAL = rgb(look_of(Verb::bite).colour);
inline constexpr Color CHASE = rgb(look_of(Verb::chase).colour);
inline constexpr Color HOP = rgb(look_of(Verb::hop).colour);
inline constexpr Color BITE = CORAL;
// Any other colour comes back unchanged.
Color night_text_color(Color given);

inline constexpr int LABEL_MIN_SIZE = 16;

// What the builders need to know of the game.
struct BuildContext {
    Control* ui = nullptr;       // the widgets' parent (the interface root's top control)
    bool mobile = false;         // phones: no key hints on buttons
    bool keyboard_focus = true;  // false on "play", "editor" and "demo"
};

// " F2", " F5", " Esc", " R" and " H" taken out, in that order ("返回编辑 F2" → "返回编辑").
std::string strip_key_hints(std::string text);
// The same suffixes written as `name` says instead ("F2", "F5", "Esc", "R" or "H" in, the text
// to show out; "" drops the suffix with its space).
std::string replace_key_hints(std::string text,
                              const std::function<std::string(std::string_view)>& name);

// A skinned button at `r` running `action`, added to ctx.ui.
Button& button(const BuildContext& ctx, std::string text, const Rect& r, std::function<void()> action,
               bool primary = false, bool small = false);
// A wrapping label that ignores the mouse, at least LABEL_MIN_SIZE, colour mapped; `strong`
// is accepted for the callers' sake (the display face is its own bold).
Label& text_label(const BuildContext& ctx, std::string text, const Rect& r, int size = 20,
                  Color color = INK, bool strong = false);

// Empties the interface (everything freed at the end of the frame) and moves it to `offset`.
void clear_ui(Control& ui, Vec2 offset);

// A system dialog in the night look: OK / cancel at least 100 × 42, the theme, "取消".
void apply_ui_theme(Dialog& dialog);

// ---- nine-patch panel
// Cut 48 from the left and right and 40 from the top and bottom of the region; corners drawn
// at most 14 wide and 10 high (and at most a third of the rectangle).
std::shared_ptr<NinePatchStyleBox> clay_style(const Texture* texture, const Rect& region,
                                              Color tint = WHITE);

}  // namespace yw::ui::night
