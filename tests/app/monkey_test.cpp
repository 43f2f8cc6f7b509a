#include "app/monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace yw {
namespace {

// Writes down everything the monkey does to it, and can be told to misbehave at one frame.
struct Recorder final : MonkeySubject {
    // Both pointers are borrowed and used unchecked, so the factory must set them before the first
    // input or update. The stream lives outside the recorder so that the text outlasts it.
    std::ostringstream* trace;
    NullPlatform* platform;
    int frame = 0;
    int quit_at = -1;   // asks the platform to exit here
    int slow_at = -1;   // sleeps here
    int throw_at = -1;  // throws here
    int sleep_ms = 30;
    std::vector<Rect> buttons;

    // One event reads type:key:x,y:finger and a space. The finger is the only field followed by a
    // space, which lets a test search for ":2 " without matching a key or a coordinate.
    void input(const InputEvent& e) override {
        *trace << static_cast<int>(e.type) << ':' << static_cast<int>(e.key) << ':' << e.position.x
               << ',' << e.position.y << ':' << e.finger << ' ';
    }
    void update(double delta) override {
        *trace << "| " << delta << '\n';
        // The counter starts at 0 and rises last, so quit_at 10 acts in the eleventh update. A
        // throw skips the increment. Each new recorder counts from 0 again.
        if (frame == quit_at) platform->request_exit(0);
        if (frame == slow_at) std::this_thread::sleep_for(std::chrono::milliseconds(sleep_ms));
        if (frame == throw_at) throw std::runtime_error("bad frame");
        ++frame;
    }
    void draw(Canvas&) override {}
    std::string where() const override { return "recorded"; }
    std::vector<Rect> targets() const override { return buttons; }
};

struct MonkeyRun {
    int code = 0;
    int made = 0;
    std::string trace;
    std::string log;
};

MonkeyRun monkey(MonkeyOptions o, int quit_at = -1, int slow_at = -1, int throw_at = -1,
                 int sleep_ms = 30) {
    MonkeyRun run;
    std::ostringstream trace;
    std::ostringstream log;
    PlatformOptions p;
    p.without_font = true;
    p.mobile_preview = o.mobile;
    // The captures are references to locals of this helper, which is fine while the factory is
    // used only during this call.
    run.code = run_monkey(o, p, [&](NullPlatform& platform) {
        auto r = std::make_unique<Recorder>();
        r->trace = &trace;
        r->platform = &platform;
        // Only the first game quits; otherwise each replacement would quit at the same frame and
        // the number of games would grow with the run.
        r->quit_at = run.made == 0 ? quit_at : -1;
        r->slow_at = slow_at;
        r->throw_at = throw_at;
        r->sleep_ms = sleep_ms;
        // A single fixed target, the same in every run, so that differences between traces come
        // from the options.
        r->buttons = {Rect{100, 100, 40, 20}};
        ++run.made;
        return r;
    }, log);
    run.trace = trace.str();
    run.log = log.str();
    return run;
}

TEST(Monkey, TheSeedDecidesTheWholeRun) {
    MonkeyOptions o;
    o.frames = 600;
    o.seed = 11;
    const MonkeyRun a = monkey(o);
    const MonkeyRun b = monkey(o);
    EXPECT_EQ(a.code, 0);
    // The trace holds the frame deltas as well as the events, so equality also demands identical
    // time steps.
    EXPECT_EQ(a.trace, b.trace);
    o.seed = 12;
    EXPECT_NE(monkey(o).trace, a.trace);
    EXPECT_NE(a.log.find("seed 11, 600 frames"), std::string::npos) << a.log;
    // It does more than one thing: presses, releases, pointer moves and clicks, text.
    for (const InputType t : {InputType::KeyPressed, InputType::KeyReleased, InputType::MouseMoved,
                              InputType::MouseButtonPressed, InputType::MouseButtonReleased,
                              InputType::TextEntered, InputType::MouseWheel}) {
        EXPECT_NE(a.trace.find(std::to_string(static_cast<int>(t)) + ":"), std::string::npos)
            << static_cast<int>(t);
    }
}

TEST(Monkey, PhonePreviewAlsoTouchesWithSeveralFingers) {
    MonkeyOptions o;
    o.frames = 2000;
    o.seed = 3;
    o.mobile = true;
    const MonkeyRun r = monkey(o);
    EXPECT_EQ(r.code, 0);
    const std::string down = std::to_string(static_cast<int>(InputType::TouchDown)) + ":";
    EXPECT_NE(r.trace.find(down), std::string::npos);
    EXPECT_NE(r.trace.find(":2 "), std::string::npos) << "a third finger";
    EXPECT_NE(r.trace.find(std::to_string(static_cast<int>(InputType::BackRequested)) + ":"),
              std::string::npos);
}

TEST(Monkey, AGameThatQuitsIsStartedAgain) {
    MonkeyOptions o;
    o.frames = 50;
    const MonkeyRun r = monkey(o, /*quit_at=*/10);
    EXPECT_EQ(r.code, 0);
    // The first game quits at its frame 10 and one more plays out the rest; the 50 frames in the
    // log are the total over both.
    EXPECT_EQ(r.made, 2);
    EXPECT_NE(r.log.find("50 frames in 2 games, slowest "), std::string::npos) << r.log;
}

TEST(Monkey, ASlowFrameOrAnExceptionFailsTheRunAndNamesTheSeed) {
    MonkeyOptions o;
    o.frames = 50;
    o.seed = 77;
    // The default 30 ms sleep is three times this limit, so frame 20 must fail.
    o.slow_frame = 0.01;
    const MonkeyRun slow = monkey(o, -1, /*slow_at=*/20);
    EXPECT_EQ(slow.code, 1);
    EXPECT_NE(slow.log.find("FAILED at frame 20 on \"recorded\""), std::string::npos) << slow.log;
    EXPECT_NE(slow.log.find("(seed 77)"), std::string::npos) << slow.log;
    // Raised so that an ordinary hiccup on a busy machine does not fail the run before the throw
    // at frame 5.
    o.slow_frame = 1.0;
    const MonkeyRun thrown = monkey(o, -1, -1, /*throw_at=*/5);
    EXPECT_EQ(thrown.code, 1);
    EXPECT_NE(thrown.log.find("exception: bad frame (seed 77)"), std::string::npos) << thrown.log;
}

TEST(Monkey, AFrameThatNeverEndsEndsTheProcessAndNamesTheSeed) {
    // This style runs the test binary afresh for the child instead of only forking, which matters
    // once threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MonkeyOptions o;
    o.frames = 50;
    o.seed = 78;
    o.hang = 0.2;
    auto sleepy = [](NullPlatform& platform) {
        auto r = std::make_unique<Recorder>();
        // Static because the recorder keeps a pointer to it after the factory has returned.
        static std::ostringstream trace;
        r->trace = &trace;
        r->platform = &platform;
        r->slow_at = 3;
        // Far beyond the 0.2 s hang limit, so the process has to be ended while the frame is still
        // asleep.
        r->sleep_ms = 5000;
        return r;
    };
    PlatformOptions p;
    p.without_font = true;
    // The log goes to std::cerr because the death test matches the child's standard error. The
    // pattern is a regular expression, hence the escaped parentheses.
    EXPECT_EXIT(run_monkey(o, p, sleepy, std::cerr), testing::ExitedWithCode(1),
                "FAILED at frame 3 on \"recorded\": the frame has not ended after 0.2 s \\(seed 78\\)");
}

}  // namespace
}  // namespace yw
