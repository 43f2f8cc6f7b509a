// Every widget in the night skin on one page, drawn by the real window and saved as
// artifacts-ui/gallery.png in the build tree (and once more under a dialog, gallery_dialog.png):
// the pictures to look at when the skin changes.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/sfml_platform.h"
#include "ui/action_icons.h"
#include "ui/dialog.h"
#include "ui/file_chooser.h"
#include "ui/difficulty_moon.h"
#include "ui/hud_icon_button.h"
#include "ui/menu_button.h"
#include "ui/night_widgets.h"
#include "ui/scroll_list.h"
#include "ui/slider.h"
#include "ui/text_field.h"
#include "ui/ui_root.h"
#include "ui_test_util.h"

namespace yw::ui {
namespace {

using night::rgb;

// The night pond behind the widgets: sky gradient, moon with its halo, a line of reeds,
// fireflies. Only so the page is judged on the background it will be used on.
void draw_backdrop(Canvas& c, Vec2 size) {
    // Corners run clockwise from the top left and pair with the colours by index, so the fill
    // blends between the four.
    const Vec2 sky[4] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
    const Color sky_c[4] = {rgb(0x0b1d2a), rgb(0x102f40), rgb(0x1f4a5a), rgb(0x123645)};
    c.draw_polygon(sky, sky_c);
    const Vec2 moon{size.x * 0.62, 58};
    // Radii shrink from 90 to 40, so the discs overlap more towards the moon. Six layers at 0.03
    // add up to about 17 percent there (1 - 0.97^6), against 3 percent at the rim.
    for (int i = 6; i >= 1; --i) c.draw_circle(moon, 30 + i * 10, rgb(0xfff8df, 0.03));
    c.draw_circle(moon, 30, rgb(0xfff8df));
    c.draw_circle(moon + Vec2{-9, -6}, 6, rgb(0xf2edda));
    c.draw_circle(moon + Vec2{11, 8}, 4, rgb(0xf2edda));
    // Water and reeds along the bottom.
    const Vec2 water[4] = {{0, size.y - 90}, {size.x, size.y - 90}, {size.x, size.y}, {0, size.y}};
    // Both upper corners share one colour and both lower corners another, so the blend runs
    // straight down.
    const Color water_c[4] = {rgb(0x123645), rgb(0x123645), rgb(0x0b1d2a), rgb(0x0b1d2a)};
    c.draw_polygon(water, water_c);
    // Starts move 30 px per line and ends 34, so the glints grow from 40 px to 56 px while
    // stepping down 3 px each.
    for (int i = 0; i < 5; ++i)
        c.draw_line({size.x - 290 + i * 30.0, size.y - 96 + i * 3.0}, {size.x - 250 + i * 34.0, size.y - 96 + i * 3.0},
                    rgb(0xfff8df, 0.12), 2);
    // 34 reeds 38 px apart reach x = 14 + 33 * 38 = 1268, which suits a canvas 1280 wide; the
    // count does not follow the size passed in.
    for (int i = 0; i < 34; ++i) {
        // Sines and a remainder of the index give uneven reeds without random numbers, so each run
        // draws the same picture. For i = 2 the height is 60 + (74 mod 55) = 79.
        const double x = 14 + i * 38.0 + std::sin(i * 1.7) * 9;
        const double h = 60 + std::fmod(i * 37.0, 55.0);
        const Vec2 base{x, size.y - 84};
        const Vec2 tip{x + std::sin(i * 0.9) * 12, size.y - 84 - h};
        c.draw_line(base, tip, rgb(0x2f5a3c), 4);
        if (i % 3 == 0) {
            // The seed head hangs from the tip down over the stalk, 22 px long and 6 wide, and is
            // drawn after the stalk to cover it.
            const Vec2 head[4] = {tip + Vec2{-3, 0}, tip + Vec2{3, 0}, tip + Vec2{3, 22}, tip + Vec2{-3, 22}};
            c.draw_colored_polygon(head, rgb(0x5e3b22));
        }
    }
    const Vec2 flies[] = {{250, 90}, {690, 70}, {860, 700}, {1040, 640}, {180, 720}, {600, 730}};
    // Drawn from the wide faint glow to the small bright core, as the later circles must lie on
    // top.
    for (Vec2 f : flies) {
        c.draw_circle(f, 10, rgb(0xffe49a, 0.10));
        c.draw_circle(f, 5, rgb(0xffe49a, 0.35));
        c.draw_circle(f, 2.2, rgb(0xfff8df));
    }
}

// The label belongs to the parent; the reference is only for further styling and may be ignored.
Label& heading(Control& parent, const std::string& text, Rect r, int size = 24) {
    Label& l = parent.add<Label>(text);
    l.set_rect(r);
    l.set_font_size(size);
    return l;
}

// A 1280 × 800 window and an interface root on it in the night theme.
std::unique_ptr<Platform> open_window(UiRoot& ui) {
    PlatformOptions options;
    options.window_size = {1280, 800};
    // Without vsync, presenting a frame does not wait for the screen, and without audio the
    // pictures need no sound device.
    options.vsync = false;
    options.audio = false;
    auto platform = open_sfml_platform(options);
    // A null result goes back to the caller, whose ASSERT_TRUE ends the test before the window is
    // used.
    if (!platform) return platform;
    ui.attach(*platform);
    ui.set_theme(night::make_theme(std::string(DISPLAY_FONT_PATH)));
    // Interface and window must agree on the canvas size, or the rectangles below would not land
    // on the pixels that are later read back.
    ui.set_canvas_size(platform->canvas_size());
    return platform;
}

TEST(Gallery, EveryWidgetInTheNightSkin) {
    // The test needs a real window, so a machine without a display skips it instead of failing.
    if (!display_available()) GTEST_SKIP() << "no display";
    UiRoot ui;
    auto platform = open_window(ui);
    ASSERT_TRUE(platform);
    Control& root = ui.root();
    night::BuildContext ctx{&root};

    // ---- the HUD: moons on the left, icon buttons on the right
    for (int i = 0; i < 3; ++i) {
        // The constructor gets 1, 3 and 5, so three different levels show side by side.
        auto& moon = root.add<DifficultyMoon>(1 + i * 2);
        moon.set_rect({32 + i * 70.0, 24, 64, 64});
        moon.set_on_dark(true);
    }
    const char* symbols[] = {"hint", "restart", "pause"};
    for (int k = 0; k < 3; ++k) {
        auto& icon = root.add<HudIconButton>(symbols[k], std::string("Hud_") + symbols[k]);
        // The last icon ends at 1032 + 152 + 64 = 1248, which leaves 32 px to the right edge, the
        // same as the moons leave on the left.
        icon.set_rect({1032 + k * 76.0, 22, 64, 64});
    }
    Label& hud_text = night::text_label(ctx, "第 3 关 · 月下小径", {250, 40, 420, 40}, 24, night::rgb(0xfff8df));
    hud_text.set_shadow(rgb(0x0b1d2a, 0.8));

    // ---- card 1: menu buttons
    night::card(root, {36, 110, 370, 600});
    heading(root, "池塘菜单", {66, 136, 310, 36}, 28);
    night::text_label(ctx, "按钮的五种状态：平常、悬停、按下、禁用、焦点。", {66, 178, 310, 60}, 17, night::FADED);
    // The pixel check near the end reads a point inside this button, so moving or restyling it
    // means changing that check too.
    night::button(ctx, "开始冒险", {66, 246, 310, 52}, {}, true);
    Button& hovered = night::button(ctx, "关卡地图", {66, 310, 310, 52}, {});
    // The tooltip appears only after the pointer has rested here, which the mouse move further
    // down brings about.
    hovered.set_tooltip("七个池塘站点\n沿着小路一站一站往上走");
    Button& held = night::button(ctx, "设置", {66, 374, 310, 52}, {});
    // Toggle mode lets the button stay pressed with no mouse button held, as the still picture
    // needs.
    held.set_toggle_mode(true);
    held.set_button_pressed(true, false);
    Button& off = night::button(ctx, "关卡工坊（未解锁）", {66, 438, 310, 52}, {});
    off.set_disabled(true);
    // The focus ring comes later through grab_focus, once the whole page has been built.
    Button& focused = night::button(ctx, "故事书", {66, 502, 310, 52}, {});
    night::button(ctx, "返回 Esc", {66, 580, 148, 42}, {}, false, true);
    night::button(ctx, "确定", {228, 580, 148, 42}, {}, true, true);
    Label& note = night::text_label(ctx, "小按钮 · 40 高", {66, 636, 310, 30}, 16, night::FADED);
    note.set_align(TextAlign::Center);

    // ---- card 2: settings
    night::card(root, {430, 110, 400, 600});
    heading(root, "设置", {460, 136, 340, 36}, 28);
    night::text_label(ctx, "音乐", {460, 190, 90, 30}, 19);
    auto& music = root.add<Slider>("Music");
    music.set_rect({550, 188, 250, 30});
    music.set_value(0.7);
    night::text_label(ctx, "音效", {460, 236, 90, 30}, 19);
    auto& sfx = root.add<Slider>("Sfx");
    sfx.set_rect({550, 234, 250, 30});
    sfx.set_value(0.35);
    auto& full = root.add<CheckButton>("全屏显示", "Fullscreen");
    full.set_rect({460, 280, 340, 40});
    full.set_button_pressed(true, false);
    auto& touch = root.add<CheckButton>("屏幕触控按钮", "Touch");
    touch.set_rect({460, 324, 340, 40});
    night::text_label(ctx, "窗口", {460, 380, 90, 30}, 19);
    auto& mode = root.add<MenuButton>("窗口模式", "WindowMode");
    mode.set_rect({550, 372, 250, 44});
    mode.set_items({{"窗口"}, {"全屏"}, {"无边框窗口"}});
    mode.set_show_selected(true);
    mode.set_align(Button::Align::Left);
    mode.select(0);
    night::text_label(ctx, "名字", {460, 436, 90, 30}, 19);
    auto& name = root.add<TextField>("我的第一座池塘", "LevelName");
    name.set_rect({550, 430, 250, 42});
    night::text_label(ctx, "宽度", {460, 492, 90, 30}, 19);
    auto& width = root.add<NumberField>("Width");
    width.set_rect({550, 486, 120, 42});
    width.set_range(400, 6000);
    width.set_rounded(true);
    width.set_value(1600, false);
    auto& empty = root.add<TextField>("", "Search");
    empty.set_rect({680, 486, 120, 42});
    empty.set_placeholder("搜索…");
    Panel& inset = night::card(root, {460, 546, 340, 136}, "Inset", true);
    (void)inset;
    auto& list = root.add<ScrollList>("Levels");
    // Lies 6 px inside the inset card on all sides: 340 - 12 = 328 wide and 136 - 12 = 124 high.
    list.set_rect({466, 552, 328, 124});
    // The list draws no panel of its own, so the inset card behind it serves as its frame.
    list.add_style_override("panel", nullptr);
    // Six buttons of 40 px need at least 240 px in a list 124 high, so the picture also shows a
    // list that overflows.
    for (const char* item : {"1 · 小青蛙醒来", "2 · 取走与交给", "3 · 月下小径", "4 · 木箱会跳", "5 · 蜗牛上墙", "6 · 咬开木桥"}) {
        Button& b = list.content().add<Button>(item);
        b.set_size({100, 40});
        b.set_align(Button::Align::Left);
    }

    // ---- card 3: a result card with the frog, verb icons and a popup list
    night::card(root, {854, 110, 390, 370});
    night::frog(root, {894, 130, 130, 112});
    heading(root, "过关！", {1030, 150, 190, 40}, 32);
    night::text_label(ctx, "青蛙碰到了门口的灯，\n门开了。", {1030, 196, 200, 56}, 18, night::FADED);
    const char* verbs[] = {"chase", "hop", "bite"};
    const char* verb_names[] = {"追逐", "跳跃", "啃咬"};
    const Color verb_colors[] = {night::CHASE, night::HOP, night::BITE};
    for (int i = 0; i < 3; ++i) {
        auto& icon = root.add<VerbIcon>(verbs[i]);
        // Icons sit 112 px apart, and each label starts 48 px after its icon's left edge, 4 px
        // past the 44 px icon.
        icon.set_rect({900 + i * 112.0, 262, 44, 44});
        Label& l = night::text_label(ctx, verb_names[i], {948 + i * 112.0, 272, 60, 30}, 19, verb_colors[i]);
        (void)l;
    }
    night::button(ctx, "下一关", {884, 330, 160, 48}, {}, true);
    night::button(ctx, "再玩一次 R", {1058, 330, 160, 48}, {});
    night::text_label(ctx, "提示：同一个东西最多带两个动作。", {884, 396, 340, 60}, 16, night::TEAL);

    auto& popup = root.add<PopupList>("Popup");
    popup.set_items({{"继续"}, {"重新开始"}, {"", false, true}, {"退出到地图"}, {"工坊（未解锁）", true}});
    // The popup's own height is passed back in, so this sets only its place and width; the items
    // therefore have to be set first.
    popup.set_rect({854, 500, 240, popup.size().y});
    auto& tip_note = night::text_label(ctx, "弹出列表", {1106, 510, 130, 30}, 17, rgb(0xfff8df));
    tip_note.set_shadow(rgb(0x0b1d2a, 0.8));

    // ---- states: hover with its tooltip, a focus ring, the popup's highlighted row
    ui.update(0.0);
    focused.grab_focus();
    // Sent straight to the popup in its own coordinates: one and a half rows below the padding is
    // the middle of the second row. The real pointer stays free to hover elsewhere, so both states
    // fit into one picture.
    popup.gui_input(test::move({40, PopupList::PADDING + PopupList::ROW_HEIGHT * 1.5}));
    // This point lies inside the map button (x 66 to 376, y 310 to 362), the one with the tooltip.
    ui.input(test::move({200, 330}));
    // 50 frames make about 0.83 seconds of interface time, enough for the tooltip to appear, as
    // the next line checks.
    for (int i = 0; i < 50; ++i) ui.update(1.0 / 60.0);
    ASSERT_TRUE(ui.tooltip_showing());

    platform->set_clear_color(rgb(0x0b1d2a));
    platform->begin_frame();
    Canvas& canvas = platform->canvas();
    // The backdrop goes first because what is drawn later covers it.
    draw_backdrop(canvas, platform->canvas_size());
    ui.draw(canvas, LAYER_UI);
    platform->present();

    const std::filesystem::path dir = "artifacts-ui";
    // The folder has to exist before the capture, which reports problems as text; an empty string
    // means the picture was written.
    std::filesystem::create_directories(dir);
    EXPECT_EQ(platform->capture_png(dir / "gallery.png"), "");
    // The primary button is butter-yellow, the card cream.
    const yw::Picture pic = platform->capture_picture();
    // The main button spans y 246 to 298, so 272 is its middle row, and x 80 is 14 px in from the
    // left edge, clear of the centred text.
    const Color butter = pic.pixel(80, 272);
    // The expected colour is 0xffe49a, or about 1.0, 0.894 and 0.604. The tolerance of 0.03 allows
    // some 7 steps out of 255 for shading.
    EXPECT_NEAR(butter.r, 1.0, 0.03);
    EXPECT_NEAR(butter.g, 0xe4 / 255.0, 0.03);
    EXPECT_NEAR(butter.b, 0x9a / 255.0, 0.03);
    // A ceiling on drawing cost: a change that breaks up the batching of shapes and text shows
    // here even when the picture looks the same.
    EXPECT_LT(platform->last_frame_stats().draw_calls, 200);

    // The same page under a system dialog, the way the workshop asks before losing work.
    auto& dialog = root.add<Dialog>("离开工坊？", "还有没保存的改动。现在离开，这些改动就会丢掉。");
    dialog.add_cancel_button("Cancel");
    dialog.add_button("不保存离开", {});
    dialog.add_button("保存并离开", {}, true);
    dialog.set_card_size({560, 0});
    night::apply_ui_theme(dialog);
    dialog.popup();
    // A third of a second of interface time passes before the dialog is captured.
    for (int i = 0; i < 20; ++i) ui.update(1.0 / 60.0);
    platform->begin_frame();
    draw_backdrop(canvas, platform->canvas_size());
    ui.draw(canvas, LAYER_UI);
    platform->present();
    EXPECT_EQ(platform->capture_png(dir / "gallery_dialog.png"), "");
}

// The file chooser as the workshop shows it, over a small folder of levels: the list, the
// name field with its proposed name, then the overwrite question on top.
TEST(Gallery, FileChooserInTheNightSkin) {
    if (!display_available()) GTEST_SKIP() << "no display";
    namespace fs = std::filesystem;
    const fs::path dir = fs::absolute("artifacts-ui") / "levels";
    // Clears the levels of an earlier run, so the rows, and with them the selected one, are the
    // same each time.
    fs::remove_all(dir);
    // Creates the parent folders as well, so the files below have a place to go.
    for (const char* d : {"草稿", "比赛用关卡", "备份"}) fs::create_directories(dir / d);
    for (const char* f : {"level_1719000000.json", "月下小径.json", "蜗牛上墙（第二版）.json", "tower.json"})
        std::ofstream(dir / f) << "{\"schema\": 2}";
    UiRoot ui;
    auto platform = open_window(ui);
    ASSERT_TRUE(platform);

    auto& chooser = ui.root().add<FileChooser>(FileChooserMode::Save, "保存关卡布局", FileFilter::parse("*.json ; 关卡布局"));
    night::apply_ui_theme(chooser);
    chooser.open_at(dir, "level_1719003600.json");
    // The three folders fill rows 0 to 2, so row 4 is the second of the files.
    chooser.list().select(4);
    chooser.name_field().grab_focus();
    for (int i = 0; i < 20; ++i) ui.update(1.0 / 60.0);
    // Draws and saves the present state of the interface, so it can be called again after the
    // chooser has changed. Its checks do not stop the test, and a failed first picture still
    // leaves the second to be tried.
    auto shot = [&](const char* name) {
        platform->set_clear_color(rgb(0x0b1d2a));
        platform->begin_frame();
        draw_backdrop(platform->canvas(), platform->canvas_size());
        ui.draw(platform->canvas(), LAYER_UI);
        platform->present();
        EXPECT_EQ(platform->capture_png(fs::path("artifacts-ui") / name), "");
        EXPECT_LT(platform->last_frame_stats().draw_calls, 200);
    };
    shot("file_chooser.png");
    // tower.json was written above, so accepting this name brings up the overwrite question
    // instead of closing the chooser.
    chooser.name_field().set_text("tower.json");
    chooser.accept();
    ASSERT_NE(chooser.question(), nullptr);
    for (int i = 0; i < 20; ++i) ui.update(1.0 / 60.0);
    shot("file_chooser_overwrite.png");
}

}  // namespace
}  // namespace yw::ui
