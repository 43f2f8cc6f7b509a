// The workshop's bars and inspector. The top bar is built once per visit; the tool row, the
// inspector and the bottom bar are rebuilt after every change, so they always show the
// document, the tool and the view as they are.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "files/level_file.h"
#include "platform/utf8.h"
#include "screens/level_editor.h"
#include "shell/game.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/menu_button.h"
#include "ui/night_widgets.h"
#include "ui/text.h"
#include "ui/text_field.h"

namespace yw::screens {

namespace {

using ui::night::rgb;

const Color LIGHT = Color::from_hex(std::string(LIGHT_HEX));
const Color MUTED = Color::from_hex(std::string(MUTED_HEX));

// A drop-down named with its "▾" ("文件 ▾"). The display face has no such glyph, so the
// mark is painted after the word instead of being drawn as text.
class TextMenu : public ui::MenuButton {
public:
    using MenuButton::MenuButton;
    // Text without the " ▾" suffix goes straight to the plain button drawing. With it, text_ is
    // emptied for the base draw, so the box is painted without a word, then put back at once,
    // because the next draw tests the same suffix again.
    void draw(Canvas& canvas) override {
        const std::string full = text_;
        const std::string mark = " ▾";
        if (!full.ends_with(mark)) {
            Button::draw(canvas);
            return;
        }
        // The box as a button draws it, then the word and the mark centred together.
        text_.clear();
        Button::draw(canvas);
        text_ = full;
        const std::string word = full.substr(0, full.size() - mark.size());
        const TextStyle st = ui::text_style(get_font_size("font_size"), tint(state_text_color()));
        const TextLayout l = ui::measure_text(*this, word, st);
        const double gap = 6.0, tri = 10.0;
        // Word, gap and triangle are centred as one block. With a 100 px button and a 40 px word,
        // x is (100 - 40 - 6 - 10) / 2 = 22 and the triangle spans 68 to 78, which leaves 22 px on
        // both sides.
        const double x = (size().x - l.size.x - gap - tri) / 2.0;
        canvas.draw_text({x, (size().y - l.size.y) / 2.0}, word, st);
        const double cx = x + l.size.x + gap + tri / 2.0, cy = size().y / 2.0 + 1.0;
        const Vec2 mark_points[3] = {{cx - tri / 2, cy - 3}, {cx + tri / 2, cy - 3}, {cx, cy + 3.5}};
        canvas.draw_colored_polygon(mark_points, st.color);
    }
};

// The title field tells the workshop when an edit begins.
class TitleField : public ui::TextField {
public:
    using TextField::TextField;
    std::function<void()> on_focus_entered;
    // The base class handles the focus first, so the callback finds the field already in its
    // focused state. An unset callback is skipped.
    void focus_entered() override {
        TextField::focus_entered();
        if (on_focus_entered) on_focus_entered();
    }
};

// The tool string is the name handed to EditorTools::set_tool and compared with the current tool
// for the highlight, so the names in both tables must match those is_placing_tool accepts. The
// label is display text only.
struct ToolEntry {
    const char* tool;
    const char* label;
};
constexpr std::array<ToolEntry, 4> TERRAIN_TOOLS = {
    {{"solid", "实体地形"}, {"thin", "单向平台"}, {"wood", "可破坏实体"}, {"bridge", "可破坏薄桥"}}};
constexpr std::array<ToolEntry, 5> OBJECT_TOOLS = {
    {{"mob", "月鳍"}, {"box", "箱子"}, {"snail", "壁行蜗牛"}, {"door", "出口"}, {"spawn", "出生点"}}};

std::shared_ptr<ui::FlatStyleBox> bar_style() {
    auto s = ui::night::card_style(false);
    s->corner_radius = 20.0;
    s->shadow_size = 14.0;
    s->shadow_offset = {0, 5};
    return s;
}

// The panel is just a backdrop: callers add their labels and buttons to the same parent, not to
// the returned panel. Their coordinates are therefore the parent's, and moving a bar means moving
// its contents separately.
ui::Panel& bar(ui::Control& parent, const Rect& r, std::string name) {
    ui::Panel& p = ui::night::card(parent, r, std::move(name));
    p.set_style(bar_style());
    return p;
}

ui::Label& text(ui::Control& parent, std::string t, const Rect& r, int size, Color c) {
    const ui::night::BuildContext ctx{&parent, false, false};
    return ui::night::text_label(ctx, std::move(t), r, size, c);
}

// The text cut to one line of `width` with an ellipsis.
std::string fit_line(const ui::Control& c, const std::string& t, int size, double width) {
    const TextStyle st = ui::text_style(size, WHITE);
    if (ui::measure_text(c, t, st).size.x <= width) return t;
    // Cutting works on code points, because dropping single bytes would split a multi-byte UTF-8
    // character and leave invalid text. Each pass removes one character from the end and measures
    // again with the ellipsis attached.
    std::u32string chars = utf8_decode(t);
    while (!chars.empty()) {
        chars.pop_back();
        const std::string cut = utf8_encode(chars) + "…";
        if (ui::measure_text(c, cut, st).size.x <= width) return cut;
    }
    // Reached when even the ellipsis alone is wider than the width; it is returned anyway, so the
    // result can overrun a very narrow box.
    return "…";
}

int whole(double v) { return static_cast<int>(std::lround(v)); }

// A small skinned button under `parent` (the game's builder adds to the interface root; the
// button moves under the part that a rebuild replaces).
ui::Button& small_button(Game& game, ui::Control& parent, std::string label, const Rect& r,
                         std::function<void()> action, bool on = false) {
    ui::Button& b = game.widgets.button(label, r, std::move(action), on, true);
    parent.add_child(game.widgets.node().remove_child(b));
    return b;
}

}  // namespace

// Needs game_ to be set. It also creates the container that rebuild fills, so until this has run
// rebuild returns without building anything.
void LevelEditor::build_top_bar() {
    Game& game = *game_;
    ui::Control& ui = game.widgets.node();
    bar(ui, TOP_BAR, "TopBar");
    text(ui, "关卡工坊", {24, 16, 130, 40}, 26, LIGHT);

    auto& title = ui.add<TitleField>("", "LevelTitle");
    title.set_rect({160, 12, 330, 44});
    title.set_max_length(TITLE_MAX);
    title.set_placeholder(std::string(UNTITLED));
    // The draft's title goes in before the callbacks below are attached, so filling the field
    // cannot be taken for an edit by the user.
    title.set_text(document_.layout().title);
    title.on_focus_entered = [this] { title_focused(); };
    title.on_text_changed = [this](const std::string& t) { title_edited(t); };
    title.on_focus_exited = [this] { title_left(); };
    title_ = &title;

    auto menu = [&](std::string label, const Rect& r, std::vector<std::string> items,
                    std::function<void(int)> chosen, std::string name) {
        auto& m = ui.add<TextMenu>(std::move(label), std::move(name));
        for (std::string& it : items) m.add_item(std::move(it));
        m.set_rect(r);
        m.set_cursor(ui::Cursor::PointingHand);
        m.set_focus_mode(ui::FocusMode::None);
        ui::night::apply_button(m, false, false);
        m.set_size(r.size());
        m.on_item_selected = std::move(chosen);
    };
    menu("文件 ▾", {500, 12, 100, 44}, {"新建关卡", "读取关卡", "另存为"},
         [this](int i) {
             // The index follows the order of the item list above. The first two entries replace
             // the draft, so their dialogs are passed to confirm_discard as the step to continue
             // with; saving under another name discards nothing and skips that question.
             if (i == 0) confirm_discard([this] { show_new_level_dialog(); });
             if (i == 1) confirm_discard([this] { show_file_dialog(false); });
             if (i == 2) {
                 settle();
                 show_file_dialog(true);
             }
         },
         "FileMenu");
    game.widgets.button("保存", {608, 12, 84, 44}, [this] { save(); }).set_name("Save");
    auto& undo = game.widgets.button("撤销", {700, 12, 84, 44}, [this] { tools_.undo(); });
    undo.set_name("Undo");
    undo.set_tooltip("Ctrl + Z");
    auto& redo = game.widgets.button("重做", {792, 12, 84, 44}, [this] { tools_.redo(); });
    redo.set_name("Redo");
    redo.set_tooltip("Ctrl + Y");
    menu("更多 ▾", {884, 12, 104, 44}, {"地图尺寸", "布局检查", "操作说明"},
         [this](int i) {
             if (i == 0) show_map_dialog();
             if (i == 1) show_inspection_dialog();
             if (i == 2) show_help_dialog();
         },
         "MoreMenu");
    game.widgets.button("试跑 F5", {998, 12, 128, 44}, [this] { test_run(); }, true).set_name("TestRun");
    game.widgets
        .button("退出工坊", {1134, 12, 128, 44},
                [this] {
                    // An edit still open in a field or a drag is closed before the menu takes over
                    // the screen.
                    settle();
                    game_->flow.show_menu();
                })
        .set_name("Leave");

    // A container the size of the whole design frame, placed at the origin so its children use the
    // same coordinates as the top bar. It ignores the mouse because it also covers the canvas,
    // where presses must reach the editing tools.
    auto& dyn = ui.add<ui::Control>("WorkshopPanels");
    dyn.set_rect({{0, 0}, DESIGN_FRAME});
    dyn.set_mouse_filter(ui::MouseFilter::Ignore);
    dynamic_ = &dyn;
}

// The pending flag drops before the early returns, so a call that finds no game or no container
// leaves nothing marked as waiting. Button handlers ask through request_rebuild instead of calling
// this directly, since clearing the children would remove the button whose handler is still
// running.
void LevelEditor::rebuild() {
    rebuild_pending_ = false;
    if (!game_) return;
    ui::Control* dyn = dynamic_.get();
    if (!dyn) return;
    dyn->clear_children();
    // The title field outlives rebuilds, so it has to be brought in line by hand, for example
    // after an undo. While it has focus it is left alone, or the text being typed would be
    // replaced.
    if (ui::TextField* t = title_.get(); t && !t->has_focus() && t->text() != document_.layout().title) {
        // An empty title reads as UNTITLED in the draft; the field keeps showing it empty.
        if (!(t->text().empty() && document_.layout().title == UNTITLED)) t->set_text(document_.layout().title);
    }
    build_tool_row(*dyn);
    build_bottom_bar(*dyn);
    build_inspector(*dyn);
    // This comes last because the zoom and status labels were just created empty, and
    // build_bottom_bar has only now pointed zoom_label_ and status_label_ at them.
    update_status();
}

void LevelEditor::build_tool_row(ui::Control& parent) {
    Game& game = *game_;
    auto add = [&](std::string label, const Rect& r, std::function<void()> action, bool on) -> ui::Button& {
        return small_button(game, parent, std::move(label), r, std::move(action), on);
    };
    add("选择 / 移动", {24, 68, 140, 42}, [this] { tools_.set_tool("select"); }, tools_.tool == "select")
        .set_name("Tool_select");
    add("地形", {176, 68, 78, 42},
        [this] {
            // Switching the palette changes which buttons are shown and leaves the tool as it is.
            // A terrain tool stays active under the object palette, with no button in the row
            // highlighted until another tool is picked.
            tools_.palette = "terrain";
            request_rebuild();
        },
        tools_.palette == "terrain")
        .set_name("Palette_terrain");
    add("物体", {262, 68, 78, 42},
        [this] {
            tools_.palette = "objects";
            request_rebuild();
        },
        tools_.palette == "objects")
        .set_name("Palette_objects");
    const bool terrain = tools_.palette == "terrain";
    const std::size_t n = terrain ? TERRAIN_TOOLS.size() : OBJECT_TOOLS.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ToolEntry& t = terrain ? TERRAIN_TOOLS[i] : OBJECT_TOOLS[i];
        const std::string tool = t.tool;
        // Buttons are 168 wide at a pitch of 178, which leaves gaps of 10. The fifth object tool
        // starts at 350 + 4 × 178 = 1062 and ends at 1230.
        ui::Button& b = add(t.label, {350 + 178.0 * i, 68, 168, 42}, [this, tool] { tools_.set_tool(tool); },
                            tools_.tool == tool);
        b.set_name("Tool_" + tool);
        b.set_tooltip("点击已有物体仍优先选中；Shift + 点击强制放置");
    }
}

