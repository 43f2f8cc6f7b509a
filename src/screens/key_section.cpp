/*
 * Lays out one button per action and runs the change of a key. A click enters the waiting state, a
 * separate control takes the keyboard focus, and the next fresh press comes back through it. That
 * press is tried on a copy of the bindings, and only an accepted copy goes to the callback.
 * waiting_ is the state these steps share, and cancel() clears it after success and refusal alike.
 * build() has to run first, as it supplies the widgets, the game and the callback.
 */
#include "screens/key_section.h"

#include "shell/game.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/night_dialog.h"
#include "ui/ui_root.h"

namespace yw::screens {

namespace {

constexpr double ROW_TOP = 256.0;
constexpr double ROW_PITCH = 66.0;
// Two columns of PER_COLUMN rows hold ten actions; an eleventh would index past this array.
constexpr double COLUMN_X[2] = {264.0, 656.0};
constexpr int PER_COLUMN = 5;

// Holds the focus while an action waits for its key, so every key comes here first, Tab and
// the arrows included; letting go of the focus (a click elsewhere) stops the waiting.
class KeyCatcher final : public ui::Control {
public:
    KeyCatcher(std::function<void(const InputEvent&)> on_key, std::function<void()> on_lost)
        : Control("KeyCatcher"), on_key_(std::move(on_key)), on_lost_(std::move(on_lost)) {
        set_focus_mode(ui::FocusMode::All);
        set_mouse_filter(ui::MouseFilter::Ignore);
    }
    bool gui_input(const InputEvent& e) override {
        // The callback may move the focus away during this call, so the result below depends on
        // the event's type alone.
        if (e.fresh_press()) on_key_(e);
        // Releases, repeats and typed text are the waiting's too.
        return e.type == InputType::KeyPressed || e.type == InputType::KeyReleased ||
               e.type == InputType::TextEntered;
    }
    void focus_exited() override {
        if (on_lost_) on_lost_();
    }

private:
    std::function<void(const InputEvent&)> on_key_;
    std::function<void()> on_lost_;
};

}  // namespace

void KeySection::build(Game& game, std::function<void(const KeyBindings&)> changed) {
    changed_ = std::move(changed);
    game_ = &game;
    waiting_.reset();
    ui::Control& ui = game.widgets.node();
    ui::night::card(ui, {240, 192, 800, 436}, "KeysSection", true);
    game.widgets.label("按键", {264, 212, 300, 32}, 23, ui::night::INK, true);
    auto& note = game.widgets.label("方向键、回车和 Esc 总是可用", {560, 216, 456, 28}, 16,
                                    ui::night::FADED);
    note.set_align(TextAlign::Right);
    note.set_name("KeysNote");

    for (std::size_t i = 0; i < ALL_ACTIONS.size(); ++i) {
        const Action action = ALL_ACTIONS[i];
        // Fills the left column first: i = 7 gives column 1 and row 2, so x = 656 and y = 256 + 2
        // * 66 = 388.
        const double x = COLUMN_X[i / PER_COLUMN];
        const double y = ROW_TOP + static_cast<double>(i % PER_COLUMN) * ROW_PITCH;
        auto& name =
            game.widgets.label(std::string(action_label(action)), {x, y + 13, 168, 30}, 20);
        name.set_name("KeyName_" + std::string(action_id(action)));
        auto& b = game.widgets.button("", {x + 172, y, 196, 52},
                                      [this, &game, action] { wait_for_key(game, action); });
        b.set_name("Key_" + std::string(action_id(action)));
        // Stored by position in ALL_ACTIONS, but cancel() looks rows up by the action's numeric
        // value, so that list must keep the order of the enum.
        rows_[i] = &b;
    }
    auto& line = game.widgets.label("", {264, 586, 752, 30}, 18, ui::night::FADED);
    line.set_name("KeysMessage");
    message_ = &line;
    game.widgets.button("恢复默认", {240, 644, 220, 52}, [this, &game] { reset(game); })
        .set_name("KeysDefaults");

    auto& catcher = ui.add<KeyCatcher>(
        [this, &game](const InputEvent& e) {
            // The pad's buttons come as the keys they stand for: its B stops the waiting,
            // the rest cannot be a key.
            if (e.emulated) {
                if (e.key == Key::Escape) cancel();
                return;
            }
            key_pressed(game, e.key);
        },
        [this] { cancel(); });
    catcher_ = &catcher;
    show_keys(game);
    if (ui::Button* first = rows_[0].get()) game.widgets.focus_on_open(*first);
}

void KeySection::show_keys(const Game& game) {
    const KeyBindings& b = game.controls.bindings();
    for (std::size_t i = 0; i < ALL_ACTIONS.size(); ++i) {
        if (ui::Button* row = rows_[i].get()) {
            row->set_text(waiting_ == ALL_ACTIONS[i] ? "请按新键…" : b.label(ALL_ACTIONS[i]));
        }
    }
}

void KeySection::say(const std::string& text) {
    if (ui::Label* l = message_.get()) l->set_text(text);
}

std::string KeySection::message() const {
    const ui::Label* l = message_.get();
    return l ? l->text() : "";
}

void KeySection::wait_for_key(Game& game, Action action) {
    waiting_ = action;
    show_keys(game);
    say("按下要给「" + std::string(action_label(action)) + "」的键，Esc 取消");
    if (ui::Control* c = catcher_.get()) c->grab_focus();
}

bool KeySection::cancel() {
    if (!waiting_) return false;
    const Action action = *waiting_;
    // Cleared before the focus moves: leaving the catcher calls cancel() again, and that inner
    // call must find nothing waiting and return.
    waiting_.reset();
    say("");
    if (game_) show_keys(*game_);
    // The action's button takes the focus back, so the arrows go on from there.
    ui::Button* row = rows_[static_cast<std::size_t>(action)].get();
    // After a click elsewhere the catcher no longer has the focus, and it stays where the player
    // put it.
    if (ui::Control* c = catcher_.get(); c && c->has_focus() && row) row->grab_focus();
    return true;
}

void KeySection::key_pressed(Game& game, Key key) {
    if (!waiting_) return;
    const Action action = *waiting_;
    // Escape stops the waiting (for the pause it is simply its own key again).
    if (key == Key::Escape && fixed_key(action) != Key::Escape) {
        cancel();
        return;
    }
    // assign() works on a copy and returns an empty string on success, so a refused key leaves the
    // bindings in use as they were.
    KeyBindings next = game.controls.bindings();
    const std::string refusal = next.assign(action, key);
    // Runs before cancel(), whose show_keys() reads the game's bindings and so can show the new
    // key.
    if (refusal.empty() && changed_) changed_(next);
    cancel();
    // Has to follow cancel(), which empties the message line.
    say(refusal.empty() ? "「" + std::string(action_label(action)) + "」改为 " + next.label(action)
                        : refusal);
}

void KeySection::reset(Game& game) {
    cancel();
    if (changed_) changed_(KeyBindings::defaults());
    // Needed even after cancel(): that call redraws only if an action was waiting, and it did so
    // before the defaults were handed over.
    show_keys(game);
    say("按键已恢复默认");
}

}  // namespace yw::screens
