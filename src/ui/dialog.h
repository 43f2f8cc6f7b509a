#pragma once
// A modal card: a shade over the whole canvas, a card with a title, a wrapped text, an optional
// body for extra widgets, and a row of buttons. While it is open nothing behind it gets input;
// Escape cancels, Enter presses the default button. Closing frees it (unless kept).
// Theme type "Dialog": style panel; colours shade_color, title_color; sizes title_font_size,
// font_size.

#include <functional>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/label.h"
#include "ui/widgets.h"

namespace yw::ui {

class Dialog : public Control {
public:
    static constexpr double PADDING = 30.0;
    static constexpr double BUTTON_HEIGHT = 44.0;
    static constexpr double FADE_TIME = 0.18;

    Dialog(std::string title = "", std::string text = "", std::string name = "Dialog");

    Panel& card() { return *card_; }
    Label& title_label() { return *title_; }
    Label& text_label() { return *text_; }
    // Extra widgets go here; give it the height they need.
    Control& body() { return *body_; }
    void set_title(std::string t) { title_->set_text(std::move(t)); }
    void set_text(std::string t) { text_->set_text(std::move(t)); }
    // Height 0: as tall as the contents.
    void set_card_size(Vec2 s) { card_size_ = s; }
    Vec2 card_size() const { return card_size_; }
    void set_min_button_size(Vec2 s);

    // `closes`: pressing it also closes the dialog (after the action).
    Button& add_button(std::string text, std::function<void()> action = {}, bool primary = false,
                       bool closes = true);
    // A button that cancels (as Escape does).
    Button& add_cancel_button(std::string text = "取消");
    const std::vector<Button*>& buttons() const { return buttons_; }
    // Enter presses this one (the first primary button by default, else the first).
    void set_default_button(Button* b) { default_ = b; }
    Button* default_button() const;

    void popup();
    void close();
    void cancel();
    bool is_open() const { return open_; }
    void set_keep_on_close(bool k) { keep_ = k; }

    std::function<void()> on_canceled;
    std::function<void()> on_closed;
    // Called for each button made, so a skin can style it.
    std::function<void(Button&, bool primary)> style_button;

    std::string_view theme_type() const override { return "Dialog"; }
    bool gui_input(const InputEvent& e) override;
    void layout() override;
    void draw(Canvas& canvas) override;

private:
    Panel* card_;
    Label* title_;
    Label* text_;
    Control* body_;
    std::vector<Button*> buttons_;
    std::vector<bool> primary_;
    Button* default_ = nullptr;
    Button* cancel_ = nullptr;
    Vec2 card_size_{520, 0};
    Vec2 min_button_{100, 42};
    bool open_ = false;
    bool keep_ = false;
};

}  // namespace yw::ui
