#pragma once
// The lesson panel: a modal card over the paused level with a title, an animated diagram and
// page buttons. A lesson opens by itself when its level starts, or (the bite lesson) when the
// player reaches the moment a page explains; each page is shown once per player, and what was
// shown is remembered in the tutorials file. It also holds the live coaching of the first two
// levels, starts it, updates it every frame and records its completion.
//
// The game node owns one for the whole run as `tutorial`; the "tutorial" screen is the panel
// while it is up (the world does not step under it).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/tutorial_lessons.h"
#include "files/tutorials_file.h"
#include "present/night_art.h"
#include "screens/live_onboarding.h"
#include "shell/screen.h"
#include "shell/services.h"

namespace yw {
class OffscreenCanvas;
}

namespace yw::screens {

class TutorialUi : public TutorialDriver {
public:
    // `file`: where the seen keys live (the per-user data directory in the game).
    explicit TutorialUi(std::filesystem::path file = files::tutorials_path());
    ~TutorialUi() override;

    void consider_start(Game& game) override;
    void consider_context(Game& game) override;
    void draw_live(Game& game, Canvas& canvas) override;

    // Shows pages first..last of the level's lesson (last −1: to the end) over the level.
    void open(Game& game, int first_page, int last_page = -1);
    // Keys of the "tutorial" screen: Esc closes, Enter and Right page on, Left pages back.
    bool input(Game& game, const InputEvent& event);
    // The next page of this opening, or closing after its last.
    void next_page(Game& game);
    void previous_page(Game& game);
    // Marks every page shown in this opening seen, saves, and goes back to the level.
    void close(Game& game);
    // Builds the panel for the current page (the "tutorial" screen's widgets).
    void draw_page(Game& game);

    // Loads the seen keys if this run has not yet.
    void load_seen();
    bool is_seen(const std::string& key) const { return seen.count(key) > 0; }
    static std::string page_key(const std::string& level_id, int page);

    // ---- state ------------------------------------------------------------------------------
    files::SeenKeys seen;
    bool seen_loaded = false;
    LiveOnboarding live;
    // The opening that is up.
    std::vector<lessons::LessonPage> pages;
    int page_index = 0;
    int first_page = 0;
    int last_page = 0;
    std::string lesson_id;
    std::vector<int> displayed;  // page indices shown in this opening

    // The diagrams draw the game's own pictures.
    present::NightArt& art(Game& game);

private:
    void save(Game& game);

    files::UserFile file_;
    present::NightArt art_;
    // The diagram's off-screen picture, made by the first page and kept for the run.
    OffscreenCanvas* stage_ = nullptr;
};

// "tutorial": the lesson panel over the frozen level; every key goes to the panel.
class TutorialScreen : public Screen {
public:
    TutorialScreen() : Screen({.keys_first = true, .buttons_take_focus = false}) {}
    void enter(Game& game) override;
    bool input(Game& game, const InputEvent& event) override;
    void back(Game& game) override;
};

}  // namespace yw::screens
