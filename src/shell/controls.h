#pragma once
// What the player is asking the frog to do: the keys and gamepad buttons held down (walking
// reads them every frame), a jump press waiting for the next simulation step, and which keys
// mean which action. Held keys and buttons are tracked from the events themselves, so walking
// reads the same in a window and in a test that feeds events.
//
// It also knows which device the player is using: the gamepad from its first button on, the
// keyboard and mouse again from their first key, click or motion. Button texts that name a
// key follow it.

#include <optional>
#include <set>

#include "platform/input_event.h"
#include "shell/key_bindings.h"

namespace yw {

class TouchControls;

class Controls {
public:
    // On a phone the touch pad walks the frog instead of the keys.
    const TouchControls* pad = nullptr;

    // A jump press waiting for the next step; the step that takes it clears it.
    bool jump_queued = false;

    // Follows key and gamepad presses and releases; losing the focus lets every one go.
    void track(const InputEvent& event);
    bool held(Key key) const { return held_.count(key) > 0; }
    bool held(GamepadButton button) const { return gamepad_held_.count(button) > 0; }
    // An action's key, fixed key or gamepad button is held.
    bool held(Action action) const;
    // The horizontal input, -1, 0 or 1: right held minus left held (keys or gamepad), or on a
    // phone the touch pad's direction.
    int direction() const;
    // The action a fresh press means (a key bound to it, its fixed key or its gamepad button);
    // nothing for repeats, releases and everything else.
    std::optional<Action> action_of(const InputEvent& event) const;

    const KeyBindings& bindings() const { return bindings_; }
    void set_bindings(const KeyBindings& bindings);

    // The gamepad is what the player last used (and which kind of pad it is).
    bool gamepad_in_use() const { return gamepad_in_use_; }
    GamepadFamily gamepad_family() const { return gamepad_family_; }
    // Counts up whenever what the interface should write for a key changes: a remapping, or
    // the player taking up the pad or going back to the keyboard.
    int hints_version() const { return hints_version_; }

private:
    std::set<Key> held_;
    std::set<GamepadButton> gamepad_held_;
    KeyBindings bindings_ = KeyBindings::defaults();
    bool gamepad_in_use_ = false;
    GamepadFamily gamepad_family_ = GamepadFamily::Xbox;
    int hints_version_ = 0;
};

// The pad in the menus, cards and dialogs, written as the key it stands for there: the d-pad
// and the left stick are the arrows, the bottom button is Enter, the right one and Start are
// Escape (flagged `emulated`). Nothing for the other buttons.
std::optional<InputEvent> gamepad_as_key(const InputEvent& event);

}  // namespace yw
