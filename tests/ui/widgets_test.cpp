// Widget behaviour: label wrapping, picture fitting, slider, number field, text editing,
// tooltips.

#include <gtest/gtest.h>

#include "platform/null_platform.h"
#include "platform/utf8.h"
#include "ui/label.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "ui/text_field.h"
#include "ui/tooltip.h"
#include "ui/ui_root.h"
#include "ui/widgets.h"
#include "ui_test_util.h"

namespace yw::ui {
namespace {

using test::key;

// Without a platform the root measures with the approximate metrics: a full em for a Chinese
// character, which makes the expected breaks exact.
TEST(LabelWrap, ChineseBreaksBetweenCharactersButNotBeforeClosingMarks) {
    struct Case {
        const char* text;
        double width;
        std::vector<std::string> lines;
    };
    // At font size 18 a Chinese character is 18 wide, so 90 holds five, 72 four and 54 three. A
    // line that fills the width exactly still fits: 萤火虫在芦 is 5 * 18 = 90.
    const Case cases[] = {
        {"萤火虫在芦苇间飞舞", 90, {"萤火虫在芦", "苇间飞舞"}},
        // "。" may not start a line: the character before it moves down with it.
        {"一二三四五。六七", 90, {"一二三四", "五。六七"}},
        {"「好」的", 54, {"「好」", "的"}},
        {"先取走，再交给", 72, {"先取走，", "再交给"}},
        {"第一行\n第二行", 400, {"第一行", "第二行"}},
    };
    for (const Case& c : cases) {
        UiRoot ui;
        auto& l = ui.root().add<Label>(c.text);
        l.set_font_size(18);
        l.set_autowrap(true);
        // The height of 10 is too small for even one line, so the size check after update() passes
        // only if the label grew.
        l.set_size({c.width, 10});
        // The lines are read before any update, so wrapping may not depend on one having run.
        EXPECT_EQ(l.lines(), c.lines) << c.text;
        ui.update(0.0);
        EXPECT_GE(l.size().y, l.text_layout().size.y) << "grows to hold every line";
    }
}

TEST(LabelWrap, RealFontLinesFitTheWidth) {
    NullPlatform platform;
    UiRoot ui;
    ui.attach(platform);
    auto& l = ui.root().add<Label>("拿走一个动作，再把它交给别的东西。青蛙一次只能拿一个。");
    l.set_font_size(20);
    l.set_autowrap(true);
    l.set_size({170, 10});
    const auto lines = l.lines();
    // With a single line the checks on line starts below would prove nothing about wrapping.
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& s : lines) {
        joined += s;
        // The small allowance absorbs rounding when glyph widths are added up.
        EXPECT_LE(measure_text(l, s, text_style(20, WHITE)).size.x, 170.0 + 1e-9) << s;
        EXPECT_NE(utf8_decode(s).front(), U'，') << s;
        EXPECT_NE(utf8_decode(s).front(), U'。') << s;
    }
    // The text has no spaces or newlines, so the joined lines must give it back exactly: wrapping
    // may neither drop nor repeat a character.
    EXPECT_EQ(joined, l.text());
}

TEST(PictureFit, KeepCoverStretch) {
    struct Case {
        Rect region, box;
        FitMode mode;
        Rect dest, src;
    };
    const Rect wide{0, 0, 200, 100};
    const Rect tall{10, 20, 50, 100};
    // Keep takes the smaller scale and centres the result: 200x100 in a box of 100 scales by 0.5
    // to 100x50, at y = (100 - 50) / 2 = 25. Cover takes the larger scale and crops the source
    // instead: the 50x100 region scales by 2, so 50x50 of it shows, starting at y = 20 + (100 -
    // 50) / 2 = 45. The last row shows that Keep also enlarges.
    const Case cases[] = {
        {wide, {0, 0, 100, 100}, FitMode::Keep, {0, 25, 100, 50}, wide},
        {wide, {0, 0, 100, 100}, FitMode::Cover, {0, 0, 100, 100}, {50, 0, 100, 100}},
        {wide, {0, 0, 100, 100}, FitMode::Stretch, {0, 0, 100, 100}, wide},
        {tall, {10, 10, 100, 100}, FitMode::Keep, {35, 10, 50, 100}, tall},
        {tall, {0, 0, 100, 100}, FitMode::Cover, {0, 0, 100, 100}, {10, 45, 50, 50}},
        {wide, {0, 0, 400, 200}, FitMode::Keep, {0, 0, 400, 200}, wide},
    };
    for (const Case& c : cases) {
        const Fitted f = fit_picture(c.region, c.box, c.mode);
        EXPECT_EQ(f.dest, c.dest) << static_cast<int>(c.mode);
        EXPECT_EQ(f.src, c.src) << static_cast<int>(c.mode);
    }
}

TEST(PictureFit, MissingTextureDrawsTheFallback) {
    NullPlatform platform;
    UiRoot ui;
    ui.attach(platform);
    // The region gives the picture its proportions even when the texture can't be loaded: 550x470
    // in a box of 300 becomes 300 by about 256.4, centred at y of about 21.8.
    auto& p = ui.root().add<Picture>("assets/none/such.png", Rect{0, 0, 550, 470});
    p.set_rect({0, 0, 300, 300});
    Rect drawn;
    p.fallback = [&](Canvas&, const Rect& r, Color) { drawn = r; };
    platform.begin_frame();
    ui.draw(platform.canvas());
    EXPECT_NEAR(drawn.w, 300, 1e-9);
    EXPECT_NEAR(drawn.h, 300 * 470.0 / 550.0, 1e-9);
    EXPECT_NEAR(drawn.y, (300 - drawn.h) / 2, 1e-9);
}

TEST(Slider, StepsClampsAndFollowsThePointer) {
    UiRoot ui;
    auto& s = ui.root().add<Slider>("volume");
    // The other 22 px are split between the two ends, so x = 11 means 0 and x = 211 means 10. The
    // press at x = 111 is 100 / 200 of the way, which gives 5.
    s.set_rect({0, 0, 222, 30});  // 200 px of travel between the knob's end positions
    s.set_range(0, 10);
    s.set_step(1);
    std::vector<double> seen;
    s.on_value_changed = [&](double v) { seen.push_back(v); };
    s.set_value(3.4);
    EXPECT_EQ(s.value(), 3.0);
    s.set_value(99);
    EXPECT_EQ(s.value(), 10.0);
    ui.input(test::down({11 + 100, 15}));  // the middle
    EXPECT_EQ(s.value(), 5.0);
    // The press started a drag, so the slider follows the pointer outside its own rectangle and
    // clamps to the range.
    ui.input(test::move({-50, 15}));  // dragged past the left end
    EXPECT_EQ(s.value(), 0.0);
    ui.input(test::up({-50, 15}));
    // The press also gave the slider the focus, which the key events below need to reach it.
    EXPECT_TRUE(s.has_focus());
    ui.input(key(Key::Right));
    ui.input(key(Key::Right));
    EXPECT_EQ(s.value(), 2.0);
    ui.input(key(Key::End));
    EXPECT_EQ(s.value(), 10.0);
    // Values set from code are reported as well as those set by input. The release at the left end
    // adds no entry because the value is already 0.
    EXPECT_EQ(seen, (std::vector<double>{3, 10, 5, 0, 1, 2, 10}));
}

struct FieldFixture : ::testing::Test {
    UiRoot ui;
    // Sends one text event per code point through the root, so the field under test must have the
    // focus first.
    void type(const std::u32string& s) {
        for (char32_t c : s) ui.input(test::text(c));
    }
};

TEST_F(FieldFixture, NumberFieldTakesTypedValuesOrPutsTheOldOneBack) {
    auto& n = ui.root().add<NumberField>("x");
    n.set_rect({0, 0, 160, 40});
    n.set_range(-100, 1000);
    n.set_rounded(true);
    // The false keeps this starting value from being reported; the list checked at the end begins
    // with 12.
    n.set_value(10, false);
    std::vector<double> seen;
    n.on_value_changed = [&](double v) { seen.push_back(v); };
    struct Case {
        std::u32string typed;
        double value;
        std::string shown;
    };
    // The cases share one field and run in order, so a refused entry shows the value left by the
    // case before: "abc" and "" put back 12 and 3. "1e9" and "-1000" are clamped to the range, 2.6
    // is rounded to 3, and full-width characters are read like plain ones.
    const Case cases[] = {
        {U"12", 12, "12"},     {U"abc", 12, "12"},  {U"1e9", 1000, "1000"},
        {U"－５", -5, "-5"},   {U" 2.6 ", 3, "3"},  {U"", 3, "3"},
        {U"-1000", -100, "-100"},
    };
    for (const Case& c : cases) {
        n.field().grab_focus();
        n.field().model().select_all();
        // Empties the field first, so that the case with nothing typed really submits an empty
        // text.
        ui.input(key(Key::Backspace));
        type(c.typed);
        ui.input(key(Key::Enter));
        EXPECT_EQ(n.value(), c.value) << utf8_encode(c.typed);
        EXPECT_EQ(n.field().text(), c.shown) << utf8_encode(c.typed);
    }
    // Five entries for seven cases: the two that put the old value back report nothing.
    EXPECT_EQ(seen, (std::vector<double>{12, 1000, -5, 3, -100}));
}

TEST_F(FieldFixture, NumberFieldArrowsWheelAndKeysStep) {
    auto& n = ui.root().add<NumberField>("w");
    n.set_rect({0, 0, 160, 40});
    n.set_range(10, 100);
    n.set_step(5);
    n.set_value(50);
    ui.update(0.0);
    // The middle of the arrow column at the right edge. In a field 40 high, y = 8 hits the upper
    // arrow and y = 32 the lower one.
    const double ax = 160 - NumberField::ARROWS_WIDTH / 2;
    ui.input(test::down({ax, 8}));
    ui.input(test::up({ax, 8}));
    EXPECT_EQ(n.value(), 55);
    ui.input(test::down({ax, 32}));
    ui.input(test::up({ax, 32}));
    EXPECT_EQ(n.value(), 50);
    // Two wheel steps of 5 each take 50 to 60.
    ui.input(test::wheel({40, 20}, 2));
    EXPECT_EQ(n.value(), 60);
    n.field().grab_focus();
    ui.input(key(Key::Down));
    EXPECT_EQ(n.value(), 55);
    // Typed text is taken when the field loses focus.
    n.field().model().select_all();
    type(U"30");
    n.field().release_focus();
    EXPECT_EQ(n.value(), 30);
}

TEST_F(FieldFixture, TextFieldEditing) {
    auto& f = ui.root().add<TextField>("", "name");
    f.set_rect({0, 0, 300, 40});
    f.grab_focus();
    std::vector<std::string> changes;
    f.on_text_changed = [&](const std::string& s) { changes.push_back(s); };
    std::string submitted;
    f.on_submitted = [&](const std::string& s) { submitted = s; };
    type(U"青蛙 frog");
    EXPECT_EQ(f.text(), "青蛙 frog");
    ui.input(key(Key::Left, false, true));  // Ctrl+Left: before "frog"
    ui.input(key(Key::Left, true));         // Shift+Left selects the space
    EXPECT_EQ(f.model().selected_text(), " ");
    // Typing replaces the selection, here the space between the two words.
    type(U"的");
    EXPECT_EQ(f.text(), "青蛙的frog");
    ui.input(key(Key::Home));
    ui.input(key(Key::Delete));
    EXPECT_EQ(f.text(), "蛙的frog");
    ui.input(key(Key::A, false, true));
    ui.input(key(Key::C, false, true));
    // End drops the selection made by Ctrl+A; otherwise the space typed next would replace the
    // whole text.
    ui.input(key(Key::End));
    type(U" ");
    // No platform is attached to this root, so copy and paste must work without one.
    ui.input(key(Key::V, false, true));
    EXPECT_EQ(f.text(), "蛙的frog 蛙的frog");
    ui.input(key(Key::Backspace, false, true));  // Ctrl+Backspace: back to the space
    ui.input(key(Key::Backspace));
    EXPECT_EQ(f.text(), "蛙的frog");
    ui.input(key(Key::Enter));
    EXPECT_EQ(submitted, "蛙的frog");
    EXPECT_EQ(changes.back(), "蛙的frog");
    // Escape is not the field's: a dialog around it cancels.
    EXPECT_FALSE(f.gui_input(key(Key::Escape)));
}

TEST_F(FieldFixture, TextFieldClickPlacesTheCaret) {
    auto& f = ui.root().add<TextField>("一二三四", "t");
    f.set_rect({0, 0, 300, 40});
    // Removes the style box, so that the text starts at the known inset below rather than at a
    // themed margin.
    f.add_style_override("normal", nullptr);
    const double left = 10;  // the unstyled field's content inset
    // Characters are 18 wide here, so gap n lies at left + 18 * n. Four pixels past gap two is
    // less than half a character, and the caret goes back to it.
    ui.input(test::down({left + 18 * 2 + 4, 20}));  // nearest gap: after two characters
    ui.input(test::up({left + 18 * 2 + 4, 20}));
    EXPECT_EQ(f.model().caret(), 2u);
    ui.update(0.5);  // long after: not a double click
    ui.input(test::down({left + 18 * 4, 20}));
    // The drag runs from the end to the start, so the selection must also work with the caret
    // before its anchor.
    ui.input(test::move({left, 20}));
    ui.input(test::up({left, 20}));
    EXPECT_EQ(f.model().selected_text(), "一二三四");
}

TEST(TextEditModel, LimitsAndControlCharacters) {
    TextEditModel m;
    m.set_max_length(4);
    // The literal is split because "\x7fde" would be read as one long hex escape. The tab and the
    // 0x7f are dropped and do not count towards the limit, so "abcde" is cut to "abcd".
    m.insert("ab\tc\x7f" "de");
    EXPECT_EQ(m.text(), "abcd");
    EXPECT_EQ(m.caret(), 4u);
    m.move_left(true);
    m.move_left(true);
    // Replaces the selected "cd". The result is three characters but five bytes in UTF-8, so a
    // limit of 4 has to count characters.
    m.insert("青");
    EXPECT_EQ(m.text(), "ab青");
    // The caret is at the end, so there is nothing to delete, and false reports that the text did
    // not change.
    EXPECT_FALSE(m.delete_forward());
    m.home();
    EXPECT_FALSE(m.backspace());
}

TEST(Tooltip, ShowsAfterTheDelayAndStaysOnTheCanvas) {
    UiRoot ui;
    ui.set_canvas_size({1280, 800});
    auto& b = ui.root().add<Control>("b");
    // The control fills the bottom right corner, where a tooltip placed beside the pointer would
    // run over both edges unless moved back.
    b.set_rect({1200, 760, 80, 40});
    b.set_tooltip("重来 · R");
    ui.input(test::move({1270, 790}));
    ui.update(0.3);
    EXPECT_FALSE(ui.tooltip_showing());
    // The waits add up to 0.6 s, so the delay must lie between 0.3 and 0.6 s.
    ui.update(0.3);
    ASSERT_TRUE(ui.tooltip_showing());
    const Rect r = ui.tooltip()->global_rect();
    EXPECT_LE(r.right(), 1280.0);
    EXPECT_LE(r.bottom(), 800.0);
    EXPECT_GE(r.x, 0.0);
    ui.input(test::down({1270, 790}));
    // The press hides the tooltip at once, with no update in between.
    EXPECT_FALSE(ui.tooltip_showing());
}

}  // namespace
}  // namespace yw::ui
