#pragma once
// A vertical list that scrolls: what is added to content() is stacked top to bottom, full
// width, `separation` apart; the wheel, the scroll bar and PageUp/PageDown scroll it, a row
// that takes the focus is scrolled into view, and nothing outside the list's rectangle is drawn
// or hit.
// Theme type "ScrollList": styles panel, scroll (the bar's track), grabber, grabber_highlight;
// constant separation.

#include "ui/control.h"
#include "ui/scroll_bar.h"

namespace yw::ui {

class ScrollList : public Control {
public:
    static constexpr double BAR_WIDTH = 10.0;
    static constexpr double WHEEL_STEP = 48.0;

    explicit ScrollList(std::string name = "");

    Control& content() { return *content_; }
    double scroll() const { return scroll_; }
    void set_scroll(double y);
    double max_scroll() const;
    // Scrolls just enough to show a descendant of content().
    void ensure_visible(const Control& c);
    void set_padding(double p) { padding_ = p; }

    std::string_view theme_type() const override { return "ScrollList"; }
    bool gui_input(const InputEvent& e) override;
    void process(double dt) override;
    void layout() override;
    void draw(Canvas& canvas) override;
    void draw_over(Canvas& canvas) override;

private:
    Rect bar_rect() const;
    Rect grabber_rect() const;
    double content_height_ = 0.0;
    double scroll_ = 0.0;
    double padding_ = 10.0;
    Control* content_;
    ScrollBar bar_;
    // The focus owner last seen (compared, never followed: it may be gone).
    const void* followed_ = nullptr;
};

}  // namespace yw::ui
