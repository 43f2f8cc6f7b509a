// The workshop as the game node runs it, on the null platform: getting there, the title field
// and the keys it keeps, the test run with its inspection and the way back, the inspector,
// saving and loading through the file choosers, and leaving with unsaved work.

#include <fstream>
#include <regex>

#include "files/level_file.h"
#include "platform/utf8.h"
#include "screens/level_editor.h"
#include "screens_fixture.h"
#include "ui/dialog.h"
#include "ui/file_chooser.h"
#include "ui/label.h"
#include "ui/menu_button.h"
#include "ui/text_field.h"

namespace yw::test {
namespace {

using screens::LevelEditor;

class Workshop : public ScreensTest {
public:
    LevelEditor& open(std::vector<std::string> args = {"--qa", "--edit"}) {
        start(std::move(args));
        auto* e = dynamic_cast<LevelEditor*>(game->find_screen(ScreenId::editor));
        EXPECT_NE(e, nullptr);
        e->levels_folder = dir / "levels";
        e->allow_writes = true;  // a private folder: saving is part of what is tested
        frame();
        return *e;
    }
    LevelEditor& editor() { return *dynamic_cast<LevelEditor*>(game->find_screen(ScreenId::editor)); }
    Vec2 at(Vec2 page) { return editor().tools().view.to_screen(page); }
    void click_page(Vec2 page) { click(at(page)); }
    void press(Key k, bool ctrl = false) {
        InputEvent e;
        e.type = InputType::KeyPressed;
        e.key = k;
        e.ctrl = ctrl;
        game->input(e);
        e.type = InputType::KeyReleased;
        game->input(e);
    }
    void type(std::string_view s) {
        for (char32_t c : utf8_decode(s)) {
            InputEvent e;
            e.type = InputType::TextEntered;
            e.text = c;
            game->input(e);
        }
    }
    template <class T = ui::Control>
    T* find(std::string_view name) {
        return game->widgets.node().find_as<T>(name);
    }
    std::string status() { return find<ui::Label>("StatusLine")->tooltip(); }
    const ActorSpec& door() {
        for (const ActorSpec& a : editor().document().layout().actors)
            if (a.kind == Kind::door) return a;
        ADD_FAILURE() << "no door";
        static ActorSpec none;
        return none;
    }
};

TEST_F(Workshop, OpensFromTheCommandLineAndTheMenu) {
    LevelEditor& e = open({"--qa", "--edit", "--level", "5"});
    EXPECT_EQ(game->screen(), ScreenId::editor);
    EXPECT_TRUE(e.document().has_draft());
    EXPECT_EQ(e.document().layout().title, "新关卡");
    EXPECT_EQ(status(), "● 未保存  滚轮缩放 · 中键或空格拖动平移 · F5 试跑 · F2 返回");
    EXPECT_EQ(find<ui::Label>("ZoomLabel")->text(), "74%");
    EXPECT_EQ(game->camera.zoom, e.tools().view.zoom);

    start({"--qa"});
    ASSERT_EQ(game->screen(), ScreenId::menu);
    click_button("Menu_workshop");
    frame();
    EXPECT_EQ(game->screen(), ScreenId::editor);
    // F2 on the workshop itself does nothing; "退出工坊" goes back to the menu.
    tap_key(Key::F2);
    EXPECT_EQ(game->screen(), ScreenId::editor);
    click_button("Leave");
    frame();
    EXPECT_EQ(game->screen(), ScreenId::menu);
}

TEST_F(Workshop, TheTitleFieldKeepsItsKeysButF5AndCtrlSStillWork) {
    LevelEditor& e = open();
    click_page({door().x, door().feet - 20});  // select the door
    ASSERT_NE(e.document().selected_actor(), nullptr);
    auto* title = find<ui::TextField>("LevelTitle");
    click(title->global_rect().center());
    ASSERT_TRUE(title->has_focus());
    title->model().select_all();
    type("月下小桥");
    press(Key::Left);
    press(Key::Delete);  // deletes the last character, not the door
    press(Key::Num2);    // types nothing here and gives no verb
    EXPECT_EQ(title->text(), "月下小");
    EXPECT_EQ(e.document().layout().title, "月下小");
    EXPECT_EQ(e.document().layout().actors.size(), 1u);
    EXPECT_TRUE(door().verbs.empty());

    // Ctrl+S ends the edit and, with no file yet, asks where to save.
    press(Key::S, true);
    frame();
    EXPECT_FALSE(title->has_focus());
    ASSERT_NE(e.dialog("FileChooser"), nullptr);
    press(Key::Escape);
    frame();
    EXPECT_EQ(e.dialog("FileChooser"), nullptr);
    // The whole edit is one undo step.
    EXPECT_EQ(e.document().undo_steps(), 1u);

    frames(30);  // not a double click, which would select the word
    click(title->global_rect().center());
    type("!");
    press(Key::F5);
    EXPECT_EQ(game->screen(), ScreenId::play);
    EXPECT_EQ(game->world->level.title, "月下小!");
    // An empty title reads as untitled.
    tap_key(Key::F2);
    frame();
    title = find<ui::TextField>("LevelTitle");
    click(title->global_rect().center());
    title->model().select_all();
    press(Key::Backspace);
    EXPECT_EQ(e.document().layout().title, "未命名关卡");
}

TEST_F(Workshop, ATestRunWithoutADoorShowsTheInspectionInstead) {
    LevelEditor& e = open();
    click_page({door().x, door().feet - 20});
    press(Key::Delete);
    ASSERT_TRUE(e.document().layout().actors.empty());
    press(Key::F5);
    frame();
    EXPECT_EQ(game->screen(), ScreenId::editor);
    ui::Dialog* d = e.dialog("InspectionDialog");
    ASSERT_NE(d, nullptr);
    const std::string text = d->find_as<ui::Label>("InspectionText")->text();
    EXPECT_NE(text.find("[错误] 需要一个出口：选择“出口”工具放置。"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("错误 1 项 · 提醒 ", 0), 0u) << text;
    EXPECT_EQ(status(), "● 未保存  需要一个出口：选择“出口”工具放置。");
    // While it is open the canvas takes nothing.
    const std::size_t tiles = e.document().layout().terrain.size();
    e.tools().set_tool("solid");
    click_page({400, 300});
    EXPECT_EQ(e.document().layout().terrain.size(), tiles);
    press(Key::Escape);
    frame();
    EXPECT_EQ(e.dialog("InspectionDialog"), nullptr);
    click_page({400, 300});
    EXPECT_EQ(e.document().layout().terrain.size(), tiles + 1);
}

TEST_F(Workshop, F2AfterATestRunFindsTheDraftAndTheViewAsTheyWere) {
    LevelEditor& e = open();
    // Some work and a view of our own.
    e.tools().set_tool("box");
    click_page({600, 500});
    InputEvent wheel;
    wheel.type = InputType::MouseWheel;
    wheel.position = {400, 400};
    wheel.wheel = 2;
    game->input(wheel);
    const std::string text = e.document().text();
    const screens::EditorView before = e.tools().view;

    press(Key::F5);
    ASSERT_EQ(game->screen(), ScreenId::play);
    EXPECT_TRUE(game->flow.editor_test);
    EXPECT_EQ(game->world->level_index, -1);
    EXPECT_EQ(game->world->level, e.document().layout());
    key(Key::D, true);
    frames(60);
    key(Key::D, false);
    const double walked = game->world->player.pos.x;
    // R starts over from the draft.
    tap_key(Key::R);
    frame();
    EXPECT_LT(game->world->player.pos.x, walked);
    frames(30);

    tap_key(Key::F2);
    frame();
    ASSERT_EQ(game->screen(), ScreenId::editor);
    EXPECT_FALSE(game->flow.editor_test);
    EXPECT_EQ(e.document().text(), text);
    EXPECT_EQ(e.tools().view.offset, before.offset);
    EXPECT_EQ(e.tools().view.zoom, before.zoom);
    EXPECT_EQ(game->camera.zoom, before.zoom);
    EXPECT_EQ(game->camera.offset, before.offset);
    // The canvas shows the level as it starts again.
    EXPECT_EQ(game->world->time, 0.0);
}

TEST_F(Workshop, InspectorEditsAreOneChangeEach) {
    LevelEditor& e = open();
    click_page({600, 660});  // the floor
    ASSERT_NE(e.document().selected_tile(), nullptr);
    frame();
    EXPECT_EQ(find<ui::Label>("InspectorName")->text(), "地形 1");
    auto* width = find<ui::NumberField>("Field_宽");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->max(), 1200);
    width->set_value(600);
    frame();
    EXPECT_EQ(e.document().layout().terrain[0].rect.w, 600);
    EXPECT_EQ(e.document().undo_steps(), 1u);
    auto* material = find<ui::MenuButton>("Material");
    ASSERT_NE(material, nullptr);
    material->on_item_selected(2);
    frame();
    EXPECT_EQ(e.document().layout().terrain[0].hp, 2);
    EXPECT_EQ(find<ui::MenuButton>("Material")->text(), "木头 · 2 口");
    click_button("OneWay");
    frame();
    EXPECT_TRUE(e.document().layout().terrain[0].thin);
    EXPECT_EQ(find<ui::Button>("OneWay")->text(), "单向平台");
    EXPECT_EQ(e.document().undo_steps(), 3u);
    EXPECT_EQ(game->world->terrain[0].hp, 2) << "the canvas shows each change";
    EXPECT_NE(find<ui::Label>("MapCounts")->text().find("地形 1 / 128\u3000物体 1 / 64"), std::string::npos);

    // An object: verbs in order, the swap, and the door cannot be copied.
    click_page({door().x, door().feet - 20});
    frame();
    click_button("Verb_hop");
    frame();
    click_button("Verb_bite");
    frame();
    EXPECT_EQ(find<ui::Label>("VerbOrder")->text(), "动作顺序：跳跃 → 啃咬");
    click_button("SwapVerbs");
    frame();
    EXPECT_EQ(door().verbs, (std::vector<Verb>{Verb::bite, Verb::hop}));
    EXPECT_TRUE(find<ui::Button>("Copy")->disabled());
    EXPECT_FALSE(find<ui::Button>("Delete")->disabled());
}

// Between a change and the rebuild at the end of the frame the inspector still shows the old
// item: its widgets must not act on an item that is gone.
TEST_F(Workshop, AnOutOfDateInspectorDoesNothing) {
    LevelEditor& e = open();
    e.tools().set_tool("wood");
    click_page({400, 300});
    frame();
    ASSERT_EQ(e.document().layout().terrain.size(), 2u);
    ASSERT_NE(find<ui::Button>("OneWay"), nullptr);
    const Vec2 flip = find<ui::Button>("OneWay")->global_rect().center();
    const Vec2 copy = find<ui::Button>("Copy")->global_rect().center();
    press(Key::Delete);  // the wood tile goes; the panel is rebuilt only at the end of the frame
    click(flip);
    click(copy);
    find<ui::MenuButton>("Material")->on_item_selected(1);
    EXPECT_EQ(e.document().layout().terrain.size(), 1u);
    EXPECT_FALSE(e.document().layout().terrain[0].thin);
    EXPECT_EQ(e.document().layout().terrain[0].hp, -1);
    frame();
    EXPECT_EQ(find<ui::Button>("OneWay"), nullptr);
}

TEST_F(Workshop, ACampaignCopyIsUnsavedAndSavingAsksForAName) {
    LevelEditor& e = open();
    e.create_level(3);
    frame();
    EXPECT_TRUE(e.document().dirty());
    EXPECT_TRUE(e.path().empty());
    EXPECT_TRUE(std::regex_match(e.document().layout().id, std::regex("custom_[0-9]{13,}")));
    const std::string title = e.document().layout().title;
    EXPECT_EQ(title, catalog().levels[static_cast<std::size_t>(catalog().campaign[2])].title + "（副本）");
    EXPECT_EQ(status(), "● 未保存  已创建正式关卡副本；修改与正式关卡独立。");

    click_button("Save");
    frame();
    auto* chooser = dynamic_cast<ui::FileChooser*>(e.dialog("FileChooser"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->title_label().text(), "保存关卡布局");
    EXPECT_EQ(chooser->folder(), dir / "levels") << "the levels folder, made on opening";
    EXPECT_TRUE(std::regex_match(chooser->name_field().text(), std::regex("level_[0-9]{10,}\\.json")));
    type("copy");
    press(Key::Enter);
    frame();
    const auto saved = dir / "levels" / "copy.json";
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(e.path(), saved);
    EXPECT_FALSE(e.document().dirty());
    EXPECT_EQ(status(), "已保存  已保存：" + saved.string());

    // Later saves go to the same file without asking; a load brings it back.
    e.tools().set_tool("mob");
    click_page({300, 300});
    press(Key::S, true);
    frame();
    EXPECT_EQ(e.dialog("FileChooser"), nullptr);
    EXPECT_FALSE(e.document().dirty());
    const std::string on_disk = e.document().text();
    e.create_level(0);
    e.show_file_dialog(false);
    frame();
    chooser = dynamic_cast<ui::FileChooser*>(e.dialog("FileChooser"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->title_label().text(), "读取关卡布局");
    ASSERT_TRUE(chooser->list().select_name("copy.json"));
    press(Key::Enter);
    frame();
    EXPECT_EQ(e.document().text(), on_disk);
    EXPECT_EQ(e.document().layout().title, title);
    EXPECT_EQ(status(), "已保存  已读取：" + saved.string());
}

TEST_F(Workshop, ABadFileIsRefusedAndTheDraftStays) {
    LevelEditor& e = open();
    std::filesystem::create_directories(dir / "levels");
    std::ofstream(dir / "levels" / "broken.json") << R"({"schema": 3})";
    const std::string text = e.document().text();
    e.load_from(dir / "levels" / "broken.json");
    frame();
    EXPECT_EQ(e.document().text(), text);
    EXPECT_EQ(status(), "● 未保存  " + std::string(files::MSG_BAD_FILE));
}

// Random play in an automated run must never save over a file or make folders.
TEST_F(Workshop, AnAutomatedRunWritesNoFiles) {
    LevelEditor& e = open();
    e.allow_writes.reset();
    press(Key::S, true);
    frame();
    auto* chooser = dynamic_cast<ui::FileChooser*>(e.dialog("FileChooser"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir / "levels")) << "the levels folder is left alone";
    EXPECT_TRUE(chooser->new_folder_button().disabled());
    chooser->name_field().set_text((dir / "x.json").string());
    chooser->accept();
    frame();
    EXPECT_FALSE(std::filesystem::exists(dir / "x.json"));
    EXPECT_TRUE(e.document().dirty());
    EXPECT_EQ(status(), "● 未保存  " + std::string(screens::STATUS_NO_WRITES));
}

TEST_F(Workshop, LeavingWithUnsavedWorkAsksFirst) {
    LevelEditor& e = open({"--qa"});  // from the menu: the workshop is not up
    click_button("Menu_workshop");
    frame();
    e.tools().set_tool("wood");
    click_page({500, 400});
    click_button("Leave");
    frame();
    ASSERT_EQ(game->screen(), ScreenId::menu);
    game->request_quit();
    frame();
    ui::Dialog* d = e.dialog("DiscardDialog");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(game->quitting());
    press(Key::Enter);  // the default keeps the work
    frame();
    EXPECT_FALSE(game->quitting());
    game->request_quit();
    game->request_quit();  // a second close request asks once
    frame();
    int open_questions = 0;
    for (ui::Control* c : game->widgets.node().children())
        if (auto* q = dynamic_cast<ui::Dialog*>(c); q && q->name() == "DiscardDialog" && q->is_open()) ++open_questions;
    EXPECT_EQ(open_questions, 1);
    d = e.dialog("DiscardDialog");
    ASSERT_NE(d, nullptr);
    click(d->buttons().front()->global_rect().center());  // "放弃修改并继续"
    EXPECT_TRUE(game->quitting());
}

TEST_F(Workshop, LosingTheWindowFocusEndsADrag) {
    LevelEditor& e = open({"--edit"});
    const Vec2 grab = at({door().x, door().feet - 20});
    send(InputType::MouseMoved, grab);
    send(InputType::MouseButtonPressed, grab);
    send(InputType::MouseMoved, grab + Vec2{40, 0});
    ASSERT_TRUE(e.tools().dragging);
    const double x = door().x;
    send(InputType::FocusLost);
    send(InputType::MouseMoved, grab + Vec2{120, 0});
    EXPECT_FALSE(e.tools().dragging);
    EXPECT_EQ(door().x, x);
    EXPECT_EQ(e.document().undo_steps(), 1u) << "what was dragged is one step";
}

}  // namespace
}  // namespace yw::test
