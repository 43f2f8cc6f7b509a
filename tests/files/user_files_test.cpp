/*
 * Real files, links, pipes and locks are used here to check the rules that per-user files follow
 * on disk. The first tests cover the free functions: where the data folder lies, and writes that
 * replace a file whole or not at all. The rest drive UserFile, where a read finds the file's state
 * and clears old temporaries, the caller may mark the text as damaged, and a save acts on both. A
 * save refuses to replace what could not be read, keeps damaged text aside first, and writes
 * through links.
 */
#include "files/user_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using namespace yw::files;

namespace {

// Gives each test an empty folder of its own. Several tests compare the full list of names in it,
// so nothing else may write there.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("yw_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

using UserFiles = TempDir;

TEST_F(UserFiles, DataDirFollowsXdgAndFallsBackToHome) {
    // The value is copied into a string because the pointer from getenv may no longer be valid
    // once setenv changes the variable.
    std::string old_xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    EXPECT_EQ(data_dir(), dir / "yingwei");
    // A relative path is not accepted in XDG_DATA_HOME, so the result has to come from HOME
    // instead.
    setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
    setenv("HOME", "/home/frog", 1);
    EXPECT_EQ(data_dir(), fs::path("/home/frog/.local/share/yingwei"));
    if (old_xdg.empty()) unsetenv("XDG_DATA_HOME"); else setenv("XDG_DATA_HOME", old_xdg.c_str(), 1);
}

TEST_F(UserFiles, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    fs::path file = dir / "nested" / "progress.json";
    ASSERT_TRUE(write_file_atomic(file, "{\"a\":true}"));
    // The second text is shorter than the first, so a write that only overwrote the start of the
    // file would leave a tail behind.
    ASSERT_TRUE(write_file_atomic(file, "{}"));
    EXPECT_EQ(read_file(file).value(), "{}");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(file.parent_path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(UserFiles, FailedWriteKeepsTheOldFile) {
    fs::path file = dir / "keep.json";
    ASSERT_TRUE(write_file_atomic(file, "old"));
    // A folder where the temporary file would go cannot be created under a plain file.
    EXPECT_FALSE(write_file_atomic(file / "child.json", "new"));
    EXPECT_EQ(read_file(file).value(), "old");
    EXPECT_FALSE(read_file(dir / "missing.json").has_value());
}

void put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

TEST_F(UserFiles, FileThatCannotBeReadIsNeverReplaced) {
    // make puts something unreadable at the path, and still_there checks afterwards that it was
    // not replaced. Both are plain function pointers, so the lambdas in the table cannot capture
    // anything.
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        bool (*still_there)(const fs::path&);
    };
    // A plain open for reading on a pipe waits until someone writes, so the read has to notice the
    // pipe without hanging. The link points to its own name, so resolving it can never end and the
    // open fails.
    const Case cases[] = {
        {"folder", [](const fs::path& f) { fs::create_directories(f / "inside"); },
         [](const fs::path& f) { return fs::is_directory(f / "inside"); }},
        // A pipe must not block the start either.
        {"pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         [](const fs::path& f) { return fs::is_fifo(f); }},
        // Opening fails (as it does without permission, which root cannot be shown).
        {"link loop", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
         [](const fs::path& f) { return fs::is_symlink(f); }},
        {"no permission",
         [](const fs::path& f) {
             put(f, R"({"learn_walk":true})");
             fs::permissions(f, fs::perms::none);
         },
         [](const fs::path& f) {
             // The mode is checked before it is changed, since the next line has to grant read
             // access in order to look at the contents.
             if (fs::status(f).permissions() != fs::perms::none) return false;
             fs::permissions(f, fs::perms::owner_read);
             return read_file(f) == std::optional<std::string>(R"({"learn_walk":true})");
         }},
    };
    for (const Case& c : cases) {
        // Permissions mean nothing to root: that case needs an ordinary user.
        if (std::string(c.name) == "no permission" && ::geteuid() == 0) continue;
        const fs::path file = dir / c.name;
        c.make(file);
        // The read finds the file unreadable, and the save through the same object then has to
        // fail because of that state.
        UserFile f(file);
        EXPECT_FALSE(f.read().has_value()) << c.name;
        EXPECT_EQ(f.state(), UserFile::State::unreadable) << c.name;
        EXPECT_FALSE(f.save("{}")) << c.name;
        EXPECT_FALSE(UserFile(file).save("{}")) << c.name << ": a save without a read probes first";
        EXPECT_TRUE(c.still_there(file)) << c.name;
    }
}

TEST_F(UserFiles, DamagedFileIsKeptAsideOnceBeforeTheFirstSave) {
    const fs::path file = dir / "seen.json";
    put(file, "{\"broken");
    UserFile f(file);
    const std::string text = f.read().value();
    // Reading does not judge the contents. The caller, who knows the format, reports the damage
    // and hands over the text it was found in.
    f.mark_damaged(text);
    EXPECT_EQ(names_in(dir), std::set<std::string>{"seen.json"}) << "nothing moves before a save";
    ASSERT_TRUE(f.save("A"));
    ASSERT_FALSE(f.kept_aside().empty());
    EXPECT_EQ(read_file(f.kept_aside()), std::optional<std::string>("{\"broken"));
    const std::string aside = f.kept_aside().filename().string();
    EXPECT_EQ(aside.rfind("seen.json.damaged-", 0), 0u) << aside;
    // Only the length is compared, as the time of the save is not known here: eight digits, a dash
    // and six digits follow the prefix.
    EXPECT_EQ(aside.size(), std::string("seen.json.damaged-20250102-030405").size()) << aside;
    ASSERT_TRUE(f.save("B"));
    EXPECT_EQ(read_file(file), std::optional<std::string>("B"));
    // The same copy is still the only one after the second save, because the first save had dealt
    // with the damage.
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"seen.json", aside}));
}

