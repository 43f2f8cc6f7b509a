#pragma once
// What each of the player's actions is bound to. Every action has one or more keys the player
// can change on the settings page, and most have a pad button that stays where pads put it.
// A few keys belong to the interface and never change: the arrows walk (Up jumps), Enter fires,
// Escape pauses and steps back; Tab picks between tokens, F2 opens the workshop, F and G do
// nothing. They cannot be given to another action, so the menus always stay reachable.
//
// The bindings are stored as text in the settings file's [keys] section, one line an action:
//   jump = Space, W
// Key names are the game's own (platform/keys.h). A line that cannot be read, names a key that
// cannot be bound, or takes a key another action already has falls back to that action's
// default keys; a section that still clashes falls back as a whole.

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gamepad.h"
#include "platform/keys.h"

namespace yw {

enum class Action {
    move_left,
    move_right,
    jump,
    fire,
    previous_target,
    next_target,
    hint,
    restart,
    pause,
    mute,
};

inline constexpr std::array<Action, 10> ALL_ACTIONS = {
    Action::move_left,       Action::move_right,  Action::jump, Action::fire,
    Action::previous_target, Action::next_target, Action::hint, Action::restart,
    Action::pause,           Action::mute,
};

// The file's name of the action: "move_left", "previous_target", …
std::string_view action_id(Action action);
// What the settings page calls it: "向左走", "上一个目标", …
std::string_view action_label(Action action);
// The key that always does this action (Left, Right, Up, Enter, Escape), if it has one.
std::optional<Key> fixed_key(Action action);
// The pad buttons of the action (the d-pad and stick walk; A jumps; X or the right trigger
// fires; the shoulders step the target; Y shows the hint; Start pauses). Restart and mute
// have none.
std::span<const GamepadButton> gamepad_buttons(Action action);

// How a key is written on the interface: "空格", "Esc", "回车", "←", "A", "F5", "左 Shift"…
std::string key_label(Key key);

class KeyBindings {
public:
    static KeyBindings defaults();

    // The keys the player set for the action (the fixed key not included).
    const std::vector<Key>& keys(Action action) const;
    // The action this key does: one of its set keys, or its fixed key.
    std::optional<Action> action_of(Key key) const;
    bool acts(Action action, Key key) const { return action_of(key) == action; }
    // The action's keys as the interface writes them: "空格 / W".
    std::string label(Action action) const;
    // The first key the player set for it, as written (for button texts and tooltips).
    std::string first_label(Action action) const;

    // Makes `key` the action's only key; "" when done, else why not (nothing changes).
    std::string assign(Action action, Key key);

    // ---- the settings file's [keys] section
    // "Space, W".
    static std::string keys_text(const std::vector<Key>& keys);
    // Every action's line, by action id.
    std::map<std::string, std::string> values() const;
    // Reads the lines (missing ones, and ones for actions this game does not know, are left
    // alone); see the header for what falls back.
    static KeyBindings from_values(const std::map<std::string, std::string, std::less<>>& values);

    bool operator==(const KeyBindings&) const = default;

private:
    // Why `key` cannot be one of `action`'s keys, or "".
    std::string refusal(Action action, Key key) const;

    std::array<std::vector<Key>, ALL_ACTIONS.size()> keys_;
};

}  // namespace yw
