#pragma once
// The phone's touch controls. Every touch goes through here before anything else sees it:
// a finger on the pad walks or jumps the frog, a finger on a button or a slider works it the
// way a phone player expects (a button acts when the finger lifts over it, never when it slides
// off first), and a tap on the scene turns a story page, shoots the pond frog's tongue, or in a
// level fires the tongue at what was tapped. Each finger is followed by its index from down to
// up, so a thumb can hold "right" while another finger jumps and taps.
//
// The controls also lay the pad out inside the display's safe area, and on the back gesture
// let everything go before the screen steps back.

#include <array>
#include <map>
#include <optional>

#include "shell/services.h"
#include "ui/control.h"

namespace yw {
class Game;
namespace ui {
class Slider;
class UiRoot;
}  // namespace ui
}  // namespace yw

namespace yw::screens {

class MobilePad;

// The side of the jump button, in canvas pixels; the move buttons are 144.
inline constexpr double JUMP_SIZE = 184.0;
inline constexpr double MOVE_SIZE = 144.0;

// Where the pad goes in a canvas of that size with that safe area (left, right, jump).
std::array<Rect, 3> pad_layout(Vec2 canvas, const Rect& safe);

// Where a widget takes touches, in canvas pixels: its rectangle, except that a button shrunk by
// its press animation keeps its whole resting size (centred where it is), so a finger near its
// edge is not lost while it sinks.
Rect input_rect(const ui::Control& widget);

// The topmost visible button or slider whose touch area holds `point`: children before their
// parents, later children before earlier ones. What a clipping container hides takes no
// touch, and while a dialog or popup is open only it is searched.
ui::Control* touch_target(const ui::UiRoot& ui, Vec2 point);

// The value a finger at canvas x asks of a slider: its range spread over its width.
double slider_value_at(const ui::Slider& slider, double x);

class MobileControls : public TouchControls {
public:
    // What a finger is doing: walking ("move_out" is a walking finger that slid off both move
    // buttons, and stops the frog until it slides back), jumping, holding a widget, or nothing
    // more after a tap on the scene.
    enum class Role { left, right, jump, move_out, scene, widget };
    struct Finger {
        Role role = Role::scene;
        ui::Ref<ui::Control> widget;  // the button or slider held (Role::widget)
    };

    bool input(Game& game, const InputEvent& event) override;
    void reset() override;
    int direction() const override;
    void layout(Game& game) override;
    void mount(Game& game) override;
    Rect pad_rect(PadButton button) const override {
        return rects_[static_cast<std::size_t>(button)];
    }

    // A finger holds the pad button.
    bool held(PadButton button) const;
    const std::map<int, Finger>& fingers() const { return fingers_; }
    // The mounted pad; null when none is on the interface.
    MobilePad* pad() const;

private:
    void press(Game& game, const InputEvent& e);
    void drag(const InputEvent& e);
    void release(const InputEvent& e);
    void tap_scene(Game& game, const InputEvent& e);
    // The pad button under the point, among the first `count` (left, right, jump).
    std::optional<PadButton> pad_button_at(Vec2 point, std::size_t count) const;
    bool holds(const ui::Control* widget) const;

    std::map<int, Finger> fingers_;
    std::array<Rect, 3> rects_ = PAD_START_RECTS;
    ui::Ref<MobilePad> pad_;
};

}  // namespace yw::screens
