// The night skin and its builders: colour mapping, box styles, the theme, buttons and labels,
// dialog cards, the HUD icon button, the difficulty moon and the verb icons.

#include <gtest/gtest.h>

#include "platform/null_platform.h"
#include "ui/action_icons.h"
#include "ui/difficulty_moon.h"
#include "ui/hud_icon_button.h"
#include "ui/night_widgets.h"
#include "ui/ui_root.h"
#include "ui_test_util.h"

namespace yw::ui::night {
namespace {

// Formats red, green and blue as six lower-case hex digits, so colours compare as text and a
// failed check prints something readable. Alpha is dropped, so a test that cares about it has to
// read `a` itself.
std::string hex(Color c) {
    const auto b = c.to_bytes();
    // Six digits and the terminator need seven bytes.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", b[0], b[1], b[2]);
    return buf;
}

// Each row runs a colour through the mapping and compares the result as hex. The last row feeds in
// a colour that the first row produces: it must come out unchanged, so mapping INK twice gives the
// same as mapping it once.
TEST(NightColors, TextColourMapping) {
    const std::pair<const char*, const char*> cases[] = {
        {"30452f", "183047"},  // INK
        {"69745b", "5f6b70"},  // FADED
        {"526f3c", "28605e"},  // TEAL
        {"397bbd", "275f8a"},  // chase
        {"b28220", "806018"},  // hop
        {"c44747", "a44343"},  // bite and CORAL
        {"123456", "123456"},  // anything else stays
        {"183047", "183047"},
    };
    for (const auto& [given, used] : cases)
        EXPECT_EQ(hex(night_text_color(Color::from_hex(given))), used) << given;
    // Only the colour channels are swapped. INK at half alpha must keep exactly 0.5, or faded text
    // would turn solid when it is mapped.
    EXPECT_DOUBLE_EQ(night_text_color(INK.with_alpha(0.5)).a, 0.5);
}

TEST(NightSkin, BoxStyles) {
    struct Case {
        const char* key;
        bool compact;
        const char* bg;
        double border;
        const char* border_color;
        double radius, mx, my;
    };
    // Compact shrinks the radius from 24 to 10 and the margins from 20 by 9 to 12 by 5, except for
    // "panel", whose two rows are the same. The last row shows the fallback: an unknown key gets
    // the panel's background with the plain button's border instead of failing.
    const Case cases[] = {
        {"primary", false, "ffe49a", 2, "8c7136", 24, 20, 9},
        {"pressed", true, "ead9ad", 2, "8c7136", 10, 12, 5},
        {"disabled", false, "eee9dd", 2, "aaa99c", 24, 20, 9},
        {"button", true, "fffdf3", 2, "8c968b", 10, 12, 5},
        {"panel", false, "fff8df", 0, nullptr, 18, 26, 24},
        {"panel", true, "fff8df", 0, nullptr, 18, 26, 24},
        {"whatever", false, "fff8df", 2, "8c968b", 24, 20, 9},
    };
    for (const Case& c : cases) {
        auto s = skin(c.key, WHITE, c.compact);
        SCOPED_TRACE(c.key);
        EXPECT_EQ(hex(s->bg_color), c.bg);
        EXPECT_EQ(s->border_width, c.border);
        // A null colour marks the borderless rows, where the border colour has no visible effect
        // and is not checked.
        if (c.border_color) {
            EXPECT_EQ(hex(s->border_color), c.border_color);
        }
        EXPECT_EQ(s->corner_radius, c.radius);
        EXPECT_EQ(s->content_margin.left, c.mx);
        EXPECT_EQ(s->content_margin.right, c.mx);
        EXPECT_EQ(s->content_margin.top, c.my);
        EXPECT_EQ(s->content_margin.bottom, c.my);
    }
    // Tinted: background and border multiplied.
    auto tinted = skin("button", Color(0.5, 1, 1), false);
    // The untinted red is ff, so 1.0 × 0.5 gives 0.5. The border's red goes from 140 / 255 to half
    // of that, about 0.275.
    EXPECT_NEAR(tinted->bg_color.r, 0.5, 1e-12);
    EXPECT_NEAR(tinted->border_color.r, 0x8c / 255.0 * 0.5, 1e-12);
    // The focus ring reads on the night pond and on the cream cards: mint glow between ink.
    auto ring = focus_style();
    EXPECT_FALSE(ring->draw_center);
    EXPECT_EQ(ring->border_width, 3.0);
    EXPECT_EQ(hex(ring->border_color), "bcf3ca");
    EXPECT_EQ(hex(ring->edge_color), "172d40");
    EXPECT_EQ(ring->edge_width, 1.5);
    EXPECT_EQ(ring->corner_radius, 7.0);
}

TEST(NightSkin, StylesAndThemeAreCached) {
    // These checks compare pointers, not contents: equal means the very same cached object. The
    // next two lines show that the compact flag and the tint are both part of what selects it, so
    // a lookup can't return a style made for another size or tint.
    EXPECT_EQ(skin("primary", WHITE, true), skin("primary", WHITE, true));
    EXPECT_NE(skin("primary", WHITE, true), skin("primary", WHITE, false));
    EXPECT_NE(skin("primary", WHITE), skin("primary", Color(1.08, 1.08, 1.06)));
    // The first call fixes the font for the whole process, and the second call's path is ignored.
    // The font check below therefore also fails if something earlier in the same run built the
    // theme with a different path.
    auto first = make_theme("assets/fonts/LXGWWenKai-Regular.ttf");
    auto second = make_theme("another.ttf");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->default_font, "assets/fonts/LXGWWenKai-Regular.ttf");
    EXPECT_EQ(first->default_font_size, 18);
    // Theme entries: compact buttons, text fields on the pressed box, panels full size.
    EXPECT_EQ(first->style("Button", "normal"), skin("button", WHITE, true));
    EXPECT_EQ(first->style("Button", "hover"), skin("primary", WHITE, true));
    EXPECT_EQ(first->style("TextField", "normal"), skin("pressed", WHITE, true));
    EXPECT_EQ(first->style("PopupList", "panel"), skin("panel"));
    // A tint above 1 brightens the box, and the tinted style is cached like the others, so asking
    // for it again gives the theme's own object.
    EXPECT_EQ(first->style("Slider", "grabber_area_highlight"), skin("primary", Color(1.2, 1.2, 1.1), true));
    Color c;
    // The lookup reports through its result whether the entry exists and writes the colour to `c`.
    // The assertion stops the test before a stale `c` could be compared.
    ASSERT_TRUE(first->color("Button", "font_disabled_color", c));
    EXPECT_EQ(hex(c), "7d807a");
    ASSERT_TRUE(first->color("TextField", "caret_color", c));
    EXPECT_EQ(hex(c), "284f62");
}

// Walks one primary button through rest, hover, press and release, checking text colour and box
// together, since both have to change in the same step to stay readable. The compact button at the
// end uses the other size limits.
TEST(NightButtons, PrimaryTextTurnsOnHoverAndPress) {
    UiRoot ui;
    BuildContext ctx{&ui.root()};
    int pressed = 0;
    // The rectangle asks for a height of 30, and the builder raises it to 44. The compact button
    // below asks for 30 as well and gets 40.
    Button& b = button(ctx, "开始", {0, 0, 200, 30}, [&] { ++pressed; }, true);
    EXPECT_EQ(b.size().y, 44.0) << "minimum height";
    EXPECT_EQ(b.get_font_size("font_size"), 20);
    EXPECT_EQ(hex(b.state_text_color()), "284f62");  // MINT
    ui.input(test::move({10, 10}));
    EXPECT_EQ(hex(b.state_text_color()), "183047");  // TEXT
    EXPECT_EQ(b.state_style(), skin("primary", Color(1.08, 1.08, 1.06)));
    ui.input(test::down({10, 10}));
    EXPECT_EQ(hex(b.state_text_color()), "735a22");  // GOLD
    EXPECT_EQ(b.state_style(), skin("pressed"));
    ui.input(test::up({10, 10}));
    EXPECT_EQ(pressed, 1);
    Button& small = button(ctx, "返回", {0, 100, 100, 30}, {}, false, true);
    EXPECT_EQ(small.size().y, 40.0);
    EXPECT_EQ(small.get_font_size("font_size"), 18);
    EXPECT_EQ(hex(small.state_text_color()), "183047");
    EXPECT_EQ(small.state_style(), skin("button", WHITE, true));
}

// On phones a trailing key hint is cut from the label together with the space before it. "保存 F5 R"
// loses two hints, so the cutting repeats until none is left, while "Run" has no separate hint and
// stays whole.
TEST(NightButtons, PhonesLoseKeyHintsAndPlayScreensNeverFocus) {
    const std::pair<const char*, const char*> cases[] = {
        {"返回编辑 F2", "返回编辑"}, {"重新试跑 R", "重新试跑"}, {"暂停 Esc", "暂停"},
        {"提示 H", "提示"},          {"保存 F5 R", "保存"},     {"Run", "Run"},
    };
    UiRoot ui;
    for (const auto& [given, phone] : cases) {
        // The second field of the context is the phone flag. The same label is built with it on
        // and off, to prove that the desktop text stays untouched.
        EXPECT_EQ(button({&ui.root(), true}, given, {0, 0, 100, 44}, {}).text(), phone);
        EXPECT_EQ(button({&ui.root(), false}, given, {0, 0, 100, 44}, {}).text(), given);
    }
    // The third field turns keyboard focus off, so that keys such as Space can't activate a button
    // during play.
    Button& b = button({&ui.root(), false, false}, "重来 R", {0, 0, 100, 44}, {});
    EXPECT_EQ(b.focus_mode(), FocusMode::None);
}

// Size 14 is raised to the floor of 16, and CORAL arrives as its night shade because the label
// passes its colour through the mapping. Labels ignore the mouse, so a press on the text reaches
// the control under it.
TEST(NightLabels, SizeFloorAndColour) {
    UiRoot ui;
    BuildContext ctx{&ui.root()};
    Label& small = text_label(ctx, "小字", {0, 0, 100, 20}, 14, CORAL);
    EXPECT_EQ(small.font_size(), 16);
    EXPECT_EQ(hex(small.color()), "a44343");
    EXPECT_EQ(small.mouse_filter(), MouseFilter::Ignore);
    EXPECT_TRUE(small.autowrap());
    Label& plain = text_label(ctx, "正文", {0, 0, 100, 20});
    EXPECT_EQ(plain.font_size(), 20);
    EXPECT_EQ(hex(plain.color()), "183047");
}

TEST(NightDialog, CardShadeFrogAndReveal) {
    UiRoot ui;
    ui.set_canvas_size({1600, 900});
    ui.root().set_position({160, 50});  // the design frame centred in a wider canvas
    Panel& c = card(ui.root(), {100, 100, 400, 300});
    EXPECT_EQ(c.name(), "DialogPanel");
    EXPECT_EQ(c.mouse_filter(), MouseFilter::Ignore);
    // The panel hands out its style by a general type, so the cast is needed to read the flat
    // box's fields.
    auto st = std::dynamic_pointer_cast<const FlatStyleBox>(c.style());
    ASSERT_TRUE(st);
    EXPECT_EQ(hex(st->bg_color), "fff8e3");
    EXPECT_EQ(st->corner_radius, 32.0);
    EXPECT_EQ(st->shadow_size, 22.0);
    EXPECT_EQ(st->shadow_offset, Vec2(0, 10));
    // The card starts from the shared panel look and changes it. If it changed the cached object,
    // the radius of 32 would show up on each plain panel too, which is why the cached one is
    // checked for 18 afterwards.
    EXPECT_NE(st.get(), skin("panel").get()) << "a copy, not the cached style";
    EXPECT_EQ(skin("panel")->corner_radius, 18.0);
    auto inset = card_style(true);
    EXPECT_EQ(hex(inset->bg_color), "f2edda");
    EXPECT_EQ(inset->shadow_size, 0.0);

    // The parent sits at (160, 50), so to start at the canvas origin the shade has to undo that
    // offset instead of just filling its parent.
    ColorRect& s = shade(ui.root());
    EXPECT_EQ(s.name(), "DialogShade");
    EXPECT_EQ(s.global_rect(), Rect(0, 0, 1600, 900));
    // A window made larger while the dialog is open stays covered.
    ui.set_canvas_size({1920, 1080});
    // The shade follows the canvas during an update, so one must run before its new size can be
    // read.
    ui.update(0.0);
    EXPECT_EQ(s.global_rect(), Rect(0, 0, 1920, 1080));
    Picture& f = frog(ui.root(), {0, 0, 200, 200});
    EXPECT_EQ(f.name(), "DialogFrog");
    EXPECT_EQ(f.region(), Rect(350, 440, 550, 470));
    EXPECT_EQ(f.fit(), FitMode::Keep);

    // Called after the dialog's parts have been added. The alpha drops to zero inside the call
    // itself, before any update, so the card is not shown solid for a frame before it fades in.
    reveal(ui.root());
    EXPECT_EQ(c.modulate().a, 0.0);
    EXPECT_EQ(s.modulate().a, 1.0) << "the shade is not faded";
    ui.update(REVEAL_TIME / 2);
    EXPECT_NEAR(c.modulate().a, 0.5, 1e-9);
    ui.update(REVEAL_TIME / 2);
    EXPECT_EQ(f.modulate().a, 1.0);
}

TEST(NightDialog, SystemDialogTheming) {
    UiRoot ui;
    auto& d = ui.root().add<Dialog>("地图边界", "缩小地图时保留所有物体；不能裁掉已有布局。");
    d.add_cancel_button("Cancel");
    Button& ok = d.add_button("应用", {}, true);
    // Runs after both buttons exist, so it has something to restyle. It swaps the cancel text,
    // enforces minimum sizes and gives the default button the primary look.
    apply_ui_theme(d);
    EXPECT_EQ(d.theme(), make_theme());
    EXPECT_EQ(d.buttons()[0]->text(), "取消");
    EXPECT_GE(ok.min_size().x, 100.0);
    EXPECT_GE(ok.min_size().y, 42.0);
    EXPECT_EQ(hex(ok.state_text_color()), "284f62") << "the default button is primary";
}

TEST(HudIcon, FillFollowsHoverAndPress) {
    UiRoot ui;
    auto& b = ui.root().add<HudIconButton>("restart", "Hud_restart");
    b.set_rect({0, 0, 64, 64});
    EXPECT_EQ(b.focus_mode(), FocusMode::None);
    EXPECT_EQ(hex(b.fill_color()), "fff5d9");
    ui.input(test::move({30, 30}));
    EXPECT_EQ(hex(b.fill_color()), "f5d583");
    ui.input(test::down({30, 30}));
    EXPECT_EQ(hex(b.fill_color()), "c5dda9");
    // After the release the pointer is still over the icon, so the fill goes back to the hover
    // colour and not to the resting one.
    ui.input(test::up({30, 30}));
    EXPECT_EQ(hex(b.fill_color()), "f5d583");
}

TEST(Moon, EveryRatingDraws) {
    NullPlatform platform;
    // Crescents draw a polygon and its outline; full moons four discs: compare vertex counts.
    auto vertices = [&](int rating) {
        // Starting a new frame empties the count, so each rating is measured alone. Without it the
        // equal counts expected below could not come out.
        platform.begin_frame();
        Canvas& c = platform.canvas();
        draw_difficulty_moon(c, {0, 0, 64, 64}, rating);
        return c.vertex_count();
    };
    const size_t crescent = vertices(1);
    const size_t full = vertices(3);
    EXPECT_GT(crescent, 0u);
    EXPECT_GT(full, 0u);
    EXPECT_NE(crescent, full);
    // Ratings below 1 draw like 1, and ratings above 3 draw like 3. Rating 2 shares the crescent's
    // vertex count, which says that it is the same kind of shape, not that it looks the same.
    for (int r : {-3, 0, 2}) EXPECT_EQ(vertices(r), crescent) << r;
    for (int r : {4, 5, 9}) EXPECT_EQ(vertices(r), full) << r;
}

TEST(VerbIcons, PathsAndFitting) {
    EXPECT_EQ(verb_icon_path("chase"), "assets/night_forest/action_icons_v2/run.png");
    EXPECT_EQ(verb_icon_path("hop"), "assets/night_forest/action_icons_v2/jump.png");
    EXPECT_EQ(verb_icon_path("bite"), "assets/night_forest/action_icons_v2/bite.png");
    EXPECT_EQ(verb_icon_path("swim"), "");
    NullPlatform platform;
    platform.begin_frame();
    Canvas& c = platform.canvas();
    // The unknown verb has to be drawn first: vertices add up within a frame, so a zero count
    // could no longer be seen after the hop icon.
    draw_verb_icon(c, nullptr, "swim", {0, 0, 22, 22});
    EXPECT_EQ(c.vertex_count(), 0u) << "no picture, nothing drawn";
    draw_verb_icon(c, nullptr, "hop", {0, 0, 22, 22});
    EXPECT_GT(c.vertex_count(), 0u) << "a missing texture falls back to shapes";
}

TEST(ClayStyle, CutsAndCorners) {
    // The source cuts are measured in the texture and the dest cuts on screen, so a corner 48 wide
    // in the picture is drawn 14 wide.
    auto s = clay_style(nullptr, {33, 1064, 306, 103});
    EXPECT_EQ(s->source.left, 48.0);
    EXPECT_EQ(s->source.top, 40.0);
    EXPECT_EQ(s->dest.left, 14.0);
    EXPECT_EQ(s->dest.top, 10.0);
    NullPlatform platform;
    platform.begin_frame();
    s->draw(platform.canvas(), {0, 0, 100, 60});
    EXPECT_GT(platform.canvas().vertex_count(), 0u) << "without the texture the fallback box draws";
}

}  // namespace
}  // namespace yw::ui::night
