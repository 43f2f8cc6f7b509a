#pragma once
// The settings page ("settings") and the settings it keeps: four volumes (the master level,
// music, effects, ambience), the full-screen switch on desktop, the story library, and on touch
// devices the privacy policy. Every change applies at once and is saved at once to
// "night_settings.cfg" in the per-user data directory, which is read at start-up.

#include <filesystem>
#include <optional>
#include <string>

#include "files/settings_file.h"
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

private:
    void leave(Game& game);

    files::UserFile file_;
    files::Settings settings_;
};

}  // namespace yw::screens
