#pragma once
// The list of a file chooser: one row per entry of a folder listing, folders first, drawn only
// where visible (a folder may hold thousands of entries). A click selects a row, a double
// click or Enter opens it, the wheel and the scroll bar scroll, the arrows, PageUp/PageDown and
// Home/End move the selection, Backspace asks for the parent folder, and typing a letter jumps
// to the next entry that starts with it. A listing with an error shows its message instead of
// rows.
// Theme type "FileList": styles panel, selected; colours font_color, font_muted_color.

#include <functional>
#include <string_view>

#include "ui/control.h"
#include "ui/folder_listing.h"
#include "ui/scroll_bar.h"

namespace yw::ui {

class FileList : public Control {
public:
    static constexpr double ROW_HEIGHT = 36.0;
    static constexpr double PADDING = 6.0;
    static constexpr double BAR_WIDTH = 10.0;
    static constexpr int WHEEL_ROWS = 3;
    static constexpr double DOUBLE_CLICK = 0.4;

    explicit FileList(std::string name = "FileList");

    // A new listing: nothing selected, scrolled to the top.
    void set_listing(FolderListing listing);
    const FolderListing& listing() const { return listing_; }
    int count() const { return static_cast<int>(listing_.entries.size()); }

    int selected() const { return selected_; }
    const FolderEntry* selected_entry() const;
    // Selects a row (clamped; −1 for none), scrolls it into view and tells on_selected.
    void select(int row);
    // Selects the entry with this name, if there is one; true when found.
    bool select_name(std::string_view name);

    // The row under a local point, or −1.
    int row_at(Vec2 local) const;
    double scroll() const { return scroll_; }
    void set_scroll(double y);
    double max_scroll() const;
    int visible_rows() const;

    std::function<void(int)> on_selected;   // a row became the selection
    std::function<void(int)> on_activated;  // double click, or Enter on the selection
    std::function<void()> on_parent;        // Backspace

    std::string_view theme_type() const override { return "FileList"; }
    bool gui_input(const InputEvent& e) override;
    void process(double dt) override { clock_ += dt; }
    void draw(Canvas& canvas) override;

private:
    Rect rows_rect() const;
    Rect bar_rect() const;
    Rect grabber_rect() const;
    void ensure_visible(int row);
    bool jump_to_letter(char32_t c);
    void draw_row(Canvas& canvas, int row, const Rect& r);

    FolderListing listing_;
    int selected_ = -1;
    double scroll_ = 0.0;
    double clock_ = 0.0;
    double last_click_ = -10.0;
    int last_click_row_ = -1;
    ScrollBar bar_;
};

}  // namespace yw::ui
