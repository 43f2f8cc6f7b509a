// The game's longer texts wrapped at the widths they are shown at, with the game's own font:
// every lesson page, and the privacy text on windows of two shapes.

#include "platform/chinese_lines.h"
#include "screens/privacy_page.h"
#include "screens/screens_fixture.h"
#include "ui/label.h"

namespace yw::test {
namespace {

// Each test lays real text out with the platform's fonts and hands the result to
// expect_well_broken. Without a real font the skip in SetUp keeps the test body from running,
// since line breaks depend on glyph widths.
class WrappedTexts : public ScreensTest {
public:
    void SetUp() override {
        ScreensTest::SetUp();
        if (!platform.fonts().has_real_font()) GTEST_SKIP() << "fonts-lxgw-wenkai is not installed";
    }
};

TEST_F(WrappedTexts, LessonPagesAtTheCardsWidth) {
    start();
    for (const LevelLayout& level : catalog().levels) {
        for (const lessons::LessonPage& p : lessons::pages(level.id)) {
            // Both pairs must deduce to one type for the braced list to compile, so the sizes are
            // written as doubles.
            for (const auto& [text, size] : {std::pair{p.title, 33.0}, std::pair{p.body, 20.0}}) {
                TextStyle style;
                style.size = size;
                style.max_width = 880.0;
                style.align = TextAlign::Center;
                expect_well_broken(platform.fonts().layout(text, style, 1.0));
            }
        }
    }
}

TEST_F(WrappedTexts, ThePrivacyTextAsThePageShowsIt) {
    for (const Vec2 window : {Vec2{1280, 800}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(window.x);
        // The size is set before the game starts and the page opens, so the label is built for
        // this window.
        platform.set_window_size(window);
        start();
        game->flow.show_settings();
        screens::open_privacy_page(*game);
        frames(2);
        auto* body = game->widgets.node().find_as<ui::Label>("PrivacyBody");
        ASSERT_NE(body, nullptr);
        const TextLayout layout = body->text_layout();
        // Two newlines give three paragraphs, so the check below then needs at least four lines,
        // which proves that some paragraph wrapped.
        const auto paragraphs = std::count(layout.text.begin(), layout.text.end(), U'\n') + 1;
        EXPECT_GT(layout.lines.size(), static_cast<std::size_t>(paragraphs)) << "the long paragraphs wrap";
        expect_well_broken(layout);
    }
}

}  // namespace
}  // namespace yw::test
