#pragma once
// The interface root every screen builds its widgets on, and the builders they use: skinned
// buttons and labels, clearing, and the layout pass that follows the window. Screens are
// rebuilt from nothing each time they open: `clear` empties the root, the screen adds its
// widgets, and nothing else frees them.

#include <functional>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "platform/color.h"
#include "shell/key_hints.h"
#include "ui/night_widgets.h"
#include "ui/ui_root.h"

namespace yw {

class Game;

inline constexpr int UI_LAYER = 20;

class Widgets {
public:
    explicit Widgets(Game& game);
    Widgets(const Widgets&) = delete;
    Widgets& operator=(const Widgets&) = delete;

    ui::UiRoot& root() { return root_; }
    // The top control: every screen's widgets are its children, in design coordinates.
    ui::Control& node() { return root_.root(); }

    // Removes every widget (freed at the end of the frame) and recentres the root.
    void clear();
    // A button styled by the interface skin, running `action` when pressed. A key named at the
    // end of the text (" R", " Esc", " F2"…, written as the default key) follows the player's
    // keys and device from then on (key_hints.h); phones drop it.
    ui::Button& button(std::string_view text, const Rect& rect, std::function<void()> action,
                       bool primary = false, bool small = false);
    // A wrapped label that ignores the mouse, at least 16 px, its colour moved to the night
    // palette.
    ui::Label& label(std::string_view text, const Rect& rect, int size = 20,
                     Color colour = ui::night::INK, bool strong = false);
    // A card, panel or dialog opens with `primary` holding the focus, so Enter acts at once
    // (after a moment: a jump still being pressed as it opens does not confirm it).
    void focus_on_open(ui::Control& primary);
    // Where the first arrow or d-pad press lands on a screen that opens with no focus.
    void set_default_focus(ui::Control& control) { root_.set_default_focus(&control); }
    // Places the interface for the current canvas and safe area; does nothing when neither
    // they nor the widgets changed since the last time.
    void layout();
    // How keys are named to the player now.
    KeyHints hints() const;

private:
    struct Hinted {
        ui::Ref<ui::Button> button;
        std::string text;  // as built, with the default key
    };
    // Rewrites the key suffixes of every button built with one, when the keys or the device
    // changed since.
    void refresh_hints();

    Game& game_;
    ui::UiRoot root_;
    std::vector<double> signature_;
    std::vector<Hinted> hinted_;
    int hints_seen_ = -1;
};

}  // namespace yw
