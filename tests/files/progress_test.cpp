/*
 * Cleared levels are kept as members of one JSON object, and these tests follow that object from
 * the file into memory and back. A test puts text on disk, load reads it through a new store, and
 * save_progress marks a level in the object and writes it through that store. Whatever the file
 * held, reading has to give an object, and a damaged original has to survive beside the new save.
 * The last test needs no file and compares the two ways of judging a value.
 */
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

// Keeps a scratch folder for each test, named after the process id and the test, with the progress
// file's path and a store for it.
class ProgressFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("yw_progress_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a killed run with the same process id may have left, since some tests count
        // the entries in this folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / std::string(PROGRESS_FILE);
    }
    void TearDown() override { fs::remove_all(dir); }
    void put(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // Starts a fresh run on the file: what the game does at start.
    json load() {
        // The old store, with what it knew of the file, is replaced. Saves that follow a load have
        // to go through this store so that they know whether the file was damaged.
        store = UserFile(file);
        return read_progress(store);
    }
    // Returns the names and not just a count, so that a test can also open the copy and compare
    // its contents.
    std::vector<std::string> kept_aside() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(std::string(PROGRESS_FILE) + ".damaged-", 0) == 0) out.push_back(name);
        }
        return out;
    }
    fs::path dir;
    fs::path file;
    UserFile store;
};

// The cases mix valid JSON of the wrong type with text that does not parse at all. Both have to
// give an empty object, so callers can look up keys without checking the type first.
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
    json p = load();
    // The save also sets the mark in p, which is why p can be compared with the file further down.
    ASSERT_TRUE(save_progress(p, "learn_hop", store));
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
    // "yes" is not true exactly, so a save that skipped levels already present would leave the old
    // value in place.
    put(R"({"learn_walk": "yes"})");
    json p = load();
    ASSERT_TRUE(save_progress(p, "learn_walk", store));
    EXPECT_EQ(read_progress(file)["learn_walk"], true);
}

TEST_F(ProgressFile, UnwritableFileKeepsTheMarkInMemory) {
    fs::create_directories(file);  // a folder where the file should go
    json p = load();
    EXPECT_FALSE(save_progress(p, "learn_walk", store));
    // The save failed, but the mark stays in p, so the level counts as cleared for the rest of the
    // run.
    EXPECT_EQ(p["learn_walk"], true);
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(ProgressFile, WriteLeavesNoTemporaryBehind) {
    json p = load();
    ASSERT_TRUE(save_progress(p, "learn_walk", store));
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        (void)e;
        ++entries;
    }
    // The progress file has to be the only entry; a temporary left by the write would make it two.
    EXPECT_EQ(entries, 1);
}

// The player's cleared levels survive a file that went wrong: what can be picked out of it is
// merged into the new save, and the original is kept aside, once.
TEST_F(ProgressFile, DamagedFileKeepsItsEntriesAfterAWin) {
    // This text is balanced and closed, so its depth alone makes it damaged. The two levels in
    // front of "x" have to survive although "x" itself is dropped.
    std::string deep = R"({"learn_walk":true,"learn_jump":true,"x":)";
    deep += std::string(200000, '[') + std::string(200000, ']') + "}";
    struct Case {
        const char* name;
        std::string text;
        json recovered;
    };
    // A braced list of pairs that each start with a string becomes a JSON object, not an array of
    // arrays.
    const json both = {{"learn_walk", true}, {"learn_jump", true}};
    // In the last case the result comes from the final "learn_walk":true. The 1 given earlier is
    // not true, and "truex" does not count either, because a letter follows the word. The
    // truncated case has spaces around a colon, which recovery has to accept.
    const Case cases[] = {
        {"nested 200,000 deep", deep, both},
        {"truncated", R"({"learn_walk":true, "learn_jump" : true,"learn_ho)", both},
        {"trailing bytes", std::string(R"({"learn_walk":true,"learn_jump":true})") + '\0' + "xx",
         both},
        {"invalid utf-8 in a key", "{\"learn_walk\":true,\"le\xff" "rn_hop\":true,\"learn_jump\":true}",
         both},
        {"overflowing number", R"({"learn_walk":true,"learn_jump":true,"score":1e400})", both},
        {"lone overflowing number", "1e400", json::object()},
        {"array", R"(["learn_walk"])", json::object()},
        {"not true", R"({"learn_walk":1,"learn_jump":truex, "x":"learn_walk":true)",
         {{"learn_walk", true}}},
    };
    for (const Case& c : cases) {
        // Copies kept aside for the previous case would be counted again below, so each case
        // starts in an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        put(c.text);
        json p = load();
        EXPECT_EQ(p, c.recovered) << c.name;
        ASSERT_TRUE(save_progress(p, "learn_hop", store)) << c.name;
        // A second save through the same store finds a file that is whole by now. It must not put
        // another copy aside, which the count below checks.
        ASSERT_TRUE(save_progress(p, "learn_bite", store)) << c.name;
        json expected = c.recovered;
        expected["learn_hop"] = true;
        expected["learn_bite"] = true;
        EXPECT_EQ(read_progress(file), expected) << c.name;
        const std::vector<std::string> aside = kept_aside();
        ASSERT_EQ(aside.size(), 1u) << c.name << ": kept aside once, not at every save";
        // The comparison covers every byte, including the zero byte in the trailing bytes case.
        EXPECT_EQ(read_file(dir / aside[0]), std::optional<std::string>(c.text)) << c.name;
    }
}

// Saves write true, but older values may differ, so there are two tests. marked_true accepts the
// boolean alone, while counts_as_cleared also takes a number other than zero, a string that is not
// empty and an array that is not empty. A missing key fails both.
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