void LevelEditor::build_bottom_bar(ui::Control& parent) {
    Game& game = *game_;
    bar(parent, BOTTOM_BAR, "BottomBar");
    auto add = [&](std::string label, const Rect& r, std::function<void()> action, bool on = false) -> ui::Button& {
        return small_button(game, parent, std::move(label), r, std::move(action), on);
    };
    add("适应全图", {20, 742, 112, 44}, [this] { fit_view(); }).set_name("Fit");
    // Zooming keeps the middle of the viewport in place and uses the reciprocal of the zoom-in
    // factor. Only the labels are refreshed, not the panels, so this button stays in place under
    // repeated clicks.
    add("－", {140, 742, 48, 44}, [this] {
        tools_.view.zoom_at(VIEW.center(), 1.0 / BUTTON_ZOOM);
        apply_view();
        update_status();
    }).set_name("ZoomOut");
    auto& zoom = text(parent, "", {190, 750, 76, 30}, 18, LIGHT);
    zoom.set_align(TextAlign::Center);
    zoom.set_name("ZoomLabel");
    zoom_label_ = &zoom;
    add("＋", {268, 742, 48, 44}, [this] {
        tools_.view.zoom_at(VIEW.center(), BUTTON_ZOOM);
        apply_view();
        update_status();
    }).set_name("ZoomIn");
    // The caption names the current mode, not what a click will do, so the handler needs a rebuild
    // to change both caption and highlight.
    add(tools_.snap ? "吸附 10" : "自由放置", {330, 742, 124, 44},
        [this] {
            tools_.snap = !tools_.snap;
            request_rebuild();
        },
        tools_.snap)
        .set_name("Snap");
    auto& status = text(parent, "", {472, 750, 790, 30}, 18, LIGHT);
    status.set_autowrap(false);
    status.set_name("StatusLine");
    status.set_mouse_filter(ui::MouseFilter::Pass);
    status_label_ = &status;
}

