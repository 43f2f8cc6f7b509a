#pragma once
// The settings page's "按键" section: every action with its keys, one button each. Choosing an
// action waits for the next key press, which becomes its key unless it belongs to the
// interface or to another action (the message line says which); Escape, a click elsewhere or
// the pad's B stop waiting. "恢复默认" puts every key back. Each change is handed to the page,
// which applies and saves it.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "shell/key_bindings.h"
#include "ui/control.h"

namespace yw {
class Game;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace yw

namespace yw::screens {

class KeySection {
public:
    // Builds the section into the interface, over the page's card; `changed` applies and
    // stores new bindings.
    void build(Game& game, std::function<void(const KeyBindings&)> changed);
    // Waits for the key of `action` (what its button does).
    void wait_for_key(Game& game, Action action);
    // Stops waiting, the key unchanged; false when it was not waiting.
    bool cancel();
    std::optional<Action> waiting() const { return waiting_; }
    // Every action's defaults.
    void reset(Game& game);
    // A key pressed while waiting, as the page hands it on.
    void key_pressed(Game& game, Key key);
    // The message line's text ("" when there is none).
    std::string message() const;

private:
    void show_keys(const Game& game);
    void say(const std::string& text);

    Game* game_ = nullptr;
    std::function<void(const KeyBindings&)> changed_;
    std::optional<Action> waiting_;
    std::array<ui::Ref<ui::Button>, ALL_ACTIONS.size()> rows_{};
    ui::Ref<ui::Label> message_;
    ui::Ref<ui::Control> catcher_;
};

}  // namespace yw::screens
