/*
 * Wins are entered into a JSON object of level records, and the tests check both the change each
 * win reports and what reaches the disk. The tests without a fixture work on the object in memory
 * alone. Those with one go through a whole run: load reads the file into records, enter_win alters
 * them, save_records writes them through the same store, and the file is parsed again. The store
 * remembers how the read went, so a save has to use the one that load has just set.
 */
#include "files/personal_records.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "scratch_folder.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace yw::files;

namespace {

// Adds the path of the records file and a store for it to the scratch folder. The base SetUp has
// to run first, because dir is used to build the path.
class RecordsFile : public yw::test::ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        file = dir / std::string(RECORDS_FILE);
    }
    void put(const std::string& text) const { ScratchFolder::put(std::string(RECORDS_FILE), text); }
    // A fresh run of the game: what it reads at start.
    json load() {
        // A new UserFile drops the state of any earlier load, so a test can call load several
        // times and each call starts from the disk.
        store = UserFile(file);
        return read_records(store);
    }
    // Both results are dereferenced unchecked, so call this only once a file exists that parses as
    // a whole, such as after a successful save.
    json on_disk() const { return *parse_records(*read_file(file)); }
    // The end of a copy's name varies, so the copies are counted by the prefix "<records
    // file>.damaged-".
    int kept_aside() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            n +=
                e.path().filename().string().rfind(std::string(RECORDS_FILE) + ".damaged-", 0) == 0;
        }
        return n;
    }
    fs::path file;
    UserFile store;
};

// The wins share one records object, so their order matters: every row is judged against the best
// values left by the rows above it.
TEST(Records, EachRecordFallsOnItsOwn) {
    struct Win {
        int transfers;
        double seconds;
        // What the records read after it, and what fell.
        int fewest;
        double best;
        bool fewer, faster;
    };
    const Win wins[] = {
        {6, 40.0, 6, 40.0, false, false},  // the first win sets both; nothing to beat yet
        {4, 55.0, 4, 40.0, true, false},   // slower with fewer transfers: new count, old time
        {7, 31.5, 4, 31.5, false, true},   // faster with more: new time, old count
        {4, 31.5, 4, 31.5, false, false},  // a tie beats nothing
        {3, 20.0, 3, 20.0, true, true},
    };
    json records = json::object();
    for (const Win& w : wins) {
        SCOPED_TRACE(std::to_string(w.transfers) + " transfers in " + std::to_string(w.seconds));
        // The 4 is the official route's transfer count. In the second row, 4 transfers beat the 6
        // on record but 55.0 seconds do not beat 40.0, so only the count changes, and 4 <= 4 sets
        // the mark.
        const RecordChange change = enter_win(records, "learn_hop", w.transfers, w.seconds, 4);
        EXPECT_EQ(change.after.transfers, w.fewest);
        // Exact comparison of doubles is fine here, since the seconds are stored and handed back
        // with no arithmetic in between.
        EXPECT_EQ(change.after.seconds, w.best);
        EXPECT_EQ(change.fewer_transfers, w.fewer);
        EXPECT_EQ(change.faster, w.faster);
        EXPECT_EQ(change.record_fell(), w.fewer || w.faster);
        // The mark follows the fewest count, not the win's own.
        EXPECT_EQ(change.after.official, w.fewest <= 4);
        // The returned change and the stored entry have to agree, so a caller may use either one.
        EXPECT_EQ(level_record(records, "learn_hop"), change.after);
    }
    EXPECT_EQ(records,
              json::parse(R"({"learn_hop": {"transfers": 3, "seconds": 20.0, "official": true}})"));
}

TEST(Records, WithoutAnOfficialRouteTheMarkStaysAsItWas) {
    json records = json::parse(R"({"lv": {"transfers": 5, "seconds": 9.0, "official": true}})");
    // Two transfers beat five and the entry changes, but with no official count to compare
    // against, the mark already there is left alone.
    enter_win(records, "lv", 2, 8.0, std::nullopt);
    EXPECT_EQ(records["lv"]["official"], true);
    enter_win(records, "other", 2, 8.0, std::nullopt);
    // No member is written for an unknown mark. Reading the record still gives false, so the
    // absence shows only in the JSON.
    EXPECT_FALSE(records["other"].contains("official"));
    EXPECT_FALSE(level_record(records, "other").official);
}

// The two values are read apart from each other. A count has to be a whole number that is not
// negative and fits: 3.0 passes, while 2.5, -1 and 1e30 do not. Seconds may be written as an
// integer but not as a string.
TEST(Records, ValuesThatCannotBeReadCountAsNoRecordAndAWinReplacesThem) {
    struct Case {
        const char* entry;
        LevelRecord read;
    };
    const Case cases[] = {
        {R"({"transfers": 3, "seconds": 12.5, "official": true})", {3, 12.5, true}},
        {R"({"transfers": 3.0, "seconds": 12})", {3, 12.0, false}},
        {R"({"transfers": -1, "seconds": -2})", {}},
        {R"({"transfers": 2.5, "seconds": "12"})", {}},
        {R"({"transfers": 1e30, "seconds": null, "official": "yes"})", {}},
        {R"([3, 12.5])", {}},
        {R"("fast")", {}},
    };
    for (const Case& c : cases) {
        json records = json::object();
        records["lv"] = json::parse(c.entry);
        EXPECT_EQ(level_record(records, "lv"), c.read) << c.entry;
        // 9 transfers and 99.0 seconds are worse than any readable value in the table, so the win
        // can only fill the gaps. Against {3, 12.5} nothing changes; against an unreadable entry
        // both are set, yet no record fell because there was none to beat.
        const RecordChange change = enter_win(records, "lv", 9, 99.0, std::nullopt);
        EXPECT_EQ(change.after.transfers, c.read.transfers ? *c.read.transfers : 9) << c.entry;
        EXPECT_EQ(change.after.seconds, c.read.seconds ? *c.read.seconds : 99.0) << c.entry;
        EXPECT_FALSE(change.record_fell()) << c.entry;
    }
}