TEST_F(UserFiles, StaleTemporariesGoAndEverySaveUsesOneName) {
    const fs::path file = dir / "p.json";
    put(file, "old");
    // Names that belong to p.json go: the plain temporary, the one ending in digits, and the one
    // for a copy kept aside. ".p.json.tmpx" stays because its ending is not a number, and the
    // temporary of other.json belongs to another file.
    for (const char* name : {".p.json.tmp", ".p.json.tmp4242", ".p.json.tmpx", ".other.json.tmp",
                             ".p.json.damaged-20250102-030405.tmp"}) {
        put(dir / name, "left by a killed save");
    }
    UserFile f(file);
    // The read itself does the clearing up, so the list of names is compared before any save.
    ASSERT_EQ(f.read(), std::optional<std::string>("old"));
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"p.json", ".p.json.tmpx", ".other.json.tmp"}));

    // A save under way in another run holds the temporary: it is neither removed nor shared.
    put(dir / ".p.json.tmp", "");
    // An flock lock belongs to the open file and not to the process, so this handle blocks the
    // saves below just as a second run of the game would.
    const int held = ::open((dir / ".p.json.tmp").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    UserFile(file).read();
    EXPECT_TRUE(fs::exists(dir / ".p.json.tmp"));
    // With the temporary locked, the save gives up and reports failure; it neither waits nor picks
    // another name.
    EXPECT_FALSE(f.save("new"));
    ::close(held);

    // Closing the handle released the lock, so the same UserFile can save again after its failure
    // and take over the temporary left there.
    ASSERT_TRUE(f.save("new"));
    ASSERT_TRUE(f.save("newer"));
    EXPECT_EQ(read_file(file), std::optional<std::string>("newer"));
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"p.json", ".p.json.tmpx", ".other.json.tmp"}));
}

TEST_F(UserFiles, SymbolicLinkIsWrittenThroughAndModeKept) {
    fs::create_directories(dir / "synced");
    const fs::path real = dir / "synced" / "p.json";
    put(real, "old");
    // The mode is set explicitly so that the check at the end does not depend on the umask. A file
    // created anew by the save would often get wider permissions.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path link = dir / "p.json";
    // The target is relative, so it has to be resolved from the folder of the link and not from
    // the working directory.
    fs::create_symlink("synced/p.json", link);
    UserFile f(link);
    ASSERT_EQ(f.read(), std::optional<std::string>("old"));
    ASSERT_TRUE(f.save("new"));
    // Renaming a new file onto the link's own path would turn the link into a plain file and leave
    // the real one with its old text.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_file(real), std::optional<std::string>("new"));
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The folder of the real file must not keep a temporary either.
    EXPECT_EQ(names_in(dir / "synced"), std::set<std::string>{"p.json"});
}

}  // namespace
