// The settings page on the null platform: what it shows, what moving a control changes and
// keeps, and the privacy text.

#include <cmath>
#include <fstream>
#include <sstream>

#include "screens/night_settings.h"
#include "shell/key_bindings.h"
#include "screens/privacy_page.h"
#include "screens/screens_fixture.h"
#include "ui/label.h"
#include "ui/slider.h"

namespace yw::test {
namespace {

class SettingsTest : public ScreensTest {
public:
    std::filesystem::path settings_file() const { return dir / "night_settings.cfg"; }
    screens::NightSettings& page() {
        return *dynamic_cast<screens::NightSettings*>(game->find_screen(ScreenId::settings));
    }
    ui::Slider& slider(std::string_view name) { return *game->widgets.node().find_as<ui::Slider>(name); }
    std::string label(std::string_view name) {
        return game->widgets.node().find_as<ui::Label>(std::string(name) + "Label")->text();
    }
    std::string file_text() const {
        std::ifstream in(settings_file());
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void open(std::vector<std::string> args = {}) {
        start(std::move(args));
        game->flow.show_settings();
        ASSERT_EQ(game->screen(), ScreenId::settings);
    }
};

TEST_F(SettingsTest, StartUpReadsTheFileAndAppliesIt) {
    std::ofstream(settings_file()) << "[audio]\nvolume = 40\nmusic = 130\nambience = 10\n";
    start();
    EXPECT_EQ(mix, (std::array<double, 3>{100, 10, 80}));  // clamped; effects at its default
    EXPECT_NEAR(platform.audio().bus_volume_db(MASTER_BUS), 20 * std::log10(0.4), 1e-9);
    EXPECT_FALSE(platform.audio().bus_muted(MASTER_BUS));

    // No file: the defaults; an automated run reads nothing at all.
    std::filesystem::remove(settings_file());
    start();
    EXPECT_EQ(mix, (std::array<double, 3>{65, 45, 80}));
    std::ofstream(settings_file()) << "[audio]\nmusic = 10\n";
    mix = {-1, -1, -1};
    start({"--qa"});
    EXPECT_EQ(mix, (std::array<double, 3>{-1, -1, -1}));
}

TEST_F(SettingsTest, ThePageShowsEveryVolumeInWholePercents) {
    std::ofstream(settings_file()) << "[audio]\nmusic = 62.5\n";
    open();
    EXPECT_EQ(label("Volume"), "总音量  80%");
    EXPECT_EQ(label("MusicVolume"), "音乐  63%");
    EXPECT_EQ(label("EffectsVolume"), "音效  80%");
    EXPECT_EQ(label("AmbienceVolume"), "环境  45%");
    EXPECT_NE(game->widgets.node().find("Fullscreen"), nullptr);
    EXPECT_EQ(game->widgets.node().find("Privacy"), nullptr);
    EXPECT_EQ(button("StoryLibrary")->rect(), Rect(752, 338, 264, 52));
    EXPECT_EQ(slider("MusicVolume").step(), 5);
}

TEST_F(SettingsTest, MovingASliderAppliesSavesAndTicks) {
    std::ofstream(settings_file()) << "[audio]\nvoice = 33\n[mine]\nkeep = 1\n";
    open();
    cues.clear();
    slider("MusicVolume").set_value(32);  // snaps to the step of 5
    EXPECT_EQ(label("MusicVolume"), "音乐  30%");
    EXPECT_EQ(mix[0], 30);
    EXPECT_EQ(cues, std::vector<std::string>{"ui_slider"});
    std::optional<files::Settings> saved = files::parse_settings(file_text());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->music, 30);
    for (const char* kept : {"voice = 33", "[mine]", "keep = 1"}) EXPECT_NE(file_text().find(kept), std::string::npos) << kept;

    // The master volume at 0 mutes everything; at 5 it is heard again.
    slider("Volume").set_value(0);
    EXPECT_TRUE(platform.audio().bus_muted(MASTER_BUS));
    slider("Volume").set_value(5);
    EXPECT_FALSE(platform.audio().bus_muted(MASTER_BUS));
    EXPECT_NEAR(platform.audio().bus_volume_db(MASTER_BUS), 20 * std::log10(0.05), 1e-9);

