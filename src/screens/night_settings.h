#pragma once
// The settings page ("settings") and the settings it keeps: four volumes (the master level,
// music, effects, ambience), the full-screen switch on desktop, the story library, on touch
// devices the privacy policy, and on desktop the "按键" section (key_section.h), shown in place
// of the sound and preferences sections. Every change applies at once and is saved at once to
// "night_settings.cfg" in the per-user data directory, which is read at start-up.

#include <filesystem>
#include <optional>
#include <string>

#include "files/settings_file.h"
#include "screens/key_section.h"
#include "shell/screen.h"

namespace yw {
class Game;
namespace ui {
class Label;
class Slider;
}  // namespace ui
}  // namespace yw

namespace yw::screens {

// "%s  %d%%": the row's name, two spaces, the whole percent.
std::string volume_label(const std::string& name, double percent);

class NightSettings final : public Screen {
public:
    // `file`: where the settings live; empty for the game's per-user folder (Game::user_file).
    explicit NightSettings(std::filesystem::path file = {});

    // At start-up: reads the file (not in an automated run) and applies it.
    void start(Game& game) override;
    void enter(Game& game) override;
    bool input(Game& game, const InputEvent& event) override;
    void back(Game& game) override;

    const files::Settings& settings() const { return settings_; }
    // Pushes every setting to the output: the master level and mute, the director's mix, and
    // (on desktop, outside an automated run) the window mode.
    void apply(Game& game);
    // Applies, then stores (not in an automated run).
    void save(Game& game);
    // The page's controls set values through here, as a player would.
    void set_volume(Game& game, double files::Settings::*which, double percent);
    void set_fullscreen(Game& game, bool on);
    // New keys: in use at once, stored under [keys].
    void set_bindings(Game& game, const KeyBindings& bindings);
    // The "按键" section in place of the sound and preferences, and back.
    void open_keys(Game& game);
    void close_keys(Game& game);
    bool keys_open() const { return keys_open_; }
    KeySection& keys() { return keys_; }

private:
    void leave(Game& game);
    void build_frame(Game& game);
    void build_main(Game& game);

    files::UserFile file_;
    files::Settings settings_;
    KeySection keys_;
    bool keys_open_ = false;
};

}  // namespace yw::screens
