/*
 * Lets the user browse folders and hands one path to on_file_chosen. set_folder() is the common
 * route for showing a folder: it reads the entries into the list and brings the path field, parent
 * button and message into step. Typed names and activated files meet in accept(), which opens a
 * folder, refuses with a message, asks about overwriting, or ends in choose(). Questions are child
 * dialogs tracked by question_, one at a time. The chooser itself writes nothing to disk except
 * new folders.
 */
#include "ui/file_chooser.h"

#include <algorithm>
#include <system_error>

#include "platform/utf8.h"
#include "ui/text.h"
#include "ui/ui_root.h"

namespace yw::ui {

namespace fs = std::filesystem;

namespace {

constexpr double ROW = 42.0;  // the height of the field rows
const Color LIGHT_TEXT = Color::from_hex("183047");
const Color WARNING_TEXT = Color::from_hex("a44343");

// Strips both ends and keeps inner spaces: " a b " becomes "a b", and an all-space string becomes
// empty. The predicate takes unsigned char because std::isspace is undefined for the negative
// values UTF-8 bytes can have as plain char.
std::string trim(std::string s) {
    const auto not_space = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), not_space));
    s.erase(std::find_if(s.rbegin(), s.rend(), not_space).base(), s.end());
    return s;
}

// ".json" for a filter whose first pattern is "*.json"; "" when it is anything wilder.
std::string default_extension(const FileFilter& f) {
    if (f.patterns.empty()) return "";
    const std::string& p = f.patterns.front();
    if (p.size() < 3 || p[0] != '*' || p[1] != '.') return "";
    // The search starts after the leading star, so "*.*" is turned down while "*.tar.gz" yields
    // ".tar.gz".
    if (p.find_first_of("*?", 1) != std::string::npos) return "";
    return p.substr(1);
}

Label& row_label(Control& parent, std::string text, std::string name) {
    Label& l = parent.add<Label>(std::move(text), std::move(name));
    l.set_valign(VAlign::Center);
    l.set_font_size(18);
    l.set_color(LIGHT_TEXT);
    l.set_mouse_filter(MouseFilter::Ignore);
    return l;
}

}  // namespace

FileChooser::FileChooser(FileChooserMode mode, std::string title, FileFilter filter, std::string name)
    : Dialog(std::move(title), "", std::move(name)), mode_(mode), filter_(std::move(filter)) {
    set_card_size(SIZE);
    Control& b = body();
    // The height must be above zero or Dialog::layout() treats the body as empty; layout() below
    // then stretches it to fit.
    b.set_size({SIZE.x - 2 * PADDING, 400});

    path_label_ = &row_label(b, "路径：", "PathLabel");
    path_field_ = &b.add<TextField>("", "Path");
    path_field_->on_submitted = [this](const std::string& t) { path_submitted(t); };
    // Leaving the field drops a path that was typed but not submitted.
    path_field_->on_focus_exited = [this] { path_field_->set_text(display_path(folder())); };
    parent_ = &b.add<Button>("上一级", "Parent");
    parent_->set_tooltip("回到上一级文件夹（Backspace）");
    parent_->on_pressed = [this] { go_parent(); };
    new_folder_ = &b.add<Button>("新建文件夹", "NewFolder");
    new_folder_->on_pressed = [this] { ask_new_folder(); };

    entries_label_ = &row_label(b, "文件与文件夹：", "EntriesLabel");
    hidden_toggle_ = &b.add<CheckButton>("显示隐藏项", "ShowHidden");
    hidden_toggle_->set_toggle_mode(true);
    hidden_toggle_->on_toggled = [this](bool on) { set_show_hidden(on); };

    list_ = &b.add<FileList>("Files");
    list_->on_selected = [this](int row) {
        const FolderEntry* e = list_->selected_entry();
        // Selecting a folder, or nothing, leaves the typed name alone.
        if (row >= 0 && e && !e->folder) name_field_->set_text(e->name);
    };
    list_->on_activated = [this](int row) { entry_activated(row); };
    list_->on_parent = [this] { go_parent(); };

    name_label_ = &row_label(b, "文件名：", "NameLabel");
    name_field_ = &b.add<TextField>("", "FileName");
    name_field_->set_max_length(255);
    name_field_->on_submitted = [this](const std::string&) { accept(); };
    filter_choice_ = &b.add<MenuButton>("", "Filter");
    filter_choice_->set_show_selected(true);
    // The order matters: set_folder() and accept() take index 1 to mean all files.
    filter_choice_->add_item(filter_.label());
    filter_choice_->add_item("所有文件 (*)");
    filter_choice_->select(0);
    filter_choice_->on_item_selected = [this](int) { refresh(); };

    // A child of the card, not the body, because it shares the button row below the body.
    message_ = &card().add<Label>("", "Message");
    message_->set_valign(VAlign::Center);
    message_->set_font_size(17);
    message_->set_color(WARNING_TEXT);
    message_->set_autowrap(true);
    message_->set_mouse_filter(MouseFilter::Ignore);

    // Does not close by itself, since accept() may refuse the name or only open a folder; choose()
    // does the closing.
    ok_ = &add_button(mode == FileChooserMode::Save ? "保存" : "打开", [this] { accept(); }, true, false);
    ok_->set_name("Ok");
    add_cancel_button("取消");
}

