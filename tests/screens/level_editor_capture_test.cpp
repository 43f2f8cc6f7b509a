// The workshop in a real window, saved under build/artifacts-screens/ for the eye: a level
// with a selected tile and objects carrying verbs, then each of its dialogs over it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/levels.h"
#include "platform/platform.h"
#include "screens/level_editor.h"
#include "screens/register.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"
#include "ui/dialog.h"
#include "ui/button.h"

namespace yw::test {
namespace {

// A relative path, so the pictures land under whatever directory the test is started from.
const std::filesystem::path OUT = "artifacts-screens";

TEST(ScreenCaptures, TheWorkshopAndItsDialogs) {
    PlatformOptions options;
    options.audio = false;
    std::unique_ptr<Platform> platform = open_platform(options);
    // Skipping returns from the test here, before any folder is made.
    if (!platform->has_window()) GTEST_SKIP() << "no display";
    std::filesystem::create_directories(OUT);
    // The process id keeps runs at the same time apart; a folder left under a reused id is cleared
    // first.
    const auto dir = std::filesystem::temp_directory_path() / ("yw_workshop_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "levels" / "草稿");
    std::ofstream(dir / "levels" / "月下小桥.json") << "{}";

    GameOptions o;
    // With "--edit" the game enters at the workshop; "--qa" alone would stop at the menu.
    o.args = {"--qa", "--edit"};
    o.catalog = builtin_catalog();
    o.presenter = std::make_unique<NightPresenter>(*platform);
    o.progress_file = dir / "mothwick_challenges.json";
    Game game(*platform, std::move(o));
    screens::register_all(game);
    game.enter();
    ASSERT_EQ(game.screen(), ScreenId::editor);
    auto& editor = *dynamic_cast<screens::LevelEditor*>(game.find_screen(ScreenId::editor));
    // Points the file dialogs at the folder prepared above, so the save chooser has a subfolder
    // and a file to show.
    editor.levels_folder = dir / "levels";

    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) game.run_frame(1.0 / 60.0);
    };
    // capture_png returns an empty string on success. A failed picture is reported and the later
    // ones are still taken.
    auto save = [&](const std::string& name) { EXPECT_EQ(platform->capture_png(OUT / name), "") << name; };

    // A small level: a ledge, a box that hops, a moonfin that chases and bites.
    files::LevelDocument& doc = editor.document();
    // add_item leaves the new item selected, so the resize_to and toggle_verb calls that follow
    // act on it.
    doc.add_item("solid", {560, 480});
    doc.resize_to({300, 40});
    doc.add_item("box", {640, 480});
    doc.toggle_verb(Verb::hop);
    doc.add_item("mob", {380, 640});
    doc.toggle_verb(Verb::chase);
    doc.toggle_verb(Verb::bite);
    // Terrain 0 is the floor of a new layout, so the ledge added first is terrain 1.
    doc.select({files::SelectionKind::terrain, 1});
    // The document was changed directly rather than through the tools, so the canvas has to be
    // told.
    editor.refresh_world();
    editor.fit_view();
    frames(20);
    save("workshop_selection.png");

    // A failed ASSERT leaves only this lambda, and the test goes on to the next dialog. The two
    // frames after cancel() let the dialog go before another opens.
    const auto dialog = [&](const std::function<void()>& show, const std::string& name, const std::string& file) {
        show();
        frames(20);
        ASSERT_NE(editor.dialog(name), nullptr) << name;
        save(file);
        editor.dialog(name)->cancel();
        frames(2);
    };
    dialog([&] { editor.show_new_level_dialog(); }, "NewLevelDialog", "workshop_new_level.png");
    // With the list of levels open.
    editor.show_new_level_dialog();
    frames(2);
    auto* choice = editor.dialog("NewLevelDialog")->find_as<ui::Button>("LevelChoice");
    ASSERT_NE(choice, nullptr);
    choice->press();
    frames(20);
    save("workshop_new_level_list.png");
    InputEvent escape;
    escape.type = InputType::KeyPressed;
    escape.key = Key::Escape;
    game.input(escape);  // closes the list
    game.input(escape);  // and then the dialog
    frames(2);
    EXPECT_EQ(editor.dialog("NewLevelDialog"), nullptr);
    frames(2);

    dialog([&] { editor.show_map_dialog(); }, "MapDialog", "workshop_map.png");
    // An inspection with warnings: the moonfin floats, the ledges overlap.
    doc.add_item("solid", {600, 470});
    // The new ledge is placed just 40 right of and 10 above the first one's point, (560, 480).
    editor.refresh_world();
    editor.request_rebuild();
    dialog([&] { editor.show_inspection_dialog(); }, "InspectionDialog", "workshop_inspection.png");
    dialog([&] { editor.show_help_dialog(); }, "HelpDialog", "workshop_help.png");
    // The callback is empty because the question is only shown and then cancelled.
    dialog([&] { editor.confirm_discard([] {}); }, "DiscardDialog", "workshop_discard.png");
    // True asks where to save; false would open the chooser for loading.
    dialog([&] { editor.show_file_dialog(true); }, "FileChooser", "workshop_save_chooser.png");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace yw::test
