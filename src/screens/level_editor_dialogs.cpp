// The workshop's dialogs: a new level (blank or a copy of a campaign level), the map bounds,
// the layout inspection, the help card, the unsaved-changes question and the file choosers.
// Each is a modal card in the night skin; while one is open the canvas takes no input.

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>

#include "files/level_storage.h"
#include "screens/level_editor.h"
#include "shell/game.h"
#include "ui/dialog.h"
#include "ui/file_chooser.h"
#include "ui/label.h"
#include "ui/night_widgets.h"
#include "ui/scroll_list.h"
#include "ui/text_field.h"
#include "ui/ui_root.h"

namespace yw::screens {

namespace {

namespace fs = std::filesystem;

// The cards hold their title inside, so each is a title row taller than its content area.
constexpr double TITLE_ROW = 50.0;

// A row of the choice's list: keeps itself in view when the keyboard reaches it.
class ChoiceRow : public ui::Button {
public:
    using Button::Button;
    std::function<void()> on_focus;
    void focus_entered() override {
        Button::focus_entered();
        if (on_focus) on_focus();
    }
};

// The open list, a popup of the interface root: Escape or a click outside closes it; the
// arrows walk its rows, Enter takes one. It closes itself, so it never outlives its use even
// when the choice that opened it goes first.
class ChoiceList : public ui::ScrollList {
public:
    using ScrollList::ScrollList;
    void close() {
        if (ui::UiRoot* root = ui_root()) root->pop_modal(*this);
        queue_free();
    }
    bool gui_input(const InputEvent& e) override {
        if (e.type == InputType::KeyPressed && e.key == Key::Escape) {
            close();
            return true;
        }
        return ScrollList::gui_input(e);
    }
};

// A choice whose list scrolls: the new-level dialog offers all the campaign's levels, more
// than a drop-down can show on the canvas at once.
class ScrollChoice : public ui::Button {
public:
    static constexpr double ROW = 40.0;
    static constexpr int SHOWN = 7;