    // The switch too is saved at once.
    auto* full = game->widgets.node().find_as<ui::CheckButton>("Fullscreen");
    full->press();
    EXPECT_TRUE(files::parse_settings(file_text())->fullscreen);
}

TEST_F(SettingsTest, AnAutomatedRunChangesButNeverWrites) {
    open({"--qa"});
    slider("EffectsVolume").set_value(20);
    EXPECT_EQ(mix[2], 20);
    EXPECT_FALSE(std::filesystem::exists(settings_file()));
}

TEST_F(SettingsTest, OnTouchDevicesThePrivacyPolicyTakesTheSwitchesRow) {
    open({"--mobile-preview"});
    EXPECT_EQ(game->widgets.node().find("Fullscreen"), nullptr);
    EXPECT_EQ(button("Privacy")->rect(), Rect(752, 266, 264, 52));
    EXPECT_EQ(button("StoryLibrary")->rect(), Rect(752, 338, 264, 52));

    button("Privacy")->press();
    button("Privacy")->press();  // only one page at a time
    frame();
    int pages = 0;
    for (ui::Control* c : game->widgets.node().children()) pages += c->name() == screens::PRIVACY_PAGE;
    EXPECT_EQ(pages, 1);
    // The back gesture closes the page first, then leaves for the menu.
    InputEvent back;
    back.type = InputType::BackRequested;
    game->input(back);
    frame();
    EXPECT_EQ(screens::privacy_page(*game), nullptr);
    EXPECT_EQ(game->screen(), ScreenId::settings);
    game->input(back);
    frame();
    EXPECT_EQ(game->screen(), ScreenId::menu);
}

TEST_F(SettingsTest, EscapeAndBackReturnToTheMenuAndTheLibraryIsOneClickAway) {
    open();
    click_button("StoryLibrary");
    frame();
    EXPECT_EQ(game->screen(), ScreenId::stories);
    tap_key(Key::Escape);
    EXPECT_EQ(game->screen(), ScreenId::settings);
    tap_key(Key::Escape);
    EXPECT_EQ(game->screen(), ScreenId::menu);
    game->flow.show_settings();
    click_button("Back");
    frame();
    EXPECT_EQ(game->screen(), ScreenId::menu);
}

TEST_F(SettingsTest, TheArrowsWalkThePageAndTheKeysSectionRemapsRefusesAndResets) {
    std::ofstream(settings_file()) << "[keys]\ndance = X\n";
    open();
    const auto focused = [this]() -> std::string {
        const ui::Control* f = game->widgets.root().focus_owner();
        return f ? f->name() : "";
    };
    // Nothing is focused until the first arrow, which lands on the top slider; left and
    // right move a focused slider, up and down walk to the nearest control that way.
    EXPECT_EQ(focused(), "");
    const std::vector<std::pair<Key, std::string>> walk = {
        {Key::Down, "Volume"},       {Key::Right, "Volume"},       {Key::Down, "MusicVolume"},
        {Key::Up, "Volume"},         {Key::Up, "Fullscreen"},      {Key::Down, "StoryLibrary"},
        {Key::Down, "KeySettings"}};
    for (const auto& [key, expected] : walk) {
        tap_key(key);
        EXPECT_EQ(focused(), expected) << key_name(key);
    }
    EXPECT_EQ(slider("Volume").value(), 85);
    tap_key(Key::Enter);
    ASSERT_TRUE(page().keys_open());
    EXPECT_EQ(button("Key_jump")->text(), "空格 / W");
    frames(30);
    EXPECT_EQ(focused(), "Key_move_left");
    tap_key(Key::Down);
    tap_key(Key::Down);
    ASSERT_EQ(focused(), "Key_jump");

    const auto message = [this] {
        return game->widgets.node().find_as<ui::Label>("KeysMessage")->text();
    };
    // A key another action has is refused, and nothing changes.
    tap_key(Key::Enter);
    ASSERT_EQ(page().keys().waiting(), Action::jump);
    EXPECT_EQ(button("Key_jump")->text(), "请按新键…");
    tap_key(Key::Q);
    EXPECT_EQ(message(), "「Q」已用于「上一个目标」");
    EXPECT_EQ(button("Key_jump")->text(), "空格 / W");
    EXPECT_FALSE(page().keys().waiting());
    EXPECT_EQ(focused(), "Key_jump") << "the arrows go on from the row";
    // Escape stops the waiting; so does a click elsewhere.
    tap_key(Key::Enter);
    tap_key(Key::Escape);
    EXPECT_FALSE(page().keys().waiting());
    ASSERT_TRUE(page().keys_open());
    button("Key_jump")->press();
    click(button("KeysDefaults")->global_rect().center() + Vec2{0, 80});
    EXPECT_FALSE(page().keys().waiting());
    // A free key is taken, in use at once and stored under [keys]; lines of other games stay.
    button("Key_jump")->press();
    tap_key(Key::K);
    EXPECT_EQ(message(), "「跳跃」改为 K");
    EXPECT_EQ(game->controls.bindings().keys(Action::jump), std::vector<Key>{Key::K});
    std::optional<files::Settings> saved = files::parse_settings(file_text());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->keys.at("jump"), "K");
    EXPECT_EQ(saved->keys.at("dance"), "X");
    // Read back at the next start.
    game.reset();
    open();
    EXPECT_EQ(game->controls.bindings().keys(Action::jump), std::vector<Key>{Key::K});
    // 恢复默认 puts every key back, and Escape leaves the section before the page.
    button("KeySettings")->press();
    button("KeysDefaults")->press();
    EXPECT_EQ(game->controls.bindings(), KeyBindings::defaults());
    EXPECT_EQ(files::parse_settings(file_text())->keys.at("jump"), "Space, W");
    tap_key(Key::Escape);
    EXPECT_FALSE(page().keys_open());
    EXPECT_EQ(game->screen(), ScreenId::settings);
    tap_key(Key::Escape);
    EXPECT_EQ(game->screen(), ScreenId::menu);
}

TEST_F(SettingsTest, AKeysSectionThatCannotBeUsedFallsBackLineByLine) {
    // A key that is none, one taken by an action before it, and one for the interface.
    std::ofstream(settings_file()) << "[audio]\nmusic = 30\n[keys]\njump = Banana\nfire = A\n"
                                      "hint = Tab\nrestart = T\n";
    start();
    const KeyBindings& b = game->controls.bindings();
    EXPECT_EQ(b.keys(Action::jump), (std::vector<Key>{Key::Space, Key::W}));
    EXPECT_EQ(b.keys(Action::fire), std::vector<Key>{Key::J});
    EXPECT_EQ(b.keys(Action::hint), std::vector<Key>{Key::H});
    EXPECT_EQ(b.keys(Action::restart), std::vector<Key>{Key::T});
    EXPECT_EQ(mix[0], 30) << "the rest of the file is read as always";
    // Not a damaged file: nothing is kept aside when it is next saved.
    game->flow.show_settings();
    slider("MusicVolume").set_value(40);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
}

TEST(PrivacyText, TheFileOrTheFallbackLine) {
    const auto root = std::filesystem::path(testing::TempDir()) / "privacy_root";
    std::filesystem::remove_all(root);
    EXPECT_EQ(screens::privacy_text(root), screens::PRIVACY_FALLBACK);  // missing
    std::filesystem::create_directories(root / "assets/legal");
    std::ofstream(root / screens::PRIVACY_FILE) << " \n\t\n";
    EXPECT_EQ(screens::privacy_text(root), screens::PRIVACY_FALLBACK);  // blank
    std::ofstream(root / screens::PRIVACY_FILE) << "只存在本机。\n";
    EXPECT_EQ(screens::privacy_text(root), "只存在本机。\n");
}

}  // namespace
}  // namespace yw::test
