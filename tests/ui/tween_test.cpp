// Tween eases, timing, chaining and lifetime, and the press effect's animation.

#include <gtest/gtest.h>

#include <cmath>

#include "ui/button.h"
#include "ui/tween.h"
#include "ui/ui_root.h"
#include "ui_test_util.h"

namespace yw::ui {
namespace {

TEST(Ease, EndsAndShapes) {
    struct Case {
        Ease e;
        double t, expect;
    };
    // The InOut curves join two halves. At 0.25 the quadratic gives 2 × 0.25² = 0.125 and the
    // cubic 4 × 0.25³ = 0.0625, and at 0.75 the cubic mirrors that to 0.9375.
    const Case cases[] = {
        {Ease::Linear, 0.3, 0.3},       {Ease::QuadIn, 0.5, 0.25},
        {Ease::QuadOut, 0.5, 0.75},     {Ease::QuadInOut, 0.25, 0.125},
        {Ease::CubicIn, 0.5, 0.125},    {Ease::CubicOut, 0.5, 0.875},
        {Ease::CubicInOut, 0.25, 0.0625}, {Ease::CubicInOut, 0.75, 0.9375},
        {Ease::SineInOut, 0.5, 0.5},
    };
    for (const Case& c : cases) EXPECT_NEAR(ease(c.e, c.t), c.expect, 1e-12) << static_cast<int>(c.e);
    // The ends are compared exactly, the Back curves included, because a tween has to stop on its
    // target and not a rounding error beside it.
    for (Ease e : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::CubicIn,
                   Ease::CubicOut, Ease::CubicInOut, Ease::SineInOut, Ease::BackIn, Ease::BackOut,
                   Ease::BackInOut}) {
        EXPECT_EQ(ease(e, 0.0), 0.0) << static_cast<int>(e);
        EXPECT_EQ(ease(e, 1.0), 1.0) << static_cast<int>(e);
        EXPECT_EQ(ease(e, 1.5), 1.0) << "clamped";
    }
    double top = 0.0, bottom = 1.0;
    // Only inner points are sampled, since the ends are fixed. BackOut rises above 1 before it
    // settles, and BackIn dips below 0 first.
    for (int i = 1; i < 100; ++i) {
        top = std::max(top, ease(Ease::BackOut, i / 100.0));
        bottom = std::min(bottom, ease(Ease::BackIn, i / 100.0));
    }
    EXPECT_GT(top, 1.09);     // the classic back overshoot is about 10 %
    EXPECT_LT(bottom, -0.09);
}

// The two tracks run one after the other, 0.5 seconds each. Time left over from a long frame goes
// into the next track, so the total length doesn't depend on the frame rate.
TEST(Tween, TimingCarriesAcrossSteps) {
    TweenRunner run;
    double a = 0.0, b = 0.0;
    auto t = run.create();
    t->value([&](double v) { a = v; }, 0.0, 10.0, 0.5).value([&](double v) { b = v; }, 0.0, 10.0, 0.5);
    run.update(0.25);
    EXPECT_DOUBLE_EQ(a, 5.0);
    EXPECT_DOUBLE_EQ(b, 0.0);
    run.update(0.5);  // overruns the first track by 0.25: the second is half-way
    EXPECT_DOUBLE_EQ(a, 10.0);
    EXPECT_DOUBLE_EQ(b, 5.0);
    run.update(1.0);
    EXPECT_DOUBLE_EQ(b, 10.0);
    EXPECT_FALSE(t->running());
    // The runner forgets a finished tween, although `t` still holds it here.
    EXPECT_EQ(run.running_count(), 0u);
}

TEST(Tween, ParallelGroupsDelaysAndCallbacks) {
    TweenRunner run;
    std::vector<std::string> log;
    double x = 0.0, y = 0.0;
    // parallel() joins the next track to the one before it, so `x` and `y` start together at 0.2.
    // The pair lasts 0.4 because of `x`, and "end" comes at 0.6.
    auto t = run.create();
    t->delay(0.2)
        .call([&] { log.push_back("start"); })
        .value([&](double v) { x = v; }, 0.0, 1.0, 0.4)
        .parallel()
        .value([&](double v) { y = v; }, 0.0, 1.0, 0.2)
        .call([&] { log.push_back("end"); });
    run.update(0.19);
    EXPECT_TRUE(log.empty());
    // The total is now 0.21, just past the delay. A callback takes no time, so the pair is already
    // 0.01 in.
    run.update(0.02);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    run.update(0.19);  // 0.2 into the pair
    EXPECT_NEAR(x, 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_EQ(log.size(), 1u) << "the group lasts as long as its longest track";
    run.update(0.21);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end"}));
}

TEST(Tween, ValueFromReadsTheStartWhenTheTrackStarts) {
    TweenRunner run;
    double s = 1.0;
    auto t = run.create();
    t->delay(0.1).value_from([&] { return s; }, [&](double v) { s = v; }, 0.0, 0.1);
    s = 4.0;  // changed after the tween was made, before its track starts
    // Half of the track has run, from 4 towards 0, which gives 2. Had the start been read when the
    // tween was made, the result would be 0.5.
    run.update(0.15);
    EXPECT_DOUBLE_EQ(s, 2.0);
}

// A bound tween stops with its control, and its closing callback doesn't run either. Otherwise its
// setters could write to a freed control.
TEST(Tween, DiesWithItsControl) {
    UiRoot ui;
    auto& c = ui.root().add<Control>("c");
    int calls = 0;
    ui.create_tween()->bind(c).value([&](double) { ++calls; }, 0, 1, 1.0).call([&] { ++calls; });
    ui.update(0.1);
    EXPECT_EQ(calls, 1);
    c.queue_free();
    ui.update(0.1);  // frees it at the end
    ui.update(5.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ui.tweens().running_count(), 0u);
}

// kill() leaves the value where it was and runs nothing more, while finish() jumps to the end and
// still runs the callbacks.
TEST(Tween, KillAndFinish) {
    TweenRunner run;
    double v = 0.0;
    auto a = run.create();
    a->value([&](double x) { v = x; }, 0, 1, 1.0);
    run.update(0.5);
    a->kill();
    run.update(1.0);
    EXPECT_DOUBLE_EQ(v, 0.5);
    bool done = false;
    auto b = run.create();
    b->value([&](double x) { v = x; }, 0, 3, 1.0).call([&] { done = true; });
    b->finish();
    EXPECT_DOUBLE_EQ(v, 3.0);
    EXPECT_TRUE(done);
}

// ---------------------------------------------------------------------------------------------

struct PressFixture : ::testing::Test {
    UiRoot ui;
    Button* b = nullptr;
    void SetUp() override {
        b = &ui.root().add<Button>("OK");
        b->set_rect({100, 100, 120, 44});
        ui.update(0.0);  // first frame: the effect settles the pivot
    }
    void press() { ui.input(test::down({150, 120})); }
    void release() { ui.input(test::up({150, 120})); }
    double scale() const { return b->scale().x; }
};

// The sink takes 0.07 seconds and the spring 0.16, so each update covers half a phase. The final
// scale is compared exactly, because a tiny remainder would leave the button slightly off its
// size.
TEST_F(PressFixture, SinksIn70MsAndSpringsBackWithOvershoot) {
    EXPECT_EQ(b->pivot(), Vec2(60, 22));
    press();
    ui.update(0.035);
    EXPECT_LT(scale(), 1.0);
    EXPECT_GT(scale(), 0.94);
    ui.update(0.035);
    EXPECT_DOUBLE_EQ(scale(), 0.94);
    release();
    ui.update(0.08);
    EXPECT_GT(scale(), 1.0) << "the back ease overshoots";
    ui.update(0.08);  // 0.23 s after the press
    EXPECT_EQ(scale(), 1.0);
    EXPECT_TRUE(b->press_effect().at_rest());
}

TEST_F(PressFixture, QuickTapEndsExactlyAtRest) {
    press();
    ui.update(0.02);
    release();
    // A third of a second, more than the sink and spring need together, in ordinary frames that
    // don't line up with either phase.
    for (int i = 0; i < 20; ++i) ui.update(1.0 / 60.0);
    EXPECT_EQ(scale(), 1.0);
}

TEST_F(PressFixture, DisabledMidPressSnapsBack) {
    press();
    ui.update(0.05);
    ASSERT_LT(scale(), 1.0);
    b->set_disabled(true);
    // No update has run since the button was disabled, so the reset is immediate. The later check
    // shows that no leftover animation moves it again.
    EXPECT_EQ(scale(), 1.0);
    ui.update(0.1);
    EXPECT_EQ(scale(), 1.0);
}

TEST_F(PressFixture, HiddenOrFocusLostResets) {
    press();
    ui.update(0.05);
    b->hide();
    EXPECT_EQ(scale(), 1.0);
    b->show();
    press();
    ui.update(0.05);
    InputEvent lost;
    lost.type = InputType::FocusLost;
    // Losing the window's focus means that the release may never arrive, so both the scale and the
    // capture have to be given up here.
    ui.input(lost);
    EXPECT_EQ(scale(), 1.0);
    EXPECT_EQ(ui.pointer_capture(), nullptr);
}

TEST_F(PressFixture, ShrinksAboutItsCentreWithoutMoving) {
    press();
    ui.update(0.07);
    const Rect g = b->global_rect();
    // The centre is 100 + 60 across and 100 + 22 down, and stays there because the pivot is half
    // the size. The width shrinks to 112.8.
    EXPECT_NEAR(g.center().x, 160.0, 1e-9);
    EXPECT_NEAR(g.center().y, 122.0, 1e-9);
    EXPECT_NEAR(g.w, 120 * 0.94, 1e-9);
}

TEST_F(PressFixture, KeepsACustomRestingScale) {
    UiRoot ui2;
    auto& big = ui2.root().add<Button>("big");
    big.set_rect({0, 0, 100, 40});
    // Set before the first update of a separate root, as the fixture's button has already had its
    // first frame. The press multiplies this scale, 1.5 × 0.94 = 1.41, and the release has to
    // return to 1.5 instead of 1.
    big.set_scale({1.5, 1.5});
    ui2.update(0.0);
    ui2.input(test::down({50, 20}));
    ui2.update(0.07);
    EXPECT_DOUBLE_EQ(big.scale().x, 1.5 * 0.94);
    ui2.input(test::up({50, 20}));
    ui2.update(0.16);
    EXPECT_EQ(big.scale().x, 1.5);
}

}  // namespace
}  // namespace yw::ui
