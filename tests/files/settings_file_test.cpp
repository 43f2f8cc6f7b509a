/*
 * Settings text is parsed, recovered and merged here, first as plain strings and then through a
 * real file. parse_settings returns nothing when a known value cannot be read, and
 * recover_settings then picks out what still reads and leaves the rest at its defaults.
 * settings_text works the other way: it puts new values into the existing text and keeps the lines
 * it does not own. The last test joins these steps through a UserFile, which has to be read before
 * it is saved.
 */
#include "files/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace yw::files {
namespace {

// Gives the whole file as one string, and an empty string when the file cannot be opened, so a
// missing file shows up as a failed search or comparison.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SettingsFile, MissingKeysTakeTheirDefaultsAndNumbersAreClamped) {
    EXPECT_EQ(parse_settings(""), Settings{});
    // Only music is given, so volume falls back to its default of 80.
    EXPECT_EQ(parse_settings("[audio]\nmusic = 30\n")->volume, 80);
    // Numbers outside 0 to 100 are pulled to the nearer end and do not count as damage: -5 reads
    // as 0 and 150 as 100. Fractions, surrounding spaces and exponents are accepted.
    struct Case {
        const char* value;
        double read;
    } cases[] = {{"-5", 0}, {"150", 100}, {"42.5", 42.5}, {" 60 ", 60}, {"0", 0}, {"100", 100}, {"1e2", 100}};
    for (const Case& c : cases) {
        std::optional<Settings> s = parse_settings(std::string("[audio]\nvolume = ") + c.value + "\n");
        ASSERT_TRUE(s) << c.value;
        EXPECT_EQ(s->volume, c.read) << c.value;
    }
    EXPECT_TRUE(parse_settings("[display]\nfullscreen = true\n")->fullscreen);
    EXPECT_FALSE(parse_settings("[display]\nfullscreen = false\n")->fullscreen);
}

// A number out of range is clamped, but "loud", "nan" and 1e999, which is too large for a double,
// refuse the whole text. So does a fullscreen value that is neither true nor false. The bad line
// comes before music in one case and after it in the others, so recovery cannot just stop at it.
TEST(SettingsFile, AValueThatIsNoNumberMakesTheFileDamagedAndTheRestIsRecovered) {
    for (const char* bad : {"[audio]\nvolume = loud\nmusic = 30\n", "[audio]\nmusic = 30\nvolume = nan\n",
                            "[audio]\nmusic = 30\nvolume = 1e999\n", "[audio]\nmusic = 30\n[display]\nfullscreen = maybe\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_settings(bad));
        Settings s = recover_settings(bad);
        EXPECT_EQ(s.music, 30);
        EXPECT_EQ(s.volume, 80);
        EXPECT_FALSE(s.fullscreen);
    }
}

TEST(SettingsFile, SavingKeepsEveryOtherKey) {
    // The existing text has keys that Settings does not use, a whole section it does not know, and
    // no effects key, so the merge has to replace, keep and add lines.
    const std::string existing =
        "; written by hand\n[audio]\nvolume = 10\nvoice = 33\n\n[display]\nfullscreen = true\nscale = 2\n\n[later]\nthing = yes\n";
    Settings s;
    s.volume = 55;
    s.effects = 5;
    const std::string text = settings_text(existing, s);
    // Every setting is compared, also those not set above: fullscreen is false in s, so the "true"
    // in the old text has to be overwritten.
    EXPECT_EQ(parse_settings(text), s);
    for (const char* kept : {"voice = 33", "scale = 2", "[later]", "thing = yes"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " lost from\n" << text;
    // Whole percents are written as whole numbers.
    EXPECT_NE(text.find("volume = 55\n"), std::string::npos) << text;
}

TEST(SettingsFile, TheKeysSectionIsTextAndKeepsLinesItDoesNotKnow) {
    const std::string existing = "[keys]\njump = K, W\ndance = X\nfire = ???\n";
    std::optional<Settings> read = parse_settings(existing);
    ASSERT_TRUE(read) << "what a key line says is the key bindings' business, not damage";
    EXPECT_EQ(read->keys.at("jump"), "K, W");
    EXPECT_EQ(read->keys.at("fire"), "???");
    read->keys["jump"] = "Space";
    const std::string text = settings_text(existing, *read);
    EXPECT_EQ(parse_settings(text)->keys, read->keys);
    EXPECT_NE(text.find("dance = X"), std::string::npos) << text;
    // No section, no lines written.
    EXPECT_EQ(settings_text("", Settings{}).find("[keys]"), std::string::npos);
}

TEST(SettingsFile, ThroughThePerUserFileRules) {
    // The folder has a fixed name, so files from an earlier run are removed before the copies are
    // counted.
    const auto dir = std::filesystem::path(testing::TempDir()) / "settings_file_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto path = dir / std::string(SETTINGS_FILE);

    UserFile fresh(path);
    EXPECT_EQ(read_settings(fresh), Settings{});  // missing: defaults
    Settings changed;
    changed.music = 20;
    // The save goes through the UserFile that did the read, which by then knows that the file was
    // missing.
    ASSERT_TRUE(save_settings(changed, fresh));  // the first change creates it
    UserFile again(path);
    EXPECT_EQ(read_settings(again).music, 20);

    // A damaged file: what can be read is kept, the original goes aside once, other keys stay.
    std::ofstream(path) << "[audio]\nmusic = 35\nvolume = loud\nvoice = 7\n";
    UserFile damaged(path);
    Settings read = read_settings(damaged);
    EXPECT_EQ(read.music, 35);
    EXPECT_EQ(read.volume, 80);
    // The first save after a damaged read moves the original aside and then writes the new text.
    // The bad line must be found in the copy, and the new file has to parse without recovery.
    ASSERT_TRUE(save_settings(read, damaged));
    ASSERT_FALSE(damaged.kept_aside().empty());
    EXPECT_NE(slurp(damaged.kept_aside()).find("volume = loud"), std::string::npos);
    EXPECT_EQ(parse_settings(slurp(path))->music, 35);
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        aside += e.path().filename().string().find(".damaged-") != std::string::npos;
    // Saves once more through the same object, between the two counts, to show that the number of
    // copies does not grow.
    ASSERT_TRUE(save_settings(read, damaged));
    int after = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        after += e.path().filename().string().find(".damaged-") != std::string::npos;
    EXPECT_EQ(after, aside);  // kept aside once, not at every save
}

}  // namespace
}  // namespace yw::files
