/*
 * Shows a text file as a full-window page of widgets: a scrolling list holding one wrapped label,
 * and a button below it that closes the page. Opening reads the text and adds the page under the
 * widget root. The page's name there is the only record that it is open, so opening and closing
 * both search for it. Each layout pass refits the page, then its list and button.
 */
#include "screens/privacy_page.h"

#include <algorithm>

#include "files/user_files.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "ui/label.h"
#include "ui/night_skin.h"
#include "ui/pointer_press.h"
#include "ui/scroll_list.h"
#include "ui/ui_root.h"

namespace yw::screens {

namespace {

constexpr double MARGIN = 48.0;
constexpr double BUTTON_HEIGHT = 54.0;
constexpr double GAP = 18.0;

// The text column: the wheel and the bar scroll it as any list, and a finger (or the mouse)
// dragged over the text moves it by the drag's height.
class DragScroll final : public ui::ScrollList {
public:
    DragScroll() : ui::ScrollList("PrivacyText") {}
    bool gui_input(const InputEvent& e) override {
        // Presses on the scroll bar, or within 8 pixels of it, start no drag and are left to the
        // base list.
        if (ui::is_left_press(e) && e.position.x < size().x - BAR_WIDTH - 8) {
            dragging_ = true;
            from_ = e.position.y;
            start_ = scroll();
            return true;
        }
        if (dragging_ && (e.type == InputType::MouseMoved || e.type == InputType::TouchMoved)) {
            // Measured from where the press began, not from the last event: with the scroll at
            // 100, a press at y 300 dragged up to 260 gives 100 - (260 - 300) = 140, so the text
            // follows the finger.
            set_scroll(start_ - (e.position.y - from_));
            return true;
        }
        if (dragging_ && ui::is_left_release(e)) {
            dragging_ = false;
            return true;
        }
        return ui::ScrollList::gui_input(e);
    }

private:
    bool dragging_ = false;
    double from_ = 0.0, start_ = 0.0;
};

// The page: covers the canvas and keeps its column inside the safe area, measured again at
// every layout pass (a turned phone, a resized window).
class PrivacyPage final : public ui::Control {
public:
    PrivacyPage(Game& game, std::string text) : ui::Control(PRIVACY_PAGE), game_(game) {
        set_mouse_filter(ui::MouseFilter::Stop);
        list_ = &add<DragScroll>();
        list_->set_padding(24);
        auto& label = list_->content().add<ui::Label>(std::move(text), "PrivacyBody");
        label.set_autowrap(true);
        label.set_font_size(22);
        label.set_line_spacing(8);
        label.set_color(ui::night::TEXT);  // on the cream sheet of the list
        label.set_mouse_filter(ui::MouseFilter::Ignore);
        back_ = &add<ui::Button>("返回", "PrivacyBack");
        ui::night::apply_button(*back_, true, false);
        // The handler runs inside a button the page owns, so the page is queued for freeing
        // instead of destroyed during its own call.
        back_->on_pressed = [this] { queue_free(); };
        fit();
    }
    void layout() override { fit(); }
    void draw(Canvas& canvas) override {
        canvas.draw_rect({{0, 0}, size()}, tint(Color::from_hex("102f40")));
    }

private:
    void fit() {
        // A call made before the page has a parent does nothing; a later layout pass sets the
        // rectangles.
        Control* p = parent();
        if (!p) return;
        const Vec2 origin = p->from_global({0, 0});
        const Vec2 canvas = game_.camera.canvas_size();
        set_rect({origin, p->from_global(canvas) - origin});
        // Margins of 48 plus whatever the safe area keeps clear on that side.
        const Rect safe = game_.camera.safe_rect();
        const double left = MARGIN + safe.x, top = MARGIN + safe.y;
        const double right = MARGIN + (canvas.x - safe.right()), bottom = MARGIN + (canvas.y - safe.bottom());
        const double w = std::max(0.0, size().x - left - right);
        // In a 1280 x 800 page with no notch, the list gets 800 - 48 - 48 - 54 - 18 = 632 of
        // height and the button starts at 48 + 632 + 18 = 698. A window too small for the margins
        // gives zero, not a negative size.
        const double h = std::max(0.0, size().y - top - bottom - BUTTON_HEIGHT - GAP);
        list_->set_rect({left, top, w, h});
        back_->set_rect({left, top + h + GAP, w, BUTTON_HEIGHT});
    }

    Game& game_;
    DragScroll* list_;
    ui::Button* back_;
};

// An empty string counts as blank too, since all_of holds for no characters.
bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; });
}

}  // namespace

std::string privacy_text(const std::filesystem::path& resource_root) {
    std::optional<std::string> text = files::read_file(resource_root / PRIVACY_FILE);
    if (!text || blank(*text)) return PRIVACY_FALLBACK;
    return *text;
}

ui::Control* privacy_page(Game& game) {
    for (ui::Control* c : game.widgets.node().children())
        if (c->name() == PRIVACY_PAGE) return c;
    return nullptr;
}

void open_privacy_page(Game& game) {
    if (privacy_page(game)) return;
    game.widgets.node().add<PrivacyPage>(game, privacy_text(game.platform.resource_root()));
}

bool close_privacy_page(Game& game) {
    ui::Control* page = privacy_page(game);
    if (!page) return false;
    page->queue_free();
    return true;
}

}  // namespace yw::screens
