/*
 * Drives AutoCapture with bare count_frame() calls and checks when a picture falls due and what
 * follows from it. The order is count_frame() until it returns true, then finish() with the level
 * and whether the picture was saved. The outcome carries a log line and then either the next level
 * to draw or an exit code that ends the run.
 */
#include <gtest/gtest.h>

#include "shell/auto_capture.h"

namespace yw {
namespace {

constexpr int LEVELS = 28;

CommandLine qa_line() {
    CommandLine line;
    line.qa = true;
    return line;
}

// Frames until the capture is scheduled; -1 when it never is within 100 frames.
int frames_until_capture(AutoCapture& capture) {
    for (int frame = 1; frame <= 100; ++frame) {
        if (capture.count_frame()) return frame;
    }
    return -1;
}

TEST(AutoCapture, OnlyAnAutomatedRunWithATargetCaptures) {
    struct Case {
        bool qa;
        const char* path;
        bool render_all;
        bool active;
    };
    const Case cases[] = {
        {true, "/tmp/x.png", false, true},
        {true, "", true, true},
        {true, "", false, false},
        {false, "/tmp/x.png", false, false},  // a capture path without "--qa" runs normally
        {false, "", true, false},
    };
    for (const Case& c : cases) {
        CommandLine line;
        line.qa = c.qa;
        line.capture_path = c.path;
        line.render_all = c.render_all;
        AutoCapture capture(line, LEVELS);
        EXPECT_EQ(capture.active(), c.active);
        // An inactive capture must stay silent for all 100 calls, hence -1 rather than a late
        // frame number.
        EXPECT_EQ(frames_until_capture(capture), c.active ? 30 : -1);
    }
}

TEST(AutoCapture, SinglePictureEndsTheRunWithItsResult) {
    CommandLine line = qa_line();
    line.capture_path = "/tmp/x.png";
    for (bool saved : {true, false}) {
        AutoCapture capture(line, LEVELS);
        ASSERT_EQ(frames_until_capture(capture), 30);
        EXPECT_TRUE(capture.pending());
        EXPECT_FALSE(capture.count_frame());  // not scheduled twice
        EXPECT_EQ(capture.path(3), "/tmp/x.png");
        AutoCapture::Outcome out = capture.finish(3, saved);
        EXPECT_EQ(out.line, saved ? "CAPTURE /tmp/x.png result=0" : "CAPTURE /tmp/x.png result=1");
        EXPECT_FALSE(out.next_level);
        // The exit code is optional, so comparing it with 0 also fails when no code was set.
        EXPECT_EQ(out.exit_code, saved ? 0 : 1);
        EXPECT_FALSE(capture.pending());
    }
}

TEST(AutoCapture, RenderAllVisitsEveryLevelAndThenExits) {
    CommandLine line = qa_line();
    line.render_all = true;
    // Set together with render_all to show which one wins: the lines below name
    // artifacts/level_NN.png, not this path.
    line.capture_path = "/tmp/ignored.png";
    AutoCapture capture(line, LEVELS);
    int level = 0;
    std::vector<std::string> lines;
    while (true) {
        // finish() starts the count afresh, so each level gets its own 30 frames.
        ASSERT_EQ(frames_until_capture(capture), 30) << "level " << level;
        AutoCapture::Outcome out = capture.finish(level, true);
        lines.push_back(out.line);
        // Tests for presence, not value: a successful end holds 0, which must still leave the
        // loop.
        if (out.exit_code) {
            EXPECT_EQ(*out.exit_code, 0);
            break;
        }
        ASSERT_TRUE(out.next_level);
        level = *out.next_level;
    }
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines.front(), "CAPTURE artifacts/level_00.png result=0");
    EXPECT_EQ(lines.back(), "CAPTURE artifacts/level_27.png result=0");
}

TEST(AutoCapture, RenderAllFailsWhenAnyPictureFailed) {
    CommandLine line = qa_line();
    line.render_all = true;
    // With three levels, finish(2, ...) is the last. The failure at level 0 must be remembered
    // past two good pictures to give exit code 1.
    AutoCapture capture(line, 3);
    frames_until_capture(capture);
    EXPECT_EQ(capture.finish(0, false).line, "CAPTURE artifacts/level_00.png result=1");
    frames_until_capture(capture);
    capture.finish(1, true);
    frames_until_capture(capture);
    EXPECT_EQ(capture.finish(2, true).exit_code, 1);
}

}  // namespace
}  // namespace yw
