/*
 * Feeds argument lists to parse_command_line() and checks the resulting CommandLine, then what
 * first_screen() and first_level() make of it. Most cases are tables of arguments and expected
 * values. Parsing does not stop at odd input: unknown words are skipped, a repeated option takes
 * its last value, and a bad safe area is reported in the error text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string_view>
#include <vector>

#include "shell/command_line.h"

namespace yw {
namespace {

CommandLine parse(std::vector<std::string_view> args) { return parse_command_line(args); }

TEST(CommandLine, NothingGivenMeansTheMenu) {
    CommandLine line = parse({});
    EXPECT_FALSE(line.qa);
    // -1 stands for "no level given", which keeps it apart from level 0.
    EXPECT_EQ(line.level, -1);
    EXPECT_EQ(line.capture_path, "");
    EXPECT_EQ(first_screen(line), FirstScreen::Menu);
}

TEST(CommandLine, EveryFlagIsRecognised) {
    CommandLine line = parse({"--qa", "--render-all", "--edit", "--mobile-preview", "--intro-preview",
                              "--unknown", "stray"});
    EXPECT_TRUE(line.qa);
    EXPECT_TRUE(line.render_all);
    EXPECT_TRUE(line.edit);
    EXPECT_TRUE(line.mobile_preview);
    EXPECT_TRUE(line.intro_preview);
}

TEST(CommandLine, LevelArgument) {
    struct Case {
        std::vector<std::string_view> args;
        int level;
    };
    const Case cases[] = {
        {{"--level", "3"}, 3},
        {{"--level", "3", "--level", "7"}, 7},     // the last one wins
        {{"--level", "abc"}, 0},                   // no digits reads 0
        {{"--level", "-2"}, -2},                   // negative: the menu
        {{"--level", "5", "--level"}, 5},          // as the last argument it is ignored
        {{"--level"}, -1},
        {{"--level", "12x"}, 12},
        {{"--level", "99999999999999"}, INT_MAX},  // clamped, never wrapped round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.args.size() << " args, expecting " << c.level);
        EXPECT_EQ(parse(c.args).level, c.level);
    }
}

TEST(CommandLine, CapturePathLastWinsAndTrailingCaptureIsIgnored) {
    EXPECT_EQ(parse({"--capture", "/tmp/a.png", "--capture", "/tmp/b.png"}).capture_path, "/tmp/b.png");
    // An option without its value leaves the earlier value in place.
    EXPECT_EQ(parse({"--capture", "/tmp/a.png", "--capture"}).capture_path, "/tmp/a.png");
}

TEST(CommandLine, SafeAreaIsFourPixelCountsOrAPlainError) {
    struct Case {
        std::string_view value;
        bool read;
        SafeInsets insets;
    };
    const Case cases[] = {
        {"60,0,0,24", true, {60, 0, 0, 24}},
        {"0,0,0,0", true, {}},
        {"60,0,0", false, {}},
        {"60,0,0,24,5", false, {}},
        {"60,,0,24", false, {}},
        {"-60,0,0,24", false, {}},
        {"60.5,0,0,24", false, {}},
        {"l,t,r,b", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse({"--mobile-preview", "--safe-area", c.value});
        EXPECT_EQ(line.safe_area.has_value(), c.read) << c.value;
        // Either the insets or an error is present, never both: a rejected value must leave a
        // message, an accepted one must not.
        EXPECT_EQ(line.error.empty(), c.read) << c.value;
        if (c.read) {
            EXPECT_EQ(*line.safe_area, c.insets) << c.value;
        }
    }
    // Unlike a trailing --level or --capture, which is ignored, this is an error.
    EXPECT_FALSE(parse({"--safe-area"}).error.empty()) << "a value is needed";
    EXPECT_TRUE(parse({"--mobile-preview"}).error.empty());
}

TEST(CommandLine, MonkeyFramesAndSeed) {
    const CommandLine line = parse({"--qa", "--monkey", "5000", "--seed", "17"});
    EXPECT_EQ(line.monkey_frames, 5000);
    EXPECT_EQ(line.seed, 17);
    // Negative counts become 0 here, while --level keeps its negative value to mean the menu.
    EXPECT_EQ(parse({"--monkey", "-3"}).monkey_frames, 0) << "no negative frame counts";
    EXPECT_EQ(parse({"--monkey"}).monkey_frames, 0);
    EXPECT_EQ(first_screen(line), FirstScreen::Menu) << "the monkey starts where the player does";
}

TEST(CommandLine, FirstScreen) {
    struct Case {
        std::vector<std::string_view> args;
        FirstScreen screen;
        int level;
    };
    // The rows fix the precedence: the workshop beats a level file, a file beats a level, and the
    // menu is left when none applies. --render-all counts as asking for a level, so it starts at 0
    // even without --level.
    const Case cases[] = {
        {{"--level", "3"}, FirstScreen::Level, 3},
        {{"--level", "0"}, FirstScreen::Level, 0},
        {{"--level", "-1"}, FirstScreen::Menu, 0},
        {{"--render-all"}, FirstScreen::Level, 0},
        {{"--render-all", "--level", "-4"}, FirstScreen::Level, 0},
        {{"--render-all", "--level", "6"}, FirstScreen::Level, 6},
        {{"--edit", "--level", "5"}, FirstScreen::Workshop, 5},
        {{"--edit", "--render-all"}, FirstScreen::Workshop, 0},
        {{"--level", "3", "mine.json"}, FirstScreen::LevelFile, 3},
        {{"--render-all", "--play-file", "mine.json"}, FirstScreen::LevelFile, 0},
        {{"--edit", "mine.json"}, FirstScreen::Workshop, 0},
    };
    for (const Case& c : cases) {
        CommandLine line = parse(c.args);
        EXPECT_EQ(first_screen(line), c.screen);
        // Negative levels are raised to 0: -4 gives 0, and so does the default -1. The result can
        // be used as an index even when the menu is shown.
        EXPECT_EQ(first_level(line), c.level);
    }
}

TEST(CommandLine, LevelFileArgument) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view file;
    };
    // A bare word counts as a level file when it ends in .json and has no leading dash, so
    // "-x.json" is passed over unless it follows --play-file. Words that follow a value-taking
    // option belong to that option and are not considered.
    const Case cases[] = {
        {{"levels/a.json"}, "levels/a.json"},
        {{"--play-file", "-odd name.json"}, "-odd name.json"},  // any text after the option
        {{"a.json", "--play-file", "b.json"}, "b.json"},        // the last one named wins
        {{"--play-file", "b.json", "a.json"}, "a.json"},
        {{"--play-file"}, ""},  // as the last argument: ignored
        // Values of the options are never level files.
        {{"--level", "3", "--capture", "shot.png", "--monkey", "9", "--seed", "2"}, ""},
        {{"--safe-area", "60,0,0,24"}, ""},
        {{"--qa", "--unknown", "-x.json"}, ""},
        {{"--level", "--qa", "mine.json"}, "mine.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.args.size() << " args, expecting " << c.file);
        EXPECT_EQ(parse(c.args).play_file, c.file);
    }
    // --level takes the next word as its value, but that word is still examined as a flag itself.
    // "mine.json" is therefore a bare argument, not the level's value.
    EXPECT_TRUE(parse({"--level", "--qa", "mine.json"}).qa) << "a value is still a flag";
}

TEST(CommandLine, ArgvSkipsTheProgramName) {
    // A real flag sits in the program-name slot, so reading slot 0 by mistake would set qa.
    const char* argv[] = {"--qa", "--level", "2"};
    // The count of 3 includes the program name, as in main().
    CommandLine line = parse_command_line(3, argv);
    EXPECT_FALSE(line.qa);
    EXPECT_EQ(line.level, 2);
}

}  // namespace
}  // namespace yw
