#pragma once
// The level workshop ("editor"): players draw a level on a zoomable canvas, place objects and
// the frog's start, set verbs and wood strength, inspect the layout, save and load level files
// and test-play the level.
//
// It owns one level document and works through the game node: the working copy is loaded
// into the game's world after every change, so the canvas (the game's own world drawing
// under the workshop's view, written into the game's camera) shows the level exactly as it
// will start; a test run hands a copy of it to the shell (the test flag and the draft) and the
// shell's "返回编辑 F2" comes back here with the working copy and the view as they were.
//
// Screen layout in design pixels (the workshop lays itself out on the bare canvas): the top
// bar (4, 2, 1272, 118) with the title field, the file and more menus, save, undo, redo, test
// run and leave, and under them the tool row; the canvas VIEW (24, 132, 930, 590); the
// inspector (966, 132, 310, 590); the bottom bar (4, 730, 1272, 68) with the view buttons,
// the snap switch and the status line.
//
// Where each part lives:
//   level_editor.cpp          entering, input, refresh, test run, saving and loading
//   level_editor_panels.cpp   the bars and the inspector
//   level_editor_dialogs.cpp  new level, map bounds, inspection, help, discard, file dialogs
//   level_editor_guides.cpp   the grid, map outline, verb icons and selection over the canvas
//   level_editor_tools.*      the pointer rules and keys on the document, without widgets

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "files/level_document.h"
#include "screens/level_editor_tools.h"
#include "shell/screen.h"
#include "ui/control.h"

namespace yw {
class Game;
namespace ui {
class Dialog;
class Label;
class TextField;
class FileChooser;
}  // namespace ui
}  // namespace yw

namespace yw::screens {

// Interface colours of the workshop's own texts.
inline constexpr std::string_view LIGHT_HEX = "183047";
inline constexpr std::string_view MUTED_HEX = "5f6b70";

inline constexpr Rect TOP_BAR{4, 2, 1272, 118};
inline constexpr Rect BOTTOM_BAR{4, 730, 1272, 68};
inline constexpr Rect INSPECTOR{966, 132, 310, 590};
inline constexpr std::size_t TITLE_MAX = 60;
inline constexpr std::string_view UNTITLED = "未命名关卡";
inline constexpr std::string_view STATUS_NEW_BLANK = "新关卡：放置地形与月鳍，再按 F5 试跑。";
inline constexpr std::string_view STATUS_NEW_COPY = "已创建正式关卡副本；修改与正式关卡独立。";
inline constexpr std::string_view STATUS_BOUNDS_SET = "地图边界已更新。";
inline constexpr std::string_view COPY_SUFFIX = "（副本）";
inline constexpr std::string_view FILE_FILTER = "*.json ; 关卡布局";
inline constexpr std::string_view STATUS_NO_WRITES = "自动运行不写入文件，关卡未保存。";

// The status line: the saved mark, then the message.
std::string status_line(bool dirty, std::string_view message);
// The inspection dialog's text.
std::string inspection_text(const files::Inspection& inspection);

class LevelEditor : public Screen {
public:
    LevelEditor();
    ~LevelEditor() override;

    void enter(Game& game) override;
    void exit(Game& game) override;
    void update(Game& game, double delta) override;
    bool input(Game& game, const InputEvent& event) override;
    bool pointer_input(Game& game, const InputEvent& event) override;
    void draw(Game& game, Canvas& canvas) override;
    bool confirm_quit(Game& game) override;
    // A gesture cannot outlive the window's focus: its release would never come.
    void focus_changed(Game& game, bool focused) override;

    files::LevelDocument& document() { return document_; }
    EditorTools& tools() { return tools_; }
    // The file the document was last saved to or loaded from; empty for none.
    const std::filesystem::path& path() const { return document_.file_path(); }
    // Where file dialogs start without a path (the per-user "levels" folder by default).
    std::filesystem::path levels_folder;
    // Whether saving may write files and folders; unset: not in an automated run, which
    // leaves every per-user file alone (random play must never save over a file).
    std::optional<bool> allow_writes;
    bool writes_allowed() const;

    // Runs `action` at once when nothing unsaved would be lost, else after the player agrees.
    void confirm_discard(std::function<void()> action);
    // Writes the view into the game's camera.
    void apply_view();
    // Ends field edits, commits the open change, ends any drag or pan.
    void settle();
    // The inspection first; only an error-free level starts, on a copy of the working copy.
    void test_run();
    // To the remembered file, or through the save dialog when there is none.
    void save();
    void save_to(const std::filesystem::path& path);
    void load_from(const std::filesystem::path& path);
    // `choice` 0 is the blank map; n ≥ 1 copies the campaign level at position n − 1.
    void create_level(int choice);
    void fit_view();

    // ---- dialogs ----
    void show_new_level_dialog();
    void show_map_dialog();
    void show_inspection_dialog();
    void show_help_dialog();
    void show_file_dialog(bool saving);
    // Some dialog (or popup) of the interface is open: the canvas takes no input.
    bool dialog_open() const;
    // The open dialog named so, or null ("NewLevelDialog", "MapDialog", "InspectionDialog",
    // "HelpDialog", "DiscardDialog", "FileChooser").
    ui::Dialog* dialog(std::string_view name) const;

    // The interface as the state now is (at the end of the frame after a change).
    void request_rebuild() { rebuild_pending_ = true; }
    void rebuild();

    // Loads the working copy into the game's world (the canvas shows the level as it will
    // start) and updates the status line. Every change ends with it.
    void refresh_world();

private:
    void build_top_bar();
    void build_tool_row(ui::Control& parent);
    void build_bottom_bar(ui::Control& parent);
    void build_inspector(ui::Control& parent);
    void build_selection_fields(ui::Control& parent, double& y);
    void build_verb_controls(ui::Control& parent, double& y);
    void build_tile_controls(ui::Control& parent, double& y);
    void update_status();
    void edit_box(int field, double value);
    // An inspector widget's action, run only while the item it was built for is still the
    // selection: between a change and the rebuild at the end of the frame, a widget that is
    // out of date (a tile's material after the tile was deleted) does nothing.
    std::function<void()> for_item(std::function<void()> action);
    // `edit` as one undoable change, then the canvas and the interface follow.
    void one_change(const std::function<void()>& edit);
    ui::Dialog& make_dialog(std::string name, std::string title, std::string text, Vec2 size);
    void draw_guides(Canvas& canvas);
    void title_focused();
    void title_edited(const std::string& text);
    void title_left();

    Game* game_ = nullptr;
    files::LevelDocument document_;
    EditorTools tools_{document_};
    bool rebuild_pending_ = false;
    // The changing part of the interface (tool row, inspector, bottom bar); the top bar stays
    // while the workshop is up, so an edit of the title field survives a rebuild.
    ui::Ref<ui::Control> dynamic_;
    ui::Ref<ui::TextField> title_;
    ui::Ref<ui::Label> status_label_;
    ui::Ref<ui::Label> zoom_label_;
};

}  // namespace yw::screens