void FileChooser::open_at(const fs::path& start, std::string file_name) {
    set_folder(start);
    name_field_->set_text(file_name);
    // Comes before the focus calls below, because popup() gives focus to the default button.
    popup();
    if (mode_ == FileChooserMode::Save) {
        list_->select_name(file_name);
        // Set again after select_name(), so the field holds the given name whatever on_selected
        // wrote.
        name_field_->set_text(file_name);
        name_field_->grab_focus();
        // The part before the extension is selected, so typing renames and keeps ".json".
        const std::u32string chars = utf8_decode(file_name);
        // Counted in code points, not bytes: in "关卡.json" the dot is at 2, not 6. With no dot, or
        // only a leading one, the whole name gets selected.
        const size_t dot = chars.rfind(U'.');
        name_field_->model().move_to(0);
        name_field_->model().move_to(dot == std::u32string::npos || dot == 0 ? chars.size() : dot, true);
    } else {
        list_->grab_focus();
    }
}

// The folder shown can differ from the one asked for, so everything after the first line uses
// shown. The argument may belong to the listing being replaced, as when accept() passes an entry's
// path, and must not be read after set_listing().
void FileChooser::set_folder(const fs::path& f) {
    const fs::path shown = nearest_existing_folder(f);
    const bool all = filter_choice_->selected() == 1;
    list_->set_listing(read_folder(shown, all ? FileFilter{} : filter_, show_hidden_));
    path_field_->set_text(display_path(shown));
    parent_->set_disabled(shown == shown.root_path());
    // Clears the last message, so a caller with something to say must say it after this call.
    say("");
}

void FileChooser::refresh() {
    const FolderEntry* e = list_->selected_entry();
    // Copied because set_folder() replaces the listing; the entry is found again by name, as its
    // row may have changed.
    const std::string keep = e ? e->name : "";
    set_folder(folder());
    if (!keep.empty()) list_->select_name(keep);
}

void FileChooser::set_show_hidden(bool on) {
    show_hidden_ = on;
    // When the toggle itself made the call, its state already matches and is left alone.
    if (hidden_toggle_->button_pressed() != on) hidden_toggle_->set_button_pressed(on, false);
    refresh();
}

void FileChooser::set_read_only(bool on) { new_folder_->set_disabled(on); }

void FileChooser::go_parent() {
    const fs::path here = folder();
    if (here == here.root_path()) return;
    // Going up from /a/b shows /a with "b" selected, so the user keeps their place.
    const std::string came_from = display_path(here.filename());
    set_folder(here.parent_path());
    list_->select_name(came_from);
}

void FileChooser::say(std::string text) { message_->set_text(std::move(text)); }

// Relative input counts from the folder shown: "../x.json" typed in /a/b gives /a/x.json. The ".."
// is removed from the text alone, without following symbolic links.
fs::path FileChooser::resolve(const std::string& typed) const {
    fs::path p(typed);
    if (!p.is_absolute()) p = folder() / p;
    return p.lexically_normal();
}

