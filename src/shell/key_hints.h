#pragma once
// How the interface names the player's keys right now: the keys as they are bound, or, while
// the pad is in use, the pad's own button labels ("A", "×", "LB"…). Button texts carry their
// key as a suffix written with the default key (" R", " H", " Esc", " F2", " F5"); this is
// where the suffix becomes the key the player actually presses, or goes when there is none
// (the pad has no restart or workshop button; phones drop every suffix).

#include <string>
#include <string_view>

#include "shell/controls.h"

namespace yw {

class KeyHints {
public:
    KeyHints(const Controls& controls, bool mobile) : controls_(controls), mobile_(mobile) {}

    // The key or pad button of an action as written ("空格", "J", "A"); "" when the device
    // has none for it.
    std::string action(Action a) const;
    // A button text with its key suffix rewritten: "重来 R" → "重来 K" after a remapping,
    // "跳过教学 Esc" → "跳过教学 B" on a pad, "返回编辑 F2" → "返回编辑" on a pad or a phone;
    // and the replay's "Esc 返回", which names its key in front, → "B 返回".
    std::string button_text(std::string_view text) const;
    // The text names a key that button_text rewrites.
    static bool names_a_key(std::string_view text);
    // The live coaching's second line for walking right, walking and jumping, and shooting
    // the tongue: "D / →", "D + 空格", "鼠标左键" by default; the bound keys; the pad's stick
    // and buttons; and while the target cursor aims, its keys.
    std::string coach_move() const;
    std::string coach_jump() const;
    std::string coach_click(bool cursor_aims) const;

private:
    // What a default suffix ("R", "H", "Esc", "F2", "F5") is written as now; "" drops it.
    std::string suffix(std::string_view hint) const;

    const Controls& controls_;
    bool mobile_;
};

}  // namespace yw
