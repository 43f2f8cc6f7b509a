/*
 * The set of tutorials already seen is stored as a JSON object whose members are all true. Each
 * test writes some text, loads it into a set through a new store, and in the later tests adds a
 * key and saves it through that store. Saving writes the set alone, so members that did not count
 * on reading are gone afterwards. Stray members do not make a file damaged, but text that breaks
 * off does, and then the original is put aside once.
 */
#include "files/tutorials_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace yw::files;

namespace {

// Holds a scratch folder for each test, the path of the tutorials file and the store that the last
// load used.
class TutorialsFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("yw_tutorials_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / std::string(TUTORIALS_FILE);
    }
    void TearDown() override { fs::remove_all(dir); }
    void put(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    SeenKeys load() {
        // Starting from a new store makes each load read the disk and forget earlier damage.
        store = UserFile(file);
        return read_seen(store);
    }
    // Only the start of a copy's name is fixed, so the files are matched by prefix.
    int kept_aside() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(std::string(TUTORIALS_FILE) + ".damaged-", 0) ==
                0)
                ++n;
        return n;
    }
    fs::path dir;
    fs::path file;
    UserFile store;
};

// A key counts only if its value is the boolean true: 1, "true" and [true] are all passed over.
// Valid JSON that is not an object gives an empty set.
TEST_F(TutorialsFile, OnlyTrueMembersOfAnObjectCount) {
    struct Case {
        const char* name;
        const char* text;
        SeenKeys seen;
    };
    const Case cases[] = {
        {"true members",
         R"({"learn_chase:0": true, "@live_v1:learn_walk": true})",
         {"@live_v1:learn_walk", "learn_chase:0"}},
        {"anything but true",
         R"({"a:0": 1, "b:0": "true", "c:0": false, "d:0": null, "e:0": [true],
                                  "f:0": {"x": true}, "g:0": true})",
         {"g:0"}},
        {"empty object", "{}", {}},
        {"an array", R"(["learn_chase:0"])", {}},
        {"a string", R"("learn_chase:0")", {}},
        {"a number", "1", {}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        put(c.text);
        EXPECT_EQ(load(), c.seen) << c.name;
    }
    fs::remove(file);
    EXPECT_TRUE(load().empty()) << "missing";
    // The empty set looks the same for a missing file and an empty object, so the store's state is
    // what tells them apart.
    EXPECT_EQ(store.state(), UserFile::State::missing);
}

TEST_F(TutorialsFile, SavingWritesTheWholeSetAsOneObjectOfTrue) {
    put(R"({"learn_chase:0": true, "stray": 5})");
    SeenKeys seen = load();
    seen.insert("learn_bite:2");
    ASSERT_TRUE(save_seen(seen, store));
    // The exact text shows three rules: keys come out sorted, so the one added last is written
    // first; there are no spaces; and "stray" is dropped.
    EXPECT_EQ(*read_file(file), R"({"learn_bite:2":true,"learn_chase:0":true})");
    EXPECT_EQ(kept_aside(), 0) << "an object with stray members is not damaged";
    EXPECT_EQ(load(), seen);
}

TEST_F(TutorialsFile, ADamagedFileKeepsWhatCanBeReadAndIsKeptAsideOnce) {
    // The text breaks off inside the third key, so only the two complete members before it can be
    // recovered.
    put(R"({"learn_chase:0": true, "snail_wall:0": true, "learn_bite)");
    SeenKeys seen = load();
    EXPECT_EQ(seen, (SeenKeys{"learn_chase:0", "snail_wall:0"}));
    EXPECT_EQ(store.state(), UserFile::State::damaged);
    seen.insert("learn_bite:0");
    ASSERT_TRUE(save_seen(seen, store));
    // The repeated save has to find the damage already dealt with and leave the single copy alone.
    ASSERT_TRUE(save_seen(seen, store));
    EXPECT_EQ(kept_aside(), 1);
    EXPECT_EQ(load(), seen);
}

}  // namespace
