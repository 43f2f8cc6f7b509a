#pragma once
// A drop-down: MenuButton opens a PopupList of items under itself. With show_selected it is a
// choice box (the settings page's window mode): its text is the chosen item.
//
// PopupList, theme type "PopupList": styles panel, hover; colours font_color,
// font_hover_color, font_disabled_color; size font_size.

#include <functional>
#include <string>
#include <vector>

#include "ui/button.h"

namespace yw::ui {

struct MenuItem {
    std::string text;
    bool disabled = false;
    bool separator = false;
};

class PopupList : public Control {
public:
    static constexpr double ROW_HEIGHT = 38.0;
    static constexpr double SEPARATOR_HEIGHT = 12.0;
    static constexpr double PADDING = 8.0;

    explicit PopupList(std::string name = "PopupList");
    void set_items(std::vector<MenuItem> items);
    const std::vector<MenuItem>& items() const { return items_; }
    // The row under a local point, or −1.
    int item_at(Vec2 local) const;
    int highlighted() const { return highlighted_; }
    // Opens as a popup of the interface root at `global` (its top-left), at least min_width
    // wide, kept inside the canvas.
    void open(Vec2 global, double min_width);
    void close();

    std::function<void(int)> on_selected;
    std::function<void()> on_closed;

    std::string_view theme_type() const override { return "PopupList"; }
    bool gui_input(const InputEvent& e) override;
    void draw(Canvas& canvas) override;
    void mouse_exited() override { highlighted_ = -1; }

private:
    double row_top(int i) const;
    double row_height(int i) const;
    void move_highlight(int dir);
    void choose(int i);
    std::vector<MenuItem> items_;
    int highlighted_ = -1;
};

class MenuButton : public Button {
public:
    explicit MenuButton(std::string text = "", std::string name = "");

    void set_items(std::vector<MenuItem> items) { items_ = std::move(items); }
    void add_item(std::string text, bool disabled = false) { items_.push_back({std::move(text), disabled}); }
    const std::vector<MenuItem>& items() const { return items_; }
    void set_show_selected(bool on) { show_selected_ = on; }
    int selected() const { return selected_; }
    // Chooses an item without running on_item_selected.
    void select(int index);
    bool popup_open() const { return static_cast<bool>(popup_); }
    PopupList* popup() const { return popup_.get(); }

    std::function<void(int)> on_item_selected;

    std::string_view theme_type() const override { return "MenuButton"; }
    void draw(Canvas& canvas) override;

protected:
    void pressed() override;

private:
    std::vector<MenuItem> items_;
    int selected_ = -1;
    bool show_selected_ = false;
    Ref<PopupList> popup_;
};

}  // namespace yw::ui
