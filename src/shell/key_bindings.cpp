/*
 * Holds the table of the player's actions and the rules by which keys are bound to them. Ids,
 * labels and fixed keys come from one static row per action, while a KeyBindings object holds just
 * the changeable key lists, indexed by the action's enum value. Changes come in through assign,
 * one key at a time, or through from_values, which rebuilds the whole set from text. Both ask
 * refusal first, so no key ends up with two actions.
 */
#include "shell/key_bindings.h"

#include <algorithm>

namespace yw {

namespace {

struct ActionRow {
    Action action;
    // Also the name of the action's line in the settings: after a change of id, lines saved under
    // the old one are no longer found and the action loads its defaults.
    std::string_view id;
    std::string_view label;
    // Works beside the changeable keys and is not stored in KeyBindings, so assign cannot take it
    // away.
    std::optional<Key> fixed;
    std::vector<Key> defaults;
};

// The rows must stand in the order of the enum, because row() indexes by the enum value and does
// not look at `action`. A row left out at the end would still compile, as an entry with an empty
// id and no default keys.
const std::array<ActionRow, ALL_ACTIONS.size()>& rows() {
    // W jumps as well as Space: it is the key players try first.
    static const std::array<ActionRow, ALL_ACTIONS.size()> r = {{
        {Action::move_left, "move_left", "向左走", Key::Left, {Key::A}},
        {Action::move_right, "move_right", "向右走", Key::Right, {Key::D}},
        {Action::jump, "jump", "跳跃", Key::Up, {Key::Space, Key::W}},
        {Action::fire, "fire", "吐舌", Key::Enter, {Key::J}},
        {Action::previous_target, "previous_target", "上一个目标", std::nullopt, {Key::Q}},
        {Action::next_target, "next_target", "下一个目标", std::nullopt, {Key::E}},
        {Action::hint, "hint", "提示", std::nullopt, {Key::H}},
        {Action::restart, "restart", "重来", std::nullopt, {Key::R}},
        {Action::pause, "pause", "暂停", Key::Escape, {Key::Escape}},
        {Action::mute, "mute", "静音", std::nullopt, {Key::M}},
    }};
    return r;
}

const ActionRow& row(Action a) {
    return rows()[static_cast<std::size_t>(a)];
}

// Keys the interface keeps whatever the bindings say.
bool interface_key(Key k) {
    switch (k) {
        // Listed so that a key press without a known key is refused like a reserved one and can't
        // be stored as a binding.
        case Key::Unknown:
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
        case Key::Enter:
        case Key::Escape:
        case Key::Tab:
        case Key::F2:
        case Key::F:
        case Key::G:
            return true;
        default:
            return false;
    }
}

// The order counts: KeyHints::action shows the first button that has a label on the current pad.
// The arrays have static storage, so the spans made from them stay valid.
constexpr GamepadButton LEFT[] = {GamepadButton::DpadLeft, GamepadButton::StickLeft};
constexpr GamepadButton RIGHT[] = {GamepadButton::DpadRight, GamepadButton::StickRight};
constexpr GamepadButton JUMP[] = {GamepadButton::South};
constexpr GamepadButton FIRE[] = {GamepadButton::West, GamepadButton::RightTrigger};
constexpr GamepadButton PREVIOUS[] = {GamepadButton::LeftShoulder};
constexpr GamepadButton NEXT[] = {GamepadButton::RightShoulder};
constexpr GamepadButton HINT[] = {GamepadButton::North};
constexpr GamepadButton PAUSE[] = {GamepadButton::Start};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// "Space, W" → its keys; nothing when a name is not a key or the list is empty.
std::optional<std::vector<Key>> parse_keys(std::string_view text) {
    std::vector<Key> out;
    while (true) {
        // For "Space, W" the comma is at 5: the first round reads "Space" and leaves " W", the
        // second finds no comma, takes the whole rest and ends the loop.
        const std::size_t comma = text.find(',');
        const std::string_view name = trim(text.substr(0, comma));
        const Key k = key_from_name(name);
        // One unknown name rejects the whole line, so a half-read list is never used.
        if (k == Key::Unknown) return std::nullopt;
        // A repeated key is kept once, at its first place: "W, Space, W" gives W, Space. The order
        // matters, as first_label shows the front key.
        if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

}  // namespace

std::string_view action_id(Action a) {
    return row(a).id;
}
std::string_view action_label(Action a) {
    return row(a).label;
}
std::optional<Key> fixed_key(Action a) {
    return row(a).fixed;
}

std::span<const GamepadButton> gamepad_buttons(Action a) {
    switch (a) {
        case Action::move_left:
            return LEFT;
        case Action::move_right:
            return RIGHT;
        case Action::jump:
            return JUMP;
        case Action::fire:
            return FIRE;
        case Action::previous_target:
            return PREVIOUS;
        case Action::next_target:
            return NEXT;
        case Action::hint:
            return HINT;
        case Action::pause:
            return PAUSE;
        case Action::restart:
        case Action::mute:
            return {};
    }
    return {};
}

std::string key_label(Key k) {
    switch (k) {
        case Key::Space:
            return "空格";
        case Key::Enter:
            return "回车";
        case Key::Escape:
            return "Esc";
        case Key::Backspace:
            return "退格";
        case Key::Left:
            return "←";
        case Key::Right:
            return "→";
        case Key::Up:
            return "↑";
        case Key::Down:
            return "↓";
        case Key::LShift:
            return "左 Shift";
        case Key::RShift:
            return "右 Shift";
        case Key::LControl:
            return "左 Ctrl";
        case Key::RControl:
            return "右 Ctrl";
        case Key::LAlt:
            return "左 Alt";
        case Key::RAlt:
            return "右 Alt";
        case Key::Minus:
            return "-";
        case Key::Equal:
            return "=";
        case Key::Comma:
            return ",";
        case Key::Period:
            return ".";
        case Key::Slash:
            return "/";
        case Key::Semicolon:
            return ";";
        case Key::Quote:
            return "'";
        case Key::LBracket:
            return "[";
        case Key::RBracket:
            return "]";
        case Key::Backslash:
            return "\\";
        case Key::Tilde:
            return "`";
        default:
            break;
    }
    // Relies on Num0 to Num9 being consecutive in the enum: Num7 lies 7 after Num0 and gives '7'.
    if (k >= Key::Num0 && k <= Key::Num9) {
        return std::string(
            1, static_cast<char>('0' + (static_cast<int>(k) - static_cast<int>(Key::Num0))));
    }
    return std::string(key_name(k));
}

KeyBindings KeyBindings::defaults() {
    KeyBindings b;
    for (Action a : ALL_ACTIONS) b.keys_[static_cast<std::size_t>(a)] = row(a).defaults;
    return b;
}

const std::vector<Key>& KeyBindings::keys(Action a) const {
    return keys_[static_cast<std::size_t>(a)];
}

// Tries each action's fixed key before its set keys, so with the defaults both Up and Space find
// jump. The first match is the sole one, since refusal keeps a key from serving two actions.
std::optional<Action> KeyBindings::action_of(Key k) const {
    if (k == Key::Unknown) return std::nullopt;
    for (Action a : ALL_ACTIONS) {
        if (row(a).fixed == k) return a;
        const std::vector<Key>& ks = keys(a);
        if (std::find(ks.begin(), ks.end(), k) != ks.end()) return a;
    }
    return std::nullopt;
}

std::string KeyBindings::label(Action a) const {
    std::string out;
    for (Key k : keys(a)) {
        if (!out.empty()) out += " / ";
        out += key_label(k);
    }
    return out;
}

// Falls back to the fixed key when the list is empty, as it is in a KeyBindings made without
// defaults() or from_values(). With neither, the text is empty.
std::string KeyBindings::first_label(Action a) const {
    const std::vector<Key>& ks = keys(a);
    if (!ks.empty()) return key_label(ks.front());
    return row(a).fixed ? key_label(*row(a).fixed) : "";
}

// Checks reserved keys first, then the set keys of the other actions. The text returned is shown
// to the player and also serves as the verdict: empty means the key is allowed.
std::string KeyBindings::refusal(Action a, Key k) const {
    const std::string name = "「" + key_label(k) + "」";
    // An action may take its own fixed key, which pause needs because Escape is its default too.
    // Left for fire is refused with the name of move_left; Down, fixed to no action, gets the
    // general message below.
    if (interface_key(k) && row(a).fixed != k) {
        for (Action other : ALL_ACTIONS)
            if (row(other).fixed == k)
                return name + "固定用于「" + std::string(action_label(other)) + "」";
        return name + "留给界面使用，不能设定";
    }
    for (Action other : ALL_ACTIONS) {
        // The action's own keys don't count as a clash, so pressing a key it already has is
        // accepted.
        if (other == a) continue;
        const std::vector<Key>& ks = keys(other);
        if (std::find(ks.begin(), ks.end(), k) != ks.end())
            return name + "已用于「" + std::string(action_label(other)) + "」";
    }
    return "";
}

// Replaces the whole list: jump with Space and W, given W, keeps W alone. Giving a key to an
// action does not take it from another; that case is refused.
std::string KeyBindings::assign(Action a, Key k) {
    std::string why = refusal(a, k);
    if (why.empty()) keys_[static_cast<std::size_t>(a)] = {k};
    return why;
}

// Uses key_name and not key_label, because parse_keys has to read the names back and the labels
// are written for the interface.
std::string KeyBindings::keys_text(const std::vector<Key>& ks) {
    std::string out;
    for (Key k : ks) {
        if (!out.empty()) out += ", ";
        out += key_name(k);
    }
    return out;
}

std::map<std::string, std::string> KeyBindings::values() const {
    std::map<std::string, std::string> out;
    for (Action a : ALL_ACTIONS) out[std::string(action_id(a))] = keys_text(keys(a));
    return out;
}

KeyBindings KeyBindings::from_values(
    const std::map<std::string, std::string, std::less<>>& values) {
    // Actions are read in order into an empty set, so each is checked against those before it.
    KeyBindings b;
    // An empty list does not fit, so each action that gets through has at least one key.
    const auto fits = [&b](Action a, const std::vector<Key>& ks) {
        for (Key k : ks)
            if (!b.refusal(a, k).empty()) return false;
        return !ks.empty();
    };
    // Earlier actions win a clash. With "jump = A" and no other lines, move_left already holds A,
    // so jump goes back to Space and W. Swapping works: "move_left = D" and "move_right = A" both
    // fit, because move_left's default was never entered.
    for (Action a : ALL_ACTIONS) {
        std::vector<Key> chosen = row(a).defaults;
        if (auto it = values.find(action_id(a)); it != values.end()) {
            if (std::optional<std::vector<Key>> read = parse_keys(it->second);
                read && fits(a, *read))
                chosen = *read;
        }
        // The defaults can clash too. With "move_left = D" alone, move_right falls back to D,
        // which is taken, and the whole set returns to the defaults rather than leave an action
        // without a key.
        if (!fits(a, chosen)) return defaults();
        b.keys_[static_cast<std::size_t>(a)] = chosen;
    }
    return b;
}

}  // namespace yw
