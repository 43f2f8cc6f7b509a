// Saving and loading level files on a real folder, with a file system that can be made to fail
// at any step of the save: the old file or the new one is always there, complete.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "files/level_document.h"
#include "files/level_storage.h"
#include "files/user_files.h"

namespace yw::files {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test or case, deleted with its contents when the object goes out of
// scope, even if an assertion ends the test early.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string that
        // ends in them, not a literal.
        std::string pattern = (fs::temp_directory_path() / "yw_levels_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error_code overload reports failure without throwing, since an exception leaving a
        // destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    // Every name in the folder, sorted.
    std::vector<std::string> names() const {
        // Directory order is unspecified, so the names are sorted to compare with a fixed list.
        // Since nothing is filtered out, a leftover temporary or backup file makes that comparison
        // fail.
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    fs::path path_;
};

void write_text(const fs::path& path, const std::string& text) {
    // The stream is a temporary that is flushed and closed at the end of the statement, so the
    // file is complete on return. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file gives a marker text, so the comparison fails readably instead of reading an empty
// optional.
std::string text_at(const fs::path& path) { return read_file(path).value_or("<missing>"); }

// The steps of a save that can be told to fail. restore_rename stands for two failures, because
// putting the backup back is only tried after the final rename has failed.
enum class Fail { nothing, create, write, flush, backup_rename, final_rename, restore_rename };

// The real disk, except for the one step told to fail.
class FailingDisk final : public LevelFileSystem {
public:
    explicit FailingDisk(Fail fail) : fail_(fail) {}

    std::unique_ptr<LevelOutput> create(const fs::path& path) override {
        if (fail_ == Fail::create) return nullptr;
        auto real = disk().create(path);
        if (!real) return nullptr;
        // The real file is opened here and then wrapped, so that a later write or flush on it can
        // still fail.
        return std::make_unique<Output>(std::move(real), fail_);
    }
    PathKind kind(const fs::path& path) override { return disk().kind(path); }
    bool rename(const fs::path& from, const fs::path& to) override {
        // The rename steps are told apart by name: into a ".backup_" name is the old file moving
        // aside, from a ".writing_" name is the new file moving in, and from a ".backup_" name is
        // the old file coming back. If the saving code names its files differently, these failures
        // no longer trigger. Only file names are searched, so a parent folder's name cannot match.
        const std::string name = from.filename().string();
        const bool is_temp = name.find(".writing_") != std::string::npos;
        const bool is_backup = name.find(".backup_") != std::string::npos;
        const bool into_backup = to.filename().string().find(".backup_") != std::string::npos;
        if (fail_ == Fail::backup_rename && into_backup) return false;
        // With final_rename only this step fails, and the backup can still be moved back. With
        // restore_rename the check below stops that as well.
        if ((fail_ == Fail::final_rename || fail_ == Fail::restore_rename) && is_temp) {
            return false;
        }
        if (fail_ == Fail::restore_rename && is_backup) return false;
        return disk().rename(from, to);
    }
    // Removal goes to the real disk in every case, so the clean-up after a failed step really
    // happens and the folder listing can check it.
    void remove(const fs::path& path) override { disk().remove(path); }
    LevelFileText read(const fs::path& path, std::uintmax_t limit) override {
        return disk().read(path, limit);
    }
    std::int64_t microseconds() override { return disk().microseconds(); }

private:
    class Output final : public LevelOutput {
    public:
        Output(std::unique_ptr<LevelOutput> real, Fail fail) : real_(std::move(real)), fail_(fail) {}
        bool write(std::string_view bytes) override {
            if (fail_ == Fail::write) {
                // Half the text reaches the disk before the failure.
                real_->write(bytes.substr(0, bytes.size() / 2));
                return false;
            }
            return real_->write(bytes);
        }
        // When flush is the failing step the real flush is skipped, though the whole text was
        // already handed over by write.
        bool flush() override { return fail_ != Fail::flush && real_->flush(); }
        bool close() override { return real_->close(); }

    private:
        // Owns the real output, so the file on disk is held for as long as this wrapper lives.
        std::unique_ptr<LevelOutput> real_;
        Fail fail_;
    };

    Fail fail_;
};

TEST(LevelStorage, SavingOverAFileLeavesTheOldOrTheNewOneCompleteWhateverFails) {
    struct Case {
        Fail fail;
        bool saved;
        std::string message;  // for a backup left behind: the start of the message
    };
    const Case cases[] = {
        {Fail::nothing, true, "已保存："},
        {Fail::create, false, "保存失败：无法写入所选位置"},
        {Fail::write, false, "保存失败：写入未完成，原文件保留"},
        {Fail::flush, false, "保存失败：写入未完成，原文件保留"},
        {Fail::backup_rename, false, "保存失败：原文件无法替换"},
        {Fail::final_rename, false, "保存失败；原文件已保留。"},
        {Fail::restore_rename, false, "保存失败；原文件备份位于："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempFolder folder;
        const fs::path target = folder.path() / "pond.json";
        LevelDocument old_doc;
        old_doc.new_layout();
        const std::string old_text = old_doc.text();
        write_text(target, old_text);

        LevelDocument doc;
        doc.new_layout();
        // The new title makes the two texts differ, so the content found later tells which file
        // survived.
        doc.mutable_layout().title = "新的标题";
        const std::string new_text = doc.text();
        FailingDisk fsys(c.fail);
        const FileStatus status = doc.save(target, fsys);

        EXPECT_EQ(status.ok, c.saved);
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the message begins with the expected text. The full message may go on with a path.
        EXPECT_EQ(status.message.rfind(c.message, 0), 0u) << status.message;
        // Only a completed save marks the document clean. After a failure the changes still count
        // as unsaved.
        EXPECT_EQ(doc.dirty(), !c.saved);
        if (c.saved) {
            EXPECT_EQ(status.message, "已保存：" + target.string());
            EXPECT_EQ(text_at(target), new_text);
            EXPECT_EQ(doc.file_path(), target);
            EXPECT_EQ(folder.names(), std::vector<std::string>{"pond.json"});
        } else if (c.fail == Fail::restore_rename) {
            // The old file could not be put back: it is complete under the name the message gives.
            const fs::path backup = status.message.substr(c.message.size());
            EXPECT_EQ(text_at(backup), old_text);
            // The backup is the only file left: the temporary file is removed even when the old
            // one cannot be put back.
            EXPECT_EQ(folder.names(), std::vector<std::string>{backup.filename().string()});
            // The document had no path before, and a failed save must not give it one.
            EXPECT_TRUE(doc.file_path().empty());
        } else {
            EXPECT_EQ(text_at(target), old_text);
            EXPECT_EQ(folder.names(), std::vector<std::string>{"pond.json"});
            EXPECT_TRUE(doc.file_path().empty());
        }
    }
}

TEST(LevelStorage, SavingANewFileAndItsRefusals) {
    TempFolder folder;
    LevelDocument doc;
    doc.new_layout();
    // The extension is accepted in capitals too, and the file keeps the name exactly as it was
    // given.
    const fs::path target = folder.path() / "Level.JSON";
    EXPECT_TRUE(doc.save(target).ok);
    EXPECT_EQ(text_at(target), doc.text());
    EXPECT_FALSE(doc.dirty());

    // The wrong extension, and a draft the reader would refuse: nothing is written.
    EXPECT_EQ(doc.save(folder.path() / "level.txt").message, MSG_NOT_JSON);
    // A file named just "json" has no extension, so ending in those letters is not enough.
    EXPECT_EQ(doc.save(folder.path() / "json").message, MSG_NOT_JSON);
    // A level needs at least one hint, so this draft breaks a rule of the reader. The save has to
    // find that out before it creates a file.
    doc.mutable_layout().hints.clear();
    EXPECT_EQ(doc.save(folder.path() / "broken.json").message, MSG_BAD_FILE);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Level.JSON"});

    // A level without a door is unfinished but may be kept.
    doc.mutable_layout().hints = {"h"};
    doc.mutable_layout().actors.clear();
    EXPECT_TRUE(doc.save(folder.path() / "no_door.json").ok);

    // A folder under the chosen name is never moved aside; no temporary file stays.
    fs::create_directory(folder.path() / "taken.json");
    EXPECT_EQ(doc.save(folder.path() / "taken.json").message, MSG_CANNOT_REPLACE);
    EXPECT_TRUE(fs::is_directory(folder.path() / "taken.json"));
    // Sorting is by byte value, which puts the capital L before the small letters.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"Level.JSON", "no_door.json", "taken.json"}));

    // A folder that does not exist cannot be written into.
    EXPECT_EQ(doc.save(folder.path() / "missing" / "a.json").message, MSG_CANNOT_CREATE);
}

TEST(LevelStorage, SavingClosesTheOpenChangeFirst) {
    TempFolder folder;
    LevelDocument doc;
    doc.new_layout();
    // Starts a change and leaves it open, as in the middle of a drag. The save has to close it
    // itself.
    doc.begin_change();
    doc.mutable_layout().title = "拖到一半";
    ASSERT_TRUE(doc.save(folder.path() / "a.json").ok);
    EXPECT_FALSE(doc.change_open());
    // The edit becomes one undo step, and saving does not clear the history.
    EXPECT_EQ(doc.undo_steps(), 1u);
}

TEST(LevelStorage, LoadingOpensGoodFilesAndRefusesTheRest) {
    TempFolder folder;
    LevelDocument source;
    source.new_layout();
    source.mutable_layout().title = "读我";
    write_text(folder.path() / "good.json", source.text());
    write_text(folder.path() / "bad.json", "{\"schema\": 3}");
    fs::create_directory(folder.path() / "dir.json");
    // Sparse: two megabytes that take no room on the disk.
    {
        // Creates an empty file and closes it at once, because resize_file needs a file that
        // already exists.
        std::ofstream(folder.path() / "huge.json");
        fs::resize_file(folder.path() / "huge.json", 2 * 1024 * 1024);
    }
    // Exactly the limit is still a file to read (and refuse for its contents).
    {
        std::ofstream(folder.path() / "limit.json");
        // The limit itself is allowed. The file then holds only zero bytes, which are not JSON, so
        // the expected refusal is for its contents and not for its size.
        fs::resize_file(folder.path() / "limit.json", MAX_LEVEL_FILE_BYTES);
    }
    ::mkfifo((folder.path() / "pipe.json").c_str(), 0600);

    LevelDocument doc;
    doc.new_layout();
    // The one document is used for all the refusals, so each pass also checks that the earlier
    // ones changed nothing. It is new and unsaved, which is why it must still be dirty after each
    // of them.
    const std::string before = doc.text();
    struct Case {
        const char* name;
        std::string_view message;
    };
    // The pipe has no writer, so simply opening it for reading would block the test. It has to be
    // refused by its kind, like the folder.
    const Case refusals[] = {
        {"missing.json", MSG_CANNOT_OPEN}, {"dir.json", MSG_CANNOT_OPEN},
        {"pipe.json", MSG_CANNOT_OPEN},    {"huge.json", MSG_TOO_LARGE},
        {"limit.json", MSG_BAD_FILE},      {"bad.json", MSG_BAD_FILE},
    };
    for (const Case& c : refusals) {
        const FileStatus status = doc.load(folder.path() / c.name);
        EXPECT_FALSE(status.ok) << c.name;
        EXPECT_EQ(status.message, c.message) << c.name;
        EXPECT_EQ(doc.text(), before) << c.name;
        EXPECT_TRUE(doc.dirty()) << c.name;
    }

    const FileStatus status = doc.load(folder.path() / "good.json");
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.message, "已读取：" + (folder.path() / "good.json").string());
    EXPECT_EQ(doc.layout().title, "读我");
    EXPECT_FALSE(doc.dirty());
    EXPECT_EQ(doc.file_path(), folder.path() / "good.json");
    // A loaded file starts with an empty history, so undo cannot lead back into the document it
    // replaced.
    EXPECT_EQ(doc.undo_steps(), 0u);
}

TEST(LevelStorage, TheLevelsFolderLivesInTheDataDirectory) {
    TempFolder folder;
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied now because setenv may invalidate the pointer from getenv. After that,
    // the pointer only tells whether the variable was set, so that a set but empty one is restored
    // as empty and not removed.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    // These checks use EXPECT and not ASSERT, so a failure still reaches the code that restores
    // the variable. Otherwise later tests in this process would use a folder that is already
    // deleted.
    EXPECT_EQ(levels_dir(), folder.path() / "yingwei" / "levels");
    // The folder is new, so both the yingwei level and the levels folder below it have to be
    // created.
    EXPECT_TRUE(ensure_levels_dir());
    EXPECT_TRUE(fs::is_directory(folder.path() / "yingwei" / "levels"));
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    // regex_match compares the whole name, so nothing may stand before or after the pattern:
    // level_1234567890.json fits, while nine digits would be too few.
    EXPECT_TRUE(std::regex_match(proposed_level_file_name(), std::regex("level_[0-9]{10,}\\.json")));
}

}  // namespace
}  // namespace yw::files