// Can run without a rebuild, as the zoom buttons do, and skips labels that do not exist yet.
void LevelEditor::update_status() {
    if (ui::Label* l = status_label_.get()) {
        const std::string line = status_line(document_.dirty(), tools_.status);
        // The 18 here must equal the font size the status label is built with, or the line is cut
        // for the wrong width. The tooltip keeps the uncut text.
        l->set_text(fit_line(*l, line, 18, l->size().x));
        l->set_tooltip(line);
    }
    if (ui::Label* z = zoom_label_.get()) z->set_text(std::to_string(whole(tools_.view.zoom * 100.0)) + "%");
}

void LevelEditor::build_inspector(ui::Control& parent) {
    ui::Panel& panel = bar(parent, INSPECTOR, "Inspector");
    (void)panel;
    const double x = INSPECTOR.x + 18, w = INSPECTOR.w - 36;
    text(parent, "物体属性", {x, 148, w, 34}, 23, LIGHT);
    const files::Selection sel = document_.selection();
    double y = 192;
    if (sel.kind == files::SelectionKind::none) {
        text(parent, "先选中一个物体\n\n点击画布中的物体，\n在这里调整位置与动作。\n\n需要帮助？打开顶部「更多」。",
             {x, y, w, 260}, 18, MUTED)
            .set_name("InspectorHint");
    } else {
        std::string name = "出生点";
        // The spawn name is the fallback: an actor replaces it with its id, and a tile with its
        // position counted from one, so index 0 reads "地形 1".
        if (const ActorSpec* a = document_.selected_actor()) name = a->id;
        if (sel.kind == files::SelectionKind::terrain) name = "地形 " + std::to_string(sel.index + 1);
        text(parent, name, {x, y, w, 30}, 21, LIGHT).set_name("InspectorName");
        text(parent, "位置按左上角计算", {x, y + 32, w, 24}, 16, MUTED);
        y += 64;
        // Each section places itself at y and moves y past its own height. From 256, an actor's
        // fields and verbs end at 476 and a tile's fields and controls at 498. Both stay above the
        // copy and delete buttons fixed at 600, a limit to check when adding rows.
        build_selection_fields(parent, y);
        if (document_.selected_actor()) build_verb_controls(parent, y);
        if (document_.selected_tile()) build_tile_controls(parent, y);

        Game& game = *game_;
        const ActorSpec* actor = document_.selected_actor();
        const bool door = actor && actor->kind == Kind::door;
        auto& copy = small_button(game, parent, "复制", {x, 600, (w - 10) / 2, 42}, for_item([this] { tools_.copy(); }));
        copy.set_name("Copy");
        // The spawn point can be neither copied nor deleted, while a door can be deleted but not
        // copied.
        copy.set_disabled(sel.kind == files::SelectionKind::spawn || door);
        auto& del = small_button(game, parent, "删除", {x + (w + 10) / 2, 600, (w - 10) / 2, 42},
                                 for_item([this] { tools_.remove(); }));
        del.set_name("Delete");
        del.set_disabled(sel.kind == files::SelectionKind::spawn);
    }
    const Rect map = document_.map_bounds();
    char line[160];
    // Variadic arguments are not converted to match the format, so the two limits must be of type
    // std::size_t for %zu, and the map's sides go through whole() to become int for %d.
    std::snprintf(line, sizeof line, "地图 %d × %d\n地形 %zu / %zu\u3000物体 %zu / %zu", whole(map.w), whole(map.h),
                  document_.layout().terrain.size(), files::MAX_LEVEL_TILES, document_.layout().actors.size(),
                  files::MAX_LEVEL_OBJECTS);
    text(parent, line, {x, 654, w, 56}, 17, MUTED).set_name("MapCounts");
}

