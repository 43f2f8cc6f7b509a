// The file chooser on a temporary folder tree: what a folder lists and in which order, the
// filter, browsing with the mouse and the keyboard, saving (proposed name, extension, the
// overwrite question), opening, new folders, and folders that cannot be read.

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/utf8.h"
#include "ui/file_chooser.h"
#include "ui/ui_root.h"
#include "ui_test_util.h"

namespace yw::ui {
namespace {

namespace fs = std::filesystem;
using test::key;

// Builds a small folder tree on disk and drives the file chooser over it, first through the plain
// functions that list, filter and sort, then through the whole dialog with simulated mouse and
// keyboard input. The FolderTree fixture makes and removes the tree; Chooser adds an interface
// root, opens a dialog on it and records the chosen paths. Interface time moves only when a test
// calls ui.update, and that decides whether two clicks count as a double click. Choosing a file or
// cancelling frees the dialog, so tests then look at the fixture's last and chosen instead of the
// reference they were given. This helper flattens a listing to names, with a slash after folders,
// so that order and kind can be compared at once.
std::vector<std::string> names(const FolderListing& l) {
    std::vector<std::string> out;
    for (const FolderEntry& e : l.entries) out.push_back(e.folder ? e.name + "/" : e.name);
    return out;
}

// The temporary stream closes at the end of the statement, so the file is complete when the call
// returns. The parent folder must already exist, as a stream does not create one.
void touch(const fs::path& p, std::string_view text = "{}") { std::ofstream(p) << text; }

// The root folder's name holds the process id and the test's name, so tests running in parallel do
// not share a tree. SetUp first removes what an interrupted run with the same name may have left.
struct FolderTree : ::testing::Test {
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("yw_chooser_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // Folders come before files because the files are written into them; "sub/inner" creates
        // both levels.
        for (const char* d : {"b_folder", "A_folder", ".hidden", "sub/inner"}) fs::create_directories(root / d);
        for (const char* f : {"level_10.json", "level_2.json", "Notes.JSON", "readme.txt", ".secret.json",
                              "sub/inner/deep.json"})
            touch(root / f);
    }
    void TearDown() override {
        std::error_code ec;
        // Some tests take all permissions from "locked", and an ordinary user could not delete its
        // contents like that, so they are given back first. The error code keeps this from
        // throwing in the tests that have no such folder.
        fs::permissions(root / "locked", fs::perms::owner_all, ec);
        fs::remove_all(root, ec);
    }
};

TEST_F(FolderTree, ListingPutsFoldersFirstInNaturalOrderAndFiltersFiles) {
    // The part before the semicolon is the pattern and the part after it is the label.
    const FileFilter json = FileFilter::parse("*.json ; 关卡布局");
    // Names compare without case and numbers by value: 2 comes before 10, and "level" before
    // "Notes". The dot entries and readme.txt are left out.
    EXPECT_EQ(names(read_folder(root, json)),
              (std::vector<std::string>{"A_folder/", "b_folder/", "sub/", "level_2.json", "level_10.json",
                                        "Notes.JSON"}));
    // The third argument lets hidden entries in, and the leading dot sorts ahead of the letters.
    EXPECT_EQ(names(read_folder(root, json, true)).front(), ".hidden/");
    // A filter without patterns lets all files through, so readme.txt now follows Notes.JSON.
    EXPECT_EQ(names(read_folder(root, FileFilter{})).back(), "readme.txt");

    // Gone, or not a folder at all: a message, no entries, no exception.
    for (const fs::path& p : {root / "nowhere", root / "readme.txt"}) {
        const FolderListing l = read_folder(p, json);
        EXPECT_TRUE(l.entries.empty());
        EXPECT_EQ(l.error, MSG_FOLDER_MISSING) << p;
    }
    // Two missing levels are climbed, not just one.
    EXPECT_EQ(nearest_existing_folder(root / "nowhere" / "deeper"), root);
}

// Root reads every folder, so the refusal is checked in a child that has given up root.
TEST_F(FolderTree, AFolderWithoutReadPermissionGivesAMessage) {
    // The inner folder gives "locked" something to list, so an empty result means that reading was
    // refused and not that there was nothing to find.
    fs::create_directories(root / "locked" / "in");
    fs::permissions(root / "locked", fs::perms::none);
    // Giving up root cannot be undone within a process, so it happens in a child and the test
    // runner keeps its rights.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child leaves through _exit, which skips the exit handlers and buffered output it
        // inherited from the test runner. Status 2 marks a failed change of user, 1 a wrong
        // listing and 0 success.
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(2);
        const FolderListing l = read_folder(root / "locked", FileFilter{});
        ::_exit(l.entries.empty() && l.error.starts_with(MSG_FOLDER_UNREADABLE) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not drop root";
}

TEST(FileFilter, ParsesMatchesAndLabels) {
    const FileFilter f = FileFilter::parse("*.json ; 关卡布局");
    EXPECT_EQ(f.patterns, (std::vector<std::string>{"*.json"}));
    EXPECT_EQ(f.label(), "关卡布局 (*.json)");
    struct Case {
        const char* name;
        bool ok;
    };
    // The star also matches nothing, so ".json" passes, while "ajson" lacks the dot and
    // "a.json.bak" does not end with the pattern.
    for (const Case c : {Case{"a.json", true}, {"A.JSON", true}, {".json", true}, {"a.json.bak", false},
                         {"ajson", false}, {"关卡.json", true}})
        EXPECT_EQ(f.matches(c.name), c.ok) << c.name;
    EXPECT_TRUE(FileFilter::parse("*.png, *.jpg").matches("x.jpg"));
    EXPECT_TRUE(FileFilter{}.matches("anything"));
}

TEST(NaturalOrder, NumbersByValueLettersWithoutCase) {
    EXPECT_TRUE(natural_less("level_2", "level_10"));
    EXPECT_FALSE(natural_less("level_10", "level_2"));
    EXPECT_TRUE(natural_less("apple", "Banana"));
    // The two numbers are equal in value, yet exactly one direction must be true; otherwise the
    // two names would tie and their order in the list would not be settled.
    EXPECT_TRUE(natural_less("a1", "a01") != natural_less("a01", "a1"));  // still a strict order
    EXPECT_FALSE(natural_less("same", "same"));
}

// The callback given to a chooser writes into this fixture, so chosen can still be read after the
// chooser is gone.
struct Chooser : FolderTree {
    UiRoot ui;
    std::vector<fs::path> chosen;
    Ref<FileChooser> last;  // turns null once the chooser has closed and been freed

    // Opens a chooser and lets a second of interface time pass before the test acts on it. The
    // returned reference is valid only until the chooser closes; after that, use last, which
    // follows the most recently opened one.
    FileChooser& open(FileChooserMode mode, const fs::path& start, std::string name = "") {
        auto& c = ui.root().add<FileChooser>(mode, mode == FileChooserMode::Save ? "保存关卡布局" : "读取关卡布局",
                                             FileFilter::parse("*.json ; 关卡布局"));
        c.on_file_chosen = [this](const fs::path& p) { chosen.push_back(p); };
        c.open_at(start, std::move(name));
        ui.update(1.0);
        last = &c;
        return c;
    }
    // The centre of a list row, on the canvas.
    Vec2 row_point(FileChooser& c, int row) {
        // Half a row is added to hit the middle of the row: row 2 lies 2.5 row heights below the
        // padding. Scrolling is not counted, so this suits a list that is still at its top.
        return c.list().to_global({100, FileList::PADDING + (row + 0.5) * FileList::ROW_HEIGHT});
    }
    // No time passes between press and release, nor between two calls in a row, so calling this
    // twice on a row makes a double click.
    void click(Vec2 p) {
        ui.input(test::down(p));
        ui.input(test::up(p));
    }
    // Sends one event per code point and not per byte, so Chinese text arrives as whole
    // characters.
    void type(std::string_view s) {
        for (char32_t c : utf8_decode(s)) ui.input(test::text(c));
    }
};

TEST_F(Chooser, LooksLikeItsDialog) {
    FileChooser& c = open(FileChooserMode::Open, root);
    EXPECT_EQ(c.card().size(), FileChooser::SIZE);
    EXPECT_EQ(c.title_label().text(), "读取关卡布局");
    EXPECT_EQ(c.ok_button().text(), "打开");
    EXPECT_EQ(c.find_as<MenuButton>("Filter")->text(), "关卡布局 (*.json)");
    EXPECT_EQ(c.path_field().text(), root.string());
    // Every part lies inside the card and the list has room for rows.
    const Rect card = c.card().global_rect();
    // The casts give parts of different widget types one common pointer type, which the list needs
    // for its elements.
    for (Control* part : {static_cast<Control*>(&c.list()), static_cast<Control*>(&c.name_field()),
                          static_cast<Control*>(&c.ok_button()), static_cast<Control*>(&c.parent_button())}) {
        const Rect r = part->global_rect();
        EXPECT_TRUE(r.x >= card.x && r.y >= card.y && r.right() <= card.right() && r.bottom() <= card.bottom())
            << part->name();
    }
    EXPECT_GE(c.list().visible_rows(), 8);
}

TEST_F(Chooser, MouseBrowsesFoldersAndOpensAFileWithADoubleClick) {
    FileChooser& c = open(FileChooserMode::Open, root);
    // One click selects; a second click later is another single click; a quick one opens.
    click(row_point(c, 2));
    // Row 2 is "sub", after A_folder and b_folder.
    EXPECT_EQ(c.list().selected(), 2);
    // A second is longer than the double-click interval, so the next click starts afresh. Without
    // it the folder would open one click too early.
    ui.update(1.0);
    click(row_point(c, 2));
    EXPECT_EQ(c.folder(), root);
    click(row_point(c, 2));
    ASSERT_EQ(c.folder(), root / "sub");
    // Separates the double click that opened "sub" from the next one; both would otherwise belong
    // to one quick run of clicks.
    ui.update(1.0);
    click(row_point(c, 0));
    click(row_point(c, 0));
    ASSERT_EQ(c.folder(), root / "sub" / "inner");
    ui.update(1.0);
    // A file: a click fills the name, a double click chooses it and closes the chooser.
    click(row_point(c, 0));
    EXPECT_EQ(c.name_field().text(), "deep.json");
    click(row_point(c, 0));
    EXPECT_EQ(chosen, (std::vector<fs::path>{root / "sub" / "inner" / "deep.json"}));
    EXPECT_EQ(last.get(), nullptr) << "closed";
}

TEST_F(Chooser, KeyboardWalksTheTree) {
    FileChooser& c = open(FileChooserMode::Open, root);
    ASSERT_TRUE(c.list().has_focus());
    // The first Down lands on row 0 and the second on row 1.
    ui.input(key(Key::Down));
    ui.input(key(Key::Down));
    EXPECT_EQ(c.list().selected_entry()->name, "b_folder");
    ui.input(key(Key::End));
    ui.input(key(Key::Up));
    EXPECT_EQ(c.list().selected_entry()->name, "level_10.json");
    // The search wraps round: only Notes.JSON follows level_10.json, so it goes on from the top
    // and finds "sub".
    ui.input(test::text(U's'));  // jumps to the next entry starting with s
    EXPECT_EQ(c.list().selected_entry()->name, "sub");
    ui.input(key(Key::Enter));
    EXPECT_EQ(c.folder(), root / "sub");
    // Backspace goes up and keeps the folder it came from selected.
    ui.input(key(Key::Backspace));
    EXPECT_EQ(c.folder(), root);
    EXPECT_EQ(c.list().selected_entry()->name, "sub");
    ui.input(key(Key::Home));
    ui.input(key(Key::Escape));
    EXPECT_EQ(last.get(), nullptr) << "closed";
    EXPECT_TRUE(chosen.empty());
}

TEST_F(Chooser, ParentReachesTheRootOfTheFileSystem) {
    FileChooser& c = open(FileChooserMode::Open, root / "sub" / "inner");
    // The limit of 64 ends the loop even if the button never becomes disabled.
    for (int i = 0; i < 64 && !c.parent_button().disabled(); ++i) click(c.parent_button().global_rect().center());
    EXPECT_EQ(c.folder(), fs::path("/"));
    EXPECT_TRUE(c.parent_button().disabled());
    // The path field takes a typed folder.
    c.path_field().grab_focus();
    // With everything selected, typing replaces the old path instead of adding to it.
    c.path_field().model().select_all();
    type((root / "b_folder").string());
    ui.input(key(Key::Enter));
    EXPECT_EQ(c.folder(), root / "b_folder");
    c.path_field().grab_focus();
    c.path_field().model().select_all();
    type((root / "missing").string());
    ui.input(key(Key::Enter));
    // A path that does not exist leaves the folder as it was and is named in the message.
    EXPECT_EQ(c.folder(), root / "b_folder");
    EXPECT_EQ(c.message().text(), std::string(MSG_NO_SUCH_FOLDER) + (root / "missing").string());
}

TEST_F(Chooser, WheelScrollsALongFolder) {
    fs::create_directories(root / "many");
    for (int i = 0; i < 120; ++i) touch(root / "many" / ("l" + std::to_string(i) + ".json"));
    FileChooser& c = open(FileChooserMode::Open, root / "many");
    ASSERT_EQ(c.list().count(), 120);
    const Vec2 mid = c.list().global_rect().center();
    // A negative amount scrolls down, here by two notches of WHEEL_ROWS rows each.
    ui.input(test::wheel(mid, -2));
    EXPECT_EQ(c.list().scroll(), 2 * FileList::WHEEL_ROWS * FileList::ROW_HEIGHT);
    // Far more notches than needed, to show that the scroll stops at its maximum.
    for (int i = 0; i < 100; ++i) ui.input(test::wheel(mid, -1));
    EXPECT_EQ(c.list().scroll(), c.list().max_scroll());
    ui.input(key(Key::Home));
    EXPECT_EQ(c.list().scroll(), 0.0);
    ui.input(key(Key::PageDown));
    // How many rows a page holds depends on the list's height, so only a lower bound is checked.
    EXPECT_GT(c.list().selected(), 5);
}

TEST_F(Chooser, SavingProposesANameAddsTheExtensionAndAsksBeforeReplacing) {
    FileChooser& c = open(FileChooserMode::Save, root, "level_1700000000.json");
    EXPECT_EQ(c.title_label().text(), "保存关卡布局");
    EXPECT_EQ(c.ok_button().text(), "保存");
    ASSERT_TRUE(c.name_field().has_focus());
    // Only the stem is selected, so that typing a new name leaves the extension in place.
    EXPECT_EQ(c.name_field().model().selected_text(), "level_1700000000");
    // Typing replaces the stem; Enter saves to the new name with ".json" kept.
    type("tower");
    ui.input(key(Key::Enter));
    ASSERT_EQ(chosen, (std::vector<fs::path>{root / "tower.json"}));

    chosen.clear();
    FileChooser& again = open(FileChooserMode::Save, root, "x.json");
    // The completed name, level_2.json, already exists in the tree, which is what brings up the
    // question.
    again.name_field().set_text("level_2");  // no extension: the filter's is added
    click(again.ok_button().global_rect().center());
    ASSERT_NE(again.question(), nullptr);
    EXPECT_NE(again.question()->text_label().text().find("level_2.json"), std::string::npos);
    EXPECT_TRUE(chosen.empty());
    // The question on top takes this Escape; the chooser beneath does not close with it.
    ui.input(key(Key::Escape));  // "取消": nothing saved, the chooser stays
    ui.update(0.1);
    EXPECT_TRUE(again.is_open());
    EXPECT_TRUE(chosen.empty());
    click(again.ok_button().global_rect().center());
    ASSERT_NE(again.question(), nullptr);
    ui.update(1.0);
    click(again.question()->buttons().front()->global_rect().center());  // "替换"
    EXPECT_EQ(chosen, (std::vector<fs::path>{root / "level_2.json"}));
    EXPECT_EQ(last.get(), nullptr) << "closed";
}

TEST_F(Chooser, TypedNamesOpenFoldersOrRefuse) {
    FileChooser& c = open(FileChooserMode::Open, root);
    struct Case {
        const char* typed;
        fs::path folder;
        std::string message;
    };
    // The order matters, since the cases share one chooser: ".." leads back to the root only
    // because "sub" was opened just before.
    const Case cases[] = {
        {"sub", root / "sub", ""},
        {"..", root, ""},
        {"nothing.json", root, std::string(MSG_NO_SUCH_FILE) + "nothing.json"},
        {"", root, std::string(MSG_NAME_NEEDED)},
    };
    for (const Case& k : cases) {
        c.name_field().set_text(k.typed);
        c.accept();
        EXPECT_EQ(c.folder(), k.folder) << k.typed;
        EXPECT_EQ(c.message().text(), k.message) << k.typed;
    }
    EXPECT_TRUE(chosen.empty());
    // A typed path may hold several levels and is taken from the folder on show.
    c.name_field().set_text("sub/inner/deep.json");
    c.accept();
    EXPECT_EQ(chosen, (std::vector<fs::path>{root / "sub" / "inner" / "deep.json"}));
}

TEST_F(Chooser, NewFolderIsCreatedAndSelected) {
    FileChooser& c = open(FileChooserMode::Save, root, "a.json");
    click(c.new_folder_button().global_rect().center());
    Dialog* q = c.question();
    ASSERT_NE(q, nullptr);
    type("关卡");  // replaces the selected default name
    ui.input(key(Key::Enter));
    ui.update(0.1);
    EXPECT_TRUE(fs::is_directory(root / "关卡"));
    EXPECT_EQ(c.list().selected_entry()->name, "关卡");

    click(c.new_folder_button().global_rect().center());
    // "sub" is already in the tree, so a dialog with a message remains instead of a new folder.
    type("sub");
    ui.input(key(Key::Enter));
    ASSERT_NE(c.question(), nullptr);
    EXPECT_EQ(c.question()->text_label().text(), MSG_FOLDER_EXISTS);
}

TEST_F(Chooser, UnreadableFolderShowsWhyAndStaysBrowsable) {
    fs::create_directories(root / "locked" / "in");
    fs::permissions(root / "locked", fs::perms::none);
    std::error_code ec;
    // An iterator that fails to open equals the end iterator. One that differs from it has found
    // "in", so this user can read the folder in spite of its permissions and the test would prove
    // nothing.
    if (fs::directory_iterator(root / "locked", ec) != fs::directory_iterator())
        GTEST_SKIP() << "this user reads any folder (root)";
    FileChooser& c = open(FileChooserMode::Open, root);
    ASSERT_TRUE(c.list().select_name("locked"));
    ui.input(key(Key::Enter));
    // The chooser does enter the folder and shows an empty list with the reason, so Backspace
    // still has a parent to go to.
    EXPECT_EQ(c.folder(), root / "locked");
    EXPECT_EQ(c.list().count(), 0);
    EXPECT_NE(c.list().listing().error.find(MSG_FOLDER_UNREADABLE), std::string::npos);
    ui.input(key(Key::Backspace));
    EXPECT_EQ(c.folder(), root);
}

TEST_F(Chooser, AMissingStartFolderOpensItsNearestAncestor) {
    // Neither "gone" nor "away" exists, so the chooser climbs to the root, and it does so without
    // a message.
    FileChooser& c = open(FileChooserMode::Save, root / "gone" / "away", "level_5.json");
    EXPECT_EQ(c.folder(), root);
    EXPECT_TRUE(c.message().text().empty());
}

}  // namespace
}  // namespace yw::ui
