#include "files/user_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace yw::files;

namespace {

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
    std::string old_xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    EXPECT_EQ(data_dir(), dir / "yingwei");
    setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
    setenv("HOME", "/home/frog", 1);
    EXPECT_EQ(data_dir(), fs::path("/home/frog/.local/share/yingwei"));
    if (old_xdg.empty()) unsetenv("XDG_DATA_HOME"); else setenv("XDG_DATA_HOME", old_xdg.c_str(), 1);
}

TEST_F(UserFiles, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    fs::path file = dir / "nested" / "progress.json";
    ASSERT_TRUE(write_file_atomic(file, "{\"a\":true}"));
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

}  // namespace