void LevelEditor::build_selection_fields(ui::Control& parent, double& y) {
    const double x = INSPECTOR.x + 18;
    const Rect box = document_.bounds();
    const Rect map = document_.map_bounds();
    const bool tile = document_.selected_tile() != nullptr;
    struct Field {
        const char* label;
        double value, min, max;
    };
    // The upper limits keep the whole box inside the map: on a map from 0 to 1280, a box 60 wide
    // may start at 1220 at most. The order of the entries matters, since the position in this list
    // is the field number edit_box acts on.
    std::vector<Field> fields = {{"X", box.x, map.x, map.right() - box.w}, {"Y", box.y, map.y, map.bottom() - box.h}};
    if (tile) {
        fields.push_back({"宽", box.w, 10, map.right() - box.x});
        fields.push_back({"高", box.h, 10, map.bottom() - box.y});
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const double fx = x + (i % 2) * 140.0;
        const double fy = y + (i / 2) * 50.0;
        text(parent, fields[i].label, {fx, fy + 8, 24, 28}, 18, LIGHT);
        auto& n = parent.add<ui::NumberField>(std::string("Field_") + fields[i].label);
        n.set_rect({fx + 26, fy, 108, 42});
        n.set_rounded(true);
        // The inner max keeps the range from turning upside down when the box is larger than the
        // map; the field is then pinned to its minimum. Limits are floored because the field holds
        // whole numbers, so a maximum of 1219.5 becomes 1219.
        n.set_range(std::floor(fields[i].min), std::floor(std::max(fields[i].min, fields[i].max)));
        n.set_value(std::round(fields[i].value), false);
        const int index = static_cast<int>(i);
        // The selection at build time is kept with the handler. If the field reports a value after
        // another item has been selected, the value is dropped instead of moving the wrong item.
        n.on_value_changed = [this, index, built = document_.selection()](double v) {
            if (document_.selection() == built) edit_box(index, v);
        };
    }
    // Two fields share a row and an odd one would still get its own: two fields advance y by 56,
    // four by 106.
    y += ((fields.size() + 1) / 2) * 50.0 + 6;
}