    ScrollChoice(std::vector<std::string> items, std::string name)
        : Button("", std::move(name)), items_(std::move(items)) {
        set_cursor(ui::Cursor::PointingHand);
        select(0);
    }
    int selected() const { return selected_; }
    void select(int i) {
        selected_ = std::clamp(i, 0, static_cast<int>(items_.size()) - 1);
        set_text(items_[static_cast<std::size_t>(selected_)]);
    }
    const std::vector<std::string>& items() const { return items_; }
    // The open list, for tests and the keyboard.
    ChoiceList* list() const { return list_.get(); }
    void draw(Canvas& canvas) override {
        Button::draw(canvas);
        const double cx = size().x - 20.0, cy = size().y / 2.0;
        const Vec2 pts[3] = {{cx - 6, cy - 3}, {cx, cy + 3}, {cx + 6, cy - 3}};
        canvas.draw_polyline(pts, tint(state_text_color()), 2.2);
    }

protected:
    void pressed() override {
        ui::UiRoot* root = ui_root();
        if (!root || list_) return;
        auto& list = root->root().add<ChoiceList>("ChoiceList");
        ChoiceList* owner = &list;
        const auto life = life_token();
        list.set_theme(theme());
        const Rect g = global_rect();
        const double h = std::min<double>(items_.size(), SHOWN) * (ROW + 4) + 20;
        // Below the button when it fits, else above it.
        const double y = g.bottom() + 4 + h <= root->canvas_size().y ? g.bottom() + 4 : g.y - 4 - h;
        list.set_rect({list.parent()->from_global({g.x, y}), {g.w, h}});
        list.add_style_override("panel", ui::night::skin("panel"));
        for (std::size_t i = 0; i < items_.size(); ++i) {
            auto& row = list.content().add<ChoiceRow>(items_[i], "Item" + std::to_string(i));
            ChoiceRow* self = &row;
            row.on_focus = [owner, self] { owner->ensure_visible(*self); };
            const bool chosen = static_cast<int>(i) == selected_;
            ui::night::apply_button(row, chosen, true);
            if (!chosen) {
                // Plain rows read as a list, not a stack of buttons; hovering still lights them.
                auto plain = ui::night::skin("button", WHITE, true)->copy();
                plain->draw_center = false;
                plain->border_width = 0.0;
                row.add_style_override("normal", plain);
            }
            row.set_align(ui::Button::Align::Left);
            row.set_size({g.w, ROW});
            row.on_pressed = [this, life, owner, i] {
                if (!life.expired()) select(static_cast<int>(i));
                owner->close();
            };
        }
        list_ = &list;
        root->push_modal(list, true, [owner] { owner->close(); });
        list.layout();
        if (auto* row = list.content().child(static_cast<std::size_t>(selected_))) {
            list.ensure_visible(*row);
            row->grab_focus();
        }
    }

private:
    std::vector<std::string> items_;
    int selected_ = 0;
    ui::Ref<ChoiceList> list_;
};

ui::Label& body_label(ui::Control& parent, std::string text, const Rect& r) {
    ui::Label& l = parent.add<ui::Label>(std::move(text));
    l.set_rect(r);
    l.set_font_size(18);
    l.set_valign(ui::VAlign::Center);
    l.set_color(Color::from_hex(std::string(LIGHT_HEX)));
    l.set_mouse_filter(ui::MouseFilter::Ignore);
    return l;
}

}  // namespace

ui::Dialog& LevelEditor::make_dialog(std::string name, std::string title, std::string text, Vec2 size) {
    ui::Control& ui = game_->widgets.node();
    ui::Dialog& d = ui.add<ui::Dialog>(std::move(title), std::move(text), std::move(name));
    d.set_card_size({size.x, size.y + TITLE_ROW});
    ui::night::apply_ui_theme(d);
    return d;
}

ui::Dialog* LevelEditor::dialog(std::string_view name) const {
    if (!game_) return nullptr;
    auto* d = game_->widgets.node().find_as<ui::Dialog>(name);
    return d && d->is_open() && !d->is_dying() ? d : nullptr;
}

void LevelEditor::confirm_discard(std::function<void()> action) {
    if (game_) game_->widgets.root().set_focus(nullptr);
    document_.commit_change();
    if (!document_.has_draft() || !document_.dirty() || !game_) {
        if (action) action();
        return;
    }
    // One question at a time: a newer request (a window close over "新建关卡") replaces it.
    if (ui::Dialog* old = dialog("DiscardDialog")) old->close();
    ui::Dialog& d = make_dialog("DiscardDialog", "草稿尚未保存",
                                "当前修改尚未保存。继续会放弃这些修改；取消后可先保存。", {580, 160});
    d.add_button("放弃修改并继续", std::move(action));
    ui::Button& cancel = d.add_cancel_button("取消");
    // Enter keeps the work: the default is to cancel.
    d.set_default_button(&cancel);
    d.popup();
}

void LevelEditor::show_new_level_dialog() {
    if (!game_) return;
    settle();
    ui::Dialog& d = make_dialog("NewLevelDialog", "新建关卡", "选择空白地图，或从正式关卡的副本开始。", {570, 240});
    std::vector<std::string> items = {"空白地图"};
    const LevelCatalog& catalog = game_->catalog;
    for (std::size_t i = 0; i < catalog.campaign.size(); ++i) {
        char line[420];
        std::snprintf(line, sizeof line, "%02zu  %s", i + 1,
                      catalog.levels[static_cast<std::size_t>(catalog.campaign[i])].title.c_str());
        items.emplace_back(line);
    }
    ui::Control& body = d.body();
    body.set_size({570 - 2 * ui::Dialog::PADDING, 46});
    auto& choice = body.add<ScrollChoice>(std::move(items), "LevelChoice");
    choice.set_rect({0, 0, 570 - 2 * ui::Dialog::PADDING, 46});
    ui::night::apply_button(choice, false, false);
    choice.set_align(ui::Button::Align::Left);
    ScrollChoice* picked = &choice;
    d.add_button("创建副本", [this, picked] { create_level(picked->selected()); }, true);
    d.add_cancel_button("取消");
    d.popup();
}

void LevelEditor::show_map_dialog() {
    if (!game_) return;
    settle();
    ui::Dialog& d = make_dialog("MapDialog", "地图边界", "缩小地图时保留所有物体；不能裁掉已有布局。", {650, 260});
    const Rect map = document_.map_bounds();
    struct Field {
        const char* label;
        double value, min, max;
        const char* name;
    };
    const Field fields[4] = {{"左边界 X", map.x, -10000, 10000, "MapX"},
                             {"上边界 Y", map.y, -10000, 10000, "MapY"},
                             {"宽度", map.w, 400, 6000, "MapW"},
                             {"高度", map.h, 300, 4000, "MapH"}};
    ui::Control& body = d.body();
    const double inner = 650 - 2 * ui::Dialog::PADDING;
    body.set_size({inner, 96});
    std::array<ui::NumberField*, 4> boxes{};
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2) * (inner / 2 + 8), y = (i / 2) * 52.0;
        body_label(body, fields[i].label, {x, y, 90, 44});
        auto& n = body.add<ui::NumberField>(fields[i].name);
        n.set_rect({x + 94, y, inner / 2 - 110, 44});
        n.set_rounded(true);
        n.set_range(fields[i].min, fields[i].max);
        n.set_value(fields[i].value, false);
        boxes[static_cast<std::size_t>(i)] = &n;
    }
    d.add_button("应用", [this, boxes] {
        for (ui::NumberField* n : boxes) n->commit();  // what is typed but not yet entered
        const Rect area{boxes[0]->value(), boxes[1]->value(), boxes[2]->value(), boxes[3]->value()};
        const std::string refusal = document_.set_map_bounds(area);
        tools_.status = refusal.empty() ? std::string(STATUS_BOUNDS_SET) : refusal;
        if (refusal.empty()) {
            refresh_world();
            fit_view();
        }
        request_rebuild();
        update_status();
    }, true);
    d.add_cancel_button("取消");
    d.popup();
}

