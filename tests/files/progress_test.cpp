#include "files/progress.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/user_files.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace yw::files;

namespace {

class ProgressFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("yw_progress_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / std::string(PROGRESS_FILE);
    }
    void TearDown() override { fs::remove_all(dir); }
    void put(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    fs::path dir;
    fs::path file;
};

TEST_F(ProgressFile, AnythingButAnObjectReadsAsEmpty) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"array", "[\"learn_walk\"]"}, {"number", "5"},        {"string", "\"learn_walk\""},
        {"null", "null"},              {"broken", "{\"a\":tr"}, {"empty", ""},
        {"binary", "\xff\xfe\x01"},
    };
    for (const Case& c : cases) {
        put(c.text);
        const json p = read_progress(file);
        EXPECT_TRUE(p.is_object() && p.empty()) << c.name;
    }
    EXPECT_TRUE(read_progress(dir / "missing.json").empty());
    EXPECT_TRUE(read_progress(dir).empty()) << "a folder in the file's place";
}

TEST_F(ProgressFile, RewriteKeepsUnknownKeysAndWritesOnlyTrue) {
    put(R"({"learn_walk": true, "other": 5, "_test_unlock_all": true, "nested": {"x": [1]}})");
    json p = read_progress(file);
    ASSERT_TRUE(save_progress(p, "learn_hop", file));
    const json back = read_progress(file);
    EXPECT_EQ(back["other"], 5);
    EXPECT_EQ(back["nested"], json::parse(R"({"x": [1]})"));
    EXPECT_EQ(back["learn_hop"], true);
    EXPECT_EQ(back["learn_walk"], true);
    EXPECT_EQ(back, p);
    // Compact: no spaces or line breaks between the tokens.
    const std::string text = *read_file(file);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);
}

TEST_F(ProgressFile, SavingOverAnOldNonTrueValueMarksTrue) {
    put(R"({"learn_walk": "yes"})");
    json p = read_progress(file);
    ASSERT_TRUE(save_progress(p, "learn_walk", file));
    EXPECT_EQ(read_progress(file)["learn_walk"], true);
}

TEST_F(ProgressFile, UnwritableFileKeepsTheMarkInMemory) {
    fs::create_directories(file);  // a folder where the file should go: rename fails
    json p = json::object();
    EXPECT_FALSE(save_progress(p, "learn_walk", file));
    EXPECT_EQ(p["learn_walk"], true);
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(ProgressFile, WriteLeavesNoTemporaryBehind) {
    json p = json::object();
    ASSERT_TRUE(save_progress(p, "learn_walk", file));
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(ProgressValues, TrueExactlyVersusCountsAsCleared) {
    const json p = json::parse(
        R"({"t": true, "f": false, "one": 1, "zero": 0, "s": "x", "e": "", "arr": [1],
            "none": null, "obj": {}})");
    struct Case {
        const char* id;
        bool exactly_true;
        bool cleared;
    };
    const Case cases[] = {
        {"t", true, true},     {"f", false, false},  {"one", false, true},
        {"zero", false, false}, {"s", false, true},   {"e", false, false},
        {"arr", false, true},  {"none", false, false}, {"obj", false, false},
        {"missing", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(marked_true(p, c.id), c.exactly_true) << c.id;
        EXPECT_EQ(counts_as_cleared(p, c.id), c.cleared) << c.id;
    }
}

}  // namespace