// Wraps an action so it runs only while the selection is still the one the button was built for.
// Between a selection change and the next rebuild, the old buttons are still on screen.
std::function<void()> LevelEditor::for_item(std::function<void()> action) {
    return [this, built = document_.selection(), action = std::move(action)] {
        if (document_.selection() == built) action();
    };
}

// Everything edit does lies between one begin and one commit, so it counts as a single change to
// undo. The canvas and panels are refreshed only after the commit.
void LevelEditor::one_change(const std::function<void()>& edit) {
    document_.begin_change();
    edit();
    document_.commit_change();
    refresh_world();
    request_rebuild();
}

// Each field sets one number and takes its partner from the current box. With a box at (100, 200),
// field 1 with value 240 calls move_to({100, 240}).
void LevelEditor::edit_box(int field, double value) {
    const Rect box = document_.bounds();
    if (box.empty()) return;
    one_change([&] {
        if (field == 0) document_.move_to({value, box.y});
        if (field == 1) document_.move_to({box.x, value});
        if (field == 2) document_.resize_to({value, box.h});
        if (field == 3) document_.resize_to({box.w, value});
    });
}

// Requires a selected actor, since the pointer is dereferenced without a test; build_inspector
// checks before calling.
void LevelEditor::build_verb_controls(ui::Control& parent, double& y) {
    Game& game = *game_;
    const double x = INSPECTOR.x + 18, w = INSPECTOR.w - 36;
    const ActorSpec& actor = *document_.selected_actor();
    const Verb verbs[3] = {Verb::chase, Verb::hop, Verb::bite};
    const Color colours[3] = {ui::night::CHASE, ui::night::HOP, ui::night::BITE};
    for (int i = 0; i < 3; ++i) {
        const bool carried = std::find(actor.verbs.begin(), actor.verbs.end(), verbs[i]) != actor.verbs.end();
        ui::Button& b = small_button(game, parent, std::string(verb_display_name(verbs[i])), {x + i * 94.0, y, 86, 42},
                                     for_item([this, v = verbs[i]] { tools_.toggle_verb(v); }), carried);
        b.set_name(std::string("Verb_") + std::string(verb_name(verbs[i])));
        b.add_color_override("font_color", ui::night::night_text_color(colours[i]));
    }
    y += 52;
    std::string order;
    // The arrow is added only when something already precedes it, so a single verb stands alone
    // and two read as "first → second". With no verbs the label falls back to "无".
    for (Verb v : actor.verbs) order += (order.empty() ? "" : " → ") + std::string(verb_display_name(v));
    text(parent, "动作顺序：" + (order.empty() ? std::string("无") : order), {x, y, w, 28}, 18, LIGHT)
        .set_name("VerbOrder");
    text(parent, "吸取时取走第一个动作。", {x, y + 30, w, 24}, 16, MUTED);
    y += 60;
    ui::Button& swap = small_button(game, parent, "交换先后", {x, y, 130, 42}, for_item([this] {
        document_.swap_verbs();
        tools_.status = STATUS_VERBS;
        refresh_world();
        request_rebuild();
    }));
    swap.set_name("SwapVerbs");
    swap.set_disabled(actor.verbs.size() != 2);
    y += 52;
}