TEST_F(RecordsFile, AFirstWinIsWrittenAndUnknownKeysComeBackAsTheyWere) {
    EXPECT_EQ(load(), json::object()) << "no file: no records";
    put(R"({"note": [1, 2], "snail_wall": {"transfers": 8, "seconds": 61.0, "ghost": "x"}})");
    json records = load();
    // Zero transfers is a real count and not a sign for "no value": 0 <= 0 gives this level its
    // official mark.
    enter_win(records, "learn_walk", 0, 4.25, 0);
    // 9 transfers do not beat the stored 8, but 50.0 seconds beat 61.0. The mark is then judged on
    // the 8 that stays, and 8 <= 7 is false.
    enter_win(records, "snail_wall", 9, 50.0, 7);
    ASSERT_TRUE(save_records(records, store));
    EXPECT_EQ(on_disk(), json::parse(R"({
        "note": [1, 2],
        "learn_walk": {"transfers": 0, "seconds": 4.25, "official": true},
        "snail_wall": {"transfers": 8, "seconds": 50.0, "ghost": "x", "official": false}})"));
    EXPECT_EQ(load(), on_disk());
}

TEST_F(RecordsFile, ACorruptFileReadsAsEmptyAndIsRewrittenWholeOnTheNextWin) {
    // Nothing in this text can be recovered, so the records start empty and the save holds the new
    // win alone.
    put("\x01\x02 not json at all {{");
    json records = load();
    EXPECT_EQ(records, json::object());
    enter_win(records, "learn_walk", 1, 5.0, 0);
    ASSERT_TRUE(save_records(records, store));
    EXPECT_EQ(
        on_disk(),
        json::parse(R"({"learn_walk": {"transfers": 1, "seconds": 5.0, "official": false}})"));
    EXPECT_EQ(kept_aside(), 1) << "the damaged original is kept beside it";
}

TEST_F(RecordsFile, ACutOffFileKeepsTheEntriesThatStillRead) {
    // Four entries in different states: "learn_walk" is whole, "bad" has a double comma,
    // "learn_hop" is whole again, and "snail_wall" is cut off. Recovery has to step over the
    // broken one and go on, not stop at it.
    put(R"({"learn_walk": {"transfers": 1, "seconds": 5.0}, "bad": {"transfers": 2,, "learn_hop": {"transfers": 3, "seconds": {"x": 1}}, "snail_wall": {"transf)");
    EXPECT_EQ(load(), json::parse(R"({"learn_walk": {"transfers": 1, "seconds": 5.0},
                                      "learn_hop": {"transfers": 3, "seconds": {"x": 1}}})"));
    // Recovery asks only that an entry is valid JSON, so the object under "seconds" survives it.
    // level_record then finds no number there and reports the count without a time.
    EXPECT_EQ(level_record(load(), "learn_hop"), (LevelRecord{3, std::nullopt, false}));
    EXPECT_EQ(store.state(), UserFile::State::damaged);
}

// Damage of these shapes once made the recovery run for hours: each of the nested objects was
// measured to its end again.
TEST_F(RecordsFile, DeeplyNestedDamageIsRecoveredAndOnlyTopEntriesCount) {
    // The one entry that has to come out of each damaged text below.
    const std::string good = R"("learn_walk": {"transfers": 1, "seconds": 5.0})";
    std::string unclosed;
    // None of these 100000 objects is ever closed, so recovery has to get past all of them to
    // reach the good entry at the end.
    for (int i = 0; i < 100000; ++i) unclosed += R"("a": {)";
    // The brackets balance here. The damage is at the end of the whole text, which has a stray
    // comma and no closing brace.
    const std::string deep =
        R"({"x": )" + std::string(100000, '[') + std::string(100000, ']') + ", ";
    // The same with objects: each "a" lies inside the value of "x", so none of them may turn up as
    // an entry of its own.
    std::string closed = R"({"x": )";
    for (int i = 0; i < 100000; ++i) closed += R"({"a": )";
    closed += "1" + std::string(100000, '}') + ", ";
    for (const std::string& text : {unclosed + good, deep + good + ",", closed + good + ",,"}) {
        EXPECT_EQ(load(), json::object()) << "before the file";
        put(text);
        EXPECT_EQ(load(), json::parse("{" + good + "}"));
        // With the file gone, the next pass starts from empty records and cannot pass on the
        // strength of this one's result.
        fs::remove(file);
    }
}

// Seconds are cut and not rounded, so 59.999 stays at 0:59. Minutes do not roll over into hours:
// 3725 = 62 * 60 + 5 gives 62:05. Negative and NaN times show as zero, and huge ones stop at
// 6000000 minutes.
TEST(Records, ClockText) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0:00"},  {4.99, "0:04"},         {59.999, "0:59"},
        {60.0, "1:00"}, {75.4, "1:15"},         {3725.0, "62:05"},
        {-3.0, "0:00"}, {std::nan(""), "0:00"}, {1e300, "6000000:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(clock_text(seconds), text) << seconds;
}

}  // namespace
