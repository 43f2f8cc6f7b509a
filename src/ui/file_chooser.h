#pragma once
// A file chooser dialog in the widget tree: browses the whole file system from a start folder
// and hands back one path, to open or to save to.
//
//   路径：  [the folder, editable]            [上一级] [新建文件夹]
//   文件与文件夹：                                  显示隐藏项 (switch)
//   [ folders first, then the files that pass the filter      ]
//   文件名：[name]                               [filter choice]
//   (message)                                      [保存/打开] [取消]
//
// Choosing: a double click or Enter on a folder opens it; on a file it chooses it. The OK
// button (and Enter in the name field) takes the typed name: a folder name (or any path to a
// folder) opens that folder; otherwise the file in the current folder is chosen. Opening wants
// an existing file. Saving adds the filter's extension to a name without one and asks before
// it replaces a file that exists. A folder that cannot be read shows why in the list; the
// parent folder stays one click (or Backspace) away.
//
// The chooser is a Dialog, so it is modal, Escape cancels, and the skin styles its buttons
// (night::apply_ui_theme). The dialogs it opens itself (overwrite, new folder) take its theme
// and button style.

#include <filesystem>
#include <functional>
#include <string>

#include "ui/dialog.h"
#include "ui/file_list.h"
#include "ui/folder_listing.h"
#include "ui/menu_button.h"
#include "ui/text_field.h"

namespace yw::ui {

class CheckButton;

enum class FileChooserMode { Open, Save };

inline constexpr std::string_view MSG_NO_SUCH_FILE = "找不到这个文件：";      // + name
inline constexpr std::string_view MSG_NO_SUCH_FOLDER = "找不到这个文件夹：";  // + path
inline constexpr std::string_view MSG_NAME_NEEDED = "请先选择或输入一个文件名。";
inline constexpr std::string_view MSG_NOT_A_FILE = "这里已有同名的项目，但它不是文件。";
inline constexpr std::string_view MSG_BAD_FOLDER_NAME = "文件夹名不能为空，也不能含“/”。";
inline constexpr std::string_view MSG_FOLDER_EXISTS = "这里已有同名的文件夹或文件。";
inline constexpr std::string_view MSG_FOLDER_FAILED = "无法在这里新建文件夹。";

class FileChooser : public Dialog {
public:
    static constexpr Vec2 SIZE{1000, 650};

    FileChooser(FileChooserMode mode, std::string title, FileFilter filter,
                std::string name = "FileChooser");

    FileChooserMode mode() const { return mode_; }
    const FileFilter& filter() const { return filter_; }

    // Shows the dialog in `folder` (its nearest existing ancestor when it is gone) with the
    // name field holding `file_name`; keyboard focus goes to the name field when saving (the
    // name before its extension selected) and to the list when opening.
    void open_at(const std::filesystem::path& folder, std::string file_name = "");

    const std::filesystem::path& folder() const { return list_->listing().folder; }
    // Shows another folder (the nearest existing one); forgets the selection.
    void set_folder(const std::filesystem::path& folder);
    void go_parent();
    void refresh();
    bool show_hidden() const { return show_hidden_; }
    void set_show_hidden(bool on);
    // Browsing only: no new folders (the chosen path is still handed back).
    void set_read_only(bool on);

    // What the OK button does with the typed name.
    void accept();

    FileList& list() { return *list_; }
    TextField& path_field() { return *path_field_; }
    TextField& name_field() { return *name_field_; }
    Label& message() { return *message_; }
    Button& ok_button() { return *ok_; }
    Button& parent_button() { return *parent_; }
    Button& new_folder_button() { return *new_folder_; }
    // The overwrite question or the new-folder dialog while one is open, else null.
    Dialog* question() const { return question_.get(); }

    // The chosen path; the chooser has closed when it runs.
    std::function<void(const std::filesystem::path&)> on_file_chosen;

    void layout() override;

private:
    void entry_activated(int row);
    void path_submitted(const std::string& text);
    void choose(const std::filesystem::path& path);
    void ask_overwrite(const std::filesystem::path& path);
    void ask_new_folder();
    void create_folder(const std::string& name);
    Dialog& make_question(std::string title, std::string text);
    void say(std::string text);
    std::filesystem::path resolve(const std::string& typed) const;

    FileChooserMode mode_;
    FileFilter filter_;
    bool show_hidden_ = false;
    Label* path_label_;
    TextField* path_field_;
    Button* parent_;
    Button* new_folder_;
    Label* entries_label_;
    CheckButton* hidden_toggle_;
    FileList* list_;
    Label* name_label_;
    TextField* name_field_;
    MenuButton* filter_choice_;
    Label* message_;
    Button* ok_;
    Ref<Dialog> question_;
};

}  // namespace yw::ui