void LevelEditor::build_tile_controls(ui::Control& parent, double& y) {
    Game& game = *game_;
    const double x = INSPECTOR.x + 18, w = INSPECTOR.w - 36;
    const Tile& tile = *document_.selected_tile();
    // The handlers keep the index and look the tile up again when they run. A reference to the
    // tile could dangle once the terrain list changes.
    const int index = document_.selection().index;
    text(parent, "材质 / 耐久", {x, y, w, 28}, 18, LIGHT);
    y += 32;
    auto& choice = parent.add<ui::MenuButton>("", "Material");
    for (const char* item : {"不可破坏", "木头 · 1 口", "木头 · 2 口", "木头 · 3 口"}) choice.add_item(item);
    choice.set_show_selected(true);
    choice.set_rect({x, y, w, 42});
    choice.set_focus_mode(ui::FocusMode::None);
    ui::night::apply_button(choice, false, true);
    choice.set_size({w, 42});
    // The item's position doubles as the hit points: 1 to 3 select the matching wood entry, and
    // other values show the unbreakable one. The handler maps back the same way, except that
    // position 0 is stored as -1.
    choice.select(tile.hp >= 1 && tile.hp <= 3 ? tile.hp : 0);
    choice.on_item_selected = [this, index, built = document_.selection()](int i) {
        if (!(document_.selection() == built)) return;
        one_change([&] { document_.mutable_layout().terrain[static_cast<std::size_t>(index)].hp = i == 0 ? -1 : i; });
    };
    y += 52;
    ui::Button& flip = small_button(game, parent, tile.thin ? "单向平台" : "实体碰撞", {x, y, w, 42}, for_item([this, index] {
        one_change([&] {
            Tile& t = document_.mutable_layout().terrain[static_cast<std::size_t>(index)];
            t.thin = !t.thin;
        });
    }));
    flip.set_name("OneWay");
    y += 52;
}

}  // namespace yw::screens
