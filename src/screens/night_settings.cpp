/*
 * Keeps the player's settings and builds the page that edits them. Start-up reads the file and
 * applies it; from then on each control goes through a setter that changes settings_ and calls
 * save, which applies the values and then stores them. The page shows either the main sections or
 * the key section inside one shared frame. keys_open_ tells which is up, and switching clears the
 * widgets and builds them again.
 */
#include "screens/night_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/platform.h"
#include "screens/privacy_page.h"
#include "shell/game.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/night_dialog.h"
#include "ui/night_skin.h"
#include "ui/slider.h"

namespace yw::screens {

namespace {

// Ties a row's texts to the setting it edits, so one loop can build all the volume rows.
struct VolumeRow {
    const char* name;    // shown
    const char* slider;  // widget name
    // A pointer to member: it names the field, and the value is read from whichever Settings it is
    // applied to.
    double files::Settings::*value;
    double y;
};
// Rows are 82 apart. A label and its slider take 70 of that (the slider starts 32 down and is 38
// high), leaving a gap of 12.
constexpr VolumeRow ROWS[] = {{"总音量", "Volume", &files::Settings::volume, 260},
                              {"音乐", "MusicVolume", &files::Settings::music, 342},
                              {"音效", "EffectsVolume", &files::Settings::effects, 424},
                              {"环境", "AmbienceVolume", &files::Settings::ambience, 506}};

}  // namespace

std::string volume_label(const std::string& name, double percent) {
    char buf[32];
    // lround rounds halves away from zero, so 62.5 shows as 63%. Only the number goes through the
    // fixed buffer; the name is joined afterwards and can be any length.
    std::snprintf(buf, sizeof buf, "  %d%%", static_cast<int>(std::lround(percent)));
    return name + buf;
}

NightSettings::NightSettings(std::filesystem::path file) : file_(std::move(file)) {}

void NightSettings::start(Game& game) {
    // The default path needs the game, so it is settled here and not in the constructor.
    if (file_.path().empty()) file_ = files::UserFile(game.user_file(files::SETTINGS_FILE));
    // An automated run reads and applies nothing: its captures never depend on a player's file.
    if (game.command_line.qa) return;
    settings_ = files::read_settings(file_);
    // apply covers only the sound and the window, so the keys are handed to the controls
    // separately.
    game.controls.set_bindings(KeyBindings::from_values(settings_.keys));
    apply(game);
}

void NightSettings::apply(Game& game) {
    game.platform.audio().set_bus_percent(MASTER_BUS, settings_.volume);
    // Ambience comes before effects here, unlike in ROWS. All three are doubles, so a swap would
    // still compile.
    game.sound->set_mix(settings_.music, settings_.ambience, settings_.effects);
    if (!game.command_line.qa && !game.is_mobile()) game.platform.set_fullscreen(settings_.fullscreen);
}

void NightSettings::save(Game& game) {
    apply(game);
    // A file that cannot be written is not reported: the change holds for this run.
    if (!game.command_line.qa) files::save_settings(settings_, file_);
}

void NightSettings::set_volume(Game& game, double files::Settings::*which, double percent) {
    // Out-of-range values are pulled to the nearest end: 104 is stored as 100 and -5 as 0.
    settings_.*which = std::clamp(percent, 0.0, 100.0);
    save(game);
}

void NightSettings::set_fullscreen(Game& game, bool on) {
    settings_.fullscreen = on;
    save(game);
}

void NightSettings::set_bindings(Game& game, const KeyBindings& bindings) {
    game.controls.set_bindings(bindings);
    // Lines of [keys] this game does not know stay as they were.
    for (const auto& [id, text] : bindings.values()) settings_.keys[id] = text;
    save(game);
}

void NightSettings::enter(Game& game) {
    // The page always opens on its main sections, even if the key section was up when it was last
    // shown.
    keys_open_ = false;
    build_frame(game);
    build_main(game);
    // Runs only on entering; switching to the keys and back rebuilds the page without it.
    ui::night::reveal(game.widgets.node());
}

// Shared by both views. It is built first after each clear, since clearing removes the frame as
// well.
void NightSettings::build_frame(Game& game) {
    ui::Control& ui = game.widgets.node();
    ui::night::shade(ui);
    ui::night::card(ui, {208, 76, 864, 648}, "SettingsPanel");
    game.widgets.label("设置", {248, 111, 520, 52}, 36, ui::night::INK, true);
}

void NightSettings::build_main(Game& game) {
    ui::Control& ui = game.widgets.node();
    ui::night::card(ui, {240, 192, 464, 436}, "AudioSection", true);
    ui::night::card(ui, {728, 192, 312, 422}, "OptionsSection", true);
    game.widgets.label("声音", {264, 212, 400, 32}, 23, ui::night::INK, true);
    game.widgets.label("偏好", {752, 212, 264, 32}, 23, ui::night::INK, true);

    for (const VolumeRow& row : ROWS) {
        ui::Label& label = game.widgets.label(volume_label(row.name, settings_.*row.value), {264, row.y, 400, 30}, 20);
        label.set_name(std::string(row.slider) + "Label");
        auto& slider = ui.add<ui::Slider>(row.slider);
        slider.set_rect({264, row.y + 32, 416, 38});
        slider.set_range(0, 100);
        slider.set_step(5);
        // Set before the handler is attached, so filling in the page neither saves nor plays the
        // slider sound.
        slider.set_value(settings_.*row.value, false);
        ui::Label* shown = &label;
        // The row is captured by copy and the label by pointer. The label belongs to the same
        // widget tree as the slider, so clearing the page removes both.
        slider.on_value_changed = [this, &game, row, shown](double v) {
            set_volume(game, row.value, v);
            shown->set_text(volume_label(row.name, v));
            game.sound->play("ui_slider");
        };
        // The arrows and the d-pad start at the top of the page.
        if (&row == &ROWS[0]) game.widgets.set_default_focus(slider);
    }

    const bool mobile = game.is_mobile();
    if (!mobile) {
        auto& full = ui.add<ui::CheckButton>("全屏显示", "Fullscreen");
        full.set_rect({752, 266, 264, 52});
        full.set_toggle_mode(true);
        full.set_button_pressed(settings_.fullscreen, false);
        full.add_font_size_override("font_size", 21);
        full.on_toggled = [this, &game](bool on) { set_fullscreen(game, on); };
    }
    // The next free place in the column. Desktop has the full-screen switch at 266, so this starts
    // at 338; a phone puts the privacy button at 266 and moves on by 72, so the story button lands
    // at 338 on both.
    double y = mobile ? 266 : 338;
    if (mobile) {
        game.widgets.button("隐私政策", {752, y, 264, 52}, [&game] { open_privacy_page(game); }).set_name("Privacy");
        y += 72;
    }
    game.widgets.button("故事回顾", {752, y, 264, 52}, [&game] { game.flow.show_story_library(); })
        .set_name("StoryLibrary");
    // Phones have no keys to set.
    if (!mobile) {
        game.widgets.button("按键", {752, y + 72, 264, 52}, [this, &game] { open_keys(game); })
            .set_name("KeySettings");
    }
    game.widgets.button("返回", {728, 644, 312, 52}, [this, &game] { leave(game); }, true).set_name("Back");
}

void NightSettings::open_keys(Game& game) {
    keys_open_ = true;
    // Called from the click of a button that this removes; the interface frees cleared widgets
    // only after the click has been handled.
    game.widgets.clear();
    build_frame(game);
    // Key changes come back through set_bindings, so they take effect and are saved at once,
    // without a confirming step.
    keys_.build(game, [this, &game](const KeyBindings& b) { set_bindings(game, b); });
    game.widgets.button("返回", {728, 644, 312, 52}, [this, &game] { close_keys(game); }, true)
        .set_name("Back");
}

void NightSettings::close_keys(Game& game) {
    if (!keys_open_) return;
    keys_open_ = false;
    game.widgets.clear();
    build_frame(game);
    build_main(game);
    // Puts the focus back on the button that opened the section instead of the first slider. A
    // phone has no such button, hence the check.
    if (ui::Control* b = game.widgets.node().find("KeySettings")) game.widgets.focus_on_open(*b);
}

void NightSettings::leave(Game& game) { game.flow.show_menu(); }

bool NightSettings::input(Game& game, const InputEvent& e) {
    if (!e.fresh_press(Key::Escape)) return false;
    back(game);
    return true;
}

// Closes one layer per call: with the keys open, the first call returns to the main sections and
// the second goes to the menu. Escape takes the same path.
void NightSettings::back(Game& game) {
    // The privacy page is a page over this one, and the keys a section of it: they close
    // first.
    if (close_privacy_page(game)) return;
    if (keys_open_) {
        close_keys(game);
        return;
    }
    leave(game);
}

}  // namespace yw::screens