void LevelEditor::show_inspection_dialog() {
    if (!game_) return;
    settle();
    ui::Dialog& d = make_dialog("InspectionDialog", "布局检查", "", {740, 480});
    const double inner = 740 - 2 * ui::Dialog::PADDING;
    ui::Control& body = d.body();
    body.set_size({inner, 480 - 116});
    auto& scroll = body.add<ui::ScrollList>("InspectionScroll");
    scroll.set_rect({0, 0, inner, 480 - 116});
    scroll.set_padding(16);
    scroll.add_style_override("panel", ui::night::card_style(true));
    auto& l = scroll.content().add<ui::Label>(inspection_text(document_.inspect_layout()), "InspectionText");
    l.set_font_size(18);
    l.set_autowrap(true);
    l.set_color(Color::from_hex(std::string(LIGHT_HEX)));
    l.set_size({inner - 40, 10});
    l.set_mouse_filter(ui::MouseFilter::Pass);
    d.add_button("知道了", {}, true);
    d.popup();
}

void LevelEditor::show_help_dialog() {
    if (!game_) return;
    settle();
    ui::Dialog& d = make_dialog("HelpDialog", "工坊操作",
                                "点击物体选中，拖动移动；地形右下角可缩放。\n放置一次后回到选择，Shift + 点击连续放置。\n"
                                "滚轮缩放；中键或空格拖动画布；Home 适应全图。\nCtrl+Z / Y 撤销 / 重做；Ctrl+D 复制；Delete 删除。\n"
                                "F5 试跑；F2 返回编辑。",
                                {620, 300});
    d.text_label().set_align(TextAlign::Left);
    d.text_label().set_line_spacing(6);
    d.add_button("知道了", {}, true);
    d.popup();
}

void LevelEditor::show_file_dialog(bool saving) {
    if (!game_) return;
    std::error_code ec;
    if (writes_allowed()) fs::create_directories(levels_folder, ec);
    const fs::path start = path().empty() ? levels_folder : path().parent_path();
    std::string name;
    if (saving) name = path().empty() ? files::proposed_level_file_name() : path().filename().string();
    ui::Control& ui = game_->widgets.node();
    auto& chooser = ui.add<ui::FileChooser>(saving ? ui::FileChooserMode::Save : ui::FileChooserMode::Open,
                                            saving ? "保存关卡布局" : "读取关卡布局",
                                            ui::FileFilter::parse(FILE_FILTER));
    ui::night::apply_ui_theme(chooser);
    chooser.set_read_only(!writes_allowed());
    chooser.on_file_chosen = [this, saving](const fs::path& p) {
        if (saving) save_to(p);
        else load_from(p);
    };
    chooser.open_at(start, name);
}

}  // namespace yw::screens
