#include <gtest/gtest.h>

#include "core/rect_rules.h"
#include "game_fixture.h"
#include "shell/status_pill.h"

namespace yw::test {
namespace {

using StatusPillTest = GameTest;

// The pill of the interface that is up; null when the screen has none.
StatusPill* pill(Game& g) { return g.widgets.node().find_as<StatusPill>(STATUS_PILL); }

std::string shown(Game& g) {
    StatusPill* p = pill(g);
    return p ? p->look().text : "";
}

TEST_F(StatusPillTest, RefusedTakeShowsForThreeSecondsOnPlayButNotOnTheReplay) {
    Game& g = start();
    frame();
    ASSERT_NE(pill(g), nullptr);
    EXPECT_EQ(shown(g), "") << "nothing to say yet";

    click_world(center(*g.world->entity("far")));
    const std::string refusal = g.world->take_error("far");
    ASSERT_NE(refusal.find("再靠近一点"), std::string::npos);
    frame(0.06);
    EXPECT_EQ(shown(g), refusal);
    EXPECT_NEAR(pill(g)->look().alpha, 0.5, 1e-9) << "half way through the fade-in";
    frame(0.06);
    EXPECT_DOUBLE_EQ(pill(g)->look().alpha, 1.0);
    // 3 s in all: whole until the last 0.3 s, then fading out, then gone.
    for (int i = 0; i < 12; ++i) frame(0.2);  // 2.52 s
    EXPECT_DOUBLE_EQ(pill(g)->look().alpha, 1.0);
    frame(0.33);  // 2.85 s
    EXPECT_NEAR(pill(g)->look().alpha, 0.5, 1e-9);
    frame(0.16);
    EXPECT_EQ(shown(g), "");

    // The replay has no pill, and the message recorded before it comes back after it.
    click_world(center(*g.world->entity("far")));  // the chasing box has come nearer
    const std::string before_replay = g.world->take_error("far");
    frame(0.5);
    press(Key::H);
    ASSERT_EQ(g.screen(), ScreenId::demo);
    frame();
    EXPECT_EQ(pill(g), nullptr);
    press(Key::Escape);
    ASSERT_EQ(g.screen(), ScreenId::play);
    EXPECT_EQ(shown(g), before_replay);
}

TEST_F(StatusPillTest, MuteKeyIsShownAndANewMessageReplacesTheOld) {
    Game& g = start();
    frame();
    press(Key::M);
    frame();
    EXPECT_EQ(shown(g), "音效已关闭");
    frame(0.5);
    press(Key::M);
    frame(0.03);
    EXPECT_EQ(shown(g), "音效已开启");
    EXPECT_NEAR(pill(g)->look().alpha, 0.25, 1e-9) << "the new message fades in afresh";
    int pills = 0;
    for (ui::Control* c : g.widgets.node().children()) pills += c->name() == STATUS_PILL;
    EXPECT_EQ(pills, 1);
}

TEST_F(StatusPillTest, SitsAtTheBottomCentreOfThePlayViewClearOfThePad) {
    struct Case {
        const char* name;
        Vec2 window;
        bool phone;
    };
    for (const Case& c : {Case{"desktop", {1280, 800}, false}, Case{"wide", {1600, 800}, false},
                          Case{"phone", {1280, 800}, true}}) {
        SCOPED_TRACE(c.name);
        platform.set_window_size(c.window);
        Game& g = start(c.phone ? std::vector<std::string>{"--level", "0", "--mobile-preview"}
                                : std::vector<std::string>{"--level", "0"});
        frame();
        g.status.notify("目标的两格动作槽已满，先取下一个动作");
        frame();
        const Rect box = pill(g)->look().box;
        const Rect view = g.camera.play_view_rect();
        EXPECT_NEAR(box.center().x, view.center().x, 1e-9);
        EXPECT_LT(box.bottom(), view.bottom());
        EXPECT_GT(box.bottom(), view.bottom() - 30.0);
        EXPECT_GT(box.w, 300.0);
        EXPECT_LT(box.h, 45.0) << "one line";
        // A long message wraps inside the pill, which grows upward from the same place.
        g.status.notify("演示暂不可用：官方路线未能通关，请检查关卡变化。第三步的箱子没有落在预定的位置上，"
                        "路线在这里停下了。");
        frame();
        const Rect tall = pill(g)->look().box;
        EXPECT_GT(tall.h, box.h + 15.0) << "two lines";
        EXPECT_LE(tall.w, STATUS_TEXT_WIDTH + 44.0 + 1e-9);
        EXPECT_NEAR(tall.bottom(), box.bottom(), 1e-9);
        if (c.phone) {
            // The pad's buttons on this canvas: left, right and jump.
            for (const Rect& pad : {Rect{44, 630, 144, 144}, Rect{208, 630, 144, 144},
                                    Rect{1050, 590, 184, 184}}) {
                EXPECT_FALSE(overlaps(box, pad));
            }
        }
    }
}

}  // namespace
}  // namespace yw::test