void FileChooser::entry_activated(int row) {
    if (row < 0 || row >= list_->count()) return;
    // A copy, because set_folder() replaces the listing this entry lives in.
    const FolderEntry e = list_->listing().entries[row];
    if (e.folder) {
        set_folder(e.path);
        return;
    }
    name_field_->set_text(e.name);
    // Takes the same route as a typed name, so activating an existing file in Save mode asks
    // before replacing it.
    accept();
}

void FileChooser::path_submitted(const std::string& text) {
    const fs::path p = resolve(trim(text));
    // The error_code overloads make a failed lookup read as false instead of throwing.
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
        set_folder(p);
        list_->grab_focus();
        return;
    }
    if (fs::is_regular_file(p, ec) && fs::is_directory(p.parent_path(), ec)) {
        // A path to a file: show its folder and take its name.
        set_folder(p.parent_path());
        list_->select_name(display_path(p.filename()));
        name_field_->set_text(display_path(p.filename()));
        name_field_->grab_focus();
        return;
    }
    path_field_->set_text(display_path(folder()));
    say(std::string(MSG_NO_SUCH_FOLDER) + trim(text));
}

void FileChooser::accept() {
    say("");
    const std::string typed = trim(name_field_->text());
    if (typed.empty()) {
        // With no name typed, a selected folder is opened instead.
        if (const FolderEntry* e = list_->selected_entry(); e && e->folder) {
            set_folder(e->path);
            return;
        }
        say(std::string(MSG_NAME_NEEDED));
        return;
    }
    fs::path target = resolve(typed);
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        // A typed folder name (or "..") opens that folder; the name field keeps nothing of it.
        set_folder(target);
        name_field_->set_text("");
        return;
    }
    if (mode_ == FileChooserMode::Open) {
        if (fs::is_regular_file(target, ec)) choose(target);
        else say(std::string(MSG_NO_SUCH_FILE) + typed);
        return;
    }
    const bool all = filter_choice_->selected() == 1;
    // With "*.json" as the first pattern, "level" becomes "level.json", while "level.txt" stays as
    // typed.
    if (!all && !target.has_extension()) target += default_extension(filter_);
    if (!fs::is_directory(target.parent_path(), ec)) {
        say(std::string(MSG_NO_SUCH_FOLDER) + display_path(target.parent_path()));
        return;
    }
    const fs::file_status st = fs::status(target, ec);
    if (fs::is_regular_file(st)) {
        ask_overwrite(target);
        return;
    }
    // Typing "level" gets here when a folder is named "level.json", since the folder test above
    // ran before the extension was added.
    if (fs::exists(st)) {
        say(std::string(MSG_NOT_A_FILE));
        return;
    }
    choose(target);
}

void FileChooser::choose(const fs::path& path) {
    // Copied before close(), which runs on_closed first and may queue this chooser for freeing;
    // the receiver therefore runs with the chooser already closed.
    auto chosen = on_file_chosen;
    close();
    if (chosen) chosen(path);
}

Dialog& FileChooser::make_question(std::string title, std::string text) {
    if (Dialog* old = question_.get()) old->close();
    Dialog& q = add<Dialog>(std::move(title), std::move(text), "Question");
    q.set_theme(theme());
    // Must be set before the caller adds buttons, because add_button() applies it as each one is
    // made.
    q.style_button = style_button;
    q.set_min_button_size({100, 42});
    q.set_card_size({580, 0});
    question_ = &q;
    return q;
}

void FileChooser::ask_overwrite(const fs::path& path) {
    Dialog& q = make_question("替换已有文件？", "“" + display_path(path.filename()) +
                                                    "”已经存在。\n保存会用当前关卡替换它。");
    // The path is captured by value, as the question outlives this call. After choose() has closed
    // the chooser, the button closes the question too.
    q.add_button("替换", [this, path] { choose(path); }, true);
    q.add_cancel_button("取消");
    q.popup();
}

