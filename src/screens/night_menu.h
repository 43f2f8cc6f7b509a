#pragma once
// The pond main menu: a small live scene in which the frog stands on the bank of a night pond
// under the title, with the four choices floating over the water. The frog walks, jumps and
// shoots its tongue (for play: the tongue chooses nothing); the choices are ordinary buttons.
// Each third of the campaign that is complete leaves its mark on the pond.
//
// The game node keeps one instance for the whole run under the screen name "menu"; every
// opening rebuilds the title-pond world, the choices and the marks from the current progress.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/records.h"
#include "present/night_art.h"
#include "shell/screen.h"

namespace yw::screens {

// The menu world claims this catalogue index, so the scenery is that of a quiet early level.
inline constexpr int TITLE_POND_INDEX = 2;

// One choice of the menu, in the centred 1280 x 800 frame; its button is "Menu_" + id.
struct MenuChoice {
    std::string id;
    std::string text;
    Rect rect;
    int font_size = 25;
    bool primary = false;
};

// The four choices for this progress: "开始游戏" until any entry counts as true, then "继续游戏".
std::vector<MenuChoice> menu_choices(const nlohmann::json& progress);

// The thirds the pond shows: those complete in the progress plus those reached this run,
// ascending, each once.
std::vector<int> pond_marks(const nlohmann::json& progress,
                            const std::vector<std::string>& campaign_ids,
                            const std::vector<int>& seen);

// The world of the menu: one solid bank the frog cannot leave, in the default bounds.
LevelLayout title_pond_layout();

class NightMenu : public Screen {
public:
    NightMenu();
    ~NightMenu() override;

    NightMenu(const NightMenu&) = delete;
    NightMenu& operator=(const NightMenu&) = delete;

    void enter(Game& game) override;
    void update(Game& game, double delta) override;
    bool input(Game& game, const InputEvent& event) override;
    // Unfocused, the pond stands still and the tongue is dropped.
    void focus_changed(Game& game, bool focused) override;
    // The phone's back gesture on the menu asks to quit.
    void back(Game& game) override;

    // Shoots the tongue toward a world point, for play: it meets only the bank and carries
    // nothing. False when the shot is refused (a tongue is out, the window is unfocused, or
    // the point is at the mouth).
    bool fire(Game& game, Vec2 world_point);
    // Touch devices: the buttons and the title follow the bank inside the safe area.
    void layout_mobile(Game& game, const Rect& safe);

    const std::vector<MenuChoice>& options() const { return options_; }
    const std::vector<int>& pond_groups() const { return pond_groups_; }
    double elapsed() const { return elapsed_; }
    bool focused() const { return focused_; }

    // Pond marks, drawn in canvas pixels by the menu's drawing node.
    void draw_marks(Game& game, Canvas& canvas);

private:
    void open(Game& game);
    void build_widgets(Game& game);

    std::vector<MenuChoice> options_;
    std::vector<int> pond_groups_;
    double elapsed_ = 0.0;
    bool focused_ = true;
    Rect last_safe_;
    Vec2 last_canvas_;
    // The lilies and the resting moonfin come from the art facade's pictures.
    present::NightArt art_;
    present::PoseMap poses_;
};

}  // namespace yw::screens