void FileChooser::ask_new_folder() {
    if (new_folder_->disabled()) return;
    // A root folder has no filename, so its whole path is shown instead.
    Dialog& q = make_question("新建文件夹", "在“" + display_path(folder().filename().empty() ? folder() : folder().filename()) +
                                                "”里新建：");
    TextField& field = q.body().add<TextField>("新建文件夹", "FolderName");
    field.set_max_length(255);
    q.body().set_size({580 - 2 * PADDING, 44});
    field.set_rect({0, 0, 580 - 2 * PADDING, 44});
    field.on_submitted = [this](const std::string& t) { create_folder(t); };
    // The reference stays valid because the question owns both the field and this button. The
    // button does not close the question, so a refused name can be corrected.
    q.add_button("创建", [this, &field] { create_folder(field.text()); }, true, false);
    q.add_cancel_button("取消");
    q.popup();
    field.grab_focus();
    field.model().select_all();
}

void FileChooser::create_folder(const std::string& typed) {
    Dialog* q = question_.get();
    const std::string name = trim(typed);
    // A refusal replaces the question's text and leaves it open.
    auto refuse = [q](std::string_view why) {
        if (q) q->set_text(std::string(why));
    };
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        refuse(MSG_BAD_FOLDER_NAME);
        return;
    }
    const fs::path p = folder() / name;
    std::error_code ec;
    // Looks at a link itself, not its target, so a dangling link also counts as taken.
    if (fs::exists(fs::symlink_status(p, ec))) {
        refuse(MSG_FOLDER_EXISTS);
        return;
    }
    // A false result without an error means the folder appeared since the check above, and is
    // refused as well.
    if (!fs::create_directory(p, ec) || ec) {
        refuse(MSG_FOLDER_FAILED);
        return;
    }
    if (q) q->close();
    // The list must be read again before the new folder can be selected in it.
    refresh();
    list_->select_name(display_path(p.filename()));
    list_->grab_focus();
}

void FileChooser::layout() {
    // Runs first, because everything below is measured from the card, body and button row it
    // places.
    Dialog::layout();
    Control& b = body();
    const double w = b.size().x;
    // The body fills the card between the title and the button row.
    const double button_top = ok_->position().y;
    const double h = std::max(200.0, button_top - 18.0 - b.position().y);
    b.set_size({w, h});

    const double gap = 10.0;
    path_label_->set_rect({0, 0, 60, ROW});
    new_folder_->set_rect({w - 128, 0, 128, ROW});
    // The row is built from the right and the path field takes what is left. For w = 700 the
    // buttons start at 572 and 462, and the field is 388 wide.
    parent_->set_rect({w - 128 - gap - 100, 0, 100, ROW});
    path_field_->set_rect({64, 0, parent_->position().x - gap - 64, ROW});

    entries_label_->set_rect({0, ROW + 12, 300, 32});
    hidden_toggle_->set_rect({w - 176, ROW + 10, 176, 36});

    const double list_top = ROW + 52;
    const double name_top = h - ROW;
    // For h = 402 the name row starts at 360 and the list at 94, so the list is 254 high.
    list_->set_rect({0, list_top, w, name_top - 12 - list_top});

    name_label_->set_rect({0, name_top, 80, ROW});
    filter_choice_->set_rect({w - 230, name_top, 230, ROW});
    name_field_->set_rect({84, name_top, filter_choice_->position().x - gap - 84, ROW});

    // The buttons sit at the right of their row; the message takes the rest of it.
    const std::vector<Button*>& row = buttons();
    // Replaces the centred row, walking backwards so the last button ends up rightmost. In a 760
    // card with two 100-wide buttons they land at 630 and 516, and x finishes at 502.
    double x = card().size().x - PADDING;
    for (auto it = row.rbegin(); it != row.rend(); ++it) {
        x -= (*it)->size().x;
        (*it)->set_position({x, button_top});
        x -= 14.0;
    }
    message_->set_rect({PADDING, button_top - 6, std::max(40.0, x - PADDING - 10), (*row.begin())->size().y + 12});
}

}  // namespace yw::ui
